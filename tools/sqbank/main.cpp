// sqbank: writes the question bank of the measurement and geometry quizzes as rows for
// dbbuild (table Basic of "SQDB7.rsd"), with every question picture (725 by 250) and answer
// picture (160 by 120) drawn here and saved as JPEG files the rows name as base64 columns.
//
//   sqbank OUT_DIR      writes OUT_DIR/sqdb7.rows and OUT_DIR/pics/q<key>.jpg, a<key>.jpg
//
// The bank is data (data/sumquest): tools/contentgen checks its form (18 quizzes of 20 rows,
// keys 1 to 360, every row with a question, a hint, four different answers and a picture the
// drawing code has) and writes it as sqbank::Bank(). Here, before anything is written, come
// the checks that need Qt: texts that fit the quiz window's labels, answer cards whose text is
// large enough to read, no question asked twice and no hint that gives the right answer away
// (hintcheck.h says when one does). Any fault fails the build.
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QImageWriter>
#include <QSaveFile>
#include <QHash>
#include <QRegularExpression>
#include <cstdio>

#include "bank.h"
#include "hintcheck.h"

namespace {

int failures = 0;
void fault(const QString& where, const QString& what) {
  std::fprintf(stderr, "%s: %s\n", qPrintable(where), qPrintable(what));
  ++failures;
}

// Texts go into the rows file as dbbuild "text" fields.
QString field(const QString& t) {
  QString out = t;
  out.replace('\\', "\\\\").replace('\t', "\\t").replace('\n', "\\n").replace('\r', "\\r");
  if (out.startsWith('#')) out.prepend('\\');
  return out;
}

void check(const sqbank::QuizBank& quiz) {
  // The quiz window shows the texts in bold 19-pixel Times on labels 725 pixels wide.
  QFont f("Liberation Serif");
  f.setPixelSize(19);
  f.setBold(true);
  const QFontMetrics fm(f);
  for (size_t i = 0; i < quiz.rows.size(); ++i) {
    const sqbank::Question& q = quiz.rows[i];
    const QString where = q.where;
    const QStringList answers{q.answer, q.wrong1, q.wrong2, q.wrong3};
    for (const QString& a : answers)
      if (fm.horizontalAdvance("A.   " + a) > 720) fault(where, "answer too long: " + a);
    if (fm.horizontalAdvance(q.text) > 725) fault(where, "question too long: " + q.text);
    if (fm.horizontalAdvance(q.hint) > 720) fault(where, "hint too long: " + q.hint);
    if (sqbank::LayOutAnswer(q.answer).px < sqbank::kAnswerMinPx)
      fault(where, QString("the answer card's text would be %1 pixels high: %2")
                       .arg(sqbank::LayOutAnswer(q.answer).px)
                       .arg(q.answer));
  }
}

// Checks over the whole bank: a question is the same question when its text and its right
// answer are the same, whatever its picture or quiz.
void checkAcross(const std::vector<sqbank::QuizBank>& bank, const std::vector<sqbank::Quality>& qualities) {
  QHash<QString, int> firstKey;
  for (const auto& quiz : bank) {
    for (size_t i = 0; i < quiz.rows.size(); ++i) {
      const sqbank::Question& q = quiz.rows[i];
      const int key = quiz.offset + int(i) + 1;
      const QString where = QString("%1 (key %2)").arg(q.where).arg(key);
      const QString id = q.text.simplified().toLower() + '\n' + q.answer.simplified().toLower();
      if (firstKey.contains(id))
        fault(where, QString("the same question as key %1: %2").arg(firstKey[id]).arg(q.text));
      else firstKey.insert(id, key);
      const QString why =
          sqbank::HintGivesAway({q.text, q.answer, q.wrong1, q.wrong2, q.wrong3, q.hint}, qualities);
      if (!why.isEmpty()) fault(where, "the hint gives the answer away (" + why + "): " + q.hint);
    }
  }
}

bool saveJpeg(const QImage& img, const QString& path) {
  QImageWriter w(path, "jpg");
  w.setQuality(85);
  return w.write(img);
}

}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: sqbank OUT_DIR\n");
    return 2;
  }
  const QString out = QString::fromLocal8Bit(argv[1]);
  const auto bank = sqbank::Bank();
  for (const auto& quiz : bank) check(quiz);
  checkAcross(bank, sqbank::Qualities());
  if (failures) return 1;

  QDir().mkpath(out + "/pics");
  QString rows;
  rows += "# Written by tools/sqbank: the question bank of the quizzes, one row per key.\n";
  rows +=
      "@table Basic MNumber:text MName:text Answer:text Wrong1:text Wrong2:text Wrong3:text "
      "Hint:text Image1:base64 Image2:base64\n";
  for (const auto& quiz : bank) {
    for (size_t i = 0; i < quiz.rows.size(); ++i) {
      const sqbank::Question& q = quiz.rows[i];
      const int key = quiz.offset + int(i) + 1;
      const QString image1 = QString("pics/q%1.jpg").arg(key);
      const QString image2 = QString("pics/a%1.jpg").arg(key);
      if (!saveJpeg(sqbank::RenderQuestion(q.picture), out + "/" + image1) ||
          !saveJpeg(sqbank::AnswerCard(q.answer, quiz.tone), out + "/" + image2)) {
        fault(quiz.name, "cannot write the pictures of key " + QString::number(key));
        return 1;
      }
      rows +=
          QStringList{QString::number(key), field(q.text), field(q.answer), field(q.wrong1), field(q.wrong2),
                      field(q.wrong3),      field(q.hint), image1,          image2}
              .join('\t') +
          '\n';
    }
  }
  QSaveFile f(out + "/sqdb7.rows");
  if (!f.open(QIODevice::WriteOnly) || f.write(rows.toUtf8()) < 0 || !f.commit()) {
    fault(out, "cannot write sqdb7.rows");
    return 1;
  }
  return 0;
}
