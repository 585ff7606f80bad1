/*
 * Turns a whole save into one line of text and back. Writing signs each saved value, packs the
 * values into bytes, appends a checksum and encodes the result as base64url. Reading undoes this
 * in reverse and stops at the first mismatch, so signatures are tested only on a code whose
 * format, version and checksum already hold. An import writes to the store only after every value
 * has passed. Keys and kinds are not in the code, so both directions depend on SavedValues giving
 * the same order.
 */
#include "state/SaveCode.h"

#include <charconv>
#include <cstdint>

#include "state/GameVar.h"

namespace tolm {
namespace {

constexpr std::string_view kPrefix = "TOLM";
constexpr size_t kDigestBytes = 16;
constexpr size_t kChecksumBytes = 4;
constexpr size_t kLongestValue = 20;  // the digits of 2^64 - 1
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// The bytes of a lowercase hex text; empty when it is not one.
std::string FromHex(std::string_view hex) {
  std::string bytes;
  if (hex.size() % 2 != 0) return bytes;
  for (size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexValue(hex[i]), lo = HexValue(hex[i + 1]);
    if (hi < 0 || lo < 0) return {};
    bytes += static_cast<char>(hi * 16 + lo);
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : bytes) {
    hex += kHex[c >> 4];
    hex += kHex[c & 15];
  }
  return hex;
}

// Covers the prefix as well as the body, so a changed version digit fails here too. Only the first
// 4 bytes of the digest are kept.
std::string Checksum(std::string_view prefix, std::string_view body) {
  std::string all(prefix);
  all.append(body);
  return FromHex(TamperStore::Digest(all)).substr(0, kChecksumBytes);
}

// The low seven bits go first, and a set high bit says that more bytes follow. 300 is written as
// 0xAC 0x02; a value below 128 takes one byte.
void PutVarint(std::string& out, uint64_t v) {
  while (v >= 0x80) {
    out += static_cast<char>((v & 0x7f) | 0x80);
    v >>= 7;
  }
  out += static_cast<char>(v);
}

std::string Base64Url(std::string_view bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  uint32_t acc = 0;
  int bits = 0;
  for (unsigned char c : bytes) {
    // Older bits may shift out at the top of acc, since at most 4 are still pending when a byte
    // comes in.
    acc = (acc << 8) | c;
    bits += 8;
    while (bits >= 6) {
      bits -= 6;
      out += kAlphabet[(acc >> bits) & 63];
    }
  }
  // The last 2 or 4 bits are filled up with zeros to a full character: the single byte 0x4D gives
  // T from 010011, then Q from 01 with 0000 added.
  if (bits > 0) out += kAlphabet[(acc << (6 - bits)) & 63];
  return out;
}

// False on a character outside the alphabet or a length no encoding gives.
bool FromBase64Url(std::string_view text, std::string& out) {
  while (!text.empty() && text.back() == '=') text.remove_suffix(1);
  // One character left over carries 6 bits, too few for a byte; two or three left over give one or
  // two bytes.
  if (text.size() % 4 == 1) return false;
  uint32_t acc = 0;
  int bits = 0;
  for (char c : text) {
    int v = -1;
    if (c >= 'A' && c <= 'Z')
      v = c - 'A';
    else if (c >= 'a' && c <= 'z')
      v = c - 'a' + 26;
    else if (c >= '0' && c <= '9')
      v = c - '0' + 52;
    else if (c == '-')
      v = 62;
    else if (c == '_')
      v = 63;
    if (v < 0) return false;
    acc = (acc << 6) | static_cast<uint32_t>(v);
    bits += 6;
    if (bits >= 8) {
      bits -= 8;
      out += static_cast<char>((acc >> bits) & 0xff);
    }
  }
  return true;
}

// Reads the binary form front to back; any shortfall marks it bad.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : rest_(bytes) {}
  bool ok() const { return ok_; }
  bool done() const { return rest_.empty(); }
  // Takes at most ten bytes. Running out of input, or a tenth byte that still announces another,
  // clears ok_. It is never set again, so a caller may do several reads and test once.
  uint64_t Varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      if (rest_.empty()) break;
      const auto byte = static_cast<unsigned char>(rest_.front());
      rest_.remove_prefix(1);
      v |= static_cast<uint64_t>(byte & 0x7f) << shift;
      if (!(byte & 0x80)) return v;
    }
    ok_ = false;
    return 0;
  }
  // The result is a view into the reader's input, so that buffer must outlive it. A short read
  // drops the rest of the input.
  std::string_view Bytes(size_t n) {
    if (rest_.size() < n) {
      ok_ = false;
      rest_ = {};
      return {};
    }
    std::string_view taken = rest_.substr(0, n);
    rest_.remove_prefix(n);
    return taken;
  }

 private:
  std::string_view rest_;
  bool ok_ = true;
};

// Whether `text` is exactly how a saved value of this kind is written.
bool Canonical(TamperStore::Kind kind, std::string_view text) {
  if (text.empty()) return false;
  const char* end = text.data() + text.size();
  if (kind == TamperStore::Kind::Int) {
    int32_t v = 0;
    const auto [stop, error] = std::from_chars(text.data(), end, v);
    // Writing the number back rejects spellings that parse but differ: 007 comes back as 7, and -0
    // as 0.
    return error == std::errc() && stop == end && std::to_string(v) == text;
  }
  uint64_t v = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, v);
  return error == std::errc() && stop == end && std::to_string(v) == text;
}

}  // namespace

std::string WriteSaveCode(const SaveCodeContents& contents) {
  const std::string prefix = std::string(kPrefix) + std::to_string(contents.version) + "-";
  std::string body;
  PutVarint(body, contents.values.size());
  for (const SignedValue& v : contents.values) {
    PutVarint(body, v.saved.value.size());
    body += v.saved.value;
    body += static_cast<char>(v.check.index & 0xff);
    std::string digest = FromHex(v.check.digest);
    // The parser takes exactly 16 digest bytes, so a shorter or empty digest is filled up with
    // zeros to keep the next value in place.
    digest.resize(kDigestBytes, '\0');
    body += digest;
  }
  body += Checksum(prefix, body);
  return prefix + Base64Url(body);
}

ParsedSaveCode ParseSaveCode(std::string_view code) {
  ParsedSaveCode parsed;
  parsed.problem = SaveCodeProblem::Unreadable;
  std::string text;
  for (char c : code)
    if (c != ' ' && c != '\t' && c != '\r' && c != '\n') text += c;

  // The base64url part may hold dashes too, so the first dash is the one that ends the version.
  const size_t dash = text.find('-');
  // One to four characters are allowed for the version, which keeps the number well within int.
  if (text.compare(0, kPrefix.size(), kPrefix) != 0 || dash == std::string::npos ||
      dash == kPrefix.size() || dash > kPrefix.size() + 4)
    return parsed;
  int version = 0;
  const char* digits = text.data() + kPrefix.size();
  const auto [stop, error] = std::from_chars(digits, text.data() + dash, version);
  if (error != std::errc() || stop != text.data() + dash) return parsed;
  if (version > kSaveCodeVersion) {
    parsed.problem = SaveCodeProblem::Newer;
    return parsed;
  }
  if (version != kSaveCodeVersion) return parsed;

  std::string body;
  if (!FromBase64Url(std::string_view(text).substr(dash + 1), body)) return parsed;
  if (body.size() < kChecksumBytes) return parsed;
  const std::string_view prefix = std::string_view(text).substr(0, dash + 1);
  const std::string_view checked = std::string_view(body).substr(0, body.size() - kChecksumBytes);
  if (Checksum(prefix, checked) != body.substr(checked.size())) return parsed;

  // The default record supplies only the keys, kinds and order; its values are not used.
  const std::vector<SavedValue> table = SavedValues(GameVarRecord{});
  Reader in(checked);
  if (in.Varint() != table.size() || !in.ok()) return parsed;
  SaveCodeContents contents;
  contents.version = version;
  for (const SavedValue& slot : table) {
    const uint64_t length = in.Varint();
    if (!in.ok() || length > kLongestValue) return parsed;
    SignedValue v{{slot.key, slot.kind, std::string(in.Bytes(length))}, {}};
    const std::string_view index = in.Bytes(1);
    v.check.digest = ToHex(in.Bytes(kDigestBytes));
    // The ok() test must come before index[0] is read below, because a short read leaves that view
    // empty.
    if (!in.ok() || !Canonical(slot.kind, v.saved.value)) return parsed;
    v.check.index = static_cast<unsigned char>(index[0]);
    contents.values.push_back(std::move(v));
  }
  if (!in.done()) return parsed;
  parsed.problem = SaveCodeProblem::None;
  parsed.contents = std::move(contents);
  return parsed;
}

std::string MakeSaveCode(const GameVarRecord& game, TamperStore& keys) {
  SaveCodeContents contents;
  for (SavedValue& v : SavedValues(game)) {
    // Sign reads v.value, so it must run before v is moved into the list.
    TamperStore::Check check = keys.Sign(v.kind, v.value);
    contents.values.push_back({std::move(v), std::move(check)});
  }
  return WriteSaveCode(contents);
}

SaveCodeProblem CheckSaveCode(std::string_view code, const TamperStore& keys,
                              std::vector<SavedValue>* values) {
  ParsedSaveCode parsed = ParseSaveCode(code);
  if (parsed.problem != SaveCodeProblem::None) return parsed.problem;
  for (const SignedValue& v : parsed.contents.values)
    if (!keys.Verifies(v.saved.kind, v.saved.value, v.check)) return SaveCodeProblem::Rejected;
  // Reached only when every check holds, so after a failure the caller's list keeps its old
  // content.
  if (values) {
    values->clear();
    for (SignedValue& v : parsed.contents.values) values->push_back(std::move(v.saved));
  }
  return SaveCodeProblem::None;
}

SaveCodeProblem ImportSaveCode(std::string_view code, TamperStore& store) {
  std::vector<SavedValue> values;
  const SaveCodeProblem problem = CheckSaveCode(code, store, &values);
  if (problem != SaveCodeProblem::None) return problem;
  return WriteSavedValues(store, values) ? SaveCodeProblem::None : SaveCodeProblem::NotWritten;
}

}  // namespace tolm
