// A generic plug-in that any Qt program loads through QT_QPA_GENERIC_PLUGINS=startupprobe: once the
// program's first window has painted, it prints "painted <peak resident kB> <process CPU µs>
// <widgets> <widgets shown>" and ends the program.
// The start-up benchmark loads it into the tool and into the bare program alike.

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QGenericPlugin>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 peakResidentKilobytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// User and system time of all the program's threads so far; the machine's load hardly moves it.
qint64 processCpuMicroseconds()
{
    timespec used {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &used);
    return qint64(used.tv_sec) * 1000000 + used.tv_nsec / 1000;
}

class StartupProbe : public QObject {
public:
    StartupProbe() { QCoreApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!m_painted && event->type() == QEvent::Paint && watched->isWidgetType() && static_cast<QWidget*>(watched)->isWindow()) {
            m_painted = true;
            // The window's contents reach the screen when the paint pass that this event starts has
            // flushed them; a zero timer fires after that.
            QTimer::singleShot(0, this, [] {
                const QWidgetList widgets = QApplication::allWidgets();
                const int shown = int(std::count_if(widgets.cbegin(), widgets.cend(), [](const QWidget* widget) { return widget->isVisible(); }));
                std::printf("painted %lld %lld %d %d\n", peakResidentKilobytes(), processCpuMicroseconds(), widgets.size(), shown);
                std::fflush(stdout);
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_painted = false;
};

}

class StartupProbePlugin : public QGenericPlugin {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QGenericPluginFactoryInterface_iid FILE "StartupProbe.json")

public:
    QObject* create(const QString& name, const QString& spec) override
    {
        Q_UNUSED(spec)
        return name.compare(QLatin1String("startupprobe"), Qt::CaseInsensitive) == 0 ? new StartupProbe : nullptr;
    }
};

#include "StartupProbe.moc"
