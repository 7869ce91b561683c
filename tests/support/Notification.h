#ifndef TESTS_SUPPORT_NOTIFICATION_H
#define TESTS_SUPPORT_NOTIFICATION_H

#include "Dialogs/WarnDlg.h"

#include <QApplication>
#include <QMetaObject>
#include <QStringList>
#include <QTextBrowser>

// The toolkit's corner notification window as a test sees it.
namespace notification {

inline kelui::InformationDlg* window()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* found = qobject_cast<kelui::InformationDlg*>(widget))
            return found;
    }
    return nullptr;
}

// The text of the page shown; empty while no notification is shown.
inline QString shownText()
{
    kelui::InformationDlg* shown = kelui::InformationDlg::IsShown() ? window() : nullptr;
    return shown ? shown->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"))->toPlainText() : QString();
}

// Closes the window with its pages, as its close button does.
inline void drop()
{
    if (kelui::InformationDlg* shown = window())
        QMetaObject::invokeMethod(shown, "OnClose");
}

}

#endif
