#pragma once
// The counting-money race: one or two pictures of coins, whose value the child types in
// cents. The amount grows with the money level (1 to 7), which lasts for the whole run of
// the program and rises by one step at most when a race opens after a good enough race.
#include <span>

#include "CoinRows.h"
#include "PictureRace.h"

namespace money {

// The entry after typing `digit` on an entry of `amount` cents (0: empty): the new amount,
// or `amount` itself when the race could never ask the new one.
int TypedAmount(int amount, int digit);

}  // namespace money

class MoneyWindow final : public fw::WindowOf<MoneyWindow, PictureRace> {
 public:
  MoneyWindow();

  bool Event_KeyDown(const fw::Key& key) override;
  void NextTimer_Action() override;
  void OopsTimer_Action() override;
  // Shows the coins of MathModule.N1 by the table of `level`; an amount with no row changes
  // no picture.
  void ShowCoins(int level);

  fw::Canvas* Canvas1;
  fw::Canvas* Canvas2;
  fw::Label* LabelN1;
  fw::Label* LabelN4;

 protected:
  void AddCountdownSteps(script::Table& countdown) const override;
  void RaceEnded(const races::Ending& how) override;

 private:
  // The race clock's tick: the shared one, then black labels while it runs.
  void ClockTick();
  bool LabelReset_MouseDown();
  void Judge();
};
