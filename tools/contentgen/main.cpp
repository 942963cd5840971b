// contentgen: checks the content tables under data/ and writes them out as C++ tables that the
// programs compile in. Plain C++ with no Qt: it runs at every content change and starts at once.
//
//   contentgen quill      --out FILE.cpp --dir DIR
//   contentgen presidents --out FILE.cpp --data FILE.tsv --manifest M.tsv [--manifest M.tsv]...
//   contentgen money      --out FILE.cpp --data FILE.tsv --manifest M.tsv [--manifest M.tsv]...
//   contentgen sumquest   --out FILE.cpp --data QUIZZES.tsv --manifest M.tsv [--manifest M.tsv]...
//   contentgen sqbank     --out FILE.cpp --data QUIZZES.tsv --dir DIR
//   contentgen letterfen  --out FILE.cpp --dir DIR --manifest M.tsv [--manifest M.tsv]...  (Letterfen.cpp)
//   contentgen arithmetic --out FILE.cpp --dir DIR --colours COLOURS.h --manifest M.tsv...
//                         (Arithmetic.cpp: the races, leaderboards and level tables)
//
// Every data file is tab separated, one row a line; '#' starts a comment line, blank lines are
// skipped, and a line starting with '@' is a directive of that file. Each problem found is
// printed as "file:line: what is wrong" and the run fails without writing FILE.cpp, so a broken
// table stops the build with a message that says where to look. The output file is rewritten
// only when its text changes (the build then recompiles nothing for an unchanged table).
//
// quill: DIR holds
//   weeks-*.tsv        one spelling program's thirty week lists. Directives: "@program NAME",
//                      "@words N" (words in every week), "@base NAME" (weeks this file leaves
//                      out are that program's), "@repeat WEEK WORD" (the week holds WORD twice
//                      on purpose). Rows: week number, then the words in the order they are
//                      asked.
//   key-tables.tsv     the possessives and contractions: programs (comma-separated), word, sound
//                      key, built-in definition, shorter list text (both may be empty).
//   abbreviations.tsv  the abbreviations quiz: question, right answer, three wrong answers;
//                      "@answers PROGRAM WEEK": row N answers word N of that week.
//   words-*.tsv, keys.tsv  the recordings (name, spoken text, definition) the database gets.
// Checks: every week has its program's word count, no word twice in a week, every word (by its
// sound key) has a recording and a definition, every key row's key has a recording.
//
// presidents: every row has all its fields, rows are numbered 1, 2, 3 ..., every picture a row
// names is made by one of the manifests, and no picture of a row is captioned (title=) with that
// row's president's surname.
// money: level 1 to 7, amounts ascending within a level, every picture made by a manifest and
// named for its coins, which together are worth the row's amount.
// sumquest, sqbank: Sumquest's quiz list and question bank (Sumquest.cpp).
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

#include "Table.h"

namespace {

using namespace content;

// ---------------------------------------------------------------------------------------------
// The spelling programs

struct Weeks {
  std::string program, base, file;
  int words = 0;
  int line = 0;
  std::map<int, Row> rows;                             // by week
  std::map<std::pair<int, std::string>, Row> repeats;  // and the line that declares each
  std::map<int, Row> parts;                            // weeks that teach prefixes or suffixes
  std::vector<std::vector<std::string>> full;          // 30 weeks once resolved
};

struct Recording {
  std::string definition;
  std::string where;  // the definition's line
};

// The rule of the definitions: a definition explains its word with other words. It does not
// hold the word itself, not even inside a longer word ("room" in "bedroom"), nor a part of
// the word ("horse" of "horseback", "kind" of "unkind", "book" of "bookcase", "out" of
// "outdoors"), not even inside a longer word of its own ("books", "sleeping", "airplanes",
// "Sunday"), since a child who reads it learns nothing from it. Only in a week that teaches
// prefixes or suffixes ("@parts WEEK") may a word be defined by its parts ("unkind: not
// kind"): there the parts are the lesson. Abbreviations, possessives and contractions are
// defined by what they stand for, and are left out.
//
// A part of a word is a word of three or more letters it begins with ("air" of "airport",
// "nature" of "natural" less its e) or ends with ("day" of "Monday", "sleep" of "asleep"), a
// word the lists or the definitions know. An ending after letters without a vowel is no part
// ("out" of "scout"), nor are the short words every sentence needs ("the" of "they"). A word
// of the definition holds a part when it is the part, the part with an ending ("books",
// "sleeping", "nature") or the part joined to another known word ("airplanes", "Sunday").
std::string lettersOnly(const std::string& s) {
  std::string o;
  for (char c : s)
    if (std::isalpha(static_cast<unsigned char>(c)))
      o += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return o;
}

std::vector<std::string> letterWords(const std::string& text) {
  std::vector<std::string> tokens;
  std::string cur;
  for (char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c)))
      cur += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    else if (!cur.empty()) tokens.push_back(cur), cur.clear();
  }
  return tokens;
}

// Whether the definition's word `tok` is the part `part`, the part with an ending, or the part
// joined to another word of `known`.
bool holdsPart(const std::string& tok, const std::string& part, const std::set<std::string>& known) {
  static const char* endings[] = {"s", "es", "ing", "ed", "er", "ers", "y", "ly", "e", "en", "d", "n"};
  if (tok == part) return true;
  for (const char* e : endings) {
    if (tok == part + e) return true;
    if (tok == part + part.back() + e) return true;  // "sleeping", "running"
    if (part.back() == 'e' && tok == part.substr(0, part.size() - 1) + e) return true;  // "baking"
  }
  for (size_t k = 3; k + 3 <= tok.size(); ++k) {
    const std::string head = tok.substr(0, k), tail = tok.substr(k);
    if ((head == part && known.count(tail)) || (tail == part && known.count(head))) return true;
  }
  return false;
}

// The first word of `definition` that is `word` or holds it (`itself` is then set), or that
// holds a part of it; empty when there is none. `known` are the words the lists and the
// definitions use.
std::string wordPartIn(const std::string& word, const std::string& definition,
                       const std::set<std::string>& known, bool& itself) {
  static const std::set<std::string> common = {"the",  "and",  "for",  "not", "are", "was", "but",
                                               "with", "that", "this", "one", "has", "had", "its",
                                               "all",  "can",  "our",  "may", "how", "his", "her"};
  const std::string w = lettersOnly(word);
  if (w.size() < 3) return {};
  // The word without a plural ending also counts as the word ("plane" of "planes").
  std::string stem = w;
  if (stem.size() > 4 && stem.back() == 's') stem.pop_back();
  const std::vector<std::string> tokens = letterWords(definition);
  // A short word found among the word's letters is no part of it by that alone ("out" in
  // "shouted"); it is one when it begins the word or ends it after a syllable (below).
  static const std::set<std::string> inside = {"you", "out", "who", "any"};
  for (const std::string& tok : tokens) {
    itself = tok.find(stem) != std::string::npos;
    if (itself) return tok;
    if (tok.size() >= 3 && !common.count(tok) && !inside.count(tok) && w.find(tok) != std::string::npos)
      return tok;
  }
  std::set<std::string> parts;
  for (size_t k = 3; k < w.size(); ++k) {
    const std::string head = w.substr(0, k);
    if (known.count(head)) parts.insert(head);
    else if (k >= 4 && known.count(head + "e")) parts.insert(head + "e");
  }
  for (size_t k = 1; k + 3 <= w.size(); ++k)
    if (known.count(w.substr(k)) && w.substr(0, k).find_first_of("aeiouy") != std::string::npos)
      parts.insert(w.substr(k));
  for (const std::string& c : common) parts.erase(c);
  for (const std::string& tok : tokens)
    for (const std::string& part : parts)
      if (holdsPart(tok, part, known)) return tok;
  return {};
}

int runQuill(const std::string& dir, const std::string& out) {
  std::vector<std::string> weekFiles, soundFiles;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(dir, ec)) {
    const std::string name = e.path().filename().string();
    if (name.size() < 4 || name.substr(name.size() - 4) != ".tsv") continue;
    if (name.rfind("weeks-", 0) == 0) weekFiles.push_back(e.path().string());
    else if (name.rfind("words-", 0) == 0 || name == "keys.tsv") soundFiles.push_back(e.path().string());
  }
  if (ec) fail(dir, "cannot be listed");
  std::sort(weekFiles.begin(), weekFiles.end());
  std::sort(soundFiles.begin(), soundFiles.end());
  if (weekFiles.empty()) fail(dir, "holds no weeks-*.tsv file");

  // The recordings the database gets, by name (exact case, as the database looks them up).
  std::map<std::string, Recording> sounds;
  for (const std::string& f : soundFiles)
    for (const Row& r : readTsv(f).rows) {
      if (r.f.size() != 3 || r.f[0].empty() || r.f[2].empty()) {
        fail(r.where(), "a recording needs three fields: name, spoken text (may be empty), definition");
        continue;
      }
      sounds[r.f[0]] = {r.f[2], r.where()};
    }
  for (char c = 'a'; c <= 'z'; ++c) {
    sounds[std::string(1, c)] = {"the letter", {}};
    sounds[std::string(1, static_cast<char>(std::toupper(c)))] = {"the letter", {}};
  }

  std::map<std::string, Weeks> programs;
  std::vector<std::string> order;
  for (const std::string& f : weekFiles) {
    TsvFile t = readTsv(f);
    Weeks w;
    w.file = f;
    for (const Row& d : t.directives) {
      const std::string& key = d.f[0];
      if (key == "program" && d.f.size() == 2 && !d.f[1].empty()) w.program = d.f[1], w.line = d.line;
      else if (key == "words" && d.f.size() == 2 && toInt(d.f[1], w.words) && w.words > 0 && w.words <= 20) {
      } else if (key == "base" && d.f.size() == 2) w.base = d.f[1];
      else if (key == "parts" && d.f.size() == 2) {
        int week = 0;
        if (!toInt(d.f[1], week) || week < 1 || week > 30)
          fail(d.where(), "@parts needs a week number, 1 to 30");
        else w.parts[week] = d;
      } else if (key == "repeat" && d.f.size() == 3) {
        int week = 0;
        if (!toInt(d.f[1], week)) fail(d.where(), "@repeat needs a week number and a word");
        w.repeats[{week, d.f[2]}] = d;
      } else {
        fail(d.where(),
             "unknown or malformed directive @" + key +
                 " (known: @program NAME, @words N (1 to 20), @base NAME, @repeat WEEK WORD, @parts WEEK)");
      }
    }
    if (w.program.empty()) fail(f + ":1", "no @program line");
    if (w.words == 0) fail(f + ":1", "no @words line");
    for (const Row& r : t.rows) {
      int week = 0;
      if (!toInt(r.f[0], week) || week < 1 || week > 30) {
        fail(r.where(), "a row starts with its week number, 1 to 30 (found \"" + r.f[0] + "\")");
        continue;
      }
      if (w.rows.count(week)) {
        fail(r.where(), "week " + std::to_string(week) + " is listed twice (first at line " +
                            std::to_string(w.rows[week].line) + ")");
        continue;
      }
      if (!w.rows.empty() && week < w.rows.rbegin()->first)
        fail(r.where(),
             "week " + std::to_string(week) + " comes after week " + std::to_string(w.rows.rbegin()->first));
      const int count = static_cast<int>(r.f.size()) - 1;
      if (w.words && count != w.words)
        fail(r.where(), "week " + std::to_string(week) + " has " + std::to_string(count) + " words; " +
                            w.program + " has " + std::to_string(w.words) + " a week");
      std::map<std::string, int> seen;
      for (size_t i = 1; i < r.f.size(); ++i) {
        const std::string& word = r.f[i];
        if (word.empty())
          fail(r.where(), "word " + std::to_string(i) + " of week " + std::to_string(week) + " is empty");
        if (word.find(' ') != std::string::npos && !word.empty())
          fail(r.where(), "word " + std::to_string(i) + " of week " + std::to_string(week) + " (\"" + word +
                              "\") holds a space");
        if (++seen[word] == 2 && !w.repeats.count({week, word}))
          fail(r.where(), "week " + std::to_string(week) + " holds \"" + word + "\" twice (write \"@repeat " +
                              std::to_string(week) + "\t" + word + "\" if that is meant)");
      }
      w.rows[week] = r;
    }
    // A declared repeat that the week does not hold is out of date.
    for (const auto& [at, d] : w.repeats) {
      auto row = w.rows.find(at.first);
      if (row == w.rows.end() || std::count(row->second.f.begin() + 1, row->second.f.end(), at.second) < 2)
        fail(d.where(), "week " + std::to_string(at.first) + " does not hold \"" + at.second + "\" twice");
    }
    if (!w.program.empty()) {
      if (programs.count(w.program))
        fail(f + ":" + std::to_string(w.line), "program " + w.program + " has a second weeks file");
      else order.push_back(w.program);
      programs[w.program] = w;
    }
  }
  // Resolve the bases: every program ends with thirty weeks.
  for (const std::string& p : order) {
    Weeks& w = programs[p];
    const Weeks* base = nullptr;
    if (!w.base.empty()) {
      auto it = programs.find(w.base);
      if (it == programs.end() || !it->second.base.empty()) {
        fail(w.file + ":1", "@base " + w.base + " names no program with a full weeks file");
      } else {
        base = &it->second;
        if (base->words != w.words) fail(w.file + ":1", "@base " + w.base + " has another word count");
      }
    }
    for (int week = 1; week <= 30; ++week) {
      auto it = w.rows.find(week);
      if (it != w.rows.end()) w.full.emplace_back(it->second.f.begin() + 1, it->second.f.end());
      else if (base && base->rows.count(week))
        w.full.emplace_back(base->rows.at(week).f.begin() + 1, base->rows.at(week).f.end());
      else if (w.base.empty()) {
        fail(w.file + ":1", p + " has no week " + std::to_string(week));
        w.full.emplace_back();
      } else {
        w.full.emplace_back();
      }
    }
  }

  // The key tables.
  struct Key {
    std::string word, key, definition, converted;
  };
  std::map<std::string, std::vector<Key>> keys;
  std::map<std::string, std::map<std::string, Key>> keyByWord;  // lower-case word
  const std::string keyFile = (fs::path(dir) / "key-tables.tsv").string();
  for (const Row& r : readTsv(keyFile).rows) {
    if (r.f.size() != 4 && r.f.size() != 5) {
      fail(r.where(), "a key row has five fields: programs, word, key, definition, list text (found " +
                          std::to_string(r.f.size()) + ")");
      continue;
    }
    Key k{r.f[1], r.f[2], r.f[3], r.f.size() == 5 ? r.f[4] : ""};
    if (k.word.empty() || k.key.empty()) fail(r.where(), "a key row needs its word and its key");
    // A contraction stands for one expansion: the list shows the one the definition gives.
    const std::string contraction = "the contraction of ";
    const std::string& defined =
        k.definition.empty() && sounds.count(k.key) ? sounds[k.key].definition : k.definition;
    if (!k.converted.empty() && defined.rfind(contraction, 0) == 0 &&
        defined.substr(contraction.size()) != k.converted)
      fail(r.where(),
           "\"" + k.word + "\" is defined as \"" + defined + "\" but listed as \"" + k.converted + "\"");
    else if (!sounds.count(k.key))
      fail(r.where(), "key \"" + k.key + "\" of \"" + k.word + "\" has no recording");
    std::stringstream list(r.f[0]);
    std::string p;
    int named = 0;
    while (std::getline(list, p, ',')) {
      ++named;
      if (!programs.count(p)) {
        fail(r.where(), "program \"" + p + "\" has no weeks file");
        continue;
      }
      if (keyByWord[p].count(lower(k.word))) {
        fail(r.where(), "\"" + k.word + "\" is in the table of " + p + " twice");
        continue;
      }
      keys[p].push_back(k);
      keyByWord[p][lower(k.word)] = k;
    }
    if (!named) fail(r.where(), "a key row names the programs whose table holds it");
  }

  // Every word is said from a recording and defined, and defined without its own word. The
  // words the lists and the definitions use tell what a part of a word is.
  std::set<std::string> known;
  for (const auto& [name, rec] : sounds) {
    known.insert(lettersOnly(name));
    for (const std::string& t : letterWords(rec.definition)) known.insert(t);
  }
  // Every word is said from a recording and defined, and defined without its own word.
  std::set<std::string> definedByParts;  // each such word is named once
  for (const std::string& p : order) {
    const Weeks& w = programs[p];
    for (int week = 1; week <= 30; ++week) {
      const Row* row = w.rows.count(week) ? &w.rows.at(week) : nullptr;
      if (!row && !w.base.empty() && programs.count(w.base) && programs[w.base].rows.count(week))
        row = &programs[w.base].rows.at(week);
      if (!row) continue;
      for (const std::string& word : w.full[week - 1]) {
        if (word.empty()) continue;
        auto k = keyByWord[p].find(lower(word));
        const std::string key = k != keyByWord[p].end() ? k->second.key : word;
        auto s = sounds.find(key);
        if (s == sounds.end()) {
          fail(row->where(), p + " week " + std::to_string(week) + ": \"" + word + "\" has no recording" +
                                 (key != word ? " (its key \"" + key + "\")" : std::string()) +
                                 " in words-*.tsv or keys.tsv");
        } else if (s->second.definition.empty() &&
                   (k == keyByWord[p].end() || k->second.definition.empty())) {
          fail(row->where(), p + " week " + std::to_string(week) + ": \"" + word + "\" has no definition");
        } else if (k == keyByWord[p].end() && word.find_first_of("'.") == std::string::npos) {
          const bool partsWeek = w.rows.count(week)
                                     ? w.parts.count(week) > 0
                                     : programs.count(w.base) && programs[w.base].parts.count(week);
          bool itself = false;
          const std::string part =
              partsWeek ? std::string() : wordPartIn(word, s->second.definition, known, itself);
          if (!part.empty() && definedByParts.insert(word).second)
            fail(s->second.where.empty() ? row->where() : s->second.where,
                 p + " week " + std::to_string(week) + ": the definition of \"" + word + "\" holds \"" +
                     part + "\", " + (itself ? "the word itself" : "a part of the word") + " (\"" +
                     s->second.definition +
                     "\"); only a week of prefixes or suffixes "
                     "(@parts WEEK) may define a word by its parts");
        }
      }
    }
  }

  // The abbreviations quiz.
  const std::string abbrFile = (fs::path(dir) / "abbreviations.tsv").string();
  TsvFile abbr = readTsv(abbrFile);
  std::string abbrProgram;
  int abbrWeek = 0;
  for (const Row& d : abbr.directives) {
    if (d.f[0] == "answers" && d.f.size() == 3 && programs.count(d.f[1]) && toInt(d.f[2], abbrWeek) &&
        abbrWeek >= 1 && abbrWeek <= 30)
      abbrProgram = d.f[1];
    else fail(d.where(), "expected \"@answers PROGRAM WEEK\" naming a program's week");
  }
  if (abbrProgram.empty()) fail(abbrFile + ":1", "no @answers line");
  const std::vector<std::string>* answers =
      abbrProgram.empty() ? nullptr : &programs[abbrProgram].full[abbrWeek - 1];
  if (answers && abbr.rows.size() != answers->size() && !abbr.rows.empty())
    fail(abbr.rows.back().where(), "the quiz has " + std::to_string(abbr.rows.size()) + " rows; week " +
                                       std::to_string(abbrWeek) + " of " + abbrProgram + " has " +
                                       std::to_string(answers->size()) + " words");
  for (size_t i = 0; i < abbr.rows.size(); ++i) {
    const Row& r = abbr.rows[i];
    if (r.f.size() != 5 ||
        std::any_of(r.f.begin(), r.f.end(), [](const std::string& s) { return s.empty(); })) {
      fail(r.where(), "an abbreviation row has five fields: question, right answer, three wrong answers");
      continue;
    }
    if (answers && i < answers->size() && lower(r.f[1]) != lower((*answers)[i]))
      fail(r.where(), "row " + std::to_string(i + 1) + " answers \"" + r.f[1] + "\" but word " +
                          std::to_string(i + 1) + " of the week is \"" + (*answers)[i] + "\"");
    for (int j = 2; j < 5; ++j)
      if (lower(r.f[j]) == lower(r.f[1]))
        fail(r.where(), "a wrong answer is the right one, \"" + r.f[1] + "\"");
  }

  if (!errors.empty()) return 1;

  std::ostringstream o;
  o << kHeader << "#include \"spelling/QuillContent.h\"\n\nnamespace quill::content {\nnamespace {\n";
  for (const std::string& p : order) {
    const Weeks& w = programs[p];
    o << "const char* const kWeeks_" << p << "[] = {\n";
    for (int week = 1; week <= 30; ++week) {
      o << "    /* " << week << " */";
      for (const std::string& word : w.full[week - 1]) o << " " << lit(word) << ",";
      o << "\n";
    }
    o << "};\n";
    o << "const QuillEdition::KeyRow kKeys_" << p << "[] = {\n";
    for (const Key& k : keys[p])
      o << "    {" << lit(k.word) << ", " << lit(k.key) << ", " << litOrNull(k.definition) << ", "
        << litOrNull(k.converted) << "},\n";
    if (keys[p].empty()) o << "    {nullptr, nullptr, nullptr, nullptr},\n";
    o << "};\n";
  }
  o << "const AbbrRow kAbbr[] = {\n";
  for (const Row& r : abbr.rows)
    o << "    {" << lit(r.f[0]) << ", " << lit(r.f[1]) << ", {" << lit(r.f[2]) << ", " << lit(r.f[3]) << ", "
      << lit(r.f[4]) << "}},\n";
  o << "};\n}  // namespace\n\n";
  o << "const ProgramContent kPrograms[] = {\n";
  for (const std::string& p : order)
    o << "    {" << lit(p) << ", " << programs[p].words << ", kWeeks_" << p << ", {kKeys_" << p << ", "
      << keys[p].size() << "}},\n";
  o << "};\nconst std::span<const ProgramContent> kProgramContent(kPrograms);\n";
  o << "const int kAbbreviationWeek = " << abbrWeek << ";\n";
  o << "const std::span<const AbbrRow> kAbbreviations(kAbbr);\n";
  o << "}  // namespace quill::content\n";
  return writeIfChanged(out, o.str()) ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// The presidents

// Whether two texts say the same words, whatever their case, spacing and punctuation.
bool sameWords(const std::string& a, const std::string& b) {
  auto words = [](const std::string& s) {
    std::string o;
    for (char c : s) {
      if (std::isalnum(static_cast<unsigned char>(c)))
        o += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      else if (!o.empty() && o.back() != ' ') o += ' ';
    }
    while (!o.empty() && o.back() == ' ') o.pop_back();
    return o;
  };
  return words(a) == words(b);
}

// The longest run of at least `least` words that both texts say in the same order, whatever
// their case and punctuation; empty when there is none.
std::string sharedRun(const std::string& a, const std::string& b, size_t least) {
  auto words = [](const std::string& s) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : s + " ") {
      if (std::isalnum(static_cast<unsigned char>(c)) || c == '\'')
        cur += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      else if (!cur.empty()) out.push_back(cur), cur.clear();
    }
    return out;
  };
  const std::vector<std::string> x = words(a), y = words(b);
  size_t bestLen = 0, bestAt = 0;
  for (size_t i = 0; i < x.size(); ++i)
    for (size_t j = 0; j < y.size(); ++j) {
      size_t n = 0;
      while (i + n < x.size() && j + n < y.size() && x[i + n] == y[j + n]) ++n;
      if (n > bestLen) bestLen = n, bestAt = i;
    }
  if (bestLen < least) return {};
  std::string run;
  for (size_t k = bestAt; k < bestAt + bestLen; ++k) run += (run.empty() ? "" : " ") + x[k];
  return run;
}

int runPresidents(const std::string& data, const std::vector<std::string>& manifests,
                  const std::string& out) {
  const std::set<std::string> made = manifestNames(manifests);
  const std::map<std::string, std::string> titles = manifestTitles(manifests);
  TsvFile t = readTsv(data);
  constexpr size_t kFields = 16;
  static const char* kNames[kFields] = {"number",
                                        "name",
                                        "caption",
                                        "ordinal",
                                        "portrait",
                                        "thumbnail",
                                        "first wrong name",
                                        "second wrong name",
                                        "third wrong name",
                                        "first hint",
                                        "second hint",
                                        "fact",
                                        "right picture",
                                        "first wrong picture",
                                        "second wrong picture",
                                        "third wrong picture"};
  for (const Row& d : t.directives) fail(d.where(), "presidents take no directives");
  int expect = 1;
  for (const Row& r : t.rows) {
    if (r.f.size() != kFields) {
      fail(r.where(), "a president row has " + std::to_string(kFields) + " fields, this one " +
                          std::to_string(r.f.size()));
      ++expect;
      continue;
    }
    for (size_t i = 0; i < kFields; ++i)
      if (r.f[i].empty()) fail(r.where(), std::string("the ") + kNames[i] + " is empty");
    int n = 0;
    if (!toInt(r.f[0], n) || n != expect)
      fail(r.where(), "row " + std::to_string(expect) + " is numbered \"" + r.f[0] + "\"");
    ++expect;
    if (r.f[9].size() < 3 || r.f[9].substr(r.f[9].size() - 3) != "...")
      fail(r.where(), "the first hint ends with \"...\"");
    for (size_t i : {4, 5, 12, 13, 14, 15})
      if (!r.f[i].empty()) needPicture(r, std::string("the ") + kNames[i], r.f[i], made);
    for (size_t i : {13, 14, 15})
      if (r.f[i] == r.f[12]) fail(r.where(), "the right picture \"" + r.f[12] + "\" is offered as wrong");
    // The child matches the president to a fact: a caption that repeats the surname shown beside
    // the cards ("Monroe Doctrine" beside James Monroe) is matched by its word alone.
    const std::string surname = lower(r.f[1].substr(r.f[1].find_last_of(' ') + 1));
    for (size_t i : {12, 13, 14, 15}) {
      const auto title = titles.find(r.f[i]);
      if (!surname.empty() && title != titles.end() &&
          lower(title->second).find(surname) != std::string::npos)
        fail(r.where(), std::string("the ") + kNames[i] + " \"" + r.f[i] + "\" is captioned \"" +
                            title->second + "\", which names " + r.f[1] +
                            ": caption it by the fact, not the name");
    }
    // The fact is read after the answer: it teaches something the hints did not already say. A
    // hint with "He" swapped for the name says the same, so five words in a row shared with a
    // hint are already too many.
    for (size_t i : {9, 10}) {
      if (r.f[11].empty()) continue;
      const std::string run = sharedRun(r.f[11], r.f[i], 5);
      if (sameWords(r.f[11], r.f[i]))
        fail(r.where(), std::string("the fact repeats the ") + kNames[i] + ": \"" + r.f[11] + "\"");
      else if (!run.empty())
        fail(r.where(), std::string("the fact repeats \"") + run + "\" of the " + kNames[i] +
                            ": teach something the hints do not say");
    }
  }
  if (t.rows.empty()) fail(data, "holds no president");
  if (!errors.empty()) return 1;

  std::ostringstream o;
  o << kHeader << "#include \"presidents/Presidents.h\"\n\n";
  o << "static_assert(kPresidentCount == " << t.rows.size() << ", \"data/presidents.tsv has " << t.rows.size()
    << " rows\");\n\n";
  o << "const std::array<President, kPresidentCount> kPresidents{{\n";
  for (const Row& r : t.rows) {
    const auto& f = r.f;
    o << "    {" << f[0] << ", " << lit(f[1]) << ", " << lit(f[2]) << ", " << lit(f[3]) << ", " << pic(f[4])
      << ", " << pic(f[5]) << ",\n     {" << lit(f[6]) << ", " << lit(f[7]) << ", " << lit(f[8])
      << "},\n     " << lit(f[9]) << ",\n     " << lit(f[10]) << ",\n     " << lit(f[11]) << ",\n     "
      << pic(f[12]) << ", {" << pic(f[13]) << ", " << pic(f[14]) << ", " << pic(f[15]) << "}},\n";
  }
  o << "}};\n";
  return writeIfChanged(out, o.str()) ? 0 : 1;
}

// ---------------------------------------------------------------------------------------------
// The counting-money race

// The value in cents of the coins a picture's name tells ("NickelFourPenny" is 9: a count word
// applies to the coin word after it), or -1 when the name is not made of count words and coin
// words.
int coinValue(const std::string& name) {
  static const std::map<std::string, int> counts{{"One", 1},  {"Two", 2}, {"Three", 3}, {"Four", 4},
                                                 {"Five", 5}, {"Six", 6}, {"Nine", 9}};
  static const std::map<std::string, int> coins{
      {"Penny", 1}, {"Nickel", 5}, {"Dime", 10}, {"Quarter", 25}, {"HalfDollar", 50}};
  std::vector<std::string> words;  // each a capital and the small letters after it
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (std::isupper(c)) words.emplace_back(1, name[i]);
    else if (std::islower(c) && !words.empty()) words.back() += name[i];
    else return -1;
  }
  if (words.empty()) return -1;
  int total = 0, count = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    std::string w = words[i];
    if (w == "Half" && i + 1 < words.size() && words[i + 1] == "Dollar") w += words[++i];
    if (counts.count(w)) {
      if (count != 0) return -1;
      count = counts.at(w);
    } else if (coins.count(w)) {
      total += (count == 0 ? 1 : count) * coins.at(w);
      count = 0;
    } else {
      return -1;
    }
  }
  return count == 0 ? total : -1;
}

int runMoney(const std::string& data, const std::vector<std::string>& manifests, const std::string& out) {
  const std::set<std::string> made = manifestNames(manifests);
  TsvFile t = readTsv(data);
  constexpr int kLevels = 7;
  std::vector<std::vector<const Row*>> levels(kLevels + 1);
  for (const Row& d : t.directives) fail(d.where(), "coin rows take no directives");
  for (const Row& r : t.rows) {
    if (r.f.size() != 3 && r.f.size() != 4) {
      fail(r.where(),
           "a coin row has four fields: level, amount, left picture, right picture (may be empty)");
      continue;
    }
    int level = 0, amount = 0;
    if (!toInt(r.f[0], level) || level < 1 || level > kLevels) {
      fail(r.where(), "the level is 1 to 7 (found \"" + r.f[0] + "\")");
      continue;
    }
    if (!toInt(r.f[1], amount) || amount < 1) {
      fail(r.where(), "the amount is a number of cents (found \"" + r.f[1] + "\")");
      continue;
    }
    auto& rows = levels[level];
    if (!rows.empty() && std::stoi(rows.back()->f[1]) >= amount)
      fail(r.where(),
           "level " + r.f[0] + ": " + r.f[1] + " cents comes after " + rows.back()->f[1] + " cents");
    if (r.f[2].empty()) fail(r.where(), "the left picture is empty");
    else needPicture(r, "picture", r.f[2], made);
    if (r.f.size() == 4 && !r.f[3].empty()) needPicture(r, "picture", r.f[3], made);
    // The child counts the coins in sight: together they are worth the amount asked.
    int shown = 0;
    for (size_t i = 2; i < r.f.size(); ++i) {
      if (r.f[i].empty()) continue;
      const int value = coinValue(r.f[i]);
      if (value < 0) {
        fail(r.where(), "picture \"" + r.f[i] + "\" does not name its coins (such as NickelFourPenny)");
        shown = -1;
        break;
      }
      shown += value;
    }
    if (shown >= 0 && shown != amount)
      fail(r.where(), "the coins shown are worth " + std::to_string(shown) + " cents, not " + r.f[1]);
    rows.push_back(&r);
  }
  for (int l = 1; l <= kLevels; ++l)
    if (levels[l].empty()) fail(data, "level " + std::to_string(l) + " has no row");
  if (!errors.empty()) return 1;

  std::ostringstream o;
  o << kHeader << "#include \"numbrook/arithmetic/CoinRows.h\"\n\nnamespace money {\nnamespace {\n";
  for (int l = 1; l <= kLevels; ++l) {
    o << "const CoinRow kLevel" << l << "[] = {\n";
    for (const Row* r : levels[l])
      o << "    {" << r->f[1] << ", " << pic(r->f[2]) << ", " << pic(r->f.size() == 4 ? r->f[3] : "")
        << "},\n";
    o << "};\n";
  }
  o << "}  // namespace\n\nconst std::span<const CoinRow> kCoinLevels[" << kLevels << "] = {";
  for (int l = 1; l <= kLevels; ++l) o << (l > 1 ? ", " : "") << "kLevel" << l;
  o << "};\n}  // namespace money\n";
  return writeIfChanged(out, o.str()) ? 0 : 1;
}

}  // namespace

namespace contentgen {
int runLetterfen(const std::string& dir, const std::vector<std::string>& manifests, const std::string& out);
}  // namespace contentgen

namespace {

int usage() {
  std::cerr
      << "usage: contentgen quill --out FILE.cpp --dir DIR\n"
         "       contentgen presidents|money|sumquest --out FILE.cpp --data FILE.tsv --manifest M.tsv...\n"
         "       contentgen sqbank --out FILE.cpp --data QUIZZES.tsv --dir DIR\n"
         "       contentgen letterfen --out FILE.cpp --dir DIR --manifest M.tsv...\n";
  return 2;
}

}  // namespace

#include "Sumquest.h"
int runArithmetic(int argc, char** argv);

int main(int argc, char** argv) {
  if (argc < 2) return usage();
  const std::string mode = argv[1];
  if (mode == "arithmetic") return runArithmetic(argc - 2, argv + 2);
  std::string out, dir, data;
  std::vector<std::string> manifests;
  for (int i = 2; i < argc; ++i) {
    const std::string a = argv[i];
    if (i + 1 >= argc) return usage();
    const std::string v = argv[++i];
    if (a == "--out") out = v;
    else if (a == "--dir") dir = v;
    else if (a == "--data") data = v;
    else if (a == "--manifest") manifests.push_back(v);
    else return usage();
  }
  if (out.empty()) return usage();
  int rc;
  if (mode == "quill" && !dir.empty()) rc = runQuill(dir, out);
  else if (mode == "presidents" && !data.empty() && !manifests.empty())
    rc = runPresidents(data, manifests, out);
  else if (mode == "money" && !data.empty() && !manifests.empty()) rc = runMoney(data, manifests, out);
  else if (mode == "sumquest" && !data.empty() && !manifests.empty())
    rc = content::runSumquest(data, manifests, out);
  else if (mode == "sqbank" && !data.empty() && !dir.empty()) rc = content::runSqbank(data, dir, out);
  else if (mode == "letterfen" && !dir.empty() && !manifests.empty())
    rc = contentgen::runLetterfen(dir, manifests, out);
  else return usage();
  for (const std::string& e : errors) std::cerr << e << "\n";
  if (!errors.empty())
    std::cerr << "contentgen: " << errors.size() << " problem(s) in the " << mode
              << " tables; nothing written\n";
  return rc;
}
