/*
 * Checks the security notice shown before an e-mail step: its fixed frameless look, the address of
 * its policy link, the result each way of closing it gives, and what a click on the link opens.
 * The link is built from a site kept in a settings file, which the tests write before making the
 * dialog and cleanup empties afterwards. Clicks on the link go to a catcher registered as the
 * desktop's URL handler, so no browser starts.
 */
#include "EmailSecurityTipDialog.h"
#include "PaneTesting.h"
#include "UrlCatcher.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QtTest>

using VessaTool::EmailSecurityTipDialog;

namespace {

// Begins with a slash, so the site in front of it has to end without one.
const QString PolicyPath = QStringLiteral("/en/Auxiliary-column/Privacy-Policy");

// Returned by value although QSettings cannot be copied: the object is built directly in the
// caller. The temporary lives until the end of the calling statement and writes its changes out
// when it is destroyed.
QSettings cloudFile() { return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud")); }

}

class EmailSecurityTipDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(loadSkinPictures()); }

    // Runs after each data row, so a site set for one row does not reach the next. It clears the
    // whole file, not just the site.
    void cleanup() { cloudFile().clear(); }

    void isAFixedFramelessNotice()
    {
        EmailSecurityTipDialog notice;
        QCOMPARE(notice.objectName(), QStringLiteral("Email_SecurityTip_Dialog"));
        QVERIFY(notice.windowFlags() & Qt::FramelessWindowHint);
        // Equal minimum and maximum sizes are what keep the notice from being resized.
        QCOMPARE(notice.minimumSize(), QSize(568, 300));
        QCOMPARE(notice.maximumSize(), QSize(568, 300));
        auto* tip = notice.findChild<QLabel*>(QStringLiteral("tipLabel"));
        // "<Privacy Policy>" is part of the notice, not markup.
        QCOMPARE(tip->textFormat(), Qt::PlainText);
        QVERIFY(tip->text().contains(QStringLiteral("read our <Privacy Policy> carefully")));
        QVERIFY(
            showsPicture(notice.findChild<QLabel*>(QStringLiteral("iconLabel")), QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/warn.png")));
        auto* link = notice.findChild<QLabel*>(QStringLiteral("urlLabel"));
        QCOMPARE(link->text(), QStringLiteral("https://www.orvantis.com") + PolicyPath);
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(notice.findChild<QPushButton*>(QStringLiteral("nextBtn"))->text(), QStringLiteral("NEXT"));
        QCOMPARE(notice.findChild<QPushButton*>(QStringLiteral("closeBtn"))->text(), QStringLiteral("CLOSE"));
    }

    void linkFollowsTheMakerSiteSetting_data()
    {
        QTest::addColumn<QString>("site");
        QTest::addColumn<QString>("shown");
        // The trailing slash of the setting must go, or the address would hold two slashes before
        // the path.
        QTest::newRow("a private site") << "https://maker.example.test/"
                                        << "https://maker.example.test" + PolicyPath;
        QTest::newRow("plain http keeps the default") << "http://maker.example.test"
                                                      << "https://www.orvantis.com" + PolicyPath;
    }

    void linkFollowsTheMakerSiteSetting()
    {
        QFETCH(QString, site);
        QFETCH(QString, shown);
        // Has to come before the notice is made, since the address is read while it is built.
        cloudFile().setValue(QStringLiteral("MakerSite"), site);
        // The expected warning is announced before the dialog that causes it. Qt Test fails the
        // row if it does not come.
        if (!site.startsWith(QLatin1String("https:")))
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("maker's site is no https address")));
        EmailSecurityTipDialog notice;
        QCOMPARE(notice.findChild<QLabel*>(QStringLiteral("urlLabel"))->text(), shown);
    }

    void answersByItsButtons_data()
    {
        QTest::addColumn<QString>("press");
        QTest::addColumn<int>("result");
        QTest::newRow("NEXT accepts") << "nextBtn" << int(QDialog::Accepted);
        QTest::newRow("CLOSE rejects") << "closeBtn" << int(QDialog::Rejected);
        // An empty button name stands for the Escape key.
        QTest::newRow("Escape rejects") << QString() << int(QDialog::Rejected);
    }

    void answersByItsButtons()
    {
        QFETCH(QString, press);
        QFETCH(int, result);
        EmailSecurityTipDialog notice;
        // open returns at once, whereas exec would wait here for an answer that comes only further
        // down.
        notice.open();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        QSignalSpy finished(&notice, &QDialog::finished);
        if (press.isEmpty())
            QTest::keyClick(&notice, Qt::Key_Escape);
        else
            QTest::mouseClick(notice.findChild<QPushButton*>(press), Qt::LeftButton);
        // Exactly one signal: a button must not end the dialog twice.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(finished.at(0).at(0).toInt(), result);
        QVERIFY(!notice.isVisible());
    }

    void linkOpensOnlyAnHttpsPage()
    {
        UrlCatcher catcher;
        // All three schemes are caught, so an address that wrongly got through would show up in
        // the catcher instead of opening on the desktop.
        for (const QString& scheme : { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") })
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        EmailSecurityTipDialog notice;
        notice.show();
        QVERIFY(QTest::qWaitForWindowExposed(&notice));
        auto* link = notice.findChild<QLabel*>(QStringLiteral("urlLabel"));
        const QString page = link->text();
        // Clicked twice to show that the first click neither closes the notice nor uses up the
        // link.
        QTest::mouseClick(link, Qt::LeftButton);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(page), QUrl(page) }));
        QVERIFY(notice.isVisible());
        QCOMPARE(link->text(), page);

        // A catalogue may replace the address; what is not https never reaches the desktop.
        for (const QString& address : { QStringLiteral("http://www.example.test/policy"), QStringLiteral(" file:///etc/passwd ") }) {
            link->setText(address);
            // One announcement covers one message, so it is repeated for each address.
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not an https address")));
            QTest::mouseClick(link, Qt::LeftButton);
        }
        // Still the two pages from before; neither replaced address was added.
        QCOMPARE(catcher.opened.size(), 2);
        // The catcher is a local object, so the handlers are taken away before it is destroyed.
        for (const QString& scheme : { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file") })
            QDesktopServices::unsetUrlHandler(scheme);
    }
};

QTEST_MAIN(EmailSecurityTipDialogTest)
#include "tst_EmailSecurityTipDialog.moc"
