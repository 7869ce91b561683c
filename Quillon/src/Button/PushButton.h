#ifndef QUILLON_BUTTON_PUSHBUTTON_H
#define QUILLON_BUTTON_PUSHBUTTON_H

#include "quillon_export.h"

#include <QIcon>
#include <QPushButton>
#include <QString>

namespace kelui {

/**
 * The toolkit's push button: shows a custom tool-tip text through Qt's tool tip, reports the
 * mouse entering and leaving, draws ampersands in its text as characters (no mnemonic) and drops
 * its icon when icon and text do not fit side by side.
 */
class QUILLON_EXPORT PushButton : public QPushButton {
    Q_OBJECT

public:
    explicit PushButton(QWidget* parent = nullptr);
    explicit PushButton(const QString& text, QWidget* parent = nullptr);
    PushButton(const QIcon& icon, const QString& text, QWidget* parent = nullptr);

    /** Shown in place of toolTip(); empty gives the tool tip back to Qt's own handling. */
    void setCustomToolTip(const QString& text);

    /** Qt's hint, widened where needed so that the button shows its icon beside its text at that width. */
    QSize sizeHint() const override;

Q_SIGNALS:
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_customToolTip;
};

/** A PushButton with nothing of its own. */
class QUILLON_EXPORT CommandButton : public PushButton {
    Q_OBJECT

public:
    explicit CommandButton(QWidget* parent = nullptr);
};

} // namespace kelui

#endif
