#include "QuillModule.h"

#include <algorithm>

#include "common/F7Module.h"
#include "common/SuiteStore.h"
#include "framework/Sound.h"

namespace {
// Possessives and contractions are never looked up under their own spelling: their
// recordings are stored under a key without the apostrophe (or a word that sounds the
// same), and some definitions are built in. Each program has its own table (data/quill,
// key-tables.tsv); with no program chosen yet the fourth grade's serves.
const std::vector<QuillEdition::KeyRow>& keyTable() {
  return (QuillModule.Edition ? *QuillModule.Edition : Editions::Fourth()).keyTable;
}

const QuillEdition::KeyRow* findRow(const QString& sndName) {
  for (const QuillEdition::KeyRow& r : keyTable())
    if (sndName.compare(QString::fromUtf8(r.word), Qt::CaseInsensitive) == 0) return &r;
  return nullptr;
}
}  // namespace

QString QuillSoundKey(const QString& sndName) {
  const QuillEdition::KeyRow* r = findRow(sndName);
  return r ? QString::fromUtf8(r->key) : sndName;
}

std::optional<QString> QuillBuiltInDefinition(const QString& sndName) {
  const QuillEdition::KeyRow* r = findRow(sndName);
  if (!r || !r->definition) return std::nullopt;
  return QString::fromUtf8(r->definition);
}

std::optional<QString> QuillConvertedDefinition(const QString& sndName) {
  const QuillEdition::KeyRow* r = findRow(sndName);
  if (!r || !r->converted) return std::nullopt;
  return QString::fromUtf8(r->converted);
}

QStringList QuillKeyTableNames() {
  QStringList out;
  for (const QuillEdition::KeyRow& r : keyTable()) out << QString::fromUtf8(r.word);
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
  if (db && db->IsConnected()) rs = SuiteStore(*db).WordSound(key);
  if (rs && rs->RecordCount() > 0) {
    sounddata = rs->Column("SSnd").BlobValue();
    // Played from memory (a private temporary file of the sound layer), never from a fixed
    // file name in the shared temporary folder.
    fw::Sound::PlayBytes(sounddata, key);
    return;
  }
  fw::Sound::Play(SND("Click"));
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
  if (db && db->IsConnected()) rs = SuiteStore(*db).WordSound(SndName);
}

void QuillModuleInit(const QuillEdition& edition) {
  QuillModule.Edition = &edition;
  if (edition.Sixteen()) QuillModule.QuillVersion = edition.version;
}
