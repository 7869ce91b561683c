#include "DeviceModifyResultPage.h"
#include "ui_DeviceModifyResultPage.h"

#include "ConfigureManager.h"
#include "VessaDeviceInfoManager.h"

#include "Table/TreeViewWithLeftPixmapDelegate.h"

#include <QAbstractItemView>
#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QStandardItemModel>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QTextDocument>

#include <numeric>

namespace VessaTool {

namespace {
    // Texts translate in the context of the generated form.
    class FormText {
        Q_DECLARE_TR_FUNCTIONS(DeviceModifyResultPage)
    };

    const QString IconFolder = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/");
    constexpr int ColumnWidths[] = { 50, 120, 120, 175, 175, 175, 175, 175, 175, 175 };

    // The least width of a section in which the header shows @p title whole: the room found by
    // eliding as the header does (a Chinese title's glyphs and the ellipsis come from different
    // fonts, and their widths added up misjudge it), the section's padding and border from the
    // style sheet, and the margin the header keeps before it elides.
    int titleWidth(const QHeaderView* header, int column, const QString& title)
    {
        QStyleOptionHeader option;
        option.initFrom(header);
        option.orientation = Qt::Horizontal;
        option.section = column;
        option.rect = QRect(0, 0, 1000, header->height());
        const int chrome = option.rect.width() - header->style()->subElementRect(QStyle::SE_HeaderLabel, &option, header).width()
            + 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
        const QFontMetrics& metrics = option.fontMetrics;
        int least = 0;
        int most = metrics.horizontalAdvance(title) + metrics.horizontalAdvance(QChar(0x2026)) + 2 * metrics.maxWidth();
        while (least < most) {
            const int middle = (least + most) / 2;
            if (metrics.elidedText(title, Qt::ElideRight, middle) == title)
                most = middle;
            else
                least = middle + 1;
        }
        return least + chrome;
    }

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
    for (int column = 0; column < ColumnCount; ++column)
        m_model->setHeaderData(column, Qt::Horizontal, int(Qt::AlignLeft | Qt::AlignVCenter), Qt::TextAlignmentRole);

    m_ui->setupUi(m_centerWidget);
    setCenterWidget(m_centerWidget);
    setTitle(FormText::tr("Confirmation List"));

    kelui::TableView* view = m_ui->m_tableViewResult;
    view->setModel(m_model);
    view->setAlternatingRowColors(true);
    view->ShowGridLine(false);
    // Only a serial number gives up width to its cells (fitColumnsToView); its start names the
    // model and its end the unit, so it loses its middle.
    view->setTextElideMode(Qt::ElideMiddle);
    m_delegate = new kelui::TreeViewWithLeftPixmapDelegate(view);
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
// why. The columns keep their widths while they fit. Else they give up width in this order, each
// step only as far as the room needs: the empty columns down to their whole titles, the columns
// that hold something down to what shows their cells and titles whole, and the serial numbers down
// to the column's own width, elided in the middle (their tips show them whole): a full-length
// serial took 300 px and pushed the reasons right of it out of sight. Titles are never cut: what
// still does not fit scrolls.
void DeviceModifyResultPage::fitColumnsToView()
{
    kelui::TableView* view = m_ui->m_tableViewResult;
    if (!view->isVisible())
        return;
    QHeaderView* header = view->header();
    const int least = header->minimumSectionSize();
    // Cells that end where the next column's text begins would read as one.
    const int gap = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    QVector<int> shown;
    // Each step's widths, from the widths wanted down to the least the columns take.
    QVector<QVector<int>> steps(4);
    for (int column = 0; column < ColumnCount; ++column) {
        if (header->isSectionHidden(column))
            continue;
        shown << column;
        const QString title = header->model()->headerData(column, Qt::Horizontal).toString();
        const int preferred = qMax(least, m_columnWidths.isEmpty() ? header->defaultSectionSize() : m_columnWidths.at(column));
        const int wholeTitle = qMax(least, titleWidth(header, column, title));
        if (holdsSomething(column)) {
            const int whole = qMax(wholeTitle, static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(column) + gap);
            const int wanted = qMax(preferred, whole);
            steps[0] << wanted;
            steps[1] << wanted;
            steps[2] << whole;
            steps[3] << (column == SerialNumberColumn ? qMax(wholeTitle, qMin(whole, ColumnWidths[column])) : whole);
        } else {
            const int titled = qMin(preferred, wholeTitle);
            steps[0] << preferred;
            steps[1] << titled;
            steps[2] << titled;
            steps[3] << titled;
        }
    }
    const auto sum = [](const QVector<int>& values) { return std::accumulate(values.cbegin(), values.cend(), 0); };
    const int room = view->viewport()->width();
    int step = 0;
    while (step + 1 < steps.size() && sum(steps.at(step)) > room)
        ++step;
    // Between the step that does not fit and the one that does, each column gives up its share of
    // what the room lacks, in proportion to what it gives up between the two.
    const QVector<int>& wider = steps.at(qMax(0, step - 1));
    const QVector<int>& fitted = steps.at(step);
    const int given = sum(wider) - sum(fitted);
    const int spare = qMax(0, room - sum(fitted));
    for (int i = 0; i < shown.size(); ++i) {
        const int width = given > spare ? fitted.at(i) + (wider.at(i) - fitted.at(i)) * spare / given : wider.at(i);
        header->resizeSection(shown.at(i), width);
    }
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
