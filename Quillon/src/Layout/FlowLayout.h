#ifndef QUILLON_LAYOUT_FLOWLAYOUT_H
#define QUILLON_LAYOUT_FLOWLAYOUT_H

#include "quillon_export.h"

#include <QLayout>
#include <QList>
#include <QStyle>

namespace kelui {

/**
 * Places its items left to right at their size hints and wraps them into further lines; the
 * height it needs for a width is its heightForWidth(). The first item of a line is never wrapped,
 * so an item wider than the layout overflows alone on its line.
 *
 * A negative spacing is taken from the surroundings: the parent widget's style, or the parent
 * layout's spacing, or, failing both, the push-button spacing of the item's own widget's style
 * (the application style for items without a widget).
 */
class QUILLON_EXPORT FlowLayout : public QLayout {
    Q_OBJECT

public:
    /** margin sets all four contents margins; -1 leaves them to the style. */
    explicit FlowLayout(QWidget* parent, int margin = -1, int hSpacing = -1, int vSpacing = -1);
    explicit FlowLayout(int margin = -1, int hSpacing = -1, int vSpacing = -1);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;
    int count() const override;

    QSize sizeHint() const override;
    QSize minimumSize() const override;
    Qt::Orientations expandingDirections() const override;
    void setGeometry(const QRect& rect) override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

    int horizontalSpacing() const;
    int verticalSpacing() const;

private:
    int doLayout(const QRect& rect, bool testOnly) const;
    int smartSpacing(QStyle::PixelMetric metric) const;

    QList<QLayoutItem*> m_items;
    int m_hSpace;
    int m_vSpace;
};

}

#endif
