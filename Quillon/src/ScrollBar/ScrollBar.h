#ifndef QUILLON_SCROLLBAR_SCROLLBAR_H
#define QUILLON_SCROLLBAR_SCROLLBAR_H

#include "quillon_export.h"

#include <QScrollBar>

class QAbstractScrollArea;

namespace kelui {

/** The common base of the toolkit's scroll bars; a Qt scroll bar that style sheets can address apart. */
class QUILLON_EXPORT ScrollBar : public QScrollBar {
    Q_OBJECT

public:
    explicit ScrollBar(QWidget* parent = nullptr);
    explicit ScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
    ~ScrollBar() override;
};

/** Gives the area the toolkit's vertical and horizontal scroll bars with page buttons, owned by the area. */
QUILLON_EXPORT void UseToolkitScrollBars(QAbstractScrollArea* area);

} // namespace kelui

#endif
