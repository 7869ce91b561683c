// The look check of the batch result page after each kind of batch run.

#include "PaneTesting.h"
#include "ToolFormsLook.h"

#include "ConfigureManager.h"
#include "DeviceModifyResultPage.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHeaderView>
#include <QScrollBar>
#include <QTreeView>

namespace {

using look::Form;
using toolforms::catalogued;
using toolforms::tableSelection;

// The results a batch run gives its devices, as the pane words them.
void giveResults(QVector<DeviceInfo>& devices)
{
    devices[0].setResult(DeviceInfo::Result::Succeeded, catalogued("DeviceModifyPage", "Succeed"));
    devices[1].setResult(DeviceInfo::Result::PartlySucceeded, catalogued("DeviceModifyPage", "Part Succeed"));
    devices[2].setResult(DeviceInfo::Result::Failed, catalogued("DeviceModifyPage", "Error password, retry times:%1").arg(4));
}

QVector<DeviceInfo> batchResults()
{
    QVector<DeviceInfo> devices = tableSelection({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-B"), QStringLiteral("PANE-CAM-C") });
    giveResults(devices);
    return devices;
}

std::unique_ptr<QWidget> resultPage()
{
    auto page = std::make_unique<VessaTool::DeviceModifyResultPage>();
    page->setDeviceInfoList(batchResults());
    return page;
}

// A result table reads whole within its width: the title of each column shows whole, on one line
// or wrapped (elided, it would make the user hover every title, tip or not; an empty column cut to
// its first letter named nothing), and so does each cell's text, wrapped where it is long, clear of
// the next column; nothing scrolls sideways (a reason beyond the table's edge was read only by
// scrolling for it). Only a serial number may lose its middle, with the whole serial as its tip.
QStringList resultColumnsReadWhole(const QWidget* form)
{
    // The least room after a cell's text: the Chinese results touched the next column's.
    constexpr int CellRoom = 6;
    const QString serialTitle = catalogued("DeviceModifyResultPage", "Serial Number");
    QStringList faults;
    for (auto* view : form->findChildren<QAbstractItemView*>()) {
        auto* tree = qobject_cast<QTreeView*>(view);
        if (!tree || !tree->isVisible() || !tree->model())
            continue;
        QHeaderView* header = tree->header();
        QWidget* viewport = tree->viewport();
        const QAbstractItemModel* model = tree->model();
        const QString where = look::describe(tree);
        if (header->length() > viewport->width())
            faults << where
                    + QStringLiteral(": its columns take %1 px, the table shows %2: the user scrolls to read the rest")
                          .arg(header->length())
                          .arg(viewport->width());
        const int scrolled = tree->horizontalScrollBar()->value();
        for (int column = 0; column < model->columnCount(); ++column) {
            if (header->isSectionHidden(column))
                continue;
            if (header->sectionSize(column) > viewport->width()) {
                faults << where
                        + QStringLiteral(" column %1: %2 px wide, wider than the table's %3")
                              .arg(column)
                              .arg(header->sectionSize(column))
                              .arg(viewport->width());
                continue;
            }
            tree->horizontalScrollBar()->setValue(qBound(0, header->sectionPosition(column), tree->horizontalScrollBar()->maximum()));
            if (header->sectionPosition(column) + header->sectionSize(column) > header->offset() + viewport->width())
                tree->horizontalScrollBar()->setValue(header->sectionPosition(column) + header->sectionSize(column) - viewport->width());
            const int left = header->sectionViewportPosition(column);
            const QString title = model->headerData(column, Qt::Horizontal).toString();
            PaintRecorder titles(header->size());
            header->render(&titles);
            const QRect section(header->viewport()->x() + left, header->viewport()->y(), header->sectionSize(column), header->viewport()->height());
            const look::ShownText shownTitle = look::shownTextIn(titles, section);
            if (!title.isEmpty() && (!look::readsAs(shownTitle.text, title) || shownTitle.right > section.right() + 1))
                faults << where + QStringLiteral(" column %1: its title shows \"%2\" of \"%3\"").arg(column).arg(shownTitle.text, title);
            PaintRecorder cells(viewport->size());
            viewport->render(&cells);
            for (int row = 0; row < model->rowCount(); ++row) {
                const QModelIndex index = model->index(row, column);
                const QString text = index.data().toString();
                const QRect cell = tree->visualRect(index);
                if (text.isEmpty() || !viewport->rect().intersects(cell))
                    continue;
                const look::ShownText shown = look::shownTextIn(cells, cell);
                const QStringList ends = shown.text.split(QChar(0x2026));
                const bool serialLosesItsMiddle = title == serialTitle && ends.size() == 2 && ends.first().size() >= 4 && ends.last().size() >= 4
                    && text.startsWith(ends.first()) && text.endsWith(ends.last()) && index.data(Qt::ToolTipRole).toString() == text;
                if ((!look::readsAs(shown.text, text) && !serialLosesItsMiddle) || shown.right > cell.right() + 1)
                    faults << where + QStringLiteral(" row %1 column %2: shows \"%3\" of \"%4\"").arg(row).arg(column).arg(shown.text, text);
                else if (shown.right > cell.right() + 1 - CellRoom)
                    faults << where
                            + QStringLiteral(" row %1 column %2: \"%3\" ends %4 px before the next column, a cell keeps %5")
                                  .arg(row)
                                  .arg(column)
                                  .arg(text)
                                  .arg(cell.right() + 1 - shown.right)
                                  .arg(CellRoom);
            }
        }
        tree->horizontalScrollBar()->setValue(scrolled);
    }
    return faults;
}

// As the pane shows a batch change of network parameters: no column of a step the change has not.
std::unique_ptr<QWidget> batchModifyResults()
{
    using Page = VessaTool::DeviceModifyResultPage;
    auto page = std::make_unique<Page>();
    page->SetFixedSize(700, 500);
    for (int column : { Page::ExportGuidColumn, Page::CloudServiceColumn, Page::WifiColumn, Page::ChannelPasswordColumn, Page::ReservedEmailColumn })
        page->hideColumn(column);
    page->setDeviceInfoList(batchResults());
    return page;
}

// As the pane shows a batch activation without a Wi-Fi choice; after the security setup the GUID
// and e-mail columns hold each device's status.
std::unique_ptr<QWidget> batchActivationResults(bool securitySetup)
{
    using Page = VessaTool::DeviceModifyResultPage;
    auto page = std::make_unique<Page>();
    const kel::ConfigureManager& configuration = kel::ConfigureManager::Instance();
    if (configuration.getVersionType() == 1 && configuration.getTranslator() == 1)
        page->hideColumn(Page::CloudServiceColumn);
    page->hideColumn(Page::WifiColumn);
    page->SetFixedSize(700, 500);
    page->setDeviceNumberLabel(QCoreApplication::translate("DeviceModifyPage", "Batch activate devices"));
    page->setFailNumberLabel(QCoreApplication::translate("DeviceModifyPage", "Activate fail numbers"));
    page->setHeaderText(Page::ModificationColumn, QCoreApplication::translate("DeviceModifyPage", "Activation"));
    QVector<DeviceInfo> devices = batchResults();
    if (securitySetup) {
        for (DeviceInfo& device : devices) {
            device[7] = QCoreApplication::translate("VessaTool::GuidAndQustionDialog", "Export completed");
            device[9] = QCoreApplication::translate("VessaTool::GuidAndQustionDialog", "successed.");
        }
    }
    page->setDeviceInfoList(devices);
    return page;
}

// As the pane shows an activation with the channel default password: every device activated, one
// of them with the serial field's full 48 characters, as the sample network's recorder sends them.
std::unique_ptr<QWidget> channelPasswordResults()
{
    using Page = VessaTool::DeviceModifyResultPage;
    auto page = std::make_unique<Page>();
    page->SetFixedSize(700, 500);
    for (int column : { Page::ExportGuidColumn, Page::CloudServiceColumn, Page::WifiColumn })
        page->hideColumn(column);
    page->setHeaderText(Page::ModificationColumn, catalogued("DeviceModifyPage", "Activation"));
    QVector<DeviceInfo> devices = batchResults();
    for (DeviceInfo& device : devices)
        device.setResult(DeviceInfo::Result::Succeeded, catalogued("DeviceModifyPage", "Succeed"));
    devices[0][3] = QStringLiteral("VR-N5416-X20240102CCWRE5000000007ABCDEFGHIJKLMNP");
    devices[0][8] = catalogued("DeviceModifyPage", "Set error:device does not support channel default password.");
    devices[1][8] = catalogued("DeviceModifyPage", "Succeed");
    devices[2][8] = catalogued("DeviceModifyPage", "Error password, retry times:%1").arg(4);
    page->setDeviceInfoList(devices);
    return page;
}

// Unscrolled, the channel password's results begin in sight, under at least the first word of their
// title: a full-length serial took 300 px and held them beyond the table's edge.
QStringList channelResultsInSight(const QWidget* form)
{
    const auto* tree = form->findChild<QTreeView*>(QStringLiteral("m_tableViewResult"));
    if (!tree)
        return { QStringLiteral("m_tableViewResult: not found") };
    const int column = VessaTool::DeviceModifyResultPage::ChannelPasswordColumn;
    const QString firstWord = tree->model()->headerData(column, Qt::Horizontal).toString().section(QLatin1Char(' '), 0, 0);
    const int start = tree->header()->sectionPosition(column);
    const int wordEnd = start + tree->header()->fontMetrics().horizontalAdvance(firstWord);
    if (wordEnd >= tree->viewport()->width())
        return { QStringLiteral("m_tableViewResult column %1: \"%2\" ends at %3 px, unscrolled the table shows %4")
                     .arg(column)
                     .arg(firstWord)
                     .arg(wordEnd)
                     .arg(tree->viewport()->width()) };
    return {};
}

std::unique_ptr<QWidget> wifiNetworkResults()
{
    QVector<DeviceInfo> devices = tableSelection({ QStringLiteral("PANE-NEW-G"), QStringLiteral("PANE-NEW-H") });
    devices[0].setResult(DeviceInfo::Result::Succeeded, catalogued("DeviceModifyPage", "Succeed"));
    devices[1].setResult(DeviceInfo::Result::Failed, catalogued("DeviceModifyPage", "Not Support."));
    auto page = std::make_unique<VessaTool::DeviceModifyResultPage>();
    page->setWifiSsidResult(devices);
    return page;
}

const QVector<Form>& resultsForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("Confirmation List"), resultPage, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, batch modify"), batchModifyResults, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, batch activation"), [] { return batchActivationResults(false); }, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, batch activation after the security setup"), [] { return batchActivationResults(true); }, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, Wi-Fi network"), wifiNetworkResults, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, channel password, full-length serial number"), channelPasswordResults,
            [](const QWidget* form) { return resultColumnsReadWhole(form) + channelResultsInSight(form); } },
    };
    return forms;
}

}

int main(int argc, char* argv[])
{
    return toolforms::runLookTest(
        argc, argv, QStringLiteral("tst_ToolFormsLook_results"), [] { return std::make_unique<toolforms::FormsLookTest>(resultsForms()); });
}
