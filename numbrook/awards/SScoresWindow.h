#pragma once
// The teacher's browser of the arithmetic race scores kept in the suite database: every score
// after 21 July 2012 at opening, narrowed to one student by a search. It only reads.
#include "framework/fw.h"

class SScoresWindow : public fw::WindowOf<SScoresWindow> {
 public:
  SScoresWindow();

  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;
  bool NameField_KeyDown(const fw::Key& key);
  void SearchButton_MouseDown();
  void LabelScores_MouseDown();
  void F7Button_MouseDown();
  void OVMenuButton_MouseDown();
  void QuitButton_MouseDown();
  // Lists the stored rows of the name in the field (whole text, any letter case), then empties
  // the field.
  void SearchScores();
  // While another program holds the suite database, the list is read again until it shows.
  void ListTimer_Action();

  fw::Label* LabelScores;
  fw::Label* TextCount;
  fw::ListBox* ListBoxScores;
  fw::TextField* NameField;
  fw::Canvas* SearchButton;
  fw::Label* TextModule1;
  fw::Canvas* OVMenuButton;
  fw::Canvas* F7Button;
  fw::Canvas* QuitButton;
  fw::Timer* PageTimer;
  fw::Timer* ListTimer;

 private:
  // Both key handlers: a click, and Return searches (Return with Escape quits); true when
  // Return was acted on.
  bool KeyCommon();
  void GoTo(bool controlPanel);
  // Lists the rows of `listed_` (every recent row when it is null) with their count; false
  // when the file was locked, and the list is then read again by ListTimer.
  bool ShowList();
  QString listed_;
};
