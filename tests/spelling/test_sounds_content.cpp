// Table Sounds of the built suite database: every word of every week list can be said and
// has a definition; so do the letters and the marks a spelled word holds.
#include "QuillTest.h"

namespace {
class SoundsContentTest : public QuillTest {
 protected:
  void SetUp() override {
    QuillTest::SetUp();
    db_ = std::make_unique<fw::Database>(File("OVDB7.rsd"));
    ASSERT_TRUE(db_->Connect());
  }
  std::unique_ptr<fw::RecordSet> row(const QString& name) {
    return db_->SQLSelect("SELECT * FROM Sounds WHERE SName = ?", {name});
  }
  // A WAV file of some length: a real recording, not a stub.
  void expectRecording(const QString& key, const QString& what) {
    auto rs = row(key);
    ASSERT_TRUE(rs && rs->RecordCount() == 1) << what.toStdString() << " has no row " << key.toStdString();
    const QByteArray wav = rs->Column("SSnd").BlobValue();
    EXPECT_TRUE(wav.startsWith("RIFF") && wav.mid(8, 4) == "WAVE") << what.toStdString();
    EXPECT_GT(wav.size(), 4000) << what.toStdString();
  }
  std::unique_ptr<fw::Database> db_;

  // Every word of the edition in force: a recording under its key, and a definition built
  // in or stored under the word itself. Returns the number of words.
  int expectEveryWord(const QuillEdition& e) {
    QuillModuleInit(e);
    int words = 0;
    for (const QStringList& week : e.weeks) {
      for (const QString& word : week) {
        ++words;
        expectRecording(QuillSoundKey(word), e.program + " " + word);
        if (QuillBuiltInDefinition(word)) continue;
        auto rs = row(word);
        EXPECT_TRUE(rs && rs->RecordCount() == 1) << e.program.toStdString() << " " << word.toStdString();
        if (!rs || rs->RecordCount() != 1) continue;
        const QString def = rs->Column("Sdef").StringValue();
        EXPECT_GE(def.split(' ').size(), 2) << word.toStdString() << ": " << def.toStdString();
        EXPECT_FALSE(def.contains('\t') || def.contains('\n')) << word.toStdString();
      }
    }
    return words;
  }
};
}  // namespace

TEST_F(SoundsContentTest, EveryWordOfEveryListHasARecordingAndADefinition) {
  EXPECT_EQ(expectEveryWord(Editions::Fourth()), 600);
}

TEST_F(SoundsContentTest, EveryWordOfTheOtherEditionsListsHasARecordingAndADefinition) {
  EXPECT_EQ(expectEveryWord(Editions::Second()), 480);
  EXPECT_EQ(expectEveryWord(Editions::Third()), 480);
  EXPECT_EQ(expectEveryWord(Editions::Fifth()), 600);
  // Every word the sixteen-word key tables map can be said under its key.
  for (const QuillEdition* e : {&Editions::Second(), &Editions::Third()}) {
    QuillModuleInit(*e);
    for (const QString& name : QuillKeyTableNames()) expectRecording(QuillSoundKey(name), name);
  }
  // A plain plural of the lists is said and defined as the plural under the key its edition
  // gives it, even where its spelling is the key of a possessive ("horse's" to "horses").
  const struct {
    const QuillEdition& (*edition)();
    const char* plural;
  } plurals[] = {{&Editions::Third, "girls"},
                 {&Editions::Third, "horses"},
                 {&Editions::Second, "cities"},
                 {&Editions::Fourth, "countries"}};
  for (const auto& p : plurals) {
    QuillModuleInit(p.edition());
    auto rs = row(QuillSoundKey(p.plural));
    ASSERT_TRUE(rs && rs->RecordCount() == 1) << p.plural;
    EXPECT_FALSE(rs->Column("Sdef").StringValue().startsWith("belonging")) << p.plural;
  }
}

TEST_F(SoundsContentTest, LettersMarksAndKeysCanBeSaid) {
  for (char c = 'a'; c <= 'z'; ++c) {
    expectRecording(QString(c), "letter");
    expectRecording(QString(QChar(c).toUpper()), "letter");
  }
  expectRecording("apostrophy", "apostrophe");
  expectRecording("period", "period");
  for (const QString& name : QuillKeyTableNames()) expectRecording(QuillSoundKey(name), name);
  // "aunt's" has no built-in definition: its key's row gives one.
  auto rs = row("aunts");
  ASSERT_TRUE(rs && rs->RecordCount() == 1);
  EXPECT_FALSE(rs->Column("Sdef").StringValue().isEmpty());
}

TEST_F(SoundsContentTest, EveryKeyIsStoredOnce) {
  auto rs = db_->SQLSelect("SELECT SName, count(*) FROM Sounds GROUP BY SName HAVING count(*) > 1");
  ASSERT_TRUE(rs);
  EXPECT_EQ(rs->RecordCount(), 0) << rs->Column("SName").StringValue().toStdString();
}
