#ifndef QUILLON_TIMESLIDER_MOUSETEXTSERIES_H
#define QUILLON_TIMESLIDER_MOUSETEXTSERIES_H

#include "TimeSlider/ChartSeries.h"

#include <QFont>

#include <QString>

namespace kelui {

/** The time under the pointer, written at its time's pixel; nothing when the time is outside the view. */
class QUILLON_INTERNAL_EXPORT MouseTextSeries : public ChartSeries {
public:
    MouseTextSeries();
    ~MouseTextSeries() override;

    void UpdateSeries() override;
    void Paint(QPainter* painter, const ChartPaintStyle* style) override;
    int GetSeriesType() const override;

    /** Sets the text to a single space, then clears the points. */
    void Clear() override;
    void SetText(double time, const QString& text);
    void SetTextY(int y) { m_iTextY = y; }
    /** The text's font; the painter's font while none is set. */
    void SetFont(const QFont& font)
    {
        m_font = font;
        m_bFontSet = true;
    }
    /** Whether the text sits on a box of the top band's colour, hiding what lies under it. Default false. */
    void SetBoxed(bool boxed) { m_bBoxed = boxed; }
    QString GetText() const { return m_strText; }
    double GetTime() const { return m_dTime; }

private:
    QString m_strText;
    double m_dTime = 0;
    int m_iTextY = 10;
    QFont m_font;
    bool m_bFontSet = false;
    bool m_bBoxed = false;
};

} // namespace kelui

#endif
