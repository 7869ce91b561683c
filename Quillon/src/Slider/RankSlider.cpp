/*
 * Holds a slider's value to evenly spread named stops and reports a change of stop by number and
 * by name. Presses, releases and value changes lead to OnUpdateRank(), which rounds the value,
 * looks up its rank and hands a new one to setCurrentRank(); OnSetRankValue() goes the other way,
 * from rank to value. Both move the slider with its signals blocked, so that a snap does not start
 * another round. Painting draws the names first, then the groove and handle over them.
 */
#include "Slider/RankSlider.h"

#include "Widgets/ToolTip.h"

#include <QCursor>
#include <QPainter>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>

namespace kelui {

RankSlider::RankSlider(QWidget* parent)
    : RankSlider(Qt::Vertical, parent)
{
}

RankSlider::RankSlider(Qt::Orientation orientation, QWidget* parent)
    : Slider(orientation, parent)
{
    connect(this, &QAbstractSlider::sliderPressed, this, &RankSlider::OnUpdateRank);
    // Value changes are ignored while the handle is down, so the release is what settles the rank
    // a drag ends on.
    connect(this, &QAbstractSlider::sliderReleased, this, &RankSlider::OnUpdateRank);
    connect(this, &QAbstractSlider::valueChanged, this, &RankSlider::OnRankValueChanged);
}

RankSlider::~RankSlider() = default;

void RankSlider::SetTickStrings(const QStringList& names)
{
    Q_ASSERT_X(names.size() >= 2, "RankSlider::SetTickStrings", "strList.size() >= 2");
    if (names.size() < 2)
        return;
    setTickPosition(orientation() == Qt::Horizontal ? QSlider::TicksBelow : QSlider::TicksRight);
    // Stored before the rank is selected, because OnSetRankValue() checks its argument against
    // this list.
    m_tickStrings = names;
    OnSetRankValue(0);
}

QString RankSlider::GetCurTickString() const { return m_tickStrings.value(m_curRank); }

void RankSlider::SetTextPosition(TextPosition position) { m_textPosition = position; }

void RankSlider::SetTextColor(const QColor& color)
{
    if (m_colorText == color)
        return;
    m_colorText = color;
    update();
}

QColor RankSlider::GetTextColor() const { return m_colorText; }

bool RankSlider::hasRanks() const { return m_tickStrings.size() >= 2; }

int RankSlider::rankValue(int rank) const
{
    if (!hasRanks())
        return minimum();
    // 64 bits: rank times the whole int range does not fit in an int.
    const qint64 span = qint64(maximum()) - minimum();
    // The division comes last, so rounding does not add up from rank to rank and the last rank
    // lands exactly on the maximum. Four names over 0 to 100 give 0, 33, 66 and 100.
    return int(minimum() + qint64(rank) * span / (m_tickStrings.size() - 1));
}

int RankSlider::nearestRankValue(int value) const
{
    if (!hasRanks())
        return value;
    int previous = rankValue(0);
    int current = previous;
    // Climbs until a rank lies above the value, so that previous and current enclose it. With
    // ranks at 0, 33, 66 and 100, the value 49 stops at 33 and 66 and goes down (16 < 17), while
    // 50 goes up (17 against 16). For the maximum the loop runs out with current on the last rank,
    // which then wins with distance 0.
    for (int rank = 0; rank < m_tickStrings.size(); ++rank) {
        previous = current;
        current = rankValue(rank);
        if (current > value)
            break;
    }
    return qint64(value) - previous < qint64(current) - value ? previous : current;
}

int RankSlider::rankOfValue(int value) const
{
    // The match is exact, so a value is rounded with nearestRankValue() first. Where the range is
    // too narrow for the names, ranks share a value and the lowest one is found: three names over
    // 0 to 1 give 0, 0 and 1, and the value 0 is rank 0.
    for (int rank = 0; rank < m_tickStrings.size() && hasRanks(); ++rank) {
        if (rankValue(rank) == value)
            return rank;
    }
    return -1;
}

void RankSlider::setCurrentRank(int rank)
{
    // Set before the signals, so that a receiver calling GetCurTickString() already gets the new
    // name. The rank must be a valid index, as at() does not accept another.
    m_curRank = rank;
    // The name is read first: a receiver of the number may delete the slider.
    const QString name = m_tickStrings.at(rank);
    QPointer<RankSlider> self(this);
    Q_EMIT SignalRankChanged(rank);
    if (self)
        Q_EMIT SignalRankChanged(name);
}

void RankSlider::OnSetRankValue(int rank)
{
    if (rank == m_curRank || rank < 0 || rank >= m_tickStrings.size() || !hasRanks())
        return;
    {
        // Unblocked, the move would come back through OnRankValueChanged() and the rank would be
        // reported there and again below. Receivers of valueChanged() therefore do not hear of
        // this move.
        const QSignalBlocker blocker(this);
        setValue(rankValue(rank));
    }
    setCurrentRank(rank);
}

void RankSlider::OnUpdateRank()
{
    if (!hasRanks())
        return;
    {
        const QSignalBlocker blocker(this);
        setValue(nearestRankValue(value()));
    }
    const int rank = rankOfValue(value());
    // A press or release that ends on the current rank reports nothing.
    if (rank != -1 && rank != m_curRank)
        setCurrentRank(rank);
}

void RankSlider::OnRankValueChanged(int)
{
    // Snapping here during a drag would pull the handle back to a rank at each mouse move.
    if (isSliderDown())
        return;
    OnUpdateRank();
}

void RankSlider::OnShowToolTip(int value)
{
    if (!toolTipVisible() || !underMouse())
        return;
    // The queued valueChanged() carries the value from before the snap, so it is rounded here too.
    // Without ranks the lookup gives −1 and the name is empty, so no tip appears.
    const QString name = m_tickStrings.value(rankOfValue(nearestRankValue(value)));
    if (!name.isEmpty())
        ToolTip::ShowText(QCursor::pos(), name, this);
}

void RankSlider::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    QStyleOptionSlider option;
    initStyleOption(&option);
    const QRect groove = style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderGroove, this);
    if (m_tickStrings.size() > 2 && m_textPosition == TextBesideTicks) {
        painter.save();
        drawRankNames(painter, option, groove);
        painter.restore();
    }

    option.subControls = QStyle::SC_SliderGroove | QStyle::SC_SliderHandle;
    if (isSliderDown()) {
        option.activeSubControls = QStyle::SC_SliderHandle;
        option.state |= QStyle::State_Sunken;
    }
    style()->drawComplexControl(QStyle::CC_Slider, &option, &painter, this);
}

void RankSlider::drawRankNames(QPainter& painter, const QStyleOptionSlider& option, const QRect& groove) const
{
    painter.setPen(m_colorText);
    const int last = m_tickStrings.size() - 1;
    if (orientation() == Qt::Horizontal) {
        // Whole pixels: a groove 200 wide with four names gives steps of 66. The first name starts
        // just inside the left end and the last is set from the right end, so the lost remainder
        // does not shift it; names between are centred on their step.
        const int step = groove.width() / last;
        for (int rank = 0; rank <= last; ++rank) {
            const int x = groove.left() + rank * step;
            QRect box = painter.boundingRect(option.rect, Qt::AlignLeft, m_tickStrings.at(rank));
            box.moveLeft(x);
            box.moveBottom(option.rect.bottom() + 3);
            if (rank == 0)
                box.translate(2, 0);
            else if (rank == last)
                box.moveRight(groove.right() - 4);
            else
                box.moveLeft(x - box.width() / 2);
            painter.drawText(box, m_tickStrings.at(rank));
        }
        return;
    }
    const int step = groove.height() / last;
    // Positions count up from the bottom, where rank 0 stands. The first name rests on the
    // groove's lower end, the last hangs down from its step, and those between are centred.
    for (int rank = last; rank >= 0; --rank) {
        const int y = groove.bottom() - rank * step;
        QRect box = painter.boundingRect(option.rect, Qt::AlignLeft, m_tickStrings.at(rank));
        box.moveTop(y);
        box.moveRight(option.rect.right());
        if (rank == 0)
            box.moveBottom(groove.bottom());
        else if (rank != last)
            box.moveTop(y - box.height() / 2);
        painter.drawText(box, m_tickStrings.at(rank));
    }
}

}
