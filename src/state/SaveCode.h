// A save code: the whole saved game as one line of text, so a player can carry a game to
// another machine or keep it anywhere text goes. It holds every saved key with its kind and
// value, the format version and a checksum, compressed, then written in base64url.
//
// Reading one runs every check before anything is used, in this order: something to read, the
// characters, the compressed data whole, its layout, the version, the checksum, then each entry
// (a key of the record, its kind, a value in the kind's range, once) and every key present.
// The first check that fails is the reason given.
//
// The checksum is keyed with the build's private key, as the saves' check values are: a code
// edited by hand fails it, as an edited save would.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct GameVarRecord;

namespace zb {

struct SaveCodeEntry {
  std::string key;
  std::string kind;  // "big", "int", "float", "bool" or "text"
  std::string value;
  bool operator==(const SaveCodeEntry&) const = default;
};

class SaveCode {
 public:
  static constexpr int kVersion = 1;

  // The code of the record's saved part.
  static std::string write(const GameVarRecord& record);
  // The entries the code of the record holds, in save order.
  static std::vector<SaveCodeEntry> entriesOf(const GameVarRecord& record);
  // A code of any entries and version, with its checksum: what write() makes of a record's.
  static std::string encode(int version, const std::vector<SaveCodeEntry>& entries);

  // The layers under the content: the text compressed, then written in base64url; and back,
  // false with the reason when the characters or the compressed data are not whole.
  static std::string seal(const std::string& text);
  static bool open(std::string_view code, std::string& text, std::string* reason);

  // The record a code holds (the record's first values under every key the code gives), or
  // nullptr and the reason of the first failed check. Blanks around the code are ignored.
  static std::unique_ptr<GameVarRecord> read(std::string_view code, std::string* reason);
};

}  // namespace zb
