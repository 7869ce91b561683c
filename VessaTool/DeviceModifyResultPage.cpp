#include "DeviceModifyResultPage.h"
#include "ui_DeviceModifyResultPage.h"

#include "ConfigureManager.h"
#include "VessaDeviceInfoManager.h"

#include "Table/TreeViewWithLeftPixmapDelegate.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QScopedValueRollback>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeView>

#include <cmath>
#include <numeric>

namespace VessaTool {

namespace {
    // Texts translate in the context of the generated form.
    class FormText {
        Q_DECLARE_TR_FUNCTIONS(DeviceModifyResultPage)
    };

    const QString IconFolder = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/");
    constexpr int ColumnWidths[] = { 50, 120, 120, 175, 175, 175, 175, 175, 175, 175 };

    // The result columns' texts wrap within their column, where the language breaks lines (at a
    // blank in English); the columns before them hold identifiers, which read only on one line.
    bool wraps(int column) { return column >= DeviceModifyResultPage::ModificationColumn; }

    // The lines of a text laid out as a paragraph @p width pixels wide.
    QVector<QTextLine> laidOut(QTextLayout& layout, int width)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WordWrap);
        layout.setTextOption(option);
        QVector<QTextLine> lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            lines << line;
        }
        layout.endLayout();
        return lines;
    }

    // The width of the widest line of the text at that width; more than the width when a part
    // that no line break divides is wider.
    int widestLine(const QString& text, const QFont& font, int width, int* lineCount = nullptr)
    {
        QTextLayout layout(text, font);
        const QVector<QTextLine> lines = laidOut(layout, width);
        qreal widest = 0;
        for (const QTextLine& line : lines)
            widest = qMax(widest, line.naturalTextWidth());
        if (lineCount)
            *lineCount = lines.size();
        return int(std::ceil(widest));
    }

    // The text broken into the lines it takes at that width, joined by line separators, which a
    // style keeps where it lays a text out (a "\n" there joins the words around it).
    QString brokenLines(const QString& text, const QFont& font, int width)
    {
        QTextLayout layout(text, font);
        QStringList lines;
        for (const QTextLine& line : laidOut(layout, width))
            lines << text.mid(line.textStart(), line.textLength()).trimmed();
        return lines.join(QChar(QChar::LineSeparator));
    }

    // The height of the text's lines at that width, each as tall as the style reckons a line.
    int linesHeight(const QString& text, const QFont& font, int width)
    {
        QTextLayout layout(text, font);
        qreal height = 0;
        for (const QTextLine& line : laidOut(layout, width))
            height += line.height();
        return int(std::ceil(height));
    }

    // What a header section takes beside its title's text: the section's padding and border from
    // the style sheet, and the margin the header keeps around its text.
    int titleChrome(const QHeaderView* header, int column)
    {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.section = column;
        option.rect = QRect(0, 0, 1000, header->height());
        return option.rect.width() - header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width()
            + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    }

    // The least room in which @p title shows whole on at most @p lines lines, measured as the text
    // is laid out: a Chinese title's glyphs come from different fonts, whose widths added up
    // misjudge it.
    int titleRoom(const QString& title, const QFont& font, int lines)
    {
        const auto fits = [&](int room) {
            int count = 0;
            return widestLine(title, font, room, &count) <= room && count <= lines;
        };
        int least = 0;
        int most = QFontMetrics(font).horizontalAdvance(title) + 2 * QFontMetrics(font).maxWidth();
        while (least < most) {
            const int middle = (least + most) / 2;
            if (fits(middle))
                most = middle;
            else
                least = middle + 1;
        }
        return least;
    }

    // Cells painted and measured as the columns show them: a result column's text wraps within
    // the column's width, so that its row takes the lines the text needs; an identifier stays on
    // one line. The view gives a delegate no column width when it asks for a row's height. Every
    // text keeps a character's width before the next column, wrapped, elided or whole: cells that
    // end where the next column's text begins read as one (the Chinese results touched theirs).
    class ResultDelegate : public kelui::TreeViewWithLeftPixmapDelegate {
    public:
        explicit ResultDelegate(kelui::TableView* view)
            : TreeViewWithLeftPixmapDelegate(view)
        {
        }

        void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QStyleOptionViewItem shown(option);
            if (!wraps(index.column()))
                shown.features &= ~QStyleOptionViewItem::WrapText;
            const QScopedValueRollback<bool> painting(m_painting, true);
            TreeViewWithLeftPixmapDelegate::paint(painter, shown, index);
        }

        QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
        {
            QStyleOptionViewItem oneLine(option);
            oneLine.features &= ~QStyleOptionViewItem::WrapText;
            QSize size = TreeViewWithLeftPixmapDelegate::sizeHint(oneLine, index);
            QStyleOptionViewItem cell(oneLine);
            initStyleOption(&cell, index);
            if (cell.text.isEmpty())
                return size;
            size.rwidth() += roomAfter(cell);
            if (m_oneLine || !wraps(index.column()))
                return size;
            cell.rect = QRect(0, 0, view()->header()->sectionSize(index.column()), size.height());
            const int room = textRoom(cell);
            if (room > 0)
                size.rheight() += qMax(0, linesHeight(cell.text, cell.font, room) - linesHeight(cell.text, cell.font, QWIDGETSIZE_MAX));
            return size;
        }

        /** The width the widest cell of the column takes on one line, with its icon and margins. */
        int oneLineWidth(int column) const
        {
            const QScopedValueRollback<bool> oneLine(m_oneLine, true);
            // Public as the item view's, protected as the tree's.
            return static_cast<const QAbstractItemView*>(view())->sizeHintForColumn(column);
        }

    protected:
        // For paint, the text as it shows in its room: broken into its lines or elided there, so
        // that the style, given the cell's whole width, draws it within the room.
        void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override
        {
            TreeViewWithLeftPixmapDelegate::initStyleOption(option, index);
            if (!m_painting || option->text.isEmpty())
                return;
            const int room = textRoom(*option);
            if (room <= 0)
                return;
            if (wraps(index.column()))
                option->text = brokenLines(option->text, option->font, room);
            else
                option->text = QFontMetrics(option->font).elidedText(option->text, option->textElideMode, room);
        }

    private:
        const QTreeView* view() const { return static_cast<const QTreeView*>(parent()); }

        static int roomAfter(const QStyleOptionViewItem& cell) { return QFontMetrics(cell.font).averageCharWidth(); }

        // The width the cell's text may take: the text rectangle the style gives the cell (a style
        // sheet's padding and the icon left out), less the margin the style keeps on each side of
        // a text and the room kept before the next column.
        static int textRoom(const QStyleOptionViewItem& cell)
        {
            const QStyle* style = cell.widget ? cell.widget->style() : QApplication::style();
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, cell.widget) + 1;
            return style->subElementRect(QStyle::SE_ItemViewItemText, &cell, cell.widget).width() - 2 * margin - roomAfter(cell);
        }

        mutable bool m_oneLine = false;
        mutable bool m_painting = false;
    };

    QStandardItem* cell(const QString& text)
    {
        auto* item = new QStandardItem(text);
        item->setForeground(QBrush(QColor(0x66, 0x66, 0x66)));
        // Failure texts outgrow their column: the tip shows them whole. The tip stays plain text,
        // as the delegate shows it as the characters it holds.
        if (!text.isEmpty())
            item->setToolTip(text);
        return item;
    }

    QString cloudStatusText(const DeviceInfo& device)
    {
        switch (VessaDeviceInfoManager::Instance()->getCloudStatus(device[3], device[4])) {
        case 1:
            return FormText::tr("ON");
        case 2:
            return FormText::tr("OFF");
        default:
            return FormText::tr("N/A");
        }
    }
}

DeviceModifyResultPage::DeviceModifyResultPage(QWidget* parent)
    : kelui::BaseDialog(false, false, false, false, true, true, false, parent)
    , m_ui(new ::Ui::DeviceModifyResultPage)
    , m_centerWidget(new QWidget(this))
    , m_model(new QStandardItemModel(0, ColumnCount, this))
{
    const QStringList headers { FormText::tr("ID"), FormText::tr("Device Type"), FormText::tr("IPv4 Address"), FormText::tr("Serial Number"),
        FormText::tr("Modification"), FormText::tr("Export GUID"),
        kel::ConfigureManager::Instance().getVersionType() != 0 ? FormText::tr("Enable Calvex") : FormText::tr("Enable Orvant-Connect service"),
        FormText::tr("Wifi Set"), FormText::tr("Channel Password"), FormText::tr("Reserved Email") };
    m_model->setHorizontalHeaderLabels(headers);
    // A title given less room than its one line takes the lines it needs (fitColumnsToView).
    for (int column = 0; column < ColumnCount; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap), Qt::TextAlignmentRole);

    m_ui->setupUi(m_centerWidget);
    setCenterWidget(m_centerWidget);
    setTitle(FormText::tr("Confirmation List"));

    kelui::TableView* view = m_ui->m_tableViewResult;
    view->setModel(m_model);
    view->setAlternatingRowColors(true);
    view->ShowGridLine(false);
    // Only a serial number gives up width to its cells (fitColumnsToView); its start names the
    // model and its end the unit, so it loses its middle. The results wrap instead.
    view->setTextElideMode(Qt::ElideMiddle);
    view->setWordWrap(true);
    // A title is drawn on its lines, not elided as one.
    view->header()->setTextElideMode(Qt::ElideNone);
    m_delegate = new ResultDelegate(view);
    view->setItemDelegate(m_delegate);
    view->viewport()->installEventFilter(this);

    resize(1165, 500);
    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));
}

DeviceModifyResultPage::~DeviceModifyResultPage() = default;

void DeviceModifyResultPage::setDeviceInfoList(const QVector<DeviceInfo>& devices)
{
    initColumnWidth();
    int failures = 0;
    for (const DeviceInfo& device : devices) {
        QList<QStandardItem*> row;
        for (int text : { 0, 1, 2, 3, 5, 7 })
            row.append(cell(device[text]));
        QStandardItem* result = row.at(ModificationColumn);
        if (device.result == DeviceInfo::Result::Succeeded) {
            result->setIcon(QIcon(IconFolder + QStringLiteral("icon_alert_ok.png")));
            result->setText(QString());
        } else if (device.result == DeviceInfo::Result::PartlySucceeded) {
            result->setIcon(QIcon(IconFolder + QStringLiteral("icon_alert_info.png")));
            result->setText(QString());
        } else {
            result->setIcon(QIcon(IconFolder + QStringLiteral("icon_alert_error.png")));
            ++failures;
        }
        row << cell(cloudStatusText(device)) << cell(device[6]) << cell(device[8]) << cell(device[9]);
        m_model->appendRow(row);
    }
    appendCounts(devices.size(), failures);
    // Which columns hold something is known only now.
    fitColumnsToView();
}

void DeviceModifyResultPage::setWifiSsidResult(const QVector<DeviceInfo>& devices)
{
    int failures = 0;
    for (const DeviceInfo& device : devices) {
        m_model->appendRow({ cell(device[0]), cell(device[5]) });
        if (device.result != DeviceInfo::Result::Succeeded)
            ++failures;
    }
    setHeaderText(1, FormText::tr("Result"));
    appendCounts(devices.size(), failures);
    for (int column = 2; column < ColumnCount; ++column)
        hideColumn(column);
}

void DeviceModifyResultPage::setDeviceNumberLabel(const QString& text) { m_ui->m_labelDeviceAll->setText(text); }

void DeviceModifyResultPage::setFailNumberLabel(const QString& text) { m_ui->m_labelDeviceFail->setText(text); }

void DeviceModifyResultPage::setHeaderText(int column, const QString& text)
{
    m_model->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole);
    fitColumnsToView();
}

void DeviceModifyResultPage::hideColumn(int column)
{
    m_ui->m_tableViewResult->hideColumn(column);
    fitColumnsToView();
}

void DeviceModifyResultPage::initColumnWidth()
{
    m_columnWidths = QVector<int>(std::begin(ColumnWidths), std::end(ColumnWidths));
    for (int column = 0; column < ColumnCount; ++column)
        m_ui->m_tableViewResult->setColumnWidth(column, ColumnWidths[column]);
    fitColumnsToView();
}

bool DeviceModifyResultPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->m_tableViewResult->viewport() && event->type() == QEvent::Resize)
        fitColumnsToView();
    return BaseDialog::eventFilter(watched, event);
}

// A result read across the dialog: a title or a failure reason cut short hides what failed and
// why, and one beyond the table's edge makes the user scroll for it. The columns keep their widths
// while they fit. Else they give up width in this order, each step only as far as the room needs:
// the empty columns down to their whole titles, the columns that hold something down to what shows
// their cells and titles whole on one line, the serial numbers down to the column's own width,
// elided in the middle (their tips show them whole): a full-length serial took 300 px and pushed
// the reasons right of it out of sight; then the results wrap down to their widest words under
// titles of two lines, the other titles take two lines, and last every title three. Titles are
// never cut: only what still does not fit scrolls.
void DeviceModifyResultPage::fitColumnsToView()
{
    kelui::TableView* view = m_ui->m_tableViewResult;
    // Resizing the sections and laying the rows out again resize the viewport, which brings this back.
    if (!view->isVisible() || m_fitting)
        return;
    const QScopedValueRollback<bool> fitting(m_fitting, true);
    // A scroll bar that comes or goes with the new row heights changes the room: fitted once more.
    for (int pass = 0; pass < 3; ++pass) {
        const int room = view->viewport()->width();
        fitColumnsToWidth(room);
        // Rows take the lines their results wrap to, and the header the lines of its titles.
        view->doItemsLayout();
        if (view->viewport()->width() == room)
            break;
    }
}

void DeviceModifyResultPage::fitColumnsToWidth(int room)
{
    kelui::TableView* view = m_ui->m_tableViewResult;
    QHeaderView* header = view->header();
    const int least = header->minimumSectionSize();
    const auto* delegate = static_cast<const ResultDelegate*>(m_delegate);
    QVector<int> shown;
    // Each step's widths, from the widths wanted down to the least the columns take.
    QVector<QVector<int>> steps(7);
    // Per shown column: what its title and what its cells take on one line.
    QVector<int> oneLineTitles;
    QVector<int> oneLineCells;
    for (int column = 0; column < ColumnCount; ++column) {
        if (header->isSectionHidden(column))
            continue;
        shown << column;
        const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
        const int preferred = qMax(least, m_columnWidths.isEmpty() ? header->defaultSectionSize() : m_columnWidths.at(column));
        const int chrome = titleChrome(header, column);
        const int wholeTitle = qMax(least, titleRoom(title, header->font(), 1) + chrome);
        const int twoLineTitle = qMax(least, titleRoom(title, header->font(), 2) + chrome);
        const int threeLineTitle = qMax(least, titleRoom(title, header->font(), 3) + chrome);
        const bool filled = holdsSomething(column);
        const int cells = filled ? delegate->oneLineWidth(column) : 0;
        int narrowest = cells;
        if (column == SerialNumberColumn)
            narrowest = qMin(cells, ColumnWidths[column]);
        else if (filled && wraps(column))
            narrowest = cells - widestText(column, false) + widestText(column, true);
        const int whole = qMax(wholeTitle, cells);
        const int shortened = filled ? qMax(wholeTitle, narrowest) : qMin(preferred, wholeTitle);
        const int twoLines = qMax(qMin(shortened, twoLineTitle), narrowest);
        oneLineTitles << wholeTitle;
        oneLineCells << cells;
        steps[0] << (filled ? qMax(preferred, whole) : preferred);
        steps[1] << (filled ? qMax(preferred, whole) : shortened);
        steps[2] << (filled ? whole : shortened);
        steps[3] << (column == SerialNumberColumn || !filled ? shortened : whole);
        steps[4] << (wraps(column) ? twoLines : steps[3].last());
        steps[5] << twoLines;
        steps[6] << qMax(qMin(twoLines, threeLineTitle), narrowest);
    }
    const auto sum = [](const QVector<int>& values) { return std::accumulate(values.cbegin(), values.cend(), 0); };
    int step = 0;
    while (step + 1 < steps.size() && sum(steps.at(step)) > room)
        ++step;
    // Between the step that does not fit and the one that does, each column gives up its share of
    // what the room lacks, in proportion to what it gives up between the two.
    const QVector<int>& wider = steps.at(qMax(0, step - 1));
    const QVector<int>& fitted = steps.at(step);
    const int given = sum(wider) - sum(fitted);
    const int spare = qMax(0, room - sum(fitted));
    QVector<int> widths;
    for (int i = 0; i < shown.size(); ++i)
        widths << (given > spare ? fitted.at(i) + (wider.at(i) - fitted.at(i)) * spare / given : wider.at(i));
    if (step >= 4) {
        // Once anything wraps, widths in proportion break texts where they happen to fall ("预留邮"
        // over "箱", "导出完" over "成") and leave a reason on three lines beside a title on one:
        // every column starts from its least, the titles on three lines, and the room left buys
        // lines back in the order a reader misses them: results whole on one line, the cheapest
        // first, then every result on two lines at most, every title on two lines, the results on
        // fewer lines still; then the titles onto one line, those over cells before empty ones;
        // what is left goes to the widest result that still wraps, and last to a serial number
        // that lost its middle.
        widths = steps.at(6);
        int left = room - sum(widths);
        QVector<int> cellsWhole;
        QVector<int> twoLineTitles;
        for (int i = 0; i < shown.size(); ++i) {
            cellsWhole << (wraps(shown.at(i)) ? oneLineCells.at(i) : 0);
            twoLineTitles << steps[5].at(i);
        }
        // Each wanted width in turn, the cheapest first, while the room left affords it.
        const auto widenCheapestFirst = [&](const QVector<int>& wanted) {
            for (;;) {
                int cheapest = -1;
                for (int i = 0; i < shown.size(); ++i) {
                    const int more = wanted.at(i) - widths.at(i);
                    if (more > 0 && more <= left && (cheapest < 0 || more < wanted.at(cheapest) - widths.at(cheapest)))
                        cheapest = i;
                }
                if (cheapest < 0)
                    return;
                left -= wanted.at(cheapest) - widths.at(cheapest);
                widths[cheapest] = wanted.at(cheapest);
            }
        };
        // The results' lines at a column's width, and the width that sets them on @p lines lines;
        // the cells' icon and margins are what the widest cell takes beside its text.
        const QFont font = view->font();
        const auto cellTexts = [this](int column) {
            QStringList texts;
            for (int row = 0; row < m_model->rowCount(); ++row) {
                const QStandardItem* item = m_model->item(row, column);
                if (item && !item->text().isEmpty())
                    texts << item->text();
            }
            return texts;
        };
        QVector<QStringList> texts;
        QVector<int> chrome;
        for (int i = 0; i < shown.size(); ++i) {
            texts << (cellsWhole.at(i) > 0 ? cellTexts(shown.at(i)) : QStringList());
            chrome << (cellsWhole.at(i) > 0 ? cellsWhole.at(i) - widestText(shown.at(i), false) : 0);
        }
        const auto linesAt = [&](int i, int width) {
            int most = 0;
            for (const QString& text : texts.at(i)) {
                int count = 0;
                widestLine(text, font, width - chrome.at(i), &count);
                most = qMax(most, count);
            }
            return most;
        };
        const auto widthFor = [&](int i, int lines) {
            int widest = 0;
            for (const QString& text : texts.at(i))
                widest = qMax(widest, titleRoom(text, font, lines));
            return chrome.at(i) + widest + 1;
        };
        // The results' lines one at a time, the result of most lines first, down to @p fewest.
        const auto shortenResults = [&](int fewest) {
            QVector<bool> settled(shown.size(), false);
            for (;;) {
                int most = -1;
                int mostLines = fewest;
                for (int i = 0; i < shown.size(); ++i) {
                    if (settled.at(i) || texts.at(i).isEmpty())
                        continue;
                    const int lines = linesAt(i, widths.at(i));
                    if (lines > mostLines) {
                        most = i;
                        mostLines = lines;
                    }
                }
                if (most < 0)
                    return;
                const int wanted = qMax(widths.at(most), widthFor(most, mostLines - 1));
                if (wanted - widths.at(most) <= left) {
                    left -= wanted - widths.at(most);
                    widths[most] = wanted;
                } else {
                    settled[most] = true;
                }
            }
        };
        widenCheapestFirst(cellsWhole);
        shortenResults(2);
        widenCheapestFirst(twoLineTitles);
        shortenResults(1);
        QVector<int> filledTitles;
        QVector<int> emptyTitles;
        for (int i = 0; i < shown.size(); ++i) {
            filledTitles << (oneLineCells.at(i) > 0 ? oneLineTitles.at(i) : 0);
            emptyTitles << (oneLineCells.at(i) > 0 ? 0 : oneLineTitles.at(i));
        }
        widenCheapestFirst(filledTitles);
        widenCheapestFirst(emptyTitles);
        int widest = -1;
        for (int i = 0; i < shown.size(); ++i) {
            if (cellsWhole.at(i) > widths.at(i) && (widest < 0 || cellsWhole.at(i) - widths.at(i) > cellsWhole.at(widest) - widths.at(widest)))
                widest = i;
        }
        if (widest >= 0 && left > 0) {
            const int more = qMin(left, cellsWhole.at(widest) - widths.at(widest));
            widths[widest] += more;
            left -= more;
        }
        const int serial = shown.indexOf(SerialNumberColumn);
        if (serial >= 0 && left > 0)
            widths[serial] += qMin(left, qMax(0, steps[2].at(serial) - widths.at(serial)));
    }
    for (int i = 0; i < shown.size(); ++i)
        header->resizeSection(shown.at(i), widths.at(i));
}

// The widest text of the column's cells, on one line or, with @p widestPart, its widest part
// that no line break divides.
int DeviceModifyResultPage::widestText(int column, bool widestPart) const
{
    const QFont font = m_ui->m_tableViewResult->font();
    int widest = 0;
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row, column);
        if (!item || item->text().isEmpty())
            continue;
        widest = qMax(widest, widestPart ? widestLine(item->text(), font, 0) : QFontMetrics(font).horizontalAdvance(item->text()));
    }
    return widest;
}

bool DeviceModifyResultPage::holdsSomething(int column) const
{
    for (int row = 0; row < m_model->rowCount(); ++row) {
        const QStandardItem* item = m_model->item(row, column);
        if (item && (!item->text().isEmpty() || !item->icon().isNull()))
            return true;
    }
    return false;
}

void DeviceModifyResultPage::appendCounts(int devices, int failures)
{
    m_ui->m_labelDeviceAll->setText(m_ui->m_labelDeviceAll->text() + QLatin1Char(' ') + QString::number(devices));
    m_ui->m_labelDeviceFail->setText(m_ui->m_labelDeviceFail->text() + QLatin1Char(' ') + QString::number(failures));
}

}
