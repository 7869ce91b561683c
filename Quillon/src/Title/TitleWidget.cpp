#include "Title/TitleWidget.h"

#include "Layout/HBoxLayout.h"
#include "Title/TitleLabel.h"

namespace kelui {

TitleWidget::TitleWidget(QWidget* parent)
    : FancyTitle(parent)
    , pIconLabel(new QLabel(this))
    , pTitleLabel(new TitleLabel(this))
    , m_layout(new HBoxLayout(this))
{
    pIconLabel->setObjectName(QStringLiteral("pIconLabel"));
    pIconLabel->hide();
    pTitleLabel->setObjectName(QStringLiteral("pTitleLabel"));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHorizontalStretch(1);
    policy.setVerticalStretch(0);
    policy.setHeightForWidth(pTitleLabel->sizePolicy().hasHeightForWidth());
    pTitleLabel->setSizePolicy(policy);
    m_layout->AddWidget(pIconLabel);
    m_layout->AddWidget(pTitleLabel);
}

TitleWidget::~TitleWidget() = default;

void TitleWidget::SetTitle(const QString& title) { pTitleLabel->SetTitleText(title); }

QString TitleWidget::GetTitle() const { return pTitleLabel->GetTitleText(); }

void TitleWidget::SetTitlePixmap(const QPixmap& pixmap) { pTitleLabel->setPixmap(pixmap); }

void TitleWidget::SetTitlePixmapAlignment(Qt::Alignment alignment) { pTitleLabel->setAlignment(alignment); }

void TitleWidget::SetTitleIcon(const QPixmap& icon)
{
    pIconLabel->setPixmap(icon);
    pIconLabel->setVisible(!icon.isNull());
}

void TitleWidget::AddWidget(QWidget* widget) { m_layout->AddWidget(widget); }

void TitleWidget::AddLayout(QLayout* layout) { m_layout->AddLayout(layout); }

void TitleWidget::SetLayoutContentsMargins(int left, int top, int right, int bottom) { m_layout->SetLayoutContentsMargins(left, top, right, bottom); }

void TitleWidget::SetLayoutSpacing(int spacing) { m_layout->SetLayoutSpacing(spacing); }

}
