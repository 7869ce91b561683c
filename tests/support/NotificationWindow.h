#ifndef TESTS_SUPPORT_NOTIFICATIONWINDOW_H
#define TESTS_SUPPORT_NOTIFICATIONWINDOW_H

#include "Dialogs/WarnDlg.h"

#include <QApplication>
#include <QMetaObject>
#include <QTextBrowser>

// The toolkit's corner notification window as a test sees it.
namespace notificationwindow {

// The text of the window's current page; empty when it is not shown.
inline QString text()
{
    if (!kelui::InformationDlg::IsShown())
        return QString();
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (qobject_cast<kelui::InformationDlg*>(widget))
            return widget->findChild<QTextBrowser*>(QStringLiteral("m_pLabelPath"))->toPlainText();
    }
    return QString();
}

// Closes the window with its pages, so the next notification is the first page again.
inline void drop()
{
    const QWidgetList widgets = QApplication::allWidgets();
    for (QWidget* widget : widgets) {
        if (qobject_cast<kelui::InformationDlg*>(widget))
            QMetaObject::invokeMethod(widget, "OnClose");
    }
}

}

#endif
