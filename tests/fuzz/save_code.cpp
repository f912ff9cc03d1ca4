// Save codes from any text, as a clipboard or a file can hold them: reading one never fails
// other than with a reason, and a code it accepts holds a record that writes the same code back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "state/GameVar.h"
#include "state/SaveCode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string reason;
  const auto record = zb::SaveCode::read(text, &reason);
  if (!record) {
    if (reason.empty()) std::abort();
    return 0;
  }
  const auto again = zb::SaveCode::read(zb::SaveCode::write(*record), &reason);
  if (!again || zb::SaveCode::entriesOf(*again) != zb::SaveCode::entriesOf(*record)) std::abort();
  return 0;
}
