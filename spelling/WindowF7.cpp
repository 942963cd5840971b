/*
 * Builds the panel's labels, buttons and pictures in the constructor with placeholder texts, then
 * fills them on opening from F7Module, QuillModule and the current edition. Both size buttons go
 * through one routine that stores the display mode in the database first and touches the window
 * only after the commit, so a failed write leaves the screen as it was. The menu button shows the
 * menu and starts a timer; the quit button and a click on a label end in the same quit call.
 */
#include "WindowF7.h"

#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/Placement.h"
#include "spelling/MenuWindow.h"
#include "spelling/QuillLook.h"


namespace {
const QColor kGreen(67, 255, 1);
}

WindowF7::WindowF7() : WindowOf(quill::BlackWindow("Control Panel")) {
  auto label = [this](const char* name, int l, int t, int w, int h, const QString& text,
                      fw::FontSpec font, QColor color = kGreen) {
    fw::Label* lb = AddLabel(name, l, t, w, h, text);
    lb->SetFont(font);
    lb->SetTextColor(color);
    lb->MouseDown = [this](int x, int y) { return Label_MouseDown(x, y); };
    return lb;
  };
  // The member pointer is captured by value, so the stored action still works after the
  // constructor has returned and its local lambdas are gone.
  auto button = [this](const char* name, int l, int t, int w, const char* caption,
                       void (WindowF7::*action)()) {
    fw::PushButton* b = AddPushButton(name, l, t, w, 32, caption);
    b->SetFont({"Times New Roman", 16, true});
    b->Action = [this, action] { (this->*action)(); };
    return b;
  };
  const QString tnr = "Times New Roman";
  LabelControl = label("LabelControl", 30, 30, 410, 36, "Orvanta Control Panel",
                       {tnr, 40, false, false, true});
  LabelDate = label("LabelDate", 30, 70, 270, 22, "Date", {tnr, 18, true});
  fw::Line* line = AddLine("Line1", 30, 140, 425, 140);
  line->SetLineWidth(2);
  line->SetColor(QColor(70, 255, 0));
  LabelNumbrook = label("LabelNumbrook", 30, 160, 297, 24, "Numbrook", {tnr, 20});
  // The two run-count labels carry the edition's names (Label2Quill, Label5Quill).
  const QuillEdition& e = quill::Edition();
  // The edition's string serves as the control's name, and without its first five characters as
  // the first text: Label5Quill shows 5Quill until Event_Open sets the run count.
  Label3Quill = label(e.f7Label190.toUtf8().constData(), 30, 190, 297, 24, e.f7Label190.mid(5), {tnr, 20});
  Label4Quill = label(e.f7Label220.toUtf8().constData(), 30, 220, 297, 24, e.f7Label220.mid(5), {tnr, 20});
  PushFull = button("PushFull", 30, 421, 120, "Fullscreen", &WindowF7::PushFull_Action);
  Push600 = button("Push600", 160, 421, 80, "600x800", &WindowF7::Push600_Action);
  PushMenu = button("PushMenu", 30, 458, 210, "Menu", &WindowF7::PushMenu_Action);
  PushQuit = button("PushQuit", 30, 500, 210, "Quit", &WindowF7::PushQuit_Action);
  LabelTechSupport =
      label("LabelTechSupport", 30, 550, 375, 22,
            QStringLiteral("Tech support phone number is ") + SUITE_SUPPORT_PHONE,
            {tnr, 18, true}, QColor(251, 255, 9));
  CanvasRep1 = AddCanvas("CanvasRep1", 575, 50, 175, 175);
  CanvasRep1->Backdrop("AuthorPhoto175");
  LabelRep1 = label("LabelRep1", 575, 240, 175, 40, QStringLiteral("Orvanta was created by ") + SUITE_AUTHOR_NAME,
                    {tnr, 18, true});
  LabelRep1->SetMultiline(true);
  CanvasRep = AddCanvas("CanvasRep", 575, 315, 175, 175);
  LabelRep = label("LabelRep", 575, 500, 200, 20, "Rep Name", {tnr, 18, true});
  LabelEmail = label("LabelEmail", 575, 525, 200, 20, "Email", {tnr, 18, true});
  LabelURL = label("LabelURL", 575, 550, 200, 20, "Website", {tnr, 18, true});
  GoMenuTimer = AddPageTimer("GoMenuTimer", 500);
}

void WindowF7::Event_Open() {
  // The fifth grade's panel shows the current date, whatever has run before.
  if (quill::Edition().f7SetsDate) QuillModule.d = fw::Date::Now();
  const QString photo = fw::Files::InPrograms("Rep.jpg");
  // The photo decides for the texts beside it too: without Rep.jpg the canvas and the three labels
  // stay as the constructor made them.
  if (fw::Files::Exists(photo)) {
    CanvasRep->SetBackdropPicture(fw::Picture::FromFile(photo));
    LabelRep->SetText(F7Module.RName);
    LabelEmail->SetText(F7Module.Email);
    LabelURL->SetText(F7Module.URL);
  }
  quill::Place(this);
  LabelNumbrook->SetText("Numbrook  has  run     " + QString::number(F7Module.NumbrookRT) +
                         " times");
  const QuillEdition& e = quill::Edition();
  // There are run counters of the third and fourth grade only; the fifth grade shows the
  // fourth grade's under its own name, and the second grade's label names the program.
  if (e.f7Label190 == "Label3Quill")
    Label3Quill->SetText("3Quill has run    " + QString::number(F7Module.ThreeQuillRT) + " times");
  else
    Label3Quill->SetText(e.SpellingTitle());
  const QString name220 = e.f7Label220 == "Label5Quill" ? "5Quill" : "4Quill";
  Label4Quill->SetText(name220 + " has run    " + QString::number(F7Module.FourQuillRT) + " times");
  // Before any score window of this run there is no date to show.
  LabelDate->SetText(QuillModule.d ? QuillModule.d->LongDate() : QString());
}

// Takes mode 1 (the 800 by 600 window) or 2 (full screen). True means the mode is stored and
// applied; on false, ScreenStatus and the window are unchanged.
bool WindowF7::switchMode(int mode) {
  if (!QuillModule.db.OpenOVDB7()) {
    QuillModule.db.reset();
    return false;  // the opener has said what is wrong
  }
  auto& db = QuillModule.db;
  // The chain stops at the first step that fails. The row count belongs to it because an UPDATE
  // that matches no row is no error in SQL, yet would store nothing.
  const bool ok = db->Begin() && db->SQLExecute("UPDATE OVK SET ScreenSize = ? WHERE RandomPC = 1", {mode}) &&
                  db->RowsAffected() == 1 && db->Commit();
  if (!ok) {
    db->Rollback();
    db->Close();
    fw::MsgBox("Window size not changed...");
    return false;
  }
  fw::Sound::Play("Chimes");
  db->Close();
  // Set only after the commit, because the two size buttons read it to decide whether there is
  // anything to switch.
  F7Module.ScreenStatus = mode;
  // The small window is sized first and then placed from that size.
  if (mode == 1) {
    SetWidth(800);
    SetHeight(600);
  }
  PlaceWindow(this, mode, Placement::Quill);
  update();
  return true;
}

void WindowF7::PushFull_Action() {
  fw::Sound::Play("Click");
  // Asks for mode 2 only from mode 1, so a second click plays its sound but writes nothing;
  // Push600 does the reverse.
  if (F7Module.ScreenStatus == 1) switchMode(2);
}

void WindowF7::Push600_Action() {
  fw::Sound::Play("Click");
  if (F7Module.ScreenStatus == 2) switchMode(1);
}

void WindowF7::PushMenu_Action() {
  fw::Sound::Play("Click");
  // Show can give null, so the pointer is tested before the repaint.
  if (MenuWindow* m = MenuWindow::Show()) m->update();
  GoMenuTimer->SetMode(fw::Timer::Single);
}

void WindowF7::PushQuit_Action() { quill::ClickAndQuit(); }

bool WindowF7::Label_MouseDown(int, int) {
  quill::ClickAndQuit();
  return false;
}
