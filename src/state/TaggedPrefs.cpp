/*
 * Pairs each value with a digest of it and the index of the secret key used, as three entries of
 * the store. Single setters go through writeNow, which makes the digest afresh; a whole save goes
 * through the add calls, which reuse the digests kept in checks_. Getters read the raw value,
 * rebuild its check text and let checkHolds decide between it and the default. Writing and reading
 * must form that text alike, or good entries would read as defaults.
 */
#include "state/TaggedPrefs.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>
#include <memory>

#include "BuildSettings.h"

namespace zb {

std::string md5Hex(std::string_view bytes) {
  // Fetched once, and one context per thread: looking the digest up on every call costs more
  // than the digest of a short text.
  static EVP_MD* const md5 = EVP_MD_fetch(nullptr, "MD5", nullptr);
  // A context holds the state of a digest under way, so threads cannot share one; each frees its
  // own when it ends.
  thread_local const std::unique_ptr<EVP_MD_CTX, void (*)(EVP_MD_CTX*)> ctx(EVP_MD_CTX_new(),
                                                                             EVP_MD_CTX_free);
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  // Init resets the reused context, so nothing of the last text carries over. A failure at any
  // step gives an empty string, which addCheck and checkHolds both take as no digest.
  if (!md5 || !ctx || EVP_DigestInit_ex2(ctx.get(), md5, nullptr) != 1 ||
      EVP_DigestUpdate(ctx.get(), bytes.data(), bytes.size()) != 1 ||
      EVP_DigestFinal_ex(ctx.get(), md, &len) != 1 || len != 16)
    return {};
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out(32, '0');
  for (unsigned i = 0; i < 16; ++i) {
    out[2 * i] = kHex[md[i] >> 4];
    out[2 * i + 1] = kHex[md[i] & 15];
  }
  return out;
}

namespace {
const std::string kCheckSuffix = "_encryption_check";
const std::string kIndexSuffix = "_used_key";
}  // namespace

TaggedPrefs::TaggedPrefs(PrefsStore& store) : store_(store) { installKeys(); }

void TaggedPrefs::installKeys() {
  SecretKeys keys;
  for (std::size_t i = 0; i < keys.size(); ++i) keys[i] = build_settings::kPrefsSecretKeys[i];
  installKeys(keys);
}

// The order matters: a save on its way still reads secret_ and checks_ on the writer thread, so
// both change only after the wait.
void TaggedPrefs::installKeys(const SecretKeys& keys) {
  store_.waitForSaves();  // a save asked for is checked by the keys of that moment
  secret_ = keys;
  // The kept digests were made with the old keys.
  checks_.clear();
}

std::string TaggedPrefs::floatCheckText(float v) {
  // Both steps in float: in double, 1.081 × 1000 would floor to 1080.
  float scaled = v * 1000.0f;
  float floored = std::floor(scaled);
  // The shortest text, exponent form where shorter; fixed here so that how the console writes
  // floats never changes the check values of saved games.
  char buf[64];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, floored);
  return ec == std::errc() ? std::string(buf, end) : std::string("nan");
}

// The index must be 0 to 4, as nothing here tests it; checkHolds does so for one read from the
// store.
std::string TaggedPrefs::digest(Type type, int index, std::string_view valueText) const {
  const char* tag = type == Type::Int     ? build_settings::kPrefsTagInt
                    : type == Type::Float ? build_settings::kPrefsTagFloat
                                          : build_settings::kPrefsTagText;
  const std::string_view sep = build_settings::kPrefsSeparator;
  std::string text;
  text.reserve(64 + valueText.size());
  text.append(tag).append(sep).append(build_settings::kPrefsPrivateKey).append(sep);
  text.append(secret_[static_cast<std::size_t>(index)]).append(sep).append(valueText);
  return md5Hex(text);
}

int TaggedPrefs::drawSecret() { return random_.range(0, static_cast<int>(secret_.size())); }

void TaggedPrefs::addCheck(PrefsStore::RowWriter& rows, std::string_view key, Type type,
                           std::string_view valueText, int index) {
  auto it = checks_.find(key);
  if (it == checks_.end()) {
    it = checks_.emplace(std::string(key), Check{}).first;
    it->second.checkKey = std::string(key) + kCheckSuffix;
    it->second.indexKey = std::string(key) + kIndexSuffix;
    it->second.type = type;
    it->second.valueText = valueText;
  }
  Check& c = it->second;
  // A new value or type outdates all five digests, not just the one needed now. For a value
  // unchanged over three saves that draw keys 2, 4 and 2, the third reuses the digest of the
  // first.
  if (c.type != type || c.valueText != valueText) {
    c.type = type;
    c.valueText = valueText;
    for (std::string& d : c.digests) d.clear();
  }
  std::string& d = c.digests[static_cast<std::size_t>(index)];
  // Empty means not made yet; a failed digest also stays empty and is tried again at the next use.
  if (d.empty()) d = digest(type, index, valueText);
  rows.add(c.checkKey, d);
  rows.add(c.indexKey, index);
}

bool TaggedPrefs::checkHolds(std::string_view key, Type type, std::string_view valueText) {
  std::string k(key);
  // A missing index reads as 0, so an entry without checks goes on to the comparison and fails
  // there on the empty check text.
  int index = store_.getInt(k + kIndexSuffix, 0);
  if (index < 0 || index >= static_cast<int>(secret_.size())) return false;
  std::string expected = digest(type, index, valueText);
  // An unavailable digest must not match an absent check entry.
  return !expected.empty() && store_.getString(k + kCheckSuffix, {}) == expected;
}

namespace {

// An int as its check covers it: plain decimal, in a buffer of the caller's.
std::string_view intText(int value, char (&text)[16]) {
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  return std::string_view(text, static_cast<std::size_t>(end - text));
}

}  // namespace

void TaggedPrefs::addInt(PrefsStore::RowWriter& rows, std::string_view key, int value,
                         int secret) {
  rows.add(key, value);
  char text[16];
  addCheck(rows, key, Type::Int, intText(value, text), secret);
}

void TaggedPrefs::addFloat(PrefsStore::RowWriter& rows, std::string_view key, float value,
                           int secret) {
  // The row keeps the float itself; only the check goes by the floored text, which getFloat works
  // out again from the value it reads.
  rows.add(key, value);
  addCheck(rows, key, Type::Float, floatCheckText(value), secret);
}

void TaggedPrefs::addString(PrefsStore::RowWriter& rows, std::string_view key,
                            std::string_view value, int secret) {
  rows.add(key, value);
  addCheck(rows, key, Type::Text, value, secret);
}

// A value and its check in one batch: neither lands without the other.
template <class Value>
void TaggedPrefs::writeNow(std::string_view key, Value value, Type type,
                           std::string_view valueText) {
  // checks_ stays out of this: it belongs to the thread writing a save, which may be at work while
  // a setter runs on the frame.
  const int secret = drawSecret();
  PrefsStore::Rows rows;
  {
    PrefsStore::RowWriter writer(rows);
    writer.add(key, value);
    writer.add(std::string(key) + kCheckSuffix, digest(type, secret, valueText));
    writer.add(std::string(key) + kIndexSuffix, secret);
  }
  store_.write(rows);
}

void TaggedPrefs::setInt(std::string_view key, int value) {
  char text[16];
  writeNow(key, value, Type::Int, intText(value, text));
}

void TaggedPrefs::setFloat(std::string_view key, float value) {
  writeNow(key, value, Type::Float, floatCheckText(value));
}

void TaggedPrefs::setString(std::string_view key, std::string_view value) {
  writeNow(key, value, Type::Text, value);
}

int TaggedPrefs::getInt(std::string_view key, int def) {
  // Read with 0 rather than def: an absent entry has no check to match, so it ends in def the same
  // way as a failed check.
  int v = store_.getInt(key, 0);
  return checkHolds(key, Type::Int, std::to_string(v)) ? v : def;
}

float TaggedPrefs::getFloat(std::string_view key, float def) {
  float v = store_.getFloat(key, 0);
  return checkHolds(key, Type::Float, floatCheckText(v)) ? v : def;
}

std::string TaggedPrefs::getString(std::string_view key, std::string_view def) {
  std::string v = store_.getString(key, {});
  return checkHolds(key, Type::Text, v) ? v : std::string(def);
}

TaggedPrefs& Tagged() {
  static TaggedPrefs tagged(Preferences());
  return tagged;
}

}  // namespace zb
