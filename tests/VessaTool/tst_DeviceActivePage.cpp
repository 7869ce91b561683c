/*
 * Checks the notices a DeviceActivePage can display by showing a real page, calling one of its
 * init methods and reading the child widgets back by object name. The data function supplies one
 * row per notice, and notices() runs once per row on a fresh page. A separate test calls two init
 * methods on the same page, to catch state left over from the first. The expected pictures come
 * from skin resources, so if loading them fails in initTestCase, Qt Test skips the test functions.
 */
#include "DeviceActivePage.h"
#include "PaneTesting.h"

#include <QtTest>

#include <QLabel>

using VessaTool::DeviceActivePage;

enum class Notice { OneDevice, SeveralDevices, MixedSelection };
// Lets the enum travel through QVariant, which addColumn and QFETCH rely on. The macro has to
// stand at global scope.
Q_DECLARE_METATYPE(Notice)

namespace {
const QString NotActivatedPicture = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_not_activated.png");
const QString AbnormalPicture = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_abnormal.png");

// QLabel::text() returns the markup as it was set, so this wrapper must match the page's string
// character for character.
QString centred(const QString& text) { return QStringLiteral("<html><head/><body><p align=\"center\">") + text + QStringLiteral("</p></body></html>"); }
}

class tst_DeviceActivePage : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void notices_data();
    void notices();
    void notActivatedNoticeUndoesTheMixedOne();

private:
    // Searches the whole child tree by objectName and yields null when nothing matches. Callers
    // dereference the result directly, so the names must stay in step with the page.
    QLabel* label(const DeviceActivePage& page, const char* name) const { return page.findChild<QLabel*>(QLatin1String(name)); }
};

void tst_DeviceActivePage::initTestCase() { QVERIFY(loadSkinPictures()); }

void tst_DeviceActivePage::notices_data()
{
    QTest::addColumn<Notice>("notice");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("word1");
    QTest::addColumn<QString>("word2");
    QTest::addColumn<bool>("tipShown");
    QTest::addColumn<bool>("activeNowShown");
    QTest::addColumn<QString>("picture");

    const QString notActivated = centred(QStringLiteral("Device not activated"));
    // An empty word2 means the second label is expected to be hidden, so its text is not compared.
    QTest::newRow("one device") << Notice::OneDevice << centred(QStringLiteral("Device active")) << notActivated << QString() << true << true
                                << NotActivatedPicture;
    QTest::newRow("several devices") << Notice::SeveralDevices << centred(QStringLiteral("Batch devices active")) << notActivated << QString() << true << true
                                     << NotActivatedPicture;
    QTest::newRow("mixed selection") << Notice::MixedSelection << centred(QStringLiteral("Batch devices network parameters"))
                                     << QStringLiteral("Sorry,the devices you have chosen has not activated devices")
                                     << QStringLiteral("<html><head/><body><p>Note: please activate<span style=\"font-weight:600;\">the device</span>"
                                                       "to perform other operations</p></body></html>")
                                     << false << false << AbnormalPicture;
}

void tst_DeviceActivePage::notices()
{
    QFETCH(Notice, notice);
    QFETCH(QString, title);
    QFETCH(QString, word1);
    QFETCH(QString, word2);
    QFETCH(bool, tipShown);
    QFETCH(bool, activeNowShown);
    QFETCH(QString, picture);

    DeviceActivePage page;
    page.show();
    // isVisible() is true only when the ancestors are shown too, so the page must be on screen
    // before any visibility check.
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    switch (notice) {
    case Notice::OneDevice:
        page.initSingleActivePage();
        break;
    case Notice::SeveralDevices:
        page.initBatchActivePage();
        break;
    case Notice::MixedSelection:
        page.initMixedSelectionPage();
        break;
    }

    QCOMPARE(label(page, "m_labelNetPara")->text(), title);
    QCOMPARE(label(page, "m_labelWord1")->text(), word1);
    QCOMPARE(label(page, "m_labelWord2")->isVisible(), !word2.isEmpty());
    if (!word2.isEmpty())
        QCOMPARE(label(page, "m_labelWord2")->text(), word2);
    QCOMPARE(page.findChild<QWidget*>(QStringLiteral("m_tipWidget"))->isVisible(), tipShown);
    if (tipShown)
        QCOMPARE(label(page, "m_labelWord3")->text(), centred(QStringLiteral("The network parameters can be modified after the device is activated")));
    for (const char* name : { "m_labelActiveNow", "m_labelGrayline2", "m_labelGrayline3" })
        QCOMPARE(label(page, name)->isVisible(), activeNowShown);
    if (activeNowShown)
        QCOMPARE(label(page, "m_labelActiveNow")->text(), QStringLiteral("Active now"));
    QCOMPARE(label(page, "m_labelPicture")->pixmap(Qt::ReturnByValue).size(), QSize(100, 100));
    // Compares pixels, so the expected picture needs the same size, aspect mode and fast scaling
    // as the page uses; smooth scaling could give different pixels.
    QCOMPARE(label(page, "m_labelPicture")->pixmap(Qt::ReturnByValue).toImage(),
        QPixmap(picture).scaled(100, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage());
}

void tst_DeviceActivePage::notActivatedNoticeUndoesTheMixedOne()
{
    DeviceActivePage page;
    page.show();
    QVERIFY(QTest::qWaitForWindowExposed(&page));
    // The order matters: the mixed notice hides the tip and shows m_labelWord2, and the second
    // call must reverse both.
    page.initMixedSelectionPage();
    page.initSingleActivePage();

    QVERIFY(page.findChild<QWidget*>(QStringLiteral("m_tipWidget"))->isVisible());
    QVERIFY(label(page, "m_labelActiveNow")->isVisible());
    QVERIFY(!label(page, "m_labelWord2")->isVisible());
}

QTEST_MAIN(tst_DeviceActivePage)
#include "tst_DeviceActivePage.moc"
