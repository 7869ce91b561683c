/*
 * Prompts for a layout name: the constructor prepares the field and routes the confirm signal to
 * the check, which either shows a tip and returns or stores the name and accepts the dialog.
 */
#include "WidgetLayout/CustomLayout/LayoutNameEdit.h"

#include "LineEdit/RegExpValidator.h"
#include "PublicControlFunc.h"
#include "Widgets/ToolTip.h"

#include "ui_LayoutNameEdit.h"

namespace kelui {

namespace {
    constexpr int nameLimitBytes = 16;
}

LayoutNameEdit::LayoutNameEdit(const QStringList& names, int mode, QWidget* parent)
    : BaseDialog(FixedSizeTitle(), parent)
    , m_listNames(names)
    , m_iMode(mode)
    , m_ui(new ::Ui::LayoutNameEdit)
{
    m_ui->setupUi(getSetupUiWidget());
    // The form brings its own margins.
    setCenterMargin(0);
    SetFixedSize(300, 170);
    setCloseButtonVisible(true);
    m_ui->m_pLabelName->setText(LabelWithColon(tr("LayoutName")));
    m_ui->m_pNameEdit->setValidator(new RegExpValidator(nameLimitBytes, m_ui->m_pNameEdit));
    m_ui->m_pNameEdit->clear();
    m_ui->m_pNameEdit->setFocus();
    if (m_iMode == 0)
        setTitle(tr("Add Custom Layout"));
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &LayoutNameEdit::OnSaveName);
}

// Defaulted here because unique_ptr needs the complete Ui type to delete it, and the header only
// forward-declares that type.
LayoutNameEdit::~LayoutNameEdit() = default;

void LayoutNameEdit::OnSaveName()
{
    // Trimmed before both checks: with "Wall" in the list, " Wall " is refused in mode 0, and
    // three spaces count as empty.
    const QString name = m_ui->m_pNameEdit->text().trimmed();
    QString refusal;
    if (name.isEmpty())
        refusal = tr("Name cannot be empty.");
    else if (m_iMode == 0 && m_listNames.contains(name))
        refusal = tr("Layout name is exist.");
    if (!refusal.isEmpty()) {
        m_ui->m_pNameEdit->setFocus();
        ToolTip::ShowText(m_ui->m_pNameEdit->mapToGlobal(QPoint()), refusal, nullptr);
        return;
    }
    // Set before accept() ends the caller's exec(), after which GetName() is read.
    m_strName = name;
    accept();
}

}
