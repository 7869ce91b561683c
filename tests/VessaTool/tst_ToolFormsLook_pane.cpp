// The look check of the right-hand pane for every kind of selection, its activation frame and its
// Wi-Fi network page.

#include "PaneTesting.h"
#include "ToolFormsLook.h"

#include "DeviceModifyPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QStringList>

#include <algorithm>

namespace {

using look::Form;
using toolforms::catalogued;
using toolforms::fieldShowsItsText;
using toolforms::pane;

// An activated camera with a serial number of the full length devices send.
const char* const LongSerialDevice = R"(
[device]
serial = VC-C2140-I20230105CCWRA10000001WCVU
mac = 00-00-5e-00-53-c2
type = VC-C2140-I
typeCode = 31
ipv4 = 192.0.2.61
mask = 255.255.255.0
gateway = 192.0.2.1
devicePort = 8000
httpPort = 80
activated = yes
password = Passw0rd1
)";

std::unique_ptr<QWidget> longSerialPane()
{
    static const bool stored = storeSimulatedDevices(LongSerialDevice) == 1;
    if (!stored)
        qWarning("the device with the long serial number is not in the store");
    return pane({ QStringLiteral("VC-C2140-I20230105CCWRA10000001WCVU") });
}

// The visible inputs of the activation frame line up in one column, one row pitch apart.
QStringList activationColumnInStep(const QWidget* form)
{
    return look::columnInStep(form,
        { QStringLiteral("m_lineEditConfirmPassword"), QStringLiteral("channelPasswordEdit"), QStringLiteral("m_checkBoxOrvantConnect"),
            QStringLiteral("m_checkBoxWifi"), QStringLiteral("m_comboBoxWifi") });
}

// The Wi-Fi box switches the devices' Wi-Fi enhancement: its text names what the four messages
// after an activation report switched, the part they share ("Wi-Fi enhancement"), not Wi-Fi alone.
QStringList wifiBoxNamesWhatItSwitches(const QWidget* form)
{
    const auto* box = form->findChild<QCheckBox*>(QStringLiteral("m_checkBoxWifi"));
    if (!box || !box->isVisible())
        return {};
    QStringList reports;
    for (const char* text :
        { "Set wifi enhancement succeed.", "Set wifi enhancement failed.", "Close wifi enhancement succeed.", "Close wifi enhancement failed." })
        reports << QCoreApplication::translate("DeviceModifyPage", text);
    QString shared;
    const QString& first = reports.first();
    for (int start = 0; start < first.size(); ++start) {
        for (int length = shared.size() + 1; start + length <= first.size(); ++length) {
            const QString part = first.mid(start, length);
            if (std::all_of(reports.cbegin(), reports.cend(), [&part](const QString& report) { return report.contains(part); }))
                shared = part;
        }
    }
    if (box->text().compare(shared.trimmed(), Qt::CaseInsensitive) != 0)
        return { QStringLiteral("m_checkBoxWifi: reads \"%1\" for what its messages call \"%2\"").arg(box->text(), shared.trimmed()) };
    return {};
}

// The pane's frames begin their fields at one x, the network form's: the activation frame began
// them 6 px left of it and the Wi-Fi network page 49 px, so that they jumped sideways as the
// selection or the page changed.
QStringList paneFieldsInOneColumn(const QWidget* form)
{
    const auto fieldsOf = [](const QWidget* pane) {
        QMap<QString, int> lefts;
        for (const QWidget* widget : pane->findChildren<QWidget*>()) {
            if ((qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget)) && widget->isVisible() && !look::insideComposite(widget))
                lefts.insert(look::describe(widget), widget->mapTo(pane, QPoint()).x());
        }
        return lefts;
    };
    std::unique_ptr<QWidget> network = pane({ QStringLiteral("PANE-CAM-A") });
    network->setAttribute(Qt::WA_DontShowOnScreen);
    network->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMap<QString, int> reference = fieldsOf(network.get());
    const auto ipField = reference.constFind(QStringLiteral("m_lineEditIpAddress"));
    if (ipField == reference.cend())
        return { QStringLiteral("m_lineEditIpAddress: not shown in the network form") };
    QStringList faults;
    const QMap<QString, int> shown = fieldsOf(form);
    for (auto it = shown.cbegin(); it != shown.cend(); ++it) {
        if (it.value() != ipField.value())
            faults << it.key() + QStringLiteral(": begins at x = %1, the network form's fields at %2").arg(it.value()).arg(ipField.value());
    }
    return faults;
}

// The activation frame's boxes end inside the field column, where the fields end: "Enable the
// Orvant-Connect service" ran past it to 8 px from the pane's edge.
QStringList boxesInsideTheFieldColumn(const QWidget* form)
{
    const auto* field = form->findChild<QWidget*>(QStringLiteral("m_lineEditNewPassword"));
    if (!field || !field->isVisible())
        return { QStringLiteral("m_lineEditNewPassword: not shown") };
    const int columnEnd = field->mapTo(form, QPoint(field->width(), 0)).x();
    QStringList faults;
    for (const QString& name : { QStringLiteral("m_checkBoxOrvantConnect"), QStringLiteral("m_checkBoxWifi") }) {
        const auto* box = form->findChild<QCheckBox*>(name);
        if (!box || !box->isVisible())
            continue;
        const int textEnd = box->mapTo(form, QPoint(box->sizeHint().width(), 0)).x();
        if (textEnd > columnEnd)
            faults << name + QStringLiteral(": \"%1\" ends at x = %2, the field column at %3").arg(box->text()).arg(textEnd).arg(columnEnd);
    }
    return faults;
}

QStringList activationFrameLooksRight(const QWidget* form)
{
    return activationColumnInStep(form) + wifiBoxNamesWhatItSwitches(form) + paneFieldsInOneColumn(form) + boxesInsideTheFieldColumn(form);
}

// The Wi-Fi network page shows a network's fields under no activation divider, and its three
// buttons alike: it kept the notice's "Activate Now" divider, and "Back" was wider than the others.
QStringList wifiPageLooksItsOwn(const QWidget* form)
{
    QStringList faults = paneFieldsInOneColumn(form);
    for (const QString& name : { QStringLiteral("m_labelActiveNow"), QStringLiteral("m_labelGrayline2"), QStringLiteral("m_labelGrayline3") }) {
        const auto* part = form->findChild<QWidget*>(name);
        if (part && part->isVisible())
            faults << name + QStringLiteral(": the activation divider shows over the Wi-Fi network's fields");
    }
    QList<int> widths;
    for (const QString& name : { QStringLiteral("backToActiveBtn"), QStringLiteral("configureWifiSsidBtn"), QStringLiteral("checkWifiSsidBtn") }) {
        const auto* button = form->findChild<QWidget*>(name);
        widths << (button && button->isVisible() ? button->width() : 0);
    }
    // Alike within the pixel that sharing the row's width leaves over.
    const auto [narrowest, widest] = std::minmax_element(widths.cbegin(), widths.cend());
    if (*narrowest == 0 || *widest - *narrowest > 1)
        faults << QStringLiteral("backToActiveBtn, configureWifiSsidBtn, checkWifiSsidBtn: %1, %2 and %3 px wide, not alike")
                      .arg(widths.at(0))
                      .arg(widths.at(1))
                      .arg(widths.at(2));
    return faults;
}

std::unique_ptr<QWidget> wifiNetworkPage()
{
    std::unique_ptr<QWidget> page = pane({ QStringLiteral("PANE-NEW-G") });
    page->findChild<QPushButton*>(QStringLiteral("transferToSetSsidBtn"))->click();
    return page;
}

const QVector<Form>& paneForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("pane, one device not activated"), [] { return pane({ QStringLiteral("PANE-NEW-G") }); }, activationFrameLooksRight },
        { QStringLiteral("pane, one device activated"), [] { return pane({ QStringLiteral("PANE-CAM-A") }); }, paneFieldsInOneColumn },
        { QStringLiteral("pane, several devices activated"),
            [] {
                return pane({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-D") });
            },
            paneFieldsInOneColumn },
        { QStringLiteral("pane, nothing selected"), [] { return pane({}); } },
        { QStringLiteral("pane, one device not activated without cloud service"), [] { return pane({ QStringLiteral("PANE-NEW-H") }); },
            activationFrameLooksRight },
        { QStringLiteral("pane, several devices not activated"),
            [] {
                return pane({ QStringLiteral("PANE-NEW-G"), QStringLiteral("PANE-NEW-J") });
            },
            activationFrameLooksRight },
        { QStringLiteral("pane, mixed selection"),
            [] {
                return pane({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-NEW-G") });
            } },
        { QStringLiteral("pane, Wi-Fi network"), wifiNetworkPage, wifiPageLooksItsOwn },
        { QStringLiteral("pane, one device with a full-length serial number"), longSerialPane,
            [](const QWidget* form) { return fieldShowsItsText(form, QStringLiteral("m_lineEditSerialNumber")); } },
    };
    return forms;
}

}

int main(int argc, char* argv[])
{
    return toolforms::runLookTest(argc, argv, QStringLiteral("tst_ToolFormsLook_pane"), [] { return std::make_unique<toolforms::FormsLookTest>(paneForms()); });
}
