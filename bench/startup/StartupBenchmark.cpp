// Starts the tool from a copy of its run folder under a private Xvfb, beside a plain-Qt window with
// the same widgets (a title row, a 25-column table with a device's row, the buttons, a form of line
// edits, labels, check boxes and a combo box) given the tool's look (the skin's resources, the
// "CommonStyle" style, the tool's application style sheet, its font and its translations), the
// same window without that look, and a bare QMainWindow that draws no text, in interleaved runs;
// measures launch to first painted window, the peak resident memory at that moment and the CPU
// time the program had used by then, and counts the widgets made and shown. The tool's network is
// one device, the one whose row the window shows, so that both paint the same table; the runtime
// folder is on a memory file system where there is one, as a login session's is. All load the same
// probe plug-in, which reports the paint and ends the program. The tool starts without Qt's GL
// integration unless told otherwise, so the headline compares it with the styled window started
// the same way; the plain window, both with the GL integration, and the bare window stand on lines
// for information. The CPU time is the headline, as it hardly moves with the machine's load; the
// last line is the tool's CPU time over the styled window's.

#include "../PrivateHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QVector>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

// The first run of each program fills the file cache and is not counted. One start's CPU time
// strays by a tenth either way on a shared machine; the median of 21 strays a third less than
// that of 9.
constexpr int runs = 21;
constexpr int launchTimeoutMs = 60000;

[[noreturn]] void fail(const QString& what)
{
    std::fprintf(stderr, "StartupBenchmark: %s\n", qPrintable(what));
    std::exit(1);
}

void copyFolder(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        fail(QStringLiteral("%1 cannot be made").arg(to));
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        const bool copied = it.fileInfo().isDir() ? QDir().mkpath(target) : (!QFileInfo::exists(target) || QFile::remove(target)) && QFile::copy(path, target);
        if (!copied)
            fail(QStringLiteral("%1 cannot be copied").arg(path));
    }
}

// The simulated network the tool starts on: the device whose row the window shows.
constexpr char oneDevice[] = R"([device]
serial = VC-C2140-I20230105AB000000001
mac = 00-00-5e-00-53-01
type = VC-C2140-I
softwareVersion = V5.8.0 build 231120
dspVersion = V7.3 build 230105
startTime = 2024-06-01 12:00:00
channels = 1
ipv4 = 192.0.2.10
mask = 255.255.255.0
gateway = 192.0.2.254
devicePort = 8000
httpPort = 80
sdkServicePort = 0
capabilities = dhcp
dhcp = no
cloudSupport = no
cloudStatus = off
activated = yes
password = Sample#Pass01
)";

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        fail(QStringLiteral("%1 cannot be written").arg(path));
}

struct Launch {
    double milliseconds = 0;
    double megabytes = 0;
    double cpuMilliseconds = 0;
    int widgets = 0;
    int shownWidgets = 0;
};

class Screen {
public:
    Screen()
    {
        // Xvfb picks a free display and writes its number to the descriptor given.
        m_server.setProcessChannelMode(QProcess::SeparateChannels);
        m_server.start(QStringLiteral("Xvfb"),
            { QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
                QStringLiteral("-nolisten"), QStringLiteral("tcp") });
        if (!m_server.waitForStarted())
            fail(QStringLiteral("Xvfb does not start"));
        while (!m_server.canReadLine()) {
            if (!m_server.waitForReadyRead(30000))
                fail(QStringLiteral("Xvfb names no display"));
        }
        m_display = QLatin1Char(':') + QString::fromLatin1(m_server.readLine().trimmed());
    }

    ~Screen()
    {
        m_server.terminate();
        m_server.waitForFinished();
    }

    QString display() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

Launch launch(const QString& program, const QStringList& arguments, const QString& folder, const QProcessEnvironment& environment)
{
    QProcess process;
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(folder);
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray output;
    while (!output.contains("painted ")) {
        if (!process.waitForReadyRead(launchTimeoutMs))
            fail(QStringLiteral("%1 painted no window").arg(program));
        output += process.readAllStandardOutput();
        if (output.contains("painted ") && !output.endsWith('\n'))
            output += process.readLine();
    }
    Launch result;
    result.milliseconds = clock.nsecsElapsed() / 1.0e6;
    const QByteArray line = output.mid(output.indexOf("painted ") + 8);
    const QList<QByteArray> fields = line.left(line.indexOf('\n')).simplified().split(' ');
    result.megabytes = fields.value(0).toLongLong() / 1024.0;
    result.cpuMilliseconds = fields.value(1).toLongLong() / 1000.0;
    result.widgets = fields.value(2).toInt();
    result.shownWidgets = fields.value(3).toInt();
    if (!process.waitForFinished(launchTimeoutMs)) {
        process.kill();
        process.waitForFinished();
    }
    return result;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

}

int main(int argc, char* argv[])
{
    BenchHome::usePrivateHome();
    QCoreApplication application(argc, argv);

    QTemporaryDir scratch;
    if (!scratch.isValid())
        fail(QStringLiteral("no temporary folder"));
    const QString runFolder = scratch.filePath(QStringLiteral("run"));
    // The settings the build ships, not those the run folder's user saved.
    copyFolder(QStringLiteral(BENCH_RUN_DIR), runFolder);
    copyFolder(QStringLiteral(BENCH_SHIPPED_DIR), runFolder);
    const QString home = scratch.filePath(QStringLiteral("home"));
    QDir().mkpath(home);
    const QString network = scratch.filePath(QStringLiteral("OneDevice.ini"));
    writeFile(network, oneDevice);
    // The single-instance lock is synced when taken: on a disk that is a flush no session pays.
    const QFileInfo memory(QStringLiteral("/dev/shm"));
    QTemporaryDir memoryRuntime(
        memory.isDir() && memory.isWritable() ? memory.filePath() + QStringLiteral("/startup-XXXXXX") : scratch.filePath(QStringLiteral("runtime-XXXXXX")));
    if (!memoryRuntime.isValid())
        fail(QStringLiteral("no runtime folder"));

    Screen screen;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DISPLAY"), screen.display());
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    environment.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("startupprobe"));
    environment.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(BENCH_PLUGIN_DIR));
    // Whatever the programs keep for the user stays in the scratch folder.
    for (const auto& variable : BenchHome::folderVariables(home, memoryRuntime.path()))
        environment.insert(QString::fromLatin1(variable.first), variable.second);
    environment.insert(QStringLiteral("VESSA_DEVICE_FILE"), network);

    // The variable is the user's to set; each program below is started with it set, or not, on purpose.
    environment.remove(QStringLiteral("QT_XCB_GL_INTEGRATION"));
    QProcessEnvironment withoutGl = environment;
    withoutGl.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("none"));
    QProcessEnvironment withGl = environment;
    withGl.insert(QStringLiteral("QT_XCB_GL_INTEGRATION"), QStringLiteral("xcb_glx"));

    struct Program {
        const char* name;
        QString path;
        QStringList arguments;
        QProcessEnvironment environment;
        QVector<double> times, cpu, memory;
        int widgets = 0;
        int shownWidgets = 0;
    };
    const QString tool = runFolder + QStringLiteral("/VessaTool");
    const QString fair = QStringLiteral(BENCH_FAIR_PROGRAM);
    const QString bare = QStringLiteral(BENCH_BARE_PROGRAM);
    const QStringList styled { QStringLiteral("--styled") };
    Program programs[] = {
        { "Qt window, same widgets, the tool's look, no GL", fair, styled, withoutGl, {}, {}, {} },
        { "VessaTool as shipped (no GL integration)", tool, {}, environment, {}, {}, {} },
        { "plain-Qt window, same widgets, no GL", fair, {}, withoutGl, {}, {}, {} },
        { "bare QMainWindow, no text, no GL", bare, {}, withoutGl, {}, {}, {} },
        { "Qt window, the tool's look, GL", fair, styled, withGl, {}, {}, {} },
        { "VessaTool, GL integration", tool, {}, withGl, {}, {}, {} },
    };
    for (int run = 0; run <= runs; ++run) {
        for (Program& program : programs) {
            const Launch launched = launch(program.path, program.arguments, runFolder, program.environment);
            program.widgets = launched.widgets;
            program.shownWidgets = launched.shownWidgets;
            if (run == 0)
                continue;
            program.times.append(launched.milliseconds);
            program.cpu.append(launched.cpuMilliseconds);
            program.memory.append(launched.megabytes);
        }
    }

    const auto ratio = [](const Program& over, const Program& under, QVector<double> Program::*values) { return median(over.*values) / median(under.*values); };
    const Program& styledWithoutGl = programs[0];
    const Program& shipped = programs[1];
    const Program& plainWithoutGl = programs[2];
    const Program& bareWithoutGl = programs[3];
    const Program& styledWithGl = programs[4];
    const Program& toolWithGl = programs[5];
    std::printf("Start-up benchmark: launch to first painted window, the program's CPU time and peak resident memory then, and the widgets made\n"
                "and shown (median of %d interleaved runs)\n",
        runs);
    std::printf("  %-48s %10s %10s %10s %8s %6s\n", "", "ms", "CPU ms", "MB", "widgets", "shown");
    for (const Program& program : programs) {
        std::printf("  %-48s %10.1f %10.1f %10.1f %8d %6d\n", program.name, median(program.times), median(program.cpu), median(program.memory), program.widgets,
            program.shownWidgets);
    }
    std::printf("for information, both with the GL integration: CPU ratio %.2f, memory ratio %.2f, time ratio %.2f\n",
        ratio(toolWithGl, styledWithGl, &Program::cpu), ratio(toolWithGl, styledWithGl, &Program::memory), ratio(toolWithGl, styledWithGl, &Program::times));
    std::printf("for information, against the plain window without the tool's look: CPU ratio %.2f, memory ratio %.2f, time ratio %.2f\n",
        ratio(shipped, plainWithoutGl, &Program::cpu), ratio(shipped, plainWithoutGl, &Program::memory), ratio(shipped, plainWithoutGl, &Program::times));
    std::printf("for information, against the bare window that draws no text: CPU ratio %.2f, memory ratio %.2f, time ratio %.2f\n",
        ratio(shipped, bareWithoutGl, &Program::cpu), ratio(shipped, bareWithoutGl, &Program::memory), ratio(shipped, bareWithoutGl, &Program::times));
    // The headline: both without the GL integration, as the tool starts; CPU time first.
    std::printf("time ratio: %.2f\n", ratio(shipped, styledWithoutGl, &Program::times));
    std::printf("memory ratio: %.2f\n", ratio(shipped, styledWithoutGl, &Program::memory));
    std::printf("CPU ratio against the window with the tool's look, the headline (goal <= 1.1):\n");
    std::printf("ratio: %.2f\n", ratio(shipped, styledWithoutGl, &Program::cpu));
    return 0;
}
