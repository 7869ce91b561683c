#include "Dialogs/DialogAbout.h"

#include "Widgets/Widget.h"

#include "ui_DialogAbout.h"

#include <QLabel>
#include <QLayout>
#include <QStringList>

namespace kelui {

namespace {
    // The box as it was drawn; it widens only for a line that needs more.
    constexpr int DesignedWidth = 288;
    constexpr int DesignedHeight = 134;
}

DialogAbout::DialogAbout(QObject* parent)
    : QWidgetAction(parent)
    , m_pContentWidget(new Widget)
    , m_ui(new ::Ui::AboutClass)
{
    m_ui->setupUi(m_pContentWidget);
    m_pContentWidget->setWindowTitle(tr("About"));
    m_pContentWidget->setFixedSize(DesignedWidth, DesignedHeight);
    // The action owns its default widget from here on and deletes it with itself.
    setDefaultWidget(m_pContentWidget);
    m_pContentWidget->setObjectName(QStringLiteral("AboutDialog_ID_FX_CANNOT_BE_MULTI"));

    // " Build" passes through the catalogue so that a language may set the number apart from it.
    m_ui->m_labVersionValue->setText(tr(" v2.0.0.3") + tr(" Build") + QString::number(buildNumber(QLatin1String(__DATE__))));
    fitWidthToLines();

    connect(m_ui->aboutbtn1, &QPushButton::clicked, this, &DialogAbout::siganlBtn1Clicked);
    connect(m_ui->aboutbtn2, &QPushButton::clicked, this, &DialogAbout::siganlBtn2Clicked);
    connect(m_ui->m_conerBtn, &QPushButton::clicked, this, &DialogAbout::signalConerBtnClicked);
}

DialogAbout::~DialogAbout() { delete m_ui; }

void DialogAbout::SetNameValue(const QString& name)
{
    m_ui->m_labNameValue->setText(tr("Name: ") + name);
    fitWidthToLines();
}

void DialogAbout::SetVersionValue(const QString& version)
{
    m_ui->m_labVersionValue->setText(tr("Version: ") + version);
    fitWidthToLines();
}

// A name or version line longer than the English the box was drawn for lost its end at the
// designed width: the box takes the width its lines need, in the fonts the style sheets give them,
// beside the icon and within the margins. Done as the texts are set, before a menu sizes itself to
// the box, and measured on the parts themselves: the layouts leave out parts not yet shown.
void DialogAbout::fitWidthToLines()
{
    m_pContentWidget->ensurePolished();
    const int line = qMax(m_ui->m_labNameValue->sizeHint().width(), m_ui->m_labVersionValue->sizeHint().width());
    const QMargins margins = m_ui->verticalLayout_3->contentsMargins();
    const int needed = margins.left() + m_ui->SoftIcon->minimumWidth() + m_ui->horizontalLayout->spacing() + line + margins.right();
    m_pContentWidget->setFixedSize(qMax(DesignedWidth, needed), DesignedHeight);
}

void DialogAbout::SetBtn1Text(const QString& text) { m_ui->aboutbtn1->setText(text); }

void DialogAbout::SetBtn2Text(const QString& text) { m_ui->aboutbtn2->setText(text); }

void DialogAbout::setConerText(const QString& text) { m_ui->m_conerBtn->setText(text); }

void DialogAbout::setBtn1Visible(bool visible) { setBottomButtonVisible(m_ui->aboutbtn1, visible); }

void DialogAbout::setBtn2Visible(bool visible) { setBottomButtonVisible(m_ui->aboutbtn2, visible); }

void DialogAbout::setBottomButtonVisible(QWidget* button, bool visible)
{
    const bool wasVisible = button->isVisible();
    m_ui->aboutLine1->setVisible(wasVisible || visible);
    m_ui->aboutLine2->setVisible(wasVisible && visible);
    button->setVisible(visible);
}

void DialogAbout::setConerBtnVisible(bool visible) { m_ui->m_conerBtn->setVisible(visible); }

void DialogAbout::setBottomBtnsVisible(bool visible)
{
    const std::initializer_list<QWidget*> parts { m_ui->aboutLine1, m_ui->aboutLine2, m_ui->aboutbtn1, m_ui->aboutbtn2 };
    for (QWidget* part : parts)
        part->setVisible(visible);
}

QWidget* DialogAbout::getContentWidget() const { return m_pContentWidget; }

unsigned int DialogAbout::buildNumber(const QString& buildDate)
{
    static const QStringList months { QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"), QStringLiteral("May"),
        QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"), QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"),
        QStringLiteral("Dec") };
    if (buildDate.size() != 11)
        return 0;
    const int month = months.indexOf(buildDate.left(3)) + 1;
    bool dayOk = false;
    bool yearOk = false;
    const unsigned int day = buildDate.mid(4, 2).trimmed().toUInt(&dayOk);
    const unsigned int year = buildDate.mid(7, 4).toUInt(&yearOk);
    if (month == 0 || !dayOk || !yearOk)
        return 0;
    return year * 10000 + unsigned(month) * 100 + day;
}

}
