// Starts the built program from a copy of the run folder on a real X server.

#include "ChildProcess.h"
#include "RunFolderCopy.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray skinLoaded = "[Tool]LoadSkin = CommonSkin Success";

// The window's title appears in the X server's window tree once the program shows its window.
bool windowShown(const QString& title)
{
    ChildProcess tree;
    tree.start(QStringLiteral("xwininfo"), { QStringLiteral("-root"), QStringLiteral("-tree") });
    if (!tree.finish(10000) || !tree.exitedWith(0)) {
        qWarning("%s", tree.describe().constData());
        return false;
    }
    return tree.readAllStandardOutput().contains(title.toUtf8());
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

// The shared objects a running process has mapped, from its memory map.
QByteArray mappedFiles(qint64 pid)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) ? maps.readAll() : QByteArray();
}

const QByteArray glIntegration = "xcbglintegrations/libqxcb-glx-integration";

}

class tst_VessaToolProcess : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void missingSkinStillStarts();
    void shippedRunFolderListsDevicesAndRefusesSecondStart();
    void folderNamedByNoTextGetsNothingWrittenUnderAnotherName();

private:
    void startFirst(const QByteArray& skinLine);
    void restoreShippedSetup();
    QString program() const { return m_runFolder.filePath(QStringLiteral("VessaTool")); }

    QTemporaryDir m_runFolder;
    ChildProcess m_first;
};

// Each start of the program costs seconds of CPU, many more on a loaded machine: the checks share
// as few starts as they can, and the time-outs are bounds for a machine under heavy load, not
// expectations.
constexpr int StartTimeout = 60000;

void tst_VessaToolProcess::initTestCase()
{
    QVERIFY(m_runFolder.isValid());
    QVERIFY(copyRunFolder(m_runFolder.path()));
}

void tst_VessaToolProcess::cleanup()
{
    if (m_first.state() != QProcess::NotRunning) {
        m_first.terminate();
        m_first.finish(StartTimeout);
    }
    m_first.clearErrors();
    m_first.setProcessEnvironment(QProcessEnvironment::systemEnvironment());
}

void tst_VessaToolProcess::startFirst(const QByteArray& skinLine)
{
    m_first.start(program(), QStringList());
    VERIFY_CHILD(m_first.waitForStarted(StartTimeout), m_first);
    // The log line first: waiting for it costs nothing, while each look at the window tree starts a process.
    TRY_VERIFY_CHILD(m_first.errors().contains(skinLine), m_first, StartTimeout);
    TRY_VERIFY_CHILD(windowShown(QStringLiteral("VESSA Tool")), m_first, StartTimeout);
    VERIFY_CHILD(m_first.state() == QProcess::Running, m_first);
}

void tst_VessaToolProcess::missingSkinStillStarts()
{
    QFile setup(m_runFolder.filePath(QStringLiteral("Setup.xml")));
    QVERIFY(setup.open(QIODevice::WriteOnly));
    setup.write("<?xml version=\"1.0\" "
                "encoding=\"UTF-8\"?>\n<Setup>\n<Translator>\n<Value>0</Value>\n</Translator>\n<Skin>\n<Value>Missing</Value>\n</Skin>\n</Setup>\n");
    setup.close();
    // A user who chooses Qt's GL integration keeps it. The GL driver then loaded allocates from
    // code it generates for the processor at hand, which no leak suppression can name; this
    // program is ended by a signal, as every program this test starts, so its leak check never runs.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("xcb_glx"));
    m_first.setProcessEnvironment(environment);
    startFirst(QByteArray("[Tool]LoadSkin = Missing failed"));
    QVERIFY(mappedFiles(m_first.processId()).contains(glIntegration));
}

void tst_VessaToolProcess::restoreShippedSetup()
{
    QVERIFY(QFile::remove(m_runFolder.filePath(QStringLiteral("Setup.xml"))));
    QVERIFY(QFile::copy(shippedSetting(QStringLiteral("Setup.xml")), m_runFolder.filePath(QStringLiteral("Setup.xml"))));
}

void tst_VessaToolProcess::shippedRunFolderListsDevicesAndRefusesSecondStart()
{
    restoreShippedSetup();
    const int samples = sampleDeviceCount(m_runFolder.path());
    QVERIFY(samples > 0);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("vessatool.devicepage.debug=true"));
    environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    m_first.setProcessEnvironment(environment);

    startFirst(skinLoaded);
    // The tool draws nothing with GL: its windows come up without the GL driver.
    const QByteArray mapped = mappedFiles(m_first.processId());
    QVERIFY(mapped.contains("libQt5XcbQpa"));
    QVERIFY(!mapped.contains("xcbglintegrations"));
    QVERIFY(!mapped.contains("_dri.so"));
    // What only a feature that no control starts at start needs (the Excel export, the cloud's
    // replies, printing) is loaded when that feature is first used; its modules ship beside the program.
    for (const char* library : { "libQt5Sql", "libQt5PrintSupport", "libjsoncpp", "libVessaExcelWorkbook", "libVessaCloudReply" })
        QVERIFY2(!mapped.contains(library), library);
    for (const char* module : { "libVessaExcelWorkbook.so", "libVessaCloudReply.so" })
        QVERIFY2(QFile::exists(m_runFolder.filePath(QString::fromLatin1(module))), module);

    TRY_VERIFY_CHILD(listedSerials(m_first.errors()).size() == samples, m_first, StartTimeout);
    VERIFY_CHILD(m_first.errors().contains(QByteArray(" listed, ") + QByteArray::number(samples) + " online"), m_first);

    ChildProcess second;
    QProcessEnvironment answering = QProcessEnvironment::systemEnvironment();
    answering.insert(QStringLiteral("VESSA_ANSWER_NOTICES"), QStringLiteral("reject"));
    second.setProcessEnvironment(answering);
    second.start(program(), QStringList());
    VERIFY_CHILD(second.finish(StartTimeout), second);
    VERIFY_CHILD_EXIT(second, 255);
    VERIFY_CHILD(second.errors().contains(skinLoaded), second);
    VERIFY_CHILD(m_first.state() == QProcess::Running, m_first);
}

void tst_VessaToolProcess::folderNamedByNoTextGetsNothingWrittenUnderAnotherName()
{
    // The run folder's name is no text; a link of a plain name leads there, for the copy and the start.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QByteArray folder = QFile::encodeName(base.path()) + "/run\xe9";
    QCOMPARE(::mkdir(folder.constData(), 0755), 0);
    const QString plain = base.filePath(QStringLiteral("plain"));
    QCOMPARE(::symlink(folder.constData(), QFile::encodeName(plain).constData()), 0);
    // Removed through the link and by its bytes: the temporary folder's own removal goes by text.
    const std::unique_ptr<const QByteArray, void (*)(const QByteArray*)> removal(&folder, [](const QByteArray* name) {
        QDir(QFile::decodeName(*name + "/../plain")).removeRecursively();
        ::rmdir(name->constData());
    });
    // The folder the name reads as, ready to take what would be written under the altered name.
    const QString altered = QFile::decodeName(folder);
    QVERIFY(QDir().mkdir(altered));
    QVERIFY(copyRunFolder(plain));

    m_first.start(plain + QStringLiteral("/VessaTool"), QStringList());
    VERIFY_CHILD(m_first.waitForStarted(StartTimeout), m_first);
    TRY_VERIFY_CHILD(m_first.errors().contains("[Tool]LoadSkin = CommonSkin failed"), m_first, StartTimeout);
    TRY_VERIFY_CHILD(windowShown(QStringLiteral("VESSA Tool")), m_first, StartTimeout);
    QCOMPARE(QDir(altered).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
    // The window can show before the program's warnings have all come through its pipe.
    TRY_VERIFY_CHILD(m_first.errors().contains("[ToolsApplication::init]The program's folder "), m_first, StartTimeout);
    TRY_VERIFY_CHILD(m_first.errors().contains("/ColumnConfig.xml cannot be encoded as a file name"), m_first, StartTimeout);
}

QTEST_GUILESS_MAIN(tst_VessaToolProcess)
#include "tst_VessaToolProcess.moc"
