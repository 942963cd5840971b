#pragma once
// The card-matching game. Face-down cards of 99 by 99 pixels lie on a grid; the child turns
// two at a time. A lower-case letter and its capital, or two like pictures, make a pair,
// which leaves the board a second later; a wrong pair turns face down again, the first card
// and then, 200 ms later, the second. When every pair is found the board cheers, opens the
// next board and closes itself.
//
// One mechanism, many boards: every board is a `MatchBoard` driven by its `BoardSpec` (the
// form's cards, their pairs, the arrangements dealt at the start, the introduction, the pair
// count and the board that follows). Each board window is its own class with its own single
// instance (`Match1` ... `Match8`).
#include <functional>
#include <vector>

#include "framework/fw.h"

namespace match {

enum class CardKind {
  Pair,   // has a partner; a lower-case letter, a capital or a picture
  Lone,   // no partner: always a wrong pair; hidden when the board is complete
  Pop,    // always shows its face; a click pops it off the board
  Bonus,  // a pop card that counts as one pair
};

struct Card {
  const char* name;
  fw::PicName face;
  int left, top;  // place on the form
  CardKind kind = CardKind::Pair;
  const char* partner = nullptr;  // pair cards
  const char* pair = nullptr;     // pair label, stored in CurrentLetter when matched
  bool hidden = false;            // off the board until an arrangement shows it
  bool clickFirst = false;        // sounds a click before every turn of it, even an ignored one
};

// Where one card goes in an arrangement.
struct Spot {
  const char* card;
  int left, top;
};

// One arrangement dealt at the start. Cards it does not name keep their form place.
struct Arrangement {
  int number;  // the board's own number for it (rbs)
  std::vector<Spot> spots;
  std::vector<const char*> hide = {};  // cards taken off the board by this arrangement
  std::vector<const char*> show = {};  // cards this arrangement puts on the board
};

struct BoardSpec {
  const char* title;    // window title
  const char* heading;  // the title label, whose click quits
  int headingWidth = 300;
  int clickLeft = 350;  // "Click here for menu"
  int clickTop = 30;
  int clickWidth = 180;
  bool statusLabels = false;  // the hidden status labels of the first boards
  std::vector<Card> cards;
  int pairs = 0;  // pairs (bonus cards included) that complete the board
  // The deals: with one, it is always dealt; with more, one is drawn at random at each start.
  std::vector<Arrangement> arrangements;
  fw::SoundName intro = {};  // spoken at the start
  fw::SoundName hint = {};   // spoken 2000 ms after the start (none: none)
  // Opens the window that follows; false when there is none to open.
  std::function<bool()> next = {};
};

class MatchBoard : public fw::Window {
 public:
  explicit MatchBoard(const BoardSpec& spec);
  void Event_Open() override;
  bool Event_KeyDown(const fw::Key& key) override;

  void StartTimer_Action();
  void CardClick(const Card& card);
  void CorrectTimer_Action();
  void WrongTimer1_Action();
  void WrongTimer2_Action();
  void ExplainTimer_Action();
  void LevelTimer_Action();
  void LabelClick_MouseDown();
  void LabelVevudIv_MouseDown();
  void HideLetters();

  const BoardSpec& Spec() const { return spec_; }
  fw::Canvas* CardNamed(const QString& name) const;

  int ButtonStatus = 0;
  QString FirstKey;
  QString SecondKey;
  QString CurrentLetter;
  int MatchTotal = 0;
  int rbs = 0;

  fw::Timer* StartTimer;
  fw::Label* LabelVevudIv;
  fw::Timer* PageTimer;
  fw::Label* LabelClick;
  fw::Timer* CorrectTimer;
  fw::Timer* WrongTimer1;
  fw::Timer* WrongTimer2;
  fw::Label* LabelBS = nullptr;  // only on boards with status labels
  fw::Label* LabelK1 = nullptr;
  fw::Label* LabelK2 = nullptr;
  fw::Timer* ExplainTimer;
  fw::Timer* LevelTimer;
  std::vector<fw::Canvas*> Cards;  // in the order of the board's card table

 private:
  void SetButtonStatus(int v);
  void TurnDown(const QString& name);
  void Leave();
  void CountPair();  // one more pair found; the last one completes the board

  const BoardSpec& spec_;
};

}  // namespace match
