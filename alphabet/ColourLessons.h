#pragma once
// The colour lessons. `RainbowOne`: three grey rainbows that take their colour when clicked,
// with the colour's name spelled and said; once all three are coloured they rise to where
// `RainbowTwo` shows its swatches, and it opens. `RainbowTwo`: eighteen fixed rounds, each a
// colour swatch picked among three and then an object of that colour among three, with a
// spoken sentence after the right object; it ends back at the menu.
#include <span>

#include "common/Script.h"
#include "framework/fw.h"

class RainbowOne : public fw::WindowOf<RainbowOne> {
 public:
  RainbowOne();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void TurnRed();
  void TurnBlue();
  void TurnYellow();
  void Adjust5Labels();
  void StartTimer_Action();
  void R2Timer_Action();
  void Rainbow1_MouseDown();
  void Rainbow2_MouseDown();
  void Rainbow3_MouseDown();
  void HandOver();  // the closing script's last step

  // The closing script, tick by tick.
  static const script::Table& ClosingScript();

  int RainbowRed = 0;
  int RainbowYellow = 0;
  int RainbowBlue = 0;
  int RainbowTotal = 0;
  int RB1 = 0;

  fw::Timer* StartTimer;
  fw::Label* Label[6];  // Label1 to Label6, the letter row
  fw::Label* LabelAB;
  fw::Canvas* Rainbow1;
  fw::Timer* R2Timer;
  fw::Timer* PageTimer;
  fw::Canvas* Rainbow2;
  fw::Canvas* Rainbow3;

 private:
  // Colours one rainbow: its word in the letter row, the colour, its picture and its name.
  void Colour(const char* word, QColor colour, fw::Canvas* rainbow, fw::PicName picture, fw::SoundName said);
  void Clicked(int& flag, int value);
};

// One round of the colour lesson.
struct ColourRound {
  const char* colour;       // "Red" ... "Brown": the round names are this plus a digit
  int pass;                 // 1 (digits 1 and 2) or 2 (digits 3 and 4)
  fw::PicName swatches[3];  // put into the swatch row when the round starts; none: kept
                            // (the first round's are the row the window opens with)
  fw::PicName objects[3];   // the object row
  fw::SoundName objectSaid;
  fw::SoundName colourSaid;
  int rightSwatch;  // 1 to 3
  int rightObject;  // 1 to 3
  // The sentence after the right object: "The" or nothing before a name or a plural
  // ("Blueberries are blue", "Barney is the color purple"), then the verb.
  fw::SoundName article;  // none: nothing said before the name
  fw::SoundName verb;
  QString StageName() const { return QString(colour) + (pass == 1 ? "1" : "3"); }
  QString FoundName() const { return QString(colour) + (pass == 1 ? "2" : "4"); }
};
// The rounds in playing order (data/letterfen/colour-rounds.tsv, written out by contentgen).
extern const std::span<const ColourRound> kColourRounds;

class RainbowTwo : public fw::WindowOf<RainbowTwo> {
 public:
  RainbowTwo();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void SayObjectName();
  void SayCurrentColor();
  void ShowAndTell();
  void TellAndShow();
  void StartTimer_Action();
  void NextTimer_Action();
  void SayColorTimer_Action() { SayCurrentColor(); }
  void ChoiceTimer_Action();
  void SentenceTimer_Action();
  void SayArticle();
  void SayVerb();
  // The sentence after the right object, tick by tick (SentenceTimer, 100 ms).
  static const script::Table& SentenceScript();
  void Swatch_MouseDown(int slot);  // Rainbow1 to Rainbow3
  void Object_MouseDown(int slot);  // Rainbow4 to Rainbow6
  void LabelClick_MouseDown();

  // Index in kColourRounds of the round whose stage name (or found name) CurrentColor is, or -1.
  int StageRound() const;
  int FoundRound() const;

  QString CurrentColor = "Start";
  int STQ = 0;

  fw::Timer* StartTimer;
  fw::Label* LabelAB;
  fw::Timer* NextTimer;
  fw::Timer* PageTimer;
  fw::Label* LabelClick;
  fw::Timer* SayColorTimer;
  fw::Canvas* Swatch[3];  // Rainbow1 to Rainbow3
  fw::Canvas* Object[3];  // Rainbow4 to Rainbow6
  fw::Timer* ChoiceTimer;
  fw::Timer* SentenceTimer;
};
