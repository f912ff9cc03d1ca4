// Big amounts from any text, and their money and distance texts in every language.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "state/BigAmount.h"
#include "state/GameVar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Amounts of the game stay far below this; longer texts only slow the search down.
  if (size > 2000) return 0;
  BigAmount amount;
  if (!BigAmount::tryParse(std::string_view(reinterpret_cast<const char*>(data), size), amount)) return 0;
  static GameVarRecord record;
  for (const char* lan : {"kor", "eng", "jap"}) {
    record.lan = lan;
    (void)record.GetGoldText(amount);
    (void)record.GetGoldText_orin(amount);
    (void)record.Get_km(amount);
    (void)record.Get_km_orin(amount);
  }
  return 0;
}
