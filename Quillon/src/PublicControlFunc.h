#ifndef QUILLON_PUBLICCONTROLFUNC_H
#define QUILLON_PUBLICCONTROLFUNC_H

#include "quillon_export.h"

#include "WidgetLayout/SplitTypeData.h"

#include <QDateTime>
#include <QEvent>
#include <QModelIndex>
#include <QPixmap>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <climits>

class QAbstractItemModel;
class QDateTime;
class QMimeData;
class QObject;
class QStandardItemModel;
class QTextCodec;
class QWidget;

namespace kelui {

// Paths and files

/**
 * The program's folder with "/" appended: QCoreApplication::applicationDirPath(), or the folder
 * given to SetTargetPath().
 */
QUILLON_EXPORT QString GetTargetPath();

/**
 * Points GetTargetPath() at another folder (tests run the program against a copy of its
 * folder); a relative folder is taken from the current folder, an empty one goes back to the
 * application's folder.
 */
QUILLON_EXPORT void SetTargetPath(const QString& folder);

/** The path unchanged when it is absolute (resource paths included), else GetTargetPath() + path. */
QUILLON_EXPORT QString GetTargetPathFile(const QString& path);

/** The same as GetTargetPath(). */
QUILLON_EXPORT QString GetResources();

/** The path unchanged. */
QUILLON_EXPORT QString ParsePathName(QString path);

/** The local file paths of the data's URLs, in order; URLs without a local path are skipped. */
QUILLON_EXPORT QStringList GetDragFiles(const QMimeData* mimeData);

// Images and regions

/**
 * The image at the path as a pixmap, kept in QPixmapCache under the path. A file that cannot be
 * read gives a null pixmap, which is not cached, so the next call tries the file again.
 */
QUILLON_EXPORT QPixmap QStringCovertPixmap(const QString& path);

/** The rectangle as a region with all four corners rounded by radius. */
QUILLON_EXPORT QRegion RoundedRect(const QRect& rect, int radius);
/** The rectangle as a region with its top-left and bottom-left corners rounded. */
QUILLON_EXPORT QRegion RoundedLeftRect(const QRect& rect, int radius);
/** The rectangle as a region with its top-right and bottom-right corners rounded. */
QUILLON_EXPORT QRegion RoundedRightRect(const QRect& rect, int radius);
/** The rectangle as a region with its top-left and top-right corners rounded. */
QUILLON_EXPORT QRegion RoundedTopRect(const QRect& rect, int radius);

// Text

/** The text with count characters from position replaced (QString::replace). */
QUILLON_EXPORT QString ReplaceString(QString text, int position, int count, const QString& replacement);

/**
 * A size as "<number> <unit>" in the default QLocale. The unit "TB", "GB", "MB" or "KB"
 * (1024-based) shows precision decimals, and a non-empty file never shows as zero; "bytes" shows
 * the whole number; any other unit text chooses the largest unit the size reaches.
 */
QUILLON_EXPORT QString GetFileSize(unsigned long long size, const QString& unit, int precision);

/**
 * Text from a device, a file or the network, made safe for a place where Qt guesses rich text
 * (a tool tip, a label in auto format): unchanged when Qt would show it as plain text anyway,
 * else escaped so that it shows as the same characters, blanks and line breaks kept. A text such
 * as "<img width=65000 height=65000>" would otherwise be laid out as a picture.
 */
QUILLON_EXPORT QString PlainTextForDisplay(const QString& text);

/**
 * A field's label with the colon of the current language: "Layout Name:" in English, the
 * full-width "：" in Chinese. The colon is translated in the context "kelui::Label".
 */
QUILLON_EXPORT QString LabelWithColon(const QString& label);

/** A label, the current language's colon and a value: "Today: 2024.05.01", in Chinese "今天：2024.05.01". */
QUILLON_EXPORT QString LabelWithValue(const QString& label, const QString& value);

/** The name of common event types ("MouseButtonPress"), else the type's number in decimal. */
QUILLON_EXPORT QString GetEventName(QEvent::Type type);

/**
 * 8-bit bytes (zero-terminated) decoded with the codec, or with GetGuiTextCodec() when the codec
 * is null. Null bytes give an empty string.
 */
QUILLON_EXPORT QString ConvertToUnicode(const char* bytes, QTextCodec* textCodec = nullptr);

/** The text encoded with the codec, or with GetGuiTextCodec() when the codec is null. */
QUILLON_EXPORT QByteArray ConvertFromUnicode(const QString& text, QTextCodec* textCodec = nullptr);

// Dates

/**
 * False for February 30 and 31 and for the 31st of April, June, September and November; true
 * for everything else (no leap-year rule, no range check).
 */
QUILLON_EXPORT bool ParseMonthValid(int month, int day);

/**
 * The local date-time of a wall-clock date and time. A wall time that a daylight-saving change
 * skips (02:30 on the night the clocks go from 02:00 to 03:00) moves forward by the gap (03:30),
 * so a valid date and time always give a valid QDateTime; invalid input gives an invalid one.
 */
QUILLON_EXPORT QDateTime LocalDateTime(const QDate& date, const QTime& time);

/** The local time's current offset from UTC in seconds, east positive. */
QUILLON_EXPORT int GetTimeZoneOffset();

/** The offset from UTC in seconds, east positive, that the moment has in its own time zone. */
QUILLON_EXPORT int timeZoneOffsetAt(const QDateTime& moment);

// Screen placement and windows (see Core/ScreenPlacement.h for the same over a given screen list)

/** The point unchanged when a screen's available area holds it, else clamped into the nearest one. */
QUILLON_EXPORT QPoint GetAvailablePoint(const QPoint& point);

/**
 * The rectangle moved onto the widget's screen; use its top-left corner. An invalid rectangle or
 * a null widget gives a null rectangle.
 */
QUILLON_EXPORT QRect GetAvailableGeometry(const QRect& rect, const QWidget* widget);

/**
 * Where the popup opens for a field at border (below, or above when there is no room below);
 * the popup's layout is activated first so that its size is current. An invalid border or a null
 * popup gives a null rectangle.
 */
QUILLON_EXPORT QRect GetBorderAvailableGeometry(const QRect& border, const QWidget* popup);

/** Moves the widget to the centre of its screen. */
QUILLON_EXPORT void MoveToScreenCenter(QWidget* widget);

/**
 * The nearest window: the widget itself when it is a window, a class name is given and the
 * widget does not inherit it; otherwise the first ancestor that is a window and (without a class
 * name, or) does not inherit the class. Null when there is none; with a null class name the
 * widget itself is never the answer.
 */
QUILLON_EXPORT QWidget* GetIndependentWindow(QWidget* widget, const char* className = nullptr);

/** The object itself or its first ancestor that is a widget and not a popup; null when none. */
QUILLON_EXPORT QWidget* GetParentWindow(QObject* object);

/**
 * Whether the desktop shows a window's translucent parts as such: on X11 only while a compositing
 * manager runs (without one the server shows them black), never on the offscreen and minimal
 * platforms. Asked anew at every call.
 */
QUILLON_EXPORT bool translucentWindowsShow();

/**
 * Gives a top-level window a see-through ground (Qt::WA_TranslucentBackground) where
 * translucentWindowsShow(); elsewhere the window stays opaque and its property "opaqueWindow" is
 * true, by which style sheets square what they would round. Call before the window is first shown:
 * its native window takes a visual with or without alpha when it is made. Nothing for a null widget.
 */
QUILLON_EXPORT void setTranslucentWhereShown(QWidget* window);

// Waiting and threads

/**
 * Keeps the event loop running for at least the given milliseconds (queued signals, timers and
 * input run meanwhile). Needs an application object; without one it does nothing.
 */
QUILLON_EXPORT void qWait(int milliseconds);

/** Blocks the calling thread; any thread. Values below 1 are refused. */
QUILLON_EXPORT void qSleep(int milliseconds);

/** Asserts (debug) and warns that the object lives on the application's thread. */
QUILLON_EXPORT void CheckGUIThread(QObject* object);

// Item models

/** Orders indexes by row. */
QUILLON_EXPORT bool SortIndexByRow(const QModelIndex& left, const QModelIndex& right);

/**
 * Counts the checked (or partially checked) items under parent, column 0, descending into
 * checked items only. With role -1 and an invalid value every checked item counts; with another
 * role only those whose data for the role equals value; role -1 with a valid value counts none.
 */
QUILLON_EXPORT int GetCheckCount(QAbstractItemModel* model, const QModelIndex& parent, int role, const QVariant& value);

/**
 * Copies the rows under sourceParent, with their subtrees, under targetParent: appended, or
 * from row on in source order. Null models are refused, and so is a target inside the source
 * subtree (the source parent itself or below it), which would copy its own copies without end.
 */
QUILLON_EXPORT void CopyModelData(QStandardItemModel* sourceModel, const QModelIndex& sourceParent, QStandardItemModel* targetModel,
    const QModelIndex& targetParent, unsigned int row = UINT_MAX);

// Addresses and input checks. None trims the text: callers trim first. Numbers must be plain
// ASCII digits (1 to 3 per IPv4 part, 1 to 4 hexadecimal ones per IPv6 group): no blanks, signs
// or base prefixes. Any thread.

/** True for a dotted IPv4 address: exactly four parts, each 0 to 255 ("010" is 10). */
QUILLON_EXPORT bool ParseIp4(const QString& text);

/** As ParseIp4(), and the fourth part is neither 0 nor 255 (a host address). */
QUILLON_EXPORT bool ParseIp4Detach0(const QString& text);

/** As ParseIp4(), and the first part is 1 to 223. */
QUILLON_EXPORT bool IsAvailableIpv4(const QString& text);

/**
 * True exactly for the texts that inet_pton(AF_INET6) accepts: eight groups of one to four
 * hexadecimal digits, or fewer with one "::" standing for at least one group, the last two
 * groups optionally written as a dotted IPv4 tail without leading zeros (which ParseIp4() must
 * also accept). A "%" scope suffix may follow; it must not be empty and is not examined further.
 */
QUILLON_EXPORT bool ParseIpv6(const QString& text);

/** ParseIpv6() with another judge of the IPv4 tail, for callers whose IPv4 rules differ; the tail must pass both. */
QUILLON_EXPORT bool ParseIpv6(const QString& text, bool (*parseIpv4Tail)(const QString&));

/** True for a contiguous IPv4 subnet mask from 0.0.0.0 to 255.255.255.252, without leading zeros. */
QUILLON_EXPORT bool IsNetMask(const QString& text);

/** True for an IPv4 or an IPv6 multicast address. */
QUILLON_EXPORT bool IsMulticast(const QString& text);

/** True for an IPv4 multicast address, 224.0.0.0 to 239.255.255.255, and nothing after it. */
QUILLON_EXPORT bool ParseIpv4Multicast(const QString& text);

/** True for an IPv6 multicast address: one that ParseIpv6() accepts and that lies in ff00::/8. */
QUILLON_EXPORT bool ParseIpv6Multicast(const QString& text);

/** True for six pairs of hexadecimal digits, either case, separated by ":". */
QUILLON_EXPORT bool ParseMacAddress(const QString& text);

/** The address with every part written as three digits (10.0.0.1 gives 010.000.000.001); empty when ParseIp4() refuses it. */
QUILLON_EXPORT QString IPToFullString(const QString& text);

/**
 * The leading zeros of four dot-separated parts removed ("000" gives "0"); any other number of
 * parts gives the text unchanged. The parts are not otherwise checked.
 */
QUILLON_EXPORT QString FullStringToIP(const QString& text);

/** True when the text holds none of ' \ / : * ? " < > |; the empty text is valid. */
QUILLON_EXPORT bool IsInputValid(const QString& text);

/** As IsInputValid(), but the apostrophe is allowed. */
QUILLON_EXPORT bool IsInputValidV2(const QString& text);

/**
 * The text in double quotes, for a command line. A text that holds a double quote, written as
 * such or as "&quot;", cannot be quoted safely and gives an empty string.
 */
QUILLON_EXPORT QString ParseUrl(const QString& text);

// Split types

/** True for the user-configurable custom layouts, 201 to 205. */
QUILLON_EXPORT bool IsConfigurableCustomSplitType(struSplitTypeData::SplitType type);

/** True for every custom layout: 201 to 205, 300 to 303 and 400. */
QUILLON_EXPORT bool IsCustomSplitType(struSplitTypeData::SplitType type);

}

#endif
