#ifndef BENCH_PRIVATEHOME_H
#define BENCH_PRIVATEHOME_H

// The tool's libraries keep files for the user: the discovery library its log in the state
// folder, the toolkits and Qt their settings and caches in the home. A benchmark gives them a home
// of its own, whether scripts/bench.sh starts it or someone starts it by hand: a benchmark's runs
// never write into the real home, where they would rewrite the log of the tool the user runs and
// fail the test suite's check of the home.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QPair>
#include <QString>
#include <QTemporaryDir>
#include <QVector>

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>

namespace BenchHome {

// The variables that name the user's folders, for a home at @p home and a runtime folder at @p runtime.
inline QVector<QPair<QByteArray, QString>> folderVariables(const QString& home, const QString& runtime)
{
    return { { "HOME", home }, { "XDG_CONFIG_HOME", home + QStringLiteral("/.config") }, { "XDG_CACHE_HOME", home + QStringLiteral("/.cache") },
        { "XDG_DATA_HOME", home + QStringLiteral("/.local/share") }, { "XDG_STATE_HOME", home + QStringLiteral("/.local/state") },
        { "XDG_RUNTIME_DIR", runtime } };
}

// First in main, before the application is made: this process and what it starts keep their
// files in a temporary home, removed when the process ends.
inline void usePrivateHome()
{
    static QTemporaryDir folder(QDir::tempPath() + QStringLiteral("/vessa-bench-XXXXXX"));
    const QString home = folder.filePath(QStringLiteral("home"));
    const QString runtime = folder.filePath(QStringLiteral("runtime"));
    if (!folder.isValid() || !QDir().mkpath(home) || !QDir().mkpath(runtime) || ::chmod(QFile::encodeName(runtime).constData(), 0700) != 0) {
        std::fprintf(stderr, "no private home for the benchmark in %s\n", qPrintable(QDir::tempPath()));
        std::exit(1);
    }
    for (const auto& variable : folderVariables(home, runtime))
        qputenv(variable.first.constData(), QFile::encodeName(variable.second));
}

}

#endif
