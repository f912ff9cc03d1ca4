// Save codes: a record and the store's plain entries go through a code and come back the same,
// big amounts of hundreds of digits included; a code of the first version still reads; every kind
// of bad code is refused with the check that failed.
#include <gtest/gtest.h>

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "state/GameVar.h"
#include "state/SaveCode.h"
#include "state/SavedKeys.h"

namespace {

using zb::PlainEntries;
using zb::SaveCode;
using zb::SaveCodeEntry;

// One entry of each kind a plain entry may have. The quotes and the line break in the last key
// must be escaped in the code's JSON and come back unchanged.
const PlainEntries kPlain{{"BIKE2026", "int", "1"},
                          {"end_time", "text", "12/24/2026 7:05:09 PM"},
                          {"odd \"key\"\n", "float", "0.205"}};

// A record unlike the first one in every kind of field.
GameVarRecord played() {
  GameVarRecord r;
  r.COIN = BigAmount::parseOr(std::string(350, '9'), 0);
  r.ZUR_SPEED_LV = BigAmount::parseOr("-" + std::string(200, '4'), 0);
  // The next values stand at the edges of their kinds: the highest and lowest int, and the largest
  // float.
  r.GEM = 2147483647;
  r.ZUR_EXP_LV = -2147483647 - 1;
  r.base_speed = 1.081f;
  r.zur_exper = 3.4028235e38f;
  // Index 51 is the last of the 52 saved speed records, as 39 and 32 below are the last saved part
  // level and unlock. A count one too small would lose a value set here.
  r.speed_record[51] = 0.0007f;
  r.bupum_level[39] = 12;
  r.limit_force_unlock[32] = true;
  r.TUTO = true;
  r.lan = "jap";
  r.checklimit_max_index = 51;
  return r;
}

// Works on its own copy of the entries, so each bad case differs from the good list by its one
// change.
std::vector<SaveCodeEntry> with(std::vector<SaveCodeEntry> entries,
                                const std::function<void(std::vector<SaveCodeEntry>&)>& change) {
  change(entries);
  return entries;
}

// The reference points into the caller's list and holds until that list grows or shrinks. For a
// missing key it records a failure and gives the first entry, so the list must not be empty.
SaveCodeEntry& entry(std::vector<SaveCodeEntry>& entries, const std::string& key) {
  for (auto& e : entries)
    if (e.key == key) return e;
  ADD_FAILURE() << "no entry " << key;
  return entries.front();
}

TEST(SaveCode, ARecordComesBackTheSameThroughItsCode) {
  const GameVarRecord original = played();
  const std::string code = SaveCode::write(original, kPlain);
  EXPECT_EQ(code.find_first_not_of(
                "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_"),
            std::string::npos)
      << "one line of base64url";
  std::string reason;
  std::optional<PlainEntries> plain;
  // Blanks and line ends around a code, as pasting can add them, are ignored.
  const auto back = SaveCode::read(" \n" + code + "\r\n", &reason, &plain);
  ASSERT_TRUE(back) << reason;
  // An optional equals a list only when it holds one, so this also checks that plain entries were
  // found.
  EXPECT_EQ(plain, kPlain);
  // Compares the text of every saved field; the checks after it look at single fields for values
  // that text could blur.
  EXPECT_EQ(SaveCode::entriesOf(*back), SaveCode::entriesOf(original));
  EXPECT_EQ(back->COIN, original.COIN);
  // A minus sign and 200 digits.
  EXPECT_EQ(back->ZUR_SPEED_LV.toString().size(), 201u);
  EXPECT_EQ(back->zur_exper, original.zur_exper);
  EXPECT_EQ(SaveCode::entriesOf(*back).size(), zb::savedKeys().size());
  // This needs a writer that puts in nothing random and no time of writing, and that keeps the
  // entries in a fixed order.
  EXPECT_EQ(SaveCode::write(*back, *plain), code) << "the same record gives the same code";
}

// Codes made before the plain entries were carried: the record reads, and there is nothing to
// say of the plain entries (an import leaves the store's own).
TEST(SaveCode, ACodeOfTheFirstVersionStillReads) {
  const std::string code = SaveCode::encode(1, SaveCode::entriesOf(played()));
  std::string reason;
  // Starts as an empty list, not as nothing, so the last check proves that read() cleared it. An
  // import can thus tell a code that carries no plain entries from one whose list is empty.
  std::optional<PlainEntries> plain = PlainEntries{};
  const auto back = SaveCode::read(code, &reason, &plain);
  ASSERT_TRUE(back) << reason;
  EXPECT_EQ(SaveCode::entriesOf(*back), SaveCode::entriesOf(played()));
  EXPECT_FALSE(plain.has_value());
}

TEST(SaveCode, EveryBadCodeIsRefusedWithTheCheckThatFailed) {
  const auto good = SaveCode::entriesOf(played());
  const std::string code = SaveCode::write(played(), kPlain);
  constexpr int v = SaveCode::kVersion;
  // Adds the extra entry after the three of kPlain, which is why the case without a key is
  // reported as plain entry 4.
  auto plainWith = [&](const SaveCodeEntry& extra) {
    PlainEntries p = kPlain;
    p.push_back(extra);
    return SaveCode::encode(v, good, p);
  };
  std::string text;
  // open() gives the JSON inside the code. Changing that and sealing it again makes a code whose
  // outer layer is whole, so the refusal has to come from a check further in.
  ASSERT_TRUE(SaveCode::open(code, text, nullptr));
  nlohmann::json noPlain = nlohmann::json::parse(text);
  noPlain.erase("plain");
  std::string flipped = code;
  // Puts an A, or a B where an A already stands, so the character is sure to change.
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';
  std::string edited;
  ASSERT_TRUE(SaveCode::open(code, edited, nullptr));
  // Turns the first of the 350 nines of the gold into an 8. The text is still well formed and a
  // valid amount, which leaves the checksum to notice it.
  edited.replace(edited.find(std::string(350, '9')), 1, "8");

  // The reason is a piece of the message that must appear in it. Cases built with encode() get a
  // fresh checksum over their bad entries, so they get as far as the check they are meant for;
  // those built with seal() carry whatever text they are given.
  struct Case {
    const char* what;
    std::string code;
    const char* reason;
  } cases[] = {
      {"empty input", "", "is empty"},
      {"blanks only", " \n\t", "is empty"},
      {"a flipped character", flipped, "damaged"},
      {"a truncated code", code.substr(0, code.size() * 2 / 3), "cut short"},
      {"a character no code has", code.substr(0, 10) + "*" + code.substr(10), "character"},
      {"not ours at all", SaveCode::seal("{\"hello\": 1}"), "not a zurbike save code"},
      {"not even data", SaveCode::seal("COIN=5"), "not laid out"},
      {"a wrong version", SaveCode::encode(3, good), "format version 3; this game reads versions 1 to 2"},
      {"version 0", SaveCode::encode(0, good), "format version 0;"},
      {"no plain entries in a code of version 2", SaveCode::seal(noPlain.dump()), "not laid out"},
      {"edited by hand", SaveCode::seal(edited), "checksum"},
      {"an unknown key",
       SaveCode::encode(v, with(good, [](auto& e) { e.push_back({"COINS", "big", "5"}); })),
       "unknown key: COINS"},
      {"a key twice",
       SaveCode::encode(v, with(good, [](auto& e) { e.push_back({"GEM", "int", "5"}); })),
       "GEM twice"},
      {"a key missing", SaveCode::encode(v, with(good, [](auto& e) { e.pop_back(); })), "lacks the key"},
      {"a wrong kind",
       SaveCode::encode(v, with(good, [](auto& e) { entry(e, "COIN").kind = "int"; })),
       "COIN holds a big value; the code says int"},
      {"an int out of range",
       SaveCode::encode(v, with(good, [](auto& e) { entry(e, "GEM").value = "2147483648"; })),
       "GEM is out of its kind's range"},
      {"a float out of range",
       SaveCode::encode(v, with(good, [](auto& e) { entry(e, "base_speed").value = "1e39"; })),
       "base_speed is out of its kind's range"},
      {"a bool that is neither",
       SaveCode::encode(v, with(good, [](auto& e) { entry(e, "TUTO").value = "yes"; })),
       "TUTO is out of its kind's range"},
      {"a big amount with a letter",
       SaveCode::encode(v, with(good, [](auto& e) { entry(e, "COIN").value = "12e5"; })),
       "COIN is out of its kind's range"},
      {"a plain entry under a key of the record", plainWith({"GEM", "int", "5"}),
       "plain entry under a key of the saved game: GEM"},
      {"a plain entry under a check entry of the record", plainWith({"GEM_used_key", "int", "2"}),
       "key of the saved game: GEM_used_key"},
      {"a plain key twice", plainWith({"BIKE2026", "int", "1"}), "plain key BIKE2026 twice"},
      {"a plain entry of no store kind", plainWith({"x", "big", "5"}), "not an int, a float or a text"},
      {"a plain int out of range", plainWith({"x", "int", "2147483648"}), "not an int, a float or a text"},
      {"a plain entry without a key", plainWith({"", "int", "1"}), "plain entry 4 of the save code has no key"},
  };
  for (const Case& c : cases) {
    // New for each case, so a message left by the case before cannot satisfy this one.
    std::string reason;
    EXPECT_FALSE(SaveCode::read(c.code, &reason)) << c.what;
    EXPECT_NE(reason.find(c.reason), std::string::npos) << c.what << ": " << reason;
  }
}

}  // namespace
