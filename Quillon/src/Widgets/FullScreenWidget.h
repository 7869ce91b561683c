#ifndef QUILLON_WIDGETS_FULLSCREENWIDGET_H
#define QUILLON_WIDGETS_FULLSCREENWIDGET_H

#include "quillon_export.h"

#include "Widgets/WidgetSizeFactory.h"

#include <QWidget>

namespace kelui {

/**
 * A widget that lifts itself out of its window to fill the screen of its parent, as a frameless
 * top-level window that stays on top, and returns into its window on Esc. While it is full
 * screen the window around its parent is hidden.
 */
class QUILLON_EXPORT FullScreenWidget : public QWidget, public WidgetSizeFactory {
    Q_OBJECT

public:
    explicit FullScreenWidget(QWidget* parent = nullptr);
    ~FullScreenWidget() override;

    /** Enters or leaves full screen; SignalScreenChanged() is emitted also when nothing changes. */
    void SetFullScreen(bool on);
    void EnterFullScreen();
    void ExitFullScreen();
    /** True while the widget's own size state is full screen. */
    bool IsFullScreen() const;

public Q_SLOTS:
    void OnChangeScreen();

Q_SIGNALS:
    void SignalScreenChanged();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Qt::WindowFlags m_windowType;
};

}

#endif
