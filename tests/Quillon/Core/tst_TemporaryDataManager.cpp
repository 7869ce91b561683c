/*
 * Checks that the process-wide key/value store keeps its values in memory and neither reads nor
 * changes the native settings file of its organization name. initTestCase() fills that file as
 * earlier processes might have and keeps its bytes in m_settingsFile; later tests compare the file
 * with them. The tests share one singleton, so keys left by one are still there for the next.
 * creationShowsNothingStoredBefore() comes first, so that its Instance() call meets a store no
 * other test has used.
 */
#include "Core/TemporaryDataManager.h"

#include "Core/File.h"
#include "FileContent.h"
#include "SpecialFiles.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTest>

#include <thread>
#include <vector>

namespace {

const QString organization = QStringLiteral("_Movra_TemporaryData_");

// QSettings is asked for the name with the same format, scope and organization as initTestCase()
// uses, so both mean one file.
QString settingsPath() { return QSettings(QSettings::NativeFormat, QSettings::UserScope, organization).fileName(); }

}

class tst_TemporaryDataManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void creationShowsNothingStoredBefore();
    void setGetAndRemove();
    void removingGroupRemovesItsKeys();
    void keysAreReadAsSettingsReadThem();
    void valuePastTheFileCapKeepsTheStoreWorking();
    void worksWhateverStandsAtTheSettingsFile_data();
    void worksWhateverStandsAtTheSettingsFile();
    void threadsStoreSideBySide();

private:
    // The settings file as initTestCase() left it. A test that moves the file has to put it back,
    // or later comparisons fail.
    QByteArray m_settingsFile;
};

void tst_TemporaryDataManager::initTestCase()
{
    // Left in the settings storage by earlier processes: one still running, a crashed one and a
    // crashed one that had this process's id.
    {
        QSettings settings(QSettings::NativeFormat, QSettings::UserScope, organization);
        settings.setValue("1/kept", 1);
        // A store that grouped its values by process id would find this entry under its own id and
        // show it as current.
        settings.setValue(QString::number(QCoreApplication::applicationPid()) + "/stale", 1);
        settings.setValue("stale", 1);
        // Writes the entries out now, so that status() can report a failed write and readAll()
        // below sees them.
        settings.sync();
        QCOMPARE(settings.status(), QSettings::NoError);
    }
    m_settingsFile = readAll(settingsPath());
    // With nothing read here, the later comparisons could pass without a file ever having been
    // written.
    QVERIFY(!m_settingsFile.isEmpty());
}

void tst_TemporaryDataManager::creationShowsNothingStoredBefore()
{
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    QCOMPARE(&kelui::TemporaryDataManager::Instance(), &manager);
    // The default 0 differs from the 1 in the file, so a value read from there would show.
    QCOMPARE(manager.GetValue("stale", 0).toInt(), 0);
    QVERIFY(!manager.GetValue("kept").isValid());
    QVERIFY(!manager.GetValue("1/kept").isValid());
    QCOMPARE(readAll(settingsPath()), m_settingsFile);
}

void tst_TemporaryDataManager::setGetAndRemove()
{
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    manager.SetValue("a", 1);
    QCOMPARE(manager.GetValue("a", 0).toInt(), 1);
    manager.RemoveKey("a");
    QCOMPARE(manager.GetValue("a", 0).toInt(), 0);
    // Nothing stored outlives the process, a crashed one included: nothing reaches the file.
    QCOMPARE(readAll(settingsPath()), m_settingsFile);
}

void tst_TemporaryDataManager::removingGroupRemovesItsKeys()
{
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    manager.SetValue("window/x", 10);
    manager.SetValue("window/y", 20);
    // "window!" and "windows/z" begin with the group's name but lie outside the group. In key
    // order '!' (0x21) comes before '/' (0x2F), so "window!" even stands between "window" and
    // "window/x".
    manager.SetValue("window!", 25);
    manager.SetValue("windows/z", 27);
    manager.SetValue("other", 30);
    manager.RemoveKey("window");
    QVERIFY(!manager.GetValue("window/x").isValid());
    QVERIFY(!manager.GetValue("window/y").isValid());
    QCOMPARE(manager.GetValue("window!").toInt(), 25);
    QCOMPARE(manager.GetValue("windows/z").toInt(), 27);
    QCOMPARE(manager.GetValue("other").toInt(), 30);
    // An empty key stands for the whole store.
    manager.RemoveKey(QString());
    QVERIFY(!manager.GetValue("other").isValid());
}

void tst_TemporaryDataManager::keysAreReadAsSettingsReadThem()
{
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    // Leading, trailing and doubled slashes drop out: "//group//key/" becomes "group/key".
    manager.SetValue("//group//key/", 5);
    QCOMPARE(manager.GetValue("group/key").toInt(), 5);
    manager.RemoveKey("/group/");
    QVERIFY(!manager.GetValue("group/key").isValid());
    // Nothing is left of "/" once its slashes are dropped, and no value may appear under the empty
    // key.
    manager.SetValue("/", 6);
    QVERIFY(!manager.GetValue(QString()).isValid());
}

void tst_TemporaryDataManager::valuePastTheFileCapKeepsTheStoreWorking()
{
    // Past the cap of the settings file, every value once read back as its default, the store
    // could not be emptied, and the file left it so for every later process.
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    const QByteArray large(int(kelui::File::DocumentLimit) + 1024 * 1024, 'v');
    manager.SetValue("large", large);
    manager.SetValue("small", 1);
    QCOMPARE(manager.GetValue("large").toByteArray(), large);
    QCOMPARE(manager.GetValue("small", 0).toInt(), 1);
    manager.RemoveKey(QString());
    QVERIFY(!manager.GetValue("large").isValid());
    manager.SetValue("after", 2);
    QCOMPARE(manager.GetValue("after", 0).toInt(), 2);
    QCOMPARE(readAll(settingsPath()), m_settingsFile);
}

void tst_TemporaryDataManager::worksWhateverStandsAtTheSettingsFile_data() { addSpecialFileRows(); }

void tst_TemporaryDataManager::worksWhateverStandsAtTheSettingsFile()
{
    // A FIFO under the settings file's name once blocked a read that Qt made by name after the
    // store had checked it.
    QFETCH(SpecialFile, kind);
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    const QString path = settingsPath();
    const QString kept = path + QStringLiteral(".kept");
    // Frees the path for the special file. The seeded file comes back under its name at the end,
    // for the tests that compare its bytes.
    QVERIFY(QFile::rename(path, kept));
    {
        const SpecialFileAt special(kind, path, "[General]\n", kelui::File::DocumentLimit, '\n');
        QVERIFY(special.isMade());
        manager.SetValue("special", 5);
        QCOMPARE(manager.GetValue("special", 0).toInt(), 5);
        manager.RemoveKey("special");
        QCOMPARE(manager.GetValue("special", 0).toInt(), 0);
        // The path must be a link in the DeviceLink row alone, so the store has neither replaced
        // the link nor put one there.
        QCOMPARE(QFileInfo(path).isSymLink(), kind == SpecialFile::DeviceLink);
        // One byte separates the two rows: the size is DocumentLimit at the cap and DocumentLimit
        // + 1 past it. Any write by the store would change it.
        if (kind == SpecialFile::AtCap || kind == SpecialFile::PastCap)
            QCOMPARE(QFileInfo(path).size(), kelui::File::DocumentLimit + (kind == SpecialFile::PastCap ? 1 : 0));
    }
    // QFile::rename() does not overwrite, so whatever still stands at the path has to go first. It
    // may be gone already, hence no check.
    QFile::remove(path);
    QVERIFY(QFile::rename(kept, path));
}

void tst_TemporaryDataManager::threadsStoreSideBySide()
{
    // The store is a process-wide singleton: every thread that reaches it shares one map.
    kelui::TemporaryDataManager& manager = kelui::TemporaryDataManager::Instance();
    constexpr int threadCount = 4;
    constexpr int keysPerThread = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        // t is captured by value because the loop goes on changing it while the thread runs.
        threads.emplace_back([&manager, t] {
            for (int k = 0; k < keysPerThread; ++k) {
                const QString key = QStringLiteral("thread%1/%2").arg(t).arg(k);
                manager.SetValue(key, k);
                // A mismatch ends this thread early. The keys it has not stored by then are found
                // missing by the main thread's check.
                if (manager.GetValue(key).toInt() != k)
                    return;
                // Odd keys go and even ones stay, so insertions in one thread overlap removals in
                // another.
                if (k % 2)
                    manager.RemoveKey(key);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    for (int t = 0; t < threadCount; ++t) {
        // The default -1 is never stored, so a lost key 0 cannot pass for its value 0.
        for (int k = 0; k < keysPerThread; ++k)
            QCOMPARE(manager.GetValue(QStringLiteral("thread%1/%2").arg(t).arg(k), -1).toInt(), k % 2 ? -1 : k);
        manager.RemoveKey(QStringLiteral("thread%1").arg(t));
    }
}

QTEST_GUILESS_MAIN(tst_TemporaryDataManager)
#include "tst_TemporaryDataManager.moc"
