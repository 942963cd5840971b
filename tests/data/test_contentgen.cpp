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

#include "RunCommand.h"
#include "TableTest.h"

namespace fs = std::filesystem;

namespace {

using tabletest::Files;
using tabletest::With;

// A sound quill folder: 30 weeks of two words, their recordings, one key row and the
// abbreviations quiz of week 1.
Files quillFixture() {
  std::string weeks = "@program\t4Quill\n@words\t2\n1\tant\tbee\n2\tcat\tdog\n";
  std::string words =
      "ant\t\ta small insect\nbee\t\tan insect that makes honey\ncat\t\ta pet\ndog\t\ta pet\n"
      "ants\t\tmore than one ant\nemu\t\ta big bird\n";
  // A program with a week missing fails, so weeks 3 to 30 are filled with made-up words. Each name
  // holds its week number (w3a, w3b, up to w30b), so no word comes twice, and the definition
  // contains none of them.
  for (int w = 3; w <= 30; ++w) {
    const std::string a = "w" + std::to_string(w) + "a", b = "w" + std::to_string(w) + "b";
    weeks += std::to_string(w) + "\t" + a + "\t" + b + "\n";
    words += a + "\t\tword\n" + b + "\t\tword\n";
  }
  // The files hang together: the key ants needs its line in words-a.tsv, 4Quill in the key table
  // needs a weeks file, and row n of the abbreviations quiz has to answer with word n of week 1,
  // ant and then bee.
  return {
      {"weeks-4.tsv", weeks},
      {"words-a.tsv", words},
      {"keys.tsv", "# keys\n"},
      {"key-tables.tsv", "4Quill\tant's\tants\tbelonging to an ant\t\n"},
      {"abbreviations.tsv",
       "@answers\t4Quill\t1\nWhat is small\tant\tbee\tcat\tdog\nWhat flies\tbee\tant\tcat\tdog\n"},
  };
}

// Each line gives a name, its kind, width, height, the way it is drawn and then options.
// Presidents, money and sumquest share this manifest. The title option is the caption that the
// presidents check compares with the surname, so Right1's must not hold First.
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
    rows += std::to_string(level) + "\t1\tOnePenny\t\n" + std::to_string(level) + "\t2\tTwoPenny\t\n";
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
      {"Colours.h",
       "inline const QColor kBlack(0, 0, 0);\ninline const QColor kRaceBack(188, 2, 6);  // races\n"},
      {"m.tsv",
       "Logo240\t\tpicture\t240\t50\tbanner\ttitle=Logo\nOne\tsound\t-\t-\tspeak\ttext=one\n"
       "Two\tsound\t-\t-\tspeak\ttext=two\n"},
  };
}

// A test writes a set of files into its own scratch folder, runs the real tool on them through the
// shell and then looks at the exit status, the printed messages or the written source. The
// fixtures above are sound as they stand, so a failure comes from what the test has changed.
class ContentGen : public tabletest::ScratchFolderTest {
 protected:
  // Replaces files of the same name and leaves others where they are. A test that runs the tool
  // several times can so change one file and run again; where leftovers would matter the folder is
  // emptied first.
  void write(const Files& files) {
    for (const auto& [name, text] : files) {
      fs::create_directories((dir_ / name).parent_path());
      // The stream is a temporary: it closes at the end of this statement, so the text is in the
      // file before the tool starts. Binary mode keeps the line ends as written.
      std::ofstream(dir_ / name, std::ios::binary) << text;
    }
  }

  // Each kind takes its own options: quill a folder, sqbank the quiz list and the bank's folder,
  // sumquest the list and a manifest, arithmetic a folder, the colours header and a manifest. The
  // last branch serves money and presidents. A new kind needs a branch here, or it is given the
  // presidents' table.
  Outcome run(const std::string& kind) {
    std::string args;
    if (kind == "quill") args = "--dir '" + dir_.string() + "'";
    else if (kind == "sqbank")
      args = "--data '" + (dir_ / "quizzes.tsv").string() + "' --dir '" + (dir_ / "bank").string() + "'";
    else if (kind == "sumquest")
      args =
          "--data '" + (dir_ / "quizzes.tsv").string() + "' --manifest '" + (dir_ / "m.tsv").string() + "'";
    else if (kind == "arithmetic")
      args = "--dir '" + dir_.string() + "' --colours '" + (dir_ / "Colours.h").string() + "' --manifest '" +
             (dir_ / "m.tsv").string() + "'";
    else
      args = "--data '" + (dir_ / (kind == "money" ? "money.tsv" : "presidents.tsv")).string() +
             "' --manifest '" + (dir_ / "m.tsv").string() + "'";
    // The error output goes into the pipe too, so the messages reach the outcome's text. The
    // single quotes keep a path with spaces in one piece.
    return RunCommand(std::string("'") + CONTENTGEN_PATH + "' " + kind + " --out '" + out().string() + "' " +
                      args + " 2>&1");
  }

  // The run on `files` alone fails with `message` (a path in the folder, then what is wrong)
  // and writes nothing.
  void expectBroken(const std::string& kind, const Files& files, const std::string& message) {
    SCOPED_TRACE(message);
    // Starts from nothing, so that neither a file of the last case nor its output can decide this
    // one.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write(files);
    const Outcome r = run(kind);
    // Exactly 1 is the tool's own refusal; a shell that cannot find the program ends with 127,
    // which must not count as a broken table found.
    EXPECT_EQ(r.status, 1) << r.output;
    // The folder is part of the text looked for, so the message has to carry the file's full path.
    // What follows the given message is left open, which lets a case give just the beginning.
    EXPECT_NE(r.output.find(dir_.string() + "/" + message), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(out())) << "a broken table must not be written out";
  }

  // No test makes the folder out, so a run that succeeds has to have made it.
  fs::path out() const { return dir_ / "out" / "content.cpp"; }
  std::string outText() const {
    std::ifstream in(out());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
};

TEST_F(ContentGen, SoundTablesAreWrittenOut) {
  // The four kinds run one after another in one folder and write to the same output file, so each
  // result is read before the next run replaces it.
  write(quillFixture());
  Outcome r = run("quill");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string quill = outText();
  EXPECT_NE(quill.find("/* 2 */ \"cat\", \"dog\","), std::string::npos) << quill;
  // The fourth field of the key row is empty, which is written as nullptr rather than as an empty
  // text.
  EXPECT_NE(quill.find("{\"ant's\", \"ants\", \"belonging to an ant\", nullptr}"), std::string::npos);
  EXPECT_NE(quill.find("kAbbreviationWeek = 1;"), std::string::npos);

  write(presidentsFixture());
  r = run("presidents");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(outText().find("static_assert(kPresidentCount == 1"), std::string::npos);
  // Pictures are written as the programs hold them, checked names; texts stay plain.
  EXPECT_NE(outText().find("\"First President\", PIC(\"Portrait1\"), PIC(\"Thumb1\")"), std::string::npos)
      << outText();

  write(moneyFixture());
  r = run("money");
  ASSERT_EQ(r.status, 0) << r.output;
  EXPECT_NE(outText().find("{2, PIC(\"TwoPenny\"), {}}"), std::string::npos);

  // Every field of a race's ending is named, the flags it does not set as false; a board is
  // filled up to its eight places; a level table keeps its rows in order.
  write(arithmeticFixture());
  r = run("arithmetic");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string arithmetic = outText();
  // These texts have to match to the letter, with line breaks and indents. They show what the
  // words in the tables turn into: endLabel score becomes ShowScore, the seven numbers of ticks
  // get a name each, and the row other of a ranges table becomes a constant of its own, {6, 100}.
  // AddSubtract has three rows, so five empty places follow.
  for (
      const char* expected :
      {".timeOut = {.time = TimeAtEnd::Hide, .nameYellow = true, .scoreYellow = true, .hideEnd = false, "
       ".badges = true, .timeYellow = false, .keepPicture = false},",
       ".endLabel = {.time = TimeAtEnd::ShowScore, .nameYellow = false, .scoreYellow = false, .hideEnd = false, "
       ".badges = false, .timeYellow = false, .keepPicture = false},",
       ".back = &kRaceBack,", ".logo = PIC(\"Logo240\"),", ".jumpPrefix = \"Level \",",
       ".clickMath = Click::None,",
       ".labelLevel = {.left = 380, .top = 36, .width = 150, .height = 30, .text = \"Level \", .size = 24, "
       ".bold = true, .align = fw::Align::Left},",
       ".ticks = {.level = 5, .say = 15, .ready = 40, .set = 50, .go = 59, .start = 60, .clock = 70},",
       "constinit const Board kAddSubtract{{\n    {\"Ada Quorvin\", 599},\n    {\"Euclid\", 187},\n    "
       "{\"Daniel\", 0},\n    {\"\", 0},\n    {\"\", 0},\n    {\"\", 0},\n    {\"\", 0},\n    {\"\", 0},\n}};",
       "const Band kDivisionBandsRows[] = {\n    {100, 200, 1, 2, 3},\n    {200, 300, 2, 3, 4},\n};",
       "const std::span<const Range> kAdditionRanges(kAdditionRangesRows);",
       "constinit const Range kAdditionOther{6, 100};",
       "const fw::SoundName kLevelSoundsRows[] = {\n    SND(\"One\"),\n    SND(\"Two\"),\n};"})
    EXPECT_NE(arithmetic.find(expected), std::string::npos) << expected << "\n" << arithmetic;
}

// A picture of the money race names its coins, and a row's coins are worth its amount: the
// build counts them as the child does.
TEST_F(ContentGen, CoinPicturesTellTheirValue) {
  // A name is read as coins with an optional count before each: NickelFourPenny is 5 + 4 = 9,
  // HalfDollarFourDime 50 + 40 = 90. A count with no coin after it (Two, DimeTwo), two counts in a
  // row (OneTwoPenny), an unknown coin or a small first letter makes the whole name tell nothing,
  // not just that part.
  const struct {
    const char* name;
    int cents;  // -1: the name tells no coins
  } cases[] = {
      {"OnePenny", 1},
      {"NinePenny", 9},
      {"NickelFourPenny", 9},
      {"TwoDimeOneNickel", 25},
      {"DimeNickel", 15},
      {"HalfDollar", 50},
      {"ThreeHalfDollar", 150},
      {"HalfDollarFourDime", 90},
      {"QuarterDimeNickel", 40},
      {"Red250x200", -1},
      {"Two", -1},
      {"DimeTwo", -1},
      {"OneTwoPenny", -1},
      {"HalfPenny", -1},
      {"penny", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A name that tells no coins still needs an amount in its row; 5 fills the field, and the run
    // has to fail because of the name.
    const int amount = c.cents > 0 ? c.cents : 5;
    // Both rows of level 1 give way to one. Amounts have to rise inside a level, so the 2 cents of
    // the second row could not stay after a row of, say, 150.
    Files files = With(moneyFixture(), "money.tsv", "1\t1\tOnePenny\t\n1\t2\tTwoPenny\t\n",
                       "1\t" + std::to_string(amount) + "\t" + c.name + "\t\n");
    // The picture has to be in the manifest, or the run would fail because of that and not because
    // of its coins.
    files["m.tsv"] += std::string(c.name) + "\tpicture\t90\t90\tcoin\n";
    write(files);
    Outcome r = run("money");
    if (c.cents > 0) {
      EXPECT_EQ(r.status, 0) << r.output;
      // One cent more than the coins show is named.
      write(With(files, "money.tsv", "1\t" + std::to_string(amount) + "\t",
                 "1\t" + std::to_string(amount + 1) + "\t"));
      r = run("money");
      EXPECT_EQ(r.status, 1) << r.output;
      // NickelFourPenny, for example, now stands beside 10: the message has to give both the 9
      // cents shown and the 10 of the row.
      EXPECT_NE(r.output.find("money.tsv:1: the coins shown are worth " + std::to_string(amount) +
                              " cents, not " + std::to_string(amount + 1)),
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
  // Each case changes a sound set in one place, or in two where the fault needs it, so the message
  // can be traced to that change. With replaces the first match and fails the test when there is
  // none, which shows that a fixture's text no longer fits its case.
  const struct {
    const char* kind;
    Files files;
    const char* message;
  } cases[] = {
      {"quill", With(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat"),
       "weeks-4.tsv:4: week 2 has 1 words; 4Quill has 2 a week"},
      {"quill", With(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tcat"),
       "weeks-4.tsv:4: week 2 holds \"cat\" twice"},
      {"quill", With(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tyak"),
       "weeks-4.tsv:4: 4Quill week 2: \"yak\" has no recording"},
      {"quill", With(quillFixture(), "weeks-4.tsv", "30\tw30a\tw30b\n", ""),
       "weeks-4.tsv:1: 4Quill has no week 30"},
      {"quill", With(quillFixture(), "weeks-4.tsv", "2\tcat", "31\tcat"),
       "weeks-4.tsv:4: a row starts with its week number, 1 to 30"},
      {"quill", With(quillFixture(), "words-a.tsv", "dog\t\ta pet", "dog\t\t"),
       "words-a.tsv:4: a recording needs three fields"},
      {"quill", With(quillFixture(), "key-tables.tsv", "\tants\t", "\tantz\t"),
       "key-tables.tsv:1: key \"antz\" of \"ant's\" has no recording"},
      {"quill", With(quillFixture(), "key-tables.tsv", "4Quill\t", "9Quill\t"),
       "key-tables.tsv:1: program \"9Quill\" has no weeks file"},
      {"quill", With(quillFixture(), "abbreviations.tsv", "What flies\tbee", "What flies\tbug"),
       "abbreviations.tsv:3: row 2 answers \"bug\" but word 2 of the week is \"bee\""},
      {"quill", With(quillFixture(), "words-a.tsv", "cat\t\ta pet", "cat\t\ta pet, like a wildcat"),
       "words-a.tsv:3: 4Quill week 2: the definition of \"cat\" holds \"wildcat\", the word itself"},
      {"quill",
       With(With(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tdogsled"), "words-a.tsv",
            "dog\t\ta pet", "dogsled\t\ta sled pulled by dogs"),
       "words-a.tsv:4: 4Quill week 2: the definition of \"dogsled\" holds \"sled\", a part of the word"},
      {"quill",
       With(quillFixture(), "key-tables.tsv", "4Quill\tant's\tants\tbelonging to an ant\t\n",
            "4Quill\tant'd\tants\tthe contraction of ant would\tant had\n"),
       "key-tables.tsv:1: \"ant'd\" is defined as \"the contraction of ant would\" but listed as \"ant had\""},
      {"quill", With(quillFixture(), "weeks-4.tsv", "@words\t2\n", "@words\t2\n@parts\t31\n"),
       "weeks-4.tsv:3: @parts needs a week number, 1 to 30"},
      {"presidents", With(presidentsFixture(), "presidents.tsv", "\tA fact.\t", "\tshe was the FIRST\t"),
       "presidents.tsv:2: the fact repeats the second hint"},
      {"presidents",
       With(presidentsFixture(), "presidents.tsv", "\tShe was the first.\tA fact.\t",
            "\tShe was the first to sail the sea.\tAda First was the first to sail the Sea, in 1800.\t"),
       "presidents.tsv:2: the fact repeats \"was the first to sail the sea\" of the second hint"},
      {"presidents", With(presidentsFixture(), "presidents.tsv", "\tB\tC\tD\t", "\tB\tC\t"),
       "presidents.tsv:2: a president row has 16 fields, this one 15"},
      {"presidents", With(presidentsFixture(), "presidents.tsv", "\tThumb1\t", "\t\t"),
       "presidents.tsv:2: the thumbnail is empty"},
      {"presidents", With(presidentsFixture(), "presidents.tsv", "Portrait1", "Portriat1"),
       "presidents.tsv:2: the portrait \"Portriat1\" is made by no resource manifest"},
      {"presidents",
       With(presidentsFixture(), "presidents.tsv", "\tWrong1\tWrong1\tWrong1", "\tWrong1\tRight1\tWrong1"),
       "presidents.tsv:2: the right picture \"Right1\" is offered as wrong"},
      // A card captioned with the surname shown beside it is matched by the word, whatever its case.
      {"presidents", With(presidentsFixture(), "m.tsv", "title=A Fact Named", "title=The FIRST Fact"),
       "presidents.tsv:2: the right picture \"Right1\" is captioned \"The FIRST Fact\", which names Ada First"},
      {"presidents",
       With(With(presidentsFixture(), "m.tsv", "Wrong1\tpicture\t150\t150\temoji",
                 "Wrong1\tpicture\t150\t150\ttile\ttitle=Firsts"),
            "presidents.tsv", "\tWrong1\tWrong1\tWrong1", "\tPortrait1\tThumb1\tWrong1"),
       "presidents.tsv:2: the third wrong picture \"Wrong1\" is captioned \"Firsts\", which names Ada First"},
      {"money", With(moneyFixture(), "money.tsv", "3\t2\tTwoPenny", "3\t2\tTwoPennies"),
       "money.tsv:6: picture \"TwoPennies\" is made by no resource manifest"},
      {"money", With(moneyFixture(), "money.tsv", "3\t2\t", "3\t1\t"),
       "money.tsv:6: level 3: 1 cents comes after 1 cents"},
      {"money", With(moneyFixture(), "money.tsv", "7\t1\t", "8\t1\t"), "money.tsv:13: the level is 1 to 7"},
      {"money", With(moneyFixture(), "money.tsv", "3\t2\tTwoPenny\t", "3\t2\tOnePenny\tTwoPenny"),
       "money.tsv:6: the coins shown are worth 3 cents, not 2"},
      // The names of pictures and recordings, misspelt or of the wrong kind.
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "logo\tLogo240", "logo\tLogo420"),
       "races.tsv:21: logo: picture \"Logo420\" is made by no resource manifest"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "logo\tLogo240", "logo\tOne"),
       "races.tsv:21: logo: \"One\" is a sound, not a picture"},
      {"arithmetic", With(arithmeticFixture(), "levels.tsv", "2\tTwo\n", "2\tToo\n"),
       "levels.tsv:13: sounds Level level 2: sound \"Too\" is made by no resource manifest"},
      {"arithmetic", With(arithmeticFixture(), "levels.tsv", "1\tOne\n", "1\tLogo240\n"),
       "levels.tsv:12: sounds Level level 1: \"Logo240\" is a picture, not a sound"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "back\tkRaceBack", "back\tkRaceBlack"),
       "races.tsv:5: back: colour \"kRaceBlack\" is not one of common/Colours.h"},
      // Every field once, each in its form and range.
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "awards\tyes\n", ""),
       "races.tsv:1: Addition: awards is not set"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "awards\tyes\n", "awards\tyes\nawards\tno\n"),
       "races.tsv:20: Addition: awards is set twice (first at line 19)"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "awards\tyes", "awards\ttrue"),
       "races.tsv:19: awards is yes or no (found \"true\")"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "awards\t", "award\t"),
       "races.tsv:19: Addition: \"award\" is no field of a race"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "\tscoreYellow\tbadges", "\tscoreYellow\tbadge"),
       "races.tsv:42: timeOut: \"badge\" is no flag of an ending"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "timeOut\thide", "timeOut\tshow"),
       "races.tsv:42: timeOut starts with what the time label does: hide, score or keep"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "\"Level \"\t24", "Level\t24"),
       "races.tsv:9: labelLevel's text is a text in double quotes (found Level)"},
      {"arithmetic",
       With(arithmeticFixture(), "races.tsv", "hint\t20\t335\t316\t36", "hint\t20\t335\t316\t336"),
       "races.tsv:14: hint reaches out of the 800 x 600 window"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "\t50\t59\t60\t70", "\t50\t59\t59\t70"),
       "races.tsv:28: ticks: start (tick 59) does not come after go"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "logoHeight\t50", "logoHeight\t55"),
       "races.tsv:22: Addition: the logo's box is 240 x 55; Logo240 is drawn 240 x 50"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "minusFloor\t3", "minusFloor\t10"),
       "races.tsv:38: Addition: minusFloor 10 is not below plusCeiling 10"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "clickTime\tquit", "clickTime\tshowPeriod"),
       "races.tsv:47: Addition: showPeriod needs periodLabel yes"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "jumpLevel\t10", "jumpLevel\t0"),
       "races.tsv:34: jumpLevel is a number from 1 to 30 (found \"0\")"},
      // Boards and level tables.
      {"arithmetic", With(arithmeticFixture(), "leaderboards.tsv", "2\tEuclid\t187", "2\tEuclid\t600"),
       "leaderboards.tsv:4: AddSubtract: place 2 scores 600, more than place 1's 599"},
      {"arithmetic", With(arithmeticFixture(), "leaderboards.tsv", "3\tDaniel", "4\tDaniel"),
       "leaderboards.tsv:5: AddSubtract: place 3 is numbered \"4\""},
      {"arithmetic",
       With(
           arithmeticFixture(), "leaderboards.tsv", "@board\tEmpty\n",
           "@board\tEmpty\n1\ta\t9\n2\tb\t8\n3\tc\t7\n4\td\t6\n5\te\t5\n6\tf\t4\n7\tg\t3\n8\th\t2\n9\ti\t1\n"),
       "leaderboards.tsv:16: Empty: a board has 8 places"},
      {"arithmetic", With(arithmeticFixture(), "leaderboards.tsv", "@board\tEmpty", "@board\tAddSubtract"),
       "leaderboards.tsv:7: board AddSubtract is listed twice"},
      {"arithmetic", With(arithmeticFixture(), "races.tsv", "@race\tAddition", "@race\taddition"),
       "races.tsv:1: expected \"@race NAME\" (a name such as Addition)"},
      {"arithmetic", With(arithmeticFixture(), "levels.tsv", "2\t100\n", "2\t50\n"),
       "levels.tsv:3: up Addition level 2: 50 does not rise above the level before's 50"},
      {"arithmetic", With(arithmeticFixture(), "levels.tsv", "2\t1\t4\n", "2\t1\t2\n"),
       "levels.tsv:9: ranges Addition level 2: the range shrinks from the level before's 0 to 3"},
      {"arithmetic", With(arithmeticFixture(), "levels.tsv", "2\t200\t300\t2\t3\t4", "2\t200\t300\t2\t5\t4"),
       "levels.tsv:6: bands Division level 2: below, middle and above do not rise"},
      {"arithmetic", With(arithmeticFixture(), "levels.tsv", "1\t0\t3\n", "0\t0\t3\n"),
       "levels.tsv:8: ranges Addition: level 1 is numbered \"0\""},
  };
  for (const auto& c : cases) expectBroken(c.kind, c.files, c.message);
}

// A word a week holds twice on purpose passes once the file says so, for that week only; a
// declaration the week does not bear out is named.
TEST_F(ContentGen, ADeclaredRepeatPassesOnlyInItsWeek) {
  Files files = With(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tcat");
  files = With(files, "weeks-4.tsv", "@words\t2\n", "@words\t2\n@repeat\t2\tcat\n");
  write(files);
  Outcome r = run("quill");
  EXPECT_EQ(r.status, 0) << r.output;

  // Moving the declaration to week 3 makes two faults at once, and one run has to name both: week
  // 2 repeats a word undeclared, and week 3, which holds w3a and w3b, does not repeat cat.
  write(With(files, "weeks-4.tsv", "@repeat\t2\tcat", "@repeat\t3\tcat"));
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
  // The base comes before the one week this edition lists itself. Week 1 differs from 4Quill's ant
  // and bee, so the output tells an own week from a borrowed one.
  files["weeks-5.tsv"] = "@program\t5Quill\n@words\t2\n@base\t4Quill\n1\temu\tcat\n";
  write(files);
  Outcome r = run("quill");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string text = outText();
  const size_t fifth = text.find("kWeeks_5Quill[]");
  // The searches below start at this place, since 4Quill's table holds the same texts for weeks 2
  // and 30 and its rows could answer for 5Quill's. Not finding it has to stop the test, as npos is
  // no place to start from.
  ASSERT_NE(fifth, std::string::npos);
  EXPECT_NE(text.find("/* 1 */ \"emu\", \"cat\",", fifth), std::string::npos);
  EXPECT_NE(text.find("/* 2 */ \"cat\", \"dog\",", fifth), std::string::npos);
  EXPECT_NE(text.find("/* 30 */ \"w30a\", \"w30b\",", fifth), std::string::npos);

  write(With(files, "weeks-5.tsv", "@base\t4Quill", "@base\t6Quill"));
  r = run("quill");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("weeks-5.tsv:1: @base 6Quill names no program"), std::string::npos) << r.output;
}

// A definition holds neither its word nor a part of it, except in a week that teaches
// prefixes or suffixes, where the parts are the lesson; the same definition in any other week
// of any edition is named. Every real word list of the suite keeps the rule.
TEST_F(ContentGen, OnlyAWeekOfPrefixesOrSuffixesDefinesWordsByTheirParts) {
  Files files = With(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", "2\tcat\tunkind");
  files = With(files, "words-a.tsv", "dog\t\ta pet", "unkind\t\tnot kind");
  write(files);
  Outcome r = run("quill");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("the definition of \"unkind\" holds \"kind\", a part of the word"),
            std::string::npos)
      << r.output;

  // Nothing but the @parts line for week 2 is added, so passing now shows that the directive is
  // the reason.
  files = With(files, "weeks-4.tsv", "@words\t2\n", "@words\t2\n@parts\t2\n");
  write(files);
  r = run("quill");
  EXPECT_EQ(r.status, 0) << r.output;

  // An edition that takes the week from its base takes its lesson too; its own week is not one.
  files["weeks-5.tsv"] = "@program\t5Quill\n@words\t2\n@base\t4Quill\n3\tunkind\tant\n";
  write(files);
  r = run("quill");
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("words-a.tsv:4: 5Quill week 3: the definition of \"unkind\""), std::string::npos)
      << r.output;
  EXPECT_EQ(r.output.find("5Quill week 2"), std::string::npos) << r.output;

  // The suite's own lists.
  fs::remove_all(dir_);
  // Emptied so that the output is this run's; the tables themselves come from QUILL_DATA_DIR,
  // which is also why the command is put together here and not by run.
  fs::create_directories(dir_);
  const std::string cmd = std::string("'") + CONTENTGEN_PATH + "' quill --out '" + out().string() +
                          "' --dir '" + QUILL_DATA_DIR + "' 2>&1";
  FILE* p = popen(cmd.c_str(), "r");
  ASSERT_NE(p, nullptr);
  std::string output;
  std::array<char, 512> buf{};
  while (fgets(buf.data(), buf.size(), p)) output += buf.data();
  // pclose waits for the tool to end and gives its status in the form wait uses, so it is read
  // with the two macros; an end by a signal fails the check.
  const int st = pclose(p);
  EXPECT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0) << output;
}

// A part of the word is found inside a longer word of the definition and however short and
// common it is; the message names the definition's own line. Letters that only happen to
// match are no part: "out" of "scout" follows no syllable, "the" of "they" is a word every
// sentence needs.
TEST_F(ContentGen, APartOfTheWordIsFoundInsideLongerWordsOfItsDefinition) {
  // Some words come twice to show both sides: bookcase fails with books in its definition and
  // passes with shelves for things to read, airport fails with airplanes and passes with planes.
  // shark and sharp share their first four letters, but that makes no part, so the definition
  // passes.
  const struct {
    const char* word;
    const char* definition;
    // The word of the definition as the message quotes it, which is the whole word and not the
    // part found in it: airplanes, not air.
    const char* holds;  // empty: the definition keeps the rule
  } cases[] = {
      {"bookcase", "a set of shelves for books", "books"},
      {"airport", "a place where airplanes take off and land", "airplanes"},
      {"asleep", "sleeping; not awake", "sleeping"},
      {"everything", "all things", "things"},
      {"natural", "made by nature, not by people", "nature"},
      {"anymore", "any longer; now", "any"},
      {"outdoors", "outside, in the open air", "outside"},
      {"monday", "the start of the school week, after sunday", "sunday"},
      {"bookcase", "a piece of furniture with shelves for things to read", ""},
      {"airport", "a place where planes take off and land", ""},
      {"scout", "a person sent out to look around", ""},
      {"they", "the people spoken of", ""},
      {"shark", "a big fish with sharp teeth", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.word);
    // The words a part is made of are known to the lists: each has a recording of its own.
    Files files = With(quillFixture(), "weeks-4.tsv", "2\tcat\tdog", std::string("2\tcat\t") + c.word);
    files = With(files, "words-a.tsv", "dog\t\ta pet", std::string(c.word) + "\t\t" + c.definition);
    // A second word file, read together with words-a.tsv. book, air, sleep, thing, out and day are
    // parts that failing cases are built on, and sun is the rest of sunday. planes is here too,
    // yet it does not make the definition of airport fail, since airport has no such part.
    files["words-b.tsv"] =
        "book\t\tpages to read\nair\t\twhat we breathe\nsleep\t\tto rest\nthing\t\tan object\n"
        "out\t\tnot in\nday\t\tfrom morning to night\nsun\t\tour star\nplanes\t\tjets\nside\t\tan edge\n";
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    write(files);
    const Outcome r = run("quill");
    if (*c.holds) {
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find(dir_.string() + "/words-a.tsv:4: 4Quill week 2: the definition of \"" + c.word +
                              "\" holds \"" + c.holds + "\""),
                std::string::npos)
          << r.output;
    } else {
      EXPECT_EQ(r.status, 0) << r.output;
    }
  }
}

}  // namespace

// Sumquest: a list of two quizzes and their banks of twenty questions, the first with a
// picture of every kind that takes more than a text.
Files sumquestFixture() {
  // Each text is the picture part of a question row: the kind, then its fields behind tabs. Lists
  // inside a field are split by semicolons (jugs, sides, places) or spaces (coins, distances).
  // There are fourteen, one for each of the first fourteen questions; one more here means a change
  // to the 14 below.
  const char* pictures[] = {
      "clock\t3:00",
      "clock\t11:45\t15 minutes later?",
      "jugs\t1 cup;1;milk\t1 cup;0.5",
      "angle\t90",
      "shape\tsquare\t5 in;5 in;5 in;5 in",
      "solid\tbox\t4 cm;3 cm;2 cm",
      "thermometer\tC\t-10\t40\t-5",
      "ice water\tF\t0\t100\tWater freezes at ?",
      "coins\t25 10 1\t2\tCount it.",
      "ruler\t12\tinches\t7\tpencil",
      "lines\tray",
      "scale\t2 kg\tpumpkin",
      "calendar\tMay\t31\t4\t20",
      "track\tPark;Zoo;Library\t3 km, then 2 km\t0 3 5",
  };
  // The first quiz opens with a comment and its tone, so its question i is on line i + 2; the
  // second has the tone alone and starts one line earlier. The tones are three colour parts, at
  // most 255 each.
  std::string first = "# the first quiz\n@tone\t116,192,252\n", second = "@tone\t255,168,168\n";
  for (int i = 1; i <= 20; ++i) {
    const std::string row =
        "Question " + std::to_string(i) + "?\tright\twrong a\twrong b\twrong c\tA hint.\t";
    // Questions 15 to 20 get a card with their number, such as big 15. Each row's text is its own,
    // so question 15 can be replaced alone by the broken cases.
    first += row + (i <= 14 ? pictures[i - 1] : "card\tbig " + std::to_string(i)) + "\n";
    second += row + "card\tbig\tsmall\n";
  }
  // The list puts Second before First although First has the lower keys, so menu order and key
  // order differ and the tests can tell them apart. A quiz's file is named after the quiz: First
  // Quiz is read from bank/first-quiz.tsv. First key 1 covers keys 1 to 20, first key 21 covers 21
  // to 40.
  return {{"qualities.tsv", "# quality, words, options\nlong\tlong;far\ta road;a river\n"},
          {"quizzes.tsv",
           "# control, left, top, width, quiz, picture, first key\n"
           "Second\t285\t136\t255\tSecond Quiz\tPortrait1\t21\n"
           "First\t20\t136\t260\tFirst Quiz\tThumb1\t1\n"},
          {"bank/first-quiz.tsv", first},
          {"bank/second-quiz.tsv", second},
          {"m.tsv", kManifest}};
}

TEST_F(ContentGen, SumquestsQuizListAndBankAreWrittenOut) {
  write(sumquestFixture());
  Outcome r = run("sumquest");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string list = outText();
  // In menu order, each with the offset of its rows.
  const size_t second = list.find("{\"Second\", 285, 136, 255, \"Second Quiz\", PIC(\"Portrait1\"), 20},");
  // The first key less one is the offset: key 1 gives 0, key 21 gives 20.
  const size_t first = list.find("{\"First\", 20, 136, 260, \"First Quiz\", PIC(\"Thumb1\"), 0},");
  // Both have to be found before their order means anything: were First missing, its npos, the
  // largest value, would make the comparison pass.
  EXPECT_NE(second, std::string::npos) << list;
  EXPECT_NE(first, std::string::npos) << list;
  EXPECT_LT(second, first) << list;

  r = run("sqbank");
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string bank = outText();
  // In key order, every picture a call of the drawing code with the row's fields.
  EXPECT_LT(bank.find("{\"First Quiz\", 0, QColor(116, 192, 252),"),
            bank.find("{\"Second Quiz\", 20, QColor(255, 168, 168),"));
  // Fields left out get a value in the call: the jug without a drink holds kWater, and the angle
  // without its second field gets false. Numbers are written in the form the call takes, so the
  // ruler's reading 7 becomes 7.0 while its length 12 stays whole.
  for (
      const char* call :
      {"Clock(3, 0)", "Clock(11, 45, \"15 minutes later?\")",
       "Jugs({{\"1 cup\", 1.0, kMilk}, {\"1 cup\", 0.5, kWater}})", "Angle(90, false)",
       "Shape(\"square\", QStringList{\"5 in\", \"5 in\", \"5 in\", \"5 in\"})",
       "Solid(\"box\", QStringList{\"4 cm\", \"3 cm\", \"2 cm\"})", "Thermometer(QChar('C'), -10, 40, -5)",
       "IceWaterThermometer(QChar('F'), 0, 100, \"Water freezes at ?\")",
       "Coins(std::vector<int>{25, 10, 1}, 2, \"Count it.\")", "Ruler(12, \"inches\", 7.0, \"pencil\")",
       "Lines(\"ray\")", "Scale(\"2 kg\", \"pumpkin\")", "Calendar(\"May\", 31, 4, 20)",
       "Track(QStringList{\"Park\", \"Zoo\", \"Library\"}, \"3 km, then 2 km\", std::vector<double>{0.0, 3.0, 5.0})",
       "Card(\"big 15\")", "Card(\"big\", \"small\")"})
    EXPECT_NE(bank.find(call), std::string::npos) << call << "\n" << bank;
  EXPECT_NE(
      bank.find(
          "{\"Question 1?\", \"right\", \"wrong a\", \"wrong b\", \"wrong c\",\n            \"A hint.\",\n"),
      std::string::npos)
      << bank;
  // Each row knows its line for the messages of the checks that need Qt; the qualities come along.
  EXPECT_NE(bank.find("bank/first-quiz.tsv:3\"}"), std::string::npos) << bank;
  EXPECT_NE(bank.find("{\"long\", {\"long\", \"far\"},\n       {\"a road\", \"a river\"}}"),
            std::string::npos)
      << bank;
}

// One fault each in the quiz list or a quiz's questions; the message names the file and line.
TEST_F(ContentGen, BrokenSumquestTablesFailWithFileAndLine) {
  const std::string row15 = "Question 15?\tright\twrong a\twrong b\twrong c\tA hint.\tcard\tbig 15";
  // Puts another row in the place of question 15. The line break is not part of the text replaced,
  // so an empty row leaves a blank line, which does not count as a question: 19 are left.
  auto bankRow = [&](const std::string& to) {
    return With(sumquestFixture(), "bank/first-quiz.tsv", row15, to);
  };
  const struct {
    const char* kind;
    // Renaming Second Quiz to Third Quiz makes two faults, a file without a quiz and a quiz
    // without a file; two cases use the same change, one for each message.
    Files files;
    const char* message;
  } cases[] = {
      // The quiz list.
      {"sumquest", With(sumquestFixture(), "quizzes.tsv", "Thumb1", "Tumb1"),
       "quizzes.tsv:3: picture \"Tumb1\" is made by no resource manifest"},
      {"sumquest", With(sumquestFixture(), "quizzes.tsv", "First Quiz", "second quiz"),
       "quizzes.tsv:3: quiz \"second quiz\" is listed twice"},
      {"sumquest", With(sumquestFixture(), "quizzes.tsv", "Thumb1\t1", "Thumb1\t41"),
       "quizzes.tsv:2: the keys 1 to 20 belong to no quiz"},
      {"sumquest", With(sumquestFixture(), "quizzes.tsv", "Thumb1\t1", "Thumb1\t2"),
       "quizzes.tsv:3: the first key of a quiz is 1, 21, 41, ... (found \"2\")"},
      {"sumquest", With(sumquestFixture(), "quizzes.tsv", "\t260\t", "\t\t"),
       "quizzes.tsv:3: left, top and width are whole numbers of pixels"},
      {"sqbank", With(sumquestFixture(), "quizzes.tsv", "Second\t", "First\t"),
       "quizzes.tsv:3: control \"First\" is named twice"},
      // The files of the bank.
      {"sqbank", With(sumquestFixture(), "quizzes.tsv", "Second Quiz", "Third Quiz"),
       "bank/second-quiz.tsv: is the file of no quiz of"},
      {"sqbank", With(sumquestFixture(), "quizzes.tsv", "Second Quiz", "Third Quiz"),
       "bank/third-quiz.tsv: cannot be read"},
      {"sqbank", With(sumquestFixture(), "bank/second-quiz.tsv", "@tone\t255,168,168\n", ""),
       "bank/second-quiz.tsv:1: no @tone line"},
      {"sqbank", With(sumquestFixture(), "bank/second-quiz.tsv", "255,168,168", "255,168,256"),
       "bank/second-quiz.tsv:1: a quiz's file takes one directive, \"@tone R,G,B\""},
      {"sqbank", bankRow(""), "bank/first-quiz.tsv: holds 19 questions, not 20"},
      // One right answer among four different ones, every field given.
      {"sqbank", bankRow("Q?\tright\tRight\twrong b\twrong c\tA hint.\tcard\tbig"),
       "bank/first-quiz.tsv:17: the right answer and the first wrong answer are both \"right\""},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong b\tA hint.\tcard\tbig"),
       "bank/first-quiz.tsv:17: the second wrong answer and the third wrong answer are both \"wrong b\""},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\t \tcard\tbig"),
       "bank/first-quiz.tsv:17: the hint is empty"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint."),
       "bank/first-quiz.tsv:17: a question row has question, right answer, three wrong answers, hint and picture"},
      // Every picture one the drawing code has, with fields it can draw.
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tcrad\tbig"),
       "bank/first-quiz.tsv:17: picture \"crad\" is none the drawing code has"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tshape\tpentagn"),
       "bank/first-quiz.tsv:17: shape picture: shape \"pentagn\" is none the drawing knows"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tcard"),
       "bank/first-quiz.tsv:17: a card picture has text, second line (found 0 fields)"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tlines\tray\tsegment"),
       "bank/first-quiz.tsv:17: a lines picture has lines (found 2 fields)"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tclock\t3:60"),
       "bank/first-quiz.tsv:17: clock picture: time \"3:60\" is no time on a clock"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tcoins\t25 3"),
       "bank/first-quiz.tsv:17: coins picture: coins \"25 3\": \"3\" is no coin"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tthermometer\tF\t0\t100\t120"),
       "bank/first-quiz.tsv:17: the thermometer's reading 120 is off its scale"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tthermometer\tK\t0\t100\t20"),
       "bank/first-quiz.tsv:17: thermometer picture: scale \"K\" is F or C"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tjugs\t1 cup;1.5"),
       "bank/first-quiz.tsv:17: jugs picture: jug \"1 cup;1.5\" is no jug"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\ttrack\tA;B;C\tcaption\t0 3"),
       "bank/first-quiz.tsv:17: a track gives a distance for every mark, or none"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\ttrack\tA;B\tcaption\t3 0"),
       "bank/first-quiz.tsv:17: track picture: distances \"3 0\" are numbers, each larger than the one before"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\truler\t12\tinches\t13\tworm"),
       "bank/first-quiz.tsv:17: the thing measured is longer than the ruler"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tcalendar\tMay\t32\t4\t20"),
       "bank/first-quiz.tsv:17: a calendar has 28 to 31 days"},
      // A picture of money shows the amount its right answer names.
      {"sqbank", bankRow("Q?\t45 cents\t40 cents\t35 cents\t50 cents\tA hint.\tcoins\t25 10 5"),
       "bank/first-quiz.tsv:17: the coins shown add up to 40 cents, the right answer \"45 cents\" is 45"},
      {"sqbank", bankRow("Q?\t$1.50\t$1.25\t$2.50\t$1.05\tA hint.\tcoins\t25 10\t1"),
       "bank/first-quiz.tsv:17: the coins shown add up to 135 cents, the right answer \"$1.50\" is 150"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tcoins\t25 100"),
       "bank/first-quiz.tsv:17: coins picture: coins \"25 100\": \"100\" is no coin"},
      // The table of qualities beside the list.
      {"sqbank", With(sumquestFixture(), "qualities.tsv", "a road;a river", ""),
       "qualities.tsv:2: a quality row has the quality, the words that name it and the options that carry it"},
      {"sqbank", With(sumquestFixture(), "qualities.tsv", "long\tlong;far", "long\tlong;;far"),
       "qualities.tsv:2: a quality row has the quality"},
      {"sqbank", With(sumquestFixture(), "qualities.tsv", "a river\n", "a river\nLong\tfar\ta road\n"),
       "qualities.tsv:3: quality \"Long\" is given twice"},
      {"sqbank", bankRow("Q?\tright\twrong a\twrong b\twrong c\tA hint.\tangle\t90\tshown"),
       "bank/first-quiz.tsv:17: angle picture: number shown \"shown\" is \"number shown\" or nothing"},
  };
  for (const auto& c : cases) expectBroken(c.kind, c.files, c.message);
}
