#include "FileContent.h"
#include "RunFolderCopy.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The script that every build runs to write the run folder's settings (the target
// RunFolderSettings), and with RESET the target ResetRunFolderSettings, run on a run folder of its
// own.
class tst_RunFolderSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void emptyRunFolderGetsEveryShippedSetting();
    void buildKeepsWhatTheUserSaved_data();
    void buildKeepsWhatTheUserSaved();
    void resetPutsTheShippedSettingsBack();

private:
    bool runScript(bool reset = false);
    static QStringList settings();

    QTemporaryDir m_runFolder;
};

namespace {

const QByteArray saved("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Saved/>\n");

}

QStringList tst_RunFolderSettings::settings()
{
    return { QStringLiteral("Setup.xml"), QStringLiteral("ColumnConfig.xml"), QStringLiteral("WidgetLayout/CustomWidgetLayout.xml"),
        QStringLiteral("WidgetLayout/StandardWidgetLayout.xml"), QStringLiteral("WidgetLayout/WideScreenWidgetLayout.xml") };
}

bool tst_RunFolderSettings::runScript(bool reset)
{
    QStringList arguments { QStringLiteral("-DRUN_DIR=") + m_runFolder.path() };
    if (reset)
        arguments << QStringLiteral("-DRESET=ON");
    arguments << QStringLiteral("-P") << QStringLiteral(RUN_FOLDER_SETTINGS_SCRIPT);
    QProcess cmake;
    cmake.setProcessChannelMode(QProcess::ForwardedChannels);
    cmake.start(QStringLiteral(CMAKE_PROGRAM), arguments);
    return cmake.waitForFinished(120000) && cmake.exitStatus() == QProcess::NormalExit && cmake.exitCode() == 0;
}

void tst_RunFolderSettings::init()
{
    QVERIFY(m_runFolder.isValid());
    QDir(m_runFolder.path()).removeRecursively();
    QVERIFY(QDir().mkpath(m_runFolder.path()));
}

void tst_RunFolderSettings::emptyRunFolderGetsEveryShippedSetting()
{
    QVERIFY(runScript());
    for (const QString& setting : settings()) {
        const QByteArray shipped = readAll(shippedSetting(setting));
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

    QVERIFY(runScript());
    QVERIFY(runScript());

    QCOMPARE(readAll(run.filePath(setting)), saved);
    for (const QString& other : settings()) {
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

    QVERIFY(runScript(true));

    for (const QString& setting : settings())
        QCOMPARE(readAll(run.filePath(setting)), readAll(shippedSetting(setting)));
}

QTEST_GUILESS_MAIN(tst_RunFolderSettings)
#include "tst_RunFolderSettings.moc"
