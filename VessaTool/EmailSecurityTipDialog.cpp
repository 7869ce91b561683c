#include "EmailSecurityTipDialog.h"
#include "ui_EmailSecurityTipDialog.h"

#include "CloudSettings.h"
#include "ToolLogging.h"

#include <QDesktopServices>
#include <QEvent>
#include <QPainter>
#include <QUrl>

namespace VessaTool {

namespace {
    constexpr int NoticeWidth = 568;
    constexpr int NoticeHeight = 300;
}

EmailSecurityTipDialog::EmailSecurityTipDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new ::Ui::EmailSecurityTipDialog)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("Email_SecurityTip_Dialog"));
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setFixedSize(NoticeWidth, NoticeHeight);

    m_ui->tipLabel->setText(tr(
        "To reset the password by Reserved Email, you should provide your email address and the requesting information to Orvantis. Please click on the link and read our <Privacy Policy> carefully , you will be deemed to have been fully accepted it by clicking Next. If you have any questions, please close this page and choose other types."));
    // The notice names "<Privacy Policy>" literally; as rich text it would vanish.
    m_ui->tipLabel->setTextFormat(Qt::PlainText);
    // The path goes through the translation, so a catalogue may point at a page in its own language.
    m_ui->urlLabel->setTextFormat(Qt::PlainText);
    m_ui->urlLabel->setText(tr("%1/en/Auxiliary-column/Privacy-Policy").arg(CloudSettings::load().makerSite().toString()));

    m_ui->iconLabel->setPixmap(QPixmap(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/warn.png")));
    m_ui->urlLabel->setCursor(Qt::PointingHandCursor);
    m_ui->urlLabel->installEventFilter(this);

    connect(m_ui->nextBtn, &QPushButton::clicked, this, &EmailSecurityTipDialog::onNextBtnClicked);
    connect(m_ui->closeBtn, &QPushButton::clicked, this, &EmailSecurityTipDialog::onCloseBtnClicked);
}

EmailSecurityTipDialog::~EmailSecurityTipDialog() = default;

bool EmailSecurityTipDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->urlLabel && event->type() == QEvent::MouseButtonPress) {
        // The label's text may come from a catalogue: only an https page is handed to the desktop.
        const QString address = m_ui->urlLabel->text().trimmed();
        const QUrl page = CloudSettings::checkedHttpsUrl(address);
        if (page.isEmpty())
            qCWarning(lcRecovery) << "[EmailSecurityTipDialog::eventFilter]Not an https address:" << address;
        else
            QDesktopServices::openUrl(page);
    }
    return QDialog::eventFilter(watched, event);
}

void EmailSecurityTipDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Frameless and white over the white reset dialog, the notice needs an edge of its own.
    QPainter painter(this);
    painter.setPen(QColor(0xc9, 0xce, 0xd6));
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

void EmailSecurityTipDialog::onNextBtnClicked() { accept(); }

void EmailSecurityTipDialog::onCloseBtnClicked() { reject(); }

}
