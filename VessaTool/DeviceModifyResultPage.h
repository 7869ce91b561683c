#ifndef VESSATOOL_DEVICEMODIFYRESULTPAGE_H
#define VESSATOOL_DEVICEMODIFYRESULTPAGE_H

#include "VessaDeviceInfo.h"

#include "Dialogs/BaseDialog.h"

#include <QString>
#include <QVector>

#include <memory>

class QStandardItemModel;

namespace Ui {
class DeviceModifyResultPage;
}

namespace kelui {
class TreeViewWithLeftPixmapDelegate;
}

namespace VessaTool {

/**
 * The confirmation list after an operation on several devices: one row per device with its
 * results, the number of devices and the number of failures. It changes no device and no record.
 * Fill it once (the counts are appended to the label texts), then run it with exec(). When the
 * columns shown are wider together than the table, the empty ones give up their width down to
 * their titles; the columns that hold something keep their titles and cells whole but for a long
 * serial number, elided in the middle with its tip whole; then the titles take two lines and the
 * results wrap, their rows growing, so that every title and every reason reads whole within the
 * table. Only what does not fit even so scrolls.
 */
class DeviceModifyResultPage : public kelui::BaseDialog {
    Q_OBJECT

public:
    enum Column {
        IdColumn,
        DeviceTypeColumn,
        Ipv4AddressColumn,
        SerialNumberColumn,
        ModificationColumn,
        ExportGuidColumn,
        CloudServiceColumn,
        WifiColumn,
        ChannelPasswordColumn,
        ReservedEmailColumn,
        ColumnCount
    };

    explicit DeviceModifyResultPage(QWidget* parent = nullptr);
    ~DeviceModifyResultPage() override;

    /**
     * One row per device. The modification column shows an ok icon for "Succeed", an information
     * icon for "Part Succeed" and an error icon beside any other text, which counts as a failure;
     * the cloud column shows the stored status ("ON", "OFF", "N/A" when unknown or not stored).
     */
    void setDeviceInfoList(const QVector<DeviceInfo>& devices);
    /** Two columns, ID and result; every result but "Succeed" counts as a failure. */
    void setWifiSsidResult(const QVector<DeviceInfo>& devices);
    /** Replaces the label before a fill appends the count to it. */
    void setDeviceNumberLabel(const QString& text);
    void setFailNumberLabel(const QString& text);
    void setHeaderText(int column, const QString& text);
    void hideColumn(int column);
    void initColumnWidth();

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void appendCounts(int devices, int failures);
    void fitColumnsToView();
    void fitColumnsToWidth(int room);
    bool holdsSomething(int column) const;
    int widestText(int column, bool widestPart) const;

    std::unique_ptr<::Ui::DeviceModifyResultPage> m_ui;
    QWidget* m_centerWidget;
    QStandardItemModel* m_model;
    kelui::TreeViewWithLeftPixmapDelegate* m_delegate;
    // The widths the columns have while they fit; empty until initColumnWidth().
    QVector<int> m_columnWidths;
    bool m_fitting = false;
};

}

#endif
