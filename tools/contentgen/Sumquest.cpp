// Sumquest's content (data/sumquest, its format in data/sumquest/README.md).
//
// sumquest: quizzes.tsv, the menu's buttons: control, left, top, width, quiz, picture, first
// key. Every picture is made by a manifest; names of controls and quizzes are given once; the
// quizzes take the keys 1 to 20, 21 to 40, ... each block once.
//
// sqbank: the same list, and under DIR one file per quiz named for it ("Inches and Feet" in
// inches-and-feet.tsv): "@tone R,G,B" (its answer cards' colour), then twenty rows of question,
// right answer, three wrong answers, hint, and the picture: its kind and that kind's fields.
// Every field is given, the four answers differ, every picture is a kind the drawing code has,
// with fields it can draw (a shape it knows, a time on the clock, a reading on the scale).
// The checks that measure text or judge the hints need Qt; tools/sqbank makes them on the
// written bank before it draws a picture.
#include "Sumquest.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "Table.h"

namespace fs = std::filesystem;

namespace content {
namespace {

constexpr int kRowsPerQuiz = 20;

struct MenuQuiz {
  const Row* row;
  std::string name;
  int offset = 0;
};

// The list of quizzes in menu order; the problems found go to `errors`.
std::vector<MenuQuiz> readQuizList(const TsvFile& t, const std::string& data) {
  std::vector<MenuQuiz> quizzes;
  std::set<std::string> controls, names;
  std::map<int, const Row*> blocks;
  for (const Row& d : t.directives) fail(d.where(), "the quiz list takes no directives");
  for (const Row& r : t.rows) {
    if (r.f.size() != 7) {
      fail(r.where(),
           "a quiz row has seven fields: control, left, top, width, quiz, picture, first key (found " +
               std::to_string(r.f.size()) + ")");
      continue;
    }
    int left = 0, top = 0, width = 0, first = 0;
    if (!toInt(r.f[1], left) || !toInt(r.f[2], top) || !toInt(r.f[3], width) || width == 0)
      fail(r.where(), "left, top and width are whole numbers of pixels, the width above 0");
    for (size_t i : {0, 4, 5})
      if (r.f[i].empty())
        fail(r.where(), std::string(i == 0   ? "the control"
                                    : i == 4 ? "the quiz"
                                             : "the picture") +
                            " is empty");
    if (!controls.insert(r.f[0]).second) fail(r.where(), "control \"" + r.f[0] + "\" is named twice");
    // The program finds a quiz by its name whatever its case.
    if (!names.insert(lower(r.f[4])).second) fail(r.where(), "quiz \"" + r.f[4] + "\" is listed twice");
    if (!toInt(r.f[6], first) || first % kRowsPerQuiz != 1) {
      fail(r.where(), "the first key of a quiz is 1, 21, 41, ... (found \"" + r.f[6] + "\")");
      continue;
    }
    if (blocks.count(first)) fail(r.where(), "key " + r.f[6] + " is the first key of two quizzes");
    blocks[first] = &r;
    quizzes.push_back({&r, r.f[4], first - 1});
  }
  int expect = 1;
  for (const auto& [first, r] : blocks) {
    if (first != expect)
      fail(r->where(),
           "the keys " + std::to_string(expect) + " to " + std::to_string(first - 1) + " belong to no quiz");
    expect = first + kRowsPerQuiz;
  }
  if (t.rows.empty()) fail(data, "lists no quiz");
  return quizzes;
}

// ---------------------------------------------------------------------------------------------
// Pictures: each kind of the drawing code, with its fields and how each becomes an argument.

enum class Field {
  Text,     // a text, not empty
  Caption,  // a text that may be empty
  Int,      // a whole number, maybe below zero
  Number,   // a number (halves allowed)
  Scale,    // F or C
  Choice,   // one of the kind's names
  Time,     // h:mm
  Texts,    // texts separated by ';' (may be none)
  Cents,    // coin values separated by spaces
  Numbers,  // numbers separated by spaces
  Shown,    // "number shown" or nothing
  Jug,      // label;fill[;liquid]
};

struct Param {
  Field field;
  const char* what;
  std::vector<std::string> choices = {};
};

struct Kind {
  const char* name;
  const char* call;  // the drawing function
  size_t required;   // fields that must be given; the rest may be left off the end
  std::vector<Param> params;
  bool repeated = false;  // the last field may be given any number of times (at least once)
};

const std::vector<std::string> kShapes = {"square", "rectangle", "triangle", "right triangle",
                                          "circle", "pentagon",  "hexagon",  "octagon",
                                          "oval",   "rhombus",   "trapezoid"};

const std::vector<Kind>& kinds() {
  static const std::vector<Kind> k = {
      {"card", "Card", 1, {{Field::Text, "text"}, {Field::Caption, "second line"}}},
      {"ruler",
       "Ruler",
       4,
       {{Field::Int, "marks"},
        {Field::Text, "unit"},
        {Field::Number, "length"},
        {Field::Choice, "thing", {"pencil", "crayon", "ribbon", "worm"}}}},
      {"clock", "Clock", 1, {{Field::Time, "time"}, {Field::Caption, "caption"}}},
      {"thermometer",
       "Thermometer",
       4,
       {{Field::Scale, "scale"},
        {Field::Int, "lowest"},
        {Field::Int, "highest"},
        {Field::Int, "reading"},
        {Field::Caption, "caption"}}},
      {"ice water",
       "IceWaterThermometer",
       4,
       {{Field::Scale, "scale"},
        {Field::Int, "lowest"},
        {Field::Int, "highest"},
        {Field::Caption, "caption"}}},
      {"coins",
       "Coins",
       1,
       {{Field::Cents, "coins"}, {Field::Int, "dollar bills"}, {Field::Caption, "caption"}}},
      {"shape",
       "Shape",
       1,
       {{Field::Choice, "shape", kShapes}, {Field::Texts, "side labels"}, {Field::Caption, "caption"}}},
      {"solid",
       "Solid",
       1,
       {{Field::Choice, "solid", {"cube", "box", "cylinder", "cone", "sphere", "pyramid"}},
        {Field::Texts, "edge labels"}}},
      {"angle", "Angle", 1, {{Field::Int, "degrees"}, {Field::Shown, "number shown"}}},
      {"lines",
       "Lines",
       1,
       {{Field::Choice, "lines", {"parallel", "perpendicular", "intersecting", "ray", "segment", "line"}}}},
      {"scale", "Scale", 2, {{Field::Text, "reading"}, {Field::Text, "thing"}}},
      {"jugs", "Jugs", 1, {{Field::Jug, "jug"}}, true},
      {"calendar",
       "Calendar",
       4,
       {{Field::Text, "month"},
        {Field::Int, "days"},
        {Field::Int, "weekday of the 1st"},
        {Field::Int, "marked day"}}},
      {"track",
       "Track",
       2,
       {{Field::Texts, "marks"}, {Field::Text, "caption"}, {Field::Numbers, "distances"}}},
  };
  return k;
}

bool blank(const std::string& s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c); });
}

std::vector<std::string> splitOn(const std::string& s, char sep) {
  std::vector<std::string> out;
  if (s.empty()) return out;
  std::stringstream in(s);
  std::string part;
  while (std::getline(in, part, sep)) out.push_back(part);
  if (s.back() == sep) out.emplace_back();
  return out;
}

bool toSigned(const std::string& s, int& out) {
  if (!s.empty() && s[0] == '-') {
    if (!toInt(s.substr(1), out)) return false;
    out = -out;
    return true;
  }
  return toInt(s, out);
}

bool toNumber(const std::string& s, double& out) {
  const char* end = s.data() + s.size();
  const auto [at, ec] = std::from_chars(s.data(), end, out);
  return !s.empty() && ec == std::errc() && at == end;
}

// A double literal of a number as the table wrote it ("0.5", "1" as "1.0").
std::string numberLit(const std::string& s) {
  return s.find_first_of(".eE") == std::string::npos ? s + ".0" : s;
}

std::string join(const std::vector<std::string>& parts) {
  std::string o;
  for (size_t i = 0; i < parts.size(); ++i) o += (i ? ", " : "") + parts[i];
  return o;
}

// One field of a picture as a C++ argument (several for a time); empty after a fault.
std::string argument(const Row& r, const Kind& kind, const Param& p, const std::string& v) {
  const std::string where = std::string(kind.name) + " picture: " + p.what + " \"" + v + "\"";
  int n = 0;
  double x = 0;
  switch (p.field) {
    case Field::Text:
      if (blank(v)) fail(r.where(), std::string(kind.name) + " picture: " + p.what + " is empty");
      return lit(v);
    case Field::Caption:
      return lit(v);
    case Field::Int:
      if (!toSigned(v, n)) fail(r.where(), where + " is not a whole number");
      return std::to_string(n);
    case Field::Number:
      if (!toNumber(v, x) || x < 0) fail(r.where(), where + " is not a number");
      return numberLit(v);
    case Field::Scale:
      if (v != "F" && v != "C") fail(r.where(), where + " is F or C");
      return "QChar('" + v.substr(0, 1) + "')";
    case Field::Choice:
      if (std::find(p.choices.begin(), p.choices.end(), v) == p.choices.end())
        fail(r.where(), where + " is none the drawing knows (" + join(p.choices) + ")");
      return lit(v);
    case Field::Time: {
      int h = 0, m = 0;
      const size_t colon = v.find(':');
      if (colon == std::string::npos || v.size() != colon + 3 || !toInt(v.substr(0, colon), h) ||
          !toInt(v.substr(colon + 1), m) || h < 1 || h > 12 || m > 59)
        fail(r.where(), where + " is no time on a clock (h:mm, 1:00 to 12:59)");
      return std::to_string(h) + ", " + std::to_string(m);
    }
    case Field::Texts: {
      std::vector<std::string> texts;
      for (const std::string& t : splitOn(v, ';')) {
        if (t.empty()) fail(r.where(), where + " holds an empty text");
        texts.push_back(lit(t));
      }
      return "QStringList{" + join(texts) + "}";
    }
    case Field::Cents: {
      std::vector<std::string> coins;
      for (const std::string& c : splitOn(v, ' '))
        if (!toInt(c, n) || (n != 1 && n != 5 && n != 10 && n != 25 && n != 50))
          fail(r.where(), where + ": \"" + c + "\" is no coin (1, 5, 10, 25 or 50 cents)");
        else coins.push_back(c);
      if (v.empty()) fail(r.where(), where + " names no coin");
      return "std::vector<int>{" + join(coins) + "}";
    }
    case Field::Numbers: {
      std::vector<std::string> at;
      double last = -1;
      for (const std::string& a : splitOn(v, ' ')) {
        if (!toNumber(a, x) || x <= last)
          fail(r.where(), where + " are numbers, each larger than the one before");
        last = x;
        at.push_back(numberLit(a));
      }
      return "std::vector<double>{" + join(at) + "}";
    }
    case Field::Shown:
      if (!v.empty() && v != "number shown") fail(r.where(), where + " is \"number shown\" or nothing");
      return v.empty() ? "false" : "true";
    case Field::Jug: {
      const std::vector<std::string> parts = splitOn(v, ';');
      const std::string liquid = parts.size() == 3 ? parts[2] : "water";
      if (parts.size() < 2 || parts.size() > 3 || parts[0].empty() || !toNumber(parts[1], x) || x < 0 ||
          x > 1 || (liquid != "water" && liquid != "milk"))
        fail(r.where(), where + " is no jug: label;fill from 0 to 1[;water or milk]");
      if (parts.size() < 2) return {};
      return std::string("{") + lit(parts[0]) + ", " + numberLit(parts[1]) + ", " +
             (liquid == "milk" ? "kMilk" : "kWater") + "}";
    }
  }
  return {};
}

// The amount in cents of an answer that is one ("45 cents", "$1.50", "1 dollar"), or -1.
int centsOf(const std::string& answer) {
  int whole = 0, part = 0;
  const std::string s = lower(answer);
  if (!s.empty() && s[0] == '$') {
    const size_t dot = s.find('.');
    const std::string d = s.substr(1, dot == std::string::npos ? std::string::npos : dot - 1);
    if (!toInt(d, whole)) return -1;
    if (dot != std::string::npos && (s.size() != dot + 3 || !toInt(s.substr(dot + 1), part))) return -1;
    return whole * 100 + part;
  }
  const size_t space = s.find(' ');
  if (space == std::string::npos || !toInt(s.substr(0, space), whole)) return -1;
  const std::string unit = s.substr(space + 1);
  if (unit == "cent" || unit == "cents") return whole;
  if (unit == "dollar" || unit == "dollars") return whole * 100;
  return -1;
}

// The picture of a bank row (its fields from the seventh on) as a call of the drawing code.
std::string picture(const Row& r) {
  const std::string& name = r.f[6];
  const auto kind =
      std::find_if(kinds().begin(), kinds().end(), [&](const Kind& k) { return name == k.name; });
  if (kind == kinds().end()) {
    std::vector<std::string> known;
    for (const Kind& k : kinds()) known.push_back(k.name);
    fail(r.where(), "picture \"" + name + "\" is none the drawing code has (" + join(known) + ")");
    return {};
  }
  const std::vector<std::string> given(r.f.begin() + 7, r.f.end());
  if (given.size() < kind->required || (!kind->repeated && given.size() > kind->params.size())) {
    std::vector<std::string> what;
    for (const Param& p : kind->params) what.push_back(p.what);
    fail(r.where(), std::string("a ") + kind->name + " picture has " + (kind->repeated ? "its " : "") +
                        join(what) + (kind->repeated ? ", one field each" : "") + " (found " +
                        std::to_string(given.size()) + " fields)");
    return {};
  }
  std::vector<std::string> args;
  for (size_t i = 0; i < given.size(); ++i)
    args.push_back(argument(r, *kind, kind->params[std::min(i, kind->params.size() - 1)], given[i]));
  // The drawing has no default for whether an angle shows its number.
  if (kind->call == std::string("Angle") && given.size() == 1) args.push_back("false");
  // What the drawing needs of the fields together.
  int a = 0, b = 0, c = 0;
  if (name == "thermometer" || name == "ice water") {
    if (toSigned(given[1], a) && toSigned(given[2], b) && a >= b)
      fail(r.where(), "the thermometer's lowest mark is not below its highest");
    if (name == "thermometer" && toSigned(given[3], c) && (c < a || c > b))
      fail(r.where(), "the thermometer's reading " + given[3] + " is off its scale");
  }
  if (name == "calendar" && toInt(given[1], a) && toInt(given[2], b) && toInt(given[3], c) &&
      (a < 28 || a > 31 || b > 6 || c > a))
    fail(
        r.where(),
        "a calendar has 28 to 31 days, its 1st on weekday 0 (Sunday) to 6, and marks one of its days or none (0)");
  if (name == "track" && given.size() == 3 && splitOn(given[2], ' ').size() != splitOn(given[0], ';').size())
    fail(r.where(), "a track gives a distance for every mark, or none");
  double length = 0;
  if (name == "ruler" && toInt(given[0], a) && toNumber(given[2], length) && (length <= 0 || length > a))
    fail(r.where(), "the thing measured is longer than the ruler, or has no length");
  // A picture of money whose right answer is an amount shows that amount.
  if (name == "coins") {
    int shown = 0, bills = 0;
    for (const std::string& c : splitOn(given[0], ' '))
      if (toInt(c, a)) shown += a;
    if (given.size() > 1 && toSigned(given[1], bills)) shown += 100 * bills;
    const int answer = centsOf(r.f[1]);
    if (answer >= 0 && answer != shown)
      fail(r.where(), "the coins shown add up to " + std::to_string(shown) + " cents, the right answer \"" +
                          r.f[1] + "\" is " + std::to_string(answer));
  }
  if (kind->repeated) return std::string(kind->call) + "({" + join(args) + "})";
  return std::string(kind->call) + "(" + join(args) + ")";
}

// The file of a quiz under the bank's folder.
std::string bankFile(const std::string& quiz) {
  std::string s = lower(quiz);
  std::replace(s.begin(), s.end(), ' ', '-');
  return s + ".tsv";
}

// The qualities a hint may name (qualities.tsv beside the quiz list): a row of the quality,
// the words of a hint that name it and the options that carry it, both lists separated by ';'.
void writeQualities(std::ostringstream& o, const std::string& file) {
  if (!fs::exists(file)) fail(file, "is missing: the hint check needs the table of qualities");
  const TsvFile t = readTsv(file);
  for (const Row& d : t.directives) fail(d.where(), "the table of qualities takes no directives");
  std::set<std::string> names;
  o << "std::vector<Quality> Qualities() {\n  return {\n";
  for (const Row& r : t.rows) {
    const std::vector<std::string> words =
                                       r.f.size() == 3 ? splitOn(r.f[1], ';') : std::vector<std::string>{},
                                   carriers =
                                       r.f.size() == 3 ? splitOn(r.f[2], ';') : std::vector<std::string>{};
    auto empty = [](const std::vector<std::string>& v) {
      return v.empty() || std::any_of(v.begin(), v.end(), [](const std::string& s) { return blank(s); });
    };
    if (r.f.size() != 3 || blank(r.f[0]) || empty(words) || empty(carriers)) {
      fail(r.where(),
           "a quality row has the quality, the words that name it and the options that carry it "
           "(both lists separated by ';', none empty)");
      continue;
    }
    if (!names.insert(lower(r.f[0])).second) fail(r.where(), "quality \"" + r.f[0] + "\" is given twice");
    std::vector<std::string> w, c;
    for (const std::string& s : words) w.push_back(lit(s));
    for (const std::string& s : carriers) c.push_back(lit(s));
    o << "      {" << lit(r.f[0]) << ", {" << join(w) << "},\n       {" << join(c) << "}},\n";
  }
  o << "  };\n}\n\n";
}

}  // namespace

int runSumquest(const std::string& data, const std::vector<std::string>& manifests, const std::string& out) {
  const std::set<std::string> made = manifestNames(manifests);
  const TsvFile t = readTsv(data);
  const std::vector<MenuQuiz> quizzes = readQuizList(t, data);
  for (const MenuQuiz& q : quizzes) needPicture(*q.row, "picture", q.row->f[5], made);
  if (!errors.empty()) return 1;

  std::ostringstream o;
  o << kHeader << "#include \"framework/ResourceName.h\"\n#include \"quiz/Quizzes.h\"\n\n"
    << "namespace sumquest {\nnamespace {\nconst Quiz kList[] = {\n";
  for (const MenuQuiz& q : quizzes) {
    const auto& f = q.row->f;
    o << "    {" << lit(f[0]) << ", " << f[1] << ", " << f[2] << ", " << f[3] << ", " << lit(f[4]) << ", PIC("
      << lit(f[5]) << "), " << q.offset << "},\n";
  }
  o << "};\n}  // namespace\n\nconst std::span<const Quiz> kQuizzes(kList);\n}  // namespace sumquest\n";
  return writeIfChanged(out, o.str()) ? 0 : 1;
}

int runSqbank(const std::string& data, const std::string& dir, const std::string& out) {
  const TsvFile list = readTsv(data);
  std::vector<MenuQuiz> quizzes = readQuizList(list, data);
  std::sort(quizzes.begin(), quizzes.end(),
            [](const MenuQuiz& a, const MenuQuiz& b) { return a.offset < b.offset; });

  // Every file of the folder is a quiz's.
  std::set<std::string> expected;
  for (const MenuQuiz& q : quizzes) expected.insert(bankFile(q.name));
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() > 4 && name.substr(name.size() - 4) == ".tsv" && !expected.count(name))
      fail(e.path().string(), "is the file of no quiz of " + data);
  }
  if (ec) fail(dir, "cannot be listed");

  std::ostringstream o;
  o << kHeader << "#include \"bank.h\"\n\nnamespace sqbank {\n\nstd::vector<QuizBank> Bank() {\n  return {\n";
  for (const MenuQuiz& q : quizzes) {
    const std::string file = (fs::path(dir) / bankFile(q.name)).string();
    const TsvFile t = readTsv(file);
    std::string tone;
    for (const Row& d : t.directives) {
      const std::vector<std::string> rgb =
          d.f.size() == 2 ? splitOn(d.f[1], ',') : std::vector<std::string>{};
      int v = 0;
      if (d.f[0] != "tone" || rgb.size() != 3 ||
          !std::all_of(rgb.begin(), rgb.end(), [&](const std::string& s) { return toInt(s, v) && v <= 255; }))
        fail(d.where(), "a quiz's file takes one directive, \"@tone R,G,B\" (each 0 to 255)");
      else tone = "QColor(" + rgb[0] + ", " + rgb[1] + ", " + rgb[2] + ")";
    }
    if (tone.empty()) fail(file + ":1", "no @tone line");
    if (t.rows.size() != kRowsPerQuiz)
      fail(file,
           "holds " + std::to_string(t.rows.size()) + " questions, not " + std::to_string(kRowsPerQuiz));
    o << "      {" << lit(q.name) << ", " << q.offset << ", " << tone << ",\n       {\n";
    for (const Row& r : t.rows) {
      static const char* kNames[6] = {"question",           "right answer",
                                      "first wrong answer", "second wrong answer",
                                      "third wrong answer", "hint"};
      if (r.f.size() < 7) {
        fail(r.where(),
             "a question row has question, right answer, three wrong answers, hint and picture (found " +
                 std::to_string(r.f.size()) + " fields)");
        continue;
      }
      for (size_t i = 0; i < 6; ++i)
        if (blank(r.f[i])) fail(r.where(), std::string("the ") + kNames[i] + " is empty");
      // One right answer: none of the wrong ones says the same.
      for (size_t i = 1; i < 5; ++i)
        for (size_t j = i + 1; j < 5; ++j)
          if (!blank(r.f[i]) && lower(r.f[i]) == lower(r.f[j]))
            fail(r.where(),
                 std::string("the ") + kNames[i] + " and the " + kNames[j] + " are both \"" + r.f[i] + "\"");
      o << "           {" << lit(r.f[0]) << ", " << lit(r.f[1]) << ", " << lit(r.f[2]) << ", " << lit(r.f[3])
        << ", " << lit(r.f[4]) << ",\n            " << lit(r.f[5]) << ",\n            " << picture(r)
        << ",\n            " << lit(r.where()) << "},\n";
    }
    o << "       }},\n";
  }
  o << "  };\n}\n\n";
  writeQualities(o, (fs::path(data).parent_path() / "qualities.tsv").string());
  o << "}  // namespace sqbank\n";
  if (!errors.empty()) return 1;
  return writeIfChanged(out, o.str()) ? 0 : 1;
}

}  // namespace content
