// The boards' tables: every card, pair and arrangement names what is on the form, every
// picture and sound exists, and every deal fills each cell of the grid exactly once.
#include <set>

#include "BoardsTest.h"

using match::BoardSpec;
using match::CardKind;

namespace {
std::string NameOf(const BoardSpec& b) { return b.title; }

const match::Card* Find(const BoardSpec& b, const QString& name) {
  for (const auto& c : b.cards)
    if (name.compare(c.name, Qt::CaseInsensitive) == 0) return &c;
  return nullptr;
}
}  // namespace

class BoardTables : public BoardsTest {};

TEST_F(BoardTables, PairsArePartnersOfEachOtherWithOneLabelAndTheCountMatches) {
  for (const BoardSpec* b : match::AllBoards()) {
    std::set<QString> labels;
    for (const auto& c : b->cards) {
      if (c.kind != CardKind::Pair) {
        EXPECT_EQ(c.partner, nullptr) << NameOf(*b) << " " << c.name;
        continue;
      }
      const match::Card* p = Find(*b, c.partner);
      ASSERT_NE(p, nullptr) << NameOf(*b) << " " << c.name;
      EXPECT_NE(p, &c) << NameOf(*b) << " " << c.name << " is its own partner";
      EXPECT_EQ(QString(p->partner).compare(c.name, Qt::CaseInsensitive), 0) << NameOf(*b) << " " << c.name;
      EXPECT_STREQ(p->pair, c.pair) << NameOf(*b) << " " << c.name;
      labels.insert(QString(c.pair).toLower());
    }
    EXPECT_EQ(int(labels.size()), b->pairs) << NameOf(*b);
    std::set<QString> names;
    for (const auto& c : b->cards) names.insert(QString(c.name).toLower());
    EXPECT_EQ(names.size(), b->cards.size()) << NameOf(*b) << ": card names differ even without case";
  }
}

TEST_F(BoardTables, EveryPictureAndSoundExistsAtItsSize) {
  for (const char* s : {"Click", "Chimes", "SoftClick", "Tada", "Popp"})
    EXPECT_TRUE(fw::Sound::Exists(s)) << s;
  ASSERT_TRUE(fw::Picture::Exists("Blank99"));
  for (const BoardSpec* b : match::AllBoards()) {
    EXPECT_TRUE(fw::Sound::Exists(b->intro)) << NameOf(*b) << " " << b->intro;
    if (b->hint) {
      EXPECT_TRUE(fw::Sound::Exists(b->hint)) << NameOf(*b) << " " << b->hint;
    }
    for (const auto& c : b->cards) {
      ASSERT_TRUE(fw::Picture::Exists(c.face)) << NameOf(*b) << " " << c.face;
      const fw::Picture p = fw::Picture::Named(c.face);
      EXPECT_EQ(p.Width(), 99) << c.face;
      EXPECT_EQ(p.Height(), 99) << c.face;
    }
  }
}

TEST_F(BoardTables, EveryDealPutsOneCardInEachCellAndNamesOnlyCardsOfTheBoard) {
  for (const BoardSpec* b : match::AllBoards()) {
    int n = 0;
    for (const auto& a : b->arrangements) {
      ++n;
      std::map<QString, QPoint> at;
      for (const auto& c : b->cards)
        if (!c.hidden) at[QString(c.name).toLower()] = {c.left, c.top};
      for (const char* h : a.show) {
        const match::Card* c = Find(*b, h);
        ASSERT_NE(c, nullptr) << NameOf(*b) << " deal " << n << ": " << h;
        at[QString(h).toLower()] = {c->left, c->top};
      }
      for (const auto& s : a.spots) {
        ASSERT_NE(Find(*b, s.card), nullptr) << NameOf(*b) << " deal " << n << ": " << s.card;
        auto it = at.find(QString(s.card).toLower());
        if (it != at.end()) it->second = {s.left, s.top};  // a card off the board stays off
      }
      for (const char* h : a.hide) {
        ASSERT_NE(Find(*b, h), nullptr) << NameOf(*b) << " deal " << n << ": " << h;
        at.erase(QString(h).toLower());
      }
      std::set<std::pair<int, int>> cells;
      for (const auto& [name, p] : at) {
        EXPECT_EQ((p.x() - 40) % 105, 0) << NameOf(*b) << " deal " << n << ": " << name.toStdString();
        EXPECT_EQ((p.y() - 80) % 105, 0) << NameOf(*b) << " deal " << n << ": " << name.toStdString();
        EXPECT_TRUE(cells.insert({p.x(), p.y()}).second)
            << NameOf(*b) << " deal " << n << ": two cards share the cell of " << name.toStdString();
      }
    }
  }
}

TEST_F(BoardTables, BoardOneAndTwoDealsKeepTheirLoneCardWhereTheBoardWantsIt) {
  // Board one's black card keeps the centre; board two's yellow card always leaves it.
  const QPoint centre(145, 185);
  const QPoint yellowAt[] = {{145, 80}, {250, 80}, {40, 290}};
  for (int rbs = 1; rbs <= 3; ++rbs) {
    fw::testing::Reset();
    fw::testing::ScriptRandom({rbs, rbs});
    Match1* one = Match1::Show();
    Advance(50);
    EXPECT_EQ(one->rbs, rbs);
    EXPECT_EQ(Cell(one, "BlackButton"), centre);
    EXPECT_EQ(Cell(one, "A1").x(), 40) << "lower-case cards stay in the left column";
    EXPECT_EQ(Cell(one, "B2").x(), 250) << "capitals stay in the right column";
    Match2* two = Match2::Show();
    Advance(50);
    EXPECT_EQ(Cell(two, "YellowButton"), yellowAt[rbs - 1]) << "deal " << rbs;
  }
}

namespace {
// The letter's ink on a card (its strongly coloured pixels), cropped to the ink and scaled onto a
// 32 by 32 grid: what a child compares when telling two cards apart.
std::vector<bool> LetterShape(const QString& card) {
  const QImage img = fw::testing::PictureNamed(card).Image().convertToFormat(QImage::Format_ARGB32);
  QRect ink;
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x)
      if (img.pixelColor(x, y).hsvSaturationF() > 0.5 && img.pixelColor(x, y).valueF() > 0.4)
        ink = ink.united(QRect(x, y, 1, 1));
  std::vector<bool> grid(32 * 32, false);
  for (int gy = 0; gy < 32; ++gy)
    for (int gx = 0; gx < 32; ++gx) {
      const QColor c =
          img.pixelColor(ink.left() + (gx * ink.width()) / 32, ink.top() + (gy * ink.height()) / 32);
      grid[gy * 32 + gx] = c.hsvSaturationF() > 0.5 && c.valueF() > 0.4;
    }
  return grid;
}

double Unlike(const std::vector<bool>& a, const std::vector<bool>& b) {
  int both = 0, either = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    both += a[i] && b[i];
    either += a[i] || b[i];
  }
  return either ? 1.0 - double(both) / either : 0.0;
}
}  // namespace

TEST_F(BoardTables, NoTwoLetterCardsOfDifferentLettersLookAlike) {
  // Cards of one letter (a and A) are meant to go together; any two others must differ in shape,
  // as the plain stroke of an l differs from a capital I with serifs, where two plain bars would not.
  struct Card {
    QChar letter;
    QString name;
  };
  std::vector<Card> cards;
  for (QChar c : QStringLiteral("abcdefghijklmnopqrstuvwxyz")) {
    const QString lower = QString("lst").contains(c) ? QString(c.toUpper()) + "99" : QString(c) + "99";
    cards.push_back({c, lower});
    cards.push_back({c, QString(c.toUpper()).repeated(2) + "99"});
  }
  std::vector<std::vector<bool>> shapes;
  for (const Card& c : cards) {
    ASSERT_TRUE(fw::Picture::Exists(c.name)) << c.name.toStdString();
    shapes.push_back(LetterShape(c.name));
  }
  for (size_t i = 0; i < cards.size(); ++i)
    for (size_t j = i + 1; j < cards.size(); ++j)
      if (cards[i].letter != cards[j].letter) {
        EXPECT_GE(Unlike(shapes[i], shapes[j]), 0.1)
            << cards[i].name.toStdString() << " looks like " << cards[j].name.toStdString();
      }
}

TEST_F(BoardTables, TheLowerCaseLIsOnePlainTallStroke) {
  // A child learns the lower-case l as a plain tall stroke: no hook at the top and no foot at the
  // bottom (those make it a letter of another alphabet), and taller than it is wide by far.
  const QImage img = fw::Picture::Named(PIC("L99")).Image().convertToFormat(QImage::Format_ARGB32);
  const auto inked = [&](int x, int y) {
    const QColor c = img.pixelColor(x, y);
    return c.hsvSaturationF() > 0.5 && c.valueF() > 0.4;
  };
  QList<int> widths;  // of the ink on each row that has some, inside the card's frame
  int top = -1, bottom = -1;
  const int frame = 10;
  for (int y = frame; y < img.height() - frame; ++y) {
    int left = -1, right = -1;
    for (int x = frame; x < img.width() - frame; ++x)
      if (inked(x, y)) {
        if (left < 0) left = x;
        right = x;
      }
    if (left < 0) continue;
    if (top < 0) top = y;
    bottom = y;
    widths << right - left + 1;
  }
  ASSERT_GE(widths.size(), 40) << "the l is drawn tall";
  const int stem = widths[widths.size() / 2];
  for (int i = 2; i < widths.size() - 2; ++i)  // the antialiased ends aside
    EXPECT_LE(std::abs(widths[i] - stem), 2) << "row " << top + i << " of the l is " << widths[i]
                                             << " px wide where its stem is " << stem << ": a hook or a foot";
  EXPECT_GE(bottom - top + 1, 4 * stem) << "a tall stroke";
}
