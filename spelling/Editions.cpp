#include "Edition.h"

#include <QtGlobal>

#include "spelling/QuillContent.h"

namespace {
// The program's word lists and key table, from the generated content tables: weeks in the
// stored order (the order the activities ask the words in), not alphabetical throughout.
void loadContent(QuillEdition& q) {
  const quill::content::ProgramContent* found = nullptr;
  for (const quill::content::ProgramContent& c : quill::content::kProgramContent)
    if (q.program == QLatin1String(c.program)) found = &c;
  if (!found) qFatal("no word lists for %s under data/quill", qPrintable(q.program));
  q.wordsPerWeek = found->wordsPerWeek;
  q.weeks.assign(30, QStringList());
  for (int w = 0; w < 30; ++w)
    for (int i = 0; i < found->wordsPerWeek; ++i)
      q.weeks[w] << QString::fromUtf8(found->words[w * found->wordsPerWeek + i]);
  q.keyTable.assign(found->keys.begin(), found->keys.end());
}
}  // namespace

namespace Editions {

const QuillEdition& Fourth() {
  static const QuillEdition e = [] {
    QuillEdition q;
    q.program = "4Quill";
    q.gradeWord = "Fourth";
    q.gradeLevel = "Fourth grade";
    q.version = "v 4.50";
    q.printTitle = "3 Quill Vocabulary";
    q.printMenuBar = true;
    q.nameBees = {300, 375, 450, 530};
    q.menuBees = {300, 375, 450, 525};
    q.scoreBees = {300, 375, 450, 525, 600};
    q.printBees = {300, 375, 450, 530};
    q.startEndTimerMs = 500;
    q.nameEndTimerMs = 500;
    q.clickSetsModuleUpTo = 7;
    loadContent(q);
    return q;
  }();
  return e;
}

const QuillEdition& Fifth() {
  static const QuillEdition e = [] {
    QuillEdition q = Fourth();
    q.program = "5Quill";
    q.gradeWord = "Fifth";
    q.gradeLevel = "Fifth grade";
    q.version = "v 5.50";
    q.nameBees = q.menuBees = q.scoreBees = q.vocabBees = q.spellingBees = {300, 390, 480, 570, 660};
    q.scrambleBees = {300, 375, 450, 525, 600};
    q.activityPrefix = "5Quill";
    q.f7Label220 = "Label5Quill";
    q.f7SetsDate = true;
    // Week 1 is the fifth grade's own; weeks 2 to 30 are the fourth grade's.
    loadContent(q);
    return q;
  }();
  return e;
}

namespace {
// What the second and third grade share: sixteen words a week, the shorter periods and
// the lists without a logo.
QuillEdition sixteenWords() {
  QuillEdition q;
  q.printTitle = "3 Quill Vocabulary";
  q.printMenuBar = false;
  q.startEndTimerMs = 500;
  q.nameEndTimerMs = 50;
  q.scrambleStartMs = 75;
  q.scrambleEndMs = 500;
  q.stingMs = 40;
  q.spellingEndMs = 200;
  q.vocabEndMs = 1000;
  q.menuWordTop = 95;
  q.menuWordStep = 25;
  q.menuWordPx = 20;
  return q;
}
}  // namespace

const QuillEdition& Second() {
  static const QuillEdition e = [] {
    QuillEdition q = sixteenWords();
    q.program = "2Quill";
    q.gradeWord = "Second";
    q.gradeLevel = "Second grade";
    q.version = "2.50";
    const std::vector<int> two{300, 375};
    q.nameBees = q.menuBees = q.scoreBees = q.vocabBees = q.spellingBees = q.scrambleBees = two;
    q.listBees = two;
    q.printBees = {300, 375, 450};
    q.clickSetsModuleUpTo = 16;
    q.f7Label190 = "Label2Quill";
    // The second grade's word list stands tallest; its quiz keys make no sound of their own.
    q.menuWordStep = 28;
    q.menuWordHeight = 25;
    q.menuWordPx = 22;
    q.vocabKeysClick = false;
    q.vocabTadaEnding = true;
    q.vocabDingTick = 19;
    loadContent(q);
    return q;
  }();
  return e;
}

const QuillEdition& Third() {
  static const QuillEdition e = [] {
    QuillEdition q = sixteenWords();
    q.program = "3Quill";
    q.gradeWord = "Third";
    q.vocabNoticeMs = q.vocabEndMs;
    q.gradeLevel = "Third grade";
    q.version = "v 3.50";
    const std::vector<int> three{300, 375, 450};
    q.nameBees = q.menuBees = q.scoreBees = q.vocabBees = q.spellingBees = q.scrambleBees = three;
    q.listBees = q.printBees = three;
    q.clickSetsModuleUpTo = 7;
    q.menuVersionBold = true;
    // The third grade's quiz does not look at the database when it opens.
    q.vocabChecksDatabase = false;
    loadContent(q);
    return q;
  }();
  return e;
}

}  // namespace Editions
