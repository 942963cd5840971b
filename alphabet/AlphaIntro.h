#pragma once
// The sung alphabet intro: big coloured letters appear and change in step with the song's
// fragments, a second verse changes the food picture, then the menu opens.
#include "common/Script.h"
#include "framework/fw.h"

class AlphaIntro : public fw::WindowOf<AlphaIntro> {
 public:
  AlphaIntro();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  void ABCTimer_Action();
  void CanvasApple_MouseDown();
  void HideLetters();
  void LabelsDown10();
  void StopSong();
  void StopIntro();

  // The song, tick by tick (public for the tests that walk it).
  static const script::Table& Song();

  int ABC = 0;
  QString LetterfenVersion;

  fw::Label* LabelSpellingQuill;
  fw::Label* LabelA;
  fw::Label* LabelB;
  fw::Label* LabelC;
  fw::Label* LabelX;
  fw::Label* LabelY;
  fw::Label* LabelZ;
  fw::Label* LabelG;
  fw::Canvas* CanvasApple;
  fw::Label* LabelVersion;
  fw::Timer* ABCTimer;
  fw::Timer* StartTimer;
  fw::Timer* PageTimer;

  // Steps of the song: from tick 43 on a tick lasts 160 ms; tick 160 ends the song.
  void SpeedUp();
  void EndSong();

 private:
  bool SkipKeyDown() const;
};
