/*
 * Loads the build settings from a JSON file and refuses values of the wrong shape. Load parses the
 * text and hands the tree to ReadAll, which asks a Reader for one named setting after another and
 * passes each text through a check. The Reader remembers the first fault and from then on returns
 * null pointers, which its own methods accept, so the walk runs straight to its end without
 * testing after each step. That first fault becomes the error of the result, and the settings
 * count only when it is empty. Members that nobody asks for are ignored.
 */
#include "platform/app/BuildSettings.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>

namespace tolm {
namespace {

using nlohmann::json;

// A check of one text: empty when it is good, else what is wrong (never the value itself, which
// may be a secret).
using Check = std::function<std::string(std::string_view)>;

// Compares plain ASCII ranges, so the answer does not depend on the locale and the bytes of a
// UTF-8 letter such as é fail.
bool IsAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

// True for an empty text, so a check that needs content must test the size itself. The plain
// function pointer accepts only lambdas without captures.
bool AllOf(std::string_view s, bool (*ok)(char)) {
  return std::all_of(s.begin(), s.end(), ok);
}

// The length is captured by value, so the returned check stays valid after this call ends.
Check AlnumOfLength(size_t length) {
  return [length](std::string_view s) -> std::string {
    if (s.size() != length)
      return fmt::format("must be {} characters long, not {}", length, s.size());
    if (!AllOf(s, IsAlnum)) return "must hold only the letters A-Z, a-z and the digits 0-9";
    return {};
  };
}

std::string CapitalWord(std::string_view s) {
  if (s.size() != 4 || !AllOf(s, [](char c) { return c >= 'A' && c <= 'Z'; })) {
    return "must be a word of four capital letters A-Z";
  }
  return {};
}

std::string OneAlnum(std::string_view s) {
  // The size test comes first, so s[0] is read only when there is a character.
  if (s.size() != 1 || !IsAlnum(s[0])) return "must be one letter or digit";
  return {};
}

std::string Identifier(std::string_view s) {
  const auto ok = [](char c) { return IsAlnum(c) || c == '.' || c == '_' || c == '-' || c == ':'; };
  if (s.empty() || s.size() > 100 || !AllOf(s, ok)) {
    return "must be 1 to 100 letters, digits or the signs . _ - :";
  }
  return {};
}

std::string WebAddress(std::string_view s) {
  // Bytes of 0x80 and above fail whether char is signed (negative, so below the blank) or unsigned
  // (above 0x7f), which leaves printable ASCII only.
  const auto ok = [](char c) { return c > ' ' && c < 0x7f; };
  // rfind with position 0 looks only at the start, so it is a prefix test. The prefix is 8
  // characters long, so a size of 8 means nothing follows it.
  if (s.rfind("https://", 0) != 0 || s.size() <= 8 || s.size() > 2000 || !AllOf(s, ok)) {
    return "must be an https:// address without blanks";
  }
  return {};
}

std::string MailAddress(std::string_view s) {
  const auto local_ok = [](char c) {
    return IsAlnum(c) || c == '.' || c == '_' || c == '+' || c == '-';
  };
  const auto domain_ok = [](char c) { return IsAlnum(c) || c == '.' || c == '-'; };
  // Splits at the first @; a second one lands in the domain, where domain_ok refuses it.
  const size_t at = s.find('@');
  if (at == std::string_view::npos || at == 0) return "must be a mail address name@domain";
  const std::string_view local = s.substr(0, at);
  const std::string_view domain = s.substr(at + 1);
  // The order matters: an empty domain passes AllOf but has no dot, so the test stops before
  // front() and back(), which need at least one character.
  if (!AllOf(local, local_ok) || !AllOf(domain, domain_ok) ||
      domain.find('.') == std::string_view::npos || domain.front() == '.' || domain.back() == '.') {
    return "must be a mail address name@domain";
  }
  return {};
}

std::string MailSubject(std::string_view s) {
  // The cast lets UTF-8 bytes through where char is signed. The limit below counts bytes: a Hangul
  // syllable takes 3, so 40 of them fill the 120.
  const auto ok = [](char c) { return static_cast<unsigned char>(c) >= 0x20 && c != 0x7f; };
  if (s.empty() || s.size() > 120 || !AllOf(s, ok)) {
    return "must be 1 to 120 bytes without control characters";
  }
  return {};
}

enum class Kind { Object, Array, String, Integer, Number };

const char* KindWord(Kind kind) {
  switch (kind) {
    case Kind::Object:
      return "an object";
    case Kind::Array:
      return "an array";
    case Kind::String:
      return "a text";
    case Kind::Integer:
      return "an integer";
    case Kind::Number:
      return "a number";
  }
  return "";
}

// The parser keeps 5 and 5.0 apart: 5 passes as Integer and as Number, 5.0 only as Number.
bool IsKind(const json& value, Kind kind) {
  switch (kind) {
    case Kind::Object:
      return value.is_object();
    case Kind::Array:
      return value.is_array();
    case Kind::String:
      return value.is_string();
    case Kind::Integer:
      return value.is_number_integer();
    case Kind::Number:
      return value.is_number();
  }
  return false;
}

// Walks the file and keeps the first fault; after one every accessor gives an empty value.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}
  const std::string& error() const { return error_; }

  void Fail(const std::string& setting, const std::string& problem) {
    // Later faults are dropped, because they may only follow from the first one.
    if (error_.empty()) error_ = fmt::format("{}: {}: {}", file_, setting, problem);
  }

  // The member `name` of `parent`, of the given kind (and size, for arrays); null on a fault.
  const json* Member(const json* parent, const std::string& where, const std::string& name,
                     Kind kind, size_t size = 0) {
    // A null parent means that an earlier step failed, so it is passed on without a new message.
    if (!parent || !error_.empty()) return nullptr;
    // Top-level members have no prefix: "coupon" alone, but "coupon.word" below it.
    const std::string setting = where.empty() ? name : where + "." + name;
    const auto found = parent->find(name);
    if (found == parent->end()) {
      Fail(setting, "missing");
      return nullptr;
    }
    // The pointer leads into the parsed tree, so it holds only while the root lives unchanged.
    return Checked(&*found, setting, kind, size);
  }

  // Element `index` of an array already checked for its size.
  const json* Element(const json* array, const std::string& where, size_t index, Kind kind,
                      size_t size = 0) {
    if (!array || !error_.empty()) return nullptr;
    // The index is not tested here: reading past the end of a const array is undefined, so the
    // size asked for when the array was fetched must cover each index used.
    return Checked(&(*array)[index], fmt::format("{}[{}]", where, index), kind, size);
  }

  // A text that fails its check is still returned; only the recorded error tells that it is bad.
  std::string Text(const json* value, const std::string& setting, const Check& check) {
    if (!value) return {};
    std::string text = value->get<std::string>();
    const std::string problem = check(text);
    if (!problem.empty()) Fail(setting, problem);
    return text;
  }

  std::string TextMember(const json* parent, const std::string& where, const std::string& name,
                         const Check& check) {
    return Text(Member(parent, where, name, Kind::String), where + "." + name, check);
  }

  int IntegerMember(const json* parent, const std::string& where, const std::string& name, int low,
                    int high) {
    const json* value = Member(parent, where, name, Kind::Integer);
    if (!value) return 0;
    const int64_t number = value->get<int64_t>();
    // Compared at 64 bits before narrowing: 4294967296 cast to int first would typically become 0
    // and pass a range of 0 to 7.
    if (number < low || number > high) {
      Fail(where + "." + name, fmt::format("must be from {} to {}", low, high));
      return 0;
    }
    return static_cast<int>(number);
  }

 private:
  const json* Checked(const json* value, const std::string& setting, Kind kind, size_t size) {
    if (!IsKind(*value, kind)) {
      Fail(setting, fmt::format("must be {}", KindWord(kind)));
      return nullptr;
    }
    if (kind == Kind::Array && value->size() != size) {
      Fail(setting, fmt::format("must hold {} entries, not {}", size, value->size()));
      return nullptr;
    }
    return value;
  }

  std::string file_;
  std::string error_;
};

// Reads the piece's digits as one decimal number: for 20240315, at 6 and length 2 give 1 * 10 + 5
// = 15. The piece must end within the 8 digits, since the index is not checked.
int PieceValue(const std::array<int, 8>& digits, DailyCodePiece piece) {
  int value = 0;
  for (int i = piece.at; i < piece.at + piece.length; ++i) value = value * 10 + digits[i];
  return value;
}

// Each sum must have one or two digits on every day the game may see.
std::string FirstThreeDigitDay(const std::array<DailyCodePiece, 2>& pair) {
  for (int year = 2000; year < 2200; ++year) {
    for (int month = 1; month <= 12; ++month) {
      for (int day = 1; day <= 31; ++day) {
        const std::array<int, 8> digits = {year / 1000, year / 100 % 10, year / 10 % 10, year % 10,
                                           month / 10,  month % 10,      day / 10,       day % 10};
        // Example: pieces at 2 and at 6, both of length 2, add the year's last two digits to the
        // day. 2068 reaches at most 68 + 31 = 99, so the first day reported is 20690131. Months
        // all run to 31 here, so dates such as 30 February are tested too.
        if (PieceValue(digits, pair[0]) + PieceValue(digits, pair[1]) > 99) {
          return fmt::format("{:04}{:02}{:02}", year, month, day);
        }
      }
    }
  }
  return {};
}

// Loops run their full count even after a fault, as Element and IntegerMember take null and give
// null or 0.
void ReadDailyCode(Reader& r, const json* coupon, DailyCodeTable& table) {
  const std::string where = "coupon.daily_code";
  const json* code = r.Member(coupon, "coupon", "daily_code", Kind::Object);
  const json* pairs = r.Member(code, where, "pieces", Kind::Array, 4);
  for (size_t i = 0; i < 4; ++i) {
    const std::string pair_where = fmt::format("{}.pieces[{}]", where, i);
    const json* pair = r.Element(pairs, where + ".pieces", i, Kind::Array, 2);
    for (size_t j = 0; j < 2; ++j) {
      const std::string piece_where = fmt::format("{}[{}]", pair_where, j);
      const json* piece = r.Element(pair, pair_where, j, Kind::Object);
      DailyCodePiece& out = table.pieces[i][j];
      out.at = r.IntegerMember(piece, piece_where, "at", 0, 7);
      out.length = r.IntegerMember(piece, piece_where, "length", 1, 2);
      // Each value can be in range while the pair is not: at 7 with length 2 would end at 9, past
      // the 8 digits.
      if (piece && r.error().empty() && out.at + out.length > 8) {
        r.Fail(piece_where, "must lie inside the 8 characters of yyyyMMdd");
      }
    }
    // An empty error proves that both pieces lie inside the date, which PieceValue relies on when
    // it indexes the digits.
    if (pair && r.error().empty()) {
      const std::string day = FirstThreeDigitDay(table.pieces[i]);
      if (!day.empty()) r.Fail(pair_where, "the sum must stay below 100, but not on " + day);
    }
  }
  const json* characters = r.Member(code, where, "characters", Kind::Array, 10);
  for (size_t i = 0; i < 10; ++i) {
    const std::string text = r.Text(r.Element(characters, where + ".characters", i, Kind::String),
                                    fmt::format("{}.characters[{}]", where, i), OneAlnum);
    // After a fault the text may be empty, and the entry then keeps its earlier value.
    if (!text.empty()) table.characters[i] = text[0];
  }
}

void ReadAll(Reader& r, const json& root, BuildSettings& s) {
  const json* top = &root;
  // Member looks names up in its parent, so the root must be known to be an object before the
  // first call.
  if (!root.is_object()) {
    r.Fail("(top)", "must be an object");
    return;
  }

  const json* tamper = r.Member(top, "", "tamper_check", Kind::Object);
  s.tamper.private_key = r.TextMember(tamper, "tamper_check", "private_key", AlnumOfLength(21));
  const json* list = r.Member(tamper, "tamper_check", "key_list", Kind::Array, 5);
  // The bound comes from the field while the 5 above is what the file must hold; change both
  // together, or Element may read past the array.
  for (size_t i = 0; i < s.tamper.key_list.size(); ++i) {
    s.tamper.key_list[i] = r.Text(r.Element(list, "tamper_check.key_list", i, Kind::String),
                                  fmt::format("tamper_check.key_list[{}]", i), AlnumOfLength(8));
  }

  const json* coupon = r.Member(top, "", "coupon", Kind::Object);
  s.coupon_word = r.TextMember(coupon, "coupon", "word", CapitalWord);
  ReadDailyCode(r, coupon, s.daily_code);

  const json* links = r.Member(top, "", "links", Kind::Object);
  s.links.store_page = r.TextMember(links, "links", "store_page", WebAddress);
  s.links.developer_page = r.TextMember(links, "links", "developer_page", WebAddress);
  s.links.video_channel = r.TextMember(links, "links", "video_channel", WebAddress);
  s.links.support_mail = r.TextMember(links, "links", "support_mail", MailAddress);
  s.links.mail_subject = r.TextMember(links, "links", "mail_subject", MailSubject);
  const json* others = r.Member(links, "links", "other_games", Kind::Array, 4);
  for (size_t i = 0; i < s.links.other_games.size(); ++i) {
    s.links.other_games[i] = r.Text(r.Element(others, "links.other_games", i, Kind::String),
                                    fmt::format("links.other_games[{}]", i), WebAddress);
  }

  // The position of a name here is its index in leaderboard_ids, so reordering this list moves the
  // ids. It needs at least as many names as that array has entries.
  static constexpr const char* kBoards[] = {"best_depth", "fish_300m",  "fish_1080m",
                                            "fish_2040m", "fish_3000m", "fish_4080m"};
  const json* boards = r.Member(top, "", "leaderboards", Kind::Object);
  for (size_t i = 0; i < s.leaderboard_ids.size(); ++i) {
    s.leaderboard_ids[i] = r.TextMember(boards, "leaderboards", kBoards[i], Identifier);
  }

  const json* ads = r.Member(top, "", "ads", Kind::Object);
  s.ads.game_id = r.TextMember(ads, "ads", "game_id", Identifier);
  s.ads.banner_id = r.TextMember(ads, "ads", "banner_id", Identifier);
  s.ads.video_id = r.TextMember(ads, "ads", "video_id", Identifier);
  if (const json* seconds = r.Member(ads, "ads", "house_video_seconds", Kind::Number)) {
    s.ads.house_video_seconds = seconds->get<float>();
    // Written as a negated range so that a NaN, which fails both comparisons, is refused as well.
    if (!(s.ads.house_video_seconds > 0.0f && s.ads.house_video_seconds <= 120.0f)) {
      r.Fail("ads.house_video_seconds", "must be more than 0 and at most 120");
    }
  }
}

}  // namespace

BuildSettingsLoad BuildSettings::Load(const std::string& folder) {
  BuildSettingsLoad out;
  const std::string file = (std::filesystem::path(folder) / kFileName).string();
  // Binary mode keeps line ends untranslated, so the byte reported for a parse error matches the
  // file.
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    out.error = file + ": cannot be read";
    return out;
  }
  const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  json root;
  try {
    root = json::parse(text);
  } catch (const json::parse_error& e) {
    // Only the place: the parser's own message may quote a secret.
    const size_t upto = std::min<size_t>(e.byte, text.size());
    const auto line = 1 + std::count(text.begin(), text.begin() + static_cast<long>(upto), '\n');
    out.error = fmt::format("{}: not valid JSON (line {}, byte {})", file, line, e.byte);
    return out;
  }
  Reader reader(file);
  // The settings are filled in place, so after a fault they hold what was read before it.
  ReadAll(reader, root, out.settings);
  out.error = reader.error();
  return out;
}

std::string BuildSettings::SourceFolder() {
  const char* env = std::getenv("TOLM_SOURCE_DIR");
  // The variable at run time wins over the path built in below; an empty one counts as unset.
  std::string root = (env && *env) ? env : "";
#ifdef TOLM_SOURCE_DIR
  if (root.empty()) root = TOLM_SOURCE_DIR;
#endif
  return root + "/assets/config";
}

}  // namespace tolm
