#ifndef QUILLON_BUTTON_SELFDRAWNBUTTON_H
#define QUILLON_BUTTON_SELFDRAWNBUTTON_H

#include "quillon_export.h"

#include "Button/PushButton.h"

#include <QList>
#include <QStringList>

class QStyleOptionButton;

namespace kelui {

/**
 * A segmented selector that draws its segments itself, each as wide as its text in Arial 9 pt
 * plus 10 pixels and followed by 6 pixels of space. A left click selects a segment; the draw
 * type decides which segments are lit. Segments are drawn and clicked only once every shown
 * segment has been measured by SetTextList().
 */
class QUILLON_EXPORT SelfDrawnButton : public PushButton {
    Q_OBJECT

public:
    enum DrawType {
        SINGLE_SELECT = 0, ///< the segment at the current index is lit
        LEVEL_SELECT = 1, ///< every segment up to the current index is lit
    };

    /** count segments shown, current index 0, no texts. */
    SelfDrawnButton(int count, QWidget* parent, SelfDrawnButton::DrawType type);
    /** One segment shown, SINGLE_SELECT, current index 0, no texts. */
    explicit SelfDrawnButton(QWidget* parent = nullptr);

    /** Replaces the texts, measures the shown segments and fixes the button's width to them. */
    void SetTextList(const QStringList& texts);
    /** The text at the current index; empty when the index lies outside the texts. */
    QString GetCurSelText() const;
    /** The text at index; empty when outside the texts. */
    QString GetButtonText(int index) const;
    /** Repaints, then selects index (not range-checked); SignalCurChanged() only on a change. */
    void SetCurIndex(int index);
    int GetCurIndex() const;
    /**
     * Shows count segments and selects the first without SignalCurChanged(); the width is fixed
     * again when count segments have been measured.
     */
    void SetCurShowCount(int count);
    /** Stores the shown count without measuring, selecting or repainting. */
    void SetButtonCount(int count);
    /** Stores the draw type without repainting. */
    void SetDrawType(DrawType type);

Q_SIGNALS:
    void SignalCurChanged();

protected:
    void initStyleOption(QStyleOptionButton* option) const;

    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool hasMeasuredSegments() const;
    QRect segmentRect(int segment, const QRect& area) const;
    void fixWidthToSegments(int count);

    DrawType m_drawType = SINGLE_SELECT;
    int m_iCurIndex = 0;
    int m_iCurShowCount = 1;
    QStringList m_texts;
    QList<int> m_listBtnWidths;
};

} // namespace kelui

#endif
