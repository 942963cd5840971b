#include "NameSetup.h"

#include "BasicQuizMenu.h"
#include "Look.h"
#include "SQ1.h"
#include "common/Colours.h"
#include "common/Quit.h"
#include "common/F7Module.h"
#include "common/SuiteStore.h"

namespace sumquest {

NameWindow::NameWindow()
    : WindowOf(kLook.Window("Teaching Quizzes from Orvanta", kQuizNameBlue), {.pageMs = 1500}) {
  // The prompt's wait starts as the window is built.
  Prompt()->SetMode(fw::Timer::Single);
  // The banner and the new-student tile take their clicks and do nothing with them.
  const auto nothing = [] {};
  AddControls({
      fw::CanvasDesign{
          .name = "Canvas1", .at = {20, 20, 780, 110}, .picture = PIC("SQBanner780"), .click = nothing},
      fw::LabelDesign{.name = "LabelVersion",
                      .at = {640, 35, 150, 20},
                      .text = "Version x.xx",
                      .font = {"Times New Roman", 16, true},
                      .click = [] { fw::Sound::Play(SND("Click")); }},
      fw::FieldDesign{.name = "NameField",
                      .at = {325, 148, 200, 35},
                      .font = {"Times New Roman", 22},
                      .color = Qt::black,
                      .back = kNameFieldPink,
                      .align = fw::Align::Left,
                      .keyDown = [this](const fw::Key& k) { return NameField_KeyDown(k); },
                      .to = &NameField},
      fw::LabelDesign{.name = "LabelType",
                      .at = {110, 152, 210, 28},
                      .text = "Type In Your Name >",
                      .font = {"Times New Roman", 24},
                      .color = kTypeYellow},
      fw::CanvasDesign{.name = "Canvas2", .at = {20, 200, 780, 320}, .picture = PIC("SQ780P")},
      fw::CanvasDesign{.name = "EnterName",
                       .at = {545, 138, 255, 52},
                       .picture = PIC("Enter255"),
                       .click =
                           [this] {
                             fw::Sound::Play(SND("Click"));
                             Confirm();
                           }},
      fw::CanvasDesign{
          .name = "NewStudent", .at = {20, 530, 520, 52}, .picture = PIC("New520"), .click = nothing},
      fw::CanvasDesign{
          .name = "QuitButton", .at = {545, 530, 255, 52}, .picture = PIC("Quit255"), .click = ClickThenQuit},
  });
}

void NameWindow::OnOpen() {
  fw::Sound::Play(SND("Chimes"));
  SQ1.GoodGuesses = 0;
  SQ1.StudentScore = 0;
  SQ1.QNTotal = 0;
  Control<fw::Label>("LabelVersion")->SetText("version " + SQ1.VersionNumber);

  // The settings row is read for its display mode, but this program always runs screen-sized.
  // Its scores go to its own file, so only a suite database that cannot be read is told.
  if (SQ1.OpenOVDB7()) {
    SQ1.rs = SuiteStore(*SQ1.db).SettingsRow();
    F7Module.TellSuiteFaults(*SQ1.db, SQ1.rs.get(), F7ModuleState::OnlyReads);
    if (SQ1.rs && SQ1.rs->RecordCount() > 0) {
      const fw::Field f = SQ1.rs->Column("ScreenSize");
      if (!f.IsNull()) SQ1.ScreenStatus = f.IntegerValue();
    }
  }
  if (SQ1.db) SQ1.db->Close();
  SQ1.ScreenStatus = 2;

  NameField->SetText(QString());
  NameField->SetFocus();
}

void NameWindow::FieldKey(const fw::Key&) {
  namespace K = fw::Keys;
  Click();
  // The prompt goes at the second key: the first one finds the field still empty.
  if (NameField->Text().length() > 0) Control<fw::Label>("LabelType")->SetVisible(false);
  if (Down({K::Return, K::KeypadEnter})) Confirm();
  else if (Down({K::Escape})) fw::Application::Quit();
}

void NameWindow::Keep(const QString& name) { SQ1.StudentName = name; }

void NameWindow::Next() { BasicQuizMenu::ShowMenu(); }

}  // namespace sumquest
