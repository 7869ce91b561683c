#ifndef VESSATOOL_VESSATOOLMAINPAGE_H
#define VESSATOOL_VESSATOOLMAINPAGE_H

#include <QMainWindow>
#include <QSize>

#include <memory>

class AboutDialog;
class QGridLayout;
class QHBoxLayout;
class QVBoxLayout;

namespace kelui {
class CoverWidget;
class PinButton;
class ShadowMenu;
class WindowTitle;
}

namespace VessaTool {

class DeviceDisplayPage;
class DeviceModifyPage;

/** Where the program puts its main window on a screen: the size, and whether it goes to (0, 0). */
struct MainWindowPlacement {
    QSize size;
    bool moveToOrigin;
};

/**
 * The placement for a screen's available area: 768 pixels high with the area's aspect ratio
 * (width truncated), or, on an area less than 768 pixels high, the whole area at (0, 0).
 */
MainWindowPlacement mainWindowPlacement(const QSize& available);

/**
 * The tool's frameless main window: its title bar, the device table page with the configuration
 * pane beside it, a pin button on the pane's border that hides and shows the pane, and a cover laid
 * over everything while any page runs a modal dialog. The system button of the title bar opens the
 * about menu. Building the window wires discovery to the table page and the page to the pane, and
 * starts discovery; a refused start is reported with "Initialization failed." and the window is
 * built all the same. Closing asks first; no key closes it.
 */
class VessaToolMainPage : public QMainWindow {
    Q_OBJECT

public:
    explicit VessaToolMainPage(QWidget* parent = nullptr);
    ~VessaToolMainPage() override;

    /** True while the cover is on. */
    bool isCovered() const;

public Q_SLOTS:
    /** Places the pin button and its border beside the pane, or at the right edge while the pane is hidden. */
    void onMovePinButtion();
    /** Shows the spacer while the pane is hidden and hides it while the pane is shown. */
    void onShowOrHideRightSpace();
    void OnBtnSystemMenu();
    void setCover(bool on);
    void enableCover();
    void disableCover();

Q_SIGNALS:
    void signalGetHelp();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void setupUi();
    void startDiscovery();

    QWidget* m_centralWidget;
    QGridLayout* m_gridLayout;
    QVBoxLayout* m_verticalLayout;
    QHBoxLayout* m_contentLayout;
    kelui::WindowTitle* m_title;
    DeviceDisplayPage* m_devicePage;
    DeviceModifyPage* m_modifyPage;
    QWidget* m_rightSpacer;
    kelui::PinButton* m_pinButton;
    QWidget* m_pinBorder;
    kelui::CoverWidget* m_cover;
    bool m_covered;
    // The menu does not own its entries; the window frees the entry itself.
    std::unique_ptr<AboutDialog> m_aboutDialog;
    kelui::ShadowMenu* m_aboutMenu;
};

}

#endif
