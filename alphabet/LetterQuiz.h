#pragma once
// The letter-picture quiz: a picture of an animal or a food beside three big letters; the
// child clicks or types the letter the pictured word begins with (for X, the one it ends
// with), from A to Z, and a chase along the row of answered letters ends it. One mechanism,
// two editions: `AlphaAnimals` and `AlphaFood` differ only in their `QuizEdition`.
#include "common/Script.h"
#include "framework/fw.h"

struct QuizEdition {
  const char* title;
  int startPeriod;           // ms from opening to the first letter
  fw::PicName pictures[26];  // shown for A to Z
  fw::SoundName words[26];   // said for A to Z
  const char* chaseTimer;    // name of the finale's timer
  bool lettersByKeyState;    // letter keys read by key position (else by the typed character)
  bool setsFirstPicture;     // the first letter sets the picture again
  bool focusEveryPraiseTick;
  bool endMarkShowsABC;  // after Z the big letters read A B C again (else they keep X Y Z)
};

extern const QuizEdition kAnimalEdition;
extern const QuizEdition kFoodEdition;

template <class W>
class LetterQuiz : public fw::WindowOf<W> {
 public:
  explicit LetterQuiz(const QuizEdition& edition);
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  void ImageKey_MouseDown();
  void NextTimer_Action();
  void CorrectTimer_Action();
  void LabelClick_MouseDown();
  void ChaseTimer_Action();  // ARedTimer_Action / RedTimer_Action
  void GetNextLetter();
  void SayCurrentLetter();
  void SayCurrentWord();
  void HideLabelA() { SetPlaceVisible(false); }
  void ShowLabelA() { SetPlaceVisible(true); }
  void ShowLittleLabel() { SetLittleVisible(true); }
  void HideLittleLabel() { SetLittleVisible(false); }
  void SetLabelABC();
  // Steps of the praise: "starts with the letter" (for X "ends with the letter X"), and the
  // next question half a second after tick 90.
  void SayEndOfWord();
  void StartNextTimer();

  // The praise that follows a right answer, tick by tick.
  static const script::Table& Praise();
  const QuizEdition& Edition() const { return edition_; }

  QString CurrentLetter = "A";
  int VQ = 0;
  int LPosition = 1;

  fw::Timer* StartTimer;
  fw::Label* LabelA;
  fw::Canvas* ImageKey;
  fw::Label* LabelSpellingQuill;
  fw::Label* LabelB;
  fw::Label* LabelC;
  fw::Canvas* CanvasApple;
  std::vector<fw::Label*> Row;  // LetterA to LetterZ
  fw::Timer* NextTimer;
  fw::Timer* CorrectTimer;
  fw::Timer* PageTimer;
  fw::Label* LabelClick;
  fw::Timer* ChaseTimer;

 private:
  int RR = 0;  // tick counter of the chase
  // 0 for anything that is not one capital letter A to Z.
  int LetterIndex() const;
  void JudgeClick(int place);
  void Correct(int place);
  void Wrong(int place);
  fw::Label* Place(int place) const;
  void SetPlaceVisible(bool v);
  void SetLittleVisible(bool v);
  void Jump(const char* letter);

  const QuizEdition& edition_;
};

class AlphaAnimals : public LetterQuiz<AlphaAnimals> {
 public:
  AlphaAnimals() : LetterQuiz(kAnimalEdition) {}
};

class AlphaFood : public LetterQuiz<AlphaFood> {
 public:
  AlphaFood() : LetterQuiz(kFoodEdition) {}
};

// The place (1 LabelA, 2 LabelB, 3 LabelC) of a letter in the group of three that shows it.
int QuizPlaceOf(QChar letter);
