// The quiz program's module: its values at start and the operations that point its one
// connection at the program's database files.
#include <QFile>

#include "SumquestTest.h"

namespace {
// Checks the quiz program's shared state SQ1 as it stands right after the fixture's reset, then
// the operations that open its single connection, and last the lookup from a quiz's name to its
// rows. In the connection tests the order of steps matters: an open replaces what SQ1.db held
// before, so the path is checked after each one and before the next.
class ModuleTest : public SumquestTest {};
}  // namespace

TEST_F(ModuleTest, StartValues) {
  EXPECT_EQ(SQ1.GuessStatus, 1);
  EXPECT_EQ(SQ1.ScreenStatus, 2);
  EXPECT_EQ(SQ1.VersionNumber, "9.05 f18");
  EXPECT_EQ(SQ1.StudentScore + SQ1.GoodGuesses + SQ1.QNTotal + SQ1.QN + SQ1.PN + SQ1.MixRandom +
                SQ1.ClickStatus + SQ1.SelectedStatus,
            0);
  EXPECT_TRUE(SQ1.StudentName.isEmpty() && SQ1.CurrentModule.isEmpty() && SQ1.ModDescription.isEmpty());
  for (const auto* a : {&SQ1.QQ, &SQ1.H, &SQ1.A1, &SQ1.A2, &SQ1.A3, &SQ1.A4}) {
    // A row's key is the index itself, as in QQ[342] for key 342, with no shift by one.
    EXPECT_EQ(a->size(), 601u) << "indices 0 to 600";
    EXPECT_TRUE(std::all_of(a->begin(), a->end(), [](const QString& s) { return s.isEmpty(); }));
  }
  EXPECT_EQ(SQ1.db, nullptr);
}

TEST_F(ModuleTest, EachOpenReplacesTheConnectionWithOneOnItsOwnFile) {
  // The fixture copies no SQScores.rsd, and opening never creates a file, so it has to be made
  // here first.
  fw::Database(File("SQScores.rsd")).CreateDatabaseFile();
  ASSERT_TRUE(SQ1.OpenSQDB7());
  EXPECT_EQ(SQ1.db->Path(), File("SQDB7.rsd"));
  ASSERT_TRUE(SQ1.db.Open("SQScores.rsd", "SQScores"));
  EXPECT_EQ(SQ1.db->Path(), File("SQScores.rsd"));
  ASSERT_TRUE(SQ1.OpenOVDB7());
  EXPECT_EQ(SQ1.db->Path(), File("OVDB7.rsd"));
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(ModuleTest, MissingFilesAreReportedInEachOperationsOwnWordsAndNeverCreated) {
  QFile::remove(File("SQDB7.rsd"));
  EXPECT_FALSE(SQ1.OpenSQDB7());
  EXPECT_TRUE(OneMessage("Could not connect to SQDB7.rsd", "SQDB7.rsd")) << "no find message";
  EXPECT_TRUE(Messages()[0].contains("is not in the programs' folder")) << "with its cause";
  // Emptied so that the next check sees the second open's message alone.
  fw::testing::MessageLog().clear();
  EXPECT_FALSE(SQ1.db.Open("SQScores.rsd", "SQScores"));
  EXPECT_TRUE(OneMessage("Could not find the database SQScores", "SQScores.rsd"));
  EXPECT_FALSE(QFile::exists(File("SQDB7.rsd")));
  EXPECT_FALSE(QFile::exists(File("SQScores.rsd")));
  ASSERT_NE(SQ1.db, nullptr) << "the caller goes on with an unconnected connection";
  EXPECT_FALSE(SQ1.db->IsConnected());
}

TEST_F(ModuleTest, QuizNamesFindTheirRowOffsetsWithoutRegardToCase) {
  EXPECT_EQ(sumquest::RowOffset("Inches and Feet"), 0);
  // Offset 20 puts the quiz's rows at keys 21 to 40. Since 0 is a real offset, an unknown name
  // gives -1.
  EXPECT_EQ(sumquest::RowOffset("feet AND yards"), 20);
  EXPECT_EQ(sumquest::RowOffset("Celsius"), 340);
  EXPECT_EQ(sumquest::RowOffset("Sumquest 2"), -1);
}
