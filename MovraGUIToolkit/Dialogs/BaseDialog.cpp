/*
 * Assembles a frameless dialog from the generated form and passes title calls on to its title
 * widget. The constructor nests a second layout in the title bar, which AddTitleWidget() fills
 * later, and wires the close button. Content comes in two steps: a widget is created under
 * GetSetUpUiWidget(), then handed to SetContentWnd() once. The event handlers keep confirm and
 * cancel keys from QDialog and the window mask in step with the size.
 */
#include "MovraGUIToolkit/Dialogs/BaseDialog.h"

#include "PublicControlFunc.h"

#include "ui_BaseDialog.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QStyle>

namespace MovraGUIToolkit {

CBaseDialog::CBaseDialog(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint)
    , m_ui(new Ui::CBaseDialogClass)
    , m_pTitleLayout(nullptr)
{
    m_ui->setupUi(this);
    m_ui->m_pTitleWidget->SetLayoutContentsMargins(0, 0, 0, 0);
    m_ui->m_pTitleWidget->SetLayoutSpacing(1);
    m_pTitleLayout = new QHBoxLayout;
    m_pTitleLayout->setSpacing(1);
    m_ui->m_pTitleWidget->AddLayout(m_pTitleLayout);
    // Added after the title layout, so that widgets added to the title later stand left of it.
    m_ui->m_pDialogCloseBtn->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton, nullptr, this));
    m_ui->m_pTitleWidget->AddWidget(m_ui->m_pDialogCloseBtn);
    // Hidden explicitly, so showing the dialog does not bring the button up with the other
    // children.
    m_ui->m_pDialogCloseBtn->hide();

    connect(m_ui->m_pDialogCloseBtn, &QToolButton::clicked, this, &QWidget::close);
    connect(m_ui->m_pTitleWidget, &kelui::FancyTitle::SignalWndSizeStatusChanged, this, &CBaseDialog::SignalWndSizeStatusChanged);
}

// Defaulted here, where the form class is complete: unique_ptr needs that to delete it, and the
// header only declares the class.
CBaseDialog::~CBaseDialog() = default;

void CBaseDialog::SetTitle(const QString& title) { m_ui->m_pTitleWidget->SetTitle(title); }

QString CBaseDialog::GetTitle() const { return m_ui->m_pTitleWidget->GetTitle(); }

void CBaseDialog::SetContentWnd(QWidget* pWidget)
{
    if (!pWidget) {
        qWarning("CBaseDialog::SetContentWnd: Attempt to insert null QWidget");
        return;
    }
    QWidget* frame = GetSetUpUiWidget();
    Q_ASSERT_X(pWidget->parentWidget() == frame, "CBaseDialog::SetContentWnd", "pWidget->parentWidget() == GetSetUpUiWidget()");
    Q_ASSERT_X(!frame->layout(), "CBaseDialog::SetContentWnd", "!GetSetUpUiWidget()->layout()");
    // Refused in every build: Qt would drop a second layout with a warning of its own and leave
    // the widget unmanaged, and a widget of another parent would be taken from it unasked.
    if (pWidget->parentWidget() != frame) {
        qWarning("CBaseDialog::SetContentWnd: The widget is not a child of the content frame");
        return;
    }
    if (frame->layout()) {
        qWarning("CBaseDialog::SetContentWnd: The content frame already has its content");
        return;
    }
    // Constructed on the frame, the layout installs itself there, which is how a second call is
    // recognised.
    auto* layout = new QGridLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(pWidget);
}

QWidget* CBaseDialog::GetSetUpUiWidget() const { return m_ui->m_pContentFrame; }

void CBaseDialog::AddTitleWidget(QWidget* widget) { m_pTitleLayout->addWidget(widget); }

void CBaseDialog::SetTitleDoubleClickEnable(bool enable) { m_ui->m_pTitleWidget->SetOpenDoubleClickEnable(enable); }

QToolButton* CBaseDialog::GetCloseBtn() const { return m_ui->m_pDialogCloseBtn; }

void CBaseDialog::SetCloseBtnVisible(bool visible) { m_ui->m_pDialogCloseBtn->setVisible(visible); }

void CBaseDialog::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Select:
        // Stopping here keeps these keys from QDialog, which would reject on Escape and click the
        // default button on Return or Enter.
        event->accept();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void CBaseDialog::resizeEvent(QResizeEvent* event)
{
    // A mask is a fixed region, so it is rebuilt for each size; a stale one would clip a grown
    // window to its former outline.
    setMask(kelui::RoundedRect(rect(), 2));
    QDialog::resizeEvent(event);
}

}
