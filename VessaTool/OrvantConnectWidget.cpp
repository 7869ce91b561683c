/*
 * Asks for a verification code twice and keeps it for the caller once both entries agree. The
 * constructor picks the texts by version type and language and connects the confirm signal to
 * onSaveVerifyCode(), which either shows a message and returns or stores the code and accepts the
 * dialog. getVerifyCode() therefore has a code to give only after that acceptance. A link clicked
 * in the warning goes through onOpenUrl(), which checks the address before the desktop opens it.
 */
#include "OrvantConnectWidget.h"
#include "ui_OrvantConnectWidget.h"

#include "CloudSettings.h"
#include "ConfigureManager.h"
#include "ToolLogging.h"
#include "WarningDialog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QEvent>
#include <QRegExpValidator>
#include <QUrl>

namespace VessaTool {

namespace {

    // The form's texts share the context of its generated part.
    class FormText {
        Q_DECLARE_TR_FUNCTIONS(QOrvantConnect)
    };

    // The path brings its own leading slash and is appended to the site's path, so a site under
    // "/eu" gives "/eu/views/...". Both values go into one arg() call because an encoded address
    // can contain sequences such as "%20", which a second, chained arg() could take for a place
    // marker.
    QString pageAnchor(const QUrl& site, const QString& path, const QString& title)
    {
        QUrl page = site;
        page.setPath(site.path() + path);
        // The site comes from a settings file: escaped, it cannot break out of the attribute.
        return QStringLiteral("<a style='color: blue;' href=\"%1\"> %2</a>").arg(page.toString(QUrl::FullyEncoded).toHtmlEscaped(), title.toHtmlEscaped());
    }

    // Joins translated pieces and two anchors into one rich text. Each piece is escaped by itself,
    // since escaping the joined text would turn the anchors into visible markup.
    QString linkedWarning(int versionType)
    {
        const bool calvex = versionType != 0;
        const QUrl site = CloudSettings::load().brandSite(versionType);
        const QString lead = calvex ? FormText::tr("The Calvex service will require internet access.Please read the ")
                                    : FormText::tr("The Orvant-connect service will require internet access.Please read the ");
        return lead.toHtmlEscaped()
            + pageAnchor(site, calvex ? QStringLiteral("/views/terms/qz_termsofservice.html") : QStringLiteral("/views/terms/termsofservice.html"),
                FormText::tr(R"("Terms of Service")"))
            + FormText::tr("and").toHtmlEscaped()
            + pageAnchor(site, calvex ? QStringLiteral("/views/terms/qz_privacypolicy.html") : QStringLiteral("/views/terms/privacypolicy.html"),
                FormText::tr(R"("Privacy Policy")"))
            + FormText::tr(" before enabling the service.").toHtmlEscaped();
    }

}

OrvantConnectWidget::OrvantConnectWidget(QWidget* parent)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(new ::Ui::QOrvantConnect)
    , m_centerWidget(new QWidget(this))
{
    m_ui->setupUi(m_centerWidget);
    setCenterWidget(m_centerWidget);

    setTitle(FormText::tr("Tips"));
    SetFixedSize(560, 320);
    // onSaveVerifyCode() calls accept() itself, and only when the entries pass.
    setConfirmButtonBehavior(false);

    const int versionType = kel::ConfigureManager::Instance().getVersionType();
    const bool calvex = versionType != 0;
    m_ui->m_labelTiPCode->setText(calvex
            ? FormText::tr("To enable Calvex service,you need to create a verification code or edit the default verification code.")
            : FormText::tr("To enable Orvant-connect service,you need to create a verification code or edit the default verification code."));
    // Language 1 is the one for which LanaguageManager loads the Chinese catalogues. It gets the
    // warning as a single plain sentence without links, visible only for a non-zero version type;
    // the other languages get the linked form for every version type.
    if (kel::ConfigureManager::Instance().getTranslator() == 1) {
        m_ui->m_lableTipWarn->setTextFormat(Qt::PlainText);
        m_ui->m_lableTipWarn->setText(calvex
                ? FormText::tr(
                    R"(The Calvex service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.)")
                : FormText::tr(
                    R"(The Orvant-connect service will require internet access.Please read the "Terms of Service" and "Privacy Policy" before enabling the service.)"));
        m_ui->m_lableTipWarn->setVisible(calvex);
    } else {
        m_ui->m_lableTipWarn->setTextFormat(Qt::RichText);
        m_ui->m_lableTipWarn->setText(linkedWarning(versionType));
    }

    connect(m_ui->m_lableTipWarn, &QLabel::linkActivated, this, &OrvantConnectWidget::onOpenUrl);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &OrvantConnectWidget::onSaveVerifyCode);

    // Both fields share this validator, which the dialog owns as its parent. It limits the
    // characters, not the minimum length: "abc12" can be typed and is refused only on confirm.
    auto* validator = new QRegExpValidator(QRegExp(QStringLiteral("^[a-zA-Z0-9]+$"), Qt::CaseSensitive), this);
    for (kelui::MultiStateLineEdit* edit : { m_ui->m_lineEditVerCode, m_ui->m_lineEditConfirmVerCode }) {
        edit->installEventFilter(this);
        // Matches the upper limit in onSaveVerifyCode(); change the two together.
        edit->setMaxLength(12);
        edit->setValidator(validator);
    }
    m_ui->m_lineEditVerCode->setFocus();
}

OrvantConnectWidget::~OrvantConnectWidget() = default;

QString OrvantConnectWidget::getVerifyCode() const { return m_verifyCode; }

QPoint OrvantConnectWidget::getWarningPos() const { return WarningDialog::centredOn(this); }

// The first failing test ends the attempt with the dialog still open. An empty entry is reported
// together with its field and hint label; a mismatch or a wrong length gets the message alone.
void OrvantConnectWidget::onSaveVerifyCode()
{
    const QString code = m_ui->m_lineEditVerCode->text();
    const QString confirmation = m_ui->m_lineEditConfirmVerCode->text();
    if (code.isEmpty()) {
        WarningDialog::showMessage(getWarningPos(), WarningDialog::Error, FormText::tr("Please input the verification code."), this, m_ui->m_lineEditVerCode,
            m_ui->m_labelHintVerCode);
        return;
    }
    if (confirmation.isEmpty()) {
        WarningDialog::showMessage(getWarningPos(), WarningDialog::Error, FormText::tr("Please input the confirm verification code."), this,
            m_ui->m_lineEditConfirmVerCode, m_ui->m_labelHintConfirmVerCode);
        return;
    }
    if (code != confirmation) {
        WarningDialog::showMessage(getWarningPos(), WarningDialog::Error, FormText::tr("The password you typed do not match."), this);
        return;
    }
    const QString trimmed = code.trimmed();
    // Two equal entries of "abc12" get this far and fail with 5 characters, while "abc123" passes
    // with 6.
    if (trimmed.size() < 6 || trimmed.size() > 12) {
        WarningDialog::showMessage(getWarningPos(), WarningDialog::Error, FormText::tr("Invalid verification code."), this);
        return;
    }
    // Stored before accept(), so that whatever runs on acceptance already finds the code.
    m_verifyCode = trimmed;
    accept();
}

void OrvantConnectWidget::onOpenUrl(const QString& url)
{
    // An empty result means the address was refused: it is logged and nothing is opened.
    const QUrl page = CloudSettings::checkedHttpsUrl(url);
    if (page.isEmpty()) {
        qCWarning(lcCloud) << "[OrvantConnectWidget::onOpenUrl]Not an https address:" << url;
        return;
    }
    QDesktopServices::openUrl(page);
}

// Resets both fields at once, whereas eventFilter() resets just the one that was pressed.
void OrvantConnectWidget::onClearWarningInfo()
{
    m_ui->m_lineEditVerCode->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    m_ui->m_lineEditConfirmVerCode->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    m_ui->m_labelHintVerCode->clear();
    m_ui->m_labelHintConfirmVerCode->clear();
}

void OrvantConnectWidget::onClearLineEditFilePathError() { }

// Sees the presses on both fields because the constructor installed the dialog as their filter.
// Reaching a field with the keyboard leaves its hint in place.
bool OrvantConnectWidget::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_ui->m_lineEditVerCode) {
            m_ui->m_labelHintVerCode->clear();
            m_ui->m_lineEditVerCode->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
        } else if (watched == m_ui->m_lineEditConfirmVerCode) {
            m_ui->m_labelHintConfirmVerCode->clear();
            m_ui->m_lineEditConfirmVerCode->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
        }
    }
    // The press is passed on rather than swallowed, so that the field can still take the focus and
    // place its cursor.
    return BaseDialog::eventFilter(watched, event);
}

}
