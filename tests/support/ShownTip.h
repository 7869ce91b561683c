#ifndef TESTS_SUPPORT_SHOWNTIP_H
#define TESTS_SUPPORT_SHOWNTIP_H

#include <QCoreApplication>
#include <QHelpEvent>
#include <QString>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

/** A text as it reads, rich text turned into its plain characters. */
inline QString plainText(const QString& text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

/**
 * The tip a user gets by resting the pointer at @p position of @p target, as plain text, or an
 * empty text when none shows. The tool-tip event goes to @p target directly, so that a disabled
 * widget answers as it does under the pointer.
 */
inline QString tipAt(QWidget* target, const QPoint& position)
{
    // A tip already showing answers QToolTip::text() until it has faded: a marker shown first
    // tells whether the event showed anything.
    static const QString marker = QStringLiteral("\u2060no tip\u2060");
    const QPoint global = target->mapToGlobal(position);
    QToolTip::showText(global, marker, target);
    QHelpEvent event(QEvent::ToolTip, position, global);
    QCoreApplication::sendEvent(target, &event);
    const QString shown = QToolTip::text();
    QToolTip::hideText();
    return shown == marker ? QString() : plainText(shown);
}

#endif
