#include "Core/TemporaryDataManager.h"

#include "Core/File.h"
#include "SpecialFiles.h"

#include <QCoreApplication>
#include <QProcess>
#include <QSettings>
#include <QTest>

namespace {

const QString organization = QStringLiteral("_Movra_TemporaryData_");

QString group(qint64 pid) { return QString::number(pid); }

}

class tst_TemporaryDataManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void creationWipesOnlyEndedProcessesData();
    void setGetAndRemove();
    void removingGroupRemovesItsKeys();
    void keepsNothingInStorageThatIsNoRegularFile_data();
    void keepsNothingInStorageThatIsNoRegularFile();

private:
    QProcess m_running;
    qint64 m_runningPid = 0;
    qint64 m_endedPid = 0;
};

void tst_TemporaryDataManager::initTestCase()
{
    m_running.start("sleep", { "60" });
    QVERIFY(m_running.waitForStarted());
    m_runningPid = m_running.processId();

    QProcess ended;
    ended.start("true", QStringList());
    QVERIFY(ended.waitForStarted());
    m_endedPid = ended.processId();
    QVERIFY(ended.waitForFinished());

    // Left behind by another process still running, by a crashed one, and by a crashed process
    // that had this process's id.
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organization);
    settings.setValue(group(m_runningPid) + "/kept", 1);
    settings.setValue(group(m_endedPid) + "/gone", 1);
    settings.setValue(group(QCoreApplication::applicationPid()) + "/stale", 1);
    settings.sync();
    QCOMPARE(settings.status(), QSettings::NoError);
}

void tst_TemporaryDataManager::cleanupTestCase()
{
    m_running.kill();
    m_running.waitForFinished();
}

void tst_TemporaryDataManager::creationWipesOnlyEndedProcessesData()
{
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    QCOMPARE(&kelui::TemporaryDataManager::Instance(), &manager);

    QCOMPARE(manager.GetValue("stale", 0).toInt(), 0);
    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organization);
    QCOMPARE(settings.value(group(m_runningPid) + "/kept").toInt(), 1);
    QVERIFY(!settings.contains(group(m_endedPid) + "/gone"));
    QVERIFY(!manager.GetValue("kept").isValid());
}

void tst_TemporaryDataManager::setGetAndRemove()
{
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    manager.SetValue("a", 1);
    QCOMPARE(manager.GetValue("a", 0).toInt(), 1);
    manager.RemoveKey("a");
    QCOMPARE(manager.GetValue("a", 0).toInt(), 0);

    const QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organization);
    QCOMPARE(settings.value(group(m_runningPid) + "/kept").toInt(), 1);
}

void tst_TemporaryDataManager::removingGroupRemovesItsKeys()
{
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    manager.SetValue("window/x", 10);
    manager.SetValue("window/y", 20);
    manager.SetValue("other", 30);
    manager.RemoveKey("window");
    QVERIFY(!manager.GetValue("window/x").isValid());
    QVERIFY(!manager.GetValue("window/y").isValid());
    QCOMPARE(manager.GetValue("other").toInt(), 30);
}

void tst_TemporaryDataManager::keepsNothingInStorageThatIsNoRegularFile_data() { addSpecialFileRows(); }

void tst_TemporaryDataManager::keepsNothingInStorageThatIsNoRegularFile()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    const QString path = QSettings(QSettings::NativeFormat, QSettings::UserScope, organization).fileName();
    const QString kept = path + QStringLiteral(".kept");
    QVERIFY(QFile::rename(path, kept));
    {
        const SpecialFileAt special(kind, path, "[General]\n", kelui::File::DocumentLimit, '\n');
        QVERIFY(special.isMade());
        const QString name = QFileInfo(path).fileName();
        expectRefusal(kind, read, name);
        manager.SetValue("special", 5);
        expectRefusal(kind, read, name);
        QCOMPARE(manager.GetValue("special", 0).toInt(), read ? 5 : 0);
        if (!read)
            QCOMPARE(QFileInfo(path).isSymLink(), kind == SpecialFile::DeviceLink);
    }
    QFile::remove(path);
    QVERIFY(QFile::rename(kept, path));
}

QTEST_GUILESS_MAIN(tst_TemporaryDataManager)
#include "tst_TemporaryDataManager.moc"
