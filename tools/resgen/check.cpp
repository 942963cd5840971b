// resgen --check: fails when source code names a picture or sound that no manifest makes.
//
// Code names resources only as the string-literal first argument of calls named
// Play / PlayLooping / Stop (sounds) and Named / Backdrop (pictures), e.g.
//   fw::Sound::Play("Click")   fw::Picture::Named("OVLogo900")   Pipw->Backdrop("Pipwick175")
// so the scan is the regular expression \b(Play|PlayLooping|Stop|Named|Backdrop)\s*\(\s*"([^"]+)"
// over whole files (a call may span lines). Each miss is printed as file:line so editors can jump to it.
#include "check.h"
#include "manifest.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTextStream>

namespace resgen {

int runCheck(const QStringList &manifests, const QStringList &sourceDirs)
{
    QTextStream err(stderr);
    QTextStream out(stdout);
    if (manifests.isEmpty() || sourceDirs.isEmpty()) {
        err << "resgen --check: need at least one --manifest and one source folder\n";
        return 2;
    }
    QSet<QString> pictures, sounds;
    for (const QString &m : manifests) {
        QList<Line> lines;
        QString error;
        if (!parseManifest(m, lines, error)) {
            err << error << '\n';
            return 2;
        }
        for (const Line &l : lines)
            (l.isSound() ? sounds : pictures).insert(l.name);
    }

    static const QRegularExpression call(QStringLiteral("\\b(Play|PlayLooping|Stop|Named|Backdrop)\\s*\\(\\s*\"([^\"]+)\""));
    static const QStringList patterns{QStringLiteral("*.cpp"), QStringLiteral("*.cc"), QStringLiteral("*.cxx"), QStringLiteral("*.h"),
                                      QStringLiteral("*.hpp"), QStringLiteral("*.hh"), QStringLiteral("*.inl"), QStringLiteral("*.ipp")};
    int files = 0, references = 0, missing = 0;
    for (const QString &dir : sourceDirs) {
        if (!QFileInfo(dir).isDir()) {
            err << "resgen --check: source folder does not exist: " << dir << '\n';
            return 2;
        }
        QStringList paths;
        QDirIterator it(dir, patterns, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext())
            paths << it.next();
        paths.sort();
        for (const QString &path : paths) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly)) {
                err << path << ": cannot read: " << f.errorString() << '\n';
                return 2;
            }
            const QString text = QString::fromUtf8(f.readAll());
            ++files;
            auto m = call.globalMatch(text);
            while (m.hasNext()) {
                const auto hit = m.next();
                ++references;
                const QString fn = hit.captured(1);
                const QString name = hit.captured(2);
                const bool sound = fn == QLatin1String("Play") || fn == QLatin1String("PlayLooping") || fn == QLatin1String("Stop");
                if ((sound ? sounds : pictures).contains(name))
                    continue;
                ++missing;
                const int lineNo = int(QStringView(text).left(hit.capturedStart(0)).count(QLatin1Char('\n'))) + 1;
                err << path << ':' << lineNo << ": " << fn << "(\"" << name << "\"): no manifest makes the "
                    << (sound ? "sound" : "picture") << " '" << name << "'";
                if ((sound ? pictures : sounds).contains(name))
                    err << " (a " << (sound ? "picture" : "sound") << " of that name exists)";
                err << '\n';
            }
        }
    }
    if (missing) {
        err << "resgen --check: " << missing << " of " << references << " resource references in " << files
            << " files name a resource that none of the manifests makes (" << manifests.join(QStringLiteral(", ")) << ")\n";
        return 1;
    }
    out << "resgen --check: all " << references << " resource references in " << files << " files are made by the manifests\n";
    return 0;
}

} // namespace resgen
