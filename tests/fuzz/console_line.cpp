// Console lines as anyone may type them: split into words, targets read, the error form of the
// line, and the value word given to the record field the target names (or one picked by the
// bytes), set and read back as `set` and `get` do.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/ConsoleSyntax.h"
#include "state/GameVar.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view line(reinterpret_cast<const char*>(data), size);
  (void)zb::printableLine(line);
  std::vector<std::string> words;
  std::string error;
  if (!zb::splitArguments(line, words, &error) || words.size() < 2) return 0;
  zb::Target target;
  const zb::FieldList& fields = GameVarRecord::fields();
  const zb::FieldInfo* field = nullptr;
  if (zb::parseTarget(words[0], target, &error)) field = zb::findField(fields, target.member);
  if (!field) field = &fields[words[0].size() % fields.size()];
  const int index = field->length > 0 ? (target.index >= 0 ? target.index : 0) % field->length : 0;
  static GameVarRecord record;
  if (field->set && field->set(&record, index, words[1])) (void)zb::oneLine(field->get(&record, index));
  return 0;
}
