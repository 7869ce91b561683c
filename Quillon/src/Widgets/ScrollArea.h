#ifndef QUILLON_WIDGETS_SCROLLAREA_H
#define QUILLON_WIDGETS_SCROLLAREA_H

#include "quillon_export.h"

#include <QScrollArea>

namespace kelui {

/** A scroll area whose scroll bars are the toolkit's bars with page buttons. */
class QUILLON_EXPORT ScrollArea : public QScrollArea {
    Q_OBJECT

public:
    explicit ScrollArea(QWidget* parent = nullptr);
    ~ScrollArea() override;
};

}

#endif
