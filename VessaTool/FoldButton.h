#ifndef VESSATOOL_FOLDBUTTON_H
#define VESSATOOL_FOLDBUTTON_H

#include <QPointer>
#include <QPushButton>

namespace kelui {

/**
 * A button named "FoldButton" that hides and shows the widget it controls, flipping between the
 * unfold picture (widget shown, the state at first) and the fold picture (widget hidden).
 */
class FoldButton : public QPushButton {
    Q_OBJECT

public:
    explicit FoldButton(QWidget* parent = nullptr);
    ~FoldButton() override;

    /** The widget to hide and show; not owned. Clicks do nothing while there is none. */
    void setControlledWidget(QWidget* widget);

public Q_SLOTS:
    void controlWidget();

private:
    QPointer<QWidget> m_controlledWidget;
    bool m_unfolded;
};

}

#endif
