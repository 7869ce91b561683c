#ifndef QUILLON_LINEEDIT_LINEEDIT_H
#define QUILLON_LINEEDIT_LINEEDIT_H

#include "quillon_export.h"

#include <QLineEdit>
#include <QSpinBox>
#include <QString>

namespace kelui {

/**
 * The toolkit's line edit: republishes editing finished, cursor clicks and focus-in as signals
 * and, in password echo mode, refuses the paste, copy and cut shortcuts while the clipboard guard
 * is on (the default).
 */
class QUILLON_EXPORT LineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit LineEdit(QWidget* parent = nullptr);

    /** Switches the clipboard guard of password echo mode; on by default. */
    void setAutoRejectClip(bool reject);
    bool autoRejectClip() const;

Q_SIGNALS:
    /** The text at the moment editing finished. */
    void SignalEditingFinished(const QString& text);
    /** The cursor position after a mouse press has been handled. */
    void SignalCursorPosition(int position);
    void SignalFocusIn();

protected:
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private Q_SLOTS:
    void OnEditingFinished();

private:
    bool m_autoRejectClip = true;
};

/** A password edit without context menu that drops the paste, copy and cut keys whatever the clipboard guard says. */
class QUILLON_EXPORT PasswordLineEdit : public LineEdit {
    Q_OBJECT

public:
    explicit PasswordLineEdit(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

/** A plain integer spin box. */
class QUILLON_EXPORT LineEditInterger : public QSpinBox {
    Q_OBJECT

public:
    explicit LineEditInterger(QWidget* parent = nullptr);
};

} // namespace kelui

#endif
