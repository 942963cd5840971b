// Every picture and sound the alphabet windows name from their tables exists, and every
// control a script moves is on its window's form.
#include "LetterfenTest.h"
#include "alphabet/AnimalPage.h"
#include "alphabet/ColourLessons.h"
#include "tests/support/ScriptChecks.h"

namespace {
// Checks the script tables of the alphabet windows against what they refer to: the sounds and
// pictures must exist, the controls must be on the window that runs the script, and each script
// must end properly. The names are read from the tables themselves, so a new step in a listed
// table is covered without a change here, but a new table has to be added to the lists by hand.
// The last test does the same for the letters and for the quiz editions.
void ExpectTableSound(const script::Table& t, const char* table) {
  for (const QString& s : t.Sounds()) EXPECT_TRUE(fw::Sound::Exists(s)) << table << ": " << s.toStdString();
  for (const QString& p : t.Pictures())
    EXPECT_TRUE(fw::Picture::Exists(p)) << table << ": " << p.toStdString();
}

void ExpectControlsOnForm(fw::Window* w, const script::Table& t, const char* table) {
  ExpectScriptFitsWindow(w, t, table);
}
}  // namespace

class LetterfenResources : public LetterfenTest {};

TEST_F(LetterfenResources, ScriptsNameOnlyMadeResourcesAndFormControls) {
  ExpectTableSound(AlphaIntro::Song(), "song");
  ExpectTableSound(AlphaMenu::Reveal(), "reveal");
  ExpectTableSound(AlphaMenu::FoodExit(), "food exit");
  ExpectTableSound(AlphaMenu::AnimalExit(), "animal exit");
  ExpectTableSound(AlphaMenu::ColorExit(), "colour exit");
  ExpectTableSound(AlphaMenu::KeyboardExit(), "keyboard exit");
  ExpectTableSound(KeyboardLetters::Zoom(), "zoom");
  ExpectTableSound(AlphaAnimals::Praise(), "praise");
  ExpectTableSound(KeyboardLetters::Finish(), "keyboard finish");
  ExpectTableSound(AnimalPage::WrongScript(), "wrong animal");
  ExpectTableSound(RainbowTwo::SentenceScript(), "colour sentence");
  // The loop over a table's sounds passes when the list is empty, so the count proves that there
  // was something to check.
  EXPECT_EQ(AlphaIntro::Song().Sounds().size(), 26) << "the 26 song fragments";

  // The controls are looked up on a real window, so each window is opened first. One menu serves
  // all five of its scripts.
  ExpectControlsOnForm(AlphaIntro::Show(), AlphaIntro::Song(), "song");
  AlphaMenu* m = AlphaMenu::Show();
  for (const auto* t : {&AlphaMenu::Reveal(), &AlphaMenu::FoodExit(), &AlphaMenu::AnimalExit(),
                        &AlphaMenu::ColorExit(), &AlphaMenu::KeyboardExit()})
    ExpectControlsOnForm(m, *t, "menu");
  ExpectControlsOnForm(KeyboardLetters::Show(), KeyboardLetters::Zoom(), "zoom");
}

TEST_F(LetterfenResources, NoScriptStopsItsTimerOrClosesItsWindowBeforeItsLastStep) {
  const struct {
    // Each script is paired with the name of the timer that drives it; a wrong pairing would look
    // for the stop of the wrong timer.
    const script::Table* table;
    const char* timer;
  } scripts[] = {
      {&AlphaIntro::Song(), "ABCTimer"},          {&AlphaMenu::Reveal(), "ButtonTimer"},
      {&AlphaMenu::FoodExit(), "FoodTimer"},      {&AlphaMenu::AnimalExit(), "AnimalTimer"},
      {&AlphaMenu::ColorExit(), "ColorTimer"},    {&AlphaMenu::KeyboardExit(), "KeyboardTimer"},
      {&KeyboardLetters::Zoom(), "XTimer"},       {&KeyboardLetters::Finish(), "FinishTimer"},
      {&AnimalPage::WrongScript(), "WrongTimer"}, {&RainbowTwo::SentenceScript(), "SentenceTimer"}};
  // The timer's name is passed twice, the second time as the label that a failure prints.
  for (const auto& s : scripts) ExpectScriptEnds(*s.table, s.timer, s.timer);
}

TEST_F(LetterfenResources, EveryLetterAndEveryQuizPictureAndWordExists) {
  for (QChar c : alpha::kLetters) EXPECT_TRUE(fw::Sound::Exists(QString(c))) << QString(c).toStdString();
  // The index is the letter's place in the alphabet, so each edition must hold a picture and a
  // word for all 26 places.
  for (const QuizEdition* e : {&kAnimalEdition, &kFoodEdition})
    for (int i = 0; i < 26; ++i) {
      EXPECT_TRUE(fw::Picture::Exists(e->pictures[i])) << e->pictures[i];
      EXPECT_TRUE(fw::Sound::Exists(e->words[i])) << e->words[i];
      const fw::Picture p = fw::Picture::Named(e->pictures[i]);
      EXPECT_EQ(p.Width(), 250);
      EXPECT_EQ(p.Height(), 250);
    }
  // These sounds are listed by hand and not taken from a table, so a renamed one has to be changed
  // here too.
  for (const char* s : {"PressTheKey", "StartsWithTheLetter", "EndsWithX", "PressKey", "YouDidIt", "Chimes",
                        "SoftClick", "Tada", "Click"})
    EXPECT_TRUE(fw::Sound::Exists(s)) << s;
}
