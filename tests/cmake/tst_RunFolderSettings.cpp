/*
 * Checks that a build fills in missing settings but leaves what the user saved or linked, and that
 * only the reset overwrites them. Each test starts from an empty temporary run folder, puts saved
 * files or a link into it, runs a target's recorded command through runTarget() and compares the
 * result byte for byte with the shipped files or the saved text. The expected files come from
 * settings(), so a setting that is not listed there is not checked.
 */
#include "ChildProcess.h"
#include "FileContent.h"
#include "RunFolderCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

// The commands of the targets that write the run folder's settings, RunFolderSettings (part of
// every build) and ResetRunFolderSettings, run as the build runs them, on a run folder of the
// test's own.
class tst_RunFolderSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyRunFolderGetsEveryShippedSetting();
    void buildKeepsWhatTheUserSaved_data();
    void buildKeepsWhatTheUserSaved();
    void resetPutsTheShippedSettingsBack();
    void linksTheUserLeftAreTheUsers_data();
    void linksTheUserLeftAreTheUsers();

private:
    bool runTarget(const QString& target);
    static QStringList settings();

    QTemporaryDir m_runFolder;
};

namespace {

// Has to differ from the shipped files, or a kept file and a reset one would look the same.
const QByteArray saved("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Saved/>\n");

}

// Paths relative to the run folder, which also serve as the names given to shippedSetting().
QStringList tst_RunFolderSettings::settings()
{
    return { QStringLiteral("Setup.xml"), QStringLiteral("ColumnConfig.xml"), QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"),
        QStringLiteral("WidgetLayout/StandardWidgetLayout.xml"), QStringLiteral("WidgetLayout/WideScreenWidgetLayout.xml") };
}

// The target's command from the build's list of them, its run folder the test's.
bool tst_RunFolderSettings::runTarget(const QString& target)
{
    QFile commands(QStringLiteral(RUN_FOLDER_SETTINGS_COMMANDS));
    if (!commands.open(QIODevice::ReadOnly))
        return false;
    const QStringList lines = QString::fromUtf8(commands.readAll()).split(QLatin1Char('\n'));
    // A block is the target's name, the program, one argument per line and an empty line. With the
    // name at index 4 and the empty line at 9, the program is at 5 and mid(6, 3) takes the
    // arguments at 6 to 8. Whole lines are compared, so RunFolderSettings does not match
    // ResetRunFolderSettings.
    const int first = lines.indexOf(target);
    const int end = lines.indexOf(QString(), first);
    // An unknown target or an unclosed block fails here, before the indexes are used. A last block
    // is closed by the file's final newline, which split() turns into an empty string.
    if (first < 0 || end < 0)
        return false;
    QStringList arguments = lines.mid(first + 2, end - first - 2);
    for (QString& argument : arguments) {
        // Only this argument is replaced. Left as it is, the command would write to the build's
        // own run folder and not to the test's.
        if (argument.startsWith(QLatin1String("-DRUN_DIR=")))
            argument = QStringLiteral("-DRUN_DIR=") + m_runFolder.path();
    }
    ChildProcess cmake;
    cmake.start(lines.at(first + 1), arguments);
    return cmake.ranToEnd(120000);
}

// Runs before each data row too. The folder is emptied by removing and recreating it under the
// same path, so no file or link of one row reaches the next.
void tst_RunFolderSettings::init()
{
    QVERIFY(m_runFolder.isValid());
    QDir(m_runFolder.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_runFolder.path()));
}

void tst_RunFolderSettings::emptyRunFolderGetsEveryShippedSetting()
{
    QVERIFY(runTarget(QStringLiteral("RunFolderSettings")));
    for (const QString& setting : settings()) {
        const QByteArray shipped = readAll(shippedSetting(setting));
        // Two empty contents would compare equal below, so the shipped file must have some.
        QVERIFY2(!shipped.isEmpty(), qPrintable(setting));
        QCOMPARE(readAll(QDir(m_runFolder.path()).filePath(setting)), shipped);
    }
}

void tst_RunFolderSettings::buildKeepsWhatTheUserSaved_data()
{
    QTest::addColumn<QString>("setting");
    for (const QString& setting : settings())
        QTest::newRow(qPrintable(setting)) << setting;
}

void tst_RunFolderSettings::buildKeepsWhatTheUserSaved()
{
    QFETCH(QString, setting);
    const QDir run(m_runFolder.path());
    QVERIFY(run.mkpath(QStringLiteral("WidgetLayout")));
    QVERIFY(writeAll(run.filePath(setting), saved));

    QVERIFY(runTarget(QStringLiteral("RunFolderSettings")));
    // The second run meets a folder where all settings exist by now, as a repeated build does, and
    // must still keep the saved one.
    QVERIFY(runTarget(QStringLiteral("RunFolderSettings")));

    QCOMPARE(readAll(run.filePath(setting)), saved);
    for (const QString& other : settings()) {
        // The choice is made file by file: one saved setting does not stop the others from being
        // delivered.
        if (other != setting)
            QCOMPARE(readAll(run.filePath(other)), readAll(shippedSetting(other)));
    }
}

void tst_RunFolderSettings::resetPutsTheShippedSettingsBack()
{
    const QDir run(m_runFolder.path());
    QVERIFY(run.mkpath(QStringLiteral("WidgetLayout")));
    for (const QString& setting : settings())
        QVERIFY(writeAll(run.filePath(setting), saved));

    QVERIFY(runTarget(QStringLiteral("ResetRunFolderSettings")));

    for (const QString& setting : settings())
        QCOMPARE(readAll(run.filePath(setting)), readAll(shippedSetting(setting)));
}

void tst_RunFolderSettings::linksTheUserLeftAreTheUsers_data()
{
    QTest::addColumn<bool>("leadsNowhere");
    QTest::newRow("a link to nothing") << true;
    QTest::newRow("a link to the user's own file") << false;
}

// The build leaves a link in the run folder as it is, and writes nothing where it leads; the reset
// puts the shipped file in its place, leaving what it led to alone.
void tst_RunFolderSettings::linksTheUserLeftAreTheUsers()
{
    QFETCH(bool, leadsNowhere);
    const QDir run(m_runFolder.path());
    // mkdir() fails for a folder that exists, so this relies on init() having emptied the run
    // folder.
    QVERIFY(run.mkdir(QStringLiteral("elsewhere")));
    const QString target = run.filePath(QStringLiteral("elsewhere/Setup.xml"));
    if (!leadsNowhere)
        QVERIFY(writeAll(target, saved));
    const QString link = run.filePath(QStringLiteral("Setup.xml"));
    // The link's text is relative to its own folder, while symLinkTarget() gives an absolute path,
    // which is why it is compared with target.
    QVERIFY(QFile::link(QStringLiteral("elsewhere/Setup.xml"), link));

    QVERIFY(runTarget(QStringLiteral("RunFolderSettings")));
    QCOMPARE(QFileInfo(link).symLinkTarget(), target);
    // Writing through a link to nothing would create the file it names, so that file must still be
    // absent.
    QCOMPARE(QFileInfo::exists(target), !leadsNowhere);
    if (!leadsNowhere)
        QCOMPARE(readAll(target), saved);
    QCOMPARE(readAll(run.filePath(QStringLiteral("ColumnConfig.xml"))), readAll(shippedSetting(QStringLiteral("ColumnConfig.xml"))));

    QVERIFY(runTarget(QStringLiteral("ResetRunFolderSettings")));
    // Reading follows links, so the content alone could not tell a replaced link from a file
    // written through it.
    QVERIFY(!QFileInfo(link).isSymLink());
    QCOMPARE(readAll(link), readAll(shippedSetting(QStringLiteral("Setup.xml"))));
    QCOMPARE(QFileInfo::exists(target), !leadsNowhere);
    if (!leadsNowhere)
        QCOMPARE(readAll(target), saved);
}

QTEST_GUILESS_MAIN(tst_RunFolderSettings)
#include "tst_RunFolderSettings.moc"
