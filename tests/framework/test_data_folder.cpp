// Where the programs keep their data: beside themselves in a folder of their own (a build, a
// copied folder), in the machine's shared folder when installed, or where ORVANTA_DATA_DIR says;
// and how the shared folder is filled from the installed initial copies.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <sys/stat.h>
#include <unistd.h>

#include "framework/Database.h"
#include "framework/System.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

ino_t inode(const QString& path) {
  struct stat st {};
  return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// An installed tree: <root>/lib/orvanta holds the programs, <root>/share/orvanta/initial the
// databases' first copies.
struct InstalledTree {
  QTemporaryDir root;
  QString bin() const { return root.filePath("lib/orvanta"); }
  QString initial() const { return root.filePath("share/orvanta/initial"); }
  InstalledTree() {
    QDir().mkpath(bin());
    QDir().mkpath(initial());
    writeFile(initial() + "/OVDB7.rsd", "suite database");
    writeFile(initial() + "/Q500.rsd", "race scores");
    writeFile(initial() + "/SQDB7.rsd", "quiz bank");
  }
};

}  // namespace

TEST(DataFolder, IsChosenByTheProgramsLayoutAndTheOverride) {
  InstalledTree installed;
  QTemporaryDir portable;  // a build's programs' folder or a copy of it: no initial copies near
  const QString machine = "/var/lib/orvanta-test-machine";
  const QString chosen = installed.root.filePath("chosen");
  const struct {
    const char* what;
    QString programs, override_;
    QString folder, initialCopies;
    bool shared;
  } cases[] = {
      {"a folder of its own keeps its data beside it", portable.path(), "", portable.path(), "", false},
      {"an installed program uses the machine's folder", installed.bin(), "", machine, installed.initial(),
       true},
      {"the override wins over the machine's folder", installed.bin(), chosen, chosen, installed.initial(),
       true},
      {"an override for a folder of its own is filled from its databases", portable.path(), chosen, chosen,
       portable.path(), true},
      {"an override naming the programs' folder copies nothing", portable.path(), portable.path(),
       portable.path(), "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const fw::Files::DataPlace place = fw::Files::LocateData(c.programs, c.override_, machine);
    EXPECT_EQ(place.folder, QDir::cleanPath(c.folder));
    EXPECT_EQ(place.initialCopies, c.initialCopies.isEmpty() ? QString() : QDir::cleanPath(c.initialCopies));
    EXPECT_EQ(place.shared, c.shared);
  }
}

TEST(DataFolder, FirstStartCopiesWhatIsMissingAndNeverReplacesAFile) {
  InstalledTree installed;
  const QString data = installed.root.filePath("var/lib/orvanta");  // made by the fill
  const fw::Files::DataPlace place = fw::Files::LocateData(installed.bin(), data, "/nonexistent");
  ASSERT_TRUE(place.shared);

  QString why;
  ASSERT_TRUE(fw::Files::FillDataFolder(place, &why)) << why.toStdString();
  QStringList names = QDir(data).entryList(QDir::Files | QDir::Hidden);
  names.sort();
  EXPECT_EQ(names, (QStringList{"OVDB7.rsd", "Q500.rsd", "SQDB7.rsd"})) << "no temporary file is left";
  EXPECT_EQ(readFile(data + "/SQDB7.rsd"), "quiz bank");
  // Another student of the group writes the same files.
  EXPECT_TRUE(QFileInfo(data + "/Q500.rsd").permissions() & QFileDevice::WriteGroup);

  // The scores stored since then stay: a later start copies nothing over them, and a file a
  // teacher removed comes back as its first copy.
  ASSERT_TRUE(writeFile(data + "/Q500.rsd", "race scores with Ann's 42"));
  const ino_t kept = inode(data + "/Q500.rsd");
  ASSERT_TRUE(QFile::remove(data + "/OVDB7.rsd"));
  ASSERT_TRUE(fw::Files::FillDataFolder(place, &why)) << why.toStdString();
  EXPECT_EQ(readFile(data + "/Q500.rsd"), "race scores with Ann's 42");
  EXPECT_EQ(inode(data + "/Q500.rsd"), kept);
  EXPECT_EQ(readFile(data + "/OVDB7.rsd"), "suite database");
}

TEST(DataFolder, OnlyTheDatabasesOfAProgramsFolderAreCopied) {
  QTemporaryDir portable, data;
  ASSERT_TRUE(writeFile(portable.filePath("OVDB7.rsd"), "suite database"));
  ASSERT_TRUE(writeFile(portable.filePath("Numbrook"), "a program"));
  ASSERT_TRUE(writeFile(portable.filePath("libfw_audio.so"), "the sound module"));
  const fw::Files::DataPlace place = fw::Files::LocateData(portable.path(), data.path(), "/nonexistent");
  QString why;
  ASSERT_TRUE(fw::Files::FillDataFolder(place, &why)) << why.toStdString();
  EXPECT_EQ(QDir(data.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"OVDB7.rsd"});
}

TEST(DataFolder, AFolderThatCannotBeMadeIsNamedWithWhatToDo) {
  InstalledTree installed;
  // Beneath a plain file no folder can be made, whoever runs the test.
  ASSERT_TRUE(writeFile(installed.root.filePath("plain"), "x"));
  const fw::Files::DataPlace place =
      fw::Files::LocateData(installed.bin(), installed.root.filePath("plain/data"), "/nonexistent");
  QString why;
  EXPECT_FALSE(fw::Files::FillDataFolder(place, &why));
  EXPECT_TRUE(why.contains(installed.root.filePath("plain/data"))) << why.toStdString();
  EXPECT_TRUE(why.contains("(Not a directory)")) << "the system's cause: " << why.toStdString();
  EXPECT_TRUE(why.contains("administrator")) << why.toStdString();
}

TEST(DataFolder, AFolderThatCannotBeWrittenIsNamedWithTheCause) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes any folder";
  InstalledTree installed;
  const QString data = installed.root.filePath("data");
  ASSERT_TRUE(QDir().mkpath(data));
  ASSERT_TRUE(QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
  const fw::Files::DataPlace place = fw::Files::LocateData(installed.bin(), data, "/nonexistent");
  QString why;
  EXPECT_FALSE(fw::Files::FillDataFolder(place, &why));
  QFile::setPermissions(data, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  EXPECT_TRUE(why.contains(data)) << why.toStdString();
  EXPECT_TRUE(why.contains("Permission denied")) << why.toStdString();
  EXPECT_TRUE(why.contains("administrator")) << why.toStdString();
}

TEST(DataFolder, AScoreFileOneStudentStartsIsWrittenByTheGroup) {
  // In the shared folder the programs run with a umask that leaves the group's write bit.
  QTemporaryDir dir;
  const mode_t old = ::umask(002);
  fw::Database db(dir.filePath("SpellingScores.rsd"));
  const bool made = db.CreateDatabaseFile() && db.SQLExecute("CREATE TABLE Scores (Name TEXT)");
  db.Close();
  ::umask(old);
  ASSERT_TRUE(made);
  EXPECT_TRUE(QFileInfo(dir.filePath("SpellingScores.rsd")).permissions() & QFileDevice::WriteGroup);
}
