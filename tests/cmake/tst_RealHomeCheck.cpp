#include "ChildProcess.h"
#include "FileContent.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

// The suite's check of the real home (cmake/real-home.sh), run on a home made for it: what a test
// that escaped its private home would leave fails the check and is named; what the user's desktop
// changes while the suite runs does not.
class tst_RealHomeCheck : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void namesWhatATestLeft_data();
    void namesWhatATestLeft();
    void callersHomeIsWatchedWithoutBeingNamed();
    void failsWithoutSnapshot();

private:
    struct Result {
        bool passed = false;
        QByteArray output;
    };
    static Result runCheck(const QString& mode, const QString& snapshot, const QStringList& homes);

    QTemporaryDir m_folder;
    QString m_home;
};

using Change = std::function<bool(const QDir& home)>;
Q_DECLARE_METATYPE(Change)

tst_RealHomeCheck::Result tst_RealHomeCheck::runCheck(const QString& mode, const QString& snapshot, const QStringList& homes)
{
    ChildProcess check;
    check.start(qEnvironmentVariable("VESSA_SOURCE_DIR") + QStringLiteral("/cmake/real-home.sh"), QStringList { mode, snapshot } + homes);
    Result result;
    check.finish(120000);
    result.passed = check.exitedWith(0);
    // What it printed, then how it ended and what it wrote on its standard error.
    result.output = check.readAllStandardOutput() + check.describe();
    return result;
}

void tst_RealHomeCheck::init()
{
    QVERIFY(m_folder.isValid());
    m_home = QDir(m_folder.path()).filePath(QStringLiteral("home"));
    QDir(m_home).removeRecursively();
    // A home in use: a shell history, a desktop's settings and caches, the tool's own log.
    const QDir home(m_home);
    for (const char* folder : { ".config/desktop", ".cache/browser/entries", ".local/share/recent", ".local/state/vessa" })
        QVERIFY(home.mkpath(QString::fromLatin1(folder)));
    QVERIFY(writeAll(home.filePath(QStringLiteral(".bash_history")), "ls\n"));
    QVERIFY(writeAll(home.filePath(QStringLiteral(".config/desktop/settings")), "a=1\n"));
    QVERIFY(writeAll(home.filePath(QStringLiteral(".local/state/vessa/VessaLibrary.log")), "started\n"));
    // The check names entries by their path without links, as this does.
    m_home = QFileInfo(m_home).canonicalFilePath();
}

void tst_RealHomeCheck::namesWhatATestLeft_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<QByteArray>("named");

    const auto write = [](const char* path, const QByteArray& content) {
        return Change([path, content](const QDir& home) {
            const QString file = home.filePath(QString::fromLatin1(path));
            return home.mkpath(QFileInfo(file).path()) && writeAll(file, content);
        });
    };
    QTest::newRow("empty data source file at the top") << write(".odbc.ini", QByteArray()) << QByteArray("appeared: %1/.odbc.ini");
    QTest::newRow("settings folder of a program") << write(".config/VessaTool/Cloud.ini", "BaseUrl=x\n") << QByteArray("appeared: %1/.config/VessaTool");
    QTest::newRow("cache folder of a program") << write(".cache/fontconfig/cache-9", "x") << QByteArray("appeared: %1/.cache/fontconfig");
    QTest::newRow("the tool's log rewritten") << write(".local/state/vessa/VessaLibrary.log", "started again\n")
                                              << QByteArray("changed: %1/.local/state/vessa/VessaLibrary.log");
    QTest::newRow("a file of the user removed") << Change([](const QDir& home) { return QFile::remove(home.filePath(QStringLiteral(".bash_history"))); })
                                                << QByteArray("vanished: %1/.bash_history");
    QTest::newRow("the shell's history grows") << write(".bash_history", "ls\ncd\n") << QByteArray();
    QTest::newRow("the desktop's settings change") << write(".config/desktop/settings", "a=2\n") << QByteArray();
    QTest::newRow("the browser caches a page") << write(".cache/browser/entries/page", "<html>") << QByteArray();
    QTest::newRow("the desktop notes a recent file") << write(".local/share/recent/list", "file\n") << QByteArray();
}

void tst_RealHomeCheck::namesWhatATestLeft()
{
    QFETCH(Change, change);
    QFETCH(QByteArray, named);
    const QString snapshot = QDir(m_folder.path()).filePath(QStringLiteral("snapshot"));

    QVERIFY(runCheck(QStringLiteral("snapshot"), snapshot, { m_home }).passed);
    QVERIFY(change(QDir(m_home)));
    const Result result = runCheck(QStringLiteral("compare"), snapshot, { m_home });

    QVERIFY2(result.passed == named.isEmpty(), result.output.constData());
    if (!named.isEmpty())
        QVERIFY2(result.output.contains(QString::fromLatin1(named).arg(m_home).toUtf8()), result.output.constData());
}

// Without homes named the check watches the caller's $HOME, here the test's private one, beside
// the home of the password database.
void tst_RealHomeCheck::callersHomeIsWatchedWithoutBeingNamed()
{
    const QString snapshot = QDir(m_folder.path()).filePath(QStringLiteral("snapshot"));
    const QString planted = QDir::home().filePath(QStringLiteral(".planted-by-a-test"));
    QVERIFY(runCheck(QStringLiteral("snapshot"), snapshot, {}).passed);
    QVERIFY(writeAll(planted, "escaped\n"));
    const QString named = QFileInfo(planted).canonicalFilePath();
    const Result result = runCheck(QStringLiteral("compare"), snapshot, {});
    QVERIFY(QFile::remove(planted));

    QVERIFY2(!result.passed, result.output.constData());
    QVERIFY2(result.output.contains("appeared: " + QFile::encodeName(named)), result.output.constData());
}

void tst_RealHomeCheck::failsWithoutSnapshot()
{
    const Result result = runCheck(QStringLiteral("compare"), QDir(m_folder.path()).filePath(QStringLiteral("none")), { m_home });
    QVERIFY(!result.passed);
    QVERIFY2(result.output.contains("no snapshot"), result.output.constData());
}

QTEST_GUILESS_MAIN(tst_RealHomeCheck)
#include "tst_RealHomeCheck.moc"
