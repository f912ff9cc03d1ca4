// Label texts with any tags: colour and size tags, nested, unclosed or malformed.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/RichText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  (void)zb::parseRichText(text, 36, zb::Color{1, 1, 1, 1});
  (void)zb::plainText(text);
  return 0;
}
