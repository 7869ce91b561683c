#ifndef QUILLON_MENUBAR_LANGUAGEMENU_H
#define QUILLON_MENUBAR_LANGUAGEMENU_H

#include "MenuBar/Menu.h"
#include "quillon_export.h"

#include <QAction>
#include <QPixmap>

namespace kelui {

/** A language entry of a LanguageMenu: an action that carries the picture shown in place of its text. */
class QUILLON_EXPORT CLanguageAction : public QAction {
    Q_OBJECT

public:
    explicit CLanguageAction(QObject* parent);
    ~CLanguageAction() override;

    /** The entry's picture; null until set. */
    QPixmap pixmap() const;
    void setPixmap(const QPixmap& pixmap);

private:
    QPixmap m_pixmap;
};

/**
 * A menu whose language entries show a picture instead of a text. Each picture entry gets a text of
 * blanks as wide as its picture, so the menu reserves room for it, and the picture is painted over it.
 */
class QUILLON_EXPORT LanguageMenu : public Menu {
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget* parent = nullptr);
    explicit LanguageMenu(const QString& title, QWidget* parent = nullptr);
    ~LanguageMenu() override;

    /** Appends an entry showing the picture and returns its action (a CLanguageAction the menu owns). */
    QAction* AddLanguageAction(const QPixmap& pixmap);
    /** The same, with the icon shown in the icon column and the picture beside it. */
    QAction* AddLanguageAction(const QIcon& icon, const QPixmap& pixmap);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}

#endif
