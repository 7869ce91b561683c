/*
 * Drives kelui::AbstractItemView from outside with simulated mouse input, grabbed pixels, header
 * signals and spies, against a three-row model. The view passes mouse and hover events to its
 * delegate and reports clicks through its own signals: RecordingDelegate logs what reached it and
 * answers with a preset role, while m_signals collects both SignalClicked overloads. Tests that
 * depend on painting or events show the view and wait for exposure first, and column fitting and
 * hover are polled with the QTRY macros, since their results arrive later.
 */
#include "RearrangedModels.h"
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Table/AbstractItemView.h"
#include "Table/AbstractItemViewDelegate.h"
#include "Table/HeaderView.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

using kelui::AbstractItemView;
using kelui::ItemDataRole;

namespace {

// A delegate of its own class: the view must reach its slots, not the base's.
class RecordingDelegate : public kelui::AbstractItemViewDelegate {
    Q_OBJECT

public:
    using AbstractItemViewDelegate::AbstractItemViewDelegate;

    // Handed back to the view for each mouse event. With NoPixmapRole a left release gives the
    // plain click signal alone; with a pixmap role a second signal carrying that role follows.
    kelui::ItemDataRole answer = kelui::NoPixmapRole;
    QStringList calls;
    QRect lastRect;
    QAbstractItemView* lastView = nullptr;

public Q_SLOTS:
    kelui::ItemDataRole OnMouseEvent(QMouseEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        record(event->type(), view, option, index);
        return answer;
    }

    void OnHoverEvent(QHoverEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        record(event->type(), view, option, index);
    }

private:
    void record(QEvent::Type type, QAbstractItemView* view, const QStyleOptionViewItem& option, const QModelIndex& index)
    {
        // The meta-enum turns the event type into its key name, so a failing comparison is
        // readable. An invalid index has row -1, as in "MouseButtonRelease -1".
        calls << QStringLiteral("%1 %2").arg(QString::fromLatin1(QMetaEnum::fromType<QEvent::Type>().valueToKey(type))).arg(index.row());
        lastRect = option.rect;
        lastView = view;
    }
};

enum class DelegateKind { Recording, Plain };

}

Q_DECLARE_METATYPE(DelegateKind)

class tst_AbstractItemView : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void buildsFromToolkitParts();
    void drawsGridLines_data();
    void drawsGridLines();
    void fitsColumnOnceAfterBurst();
    void fitsColumnAfterReset();
    void releaseSignals_data();
    void releaseSignals();
    void doubleClickSignalsOnce();
    void hoverReachesDerivedDelegate();
    void reportsCurrentChange();

private:
    RefilledModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    AbstractItemView* m_view = nullptr;
    QStringList m_signals;
};

// Runs before each test function and again for each data row, so no test sees rows, signals or
// settings left by another.
void tst_AbstractItemView::init()
{
    m_model = new RefilledModel(0, 2);
    m_tester = new QAbstractItemModelTester(m_model);
    for (int row = 0; row < 3; ++row)
        m_model->appendRow({ new QStandardItem(QStringLiteral("camera %1").arg(row)), new QStandardItem(QStringLiteral("online")) });
    m_view = new AbstractItemView;
    m_view->setModel(m_model);
    m_view->resize(400, 300);
    m_signals.clear();
    // SignalClicked is overloaded, so qOverload picks the signature. Both lambdas append to one
    // list, which keeps the order of emission across the two signals.
    connect(m_view, qOverload<const QModelIndex&>(&AbstractItemView::SignalClicked), this,
        [this](const QModelIndex& index) { m_signals << QStringLiteral("clicked %1").arg(index.row()); });
    connect(m_view, qOverload<const QModelIndex&, kelui::ItemDataRole>(&AbstractItemView::SignalClicked), this,
        [this](const QModelIndex& index, kelui::ItemDataRole role) { m_signals << QStringLiteral("clicked %1 role %2").arg(index.row()).arg(role); });
}

// Runs after a failed test as well. The view and the tester watch the model, so they go before it.
void tst_AbstractItemView::cleanup()
{
    delete m_view;
    delete m_tester;
    delete m_model;
}

void tst_AbstractItemView::buildsFromToolkitParts()
{
    QVERIFY(qobject_cast<kelui::HorScrollBar*>(m_view->horizontalScrollBar()));
    QVERIFY(qobject_cast<kelui::VerScrollBar*>(m_view->verticalScrollBar()));
    QVERIFY(qobject_cast<kelui::HeaderView*>(m_view->header()));
    QVERIFY(m_view->header()->sectionsClickable());
    QVERIFY(!m_view->header()->sectionsMovable());
    QVERIFY(m_view->allColumnsShowFocus());
    QVERIFY(qobject_cast<kelui::AbstractItemViewDelegate*>(m_view->itemDelegate()));
    QVERIFY(m_view->viewport()->testAttribute(Qt::WA_Hover));
    QCOMPARE(m_view->GetGridLineColor(), QColor(214, 214, 214));
}

void tst_AbstractItemView::drawsGridLines_data()
{
    QTest::addColumn<bool>("show");
    QTest::addColumn<QString>("styleSheet");
    QTest::addColumn<QColor>("lineColor");

    QTest::newRow("default colour") << true << QString() << QColor(214, 214, 214);
    // In a style sheet selector the "::" of a namespace is written "--", and "qproperty-" sets a
    // Qt property of the matched widget.
    QTest::newRow("colour from style sheet") << true << QStringLiteral("kelui--AbstractItemView { qproperty-m_colorGridLine: rgb(200, 30, 40); }")
                                             << QColor(200, 30, 40);
    QTest::newRow("switched off") << false << QString() << QColor();
}

void tst_AbstractItemView::drawsGridLines()
{
    QFETCH(bool, show);
    QFETCH(QString, styleSheet);
    QFETCH(QColor, lineColor);

    m_view->setStyleSheet(styleSheet);
    m_view->ShowGridLine(show);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // Style sheet properties are applied when the widget is polished, so the getter is read after
    // showing. The default colour is checked in buildsFromToolkitParts().
    if (!styleSheet.isEmpty())
        QCOMPARE(m_view->GetGridLineColor(), lineColor);

    // Row 1 is never the current row, whose focus frame would cover the line.
    const QRect row = m_view->visualRect(m_model->index(1, 1));
    const QImage image = m_view->viewport()->grab().toImage();
    const int x = m_view->viewport()->width() - 3;
    const QColor background = image.pixelColor(x, row.center().y());
    const QColor bottom = image.pixelColor(x, row.bottom());
    // QRect::bottom() is the last pixel row inside the rectangle. The line belongs there and is
    // one pixel high, so the pixel above must already be background.
    QCOMPARE(bottom, show ? lineColor : background);
    QCOMPARE(image.pixelColor(x, row.bottom() - 1), background);
}

// Asks for fitting on an empty model, then appends ten rows in one go. The texts grow from 40 to
// 76 letters (9 * 4 + 40), so fitting after each row would show up as several resizes with growing
// widths.
void tst_AbstractItemView::fitsColumnOnceAfterBurst()
{
    m_model->removeRows(0, m_model->rowCount());
    m_view->SetColumnResizeToContents(0);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    const int before = m_view->columnWidth(0);
    QList<int> fitted;
    connect(m_view->header(), &QHeaderView::sectionResized, this, [&fitted](int section, int, int newSize) {
        if (section == 0)
            fitted << newSize;
    });

    for (int row = 0; row < 10; ++row)
        m_model->appendRow({ new QStandardItem(QString(row * 4 + 40, QLatin1Char('w'))), new QStandardItem(QStringLiteral("online")) });
    // The event loop has not run since the appends, so an unchanged width shows that the fitting
    // is put off until it does.
    QCOMPARE(m_view->columnWidth(0), before);

    QTRY_COMPARE(fitted.size(), 1);
    QCOMPARE(m_view->columnWidth(0), fitted.first());
    QVERIFY(fitted.first() >= m_view->fontMetrics().horizontalAdvance(m_model->item(9)->text()));
}

// Covers a model that replaces its rows inside a reset. The expected width is the larger of the
// contents' and the header's hint; the cast to QAbstractItemView is needed because QTreeView
// declares sizeHintForColumn() protected.
void tst_AbstractItemView::fitsColumnAfterReset()
{
    // As QTreeView::resizeColumnToContents() fits it.
    const auto fittedWidth = [this] { return qMax(static_cast<QAbstractItemView*>(m_view)->sizeHintForColumn(0), m_view->header()->sectionSizeHint(0)); };
    m_view->SetColumnResizeToContents(0);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The fitting the call asked for: the width changes only through it.
    QVERIFY(m_view->columnWidth(0) != fittedWidth());
    QTRY_COMPARE(m_view->columnWidth(0), fittedWidth());
    const QString longest(60, QLatin1Char('w'));
    // Makes sure the old width cannot hold the new text, otherwise the wait below could pass
    // without a new fit.
    QVERIFY(m_view->columnWidth(0) < m_view->fontMetrics().horizontalAdvance(longest));

    // Refill() blocks signals while the rows change, so the view learns of the long text from the
    // reset alone.
    m_model->Refill([this, &longest] { m_model->appendRow({ new QStandardItem(longest), new QStandardItem(QStringLiteral("online")) }); });

    QTRY_VERIFY(m_view->columnWidth(0) >= m_view->fontMetrics().horizontalAdvance(longest));
    QCOMPARE(m_view->columnWidth(0), fittedWidth());
}

void tst_AbstractItemView::releaseSignals_data()
{
    QTest::addColumn<DelegateKind>("delegateKind");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("button");
    QTest::addColumn<bool>("onRow");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<QStringList>("expectedCalls");

    const QStringList pressAndRelease = { QStringLiteral("MouseButtonPress 1"), QStringLiteral("MouseButtonRelease 1") };
    QTest::newRow("left release beside pixmaps") << DelegateKind::Recording << int(kelui::NoPixmapRole) << int(Qt::LeftButton) << true
                                                 << QStringList { QStringLiteral("clicked 1") } << pressAndRelease;
    // The plain signal comes first, then the one with the role; 213 is the numeric value of
    // ItemPixmap2Role.
    QTest::newRow("left release on a pixmap") << DelegateKind::Recording << int(kelui::ItemPixmap2Role) << int(Qt::LeftButton) << true
                                              << QStringList { QStringLiteral("clicked 1"), QStringLiteral("clicked 1 role 213") } << pressAndRelease;
    QTest::newRow("right release") << DelegateKind::Recording << int(kelui::ItemPixmap1Role) << int(Qt::RightButton) << true << QStringList {}
                                   << pressAndRelease;
    // Below the last row there is no index, yet the delegate is still called and the click is
    // reported, with an invalid index that shows as row -1.
    QTest::newRow("release over empty area") << DelegateKind::Recording << int(kelui::NoPixmapRole) << int(Qt::LeftButton) << false
                                             << QStringList { QStringLiteral("clicked -1") }
                                             << QStringList { QStringLiteral("MouseButtonPress -1"), QStringLiteral("MouseButtonRelease -1") };
    // A plain QStyledItemDelegate has no OnMouseEvent slot to return the role, so the click
    // without a role is all that is expected.
    QTest::newRow("delegate of another class") << DelegateKind::Plain << int(kelui::ItemPixmap1Role) << int(Qt::LeftButton) << true
                                               << QStringList { QStringLiteral("clicked 1") } << QStringList {};
}

void tst_AbstractItemView::releaseSignals()
{
    QFETCH(DelegateKind, delegateKind);
    QFETCH(int, answer);
    QFETCH(int, button);
    QFETCH(bool, onRow);
    QFETCH(QStringList, expectedSignals);
    QFETCH(QStringList, expectedCalls);

    // Both delegates are on the stack and setItemDelegate() takes no ownership, so the view is
    // given nullptr at the end, before they are destroyed.
    RecordingDelegate recording;
    recording.answer = static_cast<ItemDataRole>(answer);
    QStyledItemDelegate plain;
    if (delegateKind == DelegateKind::Recording)
        m_view->setItemDelegate(&recording);
    else
        m_view->setItemDelegate(&plain);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    const QRect cell = m_view->visualRect(m_model->index(1, 0));
    // Three rows do not fill the 300 pixel high view, so a point 5 pixels above the viewport's
    // lower edge lies under them.
    const QPoint position = onRow ? cell.center() : QPoint(cell.center().x(), m_view->viewport()->height() - 5);
    QTest::mouseClick(m_view->viewport(), Qt::MouseButton(button), {}, position);

    QCOMPARE(m_signals, expectedSignals);
    QCOMPARE(recording.calls, expectedCalls);
    if (!expectedCalls.isEmpty()) {
        QCOMPARE(recording.lastView, m_view);
        QCOMPARE(recording.lastRect, onRow ? cell : QRect());
    }
    m_view->setItemDelegate(nullptr);
}

// For a widget QTest::mouseDClick() sends just the double-click event, so the press and the
// releases around it are sent separately. Each of the two releases gives a click signal; the
// double click gives one signal of the view's own and one of Qt's.
void tst_AbstractItemView::doubleClickSignalsOnce()
{
    RecordingDelegate recording;
    m_view->setItemDelegate(&recording);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    QSignalSpy doubleClicked(m_view, &AbstractItemView::SignalDoubleClicked);
    QSignalSpy qtDoubleClicked(m_view, &QAbstractItemView::doubleClicked);

    // The sequence a double click delivers.
    const QPoint position = m_view->visualRect(m_model->index(2, 0)).center();
    QTest::mousePress(m_view->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseDClick(m_view->viewport(), Qt::LeftButton, {}, position);
    QTest::mouseRelease(m_view->viewport(), Qt::LeftButton, {}, position);

    QCOMPARE(recording.calls,
        QStringList({ QStringLiteral("MouseButtonPress 2"), QStringLiteral("MouseButtonRelease 2"), QStringLiteral("MouseButtonDblClick 2"),
            QStringLiteral("MouseButtonRelease 2") }));
    QCOMPARE(doubleClicked.count(), 1);
    QCOMPARE(doubleClicked.at(0).at(0).toModelIndex(), m_model->index(2, 0));
    QCOMPARE(m_signals, QStringList({ QStringLiteral("clicked 2"), QStringLiteral("clicked 2") }));
    QCOMPARE(qtDoubleClicked.count(), 1);
    m_view->setItemDelegate(nullptr);
}

void tst_AbstractItemView::hoverReachesDerivedDelegate()
{
    RecordingDelegate recording;
    m_view->setItemDelegate(&recording);
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));

    const QRect cell = m_view->visualRect(m_model->index(2, 0));
    // Two moves one pixel apart: the first brings the pointer into the cell, the second is a move
    // within it.
    QTest::mouseMove(m_view->viewport(), cell.center() - QPoint(1, 0));
    QTest::mouseMove(m_view->viewport(), cell.center());

    // value() returns an empty string for index -1, so polling works while nothing has been
    // recorded; last() would not allow an empty list.
    QTRY_COMPARE(recording.calls.value(recording.calls.size() - 1), QStringLiteral("HoverMove 2"));
    QCOMPARE(recording.lastRect, cell);
    QVERIFY(m_signals.isEmpty());
    m_view->setItemDelegate(nullptr);
}

void tst_AbstractItemView::reportsCurrentChange()
{
    // Set before the spy exists, so it serves as the previous index and is not counted as a
    // change.
    m_view->setCurrentIndex(m_model->index(0, 0));
    QSignalSpy changed(m_view, &AbstractItemView::SignalCurrentChanged);

    m_view->setCurrentIndex(m_model->index(2, 1));

    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), m_model->index(2, 1));
    QCOMPARE(changed.at(0).at(1).toModelIndex(), m_model->index(0, 0));
}

QTEST_MAIN(tst_AbstractItemView)
#include "tst_AbstractItemView.moc"
