/*
 * Checks where four item delegates place their pixmaps, when they paint them and how clicks and
 * tool tips reach them. The geometry tests ask a delegate directly, through a probe that opens its
 * protected methods; the paint tests draw one cell into an image with a chosen state; the click
 * and tool tip tests go through a shown TableView. init() and cleanup() give each data row a new
 * model and view, so roles set on a cell do not carry over. The numbers assume a cell 200 pixels
 * wide, x from 0 to 199.
 */
#include "Table/ItemDataRole.h"
#include "Table/MoreRightPixmapDelegate.h"
#include "Table/TableView.h"
#include "Table/TreeViewWithLeftPixmapDelegate.h"
#include "Table/TreeViewWithRightPixmapDelegate.h"

#include <QAbstractItemModelTester>
#include <QPainter>
#include <QStandardItemModel>
#include <QToolTip>
#include <QtTest>

#include <memory>

using kelui::ItemDataRole;

namespace {

// Stands for a delegate class in the data tables, as a type cannot be a column value; makeProbe()
// turns it back into the class.
enum class DelegateKind { Table, Right, Left, MoreRight };

// The widths and lefts of laysOutPixmaps_data() follow this order, position by position;
// reordering it shifts them all.
const QList<ItemDataRole> AllPixmapRoles
    = { kelui::ItemPixmap1Role, kelui::ItemPixmap2Role, kelui::ItemPixmap3Role, kelui::MoreRightPixmap1Role, kelui::MoreRightPixmap2Role };

// Opens the protected pixmap geometry of a delegate class to the test.
template <typename Delegate> class Exposed : public Delegate {
public:
    using Delegate::Delegate;

    // The alignment is asked of the delegate itself, so a class that fixes its side is measured
    // with that side and not with the cell's role. this-> is needed because the base depends on
    // the template parameter.
    QRect rectOf(ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const
    {
        return this->GetItemPixmapRect(role, option, index, this->ItemPixmapAlignment(option, index));
    }
};

// Hides the delegate class behind one interface, so that a single test body serves every kind.
class GeometryProbe {
public:
    // makeProbe() hands out a unique_ptr to this base, so deleting through it needs a virtual
    // destructor.
    virtual ~GeometryProbe() = default;
    virtual QRect rectOf(ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const = 0;
    virtual QStyledItemDelegate* delegate() = 0;
};

template <typename Delegate> class Probe : public GeometryProbe {
public:
    explicit Probe(kelui::AbstractItemView* view)
        : m_delegate(view)
    {
    }
    QRect rectOf(ItemDataRole role, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return m_delegate.rectOf(role, option, index);
    }
    QStyledItemDelegate* delegate() override { return &m_delegate; }

private:
    Exposed<Delegate> m_delegate;
};

std::unique_ptr<GeometryProbe> makeProbe(DelegateKind kind, kelui::AbstractItemView* view)
{
    switch (kind) {
    case DelegateKind::Table:
        return std::make_unique<Probe<kelui::TableDelegate>>(view);
    case DelegateKind::Right:
        return std::make_unique<Probe<kelui::TreeViewWithRightPixmapDelegate>>(view);
    case DelegateKind::Left:
        return std::make_unique<Probe<kelui::TreeViewWithLeftPixmapDelegate>>(view);
    case DelegateKind::MoreRight:
        return std::make_unique<Probe<kelui::MoreRightPixmapDelegate>>(view);
    }
    // Reached only by a value that is no enumerator; with no default above, a compiler can warn
    // about a kind without a case.
    return nullptr;
}

QPixmap solidPixmap(int width, const QColor& color = Qt::red)
{
    QPixmap pixmap(width, width);
    pixmap.fill(color);
    return pixmap;
}

// Paints the cell without a view or a mouse: hover and selection are just bits in state. The white
// ground and fixed size make two results comparable pixel by pixel.
QImage paintCell(QStyledItemDelegate* delegate, const QModelIndex& index, QStyle::State state)
{
    QImage image(200, 30, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QStyleOptionViewItem option;
    option.rect = image.rect();
    option.state = state;
    QPainter painter(&image);
    delegate->paint(&painter, option, index);
    return image;
}

}

// Lets the enum travel through QVariant, which the data columns and QFETCH use; the macro has to
// stand outside any namespace.
Q_DECLARE_METATYPE(DelegateKind)

class tst_PixmapDelegates : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void laysOutPixmaps_data();
    void laysOutPixmaps();
    void showsPixmapsOnHoverOrSelection_data();
    void showsPixmapsOnHoverOrSelection();
    void leftDelegatePaintsSelectionAsHover();
    void plainCellsPaintAsStandard_data();
    void plainCellsPaintAsStandard();
    void moreRightPixmapsAreClicked_data();
    void moreRightPixmapsAreClicked();
    void moreRightPixmapToolTips_data();
    void moreRightPixmapToolTips();

private:
    // Not a slot, so that Qt Test does not run it as a test of its own.
    void setUpMoreRightCell();

    QStandardItemModel* m_model = nullptr;
    QAbstractItemModelTester* m_tester = nullptr;
    kelui::TableView* m_view = nullptr;
};

void tst_PixmapDelegates::init()
{
    m_model = new QStandardItemModel(0, 2);
    m_tester = new QAbstractItemModelTester(m_model);
    for (int row = 0; row < 3; ++row)
        m_model->appendRow({ new QStandardItem(QStringLiteral("camera %1").arg(row)), new QStandardItem(QStringLiteral("Succeed")) });
    m_view = new kelui::TableView;
    m_view->setModel(m_model);
    m_view->setColumnWidth(0, 200);
    m_view->resize(400, 300);
}

void tst_PixmapDelegates::cleanup()
{
    // The view and the tester go before the model they both refer to.
    delete m_view;
    delete m_tester;
    delete m_model;
}

void tst_PixmapDelegates::laysOutPixmaps_data()
{
    QTest::addColumn<DelegateKind>("kind");
    QTest::addColumn<Qt::LayoutDirection>("direction");
    QTest::addColumn<QVariant>("alignment");
    QTest::addColumn<QList<int>>("widths");
    QTest::addColumn<QList<int>>("lefts");

    const QVariant right = uint(Qt::AlignRight);
    const QVariant left = uint(Qt::AlignLeft);
    // Cell 0 to 199; widths and lefts list the three standard pixmaps, then the two extras (0 and -1: none).
    QTest::newRow("table delegate, right by its role")
        << DelegateKind::Table << Qt::LeftToRight << right << QList<int> { 16, 20, 0, 0, 0 } << QList<int> { 155, 174, -1, -1, -1 };
    // Each pixmap starts 4 past the last pixel of the one before: 4 to 19, then 19 + 4 = 23. On
    // the right, each reserves its width plus 4, so the first starts at 199 - 20 - 24 = 155.
    QTest::newRow("table delegate, left when unset") << DelegateKind::Table << Qt::LeftToRight << QVariant() << QList<int> { 16, 20, 0, 0, 0 }
                                                     << QList<int> { 4, 23, -1, -1, -1 };
    QTest::newRow("table delegate has no extras") << DelegateKind::Table << Qt::LeftToRight << QVariant() << QList<int> { 16, 0, 0, 10, 12 }
                                                  << QList<int> { 4, -1, -1, -1, -1 };
    QTest::newRow("right delegate ignores the role") << DelegateKind::Right << Qt::LeftToRight << left << QList<int> { 16, 20, 0, 0, 0 }
                                                     << QList<int> { 155, 174, -1, -1, -1 };
    // A right-to-left layout mirrors the side, giving the same places as a left layout.
    QTest::newRow("right delegate, right-to-left layout")
        << DelegateKind::Right << Qt::RightToLeft << QVariant() << QList<int> { 16, 20, 0, 0, 0 } << QList<int> { 4, 23, -1, -1, -1 };
    QTest::newRow("left delegate ignores the role") << DelegateKind::Left << Qt::LeftToRight << right << QList<int> { 16, 20, 0, 0, 0 }
                                                    << QList<int> { 4, 23, -1, -1, -1 };
    // 199 - 14 - 16 = 169 is the narrowed right edge; the standard pixmap ends at 164, the extras follow.
    QTest::newRow("more-right, right layout") << DelegateKind::MoreRight << Qt::LeftToRight << right << QList<int> { 16, 0, 0, 10, 12 }
                                              << QList<int> { 149, -1, -1, 168, 181 };
    // One extra narrows the edge to 199 - 14 = 185; the standard pair needs 20 + 24, so it starts
    // at 141 and ends at 179, and the extra follows at 183.
    QTest::newRow("more-right, right layout with two standard pixmaps")
        << DelegateKind::MoreRight << Qt::LeftToRight << right << QList<int> { 16, 20, 0, 10, 0 } << QList<int> { 141, 160, -1, 183, -1 };
    QTest::newRow("more-right, left layout") << DelegateKind::MoreRight << Qt::LeftToRight << QVariant() << QList<int> { 16, 0, 0, 10, 12 }
                                             << QList<int> { 4, -1, -1, 23, 36 };
    // Without a standard pixmap to follow, the extras start at 4 even though the role asks for
    // right: 4 to 13, then 17.
    QTest::newRow("more-right, extras alone start inside the left edge")
        << DelegateKind::MoreRight << Qt::LeftToRight << right << QList<int> { 0, 0, 0, 10, 12 } << QList<int> { -1, -1, -1, 4, 17 };
    // A missing first extra leaves no gap: the second takes its place at 4.
    QTest::newRow("more-right, second extra alone") << DelegateKind::MoreRight << Qt::LeftToRight << right << QList<int> { 0, 0, 0, 0, 12 }
                                                    << QList<int> { -1, -1, -1, -1, 4 };
}

void tst_PixmapDelegates::laysOutPixmaps()
{
    QFETCH(DelegateKind, kind);
    QFETCH(Qt::LayoutDirection, direction);
    QFETCH(QVariant, alignment);
    QFETCH(QList<int>, widths);
    QFETCH(QList<int>, lefts);

    const QModelIndex index = m_model->index(0, 0);
    m_model->setData(index, alignment, kelui::ItemPixmapAlignmentRole);
    for (int i = 0; i < AllPixmapRoles.size(); ++i) {
        if (widths.at(i) > 0)
            m_model->setData(index, solidPixmap(widths.at(i)), AllPixmapRoles.at(i));
    }
    const std::unique_ptr<GeometryProbe> probe = makeProbe(kind, m_view);
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 200, 30);
    option.direction = direction;

    // Goes through unset roles too: those must give a null rect, written as -1.
    for (int i = 0; i < AllPixmapRoles.size(); ++i) {
        const QRect rect = probe->rectOf(AllPixmapRoles.at(i), option, index);
        QCOMPARE(rect.isNull() ? -1 : rect.left(), lefts.at(i));
        if (!rect.isNull())
            QCOMPARE(rect, QRect(lefts.at(i), (30 - widths.at(i)) / 2, widths.at(i), widths.at(i)));
    }
}

void tst_PixmapDelegates::showsPixmapsOnHoverOrSelection_data()
{
    QTest::addColumn<DelegateKind>("kind");
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("drawn");

    const int enabled = QStyle::State_Enabled;
    QTest::newRow("right, mouse elsewhere") << DelegateKind::Right << enabled << false;
    QTest::newRow("right, mouse over") << DelegateKind::Right << int(enabled | QStyle::State_MouseOver) << true;
    QTest::newRow("right, selected") << DelegateKind::Right << int(enabled | QStyle::State_Selected) << false;
    QTest::newRow("left, mouse elsewhere") << DelegateKind::Left << enabled << false;
    QTest::newRow("left, mouse over") << DelegateKind::Left << int(enabled | QStyle::State_MouseOver) << true;
    QTest::newRow("left, selected") << DelegateKind::Left << int(enabled | QStyle::State_Selected) << true;
}

void tst_PixmapDelegates::showsPixmapsOnHoverOrSelection()
{
    QFETCH(DelegateKind, kind);
    QFETCH(int, state);
    QFETCH(bool, drawn);

    const QModelIndex index = m_model->index(0, 1);
    // No text, so that none can be drawn over the pixel sampled below.
    m_model->setData(index, QString());
    m_model->setData(index, solidPixmap(16), kelui::ItemPixmap1Role);
    // The show-state role is ignored by both.
    m_model->setData(index, 0u, kelui::ItemPixmapShowStateFlagRole);
    const std::unique_ptr<GeometryProbe> probe = makeProbe(kind, m_view);

    const QImage image = paintCell(probe->delegate(), index, QStyle::State(state));

    // Right layout: 199 - 20 = 179; left layout: 4.
    const int x = kind == DelegateKind::Right ? 179 + 8 : 4 + 8;
    // Samples 8 pixels into the 16 wide pixmap at half the cell's height, x = 187 or 12; any other
    // colour means not drawn.
    QCOMPARE(image.pixelColor(x, 15) == QColor(Qt::red), drawn);
}

void tst_PixmapDelegates::leftDelegatePaintsSelectionAsHover()
{
    const QModelIndex index = m_model->index(0, 0);
    m_model->setData(index, solidPixmap(16), kelui::ItemPixmap1Role);
    kelui::TreeViewWithLeftPixmapDelegate left(m_view);
    kelui::TableDelegate table(m_view);

    const QImage selected = paintCell(&left, index, QStyle::State_Enabled | QStyle::State_Selected);
    const QImage hovered = paintCell(&table, index, QStyle::State_Enabled | QStyle::State_MouseOver);
    const QImage highlighted = paintCell(&table, index, QStyle::State_Enabled | QStyle::State_Selected);

    QCOMPARE(selected, hovered);
    // Shows that hover and selection look different in the table delegate; if they did not, the
    // match above would prove nothing.
    QVERIFY(selected != highlighted);
}

void tst_PixmapDelegates::plainCellsPaintAsStandard_data()
{
    QTest::addColumn<DelegateKind>("kind");

    QTest::newRow("table") << DelegateKind::Table;
    QTest::newRow("right") << DelegateKind::Right;
    QTest::newRow("left") << DelegateKind::Left;
    QTest::newRow("more-right") << DelegateKind::MoreRight;
}

void tst_PixmapDelegates::plainCellsPaintAsStandard()
{
    QFETCH(DelegateKind, kind);

    auto* item = m_model->item(1, 0);
    // The cell has text and a check box but no pixmap, so each delegate must match
    // QStyledItemDelegate to the pixel.
    item->setCheckable(true);
    item->setCheckState(Qt::Checked);
    const std::unique_ptr<GeometryProbe> probe = makeProbe(kind, m_view);
    QStyledItemDelegate standard;

    // Selection is not among the states: the left delegate paints it as hover, so it need not
    // match the standard there.
    for (const QStyle::State state : { QStyle::State(QStyle::State_Enabled), QStyle::State_Enabled | QStyle::State_MouseOver })
        QCOMPARE(paintCell(probe->delegate(), item->index(), state), paintCell(&standard, item->index(), state));
}

void tst_PixmapDelegates::setUpMoreRightCell()
{
    const QModelIndex index = m_model->index(1, 0);
    m_model->setData(index, uint(Qt::AlignRight), kelui::ItemPixmapAlignmentRole);
    m_model->setData(index, solidPixmap(16), kelui::ItemPixmap1Role);
    m_model->setData(index, solidPixmap(10), kelui::MoreRightPixmap1Role);
    m_model->setData(index, solidPixmap(12), kelui::MoreRightPixmap2Role);
    m_model->setData(index, QStringLiteral("Edit"), kelui::ItemPixmap1ToolTipRole);
    // The second extra gets no tool tip of its own; the tool tip test uses it for the fall-back to
    // the cell's.
    m_model->setData(index, QStringLiteral("Play"), kelui::MoreRightPixmap1ToolTipRole);
    m_model->setData(index, QStringLiteral("Gate camera"), Qt::ToolTipRole);
    m_view->setItemDelegate(new kelui::MoreRightPixmapDelegate(m_view));
    m_view->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_view));
    // The x values of the click and tool tip rows hold only for this right edge. A failed check
    // leaves this helper, not the calling test.
    QCOMPARE(m_view->visualRect(index).right(), 199);
}

void tst_PixmapDelegates::moreRightPixmapsAreClicked_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("role");

    // Standard pixmap at 149..164, extras at 168..177 and 181..192.
    QTest::newRow("standard pixmap") << 150 << int(kelui::ItemPixmap1Role);
    QTest::newRow("first extra") << 170 << int(kelui::MoreRightPixmap1Role);
    // 192 is the last pixel of 181 to 192, so the edge belongs to the pixmap.
    QTest::newRow("second extra") << 192 << int(kelui::MoreRightPixmap2Role);
    // 178 to 180 is the gap between the extras; -1 stands for no report.
    QTest::newRow("between the extras") << 179 << -1;
    QTest::newRow("rest of the cell") << 50 << -1;
}

void tst_PixmapDelegates::moreRightPixmapsAreClicked()
{
    QFETCH(int, x);
    QFETCH(int, role);

    setUpMoreRightCell();
    QList<int> roles;
    // The signal is overloaded, so the version with a role is picked by its arguments. roles is
    // captured by reference; the one click comes before it goes out of scope.
    connect(m_view, qOverload<const QModelIndex&, kelui::ItemDataRole>(&kelui::AbstractItemView::SignalClicked), this,
        [&roles](const QModelIndex&, kelui::ItemDataRole clicked) { roles << clicked; });

    QTest::mouseClick(m_view->viewport(), Qt::LeftButton, {}, QPoint(x, m_view->visualRect(m_model->index(1, 0)).center().y()));

    // Comparing lists also demands a single report for a pixmap, and none in the gap or elsewhere
    // in the cell.
    QCOMPARE(roles, role < 0 ? QList<int>() : QList<int> { role });
}

void tst_PixmapDelegates::moreRightPixmapToolTips_data()
{
    QTest::addColumn<int>("x");
    QTest::addColumn<QString>("expected");

    QTest::newRow("extra with its own tool tip") << 170 << QStringLiteral("Play");
    QTest::newRow("extra without tool tip shows the cell's") << 185 << QStringLiteral("Gate camera");
    QTest::newRow("standard pixmap keeps its tool tip") << 155 << QStringLiteral("Edit");
    QTest::newRow("rest of the cell") << 50 << QStringLiteral("Gate camera");
}

void tst_PixmapDelegates::moreRightPixmapToolTips()
{
    QFETCH(int, x);
    QFETCH(QString, expected);

    setUpMoreRightCell();
    const QPoint position(x, m_view->visualRect(m_model->index(1, 0)).center().y());
    QHelpEvent help(QEvent::ToolTip, position, m_view->viewport()->mapToGlobal(position));
    // sendEvent() returns after the event is handled, so the tool tip's text can be read at once,
    // with no waiting for a hover delay.
    QCoreApplication::sendEvent(m_view->viewport(), &help);

    QCOMPARE(QToolTip::text(), expected);
    // The tool tip belongs to the application, not to m_view, so it is put away here before the
    // next row.
    QToolTip::hideText();
}

QTEST_MAIN(tst_PixmapDelegates)
#include "tst_PixmapDelegates.moc"
