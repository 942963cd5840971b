// Tests of the databases built into the programs' folder and of their builder, dbbuild.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QCryptographicHash>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QUuid>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace {

// An open read-only connection that is removed when the test ends.
class ReadOnlyDb {
 public:
  // Registers a connection under a fresh UUID, because Qt keeps connections in one process-wide
  // table by name. Two objects can then be open at once without one replacing the other's
  // connection.
  explicit ReadOnlyDb(const QString& path) : m_name(QUuid::createUuid().toString()) {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_name);
    db.setDatabaseName(path);
    // The option has to be set before open(), since it has no effect on a connection that is
    // already open.
    db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
    // The file is looked for first, so a missing database gives false here and open() isn't called
    // at all.
    m_ok = QFile::exists(path) && db.open();
  }
  // The inner block matters: the QSqlDatabase handle must be gone before removeDatabase() runs, or
  // Qt warns that the connection is still in use. For the same reason a QSqlQuery on this
  // connection must be destroyed first, which the tests get by declaring their queries after the
  // ReadOnlyDb.
  ~ReadOnlyDb() {
    {
      QSqlDatabase db = QSqlDatabase::database(m_name, false);
      db.close();
    }
    QSqlDatabase::removeDatabase(m_name);
  }
  bool ok() const { return m_ok; }
  // Looks the connection up by name; the false stops Qt from opening it again if it is closed.
  QSqlDatabase db() const { return QSqlDatabase::database(m_name, false); }

  // column name -> declared type
  std::map<QString, QString> columns(const QString& table) const {
    // Stays empty when the query fails, so a comparison with the expected columns fails rather
    // than passing by accident. In a table_info row, value 1 is the column's name and value 2 its
    // declared type, which is upper-cased so that the schema's spelling of it doesn't matter.
    std::map<QString, QString> out;
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("PRAGMA table_info(%1)").arg(table))) return out;
    while (q.next()) out[q.value(1).toString()] = q.value(2).toString().toUpper();
    return out;
  }
  // Gives -1 when the query fails, so that a missing table can't be taken for an empty one where a
  // test expects 0 rows.
  qlonglong count(const QString& table) const {
    QSqlQuery q(db());
    if (!q.exec(QStringLiteral("SELECT COUNT(*) FROM %1").arg(table)) || !q.next()) return -1;
    return q.value(0).toLongLong();
  }
  // Joins the plan's steps, one per line, from value 3, the readable detail column. A step that
  // goes through an index names it with the word INDEX, while a plain scan or a temporary sort
  // tree doesn't, and that word is what the tests look for.
  QString plan(const QString& sql) const {
    QSqlQuery q(db());
    QString out;
    if (!q.exec(QStringLiteral("EXPLAIN QUERY PLAN ") + sql))
      return QStringLiteral("ERROR: ") + q.lastError().text();
    while (q.next()) out += q.value(3).toString() + u'\n';
    return out;
  }

 private:
  // Only the name is kept, not a QSqlDatabase: a handle held as a member would still be alive when
  // the destructor removes the connection.
  QString m_name;
  bool m_ok = false;
};

// The exit code is -1 when the program crashed, couldn't be started or ran out of time.
struct RunResult {
  int exitCode;
  QString err;
};

// Blocks for up to 60 seconds. On the early return the QProcess destructor kills a process that is
// still running, so it can't go on writing into the test's folder.
RunResult runDbbuild(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(DBBUILD_PATH), args);
  if (!p.waitForFinished(60000)) return {-1, QStringLiteral("dbbuild did not finish")};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardError())};
}

// Returns void because ASSERT_TRUE needs that; a failure ends this helper but not the test that
// called it. The QFile closes on return, so the bytes are on disk before a program is started to
// read them.
void writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
  f.write(bytes);
}

// A file that can't be opened reads as empty, so callers check for emptiness before they compare
// contents.
QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

using Cols = std::map<QString, QString>;

}  // namespace

TEST(SuiteDatabases, Ovdb7HasTablesIndexesAndSettingsRow) {
  ReadOnlyDb d(QStringLiteral(SUITE_OVDB7_PATH));
  ASSERT_TRUE(d.ok()) << SUITE_OVDB7_PATH;

  // These names serve twice: as expected INTEGER columns of OVK, and below as the values that must
  // start at 0.
  const QStringList counters{"NumbrookRT", "ThreeQuillRT", "FourQuillRT", "SixQuillRT",
                             "TwoQuillRT", "FiveQuillRT",  "LetterfenRT"};
  Cols ovk{{"RandomPC", "INTEGER"}, {"ScreenSize", "INTEGER"}};
  for (const QString& c : counters) ovk[c] = QStringLiteral("INTEGER");
  // The whole map is compared, so an extra column fails as much as a missing one or a wrong type.
  EXPECT_EQ(d.columns("OVK"), ovk);
  EXPECT_EQ(d.columns("Scores"), (Cols{{"Idx", "INTEGER"},
                                       {"StudentName", "TEXT"},
                                       {"StudentScore", "INTEGER"},
                                       {"ScoreDate", "TEXT"},
                                       {"ModuleName", "TEXT"}}));
  EXPECT_EQ(d.columns("Sounds"), (Cols{{"SName", "TEXT"}, {"SSnd", "BLOB"}, {"Sdef", "TEXT"}}));

  // Exactly one settings row, with the initial values.
  EXPECT_EQ(d.count("OVK"), 1);
  QSqlQuery q(d.db());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT * FROM OVK WHERE RandomPC = 1")));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value("ScreenSize").toInt(), 2);
  for (const QString& c : counters) {
    // The null check is needed as well, because toInt() turns a null into 0 and the next line
    // would pass.
    EXPECT_FALSE(q.value(c).isNull()) << c.toStdString();
    EXPECT_EQ(q.value(c).toInt(), 0) << c.toStdString();
  }
  EXPECT_EQ(d.count("Scores"), 0);
  // The spelling words' recordings and definitions (their content: tests/spelling).
  EXPECT_GT(d.count("Sounds"), 0);

  // The score window's listings and the sound lookup use indexes, not table scans.
  EXPECT_TRUE(d.plan("SELECT * FROM Scores ORDER BY StudentScore DESC").contains("INDEX"));
  EXPECT_TRUE(d.plan("SELECT * FROM Scores ORDER BY StudentName").contains("INDEX"));
  EXPECT_TRUE(d.plan("SELECT * FROM Scores WHERE StudentName = 'x'").contains("INDEX"));
  EXPECT_TRUE(d.plan("SELECT SSnd FROM Sounds WHERE SName = 'x'").contains("INDEX"));

  // Opened read-only: writes are refused and the file is left alone.
  QSqlQuery w(d.db());
  EXPECT_FALSE(w.exec(QStringLiteral("UPDATE OVK SET NumbrookRT = NumbrookRT + 1")));
}

TEST(SuiteDatabases, Q500HasSamplePictureAndCertificateRow) {
  ReadOnlyDb d(QStringLiteral(SUITE_Q500_PATH));
  ASSERT_TRUE(d.ok()) << SUITE_Q500_PATH;
  EXPECT_EQ(d.columns("MathJpegs"), (Cols{{"JpegName", "TEXT"}, {"Jpeg", "TEXT"}}));
  EXPECT_EQ(d.columns("Talvesh"),
            (Cols{{"IDNumber", "TEXT"}, {"School", "TEXT"}, {"Teacher", "TEXT"}, {"Principal", "TEXT"}}));

  QSqlQuery q(d.db());
  // typeof() reports how SQLite stored this very value, which can differ from the column's
  // declared type.
  ASSERT_TRUE(q.prepare(QStringLiteral("SELECT Jpeg, typeof(Jpeg) FROM MathJpegs WHERE JpegName = ?")));
  q.addBindValue(QStringLiteral("AwardStar"));
  ASSERT_TRUE(q.exec());
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(1).toString(), QStringLiteral("text"));
  // With this option a single illegal character makes the decoded result empty, which the size
  // check then catches; by default such characters would be skipped silently.
  const QByteArray jpeg =
      QByteArray::fromBase64(q.value(0).toString().toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  ASSERT_GT(jpeg.size(), 100);
  // A JPEG stream starts with these three bytes.
  EXPECT_TRUE(jpeg.startsWith("\xFF\xD8\xFF"));
  QBuffer buf;
  buf.setData(jpeg);
  // The reader opens the buffer itself, so the data has to be set before this point.
  QImageReader reader(&buf);
  EXPECT_EQ(reader.format(), QByteArray("jpeg"));
  const QImage img = reader.read();
  ASSERT_FALSE(img.isNull()) << reader.errorString().toStdString();
  EXPECT_EQ(img.size(), QSize(150, 150));
  // Gold in the middle, white in the corner.
  const QColor mid = img.pixelColor(75, 80), corner = img.pixelColor(2, 2);
  // The limits are loose because JPEG is lossy and the exact colours aren't kept.
  EXPECT_GT(mid.red(), 180);
  EXPECT_GT(mid.green(), 120);
  EXPECT_LT(mid.blue(), 120);
  EXPECT_GT(corner.lightness(), 240);

  EXPECT_EQ(d.count("Talvesh"), 1);
  QSqlQuery t(d.db());
  ASSERT_TRUE(
      t.exec(QStringLiteral("SELECT IDNumber, typeof(IDNumber), School, Teacher, Principal FROM Talvesh")));
  ASSERT_TRUE(t.next());
  EXPECT_EQ(t.value(0).toString(), QStringLiteral("1"));
  // An integer 1 would also read back as the string "1", so only the stored type tells the two
  // apart.
  EXPECT_EQ(t.value(1).toString(), QStringLiteral("text"));
  EXPECT_EQ(t.value(2).toString(), QStringLiteral("Your School"));
  EXPECT_EQ(t.value(3).toString(), QStringLiteral("Your Teacher"));
  EXPECT_EQ(t.value(4).toString(), QStringLiteral("Your Principal"));
}

TEST(Dbbuild, RejectsBadInputNamingFileAndLine) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString schema = tmp.filePath("s.sql"), rows = tmp.filePath("bad.rows"),
                out = tmp.filePath("out.rsd");
  writeFile(schema, "CREATE TABLE t (a INTEGER, b TEXT, c BLOB);\n");

  struct Case {
    const char* rows;
    const char* where;
  } cases[] = {
      {"# header\n@table t a:int b:text\n1\tok\nx\tnot a number\n", "bad.rows:4"},
      {"@table t a:int b:text\n1\ttoo\tmany\n", "bad.rows:2"},
      {"@table t a:int b:text\n\n\n2\n", "bad.rows:4"},
      {"@table t a:int c:blob\n1\tno-such-file.wav\n", "bad.rows:2"},
      {"@table t a:int nope:text\n1\tx\n", "bad.rows:1"},
      {"1\tbefore any table\n", "bad.rows:1"},
      {"@table t a:int b:text\n1\tbad \\q escape\n", "bad.rows:2"},
  };
  for (const Case& c : cases) {
    writeFile(rows, c.rows);
    const RunResult r = runDbbuild({"--out", out, "--schema", schema, "--data", rows});
    EXPECT_NE(r.exitCode, 0) << c.rows;
    EXPECT_TRUE(r.err.contains(QLatin1String(c.where))) << c.rows << " -> " << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(out));
    // The two files are the schema and the rows file; a third would be a leftover of the failed
    // build.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 2) << "left a temp file behind";
  }

  // A bad schema statement names its line too.
  writeFile(schema, "CREATE TABLE t (a INTEGER);\n\nCREATE TABLE t (b INTEGER);\n");
  const RunResult r = runDbbuild({"--out", out, "--schema", schema});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(r.err.contains("s.sql:3")) << r.err.toStdString();
  EXPECT_FALSE(QFile::exists(out));
}

TEST(Dbbuild, ReplacesOutputAtomicallyAndStoresTypedValues) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString out = tmp.filePath("OVDB7.rsd");
  // The output path starts out holding a real database, so the failing build below has something
  // to damage.
  ASSERT_TRUE(QFile::copy(QStringLiteral(SUITE_OVDB7_PATH), out));
  const QByteArray good = readFile(out);
  ASSERT_FALSE(good.isEmpty());

  const QString schema = tmp.filePath("s.sql"), rows = tmp.filePath("r.rows");
  // The recording goes into a subfolder, which the QDir::Files counts below leave out; the builds
  // find hello.wav there through -I.
  QDir(tmp.path()).mkdir("files");
  // The length is given because the data holds a zero byte, at which a plain C string would end: 4
  // + 4 + 8 = 16 bytes. The zero and the 0xFF show that binary data survives unchanged.
  const QByteArray wav(
      "RIFF\x00\x01\x02\xff"
      "WAVEdata",
      16);
  writeFile(tmp.filePath("files/hello.wav"), wav);
  // The semicolons inside the comment and the quoted string must not end a statement.
  writeFile(schema,
            "-- a comment; with a semicolon\n"
            "CREATE TABLE Sounds (SName TEXT, SSnd BLOB, Sdef TEXT, n INTEGER, b TEXT);\n"
            "INSERT INTO Sounds (SName) VALUES ('semi;colon');\n");

  // A build that fails half-way (row 2 is bad) leaves the existing good file untouched.
  writeFile(rows,
            "@table Sounds SName:text SSnd:blob Sdef:text n:int b:base64\n"
            "hello\thello.wav\tA word you say\\tto greet.\t7\thello.wav\n"
            "oops\thello.wav\tdef\tseven\thello.wav\n");
  RunResult r = runDbbuild({"--out", out, "--schema", schema, "--data", rows, "-I", tmp.filePath("files")});
  EXPECT_NE(r.exitCode, 0);
  EXPECT_TRUE(r.err.contains("r.rows:3")) << r.err.toStdString();
  // Compared byte for byte, although the row before the bad one was valid.
  EXPECT_EQ(readFile(out), good);
  // The three files are the database, the schema and the rows file.
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 3) << "left a temp file behind";

  // A good build replaces it, with every type stored as written.
  writeFile(rows,
            "@table Sounds SName:text SSnd:blob Sdef:text n:int b:base64\n"
            "hello\thello.wav\tA word you say\\tto greet.\t7\thello.wav\n"
            "\\#hash\t\\N\t\\N\t-3\t\\N\n");
  r = runDbbuild({"--out", out, "--schema", schema, "--data", rows, "-I", tmp.filePath("files")});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
  EXPECT_NE(readFile(out), good);
  EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files).size(), 3);

  ReadOnlyDb d(out);
  ASSERT_TRUE(d.ok());
  QSqlQuery q(d.db());
  // In rowid order the row inserted by the schema comes first, then the rows of the data file as
  // they are listed there.
  ASSERT_TRUE(q.exec("SELECT SName, SSnd, typeof(SSnd), Sdef, n, typeof(n), b FROM Sounds ORDER BY rowid"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("semi;colon"));
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("hello"));
  EXPECT_EQ(q.value(1).toByteArray(), wav);
  EXPECT_EQ(q.value(2).toString(), QStringLiteral("blob"));
  // The rows file held a backslash and a t here, since a real tab would have started the next
  // field.
  EXPECT_EQ(q.value(3).toString(), QStringLiteral("A word you say\tto greet."));
  EXPECT_EQ(q.value(4).toLongLong(), 7);
  EXPECT_EQ(q.value(5).toString(), QStringLiteral("integer"));
  // A base64 column names a file just as a blob column does, but stores its contents as base64
  // text.
  EXPECT_EQ(q.value(6).toString(), QString::fromLatin1(wav.toBase64()));
  ASSERT_TRUE(q.next());
  // Written as \#hash in the rows file: the backslash keeps the line from being taken for a
  // comment and isn't stored. The \N fields of this row come back as nulls.
  EXPECT_EQ(q.value(0).toString(), QStringLiteral("#hash"));
  EXPECT_TRUE(q.value(1).isNull());
  EXPECT_TRUE(q.value(3).isNull());
  EXPECT_EQ(q.value(4).toLongLong(), -3);
  EXPECT_TRUE(q.value(6).isNull());
  EXPECT_FALSE(q.next());
}

// The spelling words' recordings: one per spoken text, made in worker processes and cached.
namespace {

// Unlike runDbbuild, this puts both output streams into err, so a test finds an error message or
// the closing summary whichever stream it went to.
RunResult runQuillsounds(const QStringList& args) {
  QProcess p;
  p.start(QStringLiteral(QUILLSOUNDS_PATH), args);
  if (!p.waitForFinished(120000)) return {-1, QStringLiteral("quillsounds did not finish")};
  return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
          QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput())};
}

// A recording's file name is the first 16 hex digits of the MD5 of the spoken text, so equal texts
// lead to one file whatever the entry is called. This must stay in step with how quillsounds names
// its files.
QString wavOf(const QString& dir, const QString& said) {
  return dir + QLatin1Char('/') +
         QString::fromLatin1(
             QCryptographicHash::hash(said.toUtf8(), QCryptographicHash::Md5).toHex().left(16)) +
         QStringLiteral(".wav");
}

// All fields stay 0 when the file isn't in the expected form, so the check of the rate fails
// first.
struct Pcm {
  int rate = 0, channels = 0, bits = 0;
  QList<qint16> samples;
};

// Accepts just the plain layout with a 44-byte header, where the "data" chunk starts at byte 36,
// and takes everything after the header as 16-bit samples.
Pcm readPcm(const QString& path) {
  const QByteArray b = readFile(path);
  Pcm pcm;
  if (b.size() < 44 || !b.startsWith("RIFF") || b.mid(8, 8) != "WAVEfmt " || b.mid(36, 4) != "data")
    return pcm;
  // Reads a little-endian 16-bit number. The casts to quint8 are needed because a char may be
  // signed: the bytes 80 3E must give 0x3E80 = 16000, not a negative value.
  auto u16 = [&](int at) { return int(quint8(b[at])) | int(quint8(b[at + 1])) << 8; };
  pcm.channels = u16(22);
  pcm.rate = u16(24) | u16(26) << 16;
  pcm.bits = u16(34);
  // The bound i + 1 keeps a last odd byte from being read past the end, and the cast to qint16
  // restores the sign, so 65535 becomes -1.
  for (int i = 44; i + 1 < b.size(); i += 2) pcm.samples << qint16(u16(i));
  return pcm;
}

}  // namespace

TEST(Quillsounds, RecordsEachSpokenTextOnceTrimmedPaddedAndEven) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString words = tmp.filePath(QStringLiteral("words.tsv")),
                rows = tmp.filePath(QStringLiteral("sounds.rows"));
  const QString wavs = tmp.filePath(QStringLiteral("wav"));
  // An entry has three fields separated by tabs: the name, the spoken text, which may be empty,
  // and the definition.
  writeFile(words,
            "# a comment\n"
            "sun\t\tthe star that lights the day\n"
            "\n"
            "Mr\tmister\ta word put before a man's name\n");
  const RunResult r = runQuillsounds({rows, wavs, words});
  ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

  const QStringList lines = QString::fromUtf8(readFile(rows)).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
  ASSERT_EQ(lines.size(), 2 + 2 + 52) << "header, two words, both cases of every letter";
  EXPECT_EQ(lines[1], QStringLiteral("@table Sounds SName:text SSnd:blob Sdef:text"));
  // An empty spoken text says the name; an abbreviation is said as written in the list.
  EXPECT_EQ(lines[2],
            QStringLiteral("sun\t%1\tthe star that lights the day").arg(wavOf(wavs, QStringLiteral("sun"))));
  EXPECT_EQ(
      lines[3],
      QStringLiteral("Mr\t%1\ta word put before a man's name").arg(wavOf(wavs, QStringLiteral("mister"))));
  EXPECT_EQ(lines[4], QStringLiteral("a\t%1\tthe letter A").arg(wavOf(wavs, QStringLiteral("ay"))));
  EXPECT_EQ(lines[5], QStringLiteral("A\t%1\tthe letter A").arg(wavOf(wavs, QStringLiteral("ay"))));
  EXPECT_EQ(lines[48], QStringLiteral("w\t%1\tthe letter W").arg(wavOf(wavs, QStringLiteral("double you"))));
  EXPECT_EQ(QDir(wavs).entryList(QDir::Files).size(), 2 + 26)
      << "the two cases of a letter share a recording";

  for (const QString& said :
       {QStringLiteral("sun"), QStringLiteral("mister"), QStringLiteral("double you")}) {
    SCOPED_TRACE(said.toStdString());
    const Pcm pcm = readPcm(wavOf(wavs, said));
    ASSERT_EQ(pcm.rate, 16000);
    EXPECT_EQ(pcm.channels, 1);
    EXPECT_EQ(pcm.bits, 16);
    ASSERT_GT(pcm.samples.size(), 16000 / 4) << "a word lasts longer than a quarter second";
    // 0.05 s of silence before the word, 0.1 s after it, and the word starts and ends there.
    const auto loud = [](qint16 v) { return std::abs(int(v)) > 100; };
    // The index of the first sample above the noise limit. In a silent recording this is the
    // number of samples, and the upper limit below fails.
    const int first = int(std::find_if(pcm.samples.begin(), pcm.samples.end(), loud) - pcm.samples.begin());
    // Counts back from the end to the last loud sample and turns that distance into an index from
    // the front.
    const int last = int(pcm.samples.size()) - 1 -
                     int(std::find_if(pcm.samples.rbegin(), pcm.samples.rend(), loud) - pcm.samples.rbegin());
    // At 16000 samples a second, 0.05 s is 800 samples and a millisecond is 16, so the first loud
    // sample must lie from 800 up to 1199.
    EXPECT_GE(first, 800);
    EXPECT_LT(first, 800 + 16 * 25) << "speech within 25 ms of the lead-in";
    // The tail of 0.1 s is 1600 samples; the next check lets the word fade out for up to 60 ms, or
    // 960 samples, before it.
    EXPECT_LE(last, pcm.samples.size() - 1 - 1600);
    EXPECT_GT(last, pcm.samples.size() - 1 - 1600 - 16 * 60) << "speech until shortly before the tail";
    // Every recording peaks at -1 dBFS, so the words play at one loudness.
    int peak = 0;
    for (qint16 v : pcm.samples) peak = std::max(peak, std::abs(int(v)));
    // -1 dB is a factor of about 0.891, and 0.891 of the full scale of 32768 is about 29205; the 2
    // allows for rounding.
    EXPECT_NEAR(peak, 29205, 2);
  }
}

TEST(Quillsounds, AWordSoundsTheSameWhateverWasRecordedBeforeItAndIsNotRecordedTwice) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString alone = tmp.filePath(QStringLiteral("alone.tsv")),
                many = tmp.filePath(QStringLiteral("many.tsv"));
  writeFile(alone, "shushes\t\tmakes a soft sound to ask for quiet\n");
  writeFile(
      many,
      "fish\t\tan animal that swims\nsplash\t\twater thrown up\nshushes\t\tmakes a soft sound to ask for quiet\n");
  // The two runs use separate folders, a and b, so the second can't simply pick up the recording
  // the first one cached.
  ASSERT_EQ(runQuillsounds({tmp.filePath(QStringLiteral("a.rows")), tmp.filePath(QStringLiteral("a")), alone})
                .exitCode,
            0);
  // One worker records all three, one after the other.
  ASSERT_EQ(runQuillsounds({QStringLiteral("-j"), QStringLiteral("1"), tmp.filePath(QStringLiteral("b.rows")),
                            tmp.filePath(QStringLiteral("b")), many})
                .exitCode,
            0);
  const QByteArray first = readFile(wavOf(tmp.filePath(QStringLiteral("a")), QStringLiteral("shushes")));
  // More than a bare header must be there, or two missing files would compare as equal below.
  ASSERT_GT(first.size(), 44);
  EXPECT_EQ(readFile(wavOf(tmp.filePath(QStringLiteral("b")), QStringLiteral("shushes"))), first)
      << "the hissing sounds come out alike in a fresh run and after other words";

  // A second run keeps what is cached and records nothing.
  const RunResult again =
      runQuillsounds({tmp.filePath(QStringLiteral("a.rows")), tmp.filePath(QStringLiteral("a")), alone});
  ASSERT_EQ(again.exitCode, 0);
  // The comma and space in front of the 0 keep a count such as "10 recorded" from matching.
  EXPECT_TRUE(again.err.contains(QStringLiteral(", 0 recorded"))) << again.err.toStdString();
}

TEST(Quillsounds, ABadEntryNamesItselfAndWritesNoRows) {
  QTemporaryDir tmp;
  ASSERT_TRUE(tmp.isValid());
  const QString words = tmp.filePath(QStringLiteral("words.tsv")),
                rows = tmp.filePath(QStringLiteral("sounds.rows"));
  // In turn: a field too few, no definition, no name, and a field too many.
  for (const QByteArray& bad : {QByteArray("cat\ta small pet\n"), QByteArray("cat\t\t\n"),
                                QByteArray("\tcat\tan animal\n"), QByteArray("cat\t\tan animal\textra\n")}) {
    SCOPED_TRACE(bad.toStdString());
    // A valid entry comes first, so the check that no rows file exists also shows that the good
    // part isn't written alone.
    writeFile(words, "sun\t\tthe star that lights the day\n" + bad);
    const RunResult r = runQuillsounds({rows, tmp.filePath(QStringLiteral("wav")), words});
    EXPECT_NE(r.exitCode, 0);
    // The message quotes the entry without its newline, which chopped(1) takes off.
    EXPECT_TRUE(r.err.contains(QStringLiteral("bad entry: ") + QString::fromUtf8(bad.chopped(1))))
        << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(rows));
  }
}

// What the recordings of the contractions say, from the voice's own phones (the words cannot
// be listened to here): the vowel of "have" in "haven't", a z in "hasn't" and "isn't".
TEST(Quillsounds, TheContractionsAreSaidAsTheyAreSpoken) {
  QHash<QString, QString> said;  // key -> spoken text
  QFile keys(QStringLiteral(QUILL_DATA_DIR "/keys.tsv"));
  ASSERT_TRUE(keys.open(QIODevice::ReadOnly | QIODevice::Text));
  while (!keys.atEnd()) {
    // readLine() keeps the newline, which would otherwise end up in the last field.
    const QStringList f = QString::fromUtf8(keys.readLine()).chopped(1).split(QLatin1Char('\t'));
    // Lines that are comments or don't have three fields are passed over. An empty spoken text
    // stands for the key itself, as in the word lists above.
    if (f.size() == 3 && !f[0].startsWith(QLatin1Char('#'))) said.insert(f[0], f[1].isEmpty() ? f[0] : f[1]);
  }
  const struct {
    const char *key, *phones;
  } cases[] = {
      {"havent", "hh ae v ax n t"}, {"hasnt", "hh ae z ax n t"}, {"isnt", "ih z ax n t"},
      {"wasnt", "w aa z n t"},      {"hadnt", "hh ae d n t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    // Checked first because value() gives an empty string for an unknown key, and the program
    // would then be asked for the phones of nothing.
    ASSERT_TRUE(said.contains(QString::fromLatin1(c.key)));
    QProcess p;
    p.start(QStringLiteral(QUILLSOUNDS_PATH),
            {QStringLiteral("--phones"), said.value(QString::fromLatin1(c.key))});
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QString::fromLatin1(c.phones));
  }
}

int main(int argc, char** argv) {
  // The test program has its own main because Qt needs an application object before it loads the
  // SQLite driver plugin, and that object must outlive every test.
  QCoreApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
