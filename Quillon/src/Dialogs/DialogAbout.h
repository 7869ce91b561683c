#ifndef QUILLON_DIALOGS_DIALOGABOUT_H
#define QUILLON_DIALOGS_DIALOGABOUT_H

#include "quillon_export.h"

#include <QPointer>
#include <QWidgetAction>

namespace Ui {
class AboutClass;
}

namespace kelui {

class Widget;

/**
 * The toolkit's about box: a widget action whose widget, shown inside a popup menu, carries an
 * icon place "SoftIcon", a name line, a version line, a corner button "m_conerBtn" at the top and
 * the buttons "aboutbtn1" and "aboutbtn2" at the bottom. It reports clicks on the three buttons
 * and leaves their meaning, and closing the menu, to its owner.
 *
 * Until the owner sets them, the name line reads "TextLabel" and the version line the toolkit's
 * version and build number. The widget is 288 × 134 pixels, wider where its name or version line
 * needs more. The action owns its widget.
 */
class QUILLON_EXPORT DialogAbout : public QWidgetAction {
    Q_OBJECT

public:
    explicit DialogAbout(QObject* parent = nullptr);
    ~DialogAbout() override;

    /** "Name: " followed by the name. */
    void SetNameValue(const QString& name);
    /** "Version: " followed by the version, in place of the build text. */
    void SetVersionValue(const QString& version);
    void SetBtn1Text(const QString& text);
    void SetBtn2Text(const QString& text);
    void setConerText(const QString& text);
    /**
     * Shows the first bottom button exactly when visible. The line under the name shows when the
     * button was visible at the moment of the call or visible is true; the line between the
     * bottom buttons only when both hold. A button of a popup that is not shown counts as hidden.
     */
    void setBtn1Visible(bool visible);
    /** The same for the second bottom button. */
    void setBtn2Visible(bool visible);
    void setConerBtnVisible(bool visible);
    /** Shows or hides both bottom buttons and both lines together. */
    void setBottomBtnsVisible(bool visible);
    /** The widget the menu shows; null once it has been deleted. */
    QWidget* getContentWidget() const;

    /**
     * The build number yyyymmdd of a build date written as the compiler's __DATE__ ("Oct 22 2018",
     * "Feb  3 2021"); 0 for a text of another shape.
     */
    static unsigned int buildNumber(const QString& buildDate);

Q_SIGNALS:
    void siganlBtn1Clicked();
    void siganlBtn2Clicked();
    void signalConerBtnClicked();

private:
    void setBottomButtonVisible(QWidget* button, bool visible);
    void fitWidthToLines();

    QPointer<Widget> m_pContentWidget;
    ::Ui::AboutClass* m_ui;
};

}

#endif
