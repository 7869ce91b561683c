#include "ComboBox/ComboBox.h"
#include "ShownTip.h"

#include <QProxyStyle>
#include <QStyleOptionComboBox>
#include <QtTest>

using kelui::ComboBox;

namespace {

// Keeps the texts the box hands the style to draw in its field, and the rectangles the style draws
// them in: the field less the style's insets.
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
        m_inLabel = element == CE_ComboBoxLabel;
        QProxyStyle::drawControl(element, option, painter, widget);
        m_inLabel = false;
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled, const QString& text,
        QPalette::ColorRole textRole) const override
    {
        if (m_inLabel)
            textRects.append(rect);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

    mutable QStringList drawnTexts;
    mutable QList<QRect> textRects;

private:
    mutable bool m_inLabel = false;
};

const QString Question = QStringLiteral("The name of the roommate you most familiar with.");

// The field a non-editable box draws its current text in, as its style places it.
QRect editField(const ComboBox& box)
{
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = false;
    option.frame = box.hasFrame();
    option.subControls = QStyle::SC_All;
    return box.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &box);
}

}

class tst_ComboBox : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void longTextElidesWithWholeTextAsTip_data();
    void longTextElidesWithWholeTextAsTip();
    void elidedTextFitsItsFieldAtEveryWidth_data();
    void elidedTextFitsItsFieldAtEveryWidth();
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
    style.textRects.clear();
    box.grab();
    QCOMPARE(style.drawnTexts.size(), 1);
    const QString shown = style.drawnTexts.constFirst();
    if (elided) {
        QVERIFY2(shown.endsWith(QChar(0x2026)) && Question.startsWith(shown.chopped(1)), qPrintable(shown));
        QCOMPARE(style.textRects.size(), 1);
        QVERIFY(box.fontMetrics().horizontalAdvance(shown) <= style.textRects.constFirst().width());
    } else {
        QCOMPARE(shown, Question);
    }
    QCOMPARE(tipAt(&box, box.rect().center()), tip);
}

// From a box too narrow for a letter to one that shows the whole text, a pixel at a time.
void tst_ComboBox::elidedTextFitsItsFieldAtEveryWidth_data()
{
    QTest::addColumn<bool>("withIcon");
    QTest::newRow("text alone") << false;
    // The style draws the text beside the icon, in what the icon leaves of the field.
    QTest::newRow("text beside an icon") << true;
}

void tst_ComboBox::elidedTextFitsItsFieldAtEveryWidth()
{
    QFETCH(bool, withIcon);
    RecordingStyle style;
    ComboBox box;
    box.setStyle(&style);
    QPixmap icon(16, 16);
    icon.fill(Qt::darkBlue);
    box.addItem(withIcon ? QIcon(icon) : QIcon(), Question);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const int whole = box.fontMetrics().horizontalAdvance(Question);
    bool wholeShown = false;
    for (int width = 40; !wholeShown; ++width) {
        QVERIFY2(width < whole + 200, "the whole text never showed");
        box.resize(width, 30);
        style.drawnTexts.clear();
        style.textRects.clear();
        box.grab();
        QCOMPARE(style.drawnTexts.size(), 1);
        const QString shown = style.drawnTexts.constFirst();
        wholeShown = shown == Question;
        // An empty text is drawn without a text rectangle.
        if (shown.isEmpty())
            continue;
        QCOMPARE(style.textRects.size(), 1);
        const QRect drawn = style.textRects.constFirst();
        const int advance = box.fontMetrics().horizontalAdvance(shown);
        QVERIFY2(advance <= drawn.width(), qPrintable(QStringLiteral("\"%1\" overflows at a width of %2").arg(shown).arg(width)));
        // Beside an icon the style moves the rectangle over by the icon's room: the text must still
        // end inside the field's inset, before the arrow.
        QVERIFY2(
            drawn.left() + advance <= editField(box).right(), qPrintable(QStringLiteral("\"%1\" runs under the arrow at a width of %2").arg(shown).arg(width)));
    }
}

QTEST_MAIN(tst_ComboBox)
#include "tst_ComboBox.moc"
