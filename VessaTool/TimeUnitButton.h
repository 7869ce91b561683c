#ifndef VESSATOOL_TIMEUNITBUTTON_H
#define VESSATOOL_TIMEUNITBUTTON_H

#include <QPushButton>

class QStyleOptionButton;

namespace kelui {

/**
 * One button painted as three equal segments "D", "W" and "M" (day, week, month), of which one,
 * "D" at first, is selected; a left click selects the segment under the pointer. The segments are
 * a third of the width each (integer division), so a few pixels at the right edge belong to none.
 */
class TimeUnitButton : public QPushButton {
    Q_OBJECT

public:
    explicit TimeUnitButton(QWidget* parent = nullptr);
    ~TimeUnitButton() override;

    /** 0 "D", 1 "W", 2 "M". */
    int currentIndex() const;
    /** Repaints; emits signalCurrentButtonChanged() only when the index changes. */
    void setCurrentIndex(int index);

Q_SIGNALS:
    void signalCurrentButtonChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    /** The button's push-button option, drawn as the default button, raised. */
    void initStyleOption(QStyleOptionButton* option) const;

private:
    QRect segmentRect(int index) const;

    int m_currentIndex;
};

}

#endif
