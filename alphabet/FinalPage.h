#pragma once
// "Good Job!": the end of the matching game. A parade fills a grid of nine columns with the
// capitals A to Z, a black card and the pictures of the boards, one every 75 ms with a click.
// Nothing on the page is a game; the child goes back to the menu or quits.
#include <span>

#include "common/Script.h"
#include "framework/fw.h"

class FinalPage : public fw::WindowOf<FinalPage> {
 public:
  FinalPage();
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  void LabelClick_MouseDown();
  void StopParade();

  // The parade, tick by tick: tick n shows the n-th card in reading order; tick 42 ends it.
  static const script::Table& Parade();
  // The 41 cards in reading order: name and picture.
  struct Card {
    const char* name;
    fw::PicName picture;
  };
  static std::span<const Card> Cards();

  int FN = 0;

  fw::Label* LabelVevudIv;
  fw::Label* LabelClick;
  fw::Timer* StartTimer;
  fw::Timer* PageTimer;
};
