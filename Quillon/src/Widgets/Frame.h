#ifndef QUILLON_WIDGETS_FRAME_H
#define QUILLON_WIDGETS_FRAME_H

#include "quillon_export.h"

#include <QFrame>

namespace kelui {

/** A plain frame whose class name style sheets can address apart from QFrame. */
class QUILLON_EXPORT Frame : public QFrame {
    Q_OBJECT

public:
    explicit Frame(QWidget* parent = nullptr);
    ~Frame() override;
};

}

#endif
