// The tagged preferences store: every entry of the game's save carries a check value proving
// the game wrote it. Beside key k it keeps k + "_encryption_check", the MD5 of
// tag, private key, one of five secret keys and the value text joined by the separator, and
// k + "_used_key", the index of that secret key. A getter whose check fails returns the default.
//
// The keys, tags and separator are build settings (BuildSettings.h) and never leave this file
// pair: nothing logs them.
//
// Threads: a whole save makes its rows (the add calls) when it is written, on the store's writer
// thread, so those calls and the digests they keep belong to whoever writes a save, one at a
// time under the store's lock. Everything else is the frame's: the secret-key draws of a save
// happen on the frame when it is asked for, and installKeys waits for the saves on their way.
#pragma once

#include <array>
#include <string>
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/Random.h"
#include "platform/PrefsStore.h"

namespace zb {

// 32 lower-case hex digits of the MD5 of the bytes; empty if the digest is unavailable.
std::string md5Hex(std::string_view bytes);

class TaggedPrefs {
 public:
  using SecretKeys = std::array<std::string, 5>;

  // Over the given store, with the build's secret keys: no entry can be written under keys
  // that a later load would not know.
  explicit TaggedPrefs(PrefsStore& store);

  // The start-up step before the first load: the build's secret keys, or others (tests).
  void installKeys();
  void installKeys(const SecretKeys& keys);

  void setInt(std::string_view key, int value);
  void setFloat(std::string_view key, float value);
  void setString(std::string_view key, std::string_view value);
  // The same entries as rows, for a save written in one batch, each checked by the secret key
  // of index `secret` (drawn by drawSecret when the save was asked for).
  void addInt(PrefsStore::RowWriter& rows, std::string_view key, int value, int secret);
  void addFloat(PrefsStore::RowWriter& rows, std::string_view key, float value, int secret);
  void addString(PrefsStore::RowWriter& rows, std::string_view key, std::string_view value,
                 int secret);
  // The index of the secret key that the next entry's check takes.
  int drawSecret();
  int getInt(std::string_view key, int def);
  float getFloat(std::string_view key, float def);
  std::string getString(std::string_view key, std::string_view def);

  // The value text a float's check covers: floor(v × 1000) in 32-bit float arithmetic, so
  // 1.081 gives "1081".
  static std::string floatCheckText(float v);

  PrefsStore& store() { return store_; }
  // The secret-key choice has its own source so saving never shifts the game's random numbers.
  Random& random() { return random_; }

 private:
  enum class Type { Int, Float, Text };
  // What a key's checks were last made of. A save writes every entry again, most of them
  // unchanged, so their digests are made once per value and secret key instead of per save.
  // Saves' alone: single entries written now make their digest afresh.
  struct Check {
    std::string checkKey, indexKey;
    Type type = Type::Text;
    std::string valueText;
    std::array<std::string, 5> digests;  // by secret key; empty until first needed
  };
  std::string digest(Type type, int index, std::string_view valueText) const;
  void addCheck(PrefsStore::RowWriter& rows, std::string_view key, Type type,
                std::string_view valueText, int secret);
  bool checkHolds(std::string_view key, Type type, std::string_view valueText);
  template <class Value>
  void writeNow(std::string_view key, Value value, Type type, std::string_view valueText);

  PrefsStore& store_;
  SecretKeys secret_{};
  Random random_{0x5a7e};
  // Looked up by the key as given, without making a string of it.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
  };
  std::unordered_map<std::string, Check, KeyHash, std::equal_to<>> checks_;
};

// The game's tagged store, over Preferences().
TaggedPrefs& Tagged();

}  // namespace zb
