#include "ComboBox/ComboBox.h"
#include "ShownTip.h"

#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

using kelui::ComboBox;

namespace {

// Keeps the texts the box hands the style to draw in its field.
class RecordingStyle : public QProxyStyle {
public:
    RecordingStyle()
        : QProxyStyle(QStringLiteral("Fusion"))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == CE_ComboBoxLabel)
            drawnTexts.append(qstyleoption_cast<const QStyleOptionComboBox*>(option)->currentText);
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QStringList drawnTexts;
};

const QString Question = QStringLiteral("The name of the roommate you most familiar with.");

}

class tst_ComboBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longTextElidesWithWholeTextAsTip_data();
    void longTextElidesWithWholeTextAsTip();
};

void tst_ComboBox::longTextElidesWithWholeTextAsTip_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("ownTip");
    QTest::addColumn<bool>("elided");
    QTest::addColumn<QString>("tip");
    QTest::newRow("fits") << 800 << true << QString() << false << QString();
    QTest::newRow("too long") << 160 << true << QString() << true << Question;
    QTest::newRow("too long, disabled") << 160 << false << QString() << true << Question;
    QTest::newRow("too long, a tip of its own") << 160 << true << QStringLiteral("Pick a question") << true << QStringLiteral("Pick a question");
}

void tst_ComboBox::longTextElidesWithWholeTextAsTip()
{
    QFETCH(int, width);
    QFETCH(bool, enabled);
    QFETCH(QString, ownTip);
    QFETCH(bool, elided);
    QFETCH(QString, tip);
    RecordingStyle style;
    ComboBox box;
    box.setStyle(&style);
    box.addItem(QStringLiteral("You father's name."));
    box.addItem(Question);
    box.setCurrentIndex(1);
    box.setEnabled(enabled);
    box.setToolTip(ownTip);
    box.resize(width, 30);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));

    style.drawnTexts.clear();
    box.grab();
    QCOMPARE(style.drawnTexts.size(), 1);
    const QString shown = style.drawnTexts.constFirst();
    if (elided) {
        QVERIFY2(shown.endsWith(QChar(0x2026)) && Question.startsWith(shown.chopped(1)), qPrintable(shown));
        QStyleOptionComboBox option;
        option.initFrom(&box);
        QVERIFY(box.fontMetrics().horizontalAdvance(shown) <= style.subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box).width());
    } else {
        QCOMPARE(shown, Question);
    }
    QCOMPARE(tipAt(&box, box.rect().center()), tip);
}

QTEST_MAIN(tst_ComboBox)
#include "tst_ComboBox.moc"
