#ifndef QUILLON_BUTTON_RANKBUTTON_H
#define QUILLON_BUTTON_RANKBUTTON_H

#include "quillon_export.h"

#include "Button/PushButton.h"

#include <QStringList>

class QStyleOptionButton;

namespace kelui {

/**
 * A level button: equal segments 6 pixels apart, one per rank, of which those up to the current
 * rank are lit. A left click on a segment makes it the current rank (without clicked()); the
 * segment under the mouse shows its rank text as the tool tip. Three ranks, "Low", "Middle" and
 * "High", the first current, by default.
 */
class QUILLON_EXPORT RankButton : public PushButton {
    Q_OBJECT

public:
    explicit RankButton(QWidget* parent = nullptr);

    /** The number of segments; a count below 1 is refused. Nothing is repainted. */
    void SetRankCount(int count);
    /** Ranks count from 1; a rank outside 1 to the rank count is refused. No repaint, no signal. */
    void SetCurrentRank(int rank);
    unsigned int GetCurrentRank() const;
    /** Text i belongs to segment i, left to right. */
    void SetRankTextList(const QStringList& texts);

protected:
    virtual void initStyleOption(QStyleOptionButton* option) const;

    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QRect segmentRect(int segment, const QRect& area) const;
    // The first segment holding the point, -1 for none.
    int segmentAt(const QPoint& point) const;

    int m_rankCount = 3;
    int m_currentRank = 1;
    QStringList m_rankTexts;
};

} // namespace kelui

#endif
