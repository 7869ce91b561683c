#include "ChildProcess.h"
#include "FileContent.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

// The set-up script (scripts/setup-debian.sh) run against stand-ins of the commands it calls, each
// writing what it was asked into a log: which way it becomes root, and how often it asks.
class tst_SetupScript : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void becomesRootOnce_data();
    void becomesRootOnce();

private:
    QTemporaryDir m_folder;
};

namespace {

// The stand-ins. "id" and "dpkg-query" answer from FAKE_UID, FAKE_GROUPS and FAKE_MISSING; sudo
// lets the user in without asking when FAKE_SUDO_NOPASS is 1; su and sudo run what they are given.
const char* const StandIns[][2] = {
    { "id", "#!/bin/sh\ncase \"$1\" in -u) echo \"$FAKE_UID\" ;; -nG) echo \"$FAKE_GROUPS\" ;; esac\n" },
    { "dpkg-query", "#!/bin/sh\nfor p in $FAKE_MISSING; do [ \"$p\" = \"$3\" ] && exit 1; done\necho 'install ok installed'\n" },
    { "sudo",
        "#!/bin/sh\nif [ \"$1\" = -n ]; then echo 'sudo -n true' >>\"$FAKE_LOG\"; [ \"$FAKE_SUDO_NOPASS\" = 1 ]; exit; fi\n"
        "echo \"sudo $1 $2\" >>\"$FAKE_LOG\"\nexec \"$@\"\n" },
    { "su", "#!/bin/sh\necho \"su $1 $2\" >>\"$FAKE_LOG\"\nexec sh -c \"$3\"\n" },
    { "apt-get", "#!/bin/sh\necho \"apt-get $* ${DEBIAN_FRONTEND}\" >>\"$FAKE_LOG\"\n" },
};

}

void tst_SetupScript::initTestCase()
{
    QVERIFY(m_folder.isValid());
    const QDir bin(m_folder.filePath(QStringLiteral("bin")));
    QVERIFY(bin.mkpath(QStringLiteral(".")));
    for (const auto& standIn : StandIns) {
        const QString path = bin.filePath(QString::fromLatin1(standIn[0]));
        QVERIFY(writeAll(path, standIn[1]));
        // The shell runs a command found on PATH only if the file may be executed.
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
}

void tst_SetupScript::becomesRootOnce_data()
{
    QTest::addColumn<QString>("uid");
    QTest::addColumn<QString>("groups");
    QTest::addColumn<bool>("sudoWithoutAsking");
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QStringList>("log");

    const QString update = QStringLiteral("apt-get update -qq ");
    const QString install = QStringLiteral("apt-get install -y -qq --no-install-recommends cmake lld noninteractive");
    QTest::newRow("root") << "0"
                          << "root" << false << "cmake lld" << QStringList { update, install };
    QTest::newRow("sudo without asking") << "1000"
                                         << "user" << true << "cmake lld" << QStringList { "sudo -n true", "sudo sh -c", update, install };
    // Differs from the su row below only in the groups: the probe "sudo -n true" fails in both,
    // and membership of sudo alone decides the way.
    QTest::newRow("group sudo") << "1000"
                                << "user sudo" << false << "cmake lld" << QStringList { "sudo -n true", "sudo sh -c", update, install };
    QTest::newRow("no sudo: su once") << "1000"
                                      << "user" << false << "cmake lld" << QStringList { "sudo -n true", "su root -c", update, install };
    // An empty log means that not even sudo was probed; id and dpkg-query write no line.
    QTest::newRow("nothing missing") << "1000"
                                     << "user" << false << "" << QStringList();
}

void tst_SetupScript::becomesRootOnce()
{
    QFETCH(QString, uid);
    QFETCH(QString, groups);
    QFETCH(bool, sudoWithoutAsking);
    QFETCH(QString, missing);
    QFETCH(QStringList, log);

    const QString logPath = m_folder.filePath(QStringLiteral("log"));
    QFile::remove(logPath);
    // Starts empty instead of from the test's own environment, so a DEBIAN_FRONTEND set by the
    // caller can't reach the log.
    QProcessEnvironment environment;
    environment.insert(QStringLiteral("PATH"), m_folder.filePath(QStringLiteral("bin")) + QStringLiteral(":/usr/bin:/bin"));
    environment.insert(QStringLiteral("HOME"), m_folder.path());
    environment.insert(QStringLiteral("FAKE_LOG"), logPath);
    environment.insert(QStringLiteral("FAKE_UID"), uid);
    environment.insert(QStringLiteral("FAKE_GROUPS"), groups);
    environment.insert(QStringLiteral("FAKE_SUDO_NOPASS"), sudoWithoutAsking ? QStringLiteral("1") : QStringLiteral("0"));
    environment.insert(QStringLiteral("FAKE_MISSING"), missing);
    ChildProcess setup;
    setup.setProcessEnvironment(environment);
    setup.start(QStringLiteral("bash"), { qEnvironmentVariable("VESSA_SOURCE_DIR") + QStringLiteral("/scripts/setup-debian.sh") });
    VERIFY_CHILD(setup.finish(60000), setup);
    VERIFY_CHILD_EXIT(setup, 0);

    const QString written = QString::fromLatin1(readAll(logPath));
    // The log ends in a newline, which would otherwise give an empty last entry.
    QCOMPARE(written.split(QLatin1Char('\n'), Qt::SkipEmptyParts), log);
}

QTEST_GUILESS_MAIN(tst_SetupScript)
#include "tst_SetupScript.moc"
