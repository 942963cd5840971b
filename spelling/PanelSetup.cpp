/*
 * Lays out the adult's panel with placeholder texts, then replaces them on opening with the date,
 * the run counts and the seller's details. The two halves are tied together by control names: the
 * constructor registers each label under a name and Event_Open looks it up by that same name, two
 * of them coming from the edition. Dates, counts and seller data are read from the shared
 * QuillModule and F7Module. Leaving by the Menu button leads back to the week menu, while the
 * texts and the Quit button end the program.
 */
#include "PanelSetup.h"

#include "common/Colours.h"
#include "common/F7Module.h"
#include "common/Maker.h"
#include "common/Quit.h"
#include "spelling/MenuWindow.h"
#include "spelling/QuillLook.h"

namespace quill {

PanelWindow::PanelWindow() : WindowOf(kLook.Window("Control Panel"), Placement::Quill, "GoMenuTimer", 500) {
  const QString tnr = "Times New Roman";
  const fw::FontSpec buttonFont{tnr, 16, true};
  // Every text of the panel quits the program when clicked.
  const std::function<void()> quit = ClickThenQuit;
  // The two run-count labels carry the edition's names (Label2Quill, Label5Quill).
  const QuillEdition& e = Edition();
  // No member pointers are kept for these controls, so a name changed here must be changed in
  // Event_Open too. The edition's two labels start with their own name minus its first five
  // characters: "Label3Quill" shows as "3Quill" until Event_Open writes the full line. The date,
  // seller and count texts are likewise only starting values. CanvasRep has no picture at first,
  // unlike CanvasRep1, because its photo is looked for on disk at opening.
  AddControls({
      fw::LabelDesign{.name = "LabelControl",
                      .at = {30, 30, 410, 36},
                      .text = "Orvanta Control Panel",
                      .font = {tnr, 40, false, false, true},
                      .color = kPanelGreen,
                      .click = quit},
      fw::LabelDesign{.name = "LabelDate",
                      .at = {30, 70, 270, 22},
                      .text = "Date",
                      .font = {tnr, 18, true},
                      .color = kPanelGreen,
                      .click = quit},
      fw::LineDesign{
          .name = "Line1", .x1 = 30, .y1 = 140, .x2 = 425, .y2 = 140, .color = kPanelLineGreen, .width = 2},
      fw::LabelDesign{.name = "LabelNumbrook",
                      .at = {30, 160, 297, 24},
                      .text = "Numbrook",
                      .font = {tnr, 20},
                      .color = kPanelGreen,
                      .click = quit},
      fw::LabelDesign{.name = e.f7Label190,
                      .at = {30, 190, 297, 24},
                      .text = e.f7Label190.mid(5),
                      .font = {tnr, 20},
                      .color = kPanelGreen,
                      .click = quit},
      fw::LabelDesign{.name = e.f7Label220,
                      .at = {30, 220, 297, 24},
                      .text = e.f7Label220.mid(5),
                      .font = {tnr, 20},
                      .color = kPanelGreen,
                      .click = quit},
      fw::ButtonDesign{.name = "PushFull",
                       .at = {30, 421, 120, 32},
                       .caption = "Fullscreen",
                       .font = buttonFont,
                       .action = [this] { SwitchTo(2); }},
      fw::ButtonDesign{.name = "Push600",
                       .at = {160, 421, 80, 32},
                       .caption = "600x800",
                       .font = buttonFont,
                       .action = [this] { SwitchTo(1); }},
      fw::ButtonDesign{.name = "PushMenu",
                       .at = {30, 458, 210, 32},
                       .caption = "Menu",
                       .font = buttonFont,
                       .action =
                           [this] {
                             fw::Sound::Play(SND("Click"));
                             GoBack();
                           }},
      fw::ButtonDesign{.name = "PushQuit",
                       .at = {30, 500, 210, 32},
                       .caption = "Quit",
                       .font = buttonFont,
                       .action = quit},
      fw::LabelDesign{.name = "LabelTechSupport",
                      .at = {30, 550, 375, 22},
                      .text = QStringLiteral("Tech support phone number is ") + SUITE_SUPPORT_PHONE,
                      .font = {tnr, 18, true},
                      .color = kSupportYellow,
                      .click = quit},
      fw::CanvasDesign{.name = "CanvasRep1", .at = {575, 50, 175, 175}, .picture = PIC("AuthorPhoto175")},
      fw::LabelDesign{.name = "LabelRep1",
                      .at = {575, 240, 175, 40},
                      .text = QStringLiteral("Orvanta was created by ") + SUITE_AUTHOR_NAME,
                      .font = {tnr, 18, true},
                      .color = kPanelGreen,
                      .multiline = true,
                      .click = quit},
      fw::CanvasDesign{.name = "CanvasRep", .at = {575, 315, 175, 175}},
      fw::LabelDesign{.name = "LabelRep",
                      .at = {575, 500, 200, 20},
                      .text = "Rep Name",
                      .font = {tnr, 18, true},
                      .color = kPanelGreen,
                      .click = quit},
      fw::LabelDesign{.name = "LabelEmail",
                      .at = {575, 525, 200, 20},
                      .text = "Email",
                      .font = {tnr, 18, true},
                      .color = kPanelGreen,
                      .click = quit},
      fw::LabelDesign{.name = "LabelURL",
                      .at = {575, 550, 200, 20},
                      .text = "Website",
                      .font = {tnr, 18, true},
                      .color = kPanelGreen,
                      .click = quit},
  });
}

// Overwrites the constructor's starting texts with current values. Where the edition sets the
// date, it stores it in QuillModule itself, not just in the label, so later readers of that field
// see it too; this has to happen before LabelDate is filled at the end.
void PanelWindow::Event_Open() {
  const auto label = [this](const QString& name) { return Control<fw::Label>(name); };
  // The fifth grade's panel shows the current date, whatever has run before.
  if (Edition().f7SetsDate) QuillModule.d = fw::Date::Now();
  const QString photo = fw::Files::InData("Rep.jpg");
  // The photo file decides whether the whole seller block is filled. Without Rep.jpg the canvas
  // stays empty and the labels keep "Rep Name", "Email" and "Website", even if F7Module holds
  // values for them.
  if (fw::Files::Exists(photo)) {
    Control<fw::Canvas>("CanvasRep")->SetBackdropPicture(fw::Picture::FromFile(photo));
    label("LabelRep")->SetText(F7Module.RName);
    label("LabelEmail")->SetText(F7Module.Email);
    label("LabelURL")->SetText(F7Module.URL);
  }
  label("LabelNumbrook")
      ->SetText("Numbrook  has  run     " + QString::number(F7Module.NumbrookRT) + " times");
  // The label at height 190 is a counter only under the exact name "Label3Quill": with
  // ThreeQuillRT at 12 it ends in "12 times". Under another name it shows the spelling title and
  // no count.
  const QuillEdition& e = Edition();
  // There are run counters of the third and fourth grade only; the fifth grade shows the
  // fourth grade's under its own name, and the second grade's label names the program.
  if (e.f7Label190 == "Label3Quill")
    label(e.f7Label190)->SetText("3Quill has run    " + QString::number(F7Module.ThreeQuillRT) + " times");
  else label(e.f7Label190)->SetText(e.SpellingTitle());
  // Only the displayed name is chosen here; the lookup below still uses the edition's label name.
  // "Label5Quill" gives "5Quill" and every other name gives "4Quill", so an edition with a new
  // label name would be shown as "4Quill" unless this choice is extended.
  const QString name220 = e.f7Label220 == "Label5Quill" ? "5Quill" : "4Quill";
  label(e.f7Label220)->SetText(name220 + " has run    " + QString::number(F7Module.FourQuillRT) + " times");
  // Before any score window of this run there is no date to show.
  label("LabelDate")->SetText(QuillModule.d ? QuillModule.d->LongDate() : QString());
}

// Hands the base class the database object that the rest of the program shares, by reference, so
// the panel keeps no second one.
ProgramDatabase& PanelWindow::Db() { return QuillModule.db; }

// Show() can yield null, so the menu is asked to repaint only when there is one; the repaint
// covers a menu that was merely hidden and is shown again.
void PanelWindow::Back() {
  if (MenuWindow* m = MenuWindow::Show()) m->update();
}

}  // namespace quill
