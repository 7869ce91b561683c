#include "ComboBox/ComboBox.h"
#include "ShownTip.h"
#include "Table/AbstractItemViewDelegate.h"
#include "Table/ListView.h"

#include <QProxyStyle>
#include <QStandardItemModel>
#include <QStyleOptionComboBox>
#include <QStyledItemDelegate>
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
    void listIsMadeWhenTheBoxFirstOpens_data();
    void listIsMadeWhenTheBoxFirstOpens();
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

// What a caller set before the box first opened is what the opened list shows: its own view or
// delegate, the model column and the root of a tree model. Opened by a click, or by a key to the
// focused box, after a style change that made Qt's list, or with nothing asked before.
void tst_ComboBox::listIsMadeWhenTheBoxFirstOpens_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<bool>("byKey");
    QTest::newRow("nothing set, clicked") << QString() << false;
    QTest::newRow("nothing set, Alt+Down to the focused box") << QString() << true;
    QTest::newRow("a style change made Qt's list") << QStringLiteral("style") << false;
    QTest::newRow("a view of the caller's") << QStringLiteral("view") << false;
    QTest::newRow("a delegate of the caller's") << QStringLiteral("delegate") << true;
    // Qt's list goes when the toolkit's takes its place; a delegate it held as its child must not.
    QTest::newRow("a delegate made a child of Qt's list") << QStringLiteral("delegate of the list") << false;
    QTest::newRow("a model of the caller's") << QStringLiteral("model") << true;
    QTest::newRow("a model column and a root") << QStringLiteral("tree") << false;
    QTest::newRow("the list set up before it opens") << QStringLiteral("list") << false;
}

void tst_ComboBox::listIsMadeWhenTheBoxFirstOpens()
{
    QFETCH(QString, before);
    QFETCH(bool, byKey);
    QWidget window;
    auto* box = new ComboBox(&window);
    box->addItems({ QStringLiteral("Europe"), QStringLiteral("America"), QStringLiteral("Asia") });
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY2(!box->findChild<kelui::ListView*>(), "a box never opened made its list");

    QPointer<QListView> ownView;
    QPointer<QStyledItemDelegate> ownDelegate;
    QPointer<kelui::ListView> setUp;
    QStandardItemModel tree;
    QStandardItemModel regions;
    QModelIndex root;
    if (before == QLatin1String("style")) {
        box->setStyleSheet(QStringLiteral("QComboBox { padding: 2px; }"));
    } else if (before == QLatin1String("view")) {
        ownView = new QListView;
        box->setView(ownView);
    } else if (before == QLatin1String("delegate")) {
        ownDelegate = new QStyledItemDelegate(box);
        box->setItemDelegate(ownDelegate);
    } else if (before == QLatin1String("delegate of the list")) {
        ownDelegate = new QStyledItemDelegate(box->view());
        box->setItemDelegate(ownDelegate);
    } else if (before == QLatin1String("model")) {
        for (const char* name : { "Europe", "America", "Asia" })
            regions.appendRow(new QStandardItem(QLatin1String(name)));
        box->setModel(&regions);
    } else if (before == QLatin1String("list")) {
        setUp = box->listView();
        QVERIFY(setUp);
        setUp->setTextElideMode(Qt::ElideNone);
    } else if (before == QLatin1String("tree")) {
        auto* region = new QStandardItem(QStringLiteral("Regions"));
        for (const char* name : { "Europe", "America" })
            region->appendRow({ new QStandardItem(QStringLiteral("code")), new QStandardItem(QLatin1String(name)) });
        tree.appendRow(region);
        box->setModel(&tree);
        root = tree.index(0, 0);
        box->setRootModelIndex(root);
        box->setModelColumn(1);
    }

    if (byKey) {
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
    } else {
        QTest::mouseClick(box, Qt::LeftButton);
    }
    QTRY_VERIFY(box->view()->isVisible());

    if (ownView) {
        QCOMPARE(box->view(), ownView.data());
        QVERIFY(!box->listView());
        return;
    }
    auto* list = qobject_cast<kelui::ListView*>(box->view());
    QVERIFY2(list, box->view()->metaObject()->className());
    QCOMPARE(box->listView(), list);
    if (setUp) {
        QCOMPARE(list, setUp.data());
        QCOMPARE(list->textElideMode(), Qt::ElideNone);
    }
    if (before.startsWith(QLatin1String("delegate")))
        QCOMPARE(box->itemDelegate(), ownDelegate.data());
    else
        QVERIFY(qobject_cast<kelui::AbstractItemViewDelegate*>(box->itemDelegate()));
    QCOMPARE(list->model(), box->model());
    QCOMPARE(list->modelColumn(), box->modelColumn());
    QCOMPARE(list->rootIndex(), box->rootModelIndex());
    const QModelIndex first = list->model()->index(0, box->modelColumn(), list->rootIndex());
    QCOMPARE(first.data().toString(), QStringLiteral("Europe"));
    QVERIFY(!list->visualRect(first).isEmpty());

    // A key moving through the open list highlights the next item, as Qt's own list does.
    QSignalSpy highlighted(box, qOverload<int>(&QComboBox::highlighted));
    QTRY_COMPARE(QApplication::focusWidget(), list);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QTRY_VERIFY(!highlighted.isEmpty());
    QCOMPARE(highlighted.last().at(0).toInt(), 1);

    // Opened again, the box keeps the list it made.
    box->hidePopup();
    QTRY_VERIFY(!list->isVisible());
    box->showPopup();
    QCOMPARE(box->view(), list);
}

QTEST_MAIN(tst_ComboBox)
#include "tst_ComboBox.moc"
