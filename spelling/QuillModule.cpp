#include "QuillModule.h"

#include <algorithm>

#include "common/F7Module.h"
#include "framework/Sound.h"

namespace {

struct KeyEntry {
  const char* name;        // the text SndName is compared with, ignoring case
  const char* key;         // the key its recording is stored under
  const char* definition;  // built-in definition, or nullptr: the database's is read
};

// Possessives and contractions are never looked up under their own spelling: their
// recordings are stored under a key without the apostrophe (or a word that sounds the
// same), and their definitions are built in. The table holds some words no list has; it
// serves every edition that shares this code.
const KeyEntry kKeys[] = {
    {"'", "apostrophy", nullptr},
    {".", "period", nullptr},
    {"aunt's", "aunts", nullptr},
    {"aunts'", "aunts", "belonging to sisters of your mother or father"},
    {"bird's", "birds", "belonging to an animal with wings and feathers"},
    {"brother's", "brothers", "belonging to a male sibling"},
    {"children's", "childrens", "belonging to the son or daughter"},
    {"child's", "childs", "belonging to a son or daughter"},
    {"city's", "cities", "belonging to a large town"},
    {"classes'", "classes-many", "belonging to two or more groups of students"},
    {"class's", "classes", "belonging to a group of students"},
    {"couldn't", "couldnt", "the contraction of could not"},
    {"country's", "countries", "belonging to a nation"},
    {"cousins'", "cousins", "belonging to people who have the same grandparents"},
    {"didn't", "didnt", "the contraction of did not"},
    {"don't", "dont", "the contraction of do not"},
    {"friend's", "friends", "belonging to a person you like"},
    {"girl's", "girls", "belonging to a young female"},
    {"girls'", "girls", "belonging to two or more young females"},
    {"guest's", "guests", "belonging to a visitor in the home"},
    {"group's", "groups", "belonging to a number of people who are classes together"},
    {"hadn't", "hadnt", "the contraction of had not"},
    {"hasn't", "hasnt", "the contraction of has not"},
    {"haven't", "havent", "the contraction of have not"},
    {"he'd", "heed", "the contraction of he would"},
    {"he's", "hes", "the contraction of he is"},
    {"horse's", "horses", "belonging to a domesticated plant-eating mammal with hooves"},
    {"I'd", "Id", "the contraction of I would"},
    {"isn't", "isnt", "the contraction of is not"},
    {"it's", "its", "the contraction of it is"},
    {"I've", "Ive", "the contraction of I have"},
    {"man's", "mans", "belonging to a grown-up male"},
    {"men's", "mens", "belonging to two or more grown-up males"},
    {"owners'", "owners", "belonging to the people to whom an object belongs"},
    {"parents'", "parents", "belonging to the mothers and fathers of children"},
    {"player's", "players", "belonging to the participants of a game or sport"},
    {"she'd", "sheed", "the contraction of she would"},
    {"shouldn't", "shouldnt", "the contraction of should not"},
    {"she's", "shes", "the contraction of she is"},
    {"sister's", "sisters", "belonging to a female sibling"},
    {"sisters'", "sisters", "belonging to two or more female siblings"},
    {"students'", "students", "belonging to two or more groups of people studying in school"},
    {"teachers'", "teachers", "belonging to the instructors at a school"},
    {"team's", "teams", "belonging to the group of people who play on the same side"},
    {"trees'", "trees", "belonging to the large woody plants with branches and trunks"},
    {"there's", "theirs", "the contraction of there is"},
    {"they'd", "theyd", "the contraction of they would"},
    {"they've", "theyve", "the contraction of they have"},
    {"uncle's", "uncles", "belonging to a brother of your parents"},
    {"wasn't", "wasnt", "the contraction of was not"},
    {"we'd", "weed", "the contraction of we would"},
    {"weren't", "werent", "the contraction of were not"},
    {"we'll", "wheel", "the contraction of we will"},
    {"we've", "weave", "the contraction of we have"},
    {"wolf's", "wolfs", "belonging to the wild canine animal that howls at the full moon"},
    {"won't", "wont", "the contraction of will not"},
    {"wouldn't", "wouldnt", "the contraction of would not"},
    {"you'd", "youd", "the contraction of you would"},
    {"you're", "youre", "the contraction of you are"},
    {"you've", "youve", "the contraction of you have"},
    // A plain plural whose own spelling keys a possessive ("country's"): said and defined
    // under a key of its own.
    {"countries", "countries-many", "nations, each with its own land and leaders"},
};

const KeyEntry* findEntry(const QString& sndName) {
  for (const KeyEntry& e : kKeys)
    if (sndName.compare(QString::fromUtf8(e.name), Qt::CaseInsensitive) == 0) return &e;
  return nullptr;
}

}  // namespace

namespace {
// The edition's own table, when it has one (the sixteen-word editions).
const QuillEdition::KeyRow* findEditionRow(const QString& sndName) {
  if (!QuillModule.Edition) return nullptr;
  for (const QuillEdition::KeyRow& r : QuillModule.Edition->keyTable)
    if (sndName.compare(QString::fromUtf8(r.word), Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}
bool editionHasTable() { return QuillModule.Edition && !QuillModule.Edition->keyTable.empty(); }
}  // namespace

QString QuillSoundKey(const QString& sndName) {
  if (editionHasTable()) {
    const QuillEdition::KeyRow* r = findEditionRow(sndName);
    return r ? QString::fromUtf8(r->key) : sndName;
  }
  const KeyEntry* e = findEntry(sndName);
  return e ? QString::fromUtf8(e->key) : sndName;
}

std::optional<QString> QuillBuiltInDefinition(const QString& sndName) {
  if (editionHasTable()) {
    const QuillEdition::KeyRow* r = findEditionRow(sndName);
    if (!r || !r->definition) return std::nullopt;
    return QString::fromUtf8(r->definition);
  }
  const KeyEntry* e = findEntry(sndName);
  if (!e || !e->definition) return std::nullopt;
  return QString::fromUtf8(e->definition);
}

std::optional<QString> QuillConvertedDefinition(const QString& sndName) {
  const QuillEdition::KeyRow* r = findEditionRow(sndName);
  if (!r || !r->converted) return std::nullopt;
  return QString::fromUtf8(r->converted);
}

QStringList QuillKeyTableNames() {
  QStringList out;
  if (editionHasTable()) {
    for (const QuillEdition::KeyRow& r : QuillModule.Edition->keyTable) out << QString::fromUtf8(r.word);
    return out;
  }
  for (const KeyEntry& e : kKeys) out << QString::fromUtf8(e.name);
  return out;
}

bool QuillModuleState::SplitLetters() {
  if (WordLength < 1 || WordLength > kMaxLetters) return false;
  for (int i = 1; i <= kMaxLetters; ++i) L[i] = i <= WordLength ? CurrentWord.mid(i - 1, 1) : QString();
  return true;
}

void QuillModuleState::LoadWeek(int week) {
  if (!Edition || week < 1 || week > static_cast<int>(Edition->weeks.size())) return;
  WeekNumber = week;
  CurrentModule = "Week " + QString::number(week);
  const QStringList& words = Edition->weeks[week - 1];
  for (int i = 1; i < static_cast<int>(Word.size()); ++i)
    Word[i] = i <= words.size() ? words[i - 1] : QString();
}

void QuillModuleState::LoadNewList() {
  if (WeekNumber == 0) {
    WeekNumber = 30;
    LoadWeek(30);
  } else if (WeekNumber >= 1 && WeekNumber <= 30) {
    LoadWeek(WeekNumber);
  } else if (WeekNumber == 31) {
    WeekNumber = 1;
    LoadWeek(1);
  }
}

void QuillModuleState::StepWeek(int by) {
  // Numbers below 0 would select nothing and leave no list to start; from "no week" a step
  // down goes to the last week as a step up goes to the first.
  WeekNumber = std::clamp(WeekNumber + by, 0, 31);
  LoadNewList();
}

void QuillModuleState::PlaySound() {
  const QString key = QuillSoundKey(SndName);
  rs.reset();
  if (db && db->IsConnected())
    rs = db->SQLSelect("SELECT * FROM Sounds WHERE SName = ?", {key});
  if (rs && rs->RecordCount() > 0) {
    sounddata = rs->Column("SSnd").BlobValue();
    // Played from memory (a private temporary file of the sound layer), never from a fixed
    // file name in the shared temporary folder.
    fw::Sound::PlayBytes(sounddata, key);
    return;
  }
  fw::Sound::Play("Click");
}

void QuillModuleState::GetCurrentDef() {
  if (const auto builtIn = QuillBuiltInDefinition(SndName)) {
    CurrentDef = *builtIn;
    return;
  }
  CurrentDef = rs && !rs->AtEnd() ? rs->Column("Sdef").StringValue() : QString();
}

void QuillModuleState::GetConvertedDefs() {
  if (const auto converted = QuillConvertedDefinition(SndName)) CurrentDef = *converted;
}

void QuillModuleState::SelectSndName() {
  rs.reset();
  if (db && db->IsConnected())
    rs = db->SQLSelect("SELECT * FROM Sounds WHERE SName = ?", {SndName});
}

void QuillModuleInit(const QuillEdition& edition) {
  QuillModule.Edition = &edition;
  if (edition.Sixteen()) QuillModule.QuillVersion = edition.version;
}
