// contentgen letterfen, the build-time check of the alphabet program's lessons: the suite's own
// tables pass and are written out as the C++ the program compiles; a copy of them with one
// fault fails the run with a message naming the file and line, and writes nothing.
#include <gtest/gtest.h>

#include <algorithm>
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

const char* const kFiles[] = {"boards.tsv", "animal-pages.tsv", "colour-rounds.tsv", "finale.tsv"};
const char* const kManifests[] = {"common", "letterfen", "letterfen-boards", "letterfen-lessons"};

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The suite's own tables.
Files suiteTables() {
  Files files;
  for (const char* f : kFiles) files[f] = readText(fs::path(LETTERFEN_DATA_DIR) / f);
  return files;
}

// The number of the first line of `text` that holds `part` (0: none).
int lineOf(const std::string& text, const std::string& part) {
  const size_t at = text.find(part);
  if (at == std::string::npos) return 0;
  return 1 + int(std::count(text.begin(), text.begin() + long(at), '\n'));
}

class LetterfenContent : public tabletest::ScratchFolderTest {
 protected:
  Outcome run(const Files& files) {
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    for (const auto& [name, text] : files) std::ofstream(dir_ / name, std::ios::binary) << text;
    std::string cmd = std::string("'") + CONTENTGEN_PATH + "' letterfen --out '" + out().string() +
                      "' --dir '" + dir_.string() + "'";
    for (const char* m : kManifests) cmd += std::string(" --manifest '") + RESOURCES_DIR + "/" + m + ".tsv'";
    return RunCommand(cmd + " 2>&1");
  }

  fs::path out() const { return dir_ / "out" / "content.cpp"; }
};

TEST_F(LetterfenContent, TheSuitesTablesPassAndAreWrittenOut) {
  const Outcome r = run(suiteTables());
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string text = readText(out());
  for (
      const char* expected : {
          // A board's card, its deal and its sounds.
          "{\"Apple1\", PIC(\"Apple99\"), 145, 80, K::Pair, \"Apple2\", \"Apple\", false, false},",
          "{\"EmptyButton5\", PIC(\"White99\"), 670, 495, K::Bonus, nullptr, nullptr, true, false},",
          "{\"Pink1\", PIC(\"Pink99\"), 145, 185, K::Pair, \"Pink2\", \"Pink\", false, true},",
          "{\"O1\", \"O2\", },",
          ".intro = SND(\"ThisIsVevudiv\"),\n       .hint = SND(\"ClickTwoSquares\")},",
          // An animal page, its opening and what it opens.
          "const AnimalPageData kAfricaOne{",
          "AnimalPage::OpeningScript({{1, SND(\"ThisIsAfricanSafari\")}, {35, SND(\"ToGetStartedClick\")}, }, 70),",
          "[] { AfricaTwo::Show(); },",
          "{0, 1, 5, 4, 2, 3, },",
          // The colour rounds: the gray one, and a sentence without "The".
          "{\"White\", 2, {PIC(\"Black250\"), PIC(\"Gray250\"), PIC(\"Brown250\"), }, "
          "{PIC(\"Snail250\"), PIC(\"Bug250\"), PIC(\"Turtle250\")}, SND(\"Turtle\"), SND(\"Gray\"), 2, 3, "
          "SND(\"The\"), SND(\"IsTheColor\")},",
          "SND(\"Blueberries\"), SND(\"Blue\"), 3, 1, {}, SND(\"Are\")},",
          // The finale.
          "{\"FF2\", PIC(\"FF99\")},",
      })
    EXPECT_NE(text.find(expected), std::string::npos) << expected;
}

// One fault each, in a copy of the suite's tables; the message names the file and the line.
TEST_F(LetterfenContent, AFaultyTableFailsWithFileAndLine) {
  const Files suite = suiteTables();
  const auto at = [&](const std::string& file, const std::string& line) {
    return file + ":" + std::to_string(lineOf(suite.at(file), line)) + ": ";
  };
  const struct {
    Files files;
    std::string message;
  } cases[] = {
      // Every picture and sound named is made, and is what its place needs.
      {With(suite, "boards.tsv", "pair\tApple1\tApple99", "pair\tApple1\tAple99"),
       at("boards.tsv", "pair\tApple1\t") + "the face \"Aple99\" is made by no resource manifest"},
      {With(suite, "boards.tsv", "pair\tApple1\tApple99", "pair\tApple1\tChimes"),
       at("boards.tsv", "pair\tApple1\t") + "the face \"Chimes\" is a sound, not a picture"},
      {With(suite, "animal-pages.tsv", "IsTheKing", "IsTheKnig"),
       at("animal-pages.tsv", "animal\tLion\t") + "the fact \"IsTheKnig\" is made by no resource manifest"},
      {With(suite, "colour-rounds.tsv", "Cherry250", "Chery250"),
       at("colour-rounds.tsv", "Cherry250") + "the object \"Chery250\" is made by no resource manifest"},
      {With(suite, "finale.tsv", "Zebra\tZebra99", "Zebra\tZebra250"),
       at("finale.tsv", "Zebra\tZebra99") + "the picture \"Zebra250\" is no card of the boards"},
      // A board: its pairs match, each deal leaves the pairs it counts, no card lies on another.
      {With(suite, "boards.tsv", "pair\tApple1\tApple99\tC1\tR0\tApple2",
            "pair\tApple1\tApple99\tC1\tR0\tBanana2"),
       at("boards.tsv", "pair\tApple1\t") +
           "board 1: \"Apple1\" is paired with \"Banana2\", which is not paired with it"},
      {With(suite, "boards.tsv", "yes\t4\tThisIsVevudiv", "yes\t5\tThisIsVevudiv"),
       at("boards.tsv", "deal\t1\tA1 ") +
           "board 1, deal 1 leaves 4 pairs to find, but the board is complete after 5"},
      {With(suite, "boards.tsv", "deal\t1\tA1 C0 R0", "deal\t1\tA1 C1 R1"),
       at("boards.tsv", "deal\t1\tA1 ") + "board 1, deal 1 puts \"A1\" and \"BlackButton\" on one another"},
      {With(suite, "boards.tsv", "hide\tO1\tO2", "hide\tO1"),
       at("boards.tsv", "deal\t2\tEmptyButton1 ") +
           "board 6, deal 2 leaves \"O2\" on the board without its partner"},
      // An animal page asks six different animals and lays no picture on another.
      {With(suite, "animal-pages.tsv", "animal\tGorilla\tGorillaPicture", "animal\tLion\tGorillaPicture"),
       at("animal-pages.tsv", "animal\tGorilla\t") + "AfricaOne asks for \"Lion\" (GorillaPicture) twice"},
      {With(suite, "animal-pages.tsv", "Oops\t20 80\t20 335", "Oops\t530 335\t20 335"),
       at("animal-pages.tsv", "animal\tGorilla\t") + "AfricaOne, layout 1: \"Gorilla\" lies on \"Lion\""},
      {With(suite, "animal-pages.tsv", "opening\t35\tToGetStartedClick", "opening\t35\tHmm"),
       at("animal-pages.tsv", "page\tAfricaOne\t") +
           "AfricaOne: the opening does not ask for the first animal with its prompt \"ToGetStartedClick\""},
      // A colour round has one right swatch, its colour, and one right object, the one named.
      {With(suite, "colour-rounds.tsv", "Strawberry\tRed\t1\t2", "Strawberry\tRed\t1\t3"),
       at("colour-rounds.tsv", "Strawberry\tRed\t1\t2") +
           "the right object \"Blueberries250\" is not the object said, Strawberry"},
      {With(suite, "colour-rounds.tsv", "Lemon\tYellow\t2\t3", "Lemon\tYellow\t1\t3"),
       at("colour-rounds.tsv", "Lemon\tYellow\t2\t3") +
           "the right swatch \"Red250\" is not the colour said, Yellow"},
      {With(suite, "colour-rounds.tsv", "Cherry250\tZucchini250\tLemon250",
            "Lemon250\tZucchini250\tLemon250"),
       at("colour-rounds.tsv", "Cherry250") + "an object is shown twice in one round"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    const Outcome r = run(c.files);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(dir_.string() + "/" + c.message), std::string::npos) << r.output;
    EXPECT_FALSE(fs::exists(out())) << "a broken table must not be written out";
  }
}

}  // namespace
