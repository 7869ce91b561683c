/*
 * Provides free functions for widgets and models: file paths, pixmap loading, rounded regions,
 * text and size formatting, local time, screen placement, window lookup, waiting and item-model
 * walks. Two things outlast a call: the target folder, which SetTargetPath() writes and
 * GetTargetPath() reads under one mutex, and Qt's pixmap cache. The placement functions check
 * their arguments, collect the current screen rectangles and leave the arithmetic to the
 * ScreenPlacement helpers. Several functions assert on bad arguments in debug builds and return an
 * empty result or do nothing in release builds.
 */
#include "PublicControlFunc.h"

#include "Core/CoreLogging.h"
#include "Core/File.h"
#include "Core/ScreenPlacement.h"
#include "InitGuiModule.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QLayout>
#include <QMimeData>
#include <QMutex>
#include <QPixmapCache>
#include <QScreen>
#include <QStandardItemModel>
#include <QTextCodec>
#include <QTextDocument>
#include <QThread>
#include <QUrl>
#include <QWidget>

#ifdef QUILLON_HAS_X11EXTRAS
#include <QX11Info>
#endif

#include <algorithm>
#include <cmath>

namespace kelui {

namespace {

    struct TargetFolder {
        QMutex mutex;
        QString folder;
    };

    // A function-local static is built at first use, and thread-safely, so the folder can be set
    // or read even while other static objects are being initialised.
    TargetFolder& targetFolder()
    {
        static TargetFolder target;
        return target;
    }

    enum RoundedCorner { TopLeft = 0x1, TopRight = 0x2, BottomLeft = 0x4, BottomRight = 0x8 };

    // Joins two overlapping rectangles, one short of the rounded sides in width and one in height,
    // with a circle at each rounded corner. With radius 10 on a 100 by 40 rectangle at the origin,
    // all corners rounded, they cover columns 10 to 89 and rows 10 to 29. A square corner is
    // filled only if its vertical or its horizontal side has no rounded corner, which holds for
    // the sets passed below; two diagonal corners would leave the others cut out.
    QRegion roundedRegion(const QRect& rect, int radius, int corners)
    {
        const int diameter = 2 * radius;
        const bool left = corners & (TopLeft | BottomLeft);
        const bool right = corners & (TopRight | BottomRight);
        const bool top = corners & (TopLeft | TopRight);
        const bool bottom = corners & (BottomLeft | BottomRight);

        QRegion region(rect.adjusted(left ? radius : 0, 0, right ? -radius : 0, 0));
        region += rect.adjusted(0, top ? radius : 0, 0, bottom ? -radius : 0);
        // QRect::right() is the last pixel inside, hence the 1: for columns 0 to 99 and a diameter
        // of 20 the circle starts at 80 and ends at 99.
        const int rightEdge = rect.right() - diameter + 1;
        const int bottomEdge = rect.bottom() - diameter + 1;
        if (corners & TopLeft)
            region += QRegion(rect.left(), rect.top(), diameter, diameter, QRegion::Ellipse);
        if (corners & TopRight)
            region += QRegion(rightEdge, rect.top(), diameter, diameter, QRegion::Ellipse);
        if (corners & BottomLeft)
            region += QRegion(rect.left(), bottomEdge, diameter, diameter, QRegion::Ellipse);
        if (corners & BottomRight)
            region += QRegion(rightEdge, bottomEdge, diameter, diameter, QRegion::Ellipse);
        return region;
    }

    QRect screenGeometryOf(const QWidget* widget)
    {
        const QScreen* screen = widget->screen();
        return screen ? screen->geometry() : QRect();
    }

}

QString GetTargetPath()
{
    TargetFolder& target = targetFolder();
    QMutexLocker locker(&target.mutex);
    const QString folder = target.folder.isEmpty() ? QCoreApplication::applicationDirPath() : target.folder;
    // The result ends in a slash so that a file name can be appended. The check matters for the
    // root folder, which keeps its slash through cleanPath() and would otherwise get a second one.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

// A relative folder is resolved against the working directory at the time of this call, so a later
// change of directory does not move it. An empty one brings back the application's folder.
// "/opt/app/../data/" is stored as "/opt/data".
void SetTargetPath(const QString& folder)
{
    TargetFolder& target = targetFolder();
    QMutexLocker locker(&target.mutex);
    target.folder = folder.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
}

QString GetTargetPathFile(const QString& path) { return QFileInfo(path).isAbsolute() ? path : GetTargetPath() + path; }

QString GetResources() { return GetTargetPath(); }

QString ParsePathName(QString path) { return path; }

QStringList GetDragFiles(const QMimeData* mimeData)
{
    QStringList files;
    if (!mimeData)
        return files;
    const QList<QUrl> urls = mimeData->urls();
    for (const QUrl& url : urls) {
        // Empty for a URL that is not a local file, such as a dragged web link; those are left
        // out.
        const QString file = url.toLocalFile();
        if (!file.isEmpty())
            files.append(file);
    }
    return files;
}

// The path is the cache key, so a file changed on disk shows its new content only after its entry
// has left the cache. A failed read is not cached, and the next call tries again. QPixmap ties
// this to the GUI thread.
QPixmap QStringCovertPixmap(const QString& path)
{
    QPixmap pixmap;
    if (QPixmapCache::find(path, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(File::ReadImage(path), Qt::OrderedDither | Qt::OrderedAlphaDither);
    if (!pixmap.isNull())
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

QRegion RoundedRect(const QRect& rect, int radius) { return roundedRegion(rect, radius, TopLeft | TopRight | BottomLeft | BottomRight); }

QRegion RoundedLeftRect(const QRect& rect, int radius) { return roundedRegion(rect, radius, TopLeft | BottomLeft); }

QRegion RoundedRightRect(const QRect& rect, int radius) { return roundedRegion(rect, radius, TopRight | BottomRight); }

QRegion RoundedTopRect(const QRect& rect, int radius) { return roundedRegion(rect, radius, TopLeft | TopRight); }

QString ReplaceString(QString text, int position, int count, const QString& replacement) { return text.replace(position, count, replacement); }

// A known unit name forces that unit and "bytes" forces the plain count; other text picks the
// largest unit the size reaches. At precision 2, 1536 becomes 1.50 KB in a locale with a decimal
// point, while 1000 reaches no unit and stays in bytes.
QString GetFileSize(unsigned long long size, const QString& unit, int precision)
{
    struct Unit {
        QLatin1String name;
        unsigned long long bytes;
    };
    // Ordered from largest to smallest, because the search by size takes the first unit that fits.
    static const Unit units[] = {
        { QLatin1String("TB"), 1ULL << 40 },
        { QLatin1String("GB"), 1ULL << 30 },
        { QLatin1String("MB"), 1ULL << 20 },
        { QLatin1String("KB"), 1ULL << 10 },
    };
    const QLatin1String bytesUnit("bytes");

    const Unit* chosen = std::find_if(std::begin(units), std::end(units), [&unit](const Unit& candidate) { return unit == candidate.name; });
    if (chosen == std::end(units) && unit != bytesUnit)
        chosen = std::find_if(std::begin(units), std::end(units), [size](const Unit& candidate) { return size >= candidate.bytes; });

    const QLocale locale;
    if (chosen == std::end(units))
        return QStringLiteral("%1 %2").arg(locale.toString(size), bytesUnit);

    // Keeps a small but non-zero size from showing as zero: 10 bytes in MB at precision 2 give
    // 0.01. For size 0 the minimum is 0 as well, so it shows 0.00.
    const double smallest = std::min(std::pow(10.0, -precision), static_cast<double>(size));
    const double value = std::max(smallest, static_cast<double>(size) / static_cast<double>(chosen->bytes));
    return QStringLiteral("%1 %2").arg(locale.toString(value, 'f', precision), chosen->name);
}

// Not Qt::convertFromPlainText(): its paragraph still breaks lines inside words (after a "/"),
// where the plain text would not.
QString PlainTextForDisplay(const QString& text)
{
    // Text that Qt would take for markup is escaped, so its tags show as typed. Other text is
    // returned as it is, since escapes such as &amp; would be visible in a label that treats it as
    // plain.
    return Qt::mightBeRichText(text) ? QStringLiteral("<p style=\"white-space:pre\">") + text.toHtmlEscaped() + QStringLiteral("</p>") : text;
}

QString LabelWithColon(const QString& label) { return QCoreApplication::translate("kelui::Label", "%1:", "a label and its colon").arg(label); }

QString LabelWithValue(const QString& label, const QString& value)
{
    // The two-argument arg() fills both places in one pass; chained calls would also replace a
    // "%2" that happens to stand in the label.
    return QCoreApplication::translate("kelui::Label", "%1: %2", "a label, its colon and its value").arg(label, value);
}

// A type not in the table comes back as its number, for example "1000" for QEvent::User.
QString GetEventName(QEvent::Type type)
{
    struct EventName {
        QEvent::Type type;
        QLatin1String name;
    };
    static const EventName names[] = {
        { QEvent::None, QLatin1String("None") },
        { QEvent::Timer, QLatin1String("Timer") },
        { QEvent::MouseButtonPress, QLatin1String("MouseButtonPress") },
        { QEvent::MouseButtonRelease, QLatin1String("MouseButtonRelease") },
        { QEvent::MouseButtonDblClick, QLatin1String("MouseButtonDblClick") },
        { QEvent::MouseMove, QLatin1String("MouseMove") },
        { QEvent::KeyPress, QLatin1String("KeyPress") },
        { QEvent::KeyRelease, QLatin1String("KeyRelease") },
        { QEvent::FocusIn, QLatin1String("FocusIn") },
        { QEvent::FocusOut, QLatin1String("FocusOut") },
        { QEvent::Enter, QLatin1String("Enter") },
        { QEvent::Leave, QLatin1String("Leave") },
        { QEvent::Paint, QLatin1String("Paint") },
        { QEvent::Move, QLatin1String("Move") },
        { QEvent::Resize, QLatin1String("Resize") },
        { QEvent::Show, QLatin1String("Show") },
        { QEvent::Hide, QLatin1String("Hide") },
        { QEvent::Close, QLatin1String("Close") },
        { QEvent::WindowActivate, QLatin1String("WindowActivate") },
        { QEvent::WindowDeactivate, QLatin1String("WindowDeactivate") },
        { QEvent::HideToParent, QLatin1String("HideToParent") },
        { QEvent::Wheel, QLatin1String("Wheel") },
        { QEvent::DragEnter, QLatin1String("DragEnter") },
        { QEvent::DragMove, QLatin1String("DragMove") },
        { QEvent::DragLeave, QLatin1String("DragLeave") },
        { QEvent::Drop, QLatin1String("Drop") },
        { QEvent::DragResponse, QLatin1String("DragResponse") },
        { QEvent::ChildAdded, QLatin1String("ChildAdded") },
        { QEvent::ChildPolished, QLatin1String("ChildPolished") },
        { QEvent::UpdateRequest, QLatin1String("UpdateRequest") },
        { QEvent::HoverEnter, QLatin1String("HoverEnter") },
        { QEvent::HoverLeave, QLatin1String("HoverLeave") },
        { QEvent::HoverMove, QLatin1String("HoverMove") },
    };
    const auto found = std::find_if(std::begin(names), std::end(names), [type](const EventName& entry) { return entry.type == type; });
    return found != std::end(names) ? QString(found->name) : QString::number(static_cast<int>(type));
}

QString ConvertToUnicode(const char* bytes, QTextCodec* textCodec)
{
    if (!bytes)
        return QString();
    return (textCodec ? textCodec : GetGuiTextCodec())->toUnicode(bytes);
}

QByteArray ConvertFromUnicode(const QString& text, QTextCodec* textCodec) { return (textCodec ? textCodec : GetGuiTextCodec())->fromUnicode(text); }

// Rejects only the days 30 and 31 in months that lack them: 31 April fails, 31 May passes. Without
// a year 29 February has to pass, and the caller must keep month and day within their usual
// ranges.
bool ParseMonthValid(int month, int day)
{
    if (month == 2)
        return day != 30 && day != 31;
    if (month == 4 || month == 6 || month == 9 || month == 11)
        return day != 31;
    return true;
}

QDateTime LocalDateTime(const QDate& date, const QTime& time)
{
    const QDateTime wall(date, time, Qt::LocalTime);
    if (wall.isValid() || !date.isValid() || !time.isValid())
        return wall;
    // In a gap: read the wall time with the offset in force before the change; the moment that
    // gives is the wall time plus the gap in the offset after it.
    const int offsetBefore = QDateTime(date.addDays(-1), time, Qt::LocalTime).offsetFromUtc();
    // Where clocks jump from 02:00 to 03:00 and the offset from +1 to +2 hours, 02:30 does not
    // exist. Read with +1 it is 01:30 UTC, which comes back as 03:30 local time.
    return QDateTime(date, time, Qt::OffsetFromUTC, offsetBefore).toLocalTime();
}

int GetTimeZoneOffset()
{
    // Read from one moment: formatting local and UTC times and parsing both back as local times
    // is an hour off right after a daylight-saving change.
    return timeZoneOffsetAt(QDateTime::currentDateTime());
}

// In seconds, positive east of Greenwich: 7200 for two hours ahead of UTC.
int timeZoneOffsetAt(const QDateTime& moment) { return moment.offsetFromUtc(); }

QPoint GetAvailablePoint(const QPoint& point) { return availablePoint(point, currentScreenRects()); }

QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget)
{
    Q_ASSERT_X(widget, "GetAvailableGeometry", "NULL != pWnd");
    Q_ASSERT_X(rect.isValid(), "GetAvailableGeometry", "rt.isValid()");
    if (!widget || !rect.isValid())
        return QRect();
    return availableGeometry(rect, screenGeometryOf(widget), currentScreenRects());
}

QRect GetBorderAvailableGeometry(const QRect& border, const QWidget* popup)
{
    Q_ASSERT_X(popup, "GetBorderAvailableGeometry", "NULL != pWnd");
    Q_ASSERT_X(border.isValid(), "GetBorderAvailableGeometry", "rtBorder.isValid()");
    if (!popup || !border.isValid())
        return QRect();
    // A popup that has not been shown yet may still have an outdated size; activating the layout
    // applies pending changes before size() is read.
    if (QLayout* layout = popup->layout())
        layout->activate();
    return borderAvailableGeometry(border, popup->size(), currentScreenRects());
}

// Meant for windows: move() takes screen coordinates there, but coordinates within the parent for
// a child widget. With no screen the widget stays where it is.
void MoveToScreenCenter(QWidget* widget)
{
    if (!widget)
        return;
    const QRect screen = screenGeometryOf(widget);
    if (!screen.isNull())
        widget->move(screenCenterPosition(screen, widget->size()));
}

// Finds the nearest window that is not of class className, or of a class derived from it. The
// widget itself is considered only when a class name is given; without one the search starts at
// its parent, so a window without a parent gives null.
QWidget* GetIndependentWindow(QWidget* widget, const char* className)
{
    if (!widget)
        return nullptr;
    if (widget->isWindow() && className && !widget->inherits(className))
        return widget;
    for (QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (ancestor->isWindow() && (!className || !ancestor->inherits(className)))
            return ancestor;
    }
    return nullptr;
}

// Starts with the object itself and passes over parents that are not widgets. The result may be a
// plain child widget, not just a window. Qt::Tool and Qt::ToolTip include the bits of Qt::Popup,
// so such windows are skipped too.
QWidget* GetParentWindow(QObject* object)
{
    for (; object; object = object->parent()) {
        QWidget* widget = qobject_cast<QWidget*>(object);
        if (widget && !widget->windowFlags().testFlag(Qt::Popup))
            return widget;
    }
    return nullptr;
}

// Built without the X11 extras, the toolkit takes X11 for bare: an opaque window looks right on any
// desktop, a see-through one only where something composites it.
bool translucentWindowsShow()
{
#ifdef QUILLON_HAS_X11EXTRAS
    if (QX11Info::isPlatformX11())
        return QX11Info::isCompositingManagerRunning(QX11Info::appScreen());
#endif
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("xcb") && platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

// To be called before the window is first shown, because transparency is settled when the native
// window is created. The opaqueWindow property holds the opposite of the attribute.
void setTranslucentWhereShown(QWidget* window)
{
    if (!window)
        return;
    const bool translucent = translucentWindowsShow();
    window->setAttribute(Qt::WA_TranslucentBackground, translucent);
    window->setProperty("opaqueWindow", !translucent);
}

// Keeps the event loop running while it waits, so slots and timers run inside this call and may
// change or delete the caller's objects. The body runs at least once: even 0 milliseconds process
// events and sleep for 10. The wait can overrun by that sleep and by the time handlers take.
void qWait(int milliseconds)
{
    Q_ASSERT_X(QCoreApplication::instance(), "qWait", "QCoreApplication::instance()");
    if (!QCoreApplication::instance())
        return;
    QElapsedTimer timer;
    timer.start();
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, milliseconds);
        qSleep(10);
    } while (timer.elapsed() < milliseconds);
}

void qSleep(int milliseconds)
{
    Q_ASSERT_X(milliseconds > 0, "qSleep", "iMs > 0");
    // A negative number would turn into a huge unsigned wait in the cast below.
    if (milliseconds <= 0)
        return;
    QThread::msleep(static_cast<unsigned long>(milliseconds));
}

// Reports the wrong thread but does not stop the caller in a release build. Without an object or
// an application there is nothing to compare, and the check passes.
void CheckGUIThread(QObject* object)
{
    const QCoreApplication* application = QCoreApplication::instance();
    const bool onGuiThread = !object || !application || object->thread() == application->thread();
    Q_ASSERT_X(onGuiThread, "CheckGUIThread", "Must be used in the GUI thread.");
    if (!onGuiThread)
        qCWarning(lcQuillonCore, "%s must be used in the GUI thread.", object->metaObject()->className());
}

// Ignores column and parent, so the order is meaningful only among indexes under one parent.
bool SortIndexByRow(const QModelIndex& left, const QModelIndex& right) { return left.row() < right.row(); }

// Counts checked items in column 0, level by level. With role -1 and an invalid value each checked
// item counts; with role -1 and a valid value none does. With another role the item's data must be
// valid and equal to value.
int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value)
{
    if (!model)
        return 0;
    int count = 0;
    const int rows = model->rowCount(parent);
    for (int row = 0; row < rows; ++row) {
        const QModelIndex item = model->index(row, 0, parent);
        // Partially checked is non-zero and so counts as checked. An unchecked item ends its
        // branch: children below it are not visited, even if checked.
        if (!item.data(Qt::CheckStateRole).toBool())
            continue;
        if (role == -1) {
            if (!value.isValid())
                ++count;
        } else {
            const QVariant data = item.data(role);
            if (data.isValid() && data == value)
                ++count;
        }
        if (model->hasChildren(item))
            count += GetCheckCount(model, item, role, value);
    }
    return count;
}

// Copies the rows below sourceParent, with their subtrees, to below targetParent; an invalid
// parent index stands for the model's root. The row argument is the insert position for this
// level, UINT_MAX appends, and the recursive calls leave it at its default.
void CopyModelData(
    QStandardItemModel* sourceModel, const QModelIndex& sourceParent, QStandardItemModel* targetModel, const QModelIndex& targetParent, unsigned int row)
{
    Q_ASSERT_X(sourceModel, "CopyModelData", "pSourceModel");
    Q_ASSERT_X(targetModel, "CopyModelData", "pTargetModel");
    if (!sourceModel || !targetModel)
        return;

    const QStandardItem* sourceItem = sourceModel->itemFromIndex(sourceParent);
    if (!sourceItem)
        sourceItem = sourceModel->invisibleRootItem();
    QStandardItem* targetItem = targetModel->itemFromIndex(targetParent);
    if (!targetItem)
        targetItem = targetModel->invisibleRootItem();

    // A target inside the source subtree would copy its own copies without end. (parent() of a
    // top-level item is null, not the invisible root.)
    if (sourceModel == targetModel) {
        // The root contains each item of the model, so a target in the same model would lie inside
        // the source.
        if (sourceItem == sourceModel->invisibleRootItem())
            return;
        for (const QStandardItem* ancestor = targetItem; ancestor; ancestor = ancestor->parent()) {
            if (ancestor == sourceItem)
                return;
        }
    }

    const int sourceRows = sourceItem->rowCount();
    const int sourceColumns = sourceItem->columnCount();
    for (int i = 0; i < sourceRows; ++i) {
        QList<QStandardItem*> items;
        for (int column = 0; column < sourceColumns; ++column) {
            const QStandardItem* cell = sourceItem->child(i, column);
            // clone() copies an item without its children, which the recursion below adds; an
            // empty cell stays empty.
            items.append(cell ? cell->clone() : nullptr);
        }

        const int rowCount = targetItem->rowCount();
        int insertRow = rowCount;
        if (row != UINT_MAX) {
            // Clamped to the end, then advanced so the copies keep their order: two rows inserted
            // at 1 land at 1 and 2, and at 10 in a target of three rows they land at 3 and 4.
            insertRow = static_cast<int>(std::min<unsigned int>(row, static_cast<unsigned int>(rowCount)));
            ++row;
        }
        targetItem->insertRow(insertRow, items);

        const QStandardItem* sourceChild = sourceItem->child(i, 0);
        // Has to follow insertRow(), since an item has a valid index only once it is in a model.
        // Only children of the first column's item are copied.
        if (sourceChild && sourceChild->hasChildren() && !items.isEmpty() && items.first())
            CopyModelData(sourceModel, sourceChild->index(), targetModel, items.first()->index());
    }
}

// Relies on the enumerators C_Split_1 to C_Split_5 being in ascending order with no other type
// between them.
bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type) { return type >= struSplitTypeData::C_Split_1 && type <= struSplitTypeData::C_Split_5; }

// Wider than IsConfigurableCustomSplitType(): the C_Fixed range, which depends on enumerator order
// in the same way, and S_Temporary count as custom here but not there.
bool IsCustomSplitType(struSplitTypeData::SplitType type)
{
    return IsConfigurableCustomSplitType(type) || (type >= struSplitTypeData::C_Fixed_1 && type <= struSplitTypeData::C_Fixed_4)
        || type == struSplitTypeData::S_Temporary;
}

}
