/*
 * Fills the about box with its texts and, on a help request, hands the configured language's
 * manual to the desktop, falling back to a notice framed by two signals.
 */
#include "AboutDialog.h"

#include "ConfigureManager.h"
#include "Dialogs/BaseDialog.h"
#include "ToolsApplication.h"

#include <QDesktopServices>
#include <QDir>
#include <QUrl>

namespace {

// Both numbers have to match what getTranslator() returns, since manualUrl() compares that value
// with them.
constexpr unsigned int languageEnglish = 0;
constexpr unsigned int languageChinese = 1;

// Kept as Unicode, not as code-page bytes: decoded with the locale's codec, bytes of the Chinese
// code page would name another file on any system whose locale is not Chinese.
QString chineseManualName() { return QStringLiteral("VESSA用户手册.pdf"); }

QUrl manualUrl(unsigned int language)
{
    // This is the process's working folder, not the executable's, so starting the tool elsewhere
    // changes where the manual is looked for.
    const QDir folder = QDir::current();
    if (language == languageEnglish)
        return QUrl::fromLocalFile(folder.filePath(QStringLiteral("VESSA User Manual.pdf")));
    if (language == languageChinese)
        return QUrl::fromLocalFile(folder.filePath(chineseManualName()));
    return QUrl::fromLocalFile(folder.absolutePath());
}

}

AboutDialog::AboutDialog(QObject* parent)
    : kelui::DialogAbout(parent)
{
    SetNameValue(tr("VESSA"));
    SetVersionValue(tr("v3.0.0.50build") + QStringLiteral("20181022_049"));
    setConerText(tr("User Help"));
    setBottomBtnsVisible(false);
    setConerBtnVisible(false);
    connect(this, &kelui::DialogAbout::signalConerBtnClicked, this, &AboutDialog::onGetHelp);
}

AboutDialog::~AboutDialog() = default;

bool AboutDialog::onGetHelp()
{
    // The URL is built anew on each call, so a changed language counts from the next request.
    if (QDesktopServices::openUrl(manualUrl(kel::ConfigureManager::Instance().getTranslator())))
        return true;

    kelui::BaseDialog notice(false, false, false, false, true, false, false);
    notice.setFixedSize(350, 220);
    notice.setTitle(tr("Hint"));
    notice.setBottomVisible(false);
    notice.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    notice.setDefaultText(tr("No user manual found."));
    // A return added between the two signals would leave a covered listener without its
    // signalDiscover().
    Q_EMIT signalCover();
    kel::ToolsApplication::execNotice(notice);
    Q_EMIT signalDiscover();
    return false;
}
