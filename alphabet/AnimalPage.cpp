#include "AnimalPage.h"

#include "Alpha.h"
#include "AlphaMenu.h"
#include "common/Quit.h"

// ---- Page data

namespace {
// The opening: the page's sounds at their ticks, then at `last` the first animal's name.
script::Table StartScript(std::initializer_list<std::pair<int, fw::ResName>> sounds, int last) {
  script::Table t;
  for (const auto& [tick, sound] : sounds) t.At(tick, {script::Play(sound)});
  return t.At(last, {script::Call(&AnimalPage::SayAnimalName), script::StopTimer("StartTimer"), script::Rewind()});
}

// After a right click: "The", the animal's name, its fact, and at `last` the next animal.
script::Table CorrectScript(int last) {
  return script::Table()
      .At(9, {script::Play(RES("The"))})
      .At(16, {script::Call(&AnimalPage::SayAnimalName)})
      .At(25, {script::Call(&AnimalPage::SayAboutAnimal)})
      .At(last, {script::Rewind(), script::StopTimer("CorrectTimer"),
                 script::StartTimer("NextTimer", fw::Timer::Single)});
}
}  // namespace

const AnimalPageData kAfricaOne{
    "Letterfen - African Safari",
    "LabelSpellingQuill",
    "African Safari",
    true,
    800,
    {{"Lion", "LionPicture", RES("Lion250"), RES("ToGetStartedClick"),
      RES("Lion"), RES("IsTheKing"), RES("Oops"),
      {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Gorilla", "GorillaPicture", RES("Gorilla250"), RES("ShowMeThe"),
      RES("Gorilla"), RES("LivesInMountains"), RES("Noope"),
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {275, 335}}},
     {"Zebra", "ZebraPicture", RES("Zebra250"), RES("ClickOnThe"),
      RES("Zebra"), RES("HasStripes"), RES("Oops"),
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Rhinoceros", "RhinoPicture", RES("Rhino250"), RES("WhereIsThe"),
      RES("Rhinoceros"), RES("HasMoreThanOne"), RES("Oops"),
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Elephant", "ElephantPicture", RES("Elephant250"), RES("ClickOnThe"),
      RES("Elephant"), RES("IsTheLargest"), RES("Noope"),
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     {"Giraffe", "GiraffePicture", RES("Giraffe250"), RES("FindThe"),
      RES("Giraffe"), RES("IsTheTallest"), RES("Noope"),
      {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {530, 335}}}},
    {0, 2, 1, 3, 4, 5},
    StartScript({{1, RES("ThisIsAfricanSafari")}, {35, RES("ToGetStartedClick")}}, 70),
    CorrectScript(45),
    1000,
    [] { AfricaTwo::Show(); },
    {},
};

const AnimalPageData kAfricaTwo{
    "Letterfen - African Safari ",
    "LabelSpellingQuill",
    "African Safari",
    true,
    800,
    {{"Hyena", "HyenaPicture", RES("Hyena250"), RES("NowClickOnThe"),
      RES("Hyena"), RES("IsScavenger"), RES("Noope"),
      {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Meercat", "MeercatPicture", RES("Meercat250"), RES("ClickOnThe"),
      RES("Meercat"), RES("RelatedToMongoose"), RES("Oops"),
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {275, 335}}},
     {"Cheetah", "CheetahPicture", RES("Cheetah250"), RES("ClickOnThe"),
      RES("Cheetah"), RES("IsFastestAnimal"), RES("Oops"),
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Hippo", "HippoPicture", RES("Hippo250"), RES("ClickOnThe"),
      RES("Hippo"), RES("SpendsTimeInRiver"), RES("Oops"),
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Crocodile", "CrocodilePicture", RES("Crocodile250"), RES("ClickOnThe"),
      RES("Crocodile"), RES("IsAReptile"), RES("Oops"),
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     {"Ostrich", "OstrichPicture", RES("Ostrich250"), RES("ClickOnThe"),
      RES("Ostrich"), RES("IsTheLargestBird"), RES("Noope"),
      {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {530, 335}}}},
    {0, 2, 1, 3, 4, 5},
    StartScript({{5, RES("Hmm")}, {15, RES("NowClickOnThe")}}, 45),
    CorrectScript(45),
    2000,
    nullptr,
    {RES("VeryGood"), RES("ThatWasFun"), RES("YouDidIt")},
};

const AnimalPageData kInsectOne{
    "Letterfen - Insect Collection",
    "LabelInsect1",
    "Insect Collection",
    false,
    799,
    {{"Butterfly", "ButterflyPicture", RES("TigerSwallowtail250"), RES("ToGetStartedClick"),
      RES("Butterfly"), RES("IsCaterpillar"), RES("Whatt"),
      {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Beetle", "BeetlePicture", RES("Bug250"), RES("ShowMeThe"),
      RES("Beetle"), RES("HasMoreSpecies"), RES("Cmon"),
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Grasshopper", "GrasshopperPicture", RES("Grasshopper250"), RES("ClickOnThe"),
      RES("Grasshopper"), RES("IsRelated"), RES("Grasshoppa"),
      {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {530, 335}}},
     {"Dragonfly", "DragonflyPicture", RES("Dragonfly250"), RES("WhereIsThe"),
      RES("Dragonfly"), RES("FastestInsect"), RES("Noope"),
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     {"Bee", "BeePicture", RES("Bee250"), RES("ClickOnThe"),
      RES("Bee"), RES("GathersNectar"), RES("Oops"),
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Fly", "FlyPicture", RES("Fly250"), RES("FindThe"),
      RES("Fly"), RES("IsPest"), RES("Noope"),
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {275, 335}}}},
    {0, 1, 5, 4, 3, 2},
    StartScript({{35, RES("ToGetStartedClick")}}, 70),
    CorrectScript(50),
    1000,
    [] { InsectTwo::Show(); },
    {},
};

const AnimalPageData kInsectTwo{
    "Letterfen - Insect Safari ",
    "LabelInsect2",
    "Insect Safari",
    false,
    800,
    {{"Moth", "MothPicture", RES("Moth250"), RES("NowClickOnThe"),
      RES("Moth"), RES("UsuallyFlies"), RES("Noope"),
      {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Cicada", "CicadaPicture", RES("Cicada250"), RES("ClickOnThe"),
      RES("Cicada"), RES("HasLifeCycle"), RES("Oops"),
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Mantis", "MantisPicture", RES("Mantis250"), RES("ClickOnThe"),
      RES("Mantis"), RES("EatsOther"), RES("Cmon"),
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     // Layout 6 trades only the top row's middle and right pictures: the bottom row stays.
     {"Ladybug", "LadybugPicture", RES("Ladybug250"), RES("ClickOnThe"),
      RES("Ladybug"), RES("IsBeetle"), RES("Whatt"),
      {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {275, 335}}},
     {"Ant", "AntPicture", RES("Ant250"), RES("ClickOnThe"),
      RES("Ant"), RES("LivesInColony"), RES("Oops"),
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Mosquito", "MosquitoPicture", RES("Mosquito250"), RES("ClickOnThe"),
      RES("Mosquito"), RES("FeedsOnBlood"), RES("Oops"),
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {530, 335}}}},
    {0, 1, 5, 4, 2, 3},
    StartScript({{5, RES("Hmm")}, {15, RES("NowClickOnThe")}}, 45),
    CorrectScript(50),
    2000,
    nullptr,
    {RES("VeryGood"), RES("ThatWasFun"), RES("YouDidIt")},
};

// ---- The page

AnimalPage::AnimalPage(const AnimalPageData& data)
    : fw::Window(alpha::Design(data.title, 1088, 793)), data_(data) {
  using alpha::Times;
  std::vector<fw::ControlDesign> controls;
  if (data_.hasKey)
    controls.push_back(fw::CanvasDesign{.name = "ImageKey", .at = {710, 35, 65, 30},
                                        .picture = RES("BlueKey65"),
                                        .click = [this] { ImageKey_MouseDown(); },
                                        .to = &ImageKey});
  controls.push_back(fw::LabelDesign{.name = data_.titleLabel, .at = {20, 20, 400, 60},
                                     .text = data_.titleText, .font = Times(48, true),
                                     .color = kTitleYellow, .multiline = true,
                                     .click = ClickThenQuit, .to = &TitleLabel});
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
  controls.insert(
      controls.end(),
      {
          fw::LabelDesign{.name = "LabelCA", .at = {data_.labelCALeft, 80, 120, 30},
                          .text = data_.animals[0].name, .font = Times(24),
                          .color = kLetterYellow, .visible = false,
                          .click = [this] { LabelCA_MouseDown(); }, .to = &LabelCA},
          fw::ButtonDesign{.name = "PushSayAgain", .at = {20, 595, 505, 25},
                           .caption = "Say Again", .font = buttonFont,
                           .action = [this] { PushSayAgain_Action(); }, .to = &PushSayAgain},
          fw::ButtonDesign{.name = "PushMenu", .at = {530, 595, 240, 25},
                           .caption = "Letterfen Menu", .font = buttonFont,
                           .action = [this] { PushMenu_Action(); }, .to = &PushMenu},
      });
  AddControls(controls);

  StartTimer = AddTimer("StartTimer", 100, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", data_.pageTimerMs);
  PageTimer->Action = [this] { PageTimer_Action(); };
  NextTimer = AddTimer("NextTimer", 1000, [this] { NextTimer_Action(); });
  NameTimer = AddTimer("NameTimer", 1200, [this] { NameTimer_Action(); });
  CorrectTimer = AddTimer("CorrectTimer", 100, [this] { CorrectTimer_Action(); });
  SentenceTimer = AddTimer("SentenceTimer", 100, [] {});  // never started
  WrongTimer = AddTimer("WrongTimer", 100, [this] { WrongTimer_Action(); });
}

void AnimalPage::Event_Open() {
  alpha::Place(this);
  AAR = fw::Random::InRange(1, 6);
  for (int i = 0; i < 6; ++i) {
    const int* p = data_.animals[i].place[AAR - 1];
    Pictures[i]->SetLeft(p[0]);
    Pictures[i]->SetTop(p[1]);
  }
  StartTimer->SetMode(fw::Timer::Multiple);
}

int AnimalPage::IndexOf(const QString& name) const {
  for (int i = 0; i < 6; ++i)
    if (name.compare(QString::fromLatin1(data_.animals[i].name), Qt::CaseInsensitive) == 0) return i;
  return -1;
}

void AnimalPage::StartTimer_Action() {
  CurrentAnimal = data_.animals[0].name;
  data_.start.Step(*this, STQ);
}

void AnimalPage::Picture_MouseDown(int index) {
  const PageAnimal& a = data_.animals[index];
  if (IndexOf(CurrentAnimal) == index) {
    fw::Sound::Play(RES("Chimes"));
    HidePictures();
    Pictures[index]->SetVisible(true);
    // Running already: the script goes on from its tick.
    if (CorrectTimer->Mode() == fw::Timer::Off) CorrectTimer->SetMode(fw::Timer::Multiple);
  } else {
    fw::Sound::Play(a.wrongSound);
    WrongAnimal = a.name;
    Pictures[index]->SetVisible(false);
    if (WrongTimer->Mode() == fw::Timer::Off) WrongTimer->SetMode(fw::Timer::Multiple);
  }
}

void AnimalPage::CorrectTimer_Action() { data_.correct.Step(*this, CTQ); }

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

void AnimalPage::EndOfPage() {
  // A page already on its way back to the menu opens nothing more over it.
  if (PageTimer->Mode() != fw::Timer::Off) return;
  if (data_.openNext) {
    data_.openNext();
  } else {
    fw::Sound::Play(data_.praise[(AAR - 1) / 2]);
    lessonDone_ = true;
  }
  PageTimer->SetMode(fw::Timer::Single);
}

void AnimalPage::PageTimer_Action() {
  if (lessonDone_) AlphaMenu::Show();
  Close();
}

void AnimalPage::WrongTimer_Action() {
  ++WTQ;
  switch (WTQ) {
    case 7: fw::Sound::Play(RES("YouClickedOnThe")); break;
    case 20:
      SayWrongAnimal();
      ShowWrongAnimal();
      break;
    case 23: HideWrongAnimal(); break;
    case 26: ShowWrongAnimal(); break;
    case 29: HideWrongAnimal(); break;
    case 38: fw::Sound::Play(RES("ClickOnThe")); break;
    case 50:
      SayAnimalName();
      ShowCurrentAnimal();
      break;
    case 53: HideCurrentAnimal(); break;
    case 56: ShowCurrentAnimal(); break;
    case 59: HideCurrentAnimal(); break;
    case 62:
      ShowCurrentAnimal();
      WTQ = 0;
      WrongTimer->SetMode(fw::Timer::Off);
      break;
    default: break;
  }
}

void AnimalPage::ImageKey_MouseDown() { LabelCA->SetVisible(true); }
void AnimalPage::LabelCA_MouseDown() { fw::Sound::Play(RES("Click")); }

void AnimalPage::PushSayAgain_Action() {
  fw::Sound::Play(RES("ClickOnThe"));
  NameTimer->SetMode(fw::Timer::Single);
}

void AnimalPage::PushMenu_Action() {
  fw::Sound::Play(RES("Click"));
  alpha::BackToMenu(PageTimer);
}

bool AnimalPage::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(RES("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}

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
    : WindowOf(alpha::Design("Letterfen - North American Mammals", 1088, 793)) {
  using alpha::Times;
  static const struct {
    const char* name;
    int l, t;
    fw::ResName picture;
  } kAnimals[] = {{"Animal1", 20, 80, RES("Antelope250")}, {"Animal2", 275, 80, RES("Cougar250")},
                  {"Animal6", 530, 335, RES("Porcupine250")}, {"Animal3", 530, 80, RES("Bear250")},
                  {"Animal4", 20, 335, RES("Wolf250")},       {"Animal5", 275, 335, RES("Moose250")}};
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelLetterfen", .at = {20, 20, 525, 60},
                      .text = "North American Mammals", .font = Times(48, true),
                      .color = kTitleYellow, .multiline = true, .click = ClickThenQuit,
                      .to = &LabelLetterfen},
  };
  for (const auto& a : kAnimals)
    controls.push_back(fw::CanvasDesign{.name = a.name, .at = {a.l, a.t, 250, 250},
                                        .picture = a.picture, .to = &Animal[a.name[6] - '1']});
  controls.insert(
      controls.end(),
      {
          fw::LabelDesign{.name = "LabelClick1", .at = {580, 40, 200, 30},
                          .text = "Click here for menu", .font = Times(24),
                          .color = kLetterYellow, .click = [this] { LabelClick1_MouseDown(); },
                          .to = &LabelClick1},
          fw::LabelDesign{.name = "LabelClick112", .at = {20, 590, 1048, 30},
                          .text = QStringLiteral("North American Mammals will be here soon... "
                                                 "check for free upgrade at ") +
                                  kUpgradeAddress,
                          .font = Times(20), .color = kLetterYellow, .multiline = true,
                          .click = [] { fw::Sound::Play(RES("Click")); }, .to = &LabelClick112},
      });
  AddControls(controls);
  StartTimer = AddTimer("StartTimer", 50, [] {});
  PageTimer = AddPageTimer("PageTimer", 1000);
}

void NorthAmericaOne::Event_Open() {
  alpha::Place(this);
  StartTimer->SetMode(fw::Timer::Single);
}

void NorthAmericaOne::LabelClick1_MouseDown() {
  fw::Sound::Play(RES("Click"));
  if (PageTimer->Mode() != fw::Timer::Off) return;  // on its way back already
  alpha::BackToMenu(PageTimer);
  // The menu comes back with its right column already there.
  if (AlphaMenu* m = AlphaMenu::Current())
    for (fw::PushButton* b : {m->PushAfrican, m->PushAmerican, m->PushInsect, m->PushVevudIv, m->PushHelp})
      b->SetVisible(true);
}

bool NorthAmericaOne::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(RES("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}
