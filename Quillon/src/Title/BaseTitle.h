#ifndef QUILLON_TITLE_BASETITLE_H
#define QUILLON_TITLE_BASETITLE_H

#include "quillon_export.h"

#include "Title/FancyTitle.h"

#include <QIcon>
#include <QString>

class QAbstractButton;

namespace Ui {
class BaseTitle;
}

namespace kelui {

/**
 * The title bar of dialogs: an application button, the title text, room for custom buttons and
 * option, minimise, maximise and close buttons. Each of the five buttons is shown and enabled, or
 * hidden and disabled, by its flag. The title only reports clicks; its owner reacts to them.
 * Style sheets address its parts by the object names "btnApp", "labelTitle", "btnOption",
 * "btnMin", "btnMax" and "btnClose".
 */
class QUILLON_EXPORT BaseTitle : public FancyTitle {
    Q_OBJECT
    Q_PROPERTY(bool appButtonShow READ appButtonShow WRITE setAppButtonShow NOTIFY signalAppButtonShowChanged)
    Q_PROPERTY(bool optionButtonShow READ optionButtonShow WRITE setOptionButtonShow NOTIFY signalOptionButtonShowChanged)
    Q_PROPERTY(bool minButtonShow READ minButtonShow WRITE setMinButtonShow NOTIFY signalMinButtonShowChanged)
    Q_PROPERTY(bool maxButtonShow READ maxButtonShow WRITE setMaxButtonShow NOTIFY signalMaxButtonShowChanged)
    Q_PROPERTY(bool closeButtonShow READ closeButtonShow WRITE setCloseButtonShow NOTIFY signalCloseButtonShowChanged)
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY signalTitleChanged)

public:
    explicit BaseTitle(bool app = true, bool option = true, bool min = true, bool max = true, bool close = true, QWidget* parent = nullptr);
    explicit BaseTitle(QWidget* parent);
    ~BaseTitle() override;

    /** True while the button is visible (so false while the title is not shown) and enabled. */
    bool appButtonShow() const;
    bool optionButtonShow() const;
    bool minButtonShow() const;
    bool maxButtonShow() const;
    bool closeButtonShow() const;
    QString title() const;

public Q_SLOTS:
    /** Shows and enables, or hides and disables, the button; the signal is emitted also when nothing changes. */
    void setAppButtonShow(bool showIt);
    void setOptionButtonShow(bool showIt);
    void setMinButtonShow(bool showIt);
    void setMaxButtonShow(bool showIt);
    void setCloseButtonShow(bool showIt);
    /** Appends the button after the title text, left of the window buttons. */
    void addCustomButton(QAbstractButton* btn);
    /** Sets the title text; the signal is emitted also when the text is unchanged. */
    void setTitle(const QString& title);
    /** The icon of the application button. */
    void setTitleIcon(const QIcon& icon);

Q_SIGNALS:
    void signalAppButtonShowChanged(bool showIt);
    void signalOptionButtonShowChanged(bool showIt);
    void signalMinButtonShowChanged(bool showIt);
    void signalMaxButtonShowChanged(bool showIt);
    void signalCloseButtonShowChanged(bool showIt);
    void signalTitleChanged(QString title);
    void signalAppButtonClicked();
    void signalOptionButtonClicked();
    void signalMinButtonClicked();
    void signalMaxButtonClicked();
    void signalCloseButtonClicked();

private:
    static bool isShown(const QWidget* button);
    static void showButton(QWidget* button, bool showIt);
    void showButton(QWidget* button, bool showIt, void (BaseTitle::*showChanged)(bool));

    ::Ui::BaseTitle* m_ui;
};

}

#endif
