// The built question bank: every quiz of the menu has its twenty rows, each a question with
// one right answer among four different choices, a hint, and pictures that decode.
#include <QHash>
#include <QImage>
#include <cmath>
#include <QRegularExpression>
#include <QSet>

#include "SumquestTest.h"
#include "hintcheck.h"
#include "quiz/QuestionBank.h"

namespace {
class BankTest : public SumquestTest {};
}  // namespace

TEST_F(BankTest, EveryQuizOfTheMenuHasItsTwentyPlayableRows) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto all = db.SQLSelect("SELECT count(*) FROM Basic");
  ASSERT_TRUE(all);
  EXPECT_EQ(all->IdxField(1).IntegerValue(), sumquest::kLastKey);

  // The menu's buttons name the quizzes; each name must find its rows.
  BasicQuizMenu* menu = BasicQuizMenu::Show();
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->QuizButtons.size(), 18u);
  QSet<int> offsets;
  for (fw::Canvas* button : menu->QuizButtons) {
    // Back on the menu (a menu on its way to a quiz takes no click).
    BasicQuizMenu::ShowMenu();
    fw::testing::Click(button);
    const QString quiz = SQ1.CurrentModule;
    const int offset = sumquest::RowOffset(quiz);
    ASSERT_GE(offset, 0) << quiz.toStdString();
    offsets.insert(offset);
    for (int key = offset + 1; key <= offset + sumquest::kRowsPerQuiz; ++key) {
      SCOPED_TRACE(QString("%1, key %2").arg(quiz).arg(key).toStdString());
      // Read as the quiz window reads it.
      auto rs = QuestionBank(db).Question(key);
      ASSERT_TRUE(rs);
      ASSERT_EQ(rs->RecordCount(), 1);
      EXPECT_FALSE(rs->Column("MName").StringValue().trimmed().isEmpty());
      EXPECT_FALSE(rs->Column("Hint").StringValue().trimmed().isEmpty());
      QSet<QString> choices;
      for (const char* c : {"Answer", "Wrong1", "Wrong2", "Wrong3"}) {
        const QString choice = rs->Column(c).StringValue();
        EXPECT_FALSE(choice.trimmed().isEmpty()) << c;
        choices.insert(choice.toLower());
      }
      EXPECT_EQ(choices.size(), 4) << "the right answer and three different wrong ones";
      const fw::Picture question = fw::Picture::FromBase64(rs->Column("Image1").StringValue());
      const fw::Picture answer = fw::Picture::FromBase64(rs->Column("Image2").StringValue());
      ASSERT_FALSE(question.IsNull());
      ASSERT_FALSE(answer.IsNull());
      EXPECT_EQ(question.Width(), 725);
      EXPECT_EQ(question.Height(), 250);
      EXPECT_EQ(answer.Width(), 160);
      EXPECT_EQ(answer.Height(), 120);
    }
  }
  EXPECT_EQ(offsets.size(), 18) << "every button leads to a quiz of its own";
}

// Over the whole bank: no question is asked twice (same text, same right answer), and no hint
// gives the right answer away (the rule and its cases below).
TEST_F(BankTest, NoQuestionTwiceAndNoHintGivesTheAnswerAway) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT MNumber, MName, Answer, Wrong1, Wrong2, Wrong3, Hint FROM Basic");
  ASSERT_TRUE(rs);
  QHash<QString, QString> seen;
  int rows = 0;
  for (; !rs->AtEnd(); rs->MoveNext(), ++rows) {
    const QString key = rs->Column("MNumber").StringValue();
    const QString answer = rs->Column("Answer").StringValue();
    const QString hint = rs->Column("Hint").StringValue();
    const QString id =
        rs->Column("MName").StringValue().simplified().toLower() + "\n" + answer.simplified().toLower();
    EXPECT_FALSE(seen.contains(id)) << "key " << key.toStdString() << " repeats key "
                                    << seen.value(id).toStdString();
    seen.insert(id, key);
    const QString why =
        sqbank::HintGivesAway({rs->Column("MName").StringValue(), answer, rs->Column("Wrong1").StringValue(),
                               rs->Column("Wrong2").StringValue(), rs->Column("Wrong3").StringValue(), hint});
    EXPECT_TRUE(why.isEmpty()) << "key " << key.toStdString() << ": " << hint.toStdString() << " ("
                               << why.toStdString() << ")";
  }
  EXPECT_EQ(rows, sumquest::kLastKey);
}

// The rule: a hint shows the way (the step, the unit, what to look at), never the result.
TEST(HintRule, AHintShowsTheWayNeverTheResult) {
  const struct {
    sqbank::HintRow row;
    bool givesAway;
  } cases[] = {
      // The answer's own text or number, whole words only, any case.
      {{"Which object has this shape?", "cone", "ball", "box", "can", "An ice cream Cone has this shape."},
       true},
      {{"How many ounces are in 1 pound?", "16 ounces", "12 ounces", "10 ounces", "100 ounces",
        "A pound is 16 ounces."},
       true},
      {{"How many nickels make a quarter?", "5", "4", "25", "10", "Count by fives up to 25."}, false},
      {{"How many dimes make 1 dollar?", "10", "4", "100", "5", "Count by 10s up to 100."}, false},
      {{"Half a yard is how many inches?", "18 inches", "12 inches", "6 inches", "24 inches",
        "1 yard is 36 inches. Half of 36 is 18."},
       true},
      {{"How many years are in a decade?", "10 years", "100 years", "12 years", "5 years", "Deca means ten."},
       true},
      {{"How many meters are in 1 kilometer?", "1,000 meters", "100 meters", "10 meters", "10,000 meters",
        "Kilo means one thousand."},
       true},
      {{"How many half cups make 1 cup?", "2", "4", "1", "3", "Two halves make a whole."}, true},
      {{"About how much does a bag of sugar weigh?", "1 kilogram", "1 gram", "100 kilograms", "10 grams",
        "You can hold it with one hand, and it feels heavy."},
       false},
      {{"How many inches are in 4 feet?", "48 inches", "40 inches", "44 inches", "36 inches",
        "Count by 12s, once for each foot."},
       false},
      // Times: the hour and the minutes.
      {{"When does it end?", "10:35", "10:20", "10:30", "11:35", "15 + 20 = 35 minutes past 10."}, true},
      {{"When does it end?", "4:25", "4:15", "3:85", "4:45", "20 minutes take you to 4:00, then 25 more."},
       true},
      {{"What time was it 2 hours ago?", "11:00", "3:00", "12:00", "10:00",
        "Move the short hand back two numbers: 1, 12, 11."},
       true},
      {{"What time does the clock show?", "2:15", "3:10", "2:45", "3:15",
        "The long hand on 3 means 15 minutes past."},
       false},
      // The amount in another unit, unless it only says again what the question gives.
      {{"A bottle holds 500 mL. How much do 2 bottles hold?", "1 liter", "502 milliliters", "2 liters",
        "250 milliliters", "500 + 500 = 1,000 mL."},
       true},
      {{"About how much does a drinking glass hold?", "250 milliliters", "250 liters", "2 milliliters",
        "25 liters", "A glass holds about a quarter of a liter."},
       true},
      {{"About how far can you walk in 15 minutes?", "1 kilometer", "1 meter", "100 kilometers",
        "10 centimeters", "A kilometer is a short walk."},
       true},
      {{"How many cups are in 1 quart?", "4 cups", "2 cups", "8 cups", "3 cups",
        "1 quart is 2 pints, and each pint is 2 cups."},
       false},
      {{"How many pints are in 1 gallon?", "8 pints", "4 pints", "2 pints", "16 pints",
        "4 quarts, each 2 pints."},
       false},
      {{"How many cups are in 1 quart?", "4 cups", "2 cups", "8 cups", "3 cups", "1 quart is 4 cups."}, true},
      // Numbers that add up to the right answer's amount, a sum of coins by name included.
      {{"An apple costs 45 cents. Which coins pay exactly 45 cents?", "1 quarter and 2 dimes", "2 quarters",
        "4 dimes", "1 quarter and 1 dime", "25 + 10 + 10 = ?"},
       true},
      {{"A sticker costs 30 cents. Which coins pay exactly 30 cents?", "1 quarter and 1 nickel", "3 nickels",
        "1 quarter and 1 dime", "2 dimes", "25 + 5 = ?"},
       true},
      {{"How much are 2 quarters and 3 nickels?", "65 cents", "55 cents", "53 cents", "75 cents",
        "25 + 25 = 50, then count on by 5s."},
       false},
      {{"An apple costs 45 cents. Which coins pay exactly 45 cents?", "1 quarter and 2 dimes", "2 quarters",
        "4 dimes", "1 quarter and 1 dime",
        "Add up each choice: a quarter is 25 cents and a dime is 10 cents."},
       false},
      // The right answer's number in another unit, or its amount said as "every hour".
      {{"You drink 1 cup of juice each day. How many days does 1 quart last?", "4 days", "2 days", "8 days",
        "1 day", "A quart is 4 cups."},
       true},
      {{"You drink 1 cup of juice each day. How many days does 1 quart last?", "4 days", "2 days", "8 days",
        "1 day", "Find how many cups fill a quart: each day empties one of them."},
       false},
      {{"How many minutes does the long hand take to go all the way around?", "60 minutes", "12 minutes",
        "30 minutes", "100 minutes", "The long hand goes around once every hour."},
       true},
      // Words only the right answer has, or their start, or a word that starts with one.
      {{"How much water is in the cup?", "half a cup", "1 cup", "2 cups", "1 pint",
        "The water reaches halfway up."},
       true},
      {{"What is this called?", "a line segment", "a line", "a ray", "an angle",
        "A segment has two end points."},
       true},
      {{"Which would you measure in feet?", "the height of a door", "the length of an ant",
        "the width of a stamp", "the size of a grain of rice", "A door is a few feet tall."},
       true},
      {{"Which shape has 3 sides and 3 corners?", "triangle", "square", "pentagon", "circle",
        "Tri means three."},
       true},
      {{"What is the name of this solid?", "cube", "square", "cylinder", "sphere",
        "All its faces are squares."},
       false},
      // A range only the right option falls in.
      {{"At what temperature does water boil in Fahrenheit?", "212°F", "100°F", "32°F", "180°F",
        "It is more than 200."},
       true},
      {{"At what temperature does water freeze in Fahrenheit?", "32°F", "0°F", "100°F", "212°F",
        "It is a little above 30."},
       true},
      {{"What is a normal body temperature in Celsius?", "about 37°C", "about 10°C", "about 60°C",
        "about 0°C", "It is between 30 and 40 degrees."},
       true},
      {{"Which is colder?", "-5°C", "5°C", "They are the same", "You cannot tell",
        "Below zero is colder than above zero."},
       true},
      {{"What temperature does the thermometer show?", "-5°C", "5°C", "-10°C", "0°C",
        "The red line is below zero."},
       false},
      {{"Which temperature is good for swimming outside?", "85°F", "25°F", "40°F", "10°F",
        "Swimming weather is hot."},
       false},
      // Compared amounts said side by side; a unit's size is the way.
      {{"Which holds more?", "They are the same", "2 pints", "1 quart", "You cannot tell",
        "1 quart is 2 pints."},
       true},
      {{"A recipe needs 2 cups of milk. You have 1 pint. Is that enough?", "yes, exactly enough",
        "no, 1 cup short", "no, 2 cups short", "yes, 1 cup extra", "1 pint is 2 cups."},
       true},
      {{"Which is longer?", "1 kilometer", "900 meters", "They are the same", "You cannot tell",
        "A kilometer is 1,000 meters."},
       false},
      {{"Which is longer?", "1 foot", "10 inches", "They are the same", "You cannot tell",
        "A foot is 12 inches."},
       false},
  };
  for (const auto& c : cases) {
    const QString why = sqbank::HintGivesAway(c.row);
    EXPECT_EQ(!why.isEmpty(), c.givesAway)
        << c.row.hint.toStdString() << " for " << c.row.answer.toStdString() << ": " << why.toStdString();
  }
}

// A hint that names a quality (long, light, cold ...) leaves the choice to the child only when
// some wrong option carries one of the qualities it names too; the table says which do.
TEST(HintRule, AQualityOnlyTheRightOptionCarriesMakesTheChoice) {
  const std::vector<sqbank::Quality> qualities{
      {"long", {"long", "long things"}, {"a soccer field", "a road"}},
      {"light", {"light", "very light"}, {"a pencil", "a feather", "1 gram", "10 grams"}},
      {"cold", {"cold", "freezing", "freezes"}, {"a warm coat", "a snowsuit"}},
      {"hot", {"hot", "summer"}, {"a swimsuit", "shorts and sandals"}},
  };
  const struct {
    sqbank::HintRow row;
    bool givesAway;
  } cases[] = {
      {{"Which would you measure in yards?", "a soccer field", "a pencil", "a ladybug", "a crayon",
        "Yards are for long things."},
       true},
      {{"Which would you measure in yards?", "a soccer field", "a road", "a ladybug", "a crayon",
        "Yards are for long things."},
       false},
      {{"Which would you measure in yards?", "a soccer field", "a pencil", "a ladybug", "a crayon",
        "A yard is about the length of a baseball bat."},
       false},
      {{"Which would you weigh in grams?", "a pencil", "a horse", "a car", "a sofa",
        "Grams are for LIGHT things."},
       true},
      {{"About how much does a paper clip weigh?", "1 gram", "1 kilogram", "100 grams", "10 kilograms",
        "A paper clip is very light."},
       true},
      {{"About how much does a paper clip weigh?", "1 gram", "1 kilogram", "10 grams", "10 kilograms",
        "A paper clip is very light."},
       false},
      // Only the words name a quality, not letters inside a longer word ("lightning").
      {{"Which would you weigh in grams?", "a pencil", "a horse", "a car", "a sofa", "Think of lightning."},
       false},
      {{"At this temperature, what would you wear outside?", "a warm coat", "a swimsuit",
        "shorts and sandals", "a sun hat", "It is below freezing."},
       true},
      // Naming both ends of the scale leaves the child to read the thermometer.
      {{"At this temperature, what would you wear outside?", "a warm coat", "a swimsuit",
        "shorts and sandals", "a sun hat", "Water freezes at 32°F, and a summer day is about 85°F."},
       false},
  };
  for (const auto& c : cases) {
    const QString why = sqbank::HintGivesAway(c.row, qualities);
    EXPECT_EQ(!why.isEmpty(), c.givesAway)
        << c.row.hint.toStdString() << " for " << c.row.answer.toStdString() << ": " << why.toStdString();
  }
}

// Every answer card's text is large enough for a child to read: the rows of its dark lettering
// (the tick is green and the border the quiz's tone) span at least 10 pixels, where a long answer
// squeezed onto one line of the 160-pixel card was about 7 pixels high.
TEST_F(BankTest, EveryAnswerCardIsReadable) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT MNumber, Answer, Image2 FROM Basic");
  ASSERT_TRUE(rs);
  int cards = 0;
  for (; !rs->AtEnd(); rs->MoveNext(), ++cards) {
    const QImage card = fw::Picture::FromBase64(rs->Column("Image2").StringValue()).Image();
    ASSERT_FALSE(card.isNull());
    int inkRows = 0;
    for (int y = 8; y < card.height() - 8; ++y) {
      int ink = 0;
      for (int x = 10; x < card.width() - 10; ++x) {
        const QColor c = card.pixelColor(x, y);
        ink += c.red() < 100 && c.green() < 100 && c.blue() < 130;
      }
      inkRows += ink >= 2;
    }
    EXPECT_GE(inkRows, 10) << "key " << rs->Column("MNumber").StringValue().toStdString() << ": "
                           << rs->Column("Answer").StringValue().toStdString();
  }
  EXPECT_EQ(cards, sumquest::kLastKey);
}

namespace {
// Strong red pixels (a thermometer's line, an angle's arc and marks) in `area` of a picture.
int RedIn(const QImage& img, const QRect& area) {
  int red = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) {
      const QColor c = img.pixelColor(x, y);
      red += c.red() > 180 && c.green() < 90 && c.blue() < 90;
    }
  return red;
}
}  // namespace

// A picture does not answer the question it illustrates: the thermometer in ice water of the
// two "At what temperature does water freeze" questions shows no red line in its tube, the
// scales write no reading under their needle, and the angles to compare with a right angle
// carry no number of degrees (nothing red beyond the arc).
TEST_F(BankTest, PicturesDoNotShowTheAnswerTheQuestionAsksFor) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto picture = [&](int key) {
    auto rs = db.SQLSelect("SELECT MName, Image1 FROM Basic WHERE MNumber = ?", {QString::number(key)});
    EXPECT_TRUE(rs && rs->RecordCount() == 1) << key;
    return rs && rs->RecordCount() == 1
               ? std::make_pair(rs->Column("MName").StringValue(),
                                fw::Picture::FromBase64(rs->Column("Image1").StringValue()).Image())
               : std::make_pair(QString(), QImage());
  };
  for (int key : {325, 345}) {
    const auto [question, img] = picture(key);
    ASSERT_TRUE(question.startsWith("At what temperature does water freeze")) << key;
    // The tube between the question mark and the bulb.
    EXPECT_EQ(RedIn(img, QRect(116, 122, 9, 62)), 0) << key;
  }
  // The kitchen scales' needles point up, away from where the dial once wrote its reading in
  // red ("3 lb"): the child reads the needle, not the unit's abbreviation after a number.
  for (int key : {185, 186, 285, 286}) {
    const auto [question, img] = picture(key);
    ASSERT_TRUE(question.startsWith("How heavy is the")) << key;
    EXPECT_EQ(RedIn(img, QRect(180, 172, 110, 45)), 0) << key;
  }
  for (int key : {233, 234}) {
    const auto [question, img] = picture(key);
    ASSERT_EQ(question, "Is this angle bigger or smaller than a right angle?") << key;
    // The angle's corner is at (260, 200), its arc 60 pixels around it.
    int beyond = 0;
    for (int y = 0; y < img.height(); ++y)
      for (int x = 0; x < img.width(); ++x)
        if (std::hypot(x - 260, y - 200) > 75) beyond += RedIn(img, QRect(x, y, 1, 1));
    EXPECT_EQ(beyond, 0) << key;
  }
}

// Milk shows in its cups: a full cup of "How much milk is in the cups?" is pale milk up to its
// top mark under the tinted glass left above it, not one pale colour from rim to bottom that
// looks like an empty cup.
TEST_F(BankTest, MilkShowsAgainstTheEmptyGlassAboveIt) {
  fw::Database db(File("SQDB7.rsd"));
  ASSERT_TRUE(db.Connect());
  auto rs = db.SQLSelect("SELECT MName, Image1 FROM Basic WHERE MNumber = ?", {QString("209")});
  ASSERT_TRUE(rs && rs->RecordCount() == 1);
  ASSERT_EQ(rs->Column("MName").StringValue(), "How much milk is in the cups?");
  const QImage img = fw::Picture::FromBase64(rs->Column("Image1").StringValue()).Image();
  ASSERT_FALSE(img.isNull());
  // Three cups 110 pixels wide, evenly spaced; the glass from y 40 to 200.
  for (int cup = 0; cup < 3; ++cup) {
    const int x = int(98.75 + cup * 208.75 + 40);
    const QColor glass = img.pixelColor(x, 52), milk = img.pixelColor(x, 150);
    EXPECT_GT(glass.blue() - glass.red(), 15)
        << "cup " << cup << ": the empty glass above the milk is tinted";
    EXPECT_GT(milk.lightness(), 215) << "cup " << cup;
    EXPECT_LE(milk.blue() - milk.red(), 5) << "cup " << cup << ": the milk is not the glass's colour";
  }
}
