// contentgen arithmetic: the tables of Numbrook's arithmetic activities.
//
//   contentgen arithmetic --out FILE.cpp --dir DIR --colours COLOURS.h --manifest M.tsv...
//
// DIR holds
//   races.tsv         the timed races. "@race NAME" starts a race (written out as kNAMETable);
//                     each row under it sets one field by its name: "field <TAB> value...".
//                     Every field of a race is set exactly once. Texts are written in double
//                     quotes, so a trailing space shows; a label is "left top width height
//                     "text" size bold|plain left|center|right"; an ending is what the time
//                     label does (hide, score, keep) followed by the names of the flags it sets.
//   leaderboards.tsv  the boards the menus seed: "@board NAME" (boards::kNAME), then rows
//                     "place <TAB> name <TAB> score", places 1, 2, 3 ... (at most 8, the rest
//                     empty), scores never rising.
//   levels.tsv        the level tables, by directive: "@up NAME" (kNAMEUp: the score that
//                     raises a level), "@bands NAME" (kNAMEBands: low, high, below, middle,
//                     above), "@ranges NAME" (kNAMERanges: the operands' low and high; a row
//                     "other" gives kNAMEOther, the range of a level off the table), "@sounds
//                     NAME" (kNAMESounds: the recording that says a level). Rows start with
//                     their level, 1, 2, 3 ...
// Checks: every picture and sound named is made by a manifest, as a picture or a sound, and a
// race's logo has the size the manifest draws it at; every colour is one of common/Colours.h;
// every label and line lies inside the 800 x 600 window; the countdown's ticks come in order;
// the level keys stay within the levels; thresholds rise, ranges never shrink from one level
// to the next, and a board's seeds never rank a lower score above a higher one.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Table.h"

namespace fs = std::filesystem;
using namespace content;

namespace {

constexpr int kWindowWidth = 800, kWindowHeight = 600;
constexpr int kTopLevel = 30;  // no activity has more levels

// A manifest's resource: its kind ("picture", "sound") and drawn size.
struct Resource {
  std::string kind;
  int width = 0, height = 0;
};

// The resources the manifests make, by name. Manifest rows line up their columns with extra
// tabs, so empty fields are skipped.
std::map<std::string, Resource> manifestResources(const std::vector<std::string>& manifests) {
  std::map<std::string, Resource> made;
  for (const std::string& m : manifests)
    for (const Row& r : readTsv(m).rows) {
      std::vector<std::string> f;
      for (const std::string& s : r.f)
        if (!s.empty()) f.push_back(s);
      if (f.size() < 2) continue;
      Resource res{f[1]};
      if (f.size() >= 4) {
        toInt(f[2], res.width);
        toInt(f[3], res.height);
      }
      made[f[0]] = res;
    }
  return made;
}

// The colour names common/Colours.h declares ("inline const QColor kName(...)").
std::set<std::string> colourNames(const std::string& path) {
  std::set<std::string> names;
  std::ifstream in(path);
  if (!in) fail(path, "cannot be read");
  static const std::regex decl(R"(^\s*inline\s+(?:constexpr|const)\s+QColor\s+(k[A-Za-z0-9_]+)\s*[({])");
  std::string line;
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, decl)) names.insert(m[1]);
  return names;
}

bool isIdentifier(const std::string& s) {
  return !s.empty() && std::isupper(static_cast<unsigned char>(s[0])) &&
         std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isalnum(c); });
}

// The rows of a file in sections: each directive with the rows up to the next one.
struct Section {
  Row head;
  std::vector<Row> rows;
};
std::vector<Section> sections(const TsvFile& t) {
  std::vector<Section> out;
  for (const Row& d : t.directives) out.push_back({d, {}});
  for (const Row& r : t.rows) {
    Section* in = nullptr;
    for (Section& s : out)
      if (s.head.line < r.line) in = &s;
    if (!in) fail(r.where(), "a row before the first directive");
    else in->rows.push_back(r);
  }
  return out;
}

// The NAME of a section "@kind NAME" (the example shows what a name looks like), or empty after
// a message; a name listed twice in `names` is named.
std::string sectionName(const Section& s, const std::string& kind, const std::string& example,
                        std::set<std::string>& names) {
  if (s.head.f[0] != kind || s.head.f.size() != 2 || !isIdentifier(s.head.f[1])) {
    fail(s.head.where(), "expected \"@" + kind + " NAME\" (a name such as " + example + ")");
    return {};
  }
  if (!names.insert(s.head.f[1]).second) fail(s.head.where(), kind + " " + s.head.f[1] + " is listed twice");
  return s.head.f[1];
}

// A number within [lo, hi], or a message naming what it is.
bool number(const Row& r, const std::string& what, const std::string& s, int lo, int hi, int& out) {
  if (toInt(s, out) && out >= lo && out <= hi) return true;
  fail(r.where(), what + " is a number from " + std::to_string(lo) + " to " + std::to_string(hi) +
                      " (found \"" + s + "\")");
  return false;
}

// Rows numbered 1, 2, 3 ... by their first field (levels or places); the message names the
// section.
bool numbered(const Row& r, const std::string& section, const std::string& what, int expect) {
  int n = 0;
  if (toInt(r.f[0], n) && n == expect) return true;
  fail(r.where(), section + ": " + what + " " + std::to_string(expect) + " is numbered \"" + r.f[0] + "\"");
  return false;
}

// ---------------------------------------------------------------------------------------------
// The races

enum class Kind { Text, Int, Bool, Colour, Picture, Label, Line, Countdown, Ending, Click };

struct Field {
  const char* name;
  Kind kind;
  int lo = 0, hi = 0;  // the range of an Int
};

// Every field of races::RaceTable, in its order.
const Field kRaceFields[] = {
    {"title", Kind::Text},
    {"moduleName", Kind::Text},
    {"mathPage", Kind::Int, 1, 99},
    {"back", Kind::Colour},
    {"topIsN3", Kind::Bool},
    {"labelX", Kind::Label},
    {"labelModule", Kind::Label},
    {"labelLevel", Kind::Label},
    {"labelGo", Kind::Label},
    {"top", Kind::Label},
    {"second", Kind::Label},
    {"answer", Kind::Label},
    {"hint", Kind::Label},
    {"big", Kind::Label},
    {"bigName", Kind::Text},
    {"scoreDesignText", Kind::Text},
    {"line1", Kind::Line},
    {"awards", Kind::Bool},
    {"periodLabel", Kind::Bool},
    {"logo", Kind::Picture},
    {"logoWidth", Kind::Int, 1, kWindowWidth},
    {"logoHeight", Kind::Int, 1, kWindowHeight},
    {"startPeriod", Kind::Int, 1, 10000},
    {"nextPeriod", Kind::Int, 1, 10000},
    {"clockPeriod", Kind::Int, 1, 10000},
    {"pagePeriod", Kind::Int, 1, 10000},
    {"ticks", Kind::Countdown},
    {"endText", Kind::Text},
    {"xNarrow", Kind::Int, 0, kWindowWidth},
    {"xWide", Kind::Int, 0, kWindowWidth},
    {"posingShowsEnd", Kind::Bool},
    {"posingBlackensNameScore", Kind::Bool},
    {"jumpLevel", Kind::Int, 1, kTopLevel},
    {"jumpPrefix", Kind::Text},
    {"zeroNeedsJudgedZero", Kind::Bool},
    {"spaceAfterJudging", Kind::Bool},
    {"minusFloor", Kind::Int, 1, kTopLevel},
    {"keypadMinusFloor", Kind::Int, 1, kTopLevel},
    {"plusCeiling", Kind::Int, 1, kTopLevel},
    {"plusJumps", Kind::Bool},
    {"timeOut", Kind::Ending},
    {"escape", Kind::Ending},
    {"endLabel", Kind::Ending},
    {"clickModule", Kind::Click},
    {"clickLevel", Kind::Click},
    {"clickTime", Kind::Click},
    {"clickMath", Kind::Click},
};

const char* const kEndingFlags[] = {"nameYellow", "scoreYellow", "hideEnd",
                                    "badges",     "timeYellow",  "keepPicture"};
const std::map<std::string, std::string> kTimeAtEnd = {
    {"hide", "Hide"}, {"score", "ShowScore"}, {"keep", "Keep"}};
const std::map<std::string, std::string> kClicks = {
    {"none", "None"}, {"quit", "Quit"}, {"nothing", "Nothing"}, {"showPeriod", "ShowPeriod"}};
const char* const kTicks[] = {"level", "say", "ready", "set", "go", "start", "clock"};

// A text in double quotes, without them.
bool quoted(const Row& r, const std::string& what, const std::string& s, std::string& out) {
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') {
    out = s.substr(1, s.size() - 2);
    return true;
  }
  fail(r.where(), what + " is a text in double quotes (found " + s + ")");
  return false;
}

struct RaceContext {
  const std::map<std::string, Resource>& made;
  const std::set<std::string>& colours;
};

// The C++ initialiser of one field from its values (the row's fields after the name), or empty
// after a message.
std::string raceValue(const Row& r, const Field& field, const RaceContext& ctx) {
  const std::vector<std::string> v(r.f.begin() + 1, r.f.end());
  const std::string what = field.name;
  auto count = [&](size_t n, const std::string& form) {
    if (v.size() == n) return true;
    fail(r.where(), what + " takes " + form);
    return false;
  };
  switch (field.kind) {
    case Kind::Text: {
      std::string text;
      if (!count(1, "one text") || !quoted(r, what, v[0], text)) return {};
      return lit(text);
    }
    case Kind::Int: {
      int n = 0;
      if (!count(1, "one number") || !number(r, what, v[0], field.lo, field.hi, n)) return {};
      return std::to_string(n);
    }
    case Kind::Bool:
      if (!count(1, "yes or no")) return {};
      if (v[0] == "yes") return "true";
      if (v[0] == "no") return "false";
      fail(r.where(), what + " is yes or no (found \"" + v[0] + "\")");
      return {};
    case Kind::Colour:
      if (!count(1, "one colour name")) return {};
      if (!ctx.colours.count(v[0])) {
        fail(r.where(), what + ": colour \"" + v[0] + "\" is not one of common/Colours.h");
        return {};
      }
      return "&" + v[0];
    case Kind::Picture: {
      if (!count(1, "one picture name")) return {};
      const auto res = ctx.made.find(v[0]);
      if (res == ctx.made.end()) {
        fail(r.where(), what + ": picture \"" + v[0] + "\" is made by no resource manifest");
        return {};
      }
      if (res->second.kind != "picture") {
        fail(r.where(), what + ": \"" + v[0] + "\" is a " + res->second.kind + ", not a picture");
        return {};
      }
      return content::pic(v[0]);
    }
    case Kind::Label: {
      if (!count(8, "left, top, width, height, \"text\", size, bold or plain, left, center or right"))
        return {};
      int left = 0, top = 0, width = 0, height = 0, size = 0;
      std::string text;
      bool ok = number(r, what + "'s left", v[0], 0, kWindowWidth - 1, left) &&
                number(r, what + "'s top", v[1], 0, kWindowHeight - 1, top) &&
                number(r, what + "'s width", v[2], 1, kWindowWidth, width) &&
                number(r, what + "'s height", v[3], 1, kWindowHeight, height) &&
                quoted(r, what + "'s text", v[4], text) && number(r, what + "'s size", v[5], 1, 500, size);
      if (!ok) return {};
      if (left + width > kWindowWidth || top + height > kWindowHeight) {
        fail(r.where(), what + " reaches out of the " + std::to_string(kWindowWidth) + " x " +
                            std::to_string(kWindowHeight) + " window");
        return {};
      }
      if (v[6] != "bold" && v[6] != "plain") {
        fail(r.where(), what + "'s weight is bold or plain (found \"" + v[6] + "\")");
        return {};
      }
      static const std::map<std::string, std::string> aligns = {
          {"left", "Left"}, {"center", "Center"}, {"right", "Right"}};
      if (!aligns.count(v[7])) {
        fail(r.where(), what + "'s alignment is left, center or right (found \"" + v[7] + "\")");
        return {};
      }
      return "{.left = " + v[0] + ", .top = " + v[1] + ", .width = " + v[2] + ", .height = " + v[3] +
             ", .text = " + lit(text) + ", .size = " + v[5] +
             ", .bold = " + (v[6] == "bold" ? "true" : "false") + ", .align = fw::Align::" + aligns.at(v[7]) +
             "}";
    }
    case Kind::Line: {
      if (!count(4, "x1, y1, x2, y2")) return {};
      int p[4];
      for (int i = 0; i < 4; ++i)
        if (!number(r, what, v[i], 0, i % 2 ? kWindowHeight : kWindowWidth, p[i])) return {};
      return "{" + v[0] + ", " + v[1] + ", " + v[2] + ", " + v[3] + "}";
    }
    case Kind::Countdown: {
      if (!count(7, "the ticks of level, say, ready, set, go, start and clock")) return {};
      std::string o = "{";
      int before = 0;
      for (int i = 0; i < 7; ++i) {
        int t = 0;
        if (!number(r, what + " " + kTicks[i], v[i], 1, 1000, t)) return {};
        if (t <= before) {
          fail(r.where(),
               what + ": " + kTicks[i] + " (tick " + v[i] + ") does not come after " + kTicks[i - 1]);
          return {};
        }
        before = t;
        o += std::string(i ? ", " : "") + "." + kTicks[i] + " = " + v[i];
      }
      return o + "}";
    }
    case Kind::Ending: {
      if (v.empty() || !kTimeAtEnd.count(v[0])) {
        fail(r.where(), what + " starts with what the time label does: hide, score or keep");
        return {};
      }
      std::set<std::string> flags;
      for (size_t i = 1; i < v.size(); ++i) {
        if (std::find(std::begin(kEndingFlags), std::end(kEndingFlags), v[i]) == std::end(kEndingFlags)) {
          fail(r.where(), what + ": \"" + v[i] +
                              "\" is no flag of an ending (nameYellow, scoreYellow, hideEnd, badges, "
                              "timeYellow, keepPicture)");
          return {};
        }
        if (!flags.insert(v[i]).second) {
          fail(r.where(), what + " names \"" + v[i] + "\" twice");
          return {};
        }
      }
      std::string o = "{.time = TimeAtEnd::" + kTimeAtEnd.at(v[0]);
      for (const char* f : kEndingFlags)
        o += std::string(", .") + f + " = " + (flags.count(f) ? "true" : "false");
      return o + "}";
    }
    case Kind::Click:
      if (!count(1, "what a click does")) return {};
      if (!kClicks.count(v[0])) {
        fail(r.where(), what + " is none, quit, nothing or showPeriod (found \"" + v[0] + "\")");
        return {};
      }
      return "Click::" + kClicks.at(v[0]);
  }
  return {};
}

std::string races(const std::string& file, const RaceContext& ctx) {
  std::ostringstream o;
  std::set<std::string> names;
  for (const Section& s : sections(readTsv(file))) {
    const std::string race = sectionName(s, "race", "Addition", names);
    if (race.empty()) continue;
    std::map<std::string, std::pair<const Row*, std::string>> set;  // by field: row, C++ value
    for (const Row& r : s.rows) {
      const Field* field = nullptr;
      for (const Field& f : kRaceFields)
        if (r.f[0] == f.name) field = &f;
      if (!field) {
        fail(r.where(), race + ": \"" + r.f[0] + "\" is no field of a race");
        continue;
      }
      if (set.count(r.f[0])) {
        fail(r.where(), race + ": " + r.f[0] + " is set twice (first at line " +
                            std::to_string(set[r.f[0]].first->line) + ")");
        continue;
      }
      set[r.f[0]] = {&r, raceValue(r, *field, ctx)};
    }
    for (const Field& f : kRaceFields)
      if (!set.count(f.name)) fail(s.head.where(), race + ": " + f.name + " is not set");
    if (set.size() != std::size(kRaceFields)) continue;

    auto valueOf = [&](const char* f) { return set.at(f).second; };
    auto rowOf = [&](const char* f) { return *set.at(f).first; };
    auto intOf = [&](const char* f) {
      int n = -1;
      toInt(rowOf(f).f[1], n);
      return n;
    };
    // The logo's box is the size the manifest draws it at, so it is neither cut nor stretched.
    const auto logo = ctx.made.find(rowOf("logo").f[1]);
    if (logo != ctx.made.end() &&
        (logo->second.width != intOf("logoWidth") || logo->second.height != intOf("logoHeight")))
      fail(rowOf("logoWidth").where(), race + ": the logo's box is " + std::to_string(intOf("logoWidth")) +
                                           " x " + std::to_string(intOf("logoHeight")) + "; " + logo->first +
                                           " is drawn " + std::to_string(logo->second.width) + " x " +
                                           std::to_string(logo->second.height));
    // The level keys move within the levels: down to a floor below the ceiling.
    for (const char* floor : {"minusFloor", "keypadMinusFloor"})
      if (intOf(floor) >= intOf("plusCeiling"))
        fail(rowOf(floor).where(), race + ": " + floor + " " + std::to_string(intOf(floor)) +
                                       " is not below plusCeiling " + std::to_string(intOf("plusCeiling")));
    if (rowOf("clickTime").f[1] == "showPeriod" && valueOf("periodLabel") != "true")
      fail(rowOf("clickTime").where(), race + ": showPeriod needs periodLabel yes");
    if (std::any_of(set.begin(), set.end(), [](const auto& kv) { return kv.second.second.empty(); }))
      continue;

    o << "constinit const RaceTable k" << race << "Table{\n";
    for (const Field& f : kRaceFields) o << "    ." << f.name << " = " << valueOf(f.name) << ",\n";
    o << "};\n\n";
  }
  if (names.empty()) fail(file, "holds no race");
  return "namespace races {\n\n" + o.str() + "}  // namespace races\n";
}

// ---------------------------------------------------------------------------------------------
// The leaderboards

std::string boards(const std::string& file) {
  constexpr int kPlaces = 8;
  std::ostringstream o;
  std::set<std::string> names;
  for (const Section& s : sections(readTsv(file))) {
    const std::string board = sectionName(s, "board", "AddSubtract", names);
    if (board.empty()) continue;
    if (s.rows.size() > kPlaces)
      fail(s.rows[kPlaces].where(), board + ": a board has " + std::to_string(kPlaces) + " places");
    o << "constinit const Board k" << board << "{{\n";
    int place = 0, above = 0;
    for (const Row& r : s.rows) {
      ++place;
      int score = 0;
      if (r.f.size() != 3) {
        fail(r.where(), board + ": a place has three fields: place, name, score");
        continue;
      }
      if (!numbered(r, board, "place", place)) continue;
      if (r.f[1].empty()) fail(r.where(), board + ": place " + r.f[0] + " has no name");
      if (!number(r, board + ": the score", r.f[2], 0, 99999, score)) continue;
      if (place > 1 && score > above)
        fail(r.where(), board + ": place " + r.f[0] + " scores " + r.f[2] + ", more than place " +
                            std::to_string(place - 1) + "'s " + std::to_string(above));
      above = score;
      o << "    {" << lit(r.f[1]) << ", " << score << "},\n";
    }
    for (; place < kPlaces; ++place) o << "    {\"\", 0},\n";
    o << "}};\n";
  }
  if (names.empty()) fail(file, "holds no board");
  return "namespace boards {\n\n" + o.str() + "\n}  // namespace boards\n";
}

// ---------------------------------------------------------------------------------------------
// The level tables

std::string levels(const std::string& file, const std::map<std::string, Resource>& made) {
  std::ostringstream o;
  std::set<std::string> names;
  for (const Section& s : sections(readTsv(file))) {
    const std::string kind = s.head.f[0];
    const std::map<std::string, std::string> suffix = {
        {"up", "Up"}, {"bands", "Bands"}, {"ranges", "Ranges"}, {"sounds", "Sounds"}};
    if (!suffix.count(kind) || s.head.f.size() != 2 || !isIdentifier(s.head.f[1])) {
      fail(s.head.where(), "expected \"@up NAME\", \"@bands NAME\", \"@ranges NAME\" or \"@sounds NAME\"");
      continue;
    }
    const std::string name = "k" + s.head.f[1] + suffix.at(kind);
    const std::string section = kind + " " + s.head.f[1];
    if (!names.insert(name).second) fail(s.head.where(), section + " is listed twice");
    if (s.rows.empty()) fail(s.head.where(), section + " has no level");
    std::vector<int> before;  // the previous level's numbers
    std::ostringstream rows, other;
    int level = 0;
    for (const Row& r : s.rows) {
      if (kind == "ranges" && r.f[0] == "other") {
        int lo = 0, hi = 0;
        if (r.f.size() != 3) {
          fail(r.where(), section + ": \"other\" takes the low and the high");
          continue;
        }
        if (!number(r, section + ": the low", r.f[1], 0, 99999, lo) ||
            !number(r, section + ": the high", r.f[2], lo, 99999, hi))
          continue;
        other << "constinit const Range " << name.substr(0, name.size() - 6) << "Other{" << lo << ", " << hi
              << "};\n";
        continue;
      }
      ++level;
      const size_t fields = kind == "bands" ? 6 : kind == "ranges" ? 3 : 2;
      if (r.f.size() != fields) {
        fail(r.where(), section + ": a row has " + std::to_string(fields) +
                            " fields (level first), this one " + std::to_string(r.f.size()));
        continue;
      }
      if (!numbered(r, section, "level", level)) continue;
      const std::string at = section + " level " + r.f[0];
      if (kind == "sounds") {
        const auto res = made.find(r.f[1]);
        if (res == made.end())
          fail(r.where(), at + ": sound \"" + r.f[1] + "\" is made by no resource manifest");
        else if (res->second.kind != "sound")
          fail(r.where(), at + ": \"" + r.f[1] + "\" is a " + res->second.kind + ", not a sound");
        rows << "    " << content::snd(r.f[1]) << ",\n";
        continue;
      }
      std::vector<int> n(fields - 1);
      bool ok = true;
      for (size_t i = 1; i < fields && ok; ++i) ok = number(r, at, r.f[i], 0, 99999, n[i - 1]);
      if (!ok) continue;
      if (kind == "up" && !before.empty() && n[0] <= before[0])
        fail(r.where(),
             at + ": " + r.f[1] + " does not rise above the level before's " + std::to_string(before[0]));
      if (kind == "ranges" && n[0] > n[1])
        fail(r.where(), at + ": the low " + r.f[1] + " is above the high " + r.f[2]);
      if (kind == "ranges" && !before.empty() && (n[0] < before[0] || n[1] < before[1]))
        fail(r.where(), at + ": the range shrinks from the level before's " + std::to_string(before[0]) +
                            " to " + std::to_string(before[1]));
      if (kind == "bands") {
        if (n[0] > n[1]) fail(r.where(), at + ": the low " + r.f[1] + " is above the high " + r.f[2]);
        if (n[2] > n[3] || n[3] > n[4]) fail(r.where(), at + ": below, middle and above do not rise");
        for (size_t i = 2; i < 5; ++i)
          if (n[i] < 1 || n[i] > kTopLevel)
            fail(r.where(), at + ": the level " + std::to_string(n[i]) + " is off the levels 1 to " +
                                std::to_string(kTopLevel));
      }
      before = n;
      rows << "    {";
      for (size_t i = 0; i < n.size(); ++i) rows << (i ? ", " : "") << n[i];
      rows << "},\n";
    }
    const std::string type = kind == "up"       ? "int"
                             : kind == "bands"  ? "Band"
                             : kind == "ranges" ? "Range"
                                                : "fw::SoundName";
    const std::string array = name + "Rows";
    o << "const " << type << " " << array << "[] = {\n" << rows.str() << "};\n";
    o << "constinit const std::span<const " << type << "> " << name << "(" << array << ");\n"
      << other.str() << "\n";
  }
  if (names.empty()) fail(file, "holds no table");
  return "namespace levels {\n\n" + o.str() + "}  // namespace levels\n";
}

}  // namespace

int runArithmetic(int argc, char** argv) {
  std::string out, dir, colours;
  std::vector<std::string> manifests;
  for (int i = 0; i + 1 < argc; i += 2) {
    const std::string a = argv[i], v = argv[i + 1];
    if (a == "--out") out = v;
    else if (a == "--dir") dir = v;
    else if (a == "--colours") colours = v;
    else if (a == "--manifest") manifests.push_back(v);
    else out.clear(), i = argc;
  }
  if (argc % 2 || out.empty() || dir.empty() || colours.empty() || manifests.empty()) {
    std::cerr
        << "usage: contentgen arithmetic --out FILE.cpp --dir DIR --colours COLOURS.h --manifest M.tsv...\n";
    return 2;
  }
  const std::map<std::string, Resource> made = manifestResources(manifests);
  const std::set<std::string> colourSet = colourNames(colours);
  const fs::path d(dir);
  std::ostringstream o;
  o << kHeader << "#include <span>\n\n"
    << "#include \"common/Colours.h\"\n"
    << "#include \"numbrook/arithmetic/Leaderboards.h\"\n"
    << "#include \"numbrook/arithmetic/LevelTables.h\"\n"
    << "#include \"numbrook/arithmetic/RaceWindow.h\"\n\n";
  o << races((d / "races.tsv").string(), {made, colourSet}) << "\n";
  o << boards((d / "leaderboards.tsv").string()) << "\n";
  o << levels((d / "levels.tsv").string(), made);
  for (const std::string& e : errors) std::cerr << e << "\n";
  if (!errors.empty()) {
    std::cerr << "contentgen: " << errors.size() << " problem(s) in the arithmetic tables; nothing written\n";
    return 1;
  }
  return writeIfChanged(out, o.str()) ? 0 : 1;
}
