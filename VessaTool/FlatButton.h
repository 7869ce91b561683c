#ifndef VESSATOOL_FLATBUTTON_H
#define VESSATOOL_FLATBUTTON_H

#include <QToolButton>

namespace kelui {

/** A tool button that never takes the keyboard focus. */
class FlatButton : public QToolButton {
    Q_OBJECT

public:
    explicit FlatButton(QWidget* parent = nullptr);
    ~FlatButton() override;
};

}

#endif
