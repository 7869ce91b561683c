#ifndef QUILLON_TOOLBOX_CTOOLBOXBUTTON_H
#define QUILLON_TOOLBOX_CTOOLBOXBUTTON_H

#include "quillon_export.h"

#include <QAbstractButton>

namespace kelui {

/**
 * The header of a CustomToolBox page, drawn by the style as a tool-box tab; selected while its page
 * is open. Style sheets address it as "qmo_CustomToolBox_toolboxbutton".
 */
class QUILLON_EXPORT CToolBoxButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit CToolBoxButton(QWidget* parent);
    ~CToolBoxButton() override;

    void SetSelected(bool selected);
    bool IsSelected() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool m_bSelected = false;
};

}

#endif
