#include "DeviceDisplayPage.h"
#include "ui_DeviceDisplayPage.h"

#include "AddressCheck.h"
#include "ConfigureManager.h"
#include "DeviceInfoModel.h"
#include "DevicesInfoSavePage.h"
#include "ToolLogging.h"
#include "UnbundQubboDialog.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"
#include "VessaToolMainPage.h"

#include "Table/TreeViewWithLeftPixmapDelegate.h"

#include <QDesktopServices>
#include <QHeaderView>
#include <QHoverEvent>
#include <QIcon>
#include <QMetaMethod>
#include <QStandardItem>

#include <cstring>

namespace VessaTool {

namespace {

    constexpr int defaultHttpPort = 80;

    // Widths by logical column.
    const int columnWidths[DeviceInfoModel::ColumnCount]
        = { 30, 70, 160, 100, 120, 80, 180, 120, 100, 80, 230, 100, 120, 130, 110, 130, 100, 100, 130, 130, 130, 130, 130, 180, 170 };

    // The check boxes and the IDs: model columns, and visual positions, that no drag may move.
    constexpr int fixedColumns = 2;

    // A run of new devices is listed once it has this many, as a bare table lists its rows: the
    // slice of reports that gathered it then costs what listing them does.
    constexpr int newDevicesListedAtOnce = 256;

}

DeviceDisplayPage::DeviceDisplayPage(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::DeviceDisplayPage)
    , m_model(nullptr)
    , m_delegate(nullptr)
    , m_lastCheckedCount(-1)
    , m_unbundDialog(nullptr)
{
    std::memset(&m_currentRecord, 0, sizeof m_currentRecord);
    m_ui->setupUi(this);

    kelui::TableView* const view = m_ui->m_tableViewVessa;
    m_model = new DeviceInfoModel(this);
    m_delegate = new kelui::TreeViewWithLeftPixmapDelegate(view);
    view->setItemDelegate(m_delegate);
    view->setModel(m_model);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Every row is as tall as the first: measuring each row's cells through the delegate took a
    // fifth of adding devices and half the work of a device trickling in.
    view->setUniformRowHeights(true);

    // Unset, the header's least section width is worked out from its font and style at every
    // width set: held for the loop (at the value it reads now) and given back after it, that took
    // a hundredth of the start.
    QHeaderView* const header = view->header();
    header->setMinimumSectionSize(header->minimumSectionSize());
    for (int logical = 0; logical < DeviceInfoModel::ColumnCount; ++logical)
        view->setColumnWidth(m_model->getColumn(logical), columnWidths[logical]);
    header->setMinimumSectionSize(-1);

    const kel::ConfigureManager& configuration = kel::ConfigureManager::Instance();
    if (configuration.getVersionType() == 1 && configuration.getTranslator() == 1) {
        view->hideColumn(m_model->getColumn(DeviceInfoModel::CloudSupportColumn));
        view->hideColumn(m_model->getColumn(DeviceInfoModel::CloudStatusColumn));
    }

    if (auto* window = qobject_cast<VessaToolMainPage*>(parent)) {
        connect(this, &DeviceDisplayPage::signalCoverMainPage, window, &VessaToolMainPage::enableCover);
        connect(this, &DeviceDisplayPage::signalDisCoverMainPage, window, &VessaToolMainPage::disableCover);
    }

    view->setSortingEnabled(true);
    view->sortByColumn(m_model->getColumn(DeviceInfoModel::IdColumn), Qt::AscendingOrder);

    connect(m_ui->m_btnExportDeviceInfo, &QPushButton::clicked, this, &DeviceDisplayPage::onSaveDeviceInfoToExcel);
    connect(header, &QHeaderView::sectionClicked, this, &DeviceDisplayPage::onSortTable);
    connect(m_ui->m_btnRefreshDeviceInfo, &QPushButton::clicked, this, &DeviceDisplayPage::onManualUpdate);
    connect(m_model, &QStandardItemModel::itemChanged, this, &DeviceDisplayPage::onItemCheckChanged);
    // Ticks written as one change, as the header's box writes them, come without an item.
    connect(m_model, &QAbstractItemModel::dataChanged, this, &DeviceDisplayPage::onCheckStatesChanged);
    connect(view, &QAbstractItemView::doubleClicked, this, &DeviceDisplayPage::onDoubleClickAction);
    // Hover moves reach the viewport, which Qt 5's styles leave without hover events.
    view->installEventFilter(this);
    view->viewport()->installEventFilter(this);
    view->viewport()->setAttribute(Qt::WA_Hover);
    view->setMouseTracking(true);
    connect(header, &QHeaderView::sectionMoved, this, &DeviceDisplayPage::onHeaderCountChanged);
    connect(header, &QHeaderView::sectionPressed, this, &DeviceDisplayPage::onHeaderPress);

    view->setAlternatingRowColors(true);
    view->ShowGridLine(false);

    if (configuration.getTranslator() == 1)
        m_ui->m_btnUnbundQubbo->hide();
    m_ui->m_btnExportDeviceInfo->setEnabled(false);
    m_ui->m_btnUnbundQubbo->setEnabled(false);
    // Until the first device answers, the count says that none is online, not nothing at all.
    updateDeviceCount();

    connect(m_ui->m_btnUnbundQubbo, &QPushButton::clicked, this, &DeviceDisplayPage::onUnbundQubbo);
}

DeviceDisplayPage::~DeviceDisplayPage() = default;

QUrl DeviceDisplayPage::webPageUrl(const QString& address, int httpPort)
{
    const int portValue = httpPort == 0 ? defaultHttpPort : httpPort;
    if (!ParseIp4(address) || portValue < 1 || portValue > 65535)
        return QUrl();
    // Written from its numbers: a leading zero must not turn into an octal part in the browser.
    const QStringList parts = address.split(QLatin1Char('.'));
    QUrl url;
    url.setScheme(QStringLiteral("http"));
    url.setHost(QStringLiteral("%1.%2.%3.%4").arg(parts.at(0).toUInt()).arg(parts.at(1).toUInt()).arg(parts.at(2).toUInt()).arg(parts.at(3).toUInt()));
    url.setPort(portValue);
    return url;
}

void DeviceDisplayPage::onDeviceLogin(const VessaDeviceInfo& device)
{
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    const QString mac = fixedFieldLatin1(device.mac);
    {
        DeviceStoreLocker locker(store);
        if (store->contains(mac) || m_newDeviceMacs.contains(mac))
            return;
    }
    // Devices that come one after another in a slice of the handler's reports are listed as one
    // run: a notice and a store call for each took most of the time a device costs.
    auto* const handler = qobject_cast<Vessa::VessaHandler*>(sender());
    if (handler && handler->isDeliveringReports()) {
        connect(handler, &Vessa::VessaHandler::signalReportsDelivered, this, &DeviceDisplayPage::listNewDevices, Qt::UniqueConnection);
        m_newDevices.append(device);
        m_newDeviceMacs.insert(mac);
        if (m_newDevices.size() >= newDevicesListedAtOnce)
            listNewDevices();
        return;
    }
    listNewDevices();
    m_newDevices.append(device);
    listNewDevices();
}

void DeviceDisplayPage::listNewDevices()
{
    if (m_newDevices.isEmpty())
        return;
    const QVector<VessaDeviceInfo> devices = std::exchange(m_newDevices, QVector<VessaDeviceInfo>());
    m_newDeviceMacs.clear();
    const int first = m_model->rowCount();
    m_model->addDevices(devices);
    VessaDeviceInfoManager::Instance()->addDeviceInfos(devices);
    updateDeviceCount();
    for (int n = 0; n < devices.size(); ++n)
        qCDebug(lcDevicePage, "[DeviceDisplayPage::onDeviceLogin]%s listed, %d online", fixedFieldBytes(devices.at(n).serialNumber).constData(), first + n + 1);
}

void DeviceDisplayPage::onDeviceLogout(const VessaDeviceInfo& device)
{
    listNewDevices();
    m_model->removeDevice(device);
    VessaDeviceInfoManager::Instance()->removeDeviceInfo(device);
    updateDeviceCount();
    recomputeSelection();
}

void DeviceDisplayPage::onDeviceUpdate(const VessaDeviceInfo& device)
{
    listNewDevices();
    m_model->updateDevice(device);
    VessaDeviceInfoManager::Instance()->updateDeviceInfo(device);
}

void DeviceDisplayPage::onSaveDeviceInfoToExcel()
{
    listNewDevices();
    DevicesInfoSavePage savePage(m_model);
    savePage.setCheckedRows(m_model->checkedRows());
    savePage.setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));
    Q_EMIT signalCoverMainPage();
    savePage.exec();
    Q_EMIT signalDisCoverMainPage();
}

void DeviceDisplayPage::onManualUpdate()
{
    m_newDevices.clear();
    m_newDeviceMacs.clear();
    Vessa::VessaHandler* const handler = Vessa::VessaHandler::Instance();
    handler->clearup();
    VessaDeviceInfoManager::Instance()->clear();
    // One notice for all rows, their memory handed back on later turns: removed and freed at once,
    // 100,000 rows held the window for most of a second.
    m_model->clearDevices();
    updateDeviceCount();
    recomputeSelection();
    handler->sendInquiry();
}

void DeviceDisplayPage::onTableviewRowChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    Q_UNUSED(selected)
    Q_UNUSED(deselected)
}

// The selection is read again as well: the pane and the unbind dialog act on the ticked devices'
// records, which now hold the new addresses and ports.
void DeviceDisplayPage::onDevicesModifyResult(const QVector<DeviceInfo>& devices)
{
    listNewDevices();
    rewriteSucceededRows(devices);
    recomputeSelection();
}

void DeviceDisplayPage::onDevicesActiveResult(const QVector<DeviceInfo>& devices)
{
    listNewDevices();
    rewriteSucceededRows(devices);
    recomputeSelection();
}

void DeviceDisplayPage::onSortTable(int section)
{
    listNewDevices();
    QHeaderView* const header = m_ui->m_tableViewVessa->header();
    header->setSortIndicatorShown(true);
    m_ui->m_tableViewVessa->sortByColumn(section, header->sortIndicatorOrder());
}

void DeviceDisplayPage::onItemCheckChanged(QStandardItem* item)
{
    // Other changes of a row, such as its colours while it is added, leave the selection alone.
    if (!item || m_model->columnOf(item) != m_model->getColumn(DeviceInfoModel::CheckColumn))
        return;
    if (m_model->checkedCount() != m_lastCheckedCount)
        recomputeSelection();
}

void DeviceDisplayPage::onCheckStatesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles)
{
    const int checkColumn = m_model->getColumn(DeviceInfoModel::CheckColumn);
    if (topLeft.column() > checkColumn || bottomRight.column() < checkColumn || (!roles.isEmpty() && !roles.contains(Qt::CheckStateRole)))
        return;
    if (m_model->checkedCount() != m_lastCheckedCount)
        recomputeSelection();
}

void DeviceDisplayPage::onDoubleClickAction(const QModelIndex& index)
{
    if (!index.isValid() || index.column() != m_model->getColumn(DeviceInfoModel::Ipv4AddressColumn))
        return;
    // The port from the record, not the cell: the cell's "N/A" is a translated text.
    const int row = index.row();
    VessaDeviceInfo record {};
    if (!VessaDeviceInfoManager::Instance()->getDeviceInfo(
            m_model->text(row, DeviceInfoModel::SerialNumberColumn), m_model->text(row, DeviceInfoModel::MacColumn), &record))
        return;
    const QUrl url = webPageUrl(m_model->text(row, DeviceInfoModel::Ipv4AddressColumn), record.httpPort);
    if (url.isValid())
        QDesktopServices::openUrl(url);
}

void DeviceDisplayPage::onHeaderCountChanged(int logical, int from, int to)
{
    if (logical < 0)
        return;
    if (from < fixedColumns || to < fixedColumns)
        m_ui->m_tableViewVessa->header()->restoreState(m_headerState);
    else
        m_model->saveColumnOrder(logical, from, to);
}

void DeviceDisplayPage::onHeaderPress(int section)
{
    QHeaderView* const header = m_ui->m_tableViewVessa->header();
    if (section < fixedColumns) {
        header->setSectionsMovable(false);
        return;
    }
    m_headerState = header->saveState();
    header->setSectionsMovable(true);
}

void DeviceDisplayPage::onUnbundQubbo()
{
    if (!m_unbundDialog)
        m_unbundDialog = new UnbundQubboDialog(this);
    m_unbundDialog->setDeviceInfo(m_currentDevice, m_currentRecord);
    Q_EMIT signalCoverMainPage();
    m_unbundDialog->exec();
    Q_EMIT signalDisCoverMainPage();
}

void DeviceDisplayPage::onSelectionNumChange(ModifyPage kind, const QVector<DeviceInfo>& devices)
{
    m_ui->m_btnUnbundQubbo->setEnabled(kind == OneActivated && devices.size() == 1);
}

bool DeviceDisplayPage::eventFilter(QObject* watched, QEvent* event)
{
    kelui::TableView* const view = m_ui->m_tableViewVessa;
    if (event->type() == QEvent::HoverMove && (watched == view || watched == view->viewport())) {
        const QPoint position = view->viewport()->mapFrom(static_cast<QWidget*>(watched), static_cast<QHoverEvent*>(event)->pos());
        const QModelIndex index = view->indexAt(position);
        const bool onAddress = index.isValid() && index.column() == m_model->getColumn(DeviceInfoModel::Ipv4AddressColumn);
        setCursor(onAddress ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    return QWidget::eventFilter(watched, event);
}

void DeviceDisplayPage::recomputeSelection()
{
    const int checked = m_model->checkedCount();
    m_lastCheckedCount = checked;
    m_ui->m_btnExportDeviceInfo->setEnabled(checked > 0);
    // The devices go with the selection only to whoever takes them: the pane reads them from
    // checkedDevices() when the user acts, and collecting 100,000 of them took most of a select-all.
    const bool devicesTaken = isSignalConnected(QMetaMethod::fromSignal(&DeviceDisplayPage::signalCurrentSelectionModelChange));
    if (checked == 0) {
        onSelectionNumChange(OneActivated, QVector<DeviceInfo>());
        Q_EMIT signalCurrentSelectionModelChange(OneActivated, QVector<DeviceInfo>());
        Q_EMIT signalCurrentSelectionCount(OneActivated, 0);
        return;
    }

    // Of several, what the rows keep of the records they show, which the page writes together
    // with the store's: a lookup in the store for each of them took most of a select-all.
    SelectionSummary summary;
    QVector<DeviceInfo> devices;
    if (checked == 1 || devicesTaken)
        devices = m_model->checkedDevices(checked > 1 ? &summary : nullptr);
    else
        summary = m_model->checkedSummary();
    if (checked == 1) {
        // The one device's record is read from the store, and kept for the unbinding dialog.
        const DeviceInfo& device = devices.constFirst();
        VessaDeviceInfo record;
        std::memset(&record, 0, sizeof record);
        VessaDeviceInfoManager::Instance()->getDeviceInfo(device[3], device[4], &record);
        m_currentDevice = device;
        m_currentRecord = record;
        summary.add(DeviceFacts::of(record));
    }

    // A state the pane cannot act on must not reach it as a selection it would act on.
    if (summary.activated + summary.notActivated != summary.devices) {
        onSelectionNumChange(OneActivated, QVector<DeviceInfo>());
        Q_EMIT signalCurrentSelectionModelChange(OneActivated, QVector<DeviceInfo>());
        Q_EMIT signalCurrentSelectionCount(OneActivated, 0);
        return;
    }
    const bool single = checked == 1;
    ModifyPage kind = MixedActivation;
    if (summary.notActivated == 0)
        kind = single ? OneActivated : SeveralActivated;
    else if (summary.activated == 0)
        kind = single ? OneNotActivated : SeveralNotActivated;
    onSelectionNumChange(kind, devices);
    Q_EMIT signalSelectionSummary(summary);
    if (devicesTaken)
        Q_EMIT signalCurrentSelectionModelChange(kind, devices);
    Q_EMIT signalCurrentSelectionCount(kind, checked);
}

QVector<DeviceInfo> DeviceDisplayPage::checkedDevices() const { return m_model->checkedDevices(); }

void DeviceDisplayPage::updateDeviceCount() { m_ui->m_labelDeviceCountValue->setText(QString::number(m_model->rowCount())); }

void DeviceDisplayPage::rewriteSucceededRows(const QVector<DeviceInfo>& devices)
{
    VessaDeviceInfoManager* const store = VessaDeviceInfoManager::Instance();
    for (const DeviceInfo& device : devices) {
        // A partial success took the change all the same: an activation whose cloud step failed.
        if (device.result != DeviceInfo::Result::Succeeded && device.result != DeviceInfo::Result::PartlySucceeded)
            continue;
        VessaDeviceInfo record;
        std::memset(&record, 0, sizeof record);
        if (store->getDeviceInfo(device[3], device[4], &record))
            m_model->updateDevice(record);
    }
}

}
