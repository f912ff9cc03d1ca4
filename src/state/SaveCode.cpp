/*
 * Turns a game record into one line of text and back. Writing lists the fields as key, kind and
 * value, adds a checksum, lays it all out as JSON, compresses it and spells the bytes in
 * URL-friendly letters. Reading undoes these layers in reverse and stops at the first that fails,
 * with a reason for the player. The table of saved keys drives both directions, and the store's
 * other rows travel beside the record as plain entries. A record is handed out only after every
 * test has passed.
 */
#include "state/SaveCode.h"

#include <zlib.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <unordered_map>
#include <variant>

#include "BuildSettings.h"
#include "platform/PrefsStore.h"
#include "state/GameVar.h"
#include "state/SavedKeys.h"
#include "state/TaggedPrefs.h"

namespace zb {

namespace {

using Json = nlohmann::json;

// A record is a few kilobytes; anything unpacking to far more is no code of ours.
constexpr std::size_t kMaxUnpacked = 4 << 20;

// A character's position is its six-bit value; base64UrlValue has to stay the exact inverse.
constexpr char kBase64Url[] =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

// `bits` counts the bits in `acc` not yet written, fewer than six after each byte. Older bits
// drift upwards and are masked off. The single byte 0xFF gives 63, then its last two bits padded
// to 48: "_w". No padding characters follow.
std::string toBase64Url(const std::string& bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  std::uint32_t acc = 0;
  int bits = 0;
  for (unsigned char b : bytes) {
    acc = (acc << 8) | b;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kBase64Url[(acc >> bits) & 63];
    }
  }
  if (bits > 0) out += kBase64Url[(acc << (6 - bits)) & 63];
  return out;
}

// Anything else gives -1, including '=' and blanks inside the code.
int base64UrlValue(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// Appends to `out`, which should start empty, and needs a `reason` that is not null.
bool fromBase64Url(std::string_view text, std::string& out, std::string* reason) {
  std::uint32_t acc = 0;
  int bits = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const int v = base64UrlValue(text[i]);
    if (v < 0) {
      *reason = "the save code holds a character no save code has, at position " +
                std::to_string(i + 1);
      return false;
    }
    acc = (acc << 6) | static_cast<std::uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  // Fewer than eight bits left over are the writer's padding and are dropped: "_w" holds 12 bits,
  // yields 0xFF and leaves four.
  return true;
}

std::string pack(const std::string& text) {
  // Goes in as the room available, the most zlib can need for this length, and comes back as the
  // length written, to which the string is then cut.
  uLongf size = compressBound(text.size());
  std::string out(size, '\0');
  compress2(reinterpret_cast<Bytef*>(out.data()), &size,
            reinterpret_cast<const Bytef*>(text.data()), text.size(), Z_BEST_COMPRESSION);
  out.resize(size);
  return out;
}

// Inflates in chunks so the size limit is tested while the output grows: a small code that would
// swell enormously is dropped at most one chunk past the limit. Every way out after the start has
// to call inflateEnd, which frees zlib's state.
bool unpack(const std::string& packed, std::string& out, std::string* reason) {
  z_stream z{};
  if (inflateInit(&z) != Z_OK) {
    *reason = "the save code cannot be unpacked here";
    return false;
  }
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  z.avail_in = static_cast<uInt>(packed.size());
  char chunk[16384];
  int rc = Z_OK;
  // Z_OK means progress, so the loop goes on. It ends with Z_STREAM_END once the data are complete
  // and zlib's own checksum agrees, or with Z_BUF_ERROR when the input has run out too early.
  while (rc == Z_OK) {
    z.next_out = reinterpret_cast<Bytef*>(chunk);
    z.avail_out = sizeof chunk;
    rc = inflate(&z, Z_NO_FLUSH);
    out.append(chunk, sizeof chunk - z.avail_out);
    if (out.size() > kMaxUnpacked) {
      inflateEnd(&z);
      *reason = "the save code unpacks to far more than a saved game";
      return false;
    }
  }
  // Bytes after the end of the stream mean something was added to the code; they are refused with
  // the message for damage.
  const bool trailing = rc == Z_STREAM_END && z.avail_in > 0;
  inflateEnd(&z);
  if (rc == Z_STREAM_END && !trailing) return true;
  if (rc == Z_BUF_ERROR) *reason = "the save code is cut short";
  else *reason = "the save code is damaged: its data do not unpack (a character changed?)";
  return false;
}

// Version 1 had no plain entries: its codes keep the checksum they were made with.
std::string checksumOf(int version, const Json& entries, const Json& plain) {
  // The version is part of the hashed text, so a code whose version number alone is changed no
  // longer matches. Arrays keep their order and dump() is compact, so the parsed lists give the
  // reader the same text the writer hashed. Any change to this layout makes existing codes
  // unreadable.
  const std::string_view sep = build_settings::kPrefsSeparator;
  std::string text = build_settings::kPrefsPrivateKey;
  text.append(sep).append("save code ").append(std::to_string(version)).append(sep);
  text.append(entries.dump());
  if (version >= 2) text.append(sep).append(plain.dump());
  return md5Hex(text);
}

Json listOf(const std::vector<SaveCodeEntry>& entries) {
  Json list = Json::array();
  // Values travel as text whatever their kind, so a big amount never passes through a JSON number
  // and loses digits.
  for (const SaveCodeEntry& e : entries) list.push_back(Json::array({e.key, e.kind, e.value}));
  return list;
}

// Has to hold before the elements are converted to strings, since the JSON library throws when
// another type is converted.
bool isTriple(const Json& e) {
  return e.is_array() && e.size() == 3 && e[0].is_string() && e[1].is_string() && e[2].is_string();
}

// These words are written into codes and compared on reading, so renaming one would refuse the
// codes that already carry it.
const char* kindName(ValueKind kind) {
  switch (kind) {
    case ValueKind::Big: return "big";
    case ValueKind::Int: return "int";
    case ValueKind::Float: return "float";
    case ValueKind::Bool: return "bool";
    case ValueKind::Text: return "text";
    default: return "other";
  }
}

const char* rangeOf(ValueKind kind) {
  switch (kind) {
    case ValueKind::Big: return "a whole number in decimal digits";
    case ValueKind::Int: return "a whole number from -2147483648 to 2147483647";
    case ValueKind::Float: return "a finite 32-bit number";
    case ValueKind::Bool: return "true or false";
    default: return "a text";
  }
}

// Built once, on the first call. It holds pointers into the savedKeys() table, so that table must
// stay in place while the game runs.
const std::unordered_map<std::string, const SavedKey*>& keysByName() {
  static const auto map = [] {
    std::unordered_map<std::string, const SavedKey*> m;
    for (const SavedKey& k : savedKeys()) m.emplace(k.key, &k);
    return m;
  }();
  return map;
}

// Keeps a refusal short however long the text in the code is.
std::string shown(const std::string& value) {
  return value.size() <= 40 ? value : value.substr(0, 40) + "...";
}

// A key of the record or one of the two check entries the tagged store keeps beside it.
bool isRecordKey(const std::string& key) {
  // For example, "COIN_used_key" loses its suffix and is found as "COIN".
  if (keysByName().contains(key)) return true;
  for (std::string_view suffix : {"_encryption_check", "_used_key"})
    if (key.ends_with(suffix) && keysByName().contains(key.substr(0, key.size() - suffix.size())))
      return true;
  return false;
}

// The plain entries of a code, or the reason the first bad one is refused.
std::optional<PlainEntries> readPlain(const Json& list, std::string* reason) {
  PlainEntries out;
  std::set<std::string> seen;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Json& e = list[i];
    if (!isTriple(e)) {
      *reason = "plain entry " + std::to_string(i + 1) + " of the save code is not a key, a kind and a value";
      return std::nullopt;
    }
    SaveCodeEntry entry{e[0], e[1], e[2]};
    if (entry.key.empty()) {
      *reason = "plain entry " + std::to_string(i + 1) + " of the save code has no key";
      return std::nullopt;
    }
    // plainEntriesOf leaves such keys out when writing, so the record's fields have one source
    // only.
    if (isRecordKey(entry.key)) {
      *reason = "the save code holds a plain entry under a key of the saved game: " + shown(entry.key);
      return std::nullopt;
    }
    if (!seen.insert(entry.key).second) {
      *reason = "the save code holds the plain key " + shown(entry.key) + " twice";
      return std::nullopt;
    }
    // Only receive the parsed numbers for the test; the entry keeps its text.
    int i32 = 0;
    float f32 = 0;
    const bool fits = entry.kind == "text" ||
                      (entry.kind == "int" && ValueCodec<int>::parse(entry.value, i32)) ||
                      (entry.kind == "float" && ValueCodec<float>::parse(entry.value, f32));
    if (!fits) {
      *reason = "the plain entry " + shown(entry.key) + " is not an int, a float or a text: " +
                shown(entry.kind) + " " + shown(entry.value);
      return std::nullopt;
    }
    // Reached only by entries that passed every test; one bad entry refuses the whole list.
    out.push_back(std::move(entry));
  }
  return out;
}

}  // namespace

// Follows the table's order and includes every key, because read refuses a code that lacks one.
std::vector<SaveCodeEntry> SaveCode::entriesOf(const GameVarRecord& record) {
  std::vector<SaveCodeEntry> out;
  out.reserve(savedKeys().size());
  for (const SavedKey& k : savedKeys())
    out.push_back({k.key, kindName(k.field->kind), k.field->get(&record, k.index)});
  return out;
}

PlainEntries SaveCode::plainEntriesOf(PrefsStore& store) {
  PlainEntries out;
  for (PrefsStore::Row& row : store.rows()) {
    // The record's own keys and their check entries are skipped: the record is carried by
    // entriesOf.
    if (isRecordKey(row.key)) continue;
    if (const int* i = std::get_if<int>(&row.value))
      out.push_back({std::move(row.key), "int", ValueCodec<int>::format(*i)});
    else if (const float* f = std::get_if<float>(&row.value))
      out.push_back({std::move(row.key), "float", ValueCodec<float>::format(*f)});
    else
      out.push_back({std::move(row.key), "text", std::get<std::string>(std::move(row.value))});
  }
  return out;
}

std::string SaveCode::encode(int version, const std::vector<SaveCodeEntry>& entries,
                             const PlainEntries& plain) {
  // Both lists are built first because the checksum is taken over them; only afterwards are they
  // moved into the document.
  Json list = listOf(entries), plainList = listOf(plain);
  Json code = {{"game", "zurbike"},
               {"version", version},
               {"checksum", checksumOf(version, list, plainList)}};
  code["entries"] = std::move(list);
  // Version 1 leaves the list out of the document as well as out of the checksum.
  if (version >= 2) code["plain"] = std::move(plainList);
  return seal(code.dump());
}

std::string SaveCode::seal(const std::string& text) { return toBase64Url(pack(text)); }

bool SaveCode::open(std::string_view code, std::string& text, std::string* reason) {
  // The helpers write a reason without asking whether there is one, so they get a local text and
  // the caller may still pass null.
  std::string packed, why;
  if (fromBase64Url(code, packed, &why) && unpack(packed, text, &why)) return true;
  if (reason) *reason = why;
  return false;
}

std::string SaveCode::write(const GameVarRecord& record, const PlainEntries& plain) {
  return encode(kVersion, entriesOf(record), plain);
}

std::unique_ptr<GameVarRecord> SaveCode::read(std::string_view code, std::string* reason,
                                              std::optional<PlainEntries>* plain) {
  std::string why;
  // Gives back null, so each refusal is a single return. `*plain` is not touched by then, and a
  // half-filled record is destroyed with its pointer.
  auto refuse = [&](std::string text) {
    if (reason) *reason = std::move(text);
    return nullptr;
  };
  const auto first = code.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return refuse("the save code is empty");
  // Drops the blanks and line ends a pasted code brings along: "  abc\n" has its first character
  // at 2 and its last at 4, so three are kept.
  code = code.substr(first, code.find_last_not_of(" \t\r\n") - first + 1);

  std::string text;
  if (!open(code, text, &why)) return refuse(why);

  Json doc;
  try {
    doc = Json::parse(text);
  } catch (const Json::exception&) {
    return refuse("the save code's content is not laid out as a save code");
  }
  // The object test comes first because value() throws on anything else. A missing key yields
  // null, which then fails the comparison or type test meant for it.
  if (!doc.is_object() || doc.value("game", Json()) != "zurbike")
    return refuse("this is not a zurbike save code");
  const Json& version = doc.value("version", Json());
  if (!version.is_number_integer()) return refuse("the save code carries no format version");
  // Compared while still a JSON number, so a huge one is refused before the conversion to int
  // below.
  if (version < 1 || version > kVersion)
    return refuse("the save code is of format version " + version.dump() +
                  "; this game reads versions 1 to " + std::to_string(kVersion));
  const int v = version;
  const Json& entries = doc.value("entries", Json());
  const Json& checksum = doc.value("checksum", Json());
  // A version 1 code gets an empty list, which lets it through the shape test it shares with
  // version 2.
  const Json& plainList = v >= 2 ? doc.value("plain", Json()) : Json::array();
  if (!entries.is_array() || !checksum.is_string() || !plainList.is_array())
    return refuse("the save code's content is not laid out as a save code");
  // Tested before any entry is interpreted, so an edited value is reported as an edit and not as a
  // bad entry.
  if (checksum != checksumOf(v, entries, plainList))
    return refuse("the save code's checksum does not match its content (edited or damaged)");

  auto record = std::make_unique<GameVarRecord>();
  std::set<std::string> seen;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const Json& e = entries[i];
    if (!isTriple(e))
      return refuse("entry " + std::to_string(i + 1) + " of the save code is not a key, a kind and a value");
    const std::string key = e[0], kind = e[1], value = e[2];
    const auto found = keysByName().find(key);
    // Null for a key the table does not know, which refuses the whole code instead of skipping the
    // entry.
    const SavedKey* saved = found == keysByName().end() ? nullptr : found->second;
    if (!saved) return refuse("the save code holds an unknown key: " + shown(key));
    if (!seen.insert(key).second) return refuse("the save code holds the key " + key + " twice");
    // The kind is the table's to decide; the code's own word for it has to agree before the value
    // is parsed.
    const ValueKind want = saved->field->kind;
    if (kind != kindName(want))
      return refuse("the key " + key + " holds a " + kindName(want) + " value; the code says " +
                    shown(kind));
    if (!saved->field->set(record.get(), saved->index, value))
      return refuse("the value of " + key + " is out of its kind's range: " + shown(value) +
                    " is not " + rangeOf(want));
  }
  // Unknown and repeated keys are already refused, so after this loop the code holds exactly the
  // table's keys and no field silently keeps its first value.
  for (const SavedKey& k : savedKeys())
    if (!seen.contains(k.key)) return refuse("the save code lacks the key " + k.key);
  // Stays without a value for version 1, so a caller can tell a code that cannot carry plain
  // entries from one whose list is empty.
  std::optional<PlainEntries> carried;
  if (v >= 2) {
    carried = readPlain(plainList, &why);
    if (!carried) return refuse(why);
  }
  if (plain) *plain = std::move(carried);
  return record;
}

}  // namespace zb
