#include "state/TaggedPrefs.h"

#include <openssl/evp.h>

#include <charconv>
#include <cmath>

#include "BuildSettings.h"

namespace zb {

std::string md5Hex(std::string_view bytes) {
  unsigned char md[EVP_MAX_MD_SIZE];
  unsigned int len = 0;
  if (EVP_Digest(bytes.data(), bytes.size(), md, &len, EVP_md5(), nullptr) != 1 || len != 16)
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

void TaggedPrefs::installKeys(const SecretKeys& keys) { secret_ = keys; }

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

void TaggedPrefs::writeCheck(std::string_view key, Type type, std::string_view valueText) {
  int index = random_.range(0, static_cast<int>(secret_.size()));
  std::string k(key);
  store_.setString(k + kCheckSuffix, digest(type, index, valueText));
  store_.setInt(k + kIndexSuffix, index);
}

bool TaggedPrefs::checkHolds(std::string_view key, Type type, std::string_view valueText) {
  std::string k(key);
  int index = store_.getInt(k + kIndexSuffix, 0);
  if (index < 0 || index >= static_cast<int>(secret_.size())) return false;
  std::string expected = digest(type, index, valueText);
  // An unavailable digest must not match an absent check entry.
  return !expected.empty() && store_.getString(k + kCheckSuffix, {}) == expected;
}

void TaggedPrefs::setInt(std::string_view key, int value) {
  store_.setInt(key, value);
  writeCheck(key, Type::Int, std::to_string(value));
}

void TaggedPrefs::setFloat(std::string_view key, float value) {
  store_.setFloat(key, value);
  writeCheck(key, Type::Float, floatCheckText(value));
}

void TaggedPrefs::setString(std::string_view key, std::string_view value) {
  store_.setString(key, value);
  writeCheck(key, Type::Text, value);
}

int TaggedPrefs::getInt(std::string_view key, int def) {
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
