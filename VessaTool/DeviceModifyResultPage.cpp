#include "DeviceModifyResultPage.h"
#include "ui_DeviceModifyResultPage.h"

#include "ConfigureManager.h"
#include "VessaDeviceInfoManager.h"

#include "Table/TreeViewWithLeftPixmapDelegate.h"

#include <QBrush>
#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QStandardItemModel>
#include <QTextDocument>

namespace VessaTool {

namespace {
    // Texts translate in the context of the generated form.
    class FormText {
        Q_DECLARE_TR_FUNCTIONS(DeviceModifyResultPage)
    };

    const QString IconFolder = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/");
    constexpr int ColumnWidths[] = { 50, 120, 120, 175, 175, 175, 175, 175, 175, 175 };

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
    m_delegate = new kelui::TreeViewWithLeftPixmapDelegate(view);
    view->setItemDelegate(m_delegate);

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

void DeviceModifyResultPage::setHeaderText(int column, const QString& text) { m_model->setHeaderData(column, Qt::Horizontal, text, Qt::DisplayRole); }

void DeviceModifyResultPage::hideColumn(int column) { m_ui->m_tableViewResult->hideColumn(column); }

void DeviceModifyResultPage::initColumnWidth()
{
    for (int column = 0; column < ColumnCount; ++column)
        m_ui->m_tableViewResult->setColumnWidth(column, ColumnWidths[column]);
}

void DeviceModifyResultPage::appendCounts(int devices, int failures)
{
    m_ui->m_labelDeviceAll->setText(m_ui->m_labelDeviceAll->text() + QLatin1Char(' ') + QString::number(devices));
    m_ui->m_labelDeviceFail->setText(m_ui->m_labelDeviceFail->text() + QLatin1Char(' ') + QString::number(failures));
}

}
