#ifndef QUILLON_TOOLBOX_TOOLBOX_H
#define QUILLON_TOOLBOX_TOOLBOX_H

#include "quillon_export.h"

#include <QToolBox>

namespace kelui {

/** Qt's tool box that also announces every inserted page. */
class QUILLON_EXPORT ToolBox : public QToolBox {
    Q_OBJECT

public:
    explicit ToolBox(QWidget* parent = nullptr);
    ~ToolBox() override;

Q_SIGNALS:
    void SingnalItemInserted(int index);

protected:
    void itemInserted(int index) override;
};

}

#endif
