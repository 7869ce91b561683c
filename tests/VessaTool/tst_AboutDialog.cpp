/*
 * Checks the about panel: its texts and hidden buttons, the manual it opens for each language, and
 * the notice it raises when the manual can't be opened. The outside world is replaced at two
 * points, the handler for "file" URLs and the tool's notice handler, so a test sees what would
 * have been opened or shown. The language reaches the panel through a Setup.xml that is written to
 * a temporary folder and loaded into the shared ConfigureManager. Because handlers, configuration
 * and working folder are all process-wide, init() and cleanup() set them and put them back around
 * every test row.
 */
#include "AboutDialog.h"
#include "ConfigureManager.h"
#include "ShadowMenu.h"
#include "ToolsApplication.h"
#include "WaitDeadline.h"

#include "Dialogs/BaseDialog.h"

#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

namespace {

// Stands in for the desktop: records the URLs it is asked to open.
class Desktop : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices finds this slot by its name at run time, so renaming it or changing its
    // parameter would still compile but leave the tests without a handler.
    void open(const QUrl& url) { opened.append(url); }
};

// Filled while the notice is still open and compared after it has closed. The starting values
// differ from the expected ones, so a callback that never ran makes the test fail.
struct NoticeSeen {
    bool shown = false;
    bool modal = false;
    QString objectName;
    QString title;
    QString text;
    QSize size;
    bool bottomShown = true;
    QStringList titleButtons;
    // -1 can't be a signal count, which keeps "not recorded" apart from "no signal yet".
    int coversAtShow = -1;
    int discoversAtShow = -1;
};

// The name must belong to a label under the content widget, as the result is used without a null
// check.
QString labelText(const AboutDialog& about, const char* name) { return about.getContentWidget()->findChild<QLabel*>(QLatin1String(name))->text(); }

QPushButton* button(const AboutDialog& about, const char* name) { return about.getContentWidget()->findChild<QPushButton*>(QLatin1String(name)); }

}

class tst_AboutDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();
    void showsNameAndVersionWithoutButtons();
    void opensManualOfTheLanguage_data();
    void opensManualOfTheLanguage();
    void reportsMissingManualUnderCover();
    void cornerButtonOpensTheManual();

private:
    void setTranslator(int language);

    QTemporaryDir m_folder;
    // cleanup() returns here, so the process doesn't stay in a folder that is removed with
    // m_folder.
    QString m_startFolder;
    Desktop m_desktop;
    int m_notices = 0;
    ModalDeadline m_modalDeadline;
};

void tst_AboutDialog::initTestCase()
{
    QVERIFY(m_folder.isValid());
    m_startFolder = QDir::currentPath();
}

void tst_AboutDialog::init()
{
    m_desktop.opened.clear();
    m_notices = 0;
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "open");
    // Counts the notice and then runs it modally, handing its result back as the notice's answer.
    kel::ToolsApplication::setNoticeHandler([this](kelui::BaseDialog& notice) {
        ++m_notices;
        return int(notice.exec());
    });
    // The configuration outlives a test, so each row starts again from language 0 instead of the
    // one the last row loaded.
    setTranslator(0);
}

void tst_AboutDialog::cleanup()
{
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // A test may have installed a handler that refers to its own local variables, so it must not
    // outlast that test.
    kel::ToolsApplication::setNoticeHandler(nullptr);
    QDir::setCurrent(m_startFolder);
}

// Overwrites the same Setup.xml on each call and loads it. A failed check in here leaves only this
// helper, though the test is still marked as failed.
void tst_AboutDialog::setTranslator(int language)
{
    const QString path = m_folder.filePath(QStringLiteral("Setup.xml"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(
        "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Translator>\n<Value>" + QByteArray::number(language) + "</Value>\n</Translator>\n</Setup>\n");
    // Closing writes out the buffered text before load() opens the file by its path.
    file.close();
    QVERIFY(kel::ConfigureManager::Instance().load(path));
    QCOMPARE(kel::ConfigureManager::Instance().getTranslator(), uint(language));
}

void tst_AboutDialog::showsNameAndVersionWithoutButtons()
{
    QWidget window;
    kelui::ShadowMenu menu(&window);
    AboutDialog about(&menu);
    menu.addAction(&about);
    menu.popup(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    QVERIFY(about.getContentWidget()->isVisible());

    QCOMPARE(labelText(about, "m_labNameValue"), QStringLiteral("Name: VESSA"));
    QCOMPARE(labelText(about, "m_labVersionValue"), QStringLiteral("Version: v3.0.0.50build20181022_049"));
    QCOMPARE(button(about, "m_conerBtn")->text(), QStringLiteral("User Help"));
    // isHidden() tells that the widget itself is hidden, whereas isVisible() would also be false
    // merely because a parent isn't shown.
    for (const char* name : { "m_conerBtn", "aboutbtn1", "aboutbtn2", "aboutLine1", "aboutLine2" })
        QVERIFY2(about.getContentWidget()->findChild<QWidget*>(QLatin1String(name))->isHidden(), name);
}

void tst_AboutDialog::opensManualOfTheLanguage_data()
{
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");

    QTest::newRow("English") << 0 << QStringLiteral("plain") << QStringLiteral("VESSA User Manual.pdf");
    QTest::newRow("Chinese") << 1 << QStringLiteral("plain") << QStringLiteral("VESSA用户手册.pdf");
    // An empty file name stands for the folder itself, which is what languages other than 0 and 1
    // are expected to open.
    QTest::newRow("other language opens the folder") << 5 << QStringLiteral("plain") << QString();
    // Characters that a URL text would take as a fragment, a query or an escape.
    QTest::newRow("English, folder with URL characters") << 0 << QStringLiteral("manual #1 ?100%") << QStringLiteral("VESSA User Manual.pdf");
    // Read as URL text, "#2" would begin a fragment and "%41" would turn into "A", so the opened
    // path would no longer match.
    QTest::newRow("Chinese, folder with URL characters") << 1 << QStringLiteral("说明 #2 %41") << QStringLiteral("VESSA用户手册.pdf");
    QTest::newRow("other language, folder with URL characters") << 2 << QStringLiteral("docs #3") << QString();
}

void tst_AboutDialog::opensManualOfTheLanguage()
{
    QFETCH(int, language);
    QFETCH(QString, folder);
    QFETCH(QString, file);

    setTranslator(language);
    // The manual is looked for in the working folder, wherever the program lies.
    const QString working = m_folder.filePath(folder);
    QVERIFY(QDir().mkpath(working));
    QVERIFY(QDir::setCurrent(working));
    const QString expected = file.isEmpty() ? QDir::currentPath() : QDir::currentPath() + QLatin1Char('/') + file;

    AboutDialog about;
    QSignalSpy covers(&about, &AboutDialog::signalCover);
    QSignalSpy discovers(&about, &AboutDialog::signalDiscover);
    // A spy that failed to connect would count 0 and let the checks for absent signals pass.
    QVERIFY(covers.isValid() && discovers.isValid());

    // No PDF is created in the folder, so success here rests on the handler taking the URL, not on
    // the file being there.
    QVERIFY(about.onGetHelp());
    QCOMPARE(m_desktop.opened.count(), 1);
    const QUrl url = m_desktop.opened.first();
    QVERIFY(url.isValid());
    QCOMPARE(url.scheme(), QStringLiteral("file"));
    QCOMPARE(url.toLocalFile(), expected);
    QCOMPARE(url, QUrl::fromLocalFile(expected));
    QCOMPARE(m_notices, 0);
    QCOMPARE(covers.count(), 0);
    QCOMPARE(discovers.count(), 0);
}

void tst_AboutDialog::reportsMissingManualUnderCover()
{
    // A desktop that cannot open the file.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_desktop, "noViewer");
    // Qt can't call the missing slot, warns and reports failure to the caller. The warning has to
    // be announced beforehand, and the test fails if it doesn't come.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("No such method .*noViewer")));

    AboutDialog about;
    QSignalSpy covers(&about, &AboutDialog::signalCover);
    QSignalSpy discovers(&about, &AboutDialog::signalDiscover);
    QVERIFY(covers.isValid() && discovers.isValid());
    NoticeSeen seen;
    kel::ToolsApplication::setNoticeHandler([&](kelui::BaseDialog& notice) {
        // exec() blocks, so the look at the notice is queued first and runs inside its event loop,
        // once it is on screen.
        QTimer::singleShot(0, &notice, [&] {
            seen.shown = notice.isVisible();
            seen.modal = QApplication::activeModalWidget() == &notice;
            seen.objectName = notice.objectName();
            seen.title = notice.windowTitle();
            seen.text = notice.findChild<QLabel*>(QStringLiteral("m_labelNULL"))->text();
            seen.size = notice.size();
            seen.bottomShown = notice.findChild<QWidget*>(QStringLiteral("m_BaseDialogBottom"))->isVisible();
            seen.coversAtShow = covers.count();
            seen.discoversAtShow = discovers.count();
            const QList<QToolButton*> buttons = notice.findChildren<QToolButton*>();
            for (const QToolButton* button : buttons) {
                if (button->isVisible())
                    seen.titleButtons.append(button->objectName());
            }
            if (auto* close = notice.findChild<QToolButton*>(QStringLiteral("btnClose")))
                QTest::mouseClick(close, Qt::LeftButton);
            // If the click didn't close the notice, this ends exec() so that the test can go on to
            // its checks.
            if (notice.isVisible())
                notice.reject();
        });
        return int(notice.exec());
    });

    QVERIFY(!about.onGetHelp());
    QVERIFY(seen.shown);
    QVERIFY(seen.modal);
    QCOMPARE(seen.objectName, QStringLiteral("APP_WARNINGDLG"));
    QCOMPARE(seen.title, QStringLiteral("Hint"));
    QCOMPARE(seen.text, QStringLiteral("No user manual found."));
    QCOMPARE(seen.size, QSize(350, 220));
    QVERIFY(!seen.bottomShown);
    QCOMPARE(seen.titleButtons, QStringList({ QStringLiteral("btnClose") }));
    // One cover and no discover while the notice is open, then one of each afterwards: the cover
    // goes up before the notice and comes off once it has closed.
    QCOMPARE(seen.coversAtShow, 1);
    QCOMPARE(seen.discoversAtShow, 0);
    QCOMPARE(covers.count(), 1);
    QCOMPARE(discovers.count(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void tst_AboutDialog::cornerButtonOpensTheManual()
{
    QVERIFY(QDir::setCurrent(m_folder.path()));
    QWidget window;
    kelui::ShadowMenu menu(&window);
    AboutDialog about(&menu);
    menu.addAction(&about);
    // The button is hidden by default, so it has to be shown before it can be clicked.
    about.setConerBtnVisible(true);
    menu.popup(QPoint(50, 50));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));

    QTest::mouseClick(button(about, "m_conerBtn"), Qt::LeftButton);
    // Comparing the whole list checks both the URL and that a single click opens it just once.
    QCOMPARE(m_desktop.opened, QList<QUrl>({ QUrl::fromLocalFile(QDir::currentPath() + QStringLiteral("/VESSA User Manual.pdf")) }));
}

QTEST_MAIN(tst_AboutDialog)
#include "tst_AboutDialog.moc"
