#ifndef QUILLON_SLIDER_RANKSLIDER_H
#define QUILLON_SLIDER_RANKSLIDER_H

#include "Slider/Slider.h"

#include <QColor>
#include <QStringList>

namespace kelui {

/**
 * A slider that chooses among a few named ranks spread evenly over its range. A drag moves freely
 * and snaps to the nearest rank when the handle is pressed and released; every other value change
 * snaps at once, a value halfway between two ranks going to the upper one. With the text position
 * TextBesideTicks and more than two ranks, the names are written along the groove.
 *
 * Until SetTickStrings() has given at least two names the slider behaves as a plain Slider and
 * reports no rank.
 */
class QUILLON_EXPORT RankSlider : public Slider {
    Q_OBJECT
    Q_PROPERTY(QColor m_colorText READ GetTextColor WRITE SetTextColor)

public:
    enum TextPosition {
        NoText = 0,
        TextReserved = 1,
        TextBesideTicks = 2, ///< the only position that writes the names
    };
    Q_ENUM(TextPosition)

    /** A vertical rank slider. */
    explicit RankSlider(QWidget* parent = nullptr);
    RankSlider(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~RankSlider() override;

    /**
     * One name per rank, from the minimum end. Fewer than two names are refused. Puts the tick marks
     * below (horizontal) or right (vertical) and selects rank 0.
     */
    void SetTickStrings(const QStringList& names);
    /** The name of the current rank; empty when there is none. */
    QString GetCurTickString() const;
    /** Stored for the next paint; NoText at first. */
    void SetTextPosition(TextPosition position);
    /** The colour of the names; rgb(71, 71, 71) at first. */
    void SetTextColor(const QColor& color);
    QColor GetTextColor() const;

    /** The value of rank `rank`: minimum + rank·(maximum − minimum)/(names − 1), in integers. */
    int rankValue(int rank) const;
    /** The rank value nearest to `value`; a value halfway between two goes up. `value` itself without ranks. */
    int nearestRankValue(int value) const;
    /** The rank whose value is exactly `value`, or −1. */
    int rankOfValue(int value) const;

public Q_SLOTS:
    /** Moves to the rank and reports it; nothing for the current rank or one outside the names. */
    void OnSetRankValue(int rank);
    void OnShowToolTip(int value) override;

Q_SIGNALS:
    /** Emitted before the name of the new rank. */
    void SignalRankChanged(int rank);
    void SignalRankChanged(const QString& name);

protected:
    void paintEvent(QPaintEvent* event) override;

private Q_SLOTS:
    void OnUpdateRank();
    void OnRankValueChanged(int value);

private:
    bool hasRanks() const;
    void setCurrentRank(int rank);
    void drawRankNames(QPainter& painter, const QStyleOptionSlider& option, const QRect& groove) const;

    QStringList m_tickStrings;
    TextPosition m_textPosition = NoText;
    int m_curRank = 0;
    QColor m_colorText { 71, 71, 71 };
};

}

#endif
