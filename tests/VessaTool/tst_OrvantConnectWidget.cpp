/*
 * Drives the verification code dialog from outside, typing into and clicking its child widgets by
 * object name, then reading back its texts, result and warnings. Settings reach the dialog through
 * a Setup.xml loaded into the shared ConfigureManager and through a user-scope QSettings store, so
 * both are put in place before a dialog is constructed. Warnings arrive through a recorder that
 * appends them to one list, which the tests inspect after each click. Set-up and tear-down around
 * each test row install and remove this shared state, so that no row sees what another left
 * behind.
 */
#include "ConfigureManager.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "OrvantConnectWidget.h"
#include "UrlCatcher.h"
#include "WarningDialog.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

using VessaTool::OrvantConnectWidget;
using VessaTool::WarningDialog;

namespace {

// The anchors of a label's rich text, and what it reads as.
struct RichText {
    // In document order, one entry per anchor fragment, so a link whose text changes format midway
    // would appear more than once.
    QStringList hrefs;
    QString plain;
};

// Parses the markup instead of matching it as a string, so tests compare what a reader sees and
// the decoded link targets, whatever tags surround them.
RichText readRichText(const QString& html)
{
    QTextDocument document;
    document.setHtml(html);
    RichText text { {}, document.toPlainText() };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            if (fragment.fragment().charFormat().isAnchor())
                text.hrefs.append(fragment.fragment().charFormat().anchorHref());
        }
    }
    return text;
}

}

// Qt Test runs the private slots as tests, and a slot with the suffix _data supplies the rows for
// its namesake. The helpers sit under plain private so that they are not run as tests.
class OrvantConnectWidgetTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before every data row, not just once per test function.
    void init()
    {
        m_shown.clear();
        WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_shown.append(message); });
        // Zero and zero select the Orvant-connect texts in English; a test wanting another brand
        // calls configure again before it builds its dialog.
        configure(0, 0);
    }

    // Runs after a failed row too, so the recorder, which captures this object, and the loaded
    // configuration do not outlive the row.
    void cleanup()
    {
        WarningDialog::setRecorder(nullptr);
        kel::ConfigureManager::Instance().clear();
        // escapesConfiguredSiteInLinks stores a site here, and leaving it would change the link
        // addresses that namesConfiguredBrand expects.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud")).clear();
    }

    void refusesCode_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("confirmation");
        QTest::addColumn<QString>("message");
        // Object name of the field expected to show the error state; empty when neither field
        // should.
        QTest::addColumn<QString>("marked");
        // The two entries also differ here, so this row fixes the order of checks: the empty field
        // is reported before the mismatch.
        QTest::newRow("code empty") << QString() << QStringLiteral("abc123") << QStringLiteral("Please input the verification code.")
                                    << QStringLiteral("m_lineEditVerCode");
        QTest::newRow("confirmation empty") << QStringLiteral("abc123") << QString() << QStringLiteral("Please input the confirm verification code.")
                                            << QStringLiteral("m_lineEditConfirmVerCode");
        // Both entries have six characters, an accepted length, so only the case-sensitive
        // comparison can refuse them.
        QTest::newRow("differ in case of one letter") << QStringLiteral("abc12D") << QStringLiteral("abc12d")
                                                      << QStringLiteral("The password you typed do not match.") << QString();
        // The entries are equal, so length alone is at fault. Together with the six character row
        // of acceptsCode this pins the lower limit at six.
        QTest::newRow("five characters") << QStringLiteral("abc12") << QStringLiteral("abc12") << QStringLiteral("Invalid verification code.") << QString();
    }

    void refusesCode()
    {
        QFETCH(QString, code);
        QFETCH(QString, confirmation);
        QFETCH(QString, message);
        QFETCH(QString, marked);
        OrvantConnectWidget dialog;
        dialog.show();
        // The expected warning position is computed from the dialog's position and size, so the
        // window has to be on screen first.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        type(dialog, code, confirmation);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);

        // Checked first because the at(0) calls below need an entry; it also demands that one
        // click gives a single warning.
        QCOMPARE(m_shown.size(), 1);
        QCOMPARE(m_shown.at(0).kind, 2);
        QCOMPARE(m_shown.at(0).text, message);
        QCOMPARE(m_shown.at(0).parent, &dialog);
        // Offset from the dialog's centre, using integer halves. A 400 by 300 dialog at (100, 100)
        // gives 100 + 200 - 155 = 145 and 100 + 150 - 60 = 190.
        QCOMPARE(m_shown.at(0).position, dialog.pos() + QPoint(dialog.width() / 2 - 155, dialog.height() / 2 - 60));
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.getVerifyCode(), QString());
        for (const QString& name : { QStringLiteral("m_lineEditVerCode"), QStringLiteral("m_lineEditConfirmVerCode") }) {
            auto* edit = dialog.findChild<kelui::MultiStateLineEdit*>(name);
            // By the second pass the first field has been clicked, so when the confirmation field
            // is the marked one, this also shows that clicking its neighbour leaves the error in
            // place.
            QCOMPARE(edit->property("state").toString(), name == marked ? QStringLiteral("Error") : QStringLiteral("Normal"));
            QTest::mouseClick(edit, Qt::LeftButton);
            QCOMPARE(edit->property("state").toString(), QStringLiteral("Normal"));
        }
    }

    void acceptsCode_data()
    {
        // The rows are the two ends of the accepted range, six and twelve characters.
        QTest::addColumn<QString>("code");
        QTest::newRow("six characters") << QStringLiteral("abc123");
        QTest::newRow("twelve characters") << QStringLiteral("abcdefABC123");
    }

    void acceptsCode()
    {
        QFETCH(QString, code);
        OrvantConnectWidget dialog;
        dialog.show();
        type(dialog, code, code);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm")), Qt::LeftButton);
        QVERIFY(m_shown.isEmpty());
        // result() returns an int, and QCOMPARE needs both sides to have the same type, hence the
        // cast.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.getVerifyCode(), code);
    }

    void takesOnlyTwelveLettersOrDigits()
    {
        OrvantConnectWidget dialog;
        dialog.show();
        auto* code = dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("m_lineEditVerCode"));
        // The space is dropped, leaving "abc"; the later "d-1_2" adds "d12", which makes "abcd12".
        QTest::keyClicks(code, QStringLiteral("ab c"));
        // An accented letter counts as a letter in Unicode, so this tells a filter for plain ASCII
        // letters from one that takes any letter.
        QTest::sendKeyEvent(QTest::Click, code, Qt::Key_Eacute, QStringLiteral("\u00e9"), Qt::NoModifier);
        QTest::keyClicks(code, QStringLiteral("d-1_2"));
        // The empty first argument sends no keys and leaves the code field as it was. The
        // confirmation gets thirteen letters, of which the last, "m", must be refused.
        type(dialog, QString(), QStringLiteral("abcdefghijklm"));
        QCOMPARE(dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("m_lineEditVerCode"))->text(), QStringLiteral("abcd12"));
        QCOMPARE(dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("m_lineEditConfirmVerCode"))->text(), QStringLiteral("abcdefghijkl"));
    }

    void namesConfiguredBrand_data()
    {
        QTest::addColumn<int>("versionType");
        QTest::addColumn<int>("translator");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("warningShown");
        QTest::addColumn<QString>("warning");
        // An empty list on a row with a warning means the label must hold plain text without
        // links.
        QTest::addColumn<QStringList>("links");
        const QString orvantTip
            = QStringLiteral("To enable Orvant-connect service,you need to create a verification code or edit the default verification code.");
        const QString calvexTip = QStringLiteral("To enable Calvex service,you need to create a verification code or edit the default verification code.");
        // Texts are compared exactly, so the missing spaces after the comma and full stop are part
        // of what is expected.
        QTest::newRow("Orvant-Connect, English") << 0 << 0 << orvantTip << true
                                                 << QStringLiteral("The Orvant-connect service will require internet access.Please read the \"Terms of "
                                                                   "Service\"and \"Privacy Policy\" before enabling the service.")
                                                 << QStringList { QStringLiteral("https://www.orvant-connect.com/views/terms/termsofservice.html"),
                                                        QStringLiteral("https://www.orvant-connect.com/views/terms/privacypolicy.html") };
        QTest::newRow("Calvex, English")
            << 1 << 0 << calvexTip << true
            << QStringLiteral(
                   "The Calvex service will require internet access.Please read the \"Terms of Service\"and \"Privacy Policy\" before enabling the service.")
            << QStringList { QStringLiteral("https://www.calvex.com/views/terms/qz_termsofservice.html"),
                   QStringLiteral("https://www.calvex.com/views/terms/qz_privacypolicy.html") };
        // Differs from the English row in the space before "and" as well as in having no links.
        QTest::newRow("Calvex, Chinese")
            << 1 << 1 << calvexTip << true
            << QStringLiteral(
                   "The Calvex service will require internet access.Please read the \"Terms of Service\" and \"Privacy Policy\" before enabling the service.")
            << QStringList();
        // The test returns once it has found the label hidden, so the empty warning and links are
        // not compared.
        QTest::newRow("Orvant-Connect, Chinese") << 0 << 1 << orvantTip << false << QString() << QStringList();
    }

    void namesConfiguredBrand()
    {
        QFETCH(int, versionType);
        QFETCH(int, translator);
        QFETCH(QString, tip);
        QFETCH(bool, warningShown);
        QFETCH(QString, warning);
        QFETCH(QStringList, links);
        configure(versionType, translator);
        OrvantConnectWidget dialog;
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Tips"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_labelTiPCode"))->text(), tip);
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_lableTipWarn"));
        // The dialog is not shown in this test, so isVisible() would be false in every row;
        // isHidden() reports only whether the label itself was hidden.
        QCOMPARE(label->isHidden(), !warningShown);
        if (!warningShown)
            return;
        if (links.isEmpty()) {
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QCOMPARE(label->text(), warning);
            return;
        }
        const RichText text = readRichText(label->text());
        QCOMPARE(text.plain, warning);
        QCOMPARE(text.hrefs, links);
    }

    void escapesConfiguredSiteInLinks()
    {
        // The address contains the literal characters "&lt;". Put into the markup unescaped, they
        // would be decoded and the link would read "a<b"; escaped as "&amp;lt;", they come back
        // unchanged.
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud"))
            .setValue(QStringLiteral("OrvantConnectSite"), QStringLiteral("https://example.test/a&lt;b"));
        OrvantConnectWidget dialog;
        const RichText text = readRichText(dialog.findChild<QLabel*>(QStringLiteral("m_lableTipWarn"))->text());
        QCOMPARE(text.hrefs,
            QStringList({ QStringLiteral("https://example.test/a&lt;b/views/terms/termsofservice.html"),
                QStringLiteral("https://example.test/a&lt;b/views/terms/privacypolicy.html") }));
    }

    void opensOnlyHttpsLinks()
    {
        UrlCatcher catcher;
        // Handlers for all four schemes route any opened address to the catcher, so a link wrongly
        // let through is recorded instead of reaching the desktop.
        for (const QString& scheme : { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"), QStringLiteral("javascript") })
            QDesktopServices::setUrlHandler(scheme, &catcher, "open");
        OrvantConnectWidget dialog;
        dialog.show();
        auto* label = dialog.findChild<QLabel*>(QStringLiteral("m_lableTipWarn"));
        // Each call accounts for one message and must precede it. Three are needed for the three
        // refused links below, and the test fails if one does not arrive.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not an https address")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not an https address")));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Not an https address")));
        Q_EMIT label->linkActivated(QStringLiteral("http://www.orvant-connect.com/views/terms/termsofservice.html"));
        Q_EMIT label->linkActivated(QStringLiteral("file:///etc/passwd"));
        Q_EMIT label->linkActivated(QStringLiteral("javascript:alert(1)"));
        QVERIFY(catcher.opened.isEmpty());
        // value(0) yields an empty string when there is no link, so the comparison below fails
        // cleanly instead of indexing out of range.
        const QString terms = readRichText(label->text()).hrefs.value(0);
        Q_EMIT label->linkActivated(terms);
        QCOMPARE(catcher.opened, QList<QUrl>({ QUrl(terms) }));
        QVERIFY(dialog.isVisible());
        // Handlers are registered for the whole process, so they are removed before later tests
        // run.
        for (const QString& scheme : { QStringLiteral("https"), QStringLiteral("http"), QStringLiteral("file"), QStringLiteral("javascript") })
            QDesktopServices::unsetUrlHandler(scheme);
    }

private:
    // Note the order: configure(1, 0) writes VersionType 1 and Translator 0, although Translator
    // comes first in the file. Opening with WriteOnly truncates, so a second call replaces the
    // earlier settings.
    void configure(int versionType, int translator)
    {
        QFile setup(m_folder.filePath(QStringLiteral("Setup.xml")));
        QVERIFY(setup.open(QIODevice::WriteOnly));
        setup.write("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Translator>\n<Value>" + QByteArray::number(translator)
            + "</Value>\n</Translator>\n<VersionType>\n<Value>" + QByteArray::number(versionType) + "</Value>\n</VersionType>\n</Setup>\n");
        // Closing flushes the buffered text to disk, which must happen before load reads the file
        // by name.
        setup.close();
        QVERIFY(kel::ConfigureManager::Instance().load(setup.fileName()));
    }

    // Sends key presses instead of setting the text, so the fields' own input limits apply. Keys
    // add to what a field already holds.
    void type(OrvantConnectWidget& dialog, const QString& code, const QString& confirmation)
    {
        QTest::keyClicks(dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("m_lineEditVerCode")), code);
        QTest::keyClicks(dialog.findChild<kelui::MultiStateLineEdit*>(QStringLiteral("m_lineEditConfirmVerCode")), confirmation);
    }

    QTemporaryDir m_folder;
    // Warnings recorded since init emptied the list, oldest first.
    QList<WarningDialog::Message> m_shown;
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included here.
QTEST_MAIN(OrvantConnectWidgetTest)
#include "tst_OrvantConnectWidget.moc"
