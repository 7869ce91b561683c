// Starts the built program from a copy of the run folder on a real X server.

#include "RunFolderCopy.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QByteArray skinLoaded = "[Tool]LoadSkin = CommonSkin Success";

// The window's title appears in the X server's window tree once the program shows its window.
bool windowShown(const QString& title)
{
    QProcess tree;
    tree.start(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") });
    return tree.waitForFinished(10000) && tree.readAllStandardOutput().contains(title.toUtf8());
}

// The serial numbers the device table says it listed, from its diagnostics on the error output.
QSet<QString> listedSerials(const QByteArray& errors)
{
    static const QRegularExpression listed(QStringLiteral("\\[DeviceDisplayPage::onDeviceLogin\\](\\S+) listed"));
    QSet<QString> serials;
    QRegularExpressionMatchIterator it = listed.globalMatch(QString::fromUtf8(errors));
    while (it.hasNext())
        serials.insert(it.next().captured(1));
    return serials;
}

int sampleDeviceCount(const QString& runFolder)
{
    QFile samples(runFolder + QStringLiteral("/SampleDevices.ini"));
    if (!samples.open(QIODevice::ReadOnly))
        return -1;
    int count = 0;
    for (const QByteArray& line : samples.readAll().split('\n'))
        count += line.trimmed() == "[device]" ? 1 : 0;
    return count;
}

}

class tst_VessaToolProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void startsWithItsSkin_data();
    void startsWithItsSkin();
    void secondStartIsRefused();
    void mainWindowListsTheSampleDevices();

private:
    void startFirst(const QByteArray& skinLine);
    void restoreShippedSetup();
    QString program() const { return m_runFolder.filePath(QStringLiteral("VessaTool")); }

    QTemporaryDir m_runFolder;
    QProcess m_first;
    QByteArray m_firstErrors;
};

void tst_VessaToolProcess::initTestCase()
{
    QVERIFY(m_runFolder.isValid());
    QVERIFY(copyRunFolder(m_runFolder.path()));
    connect(&m_first, &QProcess::readyReadStandardError, this, [this] { m_firstErrors += m_first.readAllStandardError(); });
}

void tst_VessaToolProcess::cleanup()
{
    if (m_first.state() != QProcess::NotRunning) {
        m_first.terminate();
        if (!m_first.waitForFinished(10000))
            m_first.kill();
        m_first.waitForFinished(10000);
    }
    m_firstErrors.clear();
    m_first.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
}

void tst_VessaToolProcess::startFirst(const QByteArray& skinLine)
{
    m_first.start(program(), QStringList());
    QVERIFY(m_first.waitForStarted(10000));
    QTRY_VERIFY_WITH_TIMEOUT(m_firstErrors.contains(skinLine), 20000);
    QTRY_VERIFY_WITH_TIMEOUT(windowShown(QStringLiteral("VESSA Tool")), 20000);
    QCOMPARE(m_first.state(), QProcess::Running);
}

void tst_VessaToolProcess::startsWithItsSkin_data()
{
    QTest::addColumn<QByteArray>("skinKey");
    QTest::addColumn<QByteArray>("logged");
    QTest::newRow("shippedConfiguration") << QByteArray("CommonSkin") << skinLoaded;
    QTest::newRow("skinNoPluginLists") << QByteArray("Missing") << QByteArray("[Tool]LoadSkin = Missing failed");
}

void tst_VessaToolProcess::startsWithItsSkin()
{
    QFETCH(QByteArray, skinKey);
    QFETCH(QByteArray, logged);
    QFile setup(m_runFolder.filePath(QStringLiteral("Setup.xml")));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    setup.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n<Translator>\n<Value>0</Value>\n</Translator>\n<Skin>\n<Value>" + skinKey
        + "</Value>\n</Skin>\n</Setup>\n");
    setup.close();
    startFirst(logged);
}

void tst_VessaToolProcess::restoreShippedSetup()
{
    QVERIFY(QFile::remove(m_runFolder.filePath(QStringLiteral("Setup.xml"))));
    QVERIFY(QFile::copy(QString::fromLocal8Bit(qgetenv("VESSA_RUN_DIR")) + QStringLiteral("/Setup.xml"), m_runFolder.filePath(QStringLiteral("Setup.xml"))));
}

void tst_VessaToolProcess::secondStartIsRefused()
{
    restoreShippedSetup();
    startFirst(skinLoaded);

    QProcess second;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("VESSA_ANSWER_NOTICES"), QStringLiteral("reject"));
    second.setProcessEnvironment(environment);
    second.start(program(), QStringList());
    QVERIFY(second.waitForFinished(30000));
    QCOMPARE(second.exitStatus(), QProcess::NormalExit);
    QCOMPARE(second.exitCode(), 255);
    QVERIFY(second.readAllStandardError().contains(skinLoaded));
    QCOMPARE(m_first.state(), QProcess::Running);
}

void tst_VessaToolProcess::mainWindowListsTheSampleDevices()
{
    restoreShippedSetup();
    const int samples = sampleDeviceCount(m_runFolder.path());
    QVERIFY(samples > 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vessatool.devicepage.debug=true"));
    m_first.setProcessEnvironment(environment);

    startFirst(skinLoaded);

    QTRY_COMPARE_WITH_TIMEOUT(listedSerials(m_firstErrors).size(), samples, 20000);
    QVERIFY(m_firstErrors.contains(QByteArray(" listed, ") + QByteArray::number(samples) + " online"));
    QCOMPARE(m_first.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_VessaToolProcess)
#include "tst_VessaToolProcess.moc"
