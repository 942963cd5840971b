#pragma once
// Base fixture of the suite's window tests: test mode on the virtual clock, a fresh
// temporary programs' folder holding freshly built databases, a 1024x768 main screen, empty
// logs and module state at program-start values. Every window left open is closed after
// each test.
#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>

#include "framework/fw.h"
#include "framework/testing/Testing.h"

// Runs SQL on a database file of the test's folder (test set-up and checks only).
QVariant QueryValue(const QString& dbPath, const QString& sql, const QVariantList& params = {});
bool ExecSql(const QString& dbPath, const QString& sql, const QVariantList& params = {});

class SuiteTest : public ::testing::Test {
 protected:
  // Files of the built programs' folder copied into the test's own folder.
  virtual QStringList FilesToCopy() const { return {"OVDB7.rsd", "Q500.rsd"}; }
  // Programs reset their own modules here (called before and after each test).
  virtual void ResetModules() {}

  void SetUp() override {
    fw::testing::Reset();
    fw::testing::SetScreenSize(1024, 768);
    folder_ = std::make_unique<fw::testing::ProgramsFolder>(FilesToCopy());
    ResetModules();
  }

  void TearDown() override {
    fw::testing::Reset();
    ResetModules();
    folder_.reset();
  }

  QString File(const QString& name) const { return folder_->File(name); }
  void Advance(qint64 ms) { fw::testing::Advance(ms); }
  const QStringList& Messages() const { return fw::testing::MessageLog(); }
  QStringList Sounds() const { return fw::testing::SoundsPlayed(); }
  // Messages that begin with `sentence` (a message may go on to say what to do about it).
  int MessagesStartingWith(const QString& sentence) const {
    int n = 0;
    for (const QString& m : Messages()) n += m.startsWith(sentence) ? 1 : 0;
    return n;
  }
  // Exactly one message was shown: it begins with `sentence` and names the file `file`.
  ::testing::AssertionResult OneMessage(const QString& sentence, const QString& file) const {
    if (Messages().size() == 1 && Messages()[0].startsWith(sentence) && Messages()[0].contains(file))
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "expected one message \"" << sentence.toStdString() << "...\" naming " << file.toStdString()
           << ", got: " << Messages().join(" | ").toStdString();
  }
  // Runs `check` once for each way a suite database can connect and still not serve (empty,
  // without its tables), each in a fresh folder: `check` starts the program and looks at what
  // it told. Every such fault is told once, with its cause.
  void ForEachIncompleteSuiteDatabase(const std::function<void()>& check) {
    struct Case {
      const char* fault;
      std::function<void(const QString&)> lay;
    };
    const Case cases[] = {
        {"empty", [](const QString& f) { QFile(f).resize(0); }},
        {"without tables",
         [](const QString& f) {
           ASSERT_TRUE(ExecSql(f, "DROP TABLE OVK"));
           ASSERT_TRUE(ExecSql(f, "DROP TABLE Scores"));
         }},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.fault);
      TearDown();
      SetUp();
      c.lay(File("OVDB7.rsd"));
      check();
      EXPECT_TRUE(OneMessage("The suite database OVDB7 has no settings or no score table", "OVDB7.rsd"));
      EXPECT_TRUE(Messages().value(0).contains("damaged, incomplete")) << "with its cause";
    }
  }
  // A control of a window by its kind and design name; a window without it fails the test.
  template <class C>
  static C* Named(const fw::Window* w, const QString& name) {
    C* c = w ? w->Control<C>(name) : nullptr;
    if (!c) ADD_FAILURE() << "no control " << name.toStdString();
    return c;
  }
  // Labels' text by design name.
  template <class W>
  QString LabelText(W* w, const char* name) const {
    auto* l = w ? w->template Control<fw::Label>(name) : nullptr;
    return l ? l->Text() : QString("<no label %1>").arg(name);
  }

  std::unique_ptr<fw::testing::ProgramsFolder> folder_;
};

// A printed PDF read back: its text line by line as laid out, and its page count (poppler-utils).
QStringList PdfText(const QString& pdf);
int PdfPages(const QString& pdf);

// Another program holding a database file locked: a second connection inside an exclusive
// transaction, until Release() or the end of its scope. While it holds, every other
// connection's statements on the file find it busy.
class HeldLock {
 public:
  explicit HeldLock(const QString& dbPath);
  ~HeldLock() { Release(); }
  HeldLock(const HeldLock&) = delete;
  HeldLock& operator=(const HeldLock&) = delete;
  bool Holding() const { return holding_; }
  void Release();

 private:
  QString name_;
  bool holding_ = false;
};

// A child leaves a score window 1.5 s after it opened, while another program holds the score
// file `scoreFile` for 8 s: the score is the program's to store after the window has gone,
// once the lock clears, once and without a word. `open` shows the window with a positive score
// of the student `name`, `leave` leaves it the way a child does (the window closes within a
// second), `open` and `leave` as each program's window does.
void ExpectScoreStoredAfterLeaving(const QString& scoreFile, const QString& name,
                                   const std::function<fw::Window*()>& open,
                                   const std::function<void(fw::Window*)>& leave);

// Root reads and writes a file whatever its permissions, so a test of a write-protected file
// means nothing run as root. Called first in such a test: as an ordinary user it returns
// true and the test goes on. As root it runs this same test in a child process of this test
// executable with root's privileges dropped (to nobody, by setpriv), takes the child's
// failures as this test's, and returns false: the test then ends.
bool RunsAsOrdinaryUser();
