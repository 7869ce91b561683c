/*
 * Checks the application object on its own: tool tips, swallowed and throwing events, the screen
 * size rule, font substitutes, and the loading of skin, style and style sheets. One application is
 * built in main and shared by all tests through app(), so its style, skin, font and library paths
 * carry over from one test to the next. initTestCase() copies the plug-ins to a temporary folder
 * and makes it the target path; later tests write Setup.xml there and have the application read
 * it. The failure cases for skin and style run before the successful ones, and the full init()
 * comes last.
 */
#include "ToolsApplication.h"

#include "Core/File.h"
#include "Dialogs/BaseDialog.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"
#include "RunFolderCopy.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QToolTip>

#include <memory>
#include <stdexcept>

namespace {

using Rects = QVector<QRect>;

// Relative to the run folder; the closing slash matters because file names are appended directly.
const QString skinFolder = QStringLiteral("plugins/skins/");
const QString toolkitSheetFolder = QStringLiteral(":/MovraDesk/Qss/Qss/MovraGUIToolkit/");
const QString toolSheet = QStringLiteral(":/MovraDesk/Qss/Qss/VessaTool/VessaTool.qss");

// Counts what reaches it, and throws on the user event, as a widget with a faulty handler would.
class Receiver : public QWidget {
public:
    // Chooses what the user event does: return normally, throw a std::exception with a text, or
    // throw an int, which a handler for std::exception alone would miss.
    enum class Throw { Nothing, StandardException, AnythingElse };

    bool event(QEvent* event) override
    {
        // Counted before the base class handles it, so any font change that gets through delivery
        // shows in the count.
        if (event->type() == QEvent::ApplicationFontChange)
            ++fontChanges;
        if (event->type() == QEvent::User) {
            if (throwing == Throw::StandardException)
                throw std::runtime_error("receiver broke");
            if (throwing == Throw::AnythingElse)
                throw 42;
            // Reports the event as handled, so sendEvent() returns true when nothing is thrown;
            // the exception test relies on this for its second delivery.
            return true;
        }
        return QWidget::event(event);
    }

    Throw throwing = Throw::Nothing;
    int fontChanges = 0;
};

// Writes Setup.xml anew: WriteOnly truncates, so keys of an earlier test do not survive. The keys
// go in as they are and must be well-formed XML elements. The file is flushed and closed when the
// function returns, before a caller runs loadConfigure().
void writeSetup(const QString& folder, const QByteArray& keys)
{
    QFile file(QDir(folder).filePath(QStringLiteral("Setup.xml")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Setup>\n" + keys + "</Setup>\n");
}

// Builds the sheet the application should end up with: the toolkit's files in the resource
// folder's own unsorted order, without MacSpecial.qss, then the tool's sheet. It reads Qt
// resources, so it gives the full text only once the plug-ins that carry them are loaded.
QString expectedStyleSheet()
{
    QStringList toolkitSheets = QDir(toolkitSheetFolder).entryList(QDir::Files, QDir::NoSort);
    toolkitSheets.removeAll(QStringLiteral("MacSpecial.qss"));
    return kelui::File::ReadAll(toolkitSheets, toolkitSheetFolder) + kelui::File::ReadAll(toolSheet);
}

}

// Lets QFETCH and addColumn carry the enum in a QVariant; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Receiver::Throw)

class tst_ToolsApplication : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs the slots in the order they are declared, so moving a declaration changes the
    // state a test starts from.
    void initTestCase();
    void cleanup();

    void toolTipShowsTheWidgetsOwnText_data();
    void toolTipShowsTheWidgetsOwnText();
    void applicationFontChangeIsSwallowed();
    void exceptionInDeliveryIsLoggedAndUnhandled_data();
    void exceptionInDeliveryIsLoggedAndUnhandled();
    void screenSizeRule_data();
    void screenSizeRule();
    void missingDefaultFontIsSubstituted_data();
    void missingDefaultFontIsSubstituted();
    void defaultFontRendersWithTheInstalledStandIn();

    // In this order: the process has no style and no skin resources until these tests load them.
    void missingStyleKeepsTheCurrentOne();
    void unknownSkinIsLoggedAndNotLoaded();
    void findSkinPluginMatchesListedNamesOnly_data();
    void findSkinPluginMatchesListedNamesOnly();
    void configuredSkinIsLoaded();
    void styleAndStyleSheetsComeFromThePlugins();
    void initAsksAboutASmallScreen_data();
    void initAsksAboutASmallScreen();

private:
    kel::ToolsApplication* app() const { return static_cast<kel::ToolsApplication*>(qApp); }

    QTemporaryDir m_runFolder;
};

void tst_ToolsApplication::initTestCase()
{
    // Some lines under test are debug lines, which stay off unless asked.
    QLoggingCategory::setFilterRules(QStringLiteral("quillon.core.debug=true\nvessatool.application.debug=true"));
    QVERIFY(m_runFolder.isValid());
    QVERIFY(copyRunFolder(m_runFolder.path(), QStringLiteral("plugins")));
    // Entries that are no skin: a text file and a plug-in of another kind.
    QFile junk(m_runFolder.filePath(skinFolder + QStringLiteral("readme.txt")));
    QVERIFY(junk.open(QIODevice::WriteOnly));
    junk.write("not a plug-in");
    junk.close();
    // A real plug-in that loads but offers no skin, so the search has to tell plug-ins apart by
    // what they provide and not by whether they load.
    QVERIFY(QFile::copy(
        m_runFolder.filePath(QStringLiteral("plugins/styles/libCommonStyle.so")), m_runFolder.filePath(skinFolder + QStringLiteral("libAStyle.so"))));
    kelui::SetTargetPath(m_runFolder.path());
}

// Runs after every test, also a failed one. The handler set in initAsksAboutASmallScreen() refers
// to that function's locals, so it must not outlive the call.
void tst_ToolsApplication::cleanup() { kel::ToolsApplication::setNoticeHandler(nullptr); }

void tst_ToolsApplication::toolTipShowsTheWidgetsOwnText_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("toolTip");
    QTest::addColumn<QString>("shown");
    QTest::newRow("pushButtonShowsItsText") << QStringLiteral("button") << QStringLiteral("Refresh the list") << QStringLiteral("Refresh");
    QTest::newRow("comboBoxShowsItsCurrentText") << QStringLiteral("combo") << QStringLiteral("Pick one") << QStringLiteral("Chinese");
    QTest::newRow("lineEditKeepsItsToolTip") << QStringLiteral("edit") << QStringLiteral("IPv4 address") << QStringLiteral("IPv4 address");
    QTest::newRow("widgetWithoutTextKeepsItsToolTip") << QStringLiteral("plain") << QStringLiteral("Pane") << QStringLiteral("Pane");
    // A null tool tip leaves the widget without one, and an empty expected text means that no tip
    // may appear, although the button has a text of its own.
    QTest::newRow("buttonWithoutToolTipShowsNone") << QStringLiteral("button") << QString() << QString();
    // Shown as a reader sees it: an entry from a device is characters, a label's own markup is markup.
    QTest::newRow("markupEntryShowsAsCharacters") << QStringLiteral("markup combo") << QStringLiteral("Pick one") << QStringLiteral("<b>Cam</b>");
    QTest::newRow("richLabelShowsItsMarkup") << QStringLiteral("rich label") << QStringLiteral("Notice") << QStringLiteral("Note");
}

void tst_ToolsApplication::toolTipShowsTheWidgetsOwnText()
{
    QFETCH(QString, kind);
    QFETCH(QString, toolTip);
    QFETCH(QString, shown);
    // Hiding may take effect with a delay, so the test waits; a tip left from the previous row
    // would otherwise be taken for this one's.
    QToolTip::hideText();
    QTRY_VERIFY(!QToolTip::isVisible());

    std::unique_ptr<QWidget> widget;
    if (kind == QLatin1String("button")) {
        widget.reset(new QPushButton(QStringLiteral("Refresh")));
    } else if (kind == QLatin1String("combo")) {
        auto* combo = new QComboBox;
        combo->addItems({ QStringLiteral("Chinese"), QStringLiteral("English") });
        widget.reset(combo);
    } else if (kind == QLatin1String("markup combo")) {
        auto* combo = new QComboBox;
        combo->addItem(QStringLiteral("<b>Cam</b>"));
        widget.reset(combo);
    } else if (kind == QLatin1String("rich label")) {
        widget.reset(new QLabel(QStringLiteral("<b>Note</b>")));
    } else if (kind == QLatin1String("edit")) {
        widget.reset(new QLineEdit(QStringLiteral("192.0.2.1")));
    } else {
        widget.reset(new QWidget);
    }
    if (!toolTip.isNull())
        widget->setToolTip(toolTip);
    widget->resize(120, 30);
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));

    // The help event is sent directly, so the test needs no mouse movement and no hover delay; the
    // point lies inside the 120 x 30 widget.
    QHelpEvent help(QEvent::ToolTip, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(widget.get(), &help);
    if (shown.isEmpty()) {
        QVERIFY(!QToolTip::isVisible());
    } else {
        QTRY_VERIFY(QToolTip::isVisible());
        QString seen = QToolTip::text();
        // Compares what a reader sees and not the raw string. For the markup combo box the result
        // must still be "<b>Cam</b>"; had the entry been passed on as markup, the document would
        // turn it into "Cam" and the comparison would fail. For the rich label "<b>Note</b>"
        // becomes "Note", as expected.
        if (Qt::mightBeRichText(seen)) {
            QTextDocument document;
            document.setHtml(seen);
            seen = document.toPlainText();
        }
        QCOMPARE(seen, shown);
    }
}

void tst_ToolsApplication::applicationFontChangeIsSwallowed()
{
    Receiver receiver;
    QEvent change(QEvent::ApplicationFontChange);
    // Delivery must report success although the receiver never sees the event, which the count at
    // the end shows.
    QVERIFY(QCoreApplication::sendEvent(&receiver, &change));
    QFont font = QApplication::font();
    font.setPointSize(font.pointSize() + 3);
    // The second way in: a real change of the application font makes Qt send the event to widgets
    // itself.
    QApplication::setFont(font);
    QCOMPARE(receiver.fontChanges, 0);
}

void tst_ToolsApplication::exceptionInDeliveryIsLoggedAndUnhandled_data()
{
    QTest::addColumn<Receiver::Throw>("throwing");
    QTest::addColumn<QString>("logged");
    QTest::newRow("standardException") << Receiver::Throw::StandardException << QStringLiteral("receiver broke");
    QTest::newRow("anythingElse") << Receiver::Throw::AnythingElse << QString();
}

void tst_ToolsApplication::exceptionInDeliveryIsLoggedAndUnhandled()
{
    QFETCH(Receiver::Throw, throwing);
    QFETCH(QString, logged);
    Receiver receiver;
    receiver.throwing = throwing;
    QEvent user(QEvent::User);
    // The expected line must arrive, or Qt Test fails the row. A thrown int has no text to look
    // for, so its row asks only for the prefix and the word "exception".
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^\\[ToolsApplication::notify\\].*exception.*") + logged));
    // False tells the sender that the event was not handled; the exception itself must not leave
    // sendEvent().
    QVERIFY(!QCoreApplication::sendEvent(&receiver, &user));

    // The same receiver gets the event again, to show that delivery still works after an
    // exception.
    receiver.throwing = Receiver::Throw::Nothing;
    QVERIFY(QCoreApplication::sendEvent(&receiver, &user));
}

// The rows fit a rule that takes the furthest right and bottom edges over all screens, measured
// from the origin, and asks for 1024 and 768. With a 1280 x 600 screen above an 800 x 600 one, the
// bottom edge is 600 + 600 = 1200, so the height suffices though neither screen is tall enough. A
// 1280 wide screen starting at -1280 ends at 0, which leaves 800 as the furthest right edge: too
// narrow.
void tst_ToolsApplication::screenSizeRule_data()
{
    QTest::addColumn<Rects>("screens");
    QTest::addColumn<bool>("enough");
    QTest::newRow("wideScreenBesideTallScreen") << Rects { QRect(0, 0, 1280, 700), QRect(1280, 0, 800, 800) } << true;
    QTest::newRow("single1280x720") << Rects { QRect(0, 0, 1280, 720) } << false;
    QTest::newRow("exactly1024x768") << Rects { QRect(0, 0, 1024, 768) } << true;
    QTest::newRow("onePixelTooNarrow") << Rects { QRect(0, 0, 1023, 768) } << false;
    QTest::newRow("onePixelTooLow") << Rects { QRect(0, 0, 1024, 767) } << false;
    QTest::newRow("screenBelowGivesTheHeight") << Rects { QRect(0, 0, 1280, 600), QRect(0, 600, 800, 600) } << true;
    QTest::newRow("screenLeftOfOriginEndsAtZero") << Rects { QRect(-1280, 0, 1280, 1024), QRect(0, 0, 800, 600) } << false;
    QTest::newRow("noScreens") << Rects() << false;
}

void tst_ToolsApplication::screenSizeRule()
{
    QFETCH(Rects, screens);
    QFETCH(bool, enough);
    QCOMPARE(kel::ToolsApplication::screensReachMinimumSize(screens), enough);
}

void tst_ToolsApplication::missingDefaultFontIsSubstituted_data()
{
    const QString named = QStringLiteral("Microsoft YaHei");
    const QString wenQuanYi = QStringLiteral("WenQuanYi Micro Hei");
    const QString noto = QStringLiteral("Noto Sans CJK SC");
    const QString dejaVu = QStringLiteral("DejaVu Sans");
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("installed");
    QTest::addColumn<QStringList>("substitutes");
    QTest::newRow("missingWithStandIn") << named << QStringList { dejaVu, wenQuanYi } << QStringList { wenQuanYi };
    // The installed list has the fonts the other way round, so the order of the result comes from
    // the preference and not from what is installed.
    QTest::newRow("closestStandInFirst") << named << QStringList { noto, wenQuanYi } << QStringList { wenQuanYi, noto };
    QTest::newRow("standInInAnotherCase") << named << QStringList { QStringLiteral("wenquanyi micro hei") } << QStringList { wenQuanYi };
    QTest::newRow("namedFontInstalled") << named << QStringList { named, wenQuanYi } << QStringList();
    QTest::newRow("noStandInInstalled") << named << QStringList { dejaVu } << QStringList();
    // As the e-mail page's addresses name it.
    QTest::newRow("uiFamilyInAnotherCase") << QStringLiteral("Microsoft yahei UI") << QStringList { dejaVu, wenQuanYi } << QStringList { wenQuanYi };
    QTest::newRow("latinFamily") << QStringLiteral("Arial") << QStringList { dejaVu, wenQuanYi } << QStringList { dejaVu };
}

void tst_ToolsApplication::missingDefaultFontIsSubstituted()
{
    QFETCH(QString, family);
    QFETCH(QStringList, installed);
    QFETCH(QStringList, substitutes);
    // Qt keeps substitutes in one table for the whole process and adds to what is there, so
    // entries for the family are removed before the call and again after the comparison.
    QFont::removeSubstitutions(family);
    kel::ToolsApplication::substituteMissingFonts(installed);
    // Qt keeps substitute names in lower case.
    QStringList expected;
    for (const QString& substitute : substitutes)
        expected << substitute.toLower();
    QCOMPARE(QFont::substitutes(family), expected);
    QFont::removeSubstitutions(family);
}

void tst_ToolsApplication::defaultFontRendersWithTheInstalledStandIn()
{
    const QString standIn = QStringLiteral("WenQuanYi Micro Hei");
    if (QFontDatabase().families().contains(QStringLiteral("Microsoft YaHei")) || !QFontDatabase().families().contains(standIn))
        QSKIP("needs WenQuanYi Micro Hei installed and Microsoft YaHei missing, as on the Debian set-up");
    const QFont before = QApplication::font();
    app()->setDefaultFont();
    // The font keeps the name it was asked for, while QFontInfo tells which family is really used;
    // the two differ exactly when the substitute works.
    QCOMPARE(QApplication::font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(QFontInfo(QApplication::font()).family(), standIn);
    // A matching family name is not enough: the font in use must also have a glyph for the
    // character.
    QVERIFY(QFontMetrics(QApplication::font()).inFontUcs4(0x4E2D));
    QApplication::setFont(before);
}

void tst_ToolsApplication::missingStyleKeepsTheCurrentOne()
{
    const QString before = app()->style()->objectName();
    // Both messages are debug output, which arrives only because initTestCase() switched the
    // categories on; an expected message that stays away fails the test.
    QTest::ignoreMessage(QtDebugMsg, "[ToolsApplication::loadStyle]The CommonStyle does not exist.");
    QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^Unable to open :/MovraDesk/Qss/Qss/VessaTool/VessaTool.qss")));
    app()->loadStyle();
    QCOMPARE(app()->style()->objectName(), before);
    QCOMPARE(app()->styleSheet(), QString());
}

void tst_ToolsApplication::unknownSkinIsLoggedAndNotLoaded()
{
    // The file must be written before loadConfigure(), and that must run before loadSkin(), which
    // then tries the name just read.
    writeSetup(m_runFolder.path(), "<Skin><Value>NoSuchSkin</Value></Skin>\n");
    app()->loadConfigure();
    QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = NoSuchSkin failed");
    app()->loadSkin();
}

void tst_ToolsApplication::findSkinPluginMatchesListedNamesOnly_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("found");
    QTest::newRow("listedName") << QStringLiteral("CommonSkin") << true;
    QTest::newRow("otherCase") << QStringLiteral("commonskin") << false;
    QTest::newRow("unlistedName") << QStringLiteral("NoSuchSkin") << false;
    QTest::newRow("emptyName") << QStringLiteral("") << false;
    QTest::newRow("nullName") << QString() << false;
}

// Searches the real skin folder, where the text file and the style plug-in from initTestCase() lie
// beside the skins, so each row also passes over entries that are no skin.
void tst_ToolsApplication::findSkinPluginMatchesListedNamesOnly()
{
    QFETCH(QString, name);
    QFETCH(bool, found);
    ISkinPlugin* skin = kel::ToolsApplication::findSkinPlugin(name, kelui::GetTargetPath() + skinFolder);
    QCOMPARE(skin != nullptr, found);
    if (skin)
        QVERIFY(skin->skinNames().contains(name));
}

void tst_ToolsApplication::configuredSkinIsLoaded()
{
    // This setup names no skin and replaces the one that named NoSuchSkin, so CommonSkin must be
    // loaded without being asked for.
    writeSetup(m_runFolder.path(), "<Translator><Value>0</Value></Translator>\n");
    app()->loadConfigure();
    QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = CommonSkin Success");
    app()->loadSkin();
    // The log line alone could be wrong; the image exists only when the skin's resources are
    // registered.
    QVERIFY(QFile::exists(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));
}

void tst_ToolsApplication::styleAndStyleSheetsComeFromThePlugins()
{
    // Added only here, because missingStyleKeepsTheCurrentOne() needs a process that cannot find
    // the style yet.
    QCoreApplication::addLibraryPath(m_runFolder.filePath(QStringLiteral("plugins")));
    app()->loadStyle();
    // With a style sheet set, the application's style wraps the one set; the skin's accent shows through.
    QCOMPARE(app()->style()->standardPalette().color(QPalette::Highlight), QColor(0x2D, 0x8C, 0xF0));

    const QString sheet = app()->styleSheet();
    QVERIFY(sheet.contains(QLatin1String("APP_WARNINGDLG")));
    // The tool's sheet must come last, since between rules of equal weight the later one wins and
    // the tool could not override the toolkit otherwise.
    QVERIFY(sheet.endsWith(kelui::File::ReadAll(toolSheet)));
    QVERIFY(!sheet.contains(kelui::File::ReadAll(toolkitSheetFolder + QStringLiteral("MacSpecial.qss"))));
    QCOMPARE(sheet, expectedStyleSheet());
}

void tst_ToolsApplication::initAsksAboutASmallScreen_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("accepted") << int(QDialog::Accepted) << true;
    QTest::newRow("declined") << int(QDialog::Rejected) << false;
}

void tst_ToolsApplication::initAsksAboutASmallScreen()
{
    QFETCH(int, answer);
    QFETCH(bool, goesOn);
    // The offscreen platform has one screen of 800 x 600.
    QStringList messages;
    // Stands in for the user: the application hands over the notice, and the returned number
    // counts as the dialog's result.
    kel::ToolsApplication::setNoticeHandler([&](kelui::BaseDialog& notice) {
        const QLabel* label = notice.findChild<QLabel*>(QStringLiteral("m_labelNULL"));
        const QPushButton* confirm = notice.findChild<QPushButton*>(QStringLiteral("btnConfirm"));
        const QPushButton* cancel = notice.findChild<QPushButton*>(QStringLiteral("btnCancel"));
        // The text is recorded only when the notice has the expected name, title, size and both
        // buttons, so any mismatch shows below as a missing message. isHidden() asks about the
        // button itself, where isVisible() would also need the notice to be on screen.
        if (notice.objectName() == QLatin1String("APP_WARNINGDLG") && notice.windowTitle() == QLatin1String("Hint") && notice.size() == QSize(400, 256) && label
            && confirm && !confirm->isHidden() && cancel && !cancel->isHidden())
            messages.append(label->text());
        return answer;
    });
    QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = CommonSkin Success");
    QCOMPARE(app()->init(), goesOn);
    // One entry exactly: the question must be asked, and asked once. Locale and font are checked
    // after it for both answers.
    QCOMPARE(messages, QStringList { QStringLiteral("Display resolution less than 1024*768,are you sure to start the program?") });
    QCOMPARE(kelui::GetGuiLocale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(QApplication::font().family(), QStringLiteral("Microsoft YaHei"));
    QCOMPARE(QApplication::font().pointSize(), 9);
}

int main(int argc, char* argv[])
{
    // Must exist before the tests run, as app() casts qApp to this type and widgets need an
    // application object.
    kel::ToolsApplication app(argc, argv, QStringLiteral("tst_ToolsApplication"));
    tst_ToolsApplication test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ToolsApplication.moc"
