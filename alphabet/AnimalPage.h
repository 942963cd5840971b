#pragma once
// Find-the-animal lesson pages: six big pictures, a voice asks for one animal at a time in a
// fixed order; a right click rings a chime and the voice names the animal and tells a fact
// about it, a wrong click names the animal that was clicked and asks again. After the sixth
// animal a first page opens its second page; a second page praises and goes back to the menu.
//
// One mechanism (`AnimalPage`), one table of page data per page: `AfricaOne`, `AfricaTwo`,
// `InsectOne`, `InsectTwo`. The mammals page `NorthAmericaOne` only shows its pictures.
#include <functional>
#include <initializer_list>
#include <utility>

#include "common/Script.h"
#include "framework/fw.h"

struct PageAnimal {
  const char* name;      // CurrentAnimal while asked, shown by LabelCA; compared without case
  const char* canvas;    // design name of its picture canvas
  fw::PicName picture;   // 250 by 250 picture resource
  fw::SoundName prompt;  // asks for it (the first animal's prompt belongs to the start script)
  fw::SoundName nameSound;
  fw::SoundName factSound;
  fw::SoundName wrongSound;  // a click on its picture while another animal is asked
  int place[6][2];           // left, top under layouts 1 to 6
};

struct AnimalPageData {
  const char* title;
  const char* titleLabel;  // design name of the title label that quits
  const char* titleText;
  bool hasKey;  // the key picture that shows LabelCA (the African pages)
  int labelCALeft;
  PageAnimal animals[6];  // in asking order
  int formOrder[6];       // asking positions of the canvases in the form's creation order
  script::Table start;    // the opening; its last step says the first animal's name
  script::Table correct;  // after a right click; its last step asks the next animal
  int pageTimerMs;
  // After the sixth animal: a first page opens its second page; a second page praises by
  // layout (layouts 1-2, 3-4, 5-6) and returns to the menu when its page timer ends.
  std::function<void()> openNext;
  fw::SoundName praise[3];
};

// The pages (data/letterfen/animal-pages.tsv, written out by contentgen).
extern const AnimalPageData kAfricaOne;
extern const AnimalPageData kAfricaTwo;
extern const AnimalPageData kInsectOne;
extern const AnimalPageData kInsectTwo;

class AnimalPage : public fw::Window {
 public:
  explicit AnimalPage(const AnimalPageData& data);
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  void CorrectTimer_Action();
  void NextTimer_Action();
  void NameTimer_Action() { SayAnimalName(); }
  void WrongTimer_Action();
  // The opening: the page's sounds at their ticks, then at `last` the first animal's name.
  static script::Table OpeningScript(std::initializer_list<std::pair<int, fw::SoundName>> sounds, int last);
  // After a right click: "The", the animal's name, its fact, and at `last` the next animal.
  static script::Table RightScript(int last);
  // The answer to a wrong click, tick by tick (WrongTimer, 100 ms).
  static const script::Table& WrongScript();
  void PageTimer_Action();
  void Picture_MouseDown(int index);  // index in asking order
  void ImageKey_MouseDown();
  void LabelCA_MouseDown();
  void PushSayAgain_Action();
  void PushMenu_Action();

  void HidePictures();
  void ShowPictures();
  void SayAnimalName();
  void SayAboutAnimal();
  void ShowCurrentAnimal() { SetAnimalVisible(CurrentAnimal, true); }
  void HideCurrentAnimal() { SetAnimalVisible(CurrentAnimal, false); }
  void ShowWrongAnimal() { SetAnimalVisible(WrongAnimal, true); }
  void HideWrongAnimal() { SetAnimalVisible(WrongAnimal, false); }
  void SayWrongAnimal();

  const AnimalPageData& Data() const { return data_; }
  // Asking position of a name (without regard to case), or -1.
  int IndexOf(const QString& name) const;

  int AAR = 0;
  QString CurrentAnimal;
  int CTQ = 0;
  int STQ = 0;
  int WTQ = 0;
  QString WrongAnimal;

  fw::Timer* StartTimer;
  fw::Canvas* ImageKey = nullptr;
  fw::Label* TitleLabel;
  fw::Canvas* Pictures[6];  // in asking order
  fw::Timer* PageTimer;
  fw::Timer* NextTimer;
  fw::Timer* NameTimer;
  fw::Label* LabelCA;
  fw::PushButton* PushSayAgain;
  fw::PushButton* PushMenu;
  fw::Timer* CorrectTimer;
  fw::Timer* SentenceTimer;
  fw::Timer* WrongTimer;

 private:
  void SetAnimalVisible(const QString& name, bool visible);
  void EndOfPage();
  const AnimalPageData& data_;
  // The page ended its lesson itself: its page timer shows the menu (Escape and the menu
  // button have shown it already, and a second showing could bury a lesson opened meanwhile).
  bool lessonDone_ = false;
};

class AfricaOne : public fw::WindowOf<AfricaOne, AnimalPage> {
 public:
  AfricaOne() : WindowOf(kAfricaOne) {}
};
class AfricaTwo : public fw::WindowOf<AfricaTwo, AnimalPage> {
 public:
  AfricaTwo() : WindowOf(kAfricaTwo) {}
};
class InsectOne : public fw::WindowOf<InsectOne, AnimalPage> {
 public:
  InsectOne() : WindowOf(kInsectOne) {}
};
class InsectTwo : public fw::WindowOf<InsectTwo, AnimalPage> {
 public:
  InsectTwo() : WindowOf(kInsectTwo) {}
};

// The North American mammals page: six pictures under a title and a line promising the
// lesson in an upgrade; nothing is spoken, and "Click here for menu" leads back.
class NorthAmericaOne : public fw::WindowOf<NorthAmericaOne> {
 public:
  NorthAmericaOne();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  void LabelClick1_MouseDown();

  fw::Label* LabelLetterfen;
  fw::Canvas* Animal[6];
  fw::Label* LabelClick1;
  fw::Label* LabelClick112;
  fw::Timer* StartTimer;
  fw::Timer* PageTimer;
};

// The maker's web address that ends the mammals page's upgrade line.
inline constexpr const char* kUpgradeAddress = "www.letterfen.example";
