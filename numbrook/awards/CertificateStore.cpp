/*
 * Reads and overwrites the school details kept in the Talvesh row whose IDNumber is '1'; neither
 * method inserts that row when it is missing.
 */
#include "CertificateStore.h"

std::optional<CertificateStore::SchoolDetails> CertificateStore::Details() {
  const auto rs = db_.SQLSelect("SELECT * FROM Talvesh WHERE IDNumber = '1'");
  if (!rs || rs->EOF_()) return std::nullopt;
  return SchoolDetails{rs->Column("School").StringValue(), rs->Column("Teacher").StringValue(),
                       rs->Column("Principal").StringValue()};
}

bool CertificateStore::SaveDetails(const SchoolDetails& d) {
  // An UPDATE that matches no row still succeeds, so the count is what turns a missing row into
  // false.
  return db_.SQLExecute("UPDATE Talvesh SET School = ?, Teacher = ?, Principal = ? WHERE IDNumber = '1'",
                        {d.school, d.teacher, d.principal}) &&
         db_.RowsAffected() == 1;
}
