// Save codes from any text, as a clipboard or a file can hold them: reading one never fails
// other than with a reason, and a code it accepts holds a record and plain entries that write a
// code holding the same again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "state/GameVar.h"
#include "state/SaveCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  std::optional<zb::PlainEntries> plain, plainAgain;
  const auto record = zb::SaveCode::read(text, &reason, &plain);
  if (!record) {
    if (reason.empty()) std::abort();
    return 0;
  }
  const zb::PlainEntries carried = plain.value_or(zb::PlainEntries{});
  const auto again = zb::SaveCode::read(zb::SaveCode::write(*record, carried), &reason, &plainAgain);
  if (!again || zb::SaveCode::entriesOf(*again) != zb::SaveCode::entriesOf(*record) ||
      plainAgain != carried)
    std::abort();
  return 0;
}
