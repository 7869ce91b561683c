#include "ToolsApplication.h"

#include "ToolLogging.h"

#include "ConfigureManager.h"
#include "Core/File.h"
#include "Dialogs/BaseDialog.h"
#include "InitGuiModule.h"
#include "LanaguageManager.h"
#include "PublicControlFunc.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QHelpEvent>
#include <QIcon>
#include <QLabel>
#include <QPluginLoader>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTextCodec>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include <exception>
#include <utility>

namespace {

constexpr int minimumScreenWidth = 1024;
constexpr int minimumScreenHeight = 768;
constexpr unsigned int languageWithTahoma = 10;
constexpr unsigned int languageWithBatang = 9;

kel::ToolsApplication::NoticeHandler& noticeHandler()
{
    static kel::ToolsApplication::NoticeHandler handler;
    return handler;
}

kel::ToolsApplication::NoticeHandler answeringHandler(void (QDialog::*answer)())
{
    return [answer](kelui::BaseDialog& notice) {
        QTimer::singleShot(0, &notice, answer);
        return notice.exec();
    };
}

QString defaultFamily() { return QStringLiteral("Microsoft YaHei"); }

QFont applicationFont(const QString& family)
{
    QFont font(family, 9);
    font.setStyleHint(QFont::AnyStyle, QFont::PreferAntialias);
    // Whole-pixel advances: the stand-in for the named font then sets the device table's
    // serial numbers and addresses within the widths its columns were designed for.
    font.setHintingPreference(QFont::PreferFullHinting);
    return font;
}

// A label that shows its text as markup shows the tip the same way.
bool showsMarkup(QObject* receiver, const QString& text)
{
    const auto* label = qobject_cast<const QLabel*>(receiver);
    return label && (label->textFormat() == Qt::RichText || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text)));
}

// Widgets with a tool tip show their own text as the tip, except edits, whose text is input.
// Other texts, such as a device's entry in a combo box, show as the characters they are.
bool showOwnTextAsToolTip(QObject* receiver, QEvent* event)
{
    if (receiver->property("toolTip").isNull() || receiver->inherits("QLineEdit"))
        return false;
    for (const char* name : { "text", "currentText" }) {
        const QVariant text = receiver->property(name);
        if (!text.isNull()) {
            const QString tip = text.toString();
            QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), showsMarkup(receiver, tip) ? tip : kelui::PlainTextForDisplay(tip));
            return true;
        }
    }
    return false;
}

}

namespace kel {

ToolsApplication::ToolsApplication(int& argc, char** argv, const QString& appId)
    : QtSingleApplication(argc, argv, appId)
{
    const QByteArray answer = qgetenv("VESSA_ANSWER_NOTICES");
    if (answer == "accept")
        setNoticeHandler(answeringHandler(&QDialog::accept));
    else if (answer == "reject")
        setNoticeHandler(answeringHandler(&QDialog::reject));
}

ToolsApplication::~ToolsApplication() = default;

bool ToolsApplication::notify(QObject* receiver, QEvent* event)
{
    // Widgets keep the fonts the skin gave them when the application font changes.
    if (event->type() == QEvent::ApplicationFontChange)
        return true;
    if (event->type() == QEvent::ToolTip && showOwnTextAsToolTip(receiver, event))
        return true;
    try {
        return QtSingleApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        qCWarning(lcApplication, "[ToolsApplication::notify]Event %d to %s ended in an exception: %s", int(event->type()), receiver->metaObject()->className(),
            exception.what());
    } catch (...) {
        qCWarning(lcApplication, "[ToolsApplication::notify]Event %d to %s ended in an exception.", int(event->type()), receiver->metaObject()->className());
    }
    return false;
}

bool ToolsApplication::init()
{
    // A folder whose name is no text reads back as the name of another folder: nothing beside the
    // program is found there, and the toolkit refuses to write under the altered name.
    if (!kelui::File::CanBeEncoded(kelui::GetTargetPath()))
        qCWarning(lcApplication,
            "[ToolsApplication::init]The program's folder %s has a name that is no text: the files beside the program can be neither read nor written.",
            qUtf8Printable(kelui::GetTargetPath()));
    // The configuration names the skin and the language, so it comes first; the codec is set
    // before the locale.
    loadConfigure();
    setDefaultFont();
    loadSkin();
    loadStyle();
    initCodecAndLocale();
    return checkSingleInstance() && checkScreenSize();
}

void ToolsApplication::loadConfigure() { ConfigureManager::Instance().load(kelui::GetTargetPathFile(QStringLiteral("Setup.xml"))); }

void ToolsApplication::setDefaultFont()
{
    substituteMissingFonts(QFontDatabase().families());
    setFont(applicationFont(defaultFamily()));
}

void ToolsApplication::substituteMissingFonts(const QStringList& installedFamilies)
{
    // Left to fontconfig, a family it does not know falls back to a Latin font far wider than the
    // one the column widths and forms were laid out for, and Chinese to whatever font has the
    // glyphs: the e-mail page's addresses, in "Microsoft YaHei UI", came out in DejaVu Sans Bold.
    // Qt looks substitutes up in any case, as fontconfig matches families.
    const QStringList chineseSans { QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Source Han Sans SC"),
        QStringLiteral("Droid Sans Fallback") };
    const QStringList latinSans { QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans") };
    const std::pair<QString, QStringList> namedFamilies[] = {
        { defaultFamily(), chineseSans },
        { QStringLiteral("Microsoft YaHei UI"), chineseSans },
        { QStringLiteral("Arial"), latinSans },
        { QStringLiteral("Tahoma"), { QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans") } },
        { QStringLiteral("Batang"),
            QStringList { QStringLiteral("Noto Serif CJK KR"), QStringLiteral("UnBatang"), QStringLiteral("Baekmuk Batang"), QStringLiteral("NanumMyeongjo") }
                + chineseSans },
    };
    for (const auto& named : namedFamilies) {
        if (installedFamilies.contains(named.first, Qt::CaseInsensitive))
            continue;
        QStringList installedStandIns;
        for (const QString& standIn : named.second) {
            if (installedFamilies.contains(standIn, Qt::CaseInsensitive))
                installedStandIns << standIn;
        }
        if (!installedStandIns.isEmpty())
            QFont::insertSubstitutions(named.first, installedStandIns);
    }
}

void ToolsApplication::loadSkin()
{
    QString name = QStringLiteral("CommonSkin");
    if (const Configure* skin = ConfigureManager::Instance().find(ConfigureManager::Skin))
        name = skin->getValue();
    if (findSkinPlugin(name, kelui::GetTargetPath() + QStringLiteral("plugins/skins/")))
        qWarning("[Tool]LoadSkin = %s Success", qUtf8Printable(name));
    else
        qWarning("[Tool]LoadSkin = %s failed", qUtf8Printable(name));
}

void ToolsApplication::loadStyle()
{
    if (QStyle* style = QStyleFactory::create(QStringLiteral("CommonStyle")))
        setStyle(style);
    else
        qCDebug(lcApplication, "[ToolsApplication::loadStyle]The CommonStyle does not exist.");

    const QString toolkitFolder = QStringLiteral(":/MovraDesk/Qss/Qss/MovraGUIToolkit/");
    QStringList toolkitSheets = QDir(toolkitFolder).entryList(QDir::Files, QDir::NoSort);
    toolkitSheets.removeAll(QStringLiteral("MacSpecial.qss"));
    setStyleSheet(kelui::File::ReadAll(toolkitSheets, toolkitFolder) + kelui::File::ReadAll(QStringLiteral(":/MovraDesk/Qss/Qss/VessaTool/VessaTool.qss")));
}

void ToolsApplication::initCodecAndLocale()
{
    kelui::InitGuiTextCodec(QTextCodec::codecForLocale());
    // The language manager reads the configured language and installs its translations now.
    const LanaguageManager& language = LanaguageManager::Instance();
    if (language.getLanguage() == languageWithTahoma)
        setFont(applicationFont(QStringLiteral("Tahoma")));
    else if (language.getLanguage() == languageWithBatang)
        setFont(applicationFont(QStringLiteral("Batang")));
    kelui::InitGuiLocale(language.getLocale());
}

ISkinPlugin* ToolsApplication::findSkinPlugin(const QString& name, const QString& folder)
{
    if (name.isNull())
        return nullptr;
    const QStringList entries = QDir(folder).entryList(QDir::Files, QDir::NoSort);
    for (const QString& entry : entries) {
        QPluginLoader loader(QDir::cleanPath(folder + QLatin1Char('/') + entry));
        if (!loader.isLoaded() && !loader.load())
            continue;
        auto* skin = qobject_cast<ISkinPlugin*>(loader.instance());
        if (skin && skin->skinNames().contains(name))
            return skin;
    }
    return nullptr;
}

bool ToolsApplication::screensReachMinimumSize(const QVector<QRect>& screenGeometries)
{
    bool wideEnough = false;
    bool highEnough = false;
    for (const QRect& geometry : screenGeometries) {
        wideEnough = wideEnough || geometry.x() + geometry.width() >= minimumScreenWidth;
        highEnough = highEnough || geometry.y() + geometry.height() >= minimumScreenHeight;
    }
    return wideEnough && highEnough;
}

void ToolsApplication::setNoticeHandler(NoticeHandler handler) { noticeHandler() = std::move(handler); }

int ToolsApplication::execNotice(kelui::BaseDialog& notice)
{
    const NoticeHandler& handler = noticeHandler();
    return handler ? handler(notice) : notice.exec();
}

bool ToolsApplication::checkSingleInstance()
{
    if (!isRunning())
        return true;
    runNotice(false, tr("VESSA is already running."));
    return false;
}

bool ToolsApplication::checkScreenSize()
{
    QVector<QRect> geometries;
    const QList<QScreen*> all = screens();
    for (const QScreen* screen : all)
        geometries.append(screen->geometry());
    if (screensReachMinimumSize(geometries)) {
        setWindowIcon(QIcon(QStringLiteral(":/kelui/complex/Images/System/Complex/calculate.png")));
        return true;
    }
    return runNotice(true, tr("Display resolution less than 1024*768,are you sure to start the program?")) == QDialog::Accepted;
}

int ToolsApplication::runNotice(bool confirmAndCancel, const QString& message)
{
    kelui::BaseDialog notice(false, false, false, false, true, confirmAndCancel, confirmAndCancel);
    notice.setBottomVisible(confirmAndCancel);
    notice.setObjectName(QStringLiteral("APP_WARNINGDLG"));
    notice.setTitle(tr("Hint"));
    notice.setDefaultText(message);
    notice.setFixedSize(400, 256);
    return execNotice(notice);
}

}
