#ifndef VESSATOOL_DEVICESINFOSAVEPAGE_H
#define VESSATOOL_DEVICESINFOSAVEPAGE_H

#include "DeviceListExport.h"

#include "Dialogs/BaseDialog.h"

#include <QList>
#include <QPersistentModelIndex>
#include <QPoint>
#include <QString>
#include <QVector>

class QLabel;
class QStandardItemModel;

namespace kelui {
class FilePathButton;
class MultiStateLineEdit;
}

namespace VessaTool {

class ExcelManager;

/**
 * The dialog that exports the ticked devices of the device table as a CSV file (on Confirm) or an
 * Excel workbook (onSaveDevicesInfo(), which no control starts). The user gives a file name and a
 * folder; the folder last used is offered again for the rest of the run. Results and input errors
 * appear in the tool's message toast, with the offending field marked. A successful export closes
 * the dialog; anything else leaves it open for another try. A CSV export of more than a thousand
 * devices runs under a progress dialog (kelui::Progress) while the window goes on; cancelled
 * there, it leaves no file and the page open.
 *
 * The exported devices are followed while the dialog is open: a device whose row goes away is left
 * out, and rows that move keep their device.
 */
class DevicesInfoSavePage : public kelui::BaseDialog {
    Q_OBJECT

public:
    /** @p model, the device table's model, is not owned and must outlive the page. */
    explicit DevicesInfoSavePage(QStandardItemModel* model, QWidget* parent = nullptr);
    ~DevicesInfoSavePage() override;

    /** The model rows to export, in export order. */
    void setCheckedRows(const QVector<int>& rows);
    /** Where a toast goes to be centred on the page. */
    QPoint warningPosition() const;

public Q_SLOTS:
    void onBtnFilepathClicked();
    void onSaveDevicesInfoToCSV();
    void onSaveDevicesInfo();
    void onClearWarningInfo();
    void onClearLineEditFilePathError();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setupUi(QWidget* form);
    /** Checks the fields; false, after a toast, when there is nothing to write to. */
    bool checkTarget(const QString& extension, QString& fileName, QString& folder);
    /** The CSV export of many devices under the progress dialog, which can cancel it. */
    CsvSaveResult exportUnderProgress(const QString& path);
    QVector<int> currentRows() const;
    int exportedDevices() const;
    /** The model row of the n-th device to export as it is now; -1 when it went away. */
    int currentRow(int device) const;

    QLabel* m_labelFileName;
    kelui::MultiStateLineEdit* m_lineEditFilename;
    QLabel* m_labelHintFileName;
    QLabel* m_labelFilepath;
    kelui::MultiStateLineEdit* m_lineEditFilepath;
    kelui::FilePathButton* m_btnFilepath;
    QLabel* m_labelHintFilePath;

    QStandardItemModel* m_model;
    QList<QPersistentModelIndex> m_rows;
    QVector<QString> m_macs;
    ExcelManager* m_excel;
};

}

#endif
