#include "hintcheck.h"

#include <QHash>
#include <algorithm>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>
#include <cmath>
#include <optional>
#include <vector>

namespace sqbank {

namespace {

struct Token {
  enum Kind { Word, Number, Time, Stop, Plus } kind = Word;
  QString text;      // a word, lower case
  double value = 0;  // a number, or a time's hour
  int minute = 0;    // a time's minutes
  bool dollars = false;
  bool used = false;  // a number that is part of an amount
};

// An amount with its unit, in the smallest unit of its kind.
struct Amount {
  QString kind;
  double value = 0;
  QString unit;   // as written, singular
  double number;  // as written
};

struct Unit {
  QString kind, name;
  double factor;
};

const QHash<QString, Unit>& Units() {
  static const QHash<QString, Unit> units = [] {
    QHash<QString, Unit> u;
    auto add = [&](const QString& kind, const QString& name, double factor, const QStringList& spellings) {
      for (const QString& s : spellings) u.insert(s, {kind, name, factor});
    };
    add("length", "inch", 1, {"inch", "inches"});
    add("length", "foot", 12, {"foot", "feet", "ft"});
    add("length", "yard", 36, {"yard", "yards", "yd"});
    add("metric length", "millimeter", 1, {"millimeter", "millimeters", "mm"});
    add("metric length", "centimeter", 10, {"centimeter", "centimeters", "cm"});
    add("metric length", "meter", 1000, {"meter", "meters", "m"});
    add("metric length", "kilometer", 1000000, {"kilometer", "kilometers", "km"});
    add("weight", "ounce", 1, {"ounce", "ounces", "oz"});
    add("weight", "pound", 16, {"pound", "pounds", "lb"});
    add("metric weight", "gram", 1, {"gram", "grams", "g"});
    add("metric weight", "kilogram", 1000, {"kilogram", "kilograms", "kg"});
    add("capacity", "cup", 1, {"cup", "cups"});
    add("capacity", "pint", 2, {"pint", "pints"});
    add("capacity", "quart", 4, {"quart", "quarts"});
    add("capacity", "gallon", 16, {"gallon", "gallons"});
    add("metric capacity", "milliliter", 1, {"milliliter", "milliliters", "ml"});
    add("metric capacity", "liter", 1000, {"liter", "liters", "l"});
    add("time", "second", 1, {"second", "seconds"});
    add("time", "minute", 60, {"minute", "minutes"});
    add("time", "hour", 3600, {"hour", "hours"});
    add("time", "day", 86400, {"day", "days"});
    add("time", "week", 604800, {"week", "weeks"});
    add("calendar", "month", 1, {"month", "months"});
    add("calendar", "year", 12, {"year", "years"});
    add("calendar", "decade", 120, {"decade", "decades"});
    add("calendar", "century", 1200, {"century", "centuries"});
    add("money", "cent", 1, {"cent", "cents"});
    add("money", "dollar", 100, {"dollar", "dollars"});
    // Coins by name count as amounts of money ("1 quarter and 2 dimes" is 45 cents); "a quarter
    // of a liter" is read before a quarter can be taken for a coin.
    add("money", "penny", 1, {"penny", "pennies"});
    add("money", "nickel", 5, {"nickel", "nickels"});
    add("money", "dime", 10, {"dime", "dimes"});
    add("money", "quarter", 25, {"quarter", "quarters"});
    add("angle", "degree", 1, {"degree", "degrees"});
    add("fahrenheit", "degF", 1, {"°f"});
    add("celsius", "degC", 1, {"°c"});
    return u;
  }();
  return units;
}

const QHash<QString, double>& NumberWords() {
  static const QHash<QString, double> words{
      {"zero", 0},    {"one", 1},       {"two", 2},        {"three", 3},   {"four", 4},   {"five", 5},
      {"six", 6},     {"seven", 7},     {"eight", 8},      {"nine", 9},    {"ten", 10},   {"eleven", 11},
      {"twelve", 12}, {"fifteen", 15},  {"twenty", 20},    {"thirty", 30}, {"forty", 40}, {"fifty", 50},
      {"sixty", 60},  {"hundred", 100}, {"thousand", 1000}};
  return words;
}

const QSet<QString>& StopWords() {
  static const QSet<QString> words{
      "a",    "an",   "the",   "of",    "and",  "or",  "to",   "in",   "on",   "at",    "is",
      "are",  "it",   "its",   "this",  "that", "be",  "by",   "for",  "with", "your",  "you",
      "they", "them", "their", "there", "from", "as",  "than", "then", "what", "which", "how",
      "many", "much", "very",  "about", "only", "all", "not",  "no",   "yes",  "has",   "have",
      "does", "do",   "i",     "we",    "he",   "she", "was",  "were", "will", "would"};
  return words;
}

std::vector<Token> Tokens(const QString& text) {
  static const QRegularExpression re(
      "(\\d{1,3}(?:,\\d{3})*s\\b)"                            // 1: counting by ("12s")
      "|(\\$\\d+(?:\\.\\d\\d)?)"                              // 2: dollars
      "|(\\d{1,2}):(\\d\\d)"                                  // 3, 4: a time
      "|((?<![\\w])-)?(\\d{1,3}(?:,\\d{3})+|\\d+)(\\.\\d+)?"  // 5, 6, 7: a number (negative, decimals)
      "(?:st|nd|rd|th)?"                                      //    an ordinal's ending
      "|(°[fc])"                                              // 8: degrees of a scale
      "|([a-z][a-z']*)"                                       // 9: a word
      "|([.;!?=:])"                                           // 10: where a phrase stops
      "|(\\+)");                                              // 11: a sum
  std::vector<Token> out;
  auto it = re.globalMatch(text.toLower());
  while (it.hasNext()) {
    const auto m = it.next();
    Token t;
    if (m.hasCaptured(1)) {
      t.text = m.captured(1);
    } else if (m.hasCaptured(2)) {
      t.kind = Token::Number;
      t.value = m.captured(2).mid(1).toDouble() * 100;
      t.dollars = true;
    } else if (m.hasCaptured(3)) {
      t.kind = Token::Time;
      t.value = m.captured(3).toInt();
      t.minute = m.captured(4).toInt();
    } else if (m.hasCaptured(6)) {
      t.kind = Token::Number;
      t.value = (QString(m.captured(6)).remove(',') + m.captured(7)).toDouble();
      if (m.hasCaptured(5)) t.value = -t.value;
    } else if (m.hasCaptured(8)) {
      t.text = m.captured(8);
    } else if (m.hasCaptured(9)) {
      t.text = m.captured(9);
      if (t.text.endsWith("'s")) t.text.chop(2);
    } else if (m.hasCaptured(11)) {
      t.kind = Token::Plus;
    } else {
      t.kind = Token::Stop;
    }
    out.push_back(t);
  }
  // Numbers in words: "ten", "one thousand", "a hundred".
  std::vector<Token> merged;
  for (size_t i = 0; i < out.size(); ++i) {
    Token t = out[i];
    if (t.kind == Token::Word && NumberWords().contains(t.text)) {
      t.kind = Token::Number;
      t.value = NumberWords()[t.text];
      if (t.value >= 100 && !merged.empty() && merged.back().kind == Token::Word && merged.back().text == "a")
        merged.pop_back();
    }
    if (t.kind == Token::Number && !t.dollars && (t.value == 100 || t.value == 1000) && !merged.empty() &&
        merged.back().kind == Token::Number && merged.back().value < 100 && i > 0 &&
        out[i].kind == Token::Word) {
      merged.back().value *= t.value;
      continue;
    }
    merged.push_back(t);
  }
  return merged;
}

bool IsWord(const std::vector<Token>& t, size_t i, const QString& w) {
  return i < t.size() && t[i].kind == Token::Word && t[i].text == w;
}

std::optional<Unit> UnitAt(const std::vector<Token>& t, size_t i) {
  if (i >= t.size() || t[i].kind != Token::Word || !Units().contains(t[i].text)) return std::nullopt;
  return Units()[t[i].text];
}

// The amounts of a text; the numbers they use are marked used.
std::vector<Amount> Amounts(std::vector<Token>& t) {
  std::vector<Amount> out;
  auto add = [&](const Unit& u, double n) { out.push_back({u.kind, n * u.factor, u.name, n}); };
  for (size_t i = 0; i < t.size(); ++i) {
    if (t[i].kind == Token::Number && t[i].dollars) {
      add(Units()["cent"], t[i].value);
      t[i].used = true;
    } else if (t[i].kind == Token::Number) {
      // "2 and a half liters", "5 inches", "32°F"
      if (IsWord(t, i + 1, "and") && IsWord(t, i + 2, "a") && IsWord(t, i + 3, "half")) {
        if (auto u = UnitAt(t, i + 4)) {
          add(*u, t[i].value + 0.5);
          t[i].used = true;
        }
      } else if (auto u = UnitAt(t, i + 1)) {
        add(*u, t[i].value);
        t[i].used = true;
      }
    } else if (t[i].kind == Token::Word) {
      const QString& w = t[i].text;
      // "a quart", "half a pound", "half of a pint", "a quarter of a liter"
      if ((w == "a" || w == "an") && IsWord(t, i + 1, "quarter") && IsWord(t, i + 2, "of") &&
          (IsWord(t, i + 3, "a") || IsWord(t, i + 3, "an"))) {
        if (auto u = UnitAt(t, i + 4)) add(*u, 0.25), i += 4;
      } else if (w == "half") {
        size_t j = i + 1;
        if (IsWord(t, j, "of")) ++j;
        if (IsWord(t, j, "a") || IsWord(t, j, "an"))
          if (auto u = UnitAt(t, j + 1)) add(*u, 0.5), i = j + 1;
      } else if (w == "a" || w == "an" || w == "every" || w == "each" || w == "per") {
        // "a quart", "once every hour"
        if (auto u = UnitAt(t, i + 1)) add(*u, 1), ++i;
      }
    }
  }
  return out;
}

bool Same(double a, double b) { return std::abs(a - b) < 1e-6 * std::max(1.0, std::abs(a)); }

QString Stem(QString w) {
  if (w.size() > 3 && w.endsWith('s')) w.chop(1);
  return w;
}

// A coin's name is a unit of money and a word only an option may have ("the nickel").
bool IsCoin(const Unit& u) { return u.kind == "money" && u.name != "cent" && u.name != "dollar"; }

// The words of a text that are neither stop words, numbers nor units, as stems.
QSet<QString> ContentWords(const std::vector<Token>& t) {
  QSet<QString> out;
  for (const Token& k : t)
    if (k.kind == Token::Word && !StopWords().contains(k.text) &&
        (!Units().contains(k.text) || IsCoin(Units()[k.text])))
      out.insert(Stem(k.text));
  return out;
}

QString Num(double v) { return QString::number(v, 'g', 10); }

// The first number of an option, if it has one.
std::optional<double> OptionNumber(const QString& option) {
  for (const Token& k : Tokens(option))
    if (k.kind == Token::Number) return k.dollars ? k.value / 100 : k.value;
  return std::nullopt;
}

// The words of a text, lower case, for finding a phrase in it.
QString Phrase(const QString& text) {
  static const QRegularExpression nonWord("[^a-z0-9°]+");
  return " " + text.toLower().replace(nonWord, " ").simplified() + " ";
}

// The qualities the hint names; empty when some option other than the right one carries one of
// them, or none does, else what the hint gives away.
QString OnlyTheRightCarries(const HintRow& row, const std::vector<Quality>& qualities) {
  const QString hint = Phrase(row.hint);
  QStringList named;
  bool right = false, other = false;
  for (const Quality& q : qualities) {
    const bool names = std::any_of(q.words.begin(), q.words.end(),
                                   [&](const QString& w) { return hint.contains(Phrase(w)); });
    if (!names) continue;
    named << q.name;
    auto carries = [&](const QString& option) {
      return std::any_of(q.carriers.begin(), q.carriers.end(),
                         [&](const QString& c) { return Phrase(c) == Phrase(option); });
    };
    right = right || carries(row.answer);
    other = other || carries(row.wrong1) || carries(row.wrong2) || carries(row.wrong3);
  }
  if (right && !other) return "of all the options only the right one is " + named.join(" or ");
  return {};
}

}  // namespace

QString HintGivesAway(const HintRow& row, const std::vector<Quality>& qualities) {
  const QString kSame = "they are the same", kCannot = "you cannot tell";
  const QString answer = row.answer.trimmed();
  if (answer.isEmpty()) return {};
  const QRegularExpression whole("(^|\\W)" + QRegularExpression::escape(answer) + "($|\\W)",
                                 QRegularExpression::CaseInsensitiveOption);
  if (whole.match(row.hint).hasMatch()) return "it holds the answer \"" + answer + "\"";

  std::vector<Token> hint = Tokens(row.hint), ans = Tokens(answer), question = Tokens(row.question);
  const QStringList wrongs{row.wrong1, row.wrong2, row.wrong3};
  const std::vector<Amount> hintAmounts = Amounts(hint);
  // An answer of several amounts of one kind is their sum: "1 quarter and 2 dimes" is 45 cents.
  std::vector<Amount> answerAmounts = Amounts(ans);
  const bool composite = answerAmounts.size() > 1;
  if (composite && std::all_of(answerAmounts.begin(), answerAmounts.end(),
                               [&](const Amount& a) { return a.kind == answerAmounts[0].kind; })) {
    double total = 0;
    for (const Amount& a : answerAmounts) total += a.value;
    answerAmounts = {{answerAmounts[0].kind, total, QString(), total}};
  }
  std::vector<Amount> shown = Amounts(question);  // what the question itself gives
  // A comparison shows the two amounts it compares.
  const bool comparison =
      std::any_of(wrongs.begin(), wrongs.end(), [&](const QString& w) { return w.toLower() == kSame; }) ||
      answer.toLower() == kSame;
  std::vector<Amount> compared;
  if (comparison)
    for (const QString& o : QStringList{answer} + wrongs)
      if (o.toLower() != kSame && o.toLower() != kCannot) {
        auto ot = Tokens(o);
        for (const Amount& a : Amounts(ot)) compared.push_back(a), shown.push_back(a);
      }
  QSet<double> questionNumbers;
  for (const Token& k : question)
    if (k.kind == Token::Number) questionNumbers.insert(k.value);

  // Words only the right answer has, or their beginnings.
  QSet<QString> only = ContentWords(ans) - ContentWords(question);
  for (const QString& w : wrongs) only -= ContentWords(Tokens(w));
  for (const QString& w : ContentWords(hint)) {
    if (only.contains(w)) return "it holds \"" + w + "\", a word only the right answer has";
    if (w.size() >= 3)
      for (const QString& o : only) {
        if (o.size() > w.size() + 1 && o.startsWith(w))
          return "\"" + w + "\" begins the right answer's \"" + o + "\"";
        if (o.size() >= 4 && w.size() > o.size() + 1 && w.startsWith(o))
          return "\"" + w + "\" begins with the right answer's \"" + o + "\"";
      }
  }

  // A quality only the right option carries.
  if (const QString q = OnlyTheRightCarries(row, qualities); !q.isEmpty()) return q;

  // Numbers that add up to the amount of an answer made of parts: "25 + 10 + 10" names the coins
  // of "1 quarter and 2 dimes". (A sum for an answer that is one amount, "60 + 60 = ?" for "120
  // minutes", is a step the child still works out.)
  if (composite) {
    const double total = answerAmounts[0].value;  // the parts' sum, above
    for (size_t i = 0; i < hint.size(); ++i) {
      if (hint[i].kind != Token::Number) continue;
      double sum = hint[i].value;
      int terms = 1;
      size_t j = i;
      auto plus = [&](size_t at) {
        return at < hint.size() && hint[at].kind == Token::Word && hint[at].text == "plus";
      };
      while (j + 2 < hint.size() && (hint[j + 1].kind == Token::Plus || plus(j + 1)) &&
             hint[j + 2].kind == Token::Number)
        sum += hint[j + 2].value, j += 2, ++terms;
      if (terms >= 2 && Same(sum, total)) return "its numbers add up to the right answer's amount";
      i = j;
    }
  }
  // The right answer's number said in another unit: "A quart is 4 cups." for "4 days".
  for (const Amount& a : answerAmounts)
    for (const Amount& h : hintAmounts) {
      // Degrees count the steps of a thermometer as well as of an angle.
      const bool degrees = (h.kind == "angle" && (a.kind == "fahrenheit" || a.kind == "celsius")) ||
                           (a.kind == "angle" && (h.kind == "fahrenheit" || h.kind == "celsius"));
      if (h.kind == a.kind || degrees || !Same(h.number, a.number)) continue;
      const bool inQuestion = std::any_of(shown.begin(), shown.end(), [&](const Amount& s) {
        return s.unit == h.unit && Same(s.number, h.number);
      });
      if (!inQuestion) return "it says the right answer's number " + Num(a.number) + " in " + h.unit + "s";
    }

  // A time: its hour and its minutes (an hour alone for o'clock).
  for (const Token& a : ans) {
    if (a.kind != Token::Time) continue;
    bool hour = false, minutes = a.minute == 0;
    for (const Token& k : hint) {
      if (k.kind == Token::Time && Same(k.value, a.value) && k.minute == a.minute)
        return "it states the time";
      if (k.kind == Token::Number && Same(k.value, a.value)) hour = true;
      if (k.kind == Token::Number && Same(k.value, a.minute)) minutes = true;
    }
    for (const Token& k : hint)
      if (k.kind == Token::Time && Same(k.value, a.value)) hour = true;
    if (hour && minutes) return "it states the time " + answer;
    return {};
  }

  // The answer's amount, in any unit, unless the hint only says again what the question gives.
  for (const Amount& a : answerAmounts) {
    for (const Amount& h : hintAmounts) {
      if (h.kind != a.kind || !Same(h.value, a.value)) continue;
      const bool restated = std::any_of(shown.begin(), shown.end(), [&](const Amount& s) {
        return s.kind == h.kind && Same(s.value, h.value) &&
               ((s.unit == h.unit && Same(s.number, h.number)) || h.unit != a.unit);
      });
      if (!restated) return "it states the answer's amount: " + Num(h.number) + " " + h.unit;
    }
  }
  // The answer's number on its own: "... is 18."; for an answer that is a bare count, any
  // mention of that number the question does not make.
  std::vector<double> answerNumbers;
  for (const Token& k : ans)
    if (k.kind == Token::Number && !k.dollars) answerNumbers.push_back(k.value);
  const bool count = answerAmounts.empty();
  for (size_t i = 0; i < hint.size(); ++i) {
    const Token& k = hint[i];
    if (k.kind != Token::Number || k.dollars || questionNumbers.contains(k.value)) continue;
    static const QSet<QString> joins{"and", "or", "is", "are", "more", "then", "to"};
    const bool bare = !k.used && (i + 1 >= hint.size() || hint[i + 1].kind != Token::Word ||
                                  joins.contains(hint[i + 1].text));
    if (!count && !bare) continue;
    for (double n : answerNumbers)
      if (Same(n, k.value)) return "it states the answer's number " + Num(n);
  }

  // Two amounts the question compares, said side by side.
  std::vector<const Amount*> named;
  const std::vector<Amount>& pair = comparison ? compared : Amounts(question);
  for (const Amount& s : pair)
    for (const Amount& h : hintAmounts)
      if (s.kind == h.kind && s.unit == h.unit && Same(s.number, h.number) &&
          std::find(named.begin(), named.end(), &s) == named.end())
        named.push_back(&s);
  if (named.size() >= 2 && (comparison || Same(named[0]->value, named[1]->value)))
    return "it states both amounts the question compares";

  // A range only the right option falls in.
  std::vector<std::optional<double>> options;
  for (const QString& o : QStringList{answer} + wrongs) options.push_back(OptionNumber(o));
  if (options[0]) {
    for (size_t i = 0; i < hint.size(); ++i) {
      if (hint[i].kind != Token::Word) continue;
      const QString& w = hint[i].text;
      double lo = -1e18, hi = 1e18;
      size_t at = i + 1;
      static const QSet<QString> over{"more", "greater", "bigger", "higher", "warmer", "above", "over"},
          under{"less", "fewer", "smaller", "lower", "colder", "below", "under"};
      if (w == "between" && at + 2 < hint.size() && hint[at].kind == Token::Number &&
          IsWord(hint, at + 1, "and") && hint[at + 2].kind == Token::Number) {
        lo = hint[at].value;
        hi = hint[at + 2].value;
      } else if (over.contains(w) || under.contains(w)) {
        if (IsWord(hint, at, "than")) ++at;
        if (at >= hint.size() || hint[at].kind != Token::Number) continue;
        const double n = hint[at].value;
        const bool near = (i > 0 && (IsWord(hint, i - 1, "little") || IsWord(hint, i - 1, "just") ||
                                     IsWord(hint, i - 1, "bit")));
        const double span = std::max(10.0, std::abs(n) / 10);
        if (over.contains(w)) lo = n, hi = near ? n + span : hi;
        else hi = n, lo = near ? n - span : lo;
      } else {
        continue;
      }
      int in = 0, numbered = 0;
      for (const auto& o : options)
        if (o) ++numbered, in += *o > lo && *o < hi;
      if (numbered >= 2 && in == 1 && *options[0] > lo && *options[0] < hi)
        return "only the right option falls in the range it names";
    }
  }
  return {};
}

}  // namespace sqbank
