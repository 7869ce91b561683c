#ifndef VESSATOOL_DEVICEDISPLAYPAGE_H
#define VESSATOOL_DEVICEDISPLAYPAGE_H

#include "SelectionSummary.h"
#include "VessaDeviceInfo.h"

#include <QByteArray>
#include <QItemSelection>
#include <QModelIndex>
#include <QSet>
#include <QString>
#include <QUrl>
#include <QVector>
#include <QWidget>

#include <memory>

class QStandardItem;
class UnbundQubboDialog;

namespace kelui {
class TreeViewWithLeftPixmapDelegate;
}

namespace VessaTool {

class DeviceInfoModel;

namespace Ui {
    class DeviceDisplayPage;
}

/**
 * The left-hand page of the main window: the count of online devices, the Unbund, Export and
 * Refresh buttons and the device table. The discovery reports it receives keep the table and the
 * device store in step; the ticked rows become the selection handed to the right-hand pane, and the
 * pane's results are written back into the rows. The check-box and ID columns stay in front; other
 * column moves are kept for the next start.
 *
 * When the parent is the main window, the page's cover signals switch the window's cover.
 */
class DeviceDisplayPage : public QWidget {
    Q_OBJECT

public:
    explicit DeviceDisplayPage(QWidget* parent = nullptr);
    ~DeviceDisplayPage() override;

    /**
     * The device's web page: http at the address on the port. The address must pass ParseIp4()
     * and the port must be 1 to 65535; port 0 (the device reports none) means port 80. Anything
     * else gives an empty URL.
     */
    static QUrl webPageUrl(const QString& address, int httpPort);

    bool eventFilter(QObject* watched, QEvent* event) override;
    /** The ticked devices in row order, as signalCurrentSelectionModelChange() hands them over. */
    QVector<DeviceInfo> checkedDevices() const;

public Q_SLOTS:
    void onDeviceLogin(const VessaDeviceInfo& device);
    void onDeviceLogout(const VessaDeviceInfo& device);
    void onDeviceUpdate(const VessaDeviceInfo& device);
    void onSaveDeviceInfoToExcel();
    void onManualUpdate();
    void onTableviewRowChanged(const QItemSelection& selected, const QItemSelection& deselected);
    void onDevicesModifyResult(const QVector<DeviceInfo>& devices);
    void onDevicesActiveResult(const QVector<DeviceInfo>& devices);
    void onSortTable(int section);
    void onItemCheckChanged(QStandardItem* item);
    void onDoubleClickAction(const QModelIndex& index);
    void onHeaderCountChanged(int logical, int from, int to);
    void onHeaderPress(int section);
    void onUnbundQubbo();
    void onSelectionNumChange(ModifyPage kind, const QVector<DeviceInfo>& devices);

Q_SIGNALS:
    /**
     * The ticked devices and their kind. Nothing ticked, and a ticked device whose activation
     * state is neither activated nor not activated, give kind 0 with an empty vector.
     */
    void signalCurrentSelectionModelChange(ModifyPage kind, const QVector<DeviceInfo>& devices);
    /**
     * What the rows keep of the records of the devices ticked, emitted just before the selection's
     * other signals for a selection of devices; the main window hands it to the pane.
     */
    void signalSelectionSummary(const VessaTool::SelectionSummary& summary);
    /**
     * The kind and the count of the ticked devices, after signalCurrentSelectionModelChange(): what
     * the pane takes, reading the devices from checkedDevices() only when the user acts. A count
     * of 0 means none, whatever the kind.
     */
    void signalCurrentSelectionCount(ModifyPage kind, int count);
    void signalCoverMainPage();
    void signalDisCoverMainPage();

private:
    void onCheckStatesChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight, const QVector<int>& roles);
    /** Lists the devices gathered from the reports so far as one run. */
    void listNewDevices();
    /** Emits the selection of the rows ticked now and remembers their count. */
    void recomputeSelection();
    void updateDeviceCount();
    void rewriteSucceededRows(const QVector<DeviceInfo>& devices);

    std::unique_ptr<Ui::DeviceDisplayPage> m_ui;
    DeviceInfoModel* m_model;
    kelui::TreeViewWithLeftPixmapDelegate* m_delegate;
    QByteArray m_headerState;
    int m_lastCheckedCount;
    DeviceInfo m_currentDevice;
    VessaDeviceInfo m_currentRecord;
    UnbundQubboDialog* m_unbundDialog;
    // The new devices of the slice of reports being delivered, not yet listed, and their MACs.
    QVector<VessaDeviceInfo> m_newDevices;
    QSet<QString> m_newDeviceMacs;
};

}

#endif
