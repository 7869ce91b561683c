#ifndef QUILLON_WIDGETLAYOUT_CUSTOMLAYOUT_LAYOUTNAMEEDIT_H
#define QUILLON_WIDGETLAYOUT_CUSTOMLAYOUT_LAYOUTNAMEEDIT_H

#include "Dialogs/BaseDialog.h"
#include "quillon_export.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class LayoutNameEdit;
}

namespace kelui {

/**
 * Asks for the name of a new custom layout ("Add Custom Layout" in mode 0). Confirming with an
 * empty name, or in mode 0 with one of names (case-sensitive), keeps the dialog open with a tip
 * at the name field; otherwise the trimmed name is kept and the dialog accepted.
 */
class QUILLON_EXPORT LayoutNameEdit : public BaseDialog {
    Q_OBJECT

public:
    LayoutNameEdit(const QStringList& names, int mode, QWidget* parent = nullptr);
    ~LayoutNameEdit() override;

    /** The accepted name; empty until accepted. */
    QString GetName() const { return m_strName; }

public Q_SLOTS:
    void OnSaveName();

private:
    QStringList m_listNames;
    QString m_strName;
    int m_iMode;
    std::unique_ptr<::Ui::LayoutNameEdit> m_ui;
};

}

#endif
