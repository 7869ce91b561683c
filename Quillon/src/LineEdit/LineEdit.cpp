/*
 * Mouse presses and focus-in go to the base class first and the signal follows, so receivers see
 * the finished state. Clipboard keys are stopped instead: LineEdit does it in event(), before
 * QLineEdit sees them, and PasswordLineEdit does it in keyPressEvent().
 */
#include "LineEdit/LineEdit.h"

#include <QKeyEvent>

namespace kelui {

namespace {

    bool isClipboardKey(const QKeyEvent* event)
    {
        return event->matches(QKeySequence::Paste) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut);
    }

} // namespace

LineEdit::LineEdit(QWidget* parent)
    : QLineEdit(parent)
{
    connect(this, &QLineEdit::editingFinished, this, &LineEdit::OnEditingFinished);
}

void LineEdit::setAutoRejectClip(bool reject) { m_autoRejectClip = reject; }

bool LineEdit::autoRejectClip() const { return m_autoRejectClip; }

bool LineEdit::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool keyEvent = type == QEvent::KeyPress || type == QEvent::KeyRelease || type == QEvent::ShortcutOverride;
    // keyEvent is tested before isClipboardKey() because the cast to QKeyEvent is valid only for
    // key events.
    if (m_autoRejectClip && echoMode() == QLineEdit::Password && keyEvent && isClipboardKey(static_cast<QKeyEvent*>(event))) {
        // Accepting the shortcut override keeps a shortcut bound to the same keys from running.
        event->accept();
        return true;
    }
    return QLineEdit::event(event);
}

void LineEdit::mousePressEvent(QMouseEvent* event)
{
    // The base call moves the cursor, so cursorPosition() is read after it.
    QLineEdit::mousePressEvent(event);
    Q_EMIT SignalCursorPosition(cursorPosition());
}

void LineEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    Q_EMIT SignalFocusIn();
}

void LineEdit::OnEditingFinished() { Q_EMIT SignalEditingFinished(text()); }

PasswordLineEdit::PasswordLineEdit(QWidget* parent)
    : LineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    setContextMenuPolicy(Qt::NoContextMenu);
}

void PasswordLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Matters when event() has let the key through, with the guard off or another echo mode set.
    if (isClipboardKey(event))
        return;
    LineEdit::keyPressEvent(event);
}

LineEditInterger::LineEditInterger(QWidget* parent)
    : QSpinBox(parent)
{
}

} // namespace kelui
