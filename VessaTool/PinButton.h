#ifndef VESSATOOL_PINBUTTON_H
#define VESSATOOL_PINBUTTON_H

#include <QPointer>
#include <QPushButton>

namespace kelui {

/**
 * A 14x69 arrow button that hides and shows its buddy widget: a click hides a visible buddy and
 * shows the right arrow, or shows a hidden one and shows the left arrow, and then emits
 * pinButtonClicked(), so that the buddy's visibility has already changed when receivers run.
 * Without a buddy a click only emits pinButtonClicked().
 */
class PinButton : public QPushButton {
    Q_OBJECT

public:
    explicit PinButton(QWidget* parent = nullptr);
    ~PinButton() override;

    /** The widget to hide and show; not owned. Null, the default, means none. */
    void setBuddy(QWidget* buddy);
    /** The left-arrow style sheet; nothing without a buddy. */
    void setLeftArrowStyle();
    /** The right-arrow style sheet; nothing without a buddy. */
    void setRightArrowStyle();

public Q_SLOTS:
    void buddyState();

Q_SIGNALS:
    void pinButtonClicked();

private:
    QPointer<QWidget> m_buddy;
};

}

#endif
