/*
 * Runs a listening game on six pictures in which the player must click the animal the voice asks
 * for. CurrentAnimal is the shared state: clicks are checked against it, the sound helpers look it
 * up through IndexOf, and NextTimer_Action moves it on. Answers play as script tables, stepped by
 * 100 ms timers that each keep a tick counter in the page; a right answer leads on to NextTimer.
 * PageTimer closes the window and, while it runs, also marks the page as leaving. The mammals page
 * at the end has no game, just pictures and the same way out.
 */
#include "AnimalPage.h"

#include "Alpha.h"
#include "AlphaMenu.h"
#include "common/Quit.h"

// ---- Page data: the pages themselves (kAfricaOne ... kInsectTwo) are data/letterfen/animal-pages.tsv.

script::Table AnimalPage::OpeningScript(std::initializer_list<std::pair<int, fw::SoundName>> sounds,
                                        int last) {
  script::Table t;
  for (const auto& [tick, sound] : sounds) t.At(tick, {script::Play(sound)});
  // Nothing else ends the opening, so this step has to stop the timer itself; `last` should
  // therefore lie after the ticks of all the sounds.
  return t.At(last,
              {script::Call(&AnimalPage::SayAnimalName), script::StopTimer("StartTimer"), script::Rewind()});
}

// At 100 ms a tick, "The" comes 0.9 s after CorrectTimer starts, the name at 1.6 s and the fact at
// 2.5 s, so `last` must lie far enough beyond 25 for the fact to be heard out. The rewind lets the
// next right answer begin at the first tick again, and NextTimer adds one more second before the
// next animal.
script::Table AnimalPage::RightScript(int last) {
  return script::Table()
      .At(9, {script::Play(SND("The"))})
      .At(16, {script::Call(&AnimalPage::SayAnimalName)})
      .At(25, {script::Call(&AnimalPage::SayAboutAnimal)})
      .At(last, {script::Rewind(), script::StopTimer("CorrectTimer"),
                 script::StartTimer("NextTimer", fw::Timer::Single)});
}

// ---- The page

AnimalPage::AnimalPage(const AnimalPageData& data)
    : fw::Window(alpha::kLook.Window(data.title, 1088, 793)), data_(data) {
  using alpha::Times;
  std::vector<fw::ControlDesign> controls;
  // Without a key ImageKey stays null and nothing in this class makes LabelCA visible, though
  // NextTimer_Action goes on setting its text.
  if (data_.hasKey)
    controls.push_back(fw::CanvasDesign{.name = "ImageKey",
                                        .at = {710, 35, 65, 30},
                                        .picture = PIC("BlueKey65"),
                                        .click = [this] { ImageKey_MouseDown(); },
                                        .to = &ImageKey});
  controls.push_back(fw::LabelDesign{.name = data_.titleLabel,
                                     .at = {20, 20, 400, 60},
                                     .text = data_.titleText,
                                     .font = Times(48, true),
                                     .color = kTitleYellow,
                                     .multiline = true,
                                     .click = ClickThenQuit,
                                     .to = &TitleLabel});
  // Here i is an asking position, not the count of this loop. Slot, click handler and data row all
  // use it, so Pictures[i] and data_.animals[i] stay the same animal whatever the creation order.
  // formOrder must hold each of 0 to 5 once, or a slot of Pictures is left unset.
  for (int i : data_.formOrder) {
    const PageAnimal& a = data_.animals[i];
    // The form's own places are those of layout 1.
    controls.push_back(fw::CanvasDesign{.name = a.canvas,
                                        .at = {a.place[0][0], a.place[0][1], 250, 250},
                                        .picture = a.picture,
                                        .click = [this, i] { Picture_MouseDown(i); },
                                        .to = &Pictures[i]});
  }
  const fw::FontSpec buttonFont{"Times New Roman", 18, true};
  controls.insert(controls.end(), {
                                      fw::LabelDesign{.name = "LabelCA",
                                                      .at = {data_.labelCALeft, 80, 120, 30},
                                                      .text = data_.animals[0].name,
                                                      .font = Times(24),
                                                      .color = kLetterYellow,
                                                      .visible = false,
                                                      .click = [this] { LabelCA_MouseDown(); },
                                                      .to = &LabelCA},
                                      fw::ButtonDesign{.name = "PushSayAgain",
                                                       .at = {20, 595, 505, 25},
                                                       .caption = "Say Again",
                                                       .font = buttonFont,
                                                       .action = [this] { PushSayAgain_Action(); },
                                                       .to = &PushSayAgain},
                                      fw::ButtonDesign{.name = "PushMenu",
                                                       .at = {530, 595, 240, 25},
                                                       .caption = "Letterfen Menu",
                                                       .font = buttonFont,
                                                       .action = [this] { PushMenu_Action(); },
                                                       .to = &PushMenu},
                                  });
  AddControls(controls);

  // The script tables find timers by these text names, so a timer renamed here must be renamed in
  // the tables too.
  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", data_.pageTimerMs);
  // This page needs an action of its own, because a lesson that ended by itself has to show the
  // menu before the window closes.
  PageTimer->Action = [this] { PageTimer_Action(); };
  NextTimer = AddTimer("NextTimer", 1000, [this] { NextTimer_Action(); });
  NameTimer = AddTimer("NameTimer", 1200, [this] { NameTimer_Action(); });
  CorrectTimer = AddTimer("CorrectTimer", 100, [this] { CorrectTimer_Action(); });
  SentenceTimer = AddTimer("SentenceTimer", 100, [] {});  // never started
  WrongTimer = AddTimer("WrongTimer", 100, [this] { WrongTimer_Action(); });
}

// Moves the pictures from layout 1, where the constructor put them, to a random one. AAR counts
// from 1, so layout 4 reads place[3]; EndOfPage uses the same number again to choose the praise.
void AnimalPage::Event_Open() {
  AAR = fw::Random::InRange(1, 6);
  for (int i = 0; i < 6; ++i) {
    const int* p = data_.animals[i].place[AAR - 1];
    Pictures[i]->SetLeft(p[0]);
    Pictures[i]->SetTop(p[1]);
  }
  StartTimer->SetMode(fw::Timer::Multiple);
}

// The first match wins, so the six names must differ by more than case. They should also stay
// plain ASCII: assigning one to CurrentAnimal reads it as UTF-8, while this comparison reads it as
// Latin-1.
int AnimalPage::IndexOf(const QString& name) const {
  for (int i = 0; i < 6; ++i)
    if (name.compare(QString::fromLatin1(data_.animals[i].name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

// The name is set before the step because the table's last step speaks it through SayAnimalName.
void AnimalPage::StartTimer_Action() {
  CurrentAnimal = data_.animals[0].name;
  data_.start.Step(*this, STQ);
}

// A right click leaves the chosen picture alone on the page, so no wrong click can follow until
// NextTimer_Action shows the rest. A wrong click removes just the clicked picture, and WrongScript
// deals with it from there.
void AnimalPage::Picture_MouseDown(int index) {
  const PageAnimal& a = data_.animals[index];
  if (IndexOf(CurrentAnimal) == index) {
    fw::Sound::Play(SND("Chimes"));
    HidePictures();
    Pictures[index]->SetVisible(true);
    // Running already: the script goes on from its tick.
    if (CorrectTimer->Mode() == fw::Timer::Off) CorrectTimer->SetMode(fw::Timer::Multiple);
  } else {
    fw::Sound::Play(a.wrongSound);
    // The script reads this name when it gets to its steps, not now: a second wrong click before
    // tick 20 makes the voice name the newer animal.
    WrongAnimal = a.name;
    Pictures[index]->SetVisible(false);
    if (WrongTimer->Mode() == fw::Timer::Off) WrongTimer->SetMode(fw::Timer::Multiple);
  }
}

void AnimalPage::CorrectTimer_Action() { data_.correct.Step(*this, CTQ); }

// Showing the pictures first also brings back those that wrong clicks removed. Positions 0 to 4
// advance by one: after animal 2 the prompt of animal 3 plays, CurrentAnimal becomes its name, and
// NameTimer speaks that name 1.2 s later. Position 5 ends the page and keeps the sixth name; an
// unknown name (-1) asks nothing.
void AnimalPage::NextTimer_Action() {
  ShowPictures();
  const int i = IndexOf(CurrentAnimal);
  if (i >= 0 && i < 5) {
    fw::Sound::Play(data_.animals[i + 1].prompt);
    CurrentAnimal = data_.animals[i + 1].name;
    NameTimer->SetMode(fw::Timer::Single);
  } else if (i == 5) {
    EndOfPage();
  }
  LabelCA->SetText(CurrentAnimal);
}

// With a next page set, lessonDone_ stays false, so PageTimer_Action closes this window without
// putting the menu over the page just opened.
void AnimalPage::EndOfPage() {
  // A page already on its way back to the menu opens nothing more over it.
  if (PageTimer->Mode() != fw::Timer::Off) return;
  if (data_.openNext) {
    data_.openNext();
  } else {
    // Integer division pairs the layouts: AAR 1 and 2 give praise 0, 3 and 4 give 1, 5 and 6 give
    // 2.
    fw::Sound::Play(data_.praise[(AAR - 1) / 2]);
    lessonDone_ = true;
  }
  PageTimer->SetMode(fw::Timer::Single);
}

void AnimalPage::PageTimer_Action() {
  if (lessonDone_) AlphaMenu::Show();
  Close();
}

namespace {
// After a wrong click: "You clicked on the" and the clicked animal, which blinks twice; then
// "Click on the" and the asked animal, which blinks twice and stays.
script::Table buildWrong() {
  using namespace script;
  // The clicked picture is already hidden when the script starts, so its blink begins with a show
  // at 2 s and ends hidden at tick 29; it then stays away until ShowPictures. The asked picture
  // has to end on a show, which is why tick 62 repeats it before the timer stops at 6.2 s.
  return Table()
      .At(7, {Play(SND("YouClickedOnThe"))})
      .At(20, {Call(&AnimalPage::SayWrongAnimal), Call(&AnimalPage::ShowWrongAnimal)})
      .At(23, {Call(&AnimalPage::HideWrongAnimal)})
      .At(26, {Call(&AnimalPage::ShowWrongAnimal)})
      .At(29, {Call(&AnimalPage::HideWrongAnimal)})
      .At(38, {Play(SND("ClickOnThe"))})
      .At(50, {Call(&AnimalPage::SayAnimalName), Call(&AnimalPage::ShowCurrentAnimal)})
      .At(53, {Call(&AnimalPage::HideCurrentAnimal)})
      .At(56, {Call(&AnimalPage::ShowCurrentAnimal)})
      .At(59, {Call(&AnimalPage::HideCurrentAnimal)})
      .At(62, {Call(&AnimalPage::ShowCurrentAnimal), Rewind(), StopTimer("WrongTimer")});
}
}  // namespace

const script::Table& AnimalPage::WrongScript() {
  // Built on the first call and then shared by the pages; how far a page has got is kept in its
  // own WTQ, not in the table.
  static const script::Table t = buildWrong();
  return t;
}

void AnimalPage::WrongTimer_Action() { WrongScript().Step(*this, WTQ); }

void AnimalPage::ImageKey_MouseDown() { LabelCA->SetVisible(true); }
void AnimalPage::LabelCA_MouseDown() { fw::Sound::Play(SND("Click")); }

// The name follows after NameTimer's 1.2 s, which leaves room for the phrase. It is looked up when
// the timer fires.
void AnimalPage::PushSayAgain_Action() {
  fw::Sound::Play(SND("ClickOnThe"));
  NameTimer->SetMode(fw::Timer::Single);
}

void AnimalPage::PushMenu_Action() {
  fw::Sound::Play(SND("Click"));
  alpha::BackToMenu(PageTimer);
}

// Any key clicks. Escape is tested by the keyboard's present state, not by the event's key, so
// another key pressed while Escape is held down also leads back.
bool AnimalPage::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}

// The buttons go as well, so "Say Again" cannot talk over the answer to a right click; Escape
// remains as the way out.
void AnimalPage::HidePictures() {
  for (fw::Canvas* c : Pictures) c->SetVisible(false);
  PushSayAgain->SetVisible(false);
  PushMenu->SetVisible(false);
}

void AnimalPage::ShowPictures() {
  for (fw::Canvas* c : Pictures) c->SetVisible(true);
  PushSayAgain->SetVisible(true);
  PushMenu->SetVisible(true);
}

// A name that is not on the page gives -1 and stays silent; the helpers below keep the same rule.
void AnimalPage::SayAnimalName() {
  const int i = IndexOf(CurrentAnimal);
  if (i >= 0) fw::Sound::Play(data_.animals[i].nameSound);
}

void AnimalPage::SayAboutAnimal() {
  const int i = IndexOf(CurrentAnimal);
  if (i >= 0) fw::Sound::Play(data_.animals[i].factSound);
}

void AnimalPage::SayWrongAnimal() {
  const int i = IndexOf(WrongAnimal);
  if (i >= 0) fw::Sound::Play(data_.animals[i].nameSound);
}

void AnimalPage::SetAnimalVisible(const QString& name, bool visible) {
  const int i = IndexOf(name);
  if (i >= 0) Pictures[i]->SetVisible(visible);
}

// ---- The mammals page

NorthAmericaOne::NorthAmericaOne()
    : WindowOf(alpha::kLook.Window("Letterfen - North American Mammals", 1088, 793)) {
  using alpha::Times;
  static const struct {
    const char* name;
    int l, t;
    fw::PicName picture;
  } kAnimals[] = {{"Animal1", 20, 80, PIC("Antelope250")},    {"Animal2", 275, 80, PIC("Cougar250")},
                  {"Animal6", 530, 335, PIC("Porcupine250")}, {"Animal3", 530, 80, PIC("Bear250")},
                  {"Animal4", 20, 335, PIC("Wolf250")},       {"Animal5", 275, 335, PIC("Moose250")}};
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelLetterfen",
                      .at = {20, 20, 525, 60},
                      .text = "North American Mammals",
                      .font = Times(48, true),
                      .color = kTitleYellow,
                      .multiline = true,
                      .click = ClickThenQuit,
                      .to = &LabelLetterfen},
  };
  // The digit in the name chooses the slot: "Animal6" has '6' at index 6, and '6' - '1' gives slot
  // 5. The rows may stand in any order, but each name needs its own digit from 1 to 6 there.
  for (const auto& a : kAnimals)
    controls.push_back(fw::CanvasDesign{
        .name = a.name, .at = {a.l, a.t, 250, 250}, .picture = a.picture, .to = &Animal[a.name[6] - '1']});
  controls.insert(controls.end(),
                  {
                      fw::LabelDesign{.name = "LabelClick1",
                                      .at = {580, 40, 200, 30},
                                      .text = "Click here for menu",
                                      .font = Times(24),
                                      .color = kLetterYellow,
                                      .click = [this] { LabelClick1_MouseDown(); },
                                      .to = &LabelClick1},
                      fw::LabelDesign{.name = "LabelClick112",
                                      .at = {20, 590, 1048, 30},
                                      .text = QStringLiteral("North American Mammals will be here soon... "
                                                             "check for free upgrade at ") +
                                              kUpgradeAddress,
                                      .font = Times(20),
                                      .color = kLetterYellow,
                                      .multiline = true,
                                      .click = [] { fw::Sound::Play(SND("Click")); },
                                      .to = &LabelClick112},
                  });
  AddControls(controls);
  StartTimer = AddTimer("StartTimer", 50, [] {});
  PageTimer = AddPageTimer("PageTimer", 1000);
}

void NorthAmericaOne::Event_Open() { StartTimer->SetMode(fw::Timer::Single); }

void NorthAmericaOne::LabelClick1_MouseDown() {
  fw::Sound::Play(SND("Click"));
  // Tested before BackToMenu, since a running PageTimer means the menu was already called; a
  // further click then makes its sound and nothing more.
  if (PageTimer->Mode() != fw::Timer::Off) return;  // on its way back already
  alpha::BackToMenu(PageTimer);
  // The menu comes back with its right column already there.
  if (AlphaMenu* m = AlphaMenu::Current())
    for (fw::PushButton* b : {m->PushAfrican, m->PushAmerican, m->PushInsect, m->PushVevudIv, m->PushHelp})
      b->SetVisible(true);
}

bool NorthAmericaOne::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}
