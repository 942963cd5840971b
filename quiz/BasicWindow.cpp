/*
 * Runs one quiz through the shared SQ1 state. SelectData turns the number in SQ1.PN into a row key
 * and loads that row, MixLabels puts it on the labels in the order given by SQ1.MixRandom, and the
 * answer handlers score it. StartTimer brings the first question; each right answer starts
 * NextTimer for the following one, until leaveFor hands over to another window. SelectData adds
 * the quiz's offset to PN on every call, so callers must first set PN to a number within the quiz.
 */
#include "BasicWindow.h"

#include "BasicQuizMenu.h"
#include "Look.h"
#include "QuestionBank.h"
#include "SQ1.h"
#include "common/ScoreWindow.h"
#include "common/Colours.h"
#include "common/F7Module.h"

namespace {
// Tops of the lines A to D, 25 apart for labels 22 high. MixLabels moves the answer labels between
// them, so a label's name does not tell its letter.
constexpr int kTopA = 380, kTopB = 405, kTopC = 430, kTopD = 455;

// A line of the quiz's text: the answers, the question, the hint.
fw::LabelDesign textLine(const char* name, int left, int top, const QString& text, const QColor& color,
                         std::function<void()> click, fw::Label** to) {
  return {.name = name,
          .at = {left, top, 725, 22},
          .text = text,
          .font = {"Times", 19, true},
          .color = color,
          .click = std::move(click),
          .to = to};
}

}  // namespace

fw::Picture BasicWindow::QuestionWithAnswer(const fw::Picture& question, const fw::Picture& answer) {
  // With nothing to draw, a null picture goes back instead of an empty white one.
  if (question.IsNull() && answer.IsNull()) return answer;
  constexpr int kW = 725, kH = 250;
  fw::Picture shown(kW, kH, Qt::white);
  {
    fw::Graphics g = shown.GetGraphics();
    if (question.IsNull()) {
      // Centred both ways: an answer of 200 by 150 lands at 262, 50.
      g.DrawPicture(answer, (kW - answer.Width()) / 2, (kH - answer.Height()) / 2);
    } else {
      // The coins, clock or drawing the child was reading keep their place on the left, a
      // quarter smaller; making a picture smaller keeps it crisp.
      const fw::Picture q = question.ScaledToFit(kAnswerLeft - 6, kH);
      g.DrawPicture(q, 0, (kH - q.Height()) / 2);
      g.SetForeColor(QColor(200, 200, 210));
      g.SetPenWidth(2);
      // The columns depend on each other: the question fits in 0 to 555, the line stands at 558
      // and the answer starts at 561, which leaves it 164 of the 725 pixels. Moving kAnswerLeft
      // moves all three.
      g.DrawLine(kAnswerLeft - 3, 20, kAnswerLeft - 3, kH - 20);
      g.DrawPicture(answer, kAnswerLeft, kAnswerTop);
    }
  }
  return shown;
}

namespace {
// Within the quiz's own rows (1 to 20), or, for a name that is none of the quizzes, as is.
int rowWithinQuiz(int key) {
  // Undoes the offset SelectData added: with an offset of 20, key 25 gives 5.
  const int offset = sumquest::RowOffset(SQ1.CurrentModule);
  return offset < 0 ? key : key - offset;
}
}  // namespace

BasicWindow::BasicWindow() : WindowOf(sumquest::kLook.Window("Sumquest by Orvanta", kQuizBlue)) {
  // A click on an answer plays its sound first: the chimes for the right one.
  const auto click = [](std::function<void()> then) {
    return [then = std::move(then)] {
      fw::Sound::Play(SND("Click"));
      then();
    };
  };
  const auto chimes = [this] {
    fw::Sound::Play(SND("Chimes"));
    Correct1();
  };
  // The question, answer and hint texts are placeholders until MixLabels fills them. Canvas2 stays
  // invisible: it holds the answer picture from SelectData until showAnswerPicture reads it back.
  AddControls({
      fw::CanvasDesign{
          .name = "SQCanvas", .at = {20, 20, 780, 72}, .picture = PIC("Sumquest780"), .to = &SQCanvas},
      fw::LabelDesign{.name = "LabelGrade",
                      .at = {300, 54, 400, 30},
                      .text = "Inches and Feet",
                      .font = {"Times", 24, true},
                      .color = kQuizTitleRed,
                      .click = [] { fw::Sound::Play(SND("Click")); },
                      .to = &LabelGrade},
      fw::LabelDesign{.name = "LabelQN",
                      .at = {750, 50, 40, 30},
                      .text = "1",
                      .font = {"Times New Roman", 28, false},
                      .color = Qt::black,
                      .to = &LabelQN},
      fw::CanvasDesign{
          .name = "Canvas1", .at = {45, 93, 725, 250}, .picture = PIC("Blank780M"), .to = &Canvas1},
      fw::CanvasDesign{.name = "CanvasAnswers",
                       .at = {20, 343, 780, 170},
                       .picture = PIC("BottomBlank780"),
                       .to = &CanvasAnswers},
      textLine("Answer1", 55, kTopA, "A.   Add two rule", Qt::black, chimes, &Answer1),
      textLine("Answer4", 55, kTopD, "D.   Add four rule", Qt::black, click([this] { Wrong4(); }), &Answer4),
      textLine("Answer3", 55, kTopC, "C.   Add one rule", Qt::black, click([this] { Wrong3(); }), &Answer3),
      textLine("Answer2", 55, kTopB, "B.   Add three rule", Qt::black, click([this] { Wrong2(); }), &Answer2),
      // A click on the question counts as the right answer.
      textLine("LabelQ", 40, 355, "Question", Qt::black, chimes, &LabelQ),
      // A click on the shown hint counts as picking the answer on Answer4.
      textLine("LabelHint", 55, 485, "Hint...", kQuizHintRed, click([this] { Wrong4(); }), &LabelHint),
      fw::CanvasDesign{.name = "SQMenu",
                       .at = {545, 530, 255, 52},
                       .picture = PIC("Menu255"),
                       .click = click([this] { leaveFor([] { BasicQuizMenu::ShowMenu(); }); }),
                       .to = &SQMenu},
      fw::CanvasDesign{.name = "Blank21",
                       .at = {20, 530, 520, 52},
                       .picture = PIC("Exit520"),
                       .click = click([this] { leaveFor([] { scores::ScoreWindow::Show(); }); }),
                       .to = &Blank21},
      fw::CanvasDesign{.name = "Canvas2", .at = {820, 0, 160, 120}, .visible = false, .to = &Canvas2},
      fw::CanvasDesign{
          .name = "Canvas3", .at = {20, 93, 25, 250}, .picture = PIC("Blank30x250"), .to = &Canvas3},
      fw::CanvasDesign{
          .name = "Canvas4", .at = {770, 93, 30, 250}, .picture = PIC("Blank30x250"), .to = &Canvas4},
  });
  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  NextTimer = AddTimer("NextTimer", 4000, [this] { NextTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
}

void BasicWindow::Event_Open() {
  fw::Sound::Play(SND("Chimes"));
  SQ1.QN = 1;
  SQ1.QNTotal = 0;
  SQ1.ClickStatus = 0;
  Canvas1->Backdrop(PIC("Blank780M"));
  Canvas3->SetVisible(true);
  Canvas4->SetVisible(true);
  Canvas1->SetLeft(45);
  Canvas1->SetWidth(725);
  // Reads what the menu's StartQuiz put into SQ1, which is why the menu sets both values before it
  // shows this window.
  LabelGrade->SetText(SQ1.ModDescription + " " + SQ1.CurrentModule);
  StartTimer->SetMode(fw::Timer::Single);
}

void BasicWindow::StartTimer_Action() {
  SQ1.MixRandom = fw::Random::InRange(1, 2);
  SQ1.QN = 1;
  SQ1.QNTotal = 1;
  // Each question draws one of two rows: question 1 takes row 1 or 2, question 10 takes (10 - 1) *
  // 2 + 1 or 2, so 19 or 20. Ten questions thus span the quiz's twenty rows without repeating one.
  // The same draw also sets the answer order in MixLabels.
  SQ1.PN = (SQ1.QN - 1) * 2 + SQ1.MixRandom;
  SQ1.StudentScore = 0;
  SQ1.GoodGuesses = 0;
  // The credit this question is still worth: 1 until a wrong answer or the H key sets it to 0.
  SQ1.GuessStatus = 1;
  SelectData();
  MixLabels();
  LabelHint->SetVisible(false);
  Answer1->SetTextColor(Qt::black);
}

void BasicWindow::NextTimer_Action() {
  SQ1.MixRandom = fw::Random::InRange(1, 2);
  fw::Sound::Play(SND("Click"));
  SQ1.GuessStatus = 1;
  SQ1.ClickStatus = 0;
  SQ1.QN += 1;
  // Worked out from QN and not from the last PN, because SelectData left a row key there and the
  // minus and equal keys may have moved it.
  SQ1.PN = (SQ1.QN - 1) * 2 + SQ1.MixRandom;
  SQ1.QNTotal += 1;
  LabelQN->SetText(QString::number(SQ1.QNTotal));
  // After the tenth right answer QNTotal reaches 11: no further row is loaded and the score window
  // follows.
  if (SQ1.QNTotal < 11) {
    showRow();
    SetFocus();
  } else {
    leaveFor([] { scores::ScoreWindow::Show(); });
  }
}

void BasicWindow::showRow() {
  // Must come first: MixLabels indexes the question arrays with the row key that SelectData leaves
  // in PN.
  SelectData();
  MixLabels();
  ShowLabels();
  LabelHint->SetVisible(false);
  Answer1->SetTextColor(Qt::black);
}

void BasicWindow::leaveFor(const std::function<void()>& showNext) {
  NextTimer->SetMode(fw::Timer::Off);
  // The next window is up before the closing timer starts, so the program is not left without a
  // window in between.
  showNext();
  PageTimer->SetMode(fw::Timer::Single);
}

bool BasicWindow::Event_KeyDown(const fw::Key&) {
  using fw::Keyboard;
  namespace K = fw::Keys;
  if (Keyboard::AsyncKeyDown(K::Escape)) leaveFor([] { scores::ScoreWindow::Show(); });
  if (Keyboard::AsyncKeyDown(K::Minus)) {
    // PN holds a row key by now, so it is brought back within the quiz before SelectData adds the
    // offset again. With an offset of 20, key 25 becomes 5, then 4, and loads as 24; row 1 is the
    // lowest.
    SQ1.PN = std::max(1, rowWithinQuiz(SQ1.PN) - 1);
    showRow();
  }
  if (Keyboard::AsyncKeyDown(K::Equal)) {
    // Forward through the table, stopping at its last row.
    const int offset = std::max(0, sumquest::RowOffset(SQ1.CurrentModule));
    // The upper limit is the table's last key less the offset, so that adding the offset in
    // SelectData never passes kLastKey.
    SQ1.PN = std::min(rowWithinQuiz(SQ1.PN) + 1, sumquest::kLastKey - offset);
    showRow();
  }
  // The letters must follow the lines set in MixLabels. In order 2 line A holds Answer2, B holds
  // Answer3 and C holds Answer1, so C is the right answer; D is Answer4 in both orders. A change
  // to one place needs the same change in the other.
  const bool order2 = SQ1.MixRandom == 2;
  if (Keyboard::AsyncKeyDown(K::A)) answerByKey(order2 ? Answer2 : Answer1);
  if (Keyboard::AsyncKeyDown(K::B)) answerByKey(order2 ? Answer3 : Answer2);
  if (Keyboard::AsyncKeyDown(K::C)) answerByKey(order2 ? Answer1 : Answer3);
  if (Keyboard::AsyncKeyDown(K::D)) answerByKey(Answer4);
  if (Keyboard::AsyncKeyDown(K::H)) {
    fw::Sound::Play(SND("Click"));
    // Asking for the hint costs the credit: a right answer afterwards adds 0.
    SQ1.GuessStatus = 0;
    LabelHint->SetVisible(true);
  }
  return false;
}

void BasicWindow::answerByKey(fw::Label* label) {
  if (!label->Visible()) return;
  if (label == Answer1) Correct1();
  else if (label == Answer2) Wrong2();
  else if (label == Answer3) Wrong3();
  else Wrong4();
}

void BasicWindow::reportOnce(bool& reported, const QString& text) {
  if (reported) return;
  // Set before the box opens, so a call made while the box is still up returns at once.
  reported = true;
  fw::MsgBox(text);
}

void BasicWindow::SelectData() {
  // A missing or unreachable question database is reported once per quiz, not per question.
  const bool connected = SQ1.OpenSQDB7(dbReported_);
  if (!connected) dbReported_ = true;

  const int offset = sumquest::RowOffset(SQ1.CurrentModule);
  if (offset >= 0) {
    // From here on PN is the key in the table. A name that is none of the quizzes has a negative
    // offset: PN stays as it was and no row is read.
    SQ1.PN += offset;
    // Drops the previous question's record set, so that a failed connection cannot pass off the
    // old row as the new one.
    SQ1.rs.reset();
    if (connected) SQ1.rs = QuestionBank(*SQ1.db).Question(SQ1.PN);
  }
  // Another program's lock is told as a busy file, not as a missing question.
  const bool busy = connected && !SQ1.rs && SQ1.db && SQ1.db->Busy();
  const int pn = SQ1.PN;
  const bool haveRow = offset >= 0 && SQ1.rs && SQ1.rs->RecordCount() > 0;
  // kLastIndex is itself a valid index; a key beyond it must not reach the arrays.
  if (haveRow && pn >= 0 && pn <= SQ1State::kLastIndex) {
    const fw::RecordSet& rs = *SQ1.rs;
    SQ1.QQ[pn] = rs.Column("MName").StringValue();
    SQ1.A1[pn] = rs.Column("Answer").StringValue();
    SQ1.A2[pn] = rs.Column("Wrong1").StringValue();
    SQ1.A3[pn] = rs.Column("Wrong2").StringValue();
    SQ1.A4[pn] = rs.Column("Wrong3").StringValue();
    SQ1.H[pn] = rs.Column("Hint").StringValue();
    // Pictures are decoded in memory: no scratch file is shared with anything else.
    auto loadInto = [&](const char* column, fw::Canvas* canvas) {
      const QString text = rs.Column(column).StringValue();
      if (text.isEmpty()) return;
      const fw::Picture pic = fw::Picture::FromBase64(text);
      canvas->SetBackdropPicture(pic);
      if (pic.IsNull())
        reportOnce(pictureReported_,
                   QString("A picture of question %1 in SQDB7.rsd could not be read.").arg(pn));
    };
    // Kept apart from Canvas1, because showAnswerPicture replaces that canvas's picture with the
    // combined one. A second answer to the same question then starts from the original again and
    // does not shrink the combined picture once more.
    question_ = {};
    loadInto("Image1", Canvas1);
    if (!rs.Column("Image1").StringValue().isEmpty()) question_ = Canvas1->BackdropPicture();
    loadInto("Image2", Canvas2);
  } else if (busy && offset >= 0) {
    reportOnce(
        rowReported_,
        DatabaseFaultMessage(QString("Question %1 of the quiz \"%2\" cannot be shown now: SQDB7.rsd is busy.")
                                 .arg(pn)
                                 .arg(SQ1.CurrentModule),
                             "SQDB7.rsd", fw::Database::Fault::Busy));
  } else if (connected && offset >= 0) {
    // Shares its flag with the busy message above, so a window tells only the first of the two,
    // whichever comes.
    reportOnce(
        rowReported_,
        QString("Question %1 of the quiz \"%2\" is missing from SQDB7.rsd.").arg(pn).arg(SQ1.CurrentModule));
  }
  // The connection lasts for this one call. It closes here, after the last use of the record set
  // and of Busy(), and the next call opens it again.
  if (SQ1.db) SQ1.db->Close();
  Canvas1->Refresh();
}

void BasicWindow::MixLabels() {
  const int pn = SQ1.PN;
  // A key outside the arrays leaves the labels as they are.
  if (pn < 0 || pn > SQ1State::kLastIndex) return;
  LabelQ->SetText(SQ1.QQ[pn]);
  LabelHint->SetText(SQ1.H[pn]);
  auto put = [](fw::Label* l, int top, const char* prefix, const QString& text) {
    l->SetTop(top);
    l->SetText(QLatin1String(prefix) + text);
  };
  // Each label keeps its role and its click handler; only its line and letter change. In order 2
  // the right answer, Answer1, moves to line C at top 430, and Answer2 and Answer3 each move up
  // one line.
  if (SQ1.MixRandom == 1) {
    put(Answer1, kTopA, "A.   ", SQ1.A1[pn]);
    put(Answer2, kTopB, "B.   ", SQ1.A2[pn]);
    put(Answer3, kTopC, "C.   ", SQ1.A3[pn]);
    put(Answer4, kTopD, "D.   ", SQ1.A4[pn]);
  } else if (SQ1.MixRandom == 2) {
    put(Answer2, kTopA, "A.   ", SQ1.A2[pn]);
    put(Answer3, kTopB, "B.   ", SQ1.A3[pn]);
    put(Answer1, kTopC, "C.   ", SQ1.A1[pn]);
    put(Answer4, kTopD, "D.   ", SQ1.A4[pn]);
  }
}

void BasicWindow::ShowLabels() {
  // Brings back the answers that wrong() or Correct1 hid for the previous question.
  for (fw::Label* l : {Answer1, Answer2, Answer3, Answer4}) l->SetVisible(true);
  LabelHint->SetTop(483);
}

void BasicWindow::Correct1() {
  fw::Sound::Play(SND("Chimes"));
  showAnswerPicture();
  // Answer1 stays visible and clickable during the 4000 ms before the next question. ClickStatus
  // lets only the first right answer score and start NextTimer; later ones just repeat the sound
  // and picture.
  if (SQ1.ClickStatus == 0) {
    Answer1->SetTextColor(kRightGreen);
    Answer2->SetVisible(false);
    Answer3->SetVisible(false);
    Answer4->SetVisible(false);
    SQ1.GoodGuesses += SQ1.GuessStatus;
    // Ten points for each question answered without a wrong try or the H key: seven of those give
    // 70.
    SQ1.StudentScore = SQ1.GoodGuesses * 10;
    NextTimer->SetMode(fw::Timer::Single);
  }
  SQ1.ClickStatus = 1;
}

void BasicWindow::showAnswerPicture() {
  Canvas1->SetBackdropPicture(QuestionWithAnswer(question_, Canvas2->BackdropPicture()));
}

void BasicWindow::wrong(fw::Label* chosen) {
  fw::Sound::Play(SND("Click"));
  showAnswerPicture();
  // The chosen answer disappears and the others stay, so the child goes on choosing until Answer1
  // is picked, now for no points.
  chosen->SetVisible(false);
  LabelHint->SetVisible(true);
  SQ1.GuessStatus = 0;
}

void BasicWindow::Wrong2() { wrong(Answer2); }
void BasicWindow::Wrong3() { wrong(Answer3); }
void BasicWindow::Wrong4() { wrong(Answer4); }
