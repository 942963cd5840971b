#include "F7Module.h"

#include "framework/System.h"

bool OpenProgramDatabase(std::unique_ptr<fw::Database>& slot, const QString& fileName,
                         const QString& label) {
  // Closing the old handle before the new one replaces it keeps no connection dangling.
  slot.reset();
  slot = std::make_unique<fw::Database>(fw::Files::InPrograms(fileName));
  if (!slot->FileExists()) {
    fw::MsgBox("Could not find the database " + label);
    // The engine would create an empty file; a missing database is reported instead.
    fw::MsgBox("Could not connect to " + label);
    return false;
  }
  if (!slot->Connect()) {
    fw::MsgBox("Could not connect to " + label);
    return false;
  }
  return true;
}

namespace {
std::unique_ptr<fw::Database>& dbSlot() {
  static std::unique_ptr<fw::Database> fallback;
  return F7Module.db ? *F7Module.db : fallback;
}
std::unique_ptr<fw::RecordSet>& rsSlot() {
  static std::unique_ptr<fw::RecordSet> fallback;
  return F7Module.rs ? *F7Module.rs : fallback;
}
}  // namespace

bool F7ModuleState::OpenOVDB7() { return OpenProgramDatabase(dbSlot(), "OVDB7.rsd", "OVDB7"); }

bool F7ModuleState::OpenQ500() { return OpenProgramDatabase(dbSlot(), "Q500.rsd", "Q500"); }

bool F7ModuleState::GetTempJpg() {
  auto& db = dbSlot();
  if (!db || !db->IsConnected()) return false;
  rsSlot() = db->SQLSelect("SELECT * FROM MathJpegs WHERE JpegName = ?", {tempJpg});
  auto& rs = rsSlot();
  if (!rs || rs->RecordCount() < 1) return false;
  const QString text = rs->Column("Jpeg").StringValue();
  if (text.isEmpty()) return false;
  const QByteArray bytes = QByteArray::fromBase64(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
  // Only a picture that decodes is written; a damaged value leaves the old file alone.
  if (bytes.isEmpty() || fw::Picture::FromBase64(text).IsNull()) return false;
  WPModule.f = fw::Files::InPrograms("TempImage.Jpg");
  return fw::Files::WriteBinary(WPModule.f, bytes);
}

bool F7ModuleState::ReadSellerFile() {
  const QString path = fw::Files::InPrograms("Rif3.bin");
  if (!fw::Files::Exists(path)) return false;
  QString text;
  if (!fw::Files::ReadText(path, &text)) return false;
  mArray = text.split(',');
  auto field = [this](int i) { return i < mArray.size() ? mArray[i] : QString(); };
  RName = field(4);
  Email = field(2);
  URL = field(3);
  return true;
}

bool F7ModuleState::LoadSettingsRow(int options) {
  if (!OpenOVDB7()) {
    dbSlot().reset();
    return false;
  }
  auto& db = dbSlot();
  rsSlot() = db->SQLSelect("SELECT * FROM OVK WHERE RandomPC = 1");
  auto& rs = rsSlot();
  bool ok = rs && rs->RecordCount() > 0;
  if (ok) {
    // A NULL column keeps the value in force.
    auto read = [&rs](const char* col, int& into) {
      const fw::Field f = rs->Column(col);
      if (!f.IsNull()) into = f.IntegerValue();
    };
    read("NumbrookRT", NumbrookRT);
    read("ThreeQuillRT", ThreeQuillRT);
    read("FourQuillRT", FourQuillRT);
    if (options & WithSixQuill) read("SixQuillRT", SixQuillRT);
    read("ScreenSize", ScreenStatus);
  }
  db->Close();
  return ok;
}
