#include "MatchBoard.h"

#include "Alpha.h"
#include "AlphaMenu.h"
#include "common/Colours.h"
#include "common/Quit.h"

namespace match {

namespace {}  // namespace

MatchBoard::MatchBoard(const BoardSpec& spec)
    : fw::Window(alpha::kLook.Window(spec.title, 1088, 793)), spec_(spec) {
  using alpha::Times;
  const auto back = [this] { LabelClick_MouseDown(); };
  std::vector<fw::ControlDesign> controls{
      fw::LabelDesign{.name = "LabelVevudIv",
                      .at = {40, 10, spec.headingWidth, 60},
                      .text = spec.heading,
                      .font = Times(50, true),
                      .color = kTitleYellow,
                      .multiline = true,
                      .click = [this] { LabelVevudIv_MouseDown(); },
                      .to = &LabelVevudIv},
      fw::LabelDesign{.name = "LabelClick",
                      .at = {spec.clickLeft, spec.clickTop, spec.clickWidth, 30},
                      .text = "Click here for menu",
                      .font = Times(20),
                      .color = kLetterYellow,
                      .click = back,
                      .to = &LabelClick},
  };
  // Status labels kept from the board's making; never shown, so never clicked, but a click
  // would lead back to the menu like "Click here for menu".
  const auto hidden = [&](const char* name, int top, int width, const char* text, fw::Label** to) {
    return fw::LabelDesign{.name = name,
                           .at = {40, top, width, 36},
                           .text = text,
                           .font = Times(36),
                           .color = kLetterYellow,
                           .visible = false,
                           .click = back,
                           .to = to};
  };
  if (spec.statusLabels) {
    controls.push_back(hidden("LabelBS", 523, 36, "0", &LabelBS));
    controls.push_back(hidden("LabelK1", 559, 53, "K1", &LabelK1));
    controls.push_back(hidden("LabelK2", 595, 53, "K2", &LabelK2));
  }
  Cards.assign(spec.cards.size(), nullptr);
  for (size_t i = 0; i < spec.cards.size(); ++i) {
    const Card& card = spec.cards[i];
    controls.push_back(fw::CanvasDesign{.name = card.name,
                                        .at = {card.left, card.top, 99, 99},
                                        .picture = card.face,
                                        .visible = !card.hidden,
                                        .click = [this, &card] { CardClick(card); },
                                        .to = &Cards[i]});
  }
  AddControls(controls);

  StartTimer = AddTimer("StartTimer", 50, [this] { StartTimer_Action(); });
  PageTimer = AddPageTimer("PageTimer", 1000);
  CorrectTimer = AddTimer("CorrectTimer", 1000, [this] { CorrectTimer_Action(); });
  WrongTimer1 = AddTimer("WrongTimer1", 1000, [this] { WrongTimer1_Action(); });
  WrongTimer2 = AddTimer("WrongTimer2", 200, [this] { WrongTimer2_Action(); });
  ExplainTimer = AddTimer("ExplainTimer", 2000, [this] { ExplainTimer_Action(); });
  LevelTimer = AddTimer("LevelTimer", 3000, [this] { LevelTimer_Action(); });
}

void MatchBoard::Event_Open() {
  HideLetters();
  MatchTotal = 0;
  StartTimer->SetMode(fw::Timer::Single);
}

void MatchBoard::HideLetters() {
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (spec_.cards[i].kind == CardKind::Pair || spec_.cards[i].kind == CardKind::Lone)
      Cards[i]->Backdrop(PIC("Blank99"));
}

void MatchBoard::StartTimer_Action() {
  const auto& deals = spec_.arrangements;
  if (deals.empty()) return;
  const Arrangement& a =
      deals.size() == 1 ? deals.front() : deals[std::size_t(fw::Random::InRange(1, int(deals.size())) - 1)];
  rbs = a.number;
  // Cards keep their face (or back) while they move: one turned in the first 50 ms stays up.
  for (const Spot& s : a.spots)
    if (fw::Canvas* c = CardNamed(s.card)) {
      c->SetTop(s.top);
      c->SetLeft(s.left);
    }
  for (const char* name : a.show)
    if (fw::Canvas* c = CardNamed(name)) c->SetVisible(true);
  for (const char* name : a.hide)
    if (fw::Canvas* c = CardNamed(name)) c->SetVisible(false);
  if (spec_.intro) fw::Sound::Play(spec_.intro);
  if (spec_.hint) ExplainTimer->SetMode(fw::Timer::Single);
  alpha::TakeFocus(this);
}

fw::Canvas* MatchBoard::CardNamed(const QString& name) const {
  for (fw::Canvas* c : Cards)
    if (c->Name().compare(name, Qt::CaseInsensitive) == 0) return c;
  return nullptr;
}

void MatchBoard::SetButtonStatus(int v) {
  ButtonStatus = v;
  if (LabelBS) LabelBS->SetText(QString::number(v));
}

void MatchBoard::CardClick(const Card& card) {
  fw::Canvas* self = CardNamed(card.name);
  if (!self || !self->Visible()) return;  // a card off the board takes no clicks
  if (card.kind == CardKind::Pop || card.kind == CardKind::Bonus) {
    // A pop card is no part of the turn in progress: it only pops off the board. The bonus
    // card stands for a pair that is not dealt, so it counts as found.
    fw::Sound::Play(SND("Popp"));
    self->SetVisible(false);
    if (card.kind == CardKind::Bonus) CountPair();
    return;
  }
  if (card.clickFirst) fw::Sound::Play(SND("Click"));
  SetButtonStatus(ButtonStatus + 1);
  if (ButtonStatus == 1) {
    fw::Sound::Play(SND("Click"));
    FirstKey = card.name;
    self->Backdrop(card.face);
    return;
  }
  if (ButtonStatus != 2) return;  // a pair is being judged: the click is ignored
  SecondKey = card.name;
  self->Backdrop(card.face);
  // The second card decides: it knows its partner, the first is known only by its name. The
  // same card twice, or the lone card, is never its own partner.
  if (card.kind == CardKind::Pair && card.partner &&
      FirstKey.compare(QString::fromLatin1(card.partner), Qt::CaseInsensitive) == 0) {
    fw::Sound::Play(SND("Chimes"));
    CurrentLetter = card.pair;
    CorrectTimer->SetMode(fw::Timer::Single);
  } else {
    fw::Sound::Play(SND("Click"));
    WrongTimer1->SetMode(fw::Timer::Single);
  }
}

void MatchBoard::CorrectTimer_Action() {
  fw::Sound::Play(SND("Click"));
  for (std::size_t i = 0; i < Cards.size(); ++i) {
    const Card& card = spec_.cards[i];
    if (card.kind == CardKind::Pair && card.pair &&
        CurrentLetter.compare(QString::fromLatin1(card.pair), Qt::CaseInsensitive) == 0)
      Cards[i]->SetVisible(false);
  }
  SetButtonStatus(0);
  CountPair();
}

void MatchBoard::CountPair() {
  // The count rises by one at a time, so the board completes once. Were the bonus card popped
  // after the last pair, only the pop could complete it: the test runs on both.
  if (++MatchTotal != spec_.pairs) return;
  fw::Sound::Play(SND("Tada"));
  for (std::size_t i = 0; i < Cards.size(); ++i)
    if (spec_.cards[i].kind == CardKind::Lone) Cards[i]->SetVisible(false);
  LevelTimer->SetMode(fw::Timer::Single);
}

void MatchBoard::TurnDown(const QString& name) {
  if (fw::Canvas* c = CardNamed(name)) c->Backdrop(PIC("Blank99"));
}

void MatchBoard::WrongTimer1_Action() {
  fw::Sound::Play(SND("SoftClick"));
  if (LabelK1) LabelK1->SetText(FirstKey);
  if (LabelK2) LabelK2->SetText(SecondKey);
  TurnDown(FirstKey);
  WrongTimer2->SetMode(fw::Timer::Single);
}

void MatchBoard::WrongTimer2_Action() {
  fw::Sound::Play(SND("SoftClick"));
  TurnDown(SecondKey);
  SetButtonStatus(0);
}

void MatchBoard::ExplainTimer_Action() {
  if (spec_.hint) fw::Sound::Play(spec_.hint);
}

void MatchBoard::LevelTimer_Action() {
  // A board that is already on its way back to the menu does not also open the next board:
  // the child would find two windows, and the menu buried under a board.
  if (PageTimer->Mode() != fw::Timer::Off) return;
  // Were the next window missing, the child goes back to the menu rather than to nothing.
  if (!spec_.next || !spec_.next()) AlphaMenu::Show();
  PageTimer->SetMode(fw::Timer::Single);
}

void MatchBoard::Leave() { alpha::BackToMenu(PageTimer); }

void MatchBoard::LabelClick_MouseDown() {
  fw::Sound::Play(SND("Click"));
  Leave();
}

void MatchBoard::LabelVevudIv_MouseDown() { ClickThenQuit(); }

bool MatchBoard::Event_KeyDown(const fw::Key&) {
  fw::Sound::Play(SND("Click"));
  if (fw::Keyboard::AsyncKeyDown(fw::Keys::Escape)) Leave();
  return false;
}

}  // namespace match
