#pragma once
#include <QStringList>
namespace resgen {
// Returns 0 when every resource named in the sources (files, or folders searched for C/C++ files)
// is made by a manifest, 1 when some are not, 2 on usage errors.
int runCheck(const QStringList& manifests, const QStringList& sources);
}  // namespace resgen
