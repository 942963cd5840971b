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

// One race with every field, two boards and one table of each kind, a colours header and a
// manifest with the race's logo and the level recordings.
Files arithmeticFixture() {
  return {
      {"races.tsv",
       "@race\tAddition\n"
       "title\t\"Addition\"\nmoduleName\t\"Addition\"\nmathPage\t1\nback\tkRaceBack\ntopIsN3\tno\n"
       "labelX\t250\t226\t25\t40\t\"+\"\t40\tbold\tcenter\n"
       "labelModule\t275\t36\t150\t30\t\"Addition\"\t24\tbold\tleft\n"
       "labelLevel\t380\t36\t150\t30\t\"Level \"\t24\tbold\tleft\n"
       "labelGo\t75\t226\t130\t44\t\"Ready...\"\t40\tplain\tleft\n"
       "top\t280\t165\t60\t48\t\"12\"\t52\tplain\tright\n"
       "second\t280\t218\t60\t48\t\"99\"\t52\tplain\tright\n"
       "answer\t44\t275\t294\t48\t\"24\"\t52\tplain\tright\n"
       "hint\t20\t335\t316\t36\t\"12 + 12 = 24\"\t48\tplain\tright\n"
       "big\t225\t170\t175\t175\t\"+\"\t300\tbold\tcenter\n"
       "bigName\t\"LabelBigPlus\"\nscoreDesignText\t\"Score: 0\"\nline1\t230\t270\t340\t270\n"
       "awards\tyes\nperiodLabel\tno\nlogo\tLogo240\nlogoWidth\t240\nlogoHeight\t50\n"
       "startPeriod\t90\nnextPeriod\t90\nclockPeriod\t1000\npagePeriod\t100\n"
       "ticks\t5\t15\t40\t50\t59\t60\t70\nendText\t\"Click here to end Race \"\n"
       "xNarrow\t250\nxWide\t240\nposingShowsEnd\tyes\nposingBlackensNameScore\tno\n"
       "jumpLevel\t10\njumpPrefix\t\"Level \"\nzeroNeedsJudgedZero\tno\nspaceAfterJudging\tno\n"
       "minusFloor\t3\nkeypadMinusFloor\t3\nplusCeiling\t10\nplusJumps\tyes\n"
       "timeOut\thide\tnameYellow\tscoreYellow\tbadges\nescape\thide\tnameYellow\tscoreYellow\n"
       "endLabel\tscore\nclickModule\tquit\nclickLevel\tquit\nclickTime\tquit\nclickMath\tnone\n"},
      {"leaderboards.tsv",
       "# seeds\n@board\tAddSubtract\n1\tAda Quorvin\t599\n2\tEuclid\t187\n3\tDaniel\t0\n\n@board\tEmpty\n"},
      {"levels.tsv",
       "@up\tAddition\n1\t50\n2\t100\n"
       "@bands\tDivision\n1\t100\t200\t1\t2\t3\n2\t200\t300\t2\t3\t4\n"
       "@ranges\tAddition\n1\t0\t3\n2\t1\t4\nother\t6\t100\n"
       "@sounds\tLevel\n1\tOne\n2\tTwo\n"},
      {"Colours.h", "inline const QColor kBlack(0, 0, 0);\ninline const QColor kRaceBack(188, 2, 6);  // races\n"},
      {"m.tsv",
       "Logo240\t\tpicture\t240\t50\tbanner\ttitle=Logo\nOne\tsound\t-\t-\tspeak\ttext=one\n"
       "Two\tsound\t-\t-\tspeak\ttext=two\n"},
  };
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
    else if (kind == "arithmetic")
      args = "--dir '" + dir_.string() + "' --colours '" + (dir_ / "Colours.h").string() + "' --manifest '" +
             (dir_ / "m.tsv").string() + "'";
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

  write(moneyFixture());
  r = run("money");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(outText().find("{2, \"TwoPenny\", nullptr}"), std::string::npos);

  // Every field of a race's ending is named, the flags it does not set as false; a board is
  // filled up to its eight places; a level table keeps its rows in order.
  write(arithmeticFixture());
  r = run("arithmetic");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string arithmetic = outText();
  for (const char* expected :
       {".timeOut = {.time = TimeAtEnd::Hide, .nameYellow = true, .scoreYellow = true, .hideEnd = false, "
        ".badges = true, .timeYellow = false, .keepPicture = false},",
        ".endLabel = {.time = TimeAtEnd::ShowScore, .nameYellow = false, .scoreYellow = false, .hideEnd = false, "
        ".badges = false, .timeYellow = false, .keepPicture = false},",
        ".back = &kRaceBack,", ".logo = \"Logo240\",", ".jumpPrefix = \"Level \",", ".clickMath = Click::None,",
        ".labelLevel = {.left = 380, .top = 36, .width = 150, .height = 30, .text = \"Level \", .size = 24, "
        ".bold = true, .align = fw::Align::Left},",
        ".ticks = {.level = 5, .say = 15, .ready = 40, .set = 50, .go = 59, .start = 60, .clock = 70},",
        "constinit const Board kAddSubtract{{\n    {\"Ada Quorvin\", 599},\n    {\"Euclid\", 187},\n    "
        "{\"Daniel\", 0},\n    {\"\", 0},\n    {\"\", 0},\n    {\"\", 0},\n    {\"\", 0},\n    {\"\", 0},\n}};",
        "const Band kDivisionBandsRows[] = {\n    {100, 200, 1, 2, 3},\n    {200, 300, 2, 3, 4},\n};",
        "const std::span<const Range> kAdditionRanges(kAdditionRangesRows);",
        "constinit const Range kAdditionOther{6, 100};",
        "const char* const kLevelSoundsRows[] = {\n    \"One\",\n    \"Two\",\n};"})
    EXPECT_NE(arithmetic.find(expected), std::string::npos) << expected << "\n" << arithmetic;
}

// A picture of the money race names its coins, and a row's coins are worth its amount: the
// build counts them as the child does.
TEST_F(ContentGen, CoinPicturesTellTheirValue) {
  const struct {
    const char* name;
    int cents;  // -1: the name tells no coins
  } cases[] = {
      {"OnePenny", 1},          {"NinePenny", 9},        {"NickelFourPenny", 9},
      {"TwoDimeOneNickel", 25}, {"DimeNickel", 15},      {"HalfDollar", 50},
      {"ThreeHalfDollar", 150}, {"HalfDollarFourDime", 90}, {"QuarterDimeNickel", 40},
      {"Red250x200", -1},       {"Two", -1},             {"DimeTwo", -1},
      {"OneTwoPenny", -1},      {"HalfPenny", -1},       {"penny", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int amount = c.cents > 0 ? c.cents : 5;
    Files files = with(moneyFixture(), "money.tsv", "1\t1\tOnePenny\t\n1\t2\tTwoPenny\t\n",
                       "1\t" + std::to_string(amount) + "\t" + c.name + "\t\n");
    files["m.tsv"] += std::string(c.name) + "\tpicture\t90\t90\tcoin\n";
    write(files);
    Outcome r = run("money");
    if (c.cents > 0) {
      EXPECT_EQ(r.status, 0) << r.output;
      // One cent more than the coins show is named.
      write(with(files, "money.tsv", "1\t" + std::to_string(amount) + "\t", "1\t" + std::to_string(amount + 1) + "\t"));
      r = run("money");
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find("money.tsv:1: the coins shown are worth " + std::to_string(amount) + " cents, not " +
                              std::to_string(amount + 1)),
                std::string::npos)
          << r.output;
    } else {
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find(std::string("money.tsv:1: picture \"") + c.name + "\" does not name its coins"),
                std::string::npos)
          << r.output;
    }
  }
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
      {"money", with(moneyFixture(), "money.tsv", "3\t2\tTwoPenny\t", "3\t2\tOnePenny\tTwoPenny"),
       "money.tsv:6: the coins shown are worth 3 cents, not 2"},
      // The names of pictures and recordings, misspelt or of the wrong kind.
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "logo\tLogo240", "logo\tLogo420"),
       "races.tsv:21: logo: picture \"Logo420\" is made by no resource manifest"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "logo\tLogo240", "logo\tOne"),
       "races.tsv:21: logo: \"One\" is a sound, not a picture"},
      {"arithmetic", with(arithmeticFixture(), "levels.tsv", "2\tTwo\n", "2\tToo\n"),
       "levels.tsv:13: sounds Level level 2: sound \"Too\" is made by no resource manifest"},
      {"arithmetic", with(arithmeticFixture(), "levels.tsv", "1\tOne\n", "1\tLogo240\n"),
       "levels.tsv:12: sounds Level level 1: \"Logo240\" is a picture, not a sound"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "back\tkRaceBack", "back\tkRaceBlack"),
       "races.tsv:5: back: colour \"kRaceBlack\" is not one of common/Colours.h"},
      // Every field once, each in its form and range.
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "awards\tyes\n", ""),
       "races.tsv:1: Addition: awards is not set"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "awards\tyes\n", "awards\tyes\nawards\tno\n"),
       "races.tsv:20: Addition: awards is set twice (first at line 19)"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "awards\tyes", "awards\ttrue"),
       "races.tsv:19: awards is yes or no (found \"true\")"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "awards\t", "award\t"),
       "races.tsv:19: Addition: \"award\" is no field of a race"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "\tscoreYellow\tbadges", "\tscoreYellow\tbadge"),
       "races.tsv:42: timeOut: \"badge\" is no flag of an ending"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "timeOut\thide", "timeOut\tshow"),
       "races.tsv:42: timeOut starts with what the time label does: hide, score or keep"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "\"Level \"\t24", "Level\t24"),
       "races.tsv:9: labelLevel's text is a text in double quotes (found Level)"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "hint\t20\t335\t316\t36", "hint\t20\t335\t316\t336"),
       "races.tsv:14: hint reaches out of the 800 x 600 window"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "\t50\t59\t60\t70", "\t50\t59\t59\t70"),
       "races.tsv:28: ticks: start (tick 59) does not come after go"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "logoHeight\t50", "logoHeight\t55"),
       "races.tsv:22: Addition: the logo's box is 240 x 55; Logo240 is drawn 240 x 50"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "minusFloor\t3", "minusFloor\t10"),
       "races.tsv:38: Addition: minusFloor 10 is not below plusCeiling 10"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "clickTime\tquit", "clickTime\tshowPeriod"),
       "races.tsv:47: Addition: showPeriod needs periodLabel yes"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "jumpLevel\t10", "jumpLevel\t0"),
       "races.tsv:34: jumpLevel is a number from 1 to 30 (found \"0\")"},
      // Boards and level tables.
      {"arithmetic", with(arithmeticFixture(), "leaderboards.tsv", "2\tEuclid\t187", "2\tEuclid\t600"),
       "leaderboards.tsv:4: AddSubtract: place 2 scores 600, more than place 1's 599"},
      {"arithmetic", with(arithmeticFixture(), "leaderboards.tsv", "3\tDaniel", "4\tDaniel"),
       "leaderboards.tsv:5: AddSubtract: place 3 is numbered \"4\""},
      {"arithmetic",
       with(arithmeticFixture(), "leaderboards.tsv", "@board\tEmpty\n",
            "@board\tEmpty\n1\ta\t9\n2\tb\t8\n3\tc\t7\n4\td\t6\n5\te\t5\n6\tf\t4\n7\tg\t3\n8\th\t2\n9\ti\t1\n"),
       "leaderboards.tsv:16: Empty: a board has 8 places"},
      {"arithmetic", with(arithmeticFixture(), "leaderboards.tsv", "@board\tEmpty", "@board\tAddSubtract"),
       "leaderboards.tsv:7: board AddSubtract is listed twice"},
      {"arithmetic", with(arithmeticFixture(), "races.tsv", "@race\tAddition", "@race\taddition"),
       "races.tsv:1: expected \"@race NAME\" (a name such as Addition)"},
      {"arithmetic", with(arithmeticFixture(), "levels.tsv", "2\t100\n", "2\t50\n"),
       "levels.tsv:3: up Addition level 2: 50 does not rise above the level before's 50"},
      {"arithmetic", with(arithmeticFixture(), "levels.tsv", "2\t1\t4\n", "2\t1\t2\n"),
       "levels.tsv:9: ranges Addition level 2: the range shrinks from the level before's 0 to 3"},
      {"arithmetic", with(arithmeticFixture(), "levels.tsv", "2\t200\t300\t2\t3\t4", "2\t200\t300\t2\t5\t4"),
       "levels.tsv:6: bands Division level 2: below, middle and above do not rise"},
      {"arithmetic", with(arithmeticFixture(), "levels.tsv", "1\t0\t3\n", "0\t0\t3\n"),
       "levels.tsv:8: ranges Addition: level 1 is numbered \"0\""},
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
