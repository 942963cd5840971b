// The presidents' content: the shapes and rules the games rely on, and that every picture a
// row names is made.
#include <QFile>
#include <QHash>
#include <QSet>

#include "VarnelTest.h"
#include "presidents/Presidents.h"

TEST(PresidentContent, TextsHaveTheirShapes) {
  for (const President& p : kPresidents) {
    const int n = p.number;
    EXPECT_EQ(PresidentRow(n), &p);
    const int len = QString(p.name).size();
    EXPECT_TRUE(len >= 10 && len <= 22) << n;
    EXPECT_LE(QString(p.ordinal).size(), 24) << n;
    EXPECT_TRUE(QString(p.ordinal).endsWith(" President")) << n;
    EXPECT_TRUE(QString(p.caption).startsWith(QString::number(n) + ". ")) << n;
    EXPECT_TRUE(QString(p.hint1).endsWith("...")) << n;
    EXPECT_LE(QString(p.hint1).size(), 74) << n;
    EXPECT_LE(QString(p.hint2).size(), 74) << n;
    const int fact = QString(p.fact).size();
    EXPECT_TRUE(fact >= 34 && fact <= 91) << n;
    for (const char* other : p.others) {
      EXPECT_NE(QString(other), QString(p.name)) << n;
      EXPECT_LE(QString(other).size(), 22) << n;
    }
  }
  EXPECT_EQ(PresidentRow(0), nullptr);
  EXPECT_EQ(PresidentRow(45), nullptr);
  EXPECT_STREQ(PresidentRow(24)->name, PresidentRow(22)->name);
  EXPECT_STREQ(PresidentRow(24)->portrait, "Portrait22");
  EXPECT_STREQ(PresidentRow(36)->ordinal, "Thirty-sixth President");
  // The fact comes after the right answer and teaches something new: it never repeats a
  // hint (rows 23, 42 and 44 once did, word for word).
  for (const President& p : kPresidents) {
    EXPECT_NE(QString(p.fact), QString(p.hint1)) << p.number;
    EXPECT_NE(QString(p.fact), QString(p.hint2)) << p.number;
  }
}

TEST(PresidentContent, PicturesFollowTheGameRules) {
  QSet<QString> all, rights;
  QHash<QString, int> rightCount;
  int othersRight = 0, othersNone = 0;
  for (const President& p : kPresidents) {
    rights.insert(p.right.Text());
    rightCount[p.right.Text()]++;
  }
  for (const President& p : kPresidents) {
    QSet<QString> row{p.right.Text()};
    all.insert(p.right.Text());
    for (const char* w : p.wrong) {
      row.insert(w);
      all.insert(w);
      (rights.contains(w) ? othersRight : othersNone)++;
    }
    EXPECT_EQ(row.size(), 4) << "no picture twice in row " << p.number;
  }
  EXPECT_EQ(all.size(), 46);
  EXPECT_EQ(rights.size(), 43);
  EXPECT_STREQ(PresidentRow(34)->right, PresidentRow(36)->right);
  EXPECT_EQ(othersRight, 112);
  EXPECT_EQ(othersNone, 20);
  EXPECT_EQ(all.size() - rights.size(), 3);
}

namespace {
struct FactCase {
  int row;
  const char* says;   // some text of the row (hints and fact) says this
  const char* never;  // and none says this
};
QString RowTexts(const President& p) { return QString(p.hint1) + " | " + p.hint2 + " | " + p.fact; }
}  // namespace

// Facts a child can trust: each row states what happened to that president in that term.
TEST(PresidentContent, RowsStateTheFactsRight) {
  const FactCase cases[] = {
      {9, "Tecumseh's brother", "Tecumseh at Tippecanoe"},
      {4, "before the British burned the White House", "from a fire"},
      {20, "teacher", "Latin"},
      {22, "married Frances Folsom", "split terms"},
      {24, "first president to serve two split terms", "Frances"},
      {39, "Egypt's Anwar Sadat and Israel's Menachem Begin", "Anwar Sadat of Egypt and Israel"},
  };
  for (const FactCase& c : cases) {
    const QString texts = RowTexts(*PresidentRow(c.row));
    EXPECT_TRUE(texts.contains(c.says)) << c.row << ": " << texts.toStdString();
    EXPECT_FALSE(texts.contains(c.never)) << c.row << ": " << texts.toStdString();
  }
  for (const President& p : kPresidents)
    EXPECT_FALSE(RowTexts(p).contains("only president to serve two")) << p.number;
  // The wedding of 1886 belongs to the first term, the return to the second.
  EXPECT_STREQ(PresidentRow(22)->right, "FrancesCleveland150");
  EXPECT_STREQ(PresidentRow(24)->right, "SplitTerms150");
}

// Each picture's drawing (its emoji) in the manifest, by picture name.
QHash<QString, QString> EmojiOfPictures() {
  QHash<QString, QString> out;
  QFile f(VARNELBY_MANIFEST);
  if (!f.open(QIODevice::ReadOnly)) return out;
  for (const QString& line : QString::fromUtf8(f.readAll()).split('\n')) {
    const QStringList cols = line.split('\t');
    for (const QString& c : cols)
      if (c.startsWith("emoji=")) out[cols[0]] = c.mid(6);
  }
  return out;
}

// No round offers two pictures that look alike: a wrong picture is drawn with a subject of its
// own, not with another picture's drawing under another title.
TEST(PresidentContent, NoRoundOffersTwoPicturesDrawnAlike) {
  const QHash<QString, QString> emoji = EmojiOfPictures();
  ASSERT_FALSE(emoji.isEmpty());
  for (const President& p : kPresidents) {
    QHash<QString, QString> drawnAs;  // emoji -> picture
    for (const char* pic : {p.right, p.wrong[0], p.wrong[1], p.wrong[2]}) {
      const QString e = emoji.value(pic);
      if (e.isEmpty()) continue;
      EXPECT_FALSE(drawnAs.contains(e))
          << "row " << p.number << ": " << pic << " is drawn as " << drawnAs.value(e).toStdString();
      drawnAs[e] = pic;
    }
  }
}

namespace {
class ContentTest : public VarnelTest {};
}  // namespace

TEST_F(ContentTest, EveryPictureARowNamesIsMade) {
  QStringList missing;
  auto check = [&](const char* name) {
    if (!fw::Picture::Exists(name)) missing << name;
  };
  for (const President& p : kPresidents) {
    check(p.portrait);
    check(p.thumb);
    check(p.right);
    for (const char* w : p.wrong) check(w);
  }
  EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
  EXPECT_TRUE(fw::Picture::Exists("Thumb1")) << "the score window's picture";
  EXPECT_EQ(fw::Picture::Named(PIC("Portrait5")).Width(), 275);
  EXPECT_EQ(fw::Picture::Named(PIC("Thumb5")).Height(), 110);
  EXPECT_TRUE(fw::Sound::Exists("HailChief"));
}

namespace {
// The heights of the lines of white lettering in the lower part of a picture, from below the
// white disc behind the card's emoji: rows holding pure white pixels (the fill of a caption;
// its outline is dark), a line being rows less than three blank rows apart. A few stray pixels
// on their own (the tip of a descender) make no line.
QList<int> WhiteTextLines(const QImage& picture, double fromShare) {
  const QImage img = picture.convertToFormat(QImage::Format_ARGB32);
  QList<int> lines;
  int first = -1, last = -1, most = 0;
  const auto close = [&] {
    if (first >= 0 && most >= 4) lines << last - first + 1;
    first = -1;
    most = 0;
  };
  for (int y = int(img.height() * fromShare); y < img.height(); ++y) {
    int white = 0;
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      white += c.alpha() == 255 && c.red() >= 245 && c.green() >= 245 && c.blue() >= 245;
    }
    if (white == 0) continue;
    if (first >= 0 && y - last > 3) close();
    if (first < 0) first = y;
    last = y;
    most = std::max(most, white);
  }
  close();
  return lines;
}
}  // namespace

TEST_F(ContentTest, EveryCardsCaptionIsReadAtAGlance) {
  // Under the picture of each card the caption's letters stand at least 11 px tall, on two lines
  // where one would squeeze "Crossing the Delaware" down to 8 px.
  QSet<QString> seen;
  for (const President& p : kPresidents)
    for (const char* pic : {p.right, p.wrong[0], p.wrong[1], p.wrong[2]}) {
      if (seen.contains(pic)) continue;
      seen.insert(pic);
      const QList<int> lines = WhiteTextLines(fw::testing::PictureNamed(pic).Image(), 0.64);
      ASSERT_FALSE(lines.isEmpty()) << pic << " shows no caption";
      EXPECT_LE(lines.size(), 2) << pic;
      for (int h : lines) EXPECT_GE(h, 11) << pic << ": a caption line " << h << " px tall";
    }
  EXPECT_EQ(seen.size(), 46);
}
