#include "AnimalPage.h"

#include "Alpha.h"
#include "AlphaMenu.h"
#include "common/Quit.h"

// ---- Page data

const AnimalPageData kAfricaOne{
    "Letterfen - African Safari",
    "LabelSpellingQuill",
    "African Safari",
    true,
    800,
    {{"Lion", "LionPicture", "Lion250", "ToGetStartedClick", "Lion", "IsTheKing", "Oops",
      {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Gorilla", "GorillaPicture", "Gorilla250", "ShowMeThe", "Gorilla", "LivesInMountains", "Noope",
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {275, 335}}},
     {"Zebra", "ZebraPicture", "Zebra250", "ClickOnThe", "Zebra", "HasStripes", "Oops",
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Rhinoceros", "RhinoPicture", "Rhino250", "WhereIsThe", "Rhinoceros", "HasMoreThanOne", "Oops",
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Elephant", "ElephantPicture", "Elephant250", "ClickOnThe", "Elephant", "IsTheLargest", "Noope",
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     {"Giraffe", "GiraffePicture", "Giraffe250", "FindThe", "Giraffe", "IsTheTallest", "Noope",
      {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {530, 335}}}},
    {0, 2, 1, 3, 4, 5},
    {{1, "ThisIsAfricanSafari"}, {35, "ToGetStartedClick"}},
    70,
    45,
    1000,
    [] { AfricaTwo::Show(); },
    {nullptr, nullptr, nullptr},
};

const AnimalPageData kAfricaTwo{
    "Letterfen - African Safari ",
    "LabelSpellingQuill",
    "African Safari",
    true,
    800,
    {{"Hyena", "HyenaPicture", "Hyena250", "NowClickOnThe", "Hyena", "IsScavenger", "Noope",
      {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Meercat", "MeercatPicture", "Meercat250", "ClickOnThe", "Meercat", "RelatedToMongoose", "Oops",
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {275, 335}}},
     {"Cheetah", "CheetahPicture", "Cheetah250", "ClickOnThe", "Cheetah", "IsFastestAnimal", "Oops",
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Hippo", "HippoPicture", "Hippo250", "ClickOnThe", "Hippo", "SpendsTimeInRiver", "Oops",
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Crocodile", "CrocodilePicture", "Crocodile250", "ClickOnThe", "Crocodile", "IsAReptile", "Oops",
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     {"Ostrich", "OstrichPicture", "Ostrich250", "ClickOnThe", "Ostrich", "IsTheLargestBird", "Noope",
      {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {530, 335}}}},
    {0, 2, 1, 3, 4, 5},
    {{5, "Hmm"}, {15, "NowClickOnThe"}},
    45,
    45,
    2000,
    nullptr,
    {"VeryGood", "ThatWasFun", "YouDidIt"},
};

const AnimalPageData kInsectOne{
    "Letterfen - Insect Collection",
    "LabelInsect1",
    "Insect Collection",
    false,
    799,
    {{"Butterfly", "ButterflyPicture", "TigerSwallowtail250", "ToGetStartedClick", "Butterfly", "IsCaterpillar",
      "Whatt", {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Beetle", "BeetlePicture", "Bug250", "ShowMeThe", "Beetle", "HasMoreSpecies", "Cmon",
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Grasshopper", "GrasshopperPicture", "Grasshopper250", "ClickOnThe", "Grasshopper", "IsRelated",
      "Grasshoppa", {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {530, 335}}},
     {"Dragonfly", "DragonflyPicture", "Dragonfly250", "WhereIsThe", "Dragonfly", "FastestInsect", "Noope",
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     {"Bee", "BeePicture", "Bee250", "ClickOnThe", "Bee", "GathersNectar", "Oops",
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Fly", "FlyPicture", "Fly250", "FindThe", "Fly", "IsPest", "Noope",
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {275, 335}}}},
    {0, 1, 5, 4, 3, 2},
    {{35, "ToGetStartedClick"}, {0, nullptr}},
    70,
    50,
    1000,
    [] { InsectTwo::Show(); },
    {nullptr, nullptr, nullptr},
};

const AnimalPageData kInsectTwo{
    "Letterfen - Insect Safari ",
    "LabelInsect2",
    "Insect Safari",
    false,
    800,
    {{"Moth", "MothPicture", "Moth250", "NowClickOnThe", "Moth", "UsuallyFlies", "Noope",
      {{20, 80}, {20, 335}, {20, 80}, {275, 80}, {530, 80}, {20, 80}}},
     {"Cicada", "CicadaPicture", "Cicada250", "ClickOnThe", "Cicada", "HasLifeCycle", "Oops",
      {{275, 80}, {275, 335}, {275, 335}, {20, 80}, {275, 80}, {530, 80}}},
     {"Mantis", "MantisPicture", "Mantis250", "ClickOnThe", "Mantis", "EatsOther", "Cmon",
      {{20, 335}, {20, 80}, {20, 335}, {275, 335}, {530, 335}, {20, 335}}},
     // Layout 6 trades only the top row's middle and right pictures: the bottom row stays.
     {"Ladybug", "LadybugPicture", "Ladybug250", "ClickOnThe", "Ladybug", "IsBeetle", "Whatt",
      {{275, 335}, {275, 80}, {275, 80}, {20, 335}, {275, 335}, {275, 335}}},
     {"Ant", "AntPicture", "Ant250", "ClickOnThe", "Ant", "LivesInColony", "Oops",
      {{530, 80}, {530, 335}, {530, 80}, {530, 80}, {20, 80}, {275, 80}}},
     {"Mosquito", "MosquitoPicture", "Mosquito250", "ClickOnThe", "Mosquito", "FeedsOnBlood", "Oops",
      {{530, 335}, {530, 80}, {530, 335}, {530, 335}, {20, 335}, {530, 335}}}},
    {0, 1, 5, 4, 2, 3},
    {{5, "Hmm"}, {15, "NowClickOnThe"}},
    45,
    50,
    2000,
    nullptr,
    {"VeryGood", "ThatWasFun", "YouDidIt"},
};

// ---- The page

AnimalPage::AnimalPage(const AnimalPageData& data)
    : fw::Window(alpha::Design(data.title, 1088, 793)), data_(data) {
  using alpha::Times;
  std::vector<fw::ControlDesign> controls;
  if (data_.hasKey)
    controls.push_back(fw::CanvasDesign{.name = "ImageKey", .at = {710, 35, 65, 30},
                                        .picture = "BlueKey65",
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
  ++STQ;
  for (const PageStep& s : data_.startSteps)
    if (s.sound && s.tick == STQ) fw::Sound::Play(s.sound);
  if (STQ == data_.startLast) {
    SayAnimalName();
    StartTimer->SetMode(fw::Timer::Off);
    STQ = 0;
  }
}

void AnimalPage::Picture_MouseDown(int index) {
  const PageAnimal& a = data_.animals[index];
  if (IndexOf(CurrentAnimal) == index) {
    fw::Sound::Play("Chimes");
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

void AnimalPage::CorrectTimer_Action() {
  ++CTQ;
  if (CTQ == 9) fw::Sound::Play("The");
  if (CTQ == 16) SayAnimalName();
  if (CTQ == 25) SayAboutAnimal();
  if (CTQ == data_.correctLast) {
    CTQ = 0;
    CorrectTimer->SetMode(fw::Timer::Off);
    NextTimer->SetMode(fw::Timer::Single);
  }
}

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
    case 7: fw::Sound::Play("YouClickedOnThe"); break;
    case 20:
      SayWrongAnimal();
      ShowWrongAnimal();
      break;
    case 23: HideWrongAnimal(); break;
    case 26: ShowWrongAnimal(); break;
    case 29: HideWrongAnimal(); break;
    case 38: fw::Sound::Play("ClickOnThe"); break;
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
void AnimalPage::LabelCA_MouseDown() { fw::Sound::Play("Click"); }

void AnimalPage::PushSayAgain_Action() {
  fw::Sound::Play("ClickOnThe");
  NameTimer->SetMode(fw::Timer::Single);
}

void AnimalPage::PushMenu_Action() {
  fw::Sound::Play("Click");
  alpha::BackToMenu(PageTimer);
}

bool AnimalPage::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play("Click");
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
    const char* picture;
  } kAnimals[] = {{"Animal1", 20, 80, "Antelope250"}, {"Animal2", 275, 80, "Cougar250"},
                  {"Animal6", 530, 335, "Porcupine250"}, {"Animal3", 530, 80, "Bear250"},
                  {"Animal4", 20, 335, "Wolf250"},       {"Animal5", 275, 335, "Moose250"}};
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
                          .click = [] { fw::Sound::Play("Click"); }, .to = &LabelClick112},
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
  fw::Sound::Play("Click");
  if (PageTimer->Mode() != fw::Timer::Off) return;  // on its way back already
  alpha::BackToMenu(PageTimer);
  // The menu comes back with its right column already there.
  if (AlphaMenu* m = AlphaMenu::Current())
    for (fw::PushButton* b : {m->PushAfrican, m->PushAmerican, m->PushInsect, m->PushVevudIv, m->PushHelp})
      b->SetVisible(true);
}

bool NorthAmericaOne::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play("Click");
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) alpha::BackToMenu(PageTimer);
  return false;
}
