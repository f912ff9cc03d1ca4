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
//
// Since version 2 a code also carries the store's plain entries, the few the game writes without
// checks beside the record (the coupon-use flags, the time of leaving), so a game moved to
// another machine cannot take a used coupon again. A code of version 1 still reads; it carries
// no plain entries, and an import of it leaves those of the store as they are.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GameVarRecord;

namespace zb {

class PrefsStore;

struct SaveCodeEntry {
  std::string key;
  std::string kind;  // "big", "int", "float", "bool" or "text"
  std::string value;
  bool operator==(const SaveCodeEntry&) const = default;
};

// Entries of the store outside the record: kind "int", "float" or "text".
using PlainEntries = std::vector<SaveCodeEntry>;

class SaveCode {
 public:
  static constexpr int kVersion = 2;

  // The code of the record's saved part and the store's plain entries.
  static std::string write(const GameVarRecord& record, const PlainEntries& plain);
  // The entries the code of the record holds, in save order.
  static std::vector<SaveCodeEntry> entriesOf(const GameVarRecord& record);
  // Every entry of the store that is neither a key of the record nor one of its check entries,
  // in key order.
  static PlainEntries plainEntriesOf(PrefsStore& store);
  // A code of any entries and version, with its checksum: what write() makes of a record's.
  // Version 1 has no plain entries.
  static std::string encode(int version, const std::vector<SaveCodeEntry>& entries,
                            const PlainEntries& plain = {});

  // The layers under the content: the text compressed, then written in base64url; and back,
  // false with the reason when the characters or the compressed data are not whole.
  static std::string seal(const std::string& text);
  static bool open(std::string_view code, std::string& text, std::string* reason);

  // The record a code holds (the record's first values under every key the code gives), or
  // nullptr and the reason of the first failed check. Blanks around the code are ignored.
  // *plain gets the plain entries, or nothing for a code of version 1.
  static std::unique_ptr<GameVarRecord> read(std::string_view code, std::string* reason,
                                             std::optional<PlainEntries>* plain = nullptr);
};

}  // namespace zb
