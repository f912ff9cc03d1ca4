/*
 * Values written through TaggedPrefs are checked against the raw rows they leave in a PrefsStore.
 * A set call writes the value under its own key, and beside it a digest and the index of the
 * secret key that went into that digest; a get call returns the value if the digest still fits,
 * and the caller's default otherwise. The tests therefore write through one object and look at or
 * change the rows through the other. The digest tests come first, since the later ones rebuild the
 * expected digest with the same md5Hex.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "BuildSettings.h"
#include "state/TaggedPrefs.h"

namespace {

using zb::PrefsStore;
using zb::TaggedPrefs;

TEST(SaveDigest, Md5MatchesTheReferenceVectors) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) EXPECT_EQ(zb::md5Hex(text), digest) << text;
}

TEST(SaveDigest, FloatChecksKeepThreeDecimalsInFloatArithmetic) {
  // In double arithmetic 1.081 and 0.205 would floor one lower.
  const std::pair<float, const char*> cases[] = {
      {1.081f, "1081"}, {0.205f, "205"},  {0.0f, "0"},    {12.5f, "12500"},
      {-1.5f, "-1500"}, {-0.0004f, "-1"}, {0.0009f, "0"}, {1e7f, "1e+10"},
  };
  // The text is the floor of the value times 1000: -0.0004 gives -0.4 and so -1, while 0.0009
  // gives 0.9 and so 0. A large result takes exponent form, as 1e7 does.
  for (const auto& [v, text] : cases) EXPECT_EQ(TaggedPrefs::floatCheckText(v), text) << v;
}

// Rebuilds the digest apart from TaggedPrefs: tag, private key, the secret key at the index and
// the value's text, in that order with the separator between them. The index must be 0 to 4, so
// callers take it from a row just written. For a float, valueText is the check text, such as 1081
// for 1.081, and not the number as stored.
std::string expectedDigest(const char* tag, int index, const std::string& valueText) {
  const std::string sep = build_settings::kPrefsSeparator;
  return zb::md5Hex(tag + sep + build_settings::kPrefsPrivateKey + sep +
                    build_settings::kPrefsSecretKeys[index] + sep + valueText);
}

TEST(SaveTaggedPrefs, EachEntryHasItsDigestAndKeyIndexBesideIt) {
  PrefsStore store;
  TaggedPrefs tagged(store);
  tagged.setInt("GEM", -42);
  tagged.setFloat("base_speed", 1.081f);
  tagged.setString("lan", "kor");

  struct Case {
    const char* key;
    const char* tag;
    const char* valueText;
  };
  const Case cases[] = {{"GEM", build_settings::kPrefsTagInt, "-42"},
                        {"base_speed", build_settings::kPrefsTagFloat, "1081"},
                        {"lan", build_settings::kPrefsTagText, "kor"}};
  for (const Case& c : cases) {
    const std::string key = c.key;
    ASSERT_TRUE(store.has(key + "_used_key")) << key;
    int index = store.getInt(key + "_used_key", -1);
    // The index picks an array element in expectedDigest, so a bad one has to end the test before
    // that call.
    ASSERT_GE(index, 0);
    ASSERT_LE(index, 4);
    EXPECT_EQ(store.getString(key + "_encryption_check", ""),
              expectedDigest(c.tag, index, c.valueText))
        << key;
  }
  EXPECT_EQ(store.getInt("GEM", 0), -42);
  EXPECT_EQ(store.getFloat("base_speed", 0), 1.081f);
  EXPECT_EQ(store.getString("lan", ""), "kor");
  // Three entries with three rows each: value, digest and index. Any further row would show up
  // here.
  EXPECT_EQ(store.count(), 9);
}

// Checks are made once per value and secret key and kept: a value that changes, and one that
// changes back, still gets the check of the value it has now, under every secret key.
TEST(SaveTaggedPrefs, AKeyWhoseValueChangesAndChangesBackIsCheckedByItsValueNow) {
  PrefsStore store;
  TaggedPrefs tagged(store);
  // The sequence covers a new value, a change, a change back and the same value written twice in a
  // row.
  const std::pair<int, const char*> values[] = {{5, "5"}, {6, "6"}, {5, "5"}, {5, "5"}};
  // The index is drawn anew by a write, so several rounds are needed to meet the values under
  // different secret keys.
  for (int round = 0; round < 10; ++round) {
    for (const auto& [value, text] : values) {
      tagged.setInt("GEM", value);
      const int index = store.getInt("GEM_used_key", -1);
      ASSERT_EQ(store.getString("GEM_encryption_check", ""),
                expectedDigest(build_settings::kPrefsTagInt, index, text))
          << value << " under key " << index;
      ASSERT_EQ(tagged.getInt("GEM", -1), value);
    }
    // The same text under another kind is checked by that kind's tag.
    tagged.setString("GEM", "5");
    ASSERT_EQ(store.getString("GEM_encryption_check", ""),
              expectedDigest(build_settings::kPrefsTagText, store.getInt("GEM_used_key", -1), "5"));
  }
}

TEST(SaveTaggedPrefs, TheKeyIndexIsSpreadOverAllFiveSecretKeys) {
  PrefsStore store;
  TaggedPrefs tagged(store);
  std::set<int> seen;
  // With even draws, the chance that 200 writes miss one given index is 0.8 to the power of 200,
  // so the test does not fail by bad luck in practice.
  for (int i = 0; i < 200; ++i) {
    tagged.setInt("k" + std::to_string(i), i);
    seen.insert(store.getInt("k" + std::to_string(i) + "_used_key", -1));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
}

TEST(SaveTaggedPrefs, IntactValuesReadBack) {
  PrefsStore store;
  TaggedPrefs tagged(store);
  // Forty digits are far beyond 64 bits, so the number survives only as text.
  const std::string big = "-1234567890123456789012345678901234567890";
  tagged.setInt("i", INT32_MIN);
  tagged.setFloat("f", -325.75f);
  tagged.setString("t", "주르의 자전거");
  tagged.setString("b", big);
  // An empty string is a value of its own: it must read back as empty and not as the default "d".
  tagged.setString("e", "");
  EXPECT_EQ(tagged.getInt("i", 1), INT32_MIN);
  EXPECT_EQ(tagged.getFloat("f", 1), -325.75f);
  EXPECT_EQ(tagged.getString("t", "d"), "주르의 자전거");
  EXPECT_EQ(tagged.getString("b", "d"), big);
  EXPECT_EQ(tagged.getString("e", "d"), "");
}

// Every way an entry can fail its check; each one must give the caller's default.
struct Tamper {
  const char* name;
  std::function<void(PrefsStore&, const std::string& key)> apply;
};

const Tamper kTampers[] = {
    {"value absent", [](PrefsStore& s, const std::string& k) { s.remove(k); }},
    {"digest absent",
     [](PrefsStore& s, const std::string& k) { s.remove(k + "_encryption_check"); }},
    {"digest of another value",
     [](PrefsStore& s, const std::string& k) {
       std::string d = s.getString(k + "_encryption_check", "");
       // Changing the last digit to one it is not ensures a different digest of the same length.
       d.back() = d.back() == '0' ? '1' : '0';
       s.setString(k + "_encryption_check", d);
     }},
    {"index pointing at another secret key",
     [](PrefsStore& s, const std::string& k) {
       // The remainder keeps the index in range, 4 becoming 0, so the entry can fail by its digest
       // alone and not by a range check.
       s.setInt(k + "_used_key", (s.getInt(k + "_used_key", 0) + 1) % 5);
     }},
    {"index beyond the five keys",
     [](PrefsStore& s, const std::string& k) { s.setInt(k + "_used_key", 5); }},
    {"negative index", [](PrefsStore& s, const std::string& k) { s.setInt(k + "_used_key", -1); }},
    {"index absent (reads as key 0)",
     [](PrefsStore& s, const std::string& k) { s.remove(k + "_used_key"); }},
    {"value rewritten",
     [](PrefsStore& s, const std::string& k) {
       // Written straight to the store, the new value keeps the old digest and index beside it.
       if (k == "i") s.setInt(k, 6);
       if (k == "f") s.setFloat(k, 2.0f);
       if (k == "t") s.setString(k, "1000");
     }},
    {"value stored as another kind",
     [](PrefsStore& s, const std::string& k) {
       // The text entry becomes a number and the other two become text. For "i" the text "5" reads
       // the same as the number it replaces, so the kind is all that differs.
       if (k == "t")
         s.setInt(k, 5);
       else
         s.setString(k, "5");
     }},
};

TEST(SaveTaggedPrefs, EveryFailedCheckGivesTheDefault) {
  for (const Tamper& t : kTampers) {
    PrefsStore store;
    TaggedPrefs tagged(store);
    // Entries under a non-zero key index, so a missing index (read as 0) is a real mismatch.
    for (const char* k : {"i", "f", "t"}) {
      std::string key = k;
      // Each write draws a new index, so the entry is written again until the index is not 0.
      do {
        if (key == "i") tagged.setInt(key, 5);
        if (key == "f") tagged.setFloat(key, 1.081f);
        if (key == "t") tagged.setString(key, "999");
      } while (store.getInt(key + "_used_key", 0) == 0);
      t.apply(store, key);
    }
    // The defaults differ from both the written and the altered values, so neither can pass for a
    // default.
    EXPECT_EQ(tagged.getInt("i", -7), -7) << t.name;
    EXPECT_EQ(tagged.getFloat("f", -7.5f), -7.5f) << t.name;
    EXPECT_EQ(tagged.getString("t", "fallback"), "fallback") << t.name;
  }
}

TEST(SaveTaggedPrefs, OtherSecretKeysReadNothingBack) {
  PrefsStore store;
  TaggedPrefs tagged(store);
  tagged.setString("COIN", "500");
  tagged.installKeys({"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeee"});
  // The row is still there, but its digest was made with the build's keys. Reading it must not
  // alter it, since the same entry reads back once those keys return.
  EXPECT_EQ(tagged.getString("COIN", "0"), "0");
  tagged.installKeys();
  EXPECT_EQ(tagged.getString("COIN", "0"), "500");
  // The same value written again under other keys is checked by those keys.
  tagged.installKeys({"aaaaaaaa", "bbbbbbbb", "cccccccc", "dddddddd", "eeeeeeee"});
  tagged.setString("COIN", "500");
  EXPECT_EQ(tagged.getString("COIN", "0"), "500");
  // The reverse case: the entry now carries a digest of the replacement keys, so the build's own
  // keys reject it.
  tagged.installKeys();
  EXPECT_EQ(tagged.getString("COIN", "0"), "0");
}

}  // namespace
