/*
 * Gathers small helpers for layouts, styles, list widgets, text codecs, text files and rectangles.
 * Clearing a layout, reloading a style and writing debug text each exist as a stateless object
 * that takes arguments through << and as a plain function that feeds one argument to such an
 * object. The file functions check that the path exists, leave the transfer to kelui::File and
 * turn a failure into debug messages.
 */
#include "ShareTools/ShareTools.h"

#include "Core/File.h"

#include <QBoxLayout>
#include <QFile>
#include <QListWidget>
#include <QStyle>
#include <QTextCodec>
#include <QtDebug>

namespace ShareTools {

namespace {

    const qreal rectTolerance = 0.0001;

    void reportFileError(const QString& what, const QString& path, const QString& failure) { debugMessage() << what << path << failure; }

    // Rewritten in place, a file may hold the new content after a failed flush, or neither whole.
    QString saveFailure(kelui::File::SaveStep step)
    {
        // Writing leaves the switch for the general text at the end, which also serves a value
        // outside the enumerators. With no default label, a compiler can warn when a step is added
        // and not handled here.
        switch (step) {
        case kelui::File::SaveStep::Opening:
            return QStringLiteral(" Open Failure !");
        case kelui::File::SaveStep::Writing:
            break;
        case kelui::File::SaveStep::Flushing:
            return QStringLiteral(" Written, Flush Failure !");
        case kelui::File::SaveStep::Restoring:
            return QStringLiteral(" Write Failure, Damaged !");
        }
        return QStringLiteral(" Write Failure !");
    }

}

ShareLayoutClearner& ShareLayoutClearner::operator<<(QBoxLayout* layout)
{
    clearLayoutRealize(layout);
    return *this;
}

void ShareLayoutClearner::clearLayoutRealize(QBoxLayout* layout)
{
    Q_ASSERT_X(layout, "ShareTools::clearLayout", "layout != NULL");
    // The assertion stops debug builds only; in a release build this test is what keeps a null
    // layout from being used.
    if (!layout)
        return;
    // Index 0 is taken each time because the remaining items move up; takeAt() returns null once
    // the layout is empty, which ends the loop.
    while (QLayoutItem* item = layout->takeAt(0))
        delete item;
}

ShareStyleReloader& ShareStyleReloader::operator<<(QWidget* widget)
{
    reloadStyleRealize(widget);
    return *this;
}

void ShareStyleReloader::reloadStyleRealize(QWidget* widget)
{
    Q_ASSERT_X(widget, "ShareTools::reloadStyle", "w != NULL");
    if (!widget)
        return;
    // Unpolishing comes first so that the style drops what it set up for the widget and polish()
    // starts afresh.
    widget->style()->unpolish(widget);
    widget->style()->polish(widget);
}

MessgaeDebugger& MessgaeDebugger::operator<<(const QString& message)
{
    debugMessageRealize(message);
    return *this;
}

// Qt's own debug output, not the toolkit's category, which is off unless asked for: the file
// errors written here are for the user's terminal.
void MessgaeDebugger::debugMessageRealize(const QString& message) { qDebug("%s", qUtf8Printable(message)); }

// Returned by value: the temporary lives to the end of the full expression, long enough for a
// chain of <<. The reference that << returns must not be kept beyond it.
ShareLayoutClearner clearLayout() { return {}; }

void clearLayout(QBoxLayout* layout) { clearLayout() << layout; }

ShareStyleReloader reloadStyle() { return {}; }

void reloadStyle(QWidget* widget) { reloadStyle() << widget; }

MessgaeDebugger debugMessage() { return {}; }

void debugMessage(const QString& message) { debugMessage() << message; }

void addWidgetToListWidget(QListWidget* list, QWidget* widget, QListWidgetItem* item)
{
    // The item has to be in the list first, since setItemWidget() finds the place for the widget
    // through the item's index there.
    list->addItem(item);
    list->setItemWidget(item, widget);
}

bool getListItemFromWidget(QListWidget* list, QWidget* widget, QListWidgetItem** item)
{
    if (list->count() == 0) {
        *item = nullptr;
        return false;
    }
    QListWidgetItem* first = list->item(0);
    Q_ASSERT_X(first, "ShareTools::getListItemFromWidget", "currentWidgetItem !=NULL");
    Q_ASSERT_X(list->itemWidget(first), "ShareTools::getListItemFromWidget", "widget != NULL");
    if (list->itemWidget(first) == widget)
        *item = first;
    // True does not prove a match. A caller that needs to know sets *item to null beforehand and
    // tests it afterwards.
    return true;
}

unsigned long getPointerAddress(void* pointer) { return reinterpret_cast<unsigned long>(pointer); }

QString decodeFromSytemEncode(const QByteArray& bytes)
{
    const QTextCodec* codec = QTextCodec::codecForLocale();
    return codec ? codec->toUnicode(bytes) : QString();
}

QByteArray encodeToSytemCodec(const QString& text)
{
    // Looked up at the first call and kept for the later ones.
    static const QTextCodec* const codec = QTextCodec::codecForLocale();
    return codec ? codec->fromUnicode(text) : QByteArray();
}

QByteArray getFileContent(const QString& path)
{
    // Tested apart from the reading so that a missing file gets its own message; whatever else
    // leaves the optional empty is reported as an open failure.
    if (!QFile::exists(path)) {
        reportFileError(QStringLiteral("ERROR, File "), path, QStringLiteral(" Not Exists !"));
        return QByteArray();
    }
    const std::optional<QByteArray> content = kelui::File::ReadRegular(path, kelui::File::DocumentLimit);
    if (!content) {
        reportFileError(QStringLiteral("ERROR, File "), path, QStringLiteral(" Open Failure !"));
        return QByteArray();
    }
    // As text: only line-end pairs change.
    return kelui::File::WithLineFeedLineEnds(*content);
}

bool saveFileContent(const QString& path, const QByteArray& data)
{
    if (!QFile::exists(path)) {
        reportFileError(QStringLiteral("ERROR, File "), path, QStringLiteral(" Not Exists !"));
        return false;
    }
    // Written beside the file and swapped in whole: emptying the file first would lose the old
    // content to any write that fails half way.
    kelui::File::SaveStep failed = kelui::File::SaveStep::Writing;
    // The step starts as Writing, so a failure that leaves it unset is reported as a general write
    // failure.
    if (!kelui::File::Save(path, data, &failed)) {
        reportFileError(QStringLiteral("ERROR, File "), path, saveFailure(failed));
        return false;
    }
    return true;
}

bool rectIn(const QRectF& rect, const QPointF& point)
{
    // The comparisons are strict, so the tolerance is what lets a point on an edge count as
    // inside. With edges at 0 and 10, x = 10.00005 is inside and x = 10.001 is outside.
    return rect.left() - rectTolerance < point.x() && point.x() < rect.right() + rectTolerance && rect.top() - rectTolerance < point.y()
        && point.y() < rect.bottom() + rectTolerance;
}

}
