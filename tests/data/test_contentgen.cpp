// contentgen, the build-time check of the content tables: a sound set of small tables passes
// and is written out; each kind of broken table fails the run with a message naming the file
// and line, and writes nothing (so the build stops there).
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

using Files = std::map<std::string, std::string>;

// A sound quill folder: 30 weeks of two words, their recordings, one key row and the
// abbreviations quiz of week 1.
Files quillFixture() {
  std::string weeks = "@program\t4Quill\n@words\t2\n1\tant\tbee\n2\tcat\tdog\n";
  std::string words =
      "ant\t\ta small insect\nbee\t\tan insect that makes honey\ncat\t\ta pet\ndog\t\ta pet\n"
      "ants\t\tmore than one ant\nemu\t\ta big bird\n";
  for (int w = 3; w <= 30; ++w) {
    const std::string a = "w" + std::to_string(w) + "a", b = "w" + std::to_string(w) + "b";
    weeks += std::to_string(w) + "\t" + a + "\t" + b + "\n";
    words += a + "\t\tword\n" + b + "\t\tword\n";
  }
  return {
      {"weeks-4.tsv", weeks},
      {"words-a.tsv", words},
      {"keys.tsv", "# keys\n"},
      {"key-tables.tsv", "4Quill\tant's\tants\tbelonging to an ant\t\n"},
      {"abbreviations.tsv",
       "@answers\t4Quill\t1\nWhat is small\tant\tbee\tcat\tdog\nWhat flies\tbee\tant\tcat\tdog\n"},
  };
}

const char* kManifest =
    "# pictures\nPortrait1\tpicture\t275\t275\tportrait\nThumb1\tpicture\t90\t90\tportrait\n"
    "Right1\tpicture\t150\t150\ttile\ttitle=A Fact Named\nWrong1\tpicture\t150\t150\temoji\n"
    "OnePenny\tpicture\t90\t90\tcoin\nTwoPenny\tpicture\t90\t90\tcoin\n";

Files presidentsFixture() {
  return {{"presidents.tsv",
           "# one president\n1\tAda First\t1. First\tFirst President\tPortrait1\tThumb1\tB\tC\tD\t"
           "She came first...\tShe was the first.\tA fact.\tRight1\tWrong1\tWrong1\tWrong1\n"},
          {"m.tsv", kManifest}};
}

Files moneyFixture() {
  std::string rows;
  for (int level = 1; level <= 7; ++level)
    rows +=
        std::to_string(level) + "\t1\tOnePenny\t\n" + std::to_string(level) + "\t2\tTwoPenny\t\n";
  return {{"money.tsv", rows}, {"m.tsv", kManifest}};
}

struct Outcome {
  int status = -1;
  std::string output;
};

class ContentGen : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "contentgen-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir_ = tmpl;
  }
  void TearDown() override { fs::remove_all(dir_); }

  void write(const Files& files) {
    for (const auto& [name, text] : files) std::ofstream(dir_ / name, std::ios::binary) << text;
  }

  Outcome run(const std::string& kind) {
    std::string args;
    if (kind == "quill")
      args = "--dir '" + dir_.string() + "'";
    else
      args = "--data '" + (dir_ / (kind == "money" ? "money.tsv" : "presidents.tsv")).string() +
             "' --manifest '" + (dir_ / "m.tsv").string() + "'";
    const std::string cmd = std::string("'") + CONTENTGEN_PATH + "' " + kind + " --out '" +
                            out().string() + "' " + args + " 2>&1";
    Outcome r;
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 512> buf{};
    while (fgets(buf.data(), buf.size(), p)) r.output += buf.data();
    const int st = pclose(p);
    r.status = WIFEXITED(st) ? WEXITSTATUS(st) : -1;
    return r;
  }

  fs::path out() const { return dir_ / "out" / "content.cpp"; }
  std::string outText() const {
    std::ifstream in(out());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir_;
};

// Replaces the first `from` in `files[file]` (which must hold it) by `to`.
Files with(Files files, const std::string& file, const std::string& from, const std::string& to) {
  std::string& text = files.at(file);
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return files;
}

TEST_F(ContentGen, SoundTablesAreWrittenOut) {
  write(quillFixture());
  Outcome r = run("quill");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string quill = outText();
  EXPECT_NE(quill.find("/* 2 */ \"cat\", \"dog\","), std::string::npos) << quill;
  EXPECT_NE(quill.find("{\"ant's\", \"ants\", \"belonging to an ant\", nullptr}"),
            std::string::npos);
  EXPECT_NE(quill.find("kAbbreviationWeek = 1;"), std::string::npos);

  write(presidentsFixture());
  r = run("presidents");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(outText().find("static_assert(kPresidentCount == 1"), std::string::npos);
  // Pictures are written as the programs hold them, checked names; texts stay plain.
  EXPECT_NE(outText().find("\"First President\", RES(\"Portrait1\"), RES(\"Thumb1\")"), std::string::npos)
      << outText();

  write(moneyFixture());
  r = run("money");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(outText().find("{2, RES(\"TwoPenny\"), {}}"), std::string::npos) << outText();
}

// One fault each; the message names the file and line of the fault.
TEST_F(ContentGen, BrokenTablesFailWithFileAndLine) {
  const struct {
    const char* kind;
    Files files;
    const char* message;
  } cases[] = {
      {"quill", with(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat"),
       "weeks-4.tsv:4: week 2 has 1 words; 4Quill has 2 a week"},
      {"quill", with(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tcat"),
       "weeks-4.tsv:4: week 2 holds \"cat\" twice"},
      {"quill", with(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tyak"),
       "weeks-4.tsv:4: 4Quill week 2: \"yak\" has no recording"},
      {"quill", with(quillFixture(), "weeks-4.tsv", "30\tw30a\tw30b\n", ""),
       "weeks-4.tsv:1: 4Quill has no week 30"},
      {"quill", with(quillFixture(), "weeks-4.tsv", "2\tcat", "31\tcat"),
       "weeks-4.tsv:4: a row starts with its week number, 1 to 30"},
      {"quill", with(quillFixture(), "words-a.tsv", "dog\t\ta pet", "dog\t\t"),
       "words-a.tsv:4: a recording needs three fields"},
      {"quill", with(quillFixture(), "key-tables.tsv", "\tants\t", "\tantz\t"),
       "key-tables.tsv:1: key \"antz\" of \"ant's\" has no recording"},
      {"quill", with(quillFixture(), "key-tables.tsv", "4Quill\t", "9Quill\t"),
       "key-tables.tsv:1: program \"9Quill\" has no weeks file"},
      {"quill", with(quillFixture(), "abbreviations.tsv", "What flies\tbee", "What flies\tbug"),
       "abbreviations.tsv:3: row 2 answers \"bug\" but word 2 of the week is \"bee\""},
      {"quill", with(quillFixture(), "words-a.tsv", "cat\t\ta pet", "cat\t\ta pet, like a wildcat"),
       "weeks-4.tsv:4: 4Quill week 2: the definition of \"cat\" holds \"wildcat\", the word itself"},
      {"quill",
       with(with(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tdogsled"), "words-a.tsv",
            "dog\t\ta pet", "dogsled\t\ta sled pulled by dogs"),
       "weeks-4.tsv:4: 4Quill week 2: the definition of \"dogsled\" holds \"sled\", a part of the word"},
      {"quill", with(quillFixture(), "key-tables.tsv", "4Quill\tant's\tants\tbelonging to an ant\t\n",
                     "4Quill\tant'd\tants\tthe contraction of ant would\tant had\n"),
       "key-tables.tsv:1: \"ant'd\" is defined as \"the contraction of ant would\" but listed as \"ant had\""},
      {"quill", with(quillFixture(), "weeks-4.tsv", "@words\t2\n", "@words\t2\n@parts\t31\n"),
       "weeks-4.tsv:3: @parts needs a week number, 1 to 30"},
      {"presidents", with(presidentsFixture(), "presidents.tsv", "\tA fact.\t", "\tshe was the FIRST\t"),
       "presidents.tsv:2: the fact repeats the second hint"},
      {"presidents", with(presidentsFixture(), "presidents.tsv", "\tB\tC\tD\t", "\tB\tC\t"),
       "presidents.tsv:2: a president row has 16 fields, this one 15"},
      {"presidents", with(presidentsFixture(), "presidents.tsv", "\tThumb1\t", "\t\t"),
       "presidents.tsv:2: the thumbnail is empty"},
      {"presidents", with(presidentsFixture(), "presidents.tsv", "Portrait1", "Portriat1"),
       "presidents.tsv:2: the portrait \"Portriat1\" is made by no resource manifest"},
      {"presidents",
       with(presidentsFixture(), "presidents.tsv", "\tWrong1\tWrong1\tWrong1", "\tWrong1\tRight1\tWrong1"),
       "presidents.tsv:2: the right picture \"Right1\" is offered as wrong"},
      // A card captioned with the surname shown beside it is matched by the word, whatever its case.
      {"presidents", with(presidentsFixture(), "m.tsv", "title=A Fact Named", "title=The FIRST Fact"),
       "presidents.tsv:2: the right picture \"Right1\" is captioned \"The FIRST Fact\", which names Ada First"},
      {"presidents",
       with(with(presidentsFixture(), "m.tsv", "Wrong1\tpicture\t150\t150\temoji",
                 "Wrong1\tpicture\t150\t150\ttile\ttitle=Firsts"),
            "presidents.tsv", "\tWrong1\tWrong1\tWrong1", "\tPortrait1\tThumb1\tWrong1"),
       "presidents.tsv:2: the third wrong picture \"Wrong1\" is captioned \"Firsts\", which names Ada First"},
      {"money", with(moneyFixture(), "money.tsv", "3\t2\tTwoPenny", "3\t2\tTwoPennies"),
       "money.tsv:6: picture \"TwoPennies\" is made by no resource manifest"},
      {"money", with(moneyFixture(), "money.tsv", "3\t2\t", "3\t1\t"),
       "money.tsv:6: level 3: 1 cents comes after 1 cents"},
      {"money", with(moneyFixture(), "money.tsv", "7\t1\t", "8\t1\t"), "money.tsv:13: the level is 1 to 7"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write(c.files);
    const Outcome r = run(c.kind);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(dir_.string() + "/" + c.message), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(out())) << "a broken table must not be written out";
  }
}

// A word a week holds twice on purpose passes once the file says so, for that week only; a
// declaration the week does not bear out is named.
TEST_F(ContentGen, ADeclaredRepeatPassesOnlyInItsWeek) {
  Files files = with(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tcat");
  files = with(files, "weeks-4.tsv", "@words\t2\n", "@words\t2\n@repeat\t2\tcat\n");
  write(files);
  Outcome r = run("quill");
  EXPECT_EQ(r.status, 0) << r.output;

  write(with(files, "weeks-4.tsv", "@repeat\t2\tcat", "@repeat\t3\tcat"));
  r = run("quill");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("week 2 holds \"cat\" twice"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("weeks-4.tsv:3: week 3 does not hold \"cat\" twice"), std::string::npos)
      << r.output;
}

// An edition that borrows the weeks it does not list from another gets all thirty, its own
// first; a base that does not exist is named.
TEST_F(ContentGen, ABaseEditionFillsTheWeeksLeftOut) {
  Files files = quillFixture();
  files["weeks-5.tsv"] = "@program\t5Quill\n@words\t2\n@base\t4Quill\n1\temu\tcat\n";
  write(files);
  Outcome r = run("quill");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string text = outText();
  const size_t fifth = text.find("kWeeks_5Quill[]");
  ASSERT_NE(fifth, std::string::npos);
  EXPECT_NE(text.find("/* 1 */ \"emu\", \"cat\",", fifth), std::string::npos);
  EXPECT_NE(text.find("/* 2 */ \"cat\", \"dog\",", fifth), std::string::npos);
  EXPECT_NE(text.find("/* 30 */ \"w30a\", \"w30b\",", fifth), std::string::npos);

  write(with(files, "weeks-5.tsv", "@base\t4Quill", "@base\t6Quill"));
  r = run("quill");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("weeks-5.tsv:1: @base 6Quill names no program"), std::string::npos)
      << r.output;
}

// A definition holds neither its word nor a part of it, except in a week that teaches
// prefixes or suffixes, where the parts are the lesson; the same definition in any other week
// of any edition is named. Every real word list of the suite keeps the rule.
TEST_F(ContentGen, OnlyAWeekOfPrefixesOrSuffixesDefinesWordsByTheirParts) {
  Files files = with(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tunkind");
  files = with(files, "words-a.tsv", "dog\t\ta pet", "unkind\t\tnot kind");
  write(files);
  Outcome r = run("quill");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("the definition of \"unkind\" holds \"kind\", a part of the word"), std::string::npos)
      << r.output;

  files = with(files, "weeks-4.tsv", "@words\t2\n", "@words\t2\n@parts\t2\n");
  write(files);
  r = run("quill");
  EXPECT_EQ(r.status, 0) << r.output;

  // An edition that takes the week from its base takes its lesson too; its own week is not one.
  files["weeks-5.tsv"] = "@program\t5Quill\n@words\t2\n@base\t4Quill\n3\tunkind\tant\n";
  write(files);
  r = run("quill");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("weeks-5.tsv:4: 5Quill week 3: the definition of \"unkind\""), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("5Quill week 2"), std::string::npos) << r.output;

  // The suite's own lists.
  fs::remove_all(dir_);
  fs::create_directories(dir_);
  const std::string cmd = std::string("'") + CONTENTGEN_PATH + "' quill --out '" + out().string() + "' --dir '" +
                          QUILL_DATA_DIR + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) output += buf.data();
  const int st = pclose(p);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << output;
}

}  // namespace
