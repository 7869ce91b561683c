#ifndef QUILLON_SHARETOOLS_SHARETOOLS_H
#define QUILLON_SHARETOOLS_SHARETOOLS_H

#include "quillon_export.h"

#include <QByteArray>
#include <QPointF>
#include <QRectF>
#include <QString>

class QBoxLayout;
class QListWidget;
class QListWidgetItem;
class QWidget;

/** Small functions shared by widgets of several families. */
namespace ShareTools {

/** Empties every layout given with <<, as clearLayout(QBoxLayout*). */
class QUILLON_EXPORT ShareLayoutClearner {
public:
    ShareLayoutClearner& operator<<(QBoxLayout* layout);

private:
    void clearLayoutRealize(QBoxLayout* layout);
};

/** Re-applies the style of every widget given with <<, as reloadStyle(QWidget*). */
class QUILLON_EXPORT ShareStyleReloader {
public:
    ShareStyleReloader& operator<<(QWidget* widget);

private:
    void reloadStyleRealize(QWidget* widget);
};

/** Writes every text given with << as a line of its own on Qt's debug output. */
class QUILLON_EXPORT MessgaeDebugger {
public:
    MessgaeDebugger& operator<<(const QString& message);

private:
    void debugMessageRealize(const QString& message);
};

QUILLON_EXPORT ShareLayoutClearner clearLayout();
/**
 * Takes every item out of the layout and deletes it. Widgets stay alive as children of their
 * parent widget; a nested layout is deleted with its items. A null layout is refused.
 */
QUILLON_EXPORT void clearLayout(QBoxLayout* layout);

QUILLON_EXPORT ShareStyleReloader reloadStyle();
/**
 * Unpolishes and polishes the widget, so that style-sheet rules that depend on its object name
 * or dynamic properties are evaluated again. A null widget is refused.
 */
QUILLON_EXPORT void reloadStyle(QWidget* widget);

QUILLON_EXPORT MessgaeDebugger debugMessage();
/** Writes the text as one line of Qt's debug output. */
QUILLON_EXPORT void debugMessage(const QString& message);

/** Appends the item to the list (which takes it) and shows the widget in it. */
QUILLON_EXPORT void addWidgetToListWidget(QListWidget* list, QWidget* widget, QListWidgetItem* item);
/**
 * Looks at the list's first item only: sets *item to it when its widget is widget and answers
 * true, also when the widget is another one (*item is then left as it was). An empty list sets
 * *item to null and answers false.
 */
QUILLON_EXPORT bool getListItemFromWidget(QListWidget* list, QWidget* widget, QListWidgetItem** item);
/** The pointer's value, a key for maps of widgets. */
QUILLON_EXPORT unsigned long getPointerAddress(void* pointer);

/** The bytes decoded with the system's locale codec. */
QUILLON_EXPORT QString decodeFromSytemEncode(const QByteArray& bytes);
/** The text encoded with the system's locale codec. */
QUILLON_EXPORT QByteArray encodeToSytemCodec(const QString& text);

/**
 * The whole file read as text (carriage return and line feed pairs read as line feeds) as
 * kelui::File::ReadRegular() reads with its document cap; a null byte array, with a debug message,
 * when the file does not exist or cannot be read.
 */
QUILLON_EXPORT QByteArray getFileContent(const QString& path);
/**
 * Replaces the content of an existing file with data, as kelui::File::Save() does; never creates a
 * file. False, with debug messages "ERROR, File ", the path and the reason, when the file does not
 * exist (" Not Exists !") or cannot be opened (" Open Failure !") or written (" Write Failure !",
 * the old content kept); a file rewritten in place may also end with " Written, Flush Failure !"
 * (it holds the new content, which the disk did not confirm) or " Write Failure, Damaged !" (it
 * holds neither whole).
 */
QUILLON_EXPORT bool saveFileContent(const QString& path, const QByteArray& data);

/** True when the point lies in the rectangle, its edges included with a tolerance of 0.0001. */
QUILLON_EXPORT bool rectIn(const QRectF& rect, const QPointF& point);

}

#endif
