// Every form and dialog of the tool, built with the real skin, style and fonts, in English and in
// Chinese and in both editions, shown at its size with sample content, and looked at as a user
// does. One screenshot per form, language and edition goes to the build folder's "screenshots/" folder.

#include "HttpsTestServer.h"
#include "LookCheck.h"
#include "PaneTesting.h"
#include "RunFolderCopy.h"

#include "DeviceDisplayPage.h"
#include "DeviceInfoModel.h"
#include "DeviceModifyPage.h"
#include "DeviceModifyResultPage.h"
#include "DevicesInfoSavePage.h"
#include "EmailSecurityTipDialog.h"
#include "GuidAndQustionDialog.h"
#include "LanaguageManager.h"
#include "OrvantConnectWidget.h"
#include "ResetPasswordDialog.h"
#include "RestorePasswordDialog.h"
#include "TipDialog.h"
#include "ToolsApplication.h"
#include "UnbundQubboDialog.h"
#include "WarningDialog.h"

#include "Button/PushButton.h"
#include "Calendar/BeginEndCalendarWidget.h"
#include "Calendar/CalendarEdit.h"
#include "Calendar/CalendarTimePopup.h"
#include "Calendar/CalendarTimeWidget.h"
#include "Calendar/CalendarWidget.h"
#include "Calendar/DateTimeEdit.h"
#include "Calendar/RangeDateEdit.h"
#include "ChartWidget/VCAChartWidget.h"
#include "ChartWidget/VQDChartWidget.h"
#include "CheckWidget/CheckBox.h"
#include "CheckWidget/RadioButton.h"
#include "ComboBox/ComboBox.h"
#include "ComboBox/FilterComboBox.h"
#include "ComboBox/PathComboBox.h"
#include "Dialogs/ChaseDialog.h"
#include "Dialogs/WarnDlg.h"
#include "InitGuiModule.h"
#include "LineEdit/FancyLineEdit.h"
#include "LineEdit/FilterLineEdit.h"
#include "LineEdit/SearchEdit.h"
#include "LineEdit/SearchLineEdit.h"
#include "MenuBar/Menu.h"
#include "MovraGUIToolkit/Button/PushButton.h"
#include "MovraGUIToolkit/Dialogs/BaseDialogWithBottom.h"
#include "MovraGUIToolkit/Label/Label.h"
#include "MovraGUIToolkit/Table/FilterTreeView.h"
#include "PictureList/PicLabel.h"
#include "PictureList/PicLabelList.h"
#include "PictureList/PictureGroup.h"
#include "Print/PrintCaptureDialog.h"
#include "Progress/Progress.h"
#include "PublicControlFunc.h"
#include "Schedule/ScheduleDaySelect.h"
#include "Schedule/ScheduleWidget.h"
#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"
#include "Slider/Slider.h"
#include "Switch/Switch.h"
#include "TabBar/TabScene.h"
#include "TabBar/TabView.h"
#include "TabBar/TabWidget.h"
#include "Table/MultiPageTreeView.h"
#include "Table/PieChartView.h"
#include "Table/TableView.h"
#include "Table/TreeView.h"
#include "Table/TreeViewItem.h"
#include "Table/TreeViewModel.h"
#include "TimeSlider/MultiTimeSlider.h"
#include "TimeSlider/SingleTimeSlider.h"
#include "TimeSlider/TagEditDialog.h"
#include "Title/BaseTitle.h"
#include "Title/FancyTitle.h"
#include "Title/WindowTitle.h"
#include "ToolBar/PlayWndToolBar.h"
#include "ToolBox/CustomToolBox.h"
#include "VolumeWidget/VolumeButton.h"
#include "WidgetLayout/CustomLayout/CustomLayoutEdit.h"
#include "WidgetLayout/CustomLayout/LayoutNameEdit.h"
#include "WidgetLayout/SelectCutNum.h"
#include "WidgetLayout/WidgetLayoutMgr.h"

#include <QBuffer>
#include <QGraphicsItem>
#include <QGraphicsView>
#include <QIcon>
#include <QImage>
#include <QPainter>
#include <QPolygon>
#include <QSet>
#include <QSettings>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include <climits>
#include <cstring>

using look::Form;

namespace {

// Widgets that elide on purpose and show the whole text in a tip, and widgets that float over
// their siblings on purpose. Add a name here only with the reason beside it.
const look::Exemptions exemptions {
    // elide and tip
    {
        // The notification window's fixed 200-pixel width.
        QStringLiteral("m_pChkPSWTipHide"),
    },
    // floating: none yet; the field marks sit beside their fields
    {},
    // paint their own texts
    {
        // The page strips' numbers, one segment per page.
        QStringLiteral("kelui::SelfDrawnButton"),
    },
    // keep a colour of less contrast
    {
        // The privacy policy's address, in the link colour its form gives it.
        QStringLiteral("urlLabel"),
    },
};

using VessaTool::DeviceModifyPage;

// A text of the catalogues in the language the forms are looked at in. Samples built from them
// read Chinese in the Chinese runs, so that an English text there is one the forms left untranslated.
QString catalogued(const char* context, const char* text) { return QCoreApplication::translate(context, text); }

// The results a batch run gives its devices, as the pane words them.
void giveResults(QVector<DeviceInfo>& devices)
{
    devices[0].setResult(DeviceInfo::Result::Succeeded, catalogued("DeviceModifyPage", "Succeed"));
    devices[1].setResult(DeviceInfo::Result::PartlySucceeded, catalogued("DeviceModifyPage", "Part Succeed"));
    devices[2].setResult(DeviceInfo::Result::Failed, catalogued("DeviceModifyPage", "Error password, retry times:%1").arg(4));
}

// The devices as the table page hands them over, each with the ID its row shows ("007"), so that
// a result list's rows read as the table's.
QVector<DeviceInfo> tableSelection(const QStringList& serials)
{
    QVector<DeviceInfo> devices = selectedDevices(serials);
    for (DeviceInfo& device : devices)
        device[0] = QStringLiteral("%1").arg(device[0].toInt(), 3, 10, QLatin1Char('0'));
    return devices;
}

std::unique_ptr<QWidget> pane(const QStringList& serials)
{
    auto page = std::make_unique<DeviceModifyPage>();
    const QVector<DeviceInfo> devices = tableSelection(serials);
    page->onCurrentSelectionChange(selectionKind(devices), devices);
    return page;
}

QVector<DeviceInfo> batchResults();

std::unique_ptr<QWidget> resultPage()
{
    auto page = std::make_unique<VessaTool::DeviceModifyResultPage>();
    page->setDeviceInfoList(batchResults());
    return page;
}

std::unique_ptr<QWidget> securityDialog(int mode)
{
    auto dialog = std::make_unique<VessaTool::GuidAndQustionDialog>(nullptr, true, true, true);
    dialog->findChild<kelui::ComboBox*>(QStringLiteral("m_cmbSecurityMode"))->setCurrentIndex(mode);
    return dialog;
}

std::unique_ptr<QWidget> tipDialog()
{
    auto dialog = std::make_unique<VessaTool::TipDialog>();
    // As the main window asks before it closes: a title and a question, in the tool's language.
    dialog->setTitle(QCoreApplication::translate("VessaTool::VessaToolMainPage", "Exit"));
    dialog->setTipText(QCoreApplication::translate("VessaTool::VessaToolMainPage", "Exit the VESSA software?"));
    dialog->resize(350, 220);
    return dialog;
}

// Pages a user reaches beyond a form's first look: every way of the reset dialog, the pane for
// each kind of selection and its Wi-Fi network page, the security questions' lists opened, the
// result page of each kind of batch run, and the unbinding dialog with and without its picture.

// A device with every reset way, holding the longest of the fixed questions.
const char* const ResetDevice = R"(
[device]
serial = LOOK-RESET-R
mac = 00-00-5e-00-53-c1
type = VC-2T
typeCode = 31
ipv4 = 192.0.2.60
mask = 255.255.255.0
gateway = 192.0.2.1
devicePort = 8000
httpPort = 80
capabilities = new-reset, reset-ipc, key-qr, guid, questions, reserved-email
question = 5 : Hedda
question = 14 : Tarvon
question = 15 : Lisbon
reservedEmail = installer@example.com
serviceMailbox = reset-service@example.org
emailQrText = VRQ1:LOOK-RESET-R:7Q2M9X4K8P3T
keyData = VKEY-LOOK-RESET-R-5e83c1d2
activated = yes
password = Passw0rd1
)";

// The key page's first step reads across its frame: wrapped at 270 of the frame's 460 pixels, it
// broke "two-dimensional" in two.
QStringList firstStepTakesTheFrame(const QWidget* form)
{
    const auto* frame = form->findChild<QFrame*>(QStringLiteral("m_frameExport"));
    const auto* step = form->findChild<QLabel*>(QStringLiteral("m_labelStep1"));
    if (!frame || !step || !frame->layout())
        return { QStringLiteral("m_labelStep1: not found in m_frameExport") };
    const int roomEnd = frame->contentsRect().right() - frame->layout()->contentsMargins().right();
    const int stepEnd = step->mapTo(frame, QPoint(step->width() - 1, 0)).x();
    if (stepEnd < roomEnd)
        return { QStringLiteral("m_labelStep1: wraps at %1 px, %2 px short of its frame's edge").arg(step->width()).arg(roomEnd - stepEnd) };
    return {};
}

// The key page's first step is as tall as its wrapped text: kept at the form's 60 px, it left a
// 40-px band under its two Chinese lines.
QStringList firstStepLeavesNoBand(const QWidget* form)
{
    const auto* step = form->findChild<QLabel*>(QStringLiteral("m_labelStep1"));
    if (!step || !step->isVisible())
        return { QStringLiteral("m_labelStep1: not shown") };
    // Measured apart from the label's minimum height, which its height for a width would include.
    const QRect room = step->contentsRect();
    const int needed
        = step->fontMetrics().boundingRect(QRect(0, 0, room.width(), 2000), Qt::TextWordWrap, step->text()).height() + step->height() - room.height();
    if (step->height() > needed)
        return { QStringLiteral("m_labelStep1: %1 px high for a text of %2 px").arg(step->height()).arg(needed) };
    return {};
}

// The shown page's field for a new password, which brings up the strength word; null without one.
QLineEdit* newPasswordField(const QWidget* form)
{
    QLineEdit* field = nullptr;
    for (const QString& name : { QStringLiteral("m_lineEditNewPassword"), QStringLiteral("m_lineEditNewPassword2"), QStringLiteral("questionPwdEdit"),
             QStringLiteral("emailNewPwdEdit") }) {
        auto* edit = form->findChild<QLineEdit*>(name);
        if (edit && edit->isVisible() && edit->isEnabled())
            field = edit;
    }
    return field;
}

// Typing a new password that brings up the strength word moves no field of the page: the fields
// below it jumped when the word's line came in.
QStringList strengthWordMovesNothing(const QWidget* form)
{
    QLineEdit* field = newPasswordField(form);
    if (!field)
        return {};
    const auto places = [form] {
        QMap<QString, int> tops;
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            if (widget->isVisible() && (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget)))
                tops.insert(look::describe(widget), widget->mapTo(form, QPoint()).y());
        }
        return tops;
    };
    const QMap<QString, int> before = places();
    QTest::keyClicks(field, QStringLiteral("Abcdef12"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMap<QString, int> after = places();
    field->clear();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QStringList faults;
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key(), it.value()) != it.value())
            faults << it.key() + QStringLiteral(": moves %1 px when the strength word appears").arg(after.value(it.key()) - it.value());
    }
    return faults;
}

// The colour of the strength word the form shows once a password is typed into its new-password
// field, with that word; invalid when it shows none.
QPair<QString, QColor> strengthWordOf(const QWidget* form)
{
    QLineEdit* field = newPasswordField(form);
    if (!field)
        return {};
    QMap<QLabel*, QString> before;
    for (QLabel* label : form->findChildren<QLabel*>())
        before.insert(label, label->text());
    QTest::keyClicks(field, QStringLiteral("Abcdef12"));
    QPair<QString, QColor> word;
    for (QLabel* label : form->findChildren<QLabel*>()) {
        if (!label->isVisible() || !before.value(label).isEmpty() || label->text().isEmpty())
            continue;
        PaintRecorder recorder(label->size());
        label->render(&recorder);
        word = { look::describe(label), look::paintedColourOf(recorder, label->text()) };
    }
    field->clear();
    return word;
}

// The strength word reads in one colour on every page that shows it: grey on the pane and the key
// page, it was dark on the other reset pages.
QStringList strengthWordLooksAlike(const QWidget* form)
{
    const QPair<QString, QColor> shown = strengthWordOf(form);
    if (!shown.second.isValid())
        return {};
    std::unique_ptr<QWidget> reference = pane({ QStringLiteral("PANE-NEW-G") });
    reference->setAttribute(Qt::WA_DontShowOnScreen);
    reference->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QPair<QString, QColor> pane = strengthWordOf(reference.get());
    if (!pane.second.isValid())
        return { QStringLiteral("the pane shows no strength word") };
    if (shown.second != pane.second)
        return { shown.first
            + QStringLiteral(": the strength word in %1, the pane's %2 in %3").arg(look::colourName(shown.second), pane.first, look::colourName(pane.second)) };
    return {};
}

// The e-mail page's rows read as one column of labels and one of fields: the user-name row kept
// the width its label was drawn with and a spacing of its own, so that its label and value stood
// off the others, and the code's field sat 2 px right of the passwords'.
QStringList emailRowsLineUp(const QWidget* form)
{
    const auto edges = [form](const QStringList& names, bool rightEdge) {
        QMap<QString, int> found;
        for (const QString& name : names) {
            const auto* widget = form->findChild<QWidget*>(name);
            if (widget && widget->isVisibleTo(form))
                found.insert(name, widget->mapTo(form, QPoint(rightEdge ? widget->width() : 0, 0)).x());
        }
        return found;
    };
    QStringList faults;
    const auto compare = [&faults](const QMap<QString, int>& found, const QString& reference, const QString& what) {
        for (auto it = found.cbegin(); it != found.cend(); ++it) {
            if (it.value() != found.value(reference))
                faults << it.key() + QStringLiteral(": its %1 is at x = %2, %3's at %4").arg(what).arg(it.value()).arg(reference).arg(found.value(reference));
        }
    };
    compare(edges({ QStringLiteral("label_2"), QStringLiteral("label_17"), QStringLiteral("label_8"), QStringLiteral("label_7") }, true),
        QStringLiteral("label_8"), QStringLiteral("right edge"));
    compare(edges({ QStringLiteral("emailCodeEdit"), QStringLiteral("emailUsernameLabel"), QStringLiteral("emailNewPwdEdit"),
                      QStringLiteral("emailConfirmPwdEdit") },
                false),
        QStringLiteral("emailNewPwdEdit"), QStringLiteral("left edge"));
    return faults;
}

// Mode numbers of the reset dialog's ways, as its mode box carries them.
enum ResetWay { KeyWay = 0, GuidWay = 1, QuestionWay = 2, EmailWay = 3 };

// Asking for the key's QR code moves nothing of the page: the relayout it brought widened the
// frame by up to 18 px and slid the labels and marks below the code to the right.
QStringList qrCodeMovesNothing(const QWidget* form)
{
    auto* code = form->findChild<QLabel*>(QStringLiteral("m_labelQcCode"));
    auto* button = form->findChild<QAbstractButton*>(QStringLiteral("m_btnQRcode"));
    if (!code || !button || !button->isVisible())
        return { QStringLiteral("m_btnQRcode: not shown") };
    const auto places = [form] {
        QMap<QString, QRect> found;
        for (const QWidget* widget : form->findChildren<QWidget*>()) {
            if (widget->isVisible()
                && (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QFrame*>(widget)))
                found.insert(look::describe(widget), QRect(widget->mapTo(form, QPoint()), widget->size()));
        }
        return found;
    };
    const QMap<QString, QRect> before = places();
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMap<QString, QRect> after = places();
    QStringList faults;
    const QImage shown = code->pixmap(Qt::ReturnByValue).toImage();
    bool drawn = false;
    for (int y = 0; y < shown.height() && !drawn; ++y) {
        for (int x = 0; x < shown.width() && !drawn; ++x)
            drawn = qGray(shown.pixel(x, y)) < 128;
    }
    if (!drawn)
        faults << QStringLiteral("m_labelQcCode: shows no QR code after m_btnQRcode is clicked");
    const auto text = [](const QRect& r) { return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()); };
    for (auto it = before.cbegin(); it != before.cend(); ++it) {
        if (after.value(it.key(), it.value()) != it.value())
            faults << it.key() + QStringLiteral(": at %1, at %2 once the QR code is shown").arg(text(it.value()), text(after.value(it.key())));
    }
    return faults;
}

// Every way's fields begin under the mode box, so that choosing another way moves none sideways:
// the key, GUID and question, and e-mail pages began them at 219, 210 and 167 px.
QStringList fieldsUnderTheModeBox(const QWidget* form)
{
    const auto* box = form->findChild<QWidget*>(QStringLiteral("m_cmbSecurityMode"));
    const auto* page = form->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    if (!box || !page || !page->currentWidget())
        return { QStringLiteral("m_cmbSecurityMode: not found") };
    // The key page's key, typed or read from a file, takes the frame's width.
    const QStringList wide { QStringLiteral("m_lineEditFilePath") };
    const int column = box->mapTo(form, QPoint()).x();
    QStringList faults;
    for (const QWidget* field : page->currentWidget()->findChildren<QWidget*>()) {
        if (!(qobject_cast<const QLineEdit*>(field) || qobject_cast<const QComboBox*>(field)) || !field->isVisible() || look::insideComposite(field)
            || wide.contains(field->objectName()))
            continue;
        const int left = field->mapTo(form, QPoint()).x();
        if (left != column)
            faults << look::describe(field) + QStringLiteral(": begins at x = %1, the mode box at %2").arg(left).arg(column);
    }
    return faults;
}

// The rows under the question page's separators follow them alike: under the last one a row stood
// empty, 55 px above the new password.
QStringList rowsFollowTheirSeparators(const QWidget* form)
{
    QMap<int, QString> gaps;
    for (const QFrame* line : form->findChildren<QFrame*>()) {
        if (line->frameShape() != QFrame::HLine || !line->isVisible() || line->window() != form)
            continue;
        const QRect placed(line->mapTo(form, QPoint()), line->size());
        int next = INT_MAX;
        QString below;
        for (const QWidget* widget : line->parentWidget()->findChildren<QWidget*>()) {
            const QRect other(widget->mapTo(form, QPoint()), widget->size());
            if (widget == line || !widget->isVisible() || other.top() <= placed.bottom() || other.right() < placed.left() || other.left() > placed.right())
                continue;
            if (other.top() < next) {
                next = other.top();
                below = look::describe(widget);
            }
        }
        if (!below.isEmpty())
            gaps.insert(next - placed.bottom() - 1, look::describe(line) + QStringLiteral(" over ") + below);
    }
    if (gaps.size() < 2)
        return {};
    QStringList faults;
    for (auto gap = std::next(gaps.cbegin()); gap != gaps.cend(); ++gap)
        faults << gap.value() + QStringLiteral(": %1 px apart, %2: %3").arg(gap.key()).arg(gaps.cbegin().value()).arg(gaps.cbegin().key());
    return faults;
}

std::unique_ptr<QWidget> resetDialog(ResetWay way, char passwordRule = 0, const QString& userName = QString())
{
    static const bool stored = storeSimulatedDevices(ResetDevice) == 1;
    if (!stored)
        qWarning("the reset dialog's device is not in the store");
    auto dialog
        = std::make_unique<VessaTool::ResetPasswordDialog>(nullptr, QStringLiteral("LOOK-RESET-R"), true, true, true, true, true, 0, passwordRule, userName);
    auto* ways = dialog->findChild<QComboBox*>(QStringLiteral("m_cmbSecurityMode"));
    ways->setCurrentIndex(ways->findData(way));
    return dialog;
}

// A camera that offers the security questions but has none set yet, and cannot reset its channels'
// passwords: its questions page is disabled.
const char* const NoQuestionsDevice = R"(
[device]
serial = LOOK-RESET-Q
mac = 00-00-5e-00-53-c3
type = VC-2T
typeCode = 31
ipv4 = 192.0.2.62
mask = 255.255.255.0
gateway = 192.0.2.1
devicePort = 8000
httpPort = 80
capabilities = new-reset, key-qr, questions
keyData = VKEY-LOOK-RESET-Q-5e83c1d3
activated = yes
password = Passw0rd1
)";

std::unique_ptr<QWidget> questionsNotSetDialog()
{
    static const bool stored = storeSimulatedDevices(NoQuestionsDevice) == 1;
    if (!stored)
        qWarning("the device without questions is not in the store");
    // Its refusal, that the questions must be set first, is no part of the page.
    VessaTool::WarningDialog::setRecorder([](const VessaTool::WarningDialog::Message&) {});
    auto dialog = std::make_unique<VessaTool::ResetPasswordDialog>(nullptr, QStringLiteral("LOOK-RESET-Q"), true, false, false, true, false, 0, 0, QString());
    auto* ways = dialog->findChild<QComboBox*>(QStringLiteral("m_cmbSecurityMode"));
    ways->setCurrentIndex(ways->findData(QuestionWay));
    VessaTool::WarningDialog::setRecorder(nullptr);
    return dialog;
}

// A device that cannot reset its channels' passwords is offered that on no page: the questions
// page showed its "Reset IPC" where the key page hid it.
QStringList noResetIpcOffered(const QWidget* form)
{
    QStringList faults;
    for (const QAbstractButton* box : form->findChildren<QAbstractButton*>()) {
        if (box->isVisible() && box->text() == catalogued("ResetPasswordDialog", "Reset IPC"))
            faults << look::describe(box) + QStringLiteral(": offers \"%1\" for a device that cannot").arg(box->text());
    }
    return faults;
}

// Choosing each way in turn on the shown dialog leaves every way's fields under the mode box.
QStringList everyWayUnderTheModeBox(const QWidget* form)
{
    auto* ways = form->findChild<QComboBox*>(QStringLiteral("m_cmbSecurityMode"));
    if (!ways)
        return { QStringLiteral("m_cmbSecurityMode: not found") };
    const int chosen = ways->currentIndex();
    QStringList faults;
    for (int way = 0; way < ways->count(); ++way) {
        ways->setCurrentIndex(way);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QString& fault : fieldsUnderTheModeBox(form))
            faults << ways->itemText(way) + QStringLiteral(", chosen on the shown dialog: ") + fault;
    }
    ways->setCurrentIndex(chosen);
    return faults;
}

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

// A field shows its text whole, or elided with the whole text as its tip: a serial number cut at
// the field's edge was cut in the middle of a character, and so was the first character of an
// export folder's end.
QStringList fieldShowsItsText(const QWidget* form, const QString& name)
{
    auto* field = form->findChild<QLineEdit*>(name);
    if (!field || !field->isVisible())
        return { name + QStringLiteral(": not shown") };
    QStyleOptionFrame option;
    option.initFrom(field);
    option.lineWidth = field->hasFrame() ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field) : 0;
    const QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field).marginsRemoved(field->textMargins());
    PaintRecorder recorder(field->size());
    field->render(&recorder);
    const QString fault = look::wholeTextFault(look::describe(field), field->text(), look::shownTextIn(recorder, field->rect()), room.left(),
        room.left() + room.width(), [field] { return tipAt(field, field->rect().center()); });
    return fault.isEmpty() ? QStringList() : QStringList { fault };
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

QStringList activationFrameLooksRight(const QWidget* form)
{
    return activationColumnInStep(form) + wifiBoxNamesWhatItSwitches(form) + paneFieldsInOneColumn(form);
}

std::unique_ptr<QWidget> wifiNetworkPage()
{
    std::unique_ptr<QWidget> page = pane({ QStringLiteral("PANE-NEW-G") });
    page->findChild<QPushButton*>(QStringLiteral("transferToSetSsidBtn"))->click();
    return page;
}

// The first question's list open, as a user opens it to pick a question; every list is looked at
// opened in turn too.
void openFirstQuestionList(QWidget* form) { look::openList(form->findChild<QComboBox*>(QStringLiteral("m_cmbQuestion1"))); }

// A result table reads whole: the title of each column shows whole (elided, it would make the user
// hover every title, tip or not; an empty column cut to its first letter named nothing), and so
// does each cell's text, looked at scrolled into view; what does not fit beside the rest scrolls.
// Only a serial number may lose its middle, with the whole serial as its tip.
QStringList resultColumnsReadWhole(const QWidget* form)
{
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
        if (header->length() > viewport->width() && !(tree->horizontalScrollBar()->isVisible() && tree->horizontalScrollBar()->maximum() > 0))
            faults << where + QStringLiteral(": its columns take %1 px, the table shows %2, and nothing scrolls").arg(header->length()).arg(viewport->width());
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
            if (!title.isEmpty() && (shownTitle.text != title || shownTitle.right > section.right() + 1))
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
                if ((shown.text != text && !serialLosesItsMiddle) || shown.right > cell.right() + 1)
                    faults << where + QStringLiteral(" row %1 column %2: shows \"%3\" of \"%4\"").arg(row).arg(column).arg(shown.text, text);
            }
        }
        tree->horizontalScrollBar()->setValue(scrolled);
    }
    return faults;
}

QVector<DeviceInfo> batchResults()
{
    QVector<DeviceInfo> devices = tableSelection({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-B"), QStringLiteral("PANE-CAM-C") });
    giveResults(devices);
    return devices;
}

// As the pane shows a batch change of network parameters to static addresses.
std::unique_ptr<QWidget> batchModifyResults()
{
    using Page = VessaTool::DeviceModifyResultPage;
    auto page = std::make_unique<Page>();
    page->SetFixedSize(700, 500);
    for (int column : { Page::ExportGuidColumn, Page::CloudServiceColumn, Page::WifiColumn })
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

// The cloud's web interface on 127.0.0.1, named in the tool's cloud settings before any dialog
// reads them; nothing goes to the cloud's real address.
HttpsTestServer* cloudServer()
{
    static HttpsTestServer* const server = []() -> HttpsTestServer* {
        QSettings settings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("VessaTool"), QStringLiteral("Cloud"));
        settings.setValue(QStringLiteral("BaseUrl"), QStringLiteral("https://127.0.0.1:9"));
        settings.sync();
        const QString folder = kelui::GetTargetPathFile(QStringLiteral("look-certificates"));
        if (!QDir().mkpath(folder) || !makeTestCertificates(folder).isEmpty())
            return nullptr;
        auto* started = new HttpsTestServer(QDir(folder).filePath(QStringLiteral("server.pem")), QDir(folder).filePath(QStringLiteral("server.key")), qApp);
        if (!started->start()) {
            delete started;
            return nullptr;
        }
        settings.setValue(QStringLiteral("BaseUrl"), started->baseUrl().toString());
        settings.setValue(QStringLiteral("CaFile"), QDir(folder).filePath(QStringLiteral("ca.pem")));
        settings.sync();
        return started;
    }();
    return server;
}

QByteArray captchaPicture()
{
    QImage picture(96, 30, QImage::Format_RGB32);
    picture.fill(QColor(0xf2, 0xf4, 0xf7));
    QPainter painter(&picture);
    painter.setPen(QColor(0x2d, 0x5f, 0x9a));
    painter.setFont(QFont(QStringLiteral("Microsoft YaHei"), 14, QFont::Bold));
    painter.drawText(picture.rect(), Qt::AlignCenter, QStringLiteral("4 7 Q 2"));
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The dialog as shown, once the server's answer to its captcha request has been shown: a picture,
// or a body that is no picture.
std::unique_ptr<QWidget> unbindingDialog(bool pictureLoads)
{
    HttpsTestServer* server = cloudServer();
    HttpsTestServer::Reply reply;
    reply.body = pictureLoads ? captchaPicture() : QByteArray("<html><body>Service busy</body></html>");
    reply.contentType = pictureLoads ? "image/png" : "text/html";
    if (server)
        server->setReply("/checkcodeServlet", reply);
    auto dialog = std::make_unique<UnbundQubboDialog>();
    dialog->show();
    const auto* picture = dialog->findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"));
    if (!server || !QTest::qWaitFor([picture] { return !picture->pixmap(Qt::ReturnByValue).isNull() || !picture->text().isEmpty(); }, 10000))
        qWarning("the unbinding dialog shows no answer to its captcha request");
    // The layout follows the new picture or text when its posted request is handled.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return dialog;
}

// Where the captcha goes there is the picture, or a frame that says it could not be loaded.
QStringList captchaPlaceShowsSomething(const QWidget* form)
{
    const auto* picture = form->findChild<QLabel*>(QStringLiteral("verifyCodePicLabel"));
    if (!picture || !picture->isVisible() || picture->size().isEmpty())
        return { QStringLiteral("verifyCodePicLabel: not shown") };
    const QPixmap shown = picture->pixmap(Qt::ReturnByValue);
    if (!shown.isNull()) {
        const QSize room = picture->contentsRect().size();
        if (picture->hasScaledContents() || (room.width() >= shown.width() && room.height() >= shown.height()))
            return {};
        return {
            QStringLiteral("verifyCodePicLabel: a %1 × %2 picture in %3 × %4 px").arg(shown.width()).arg(shown.height()).arg(room.width()).arg(room.height())
        };
    }
    if (picture->text().isEmpty())
        return { QStringLiteral("verifyCodePicLabel: shows neither the picture nor that it could not be loaded") };
    if (picture->frameShape() == QFrame::NoFrame)
        return { QStringLiteral("verifyCodePicLabel: says \"%1\" without the frame of the picture's place").arg(picture->text()) };
    return {};
}

// The captcha and its "Change One" stand under the code field, no wider than the fields above.
QStringList captchaRowUnderTheFields(const QWidget* form)
{
    const auto* field = form->findChild<QWidget*>(QStringLiteral("verifyCodeEdit"));
    if (!field)
        return { QStringLiteral("verifyCodeEdit: not found") };
    const int fieldsEnd = field->mapTo(form, QPoint(field->width(), 0)).x();
    QStringList faults;
    for (const QString& name : { QStringLiteral("verifyCodePicLabel"), QStringLiteral("m_btnChangeOne") }) {
        const auto* part = form->findChild<QWidget*>(name);
        const int end = part ? part->mapTo(form, QPoint(part->width(), 0)).x() : 0;
        if (end > fieldsEnd)
            faults << name + QStringLiteral(": ends %1 px past the fields").arg(end - fieldsEnd);
    }
    return faults;
}

QStringList captchaLooksRight(const QWidget* form) { return captchaPlaceShowsSomething(form) + captchaRowUnderTheFields(form); }

// The device table as discovery fills it, at the width the main window leaves it beside the pane
// on a 1366 × 768 screen.
std::unique_ptr<QWidget> deviceTable()
{
    auto page = std::make_unique<VessaTool::DeviceDisplayPage>();
    QVector<VessaDeviceInfo> records;
    VessaDeviceInfoManager::Instance()->getAllDeviceInfo(records);
    for (const VessaDeviceInfo& record : qAsConst(records)) {
        VessaDeviceInfoManager::Instance()->removeDeviceInfo(record);
        page->onDeviceLogin(record);
    }
    // One device ticked, so that the header's box shows its partial state beside the rows' boxes.
    if (auto* model = page->findChild<VessaTool::DeviceInfoModel*>()) {
        if (QStandardItem* tick = model->item(0, model->getColumn(VessaTool::DeviceInfoModel::CheckColumn)))
            tick->setCheckState(Qt::Checked);
    }
    page->resize(1366 - 410, 700);
    return page;
}

const QVector<Form>& reachedPages()
{
    static const QVector<Form> forms {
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
        { QStringLiteral("pane, Wi-Fi network"), wifiNetworkPage, paneFieldsInOneColumn },
        { QStringLiteral("pane, one device with a full-length serial number"), longSerialPane,
            [](const QWidget* form) { return fieldShowsItsText(form, QStringLiteral("m_lineEditSerialNumber")); } },
        { QStringLiteral("security setup, question lists open"), [] { return securityDialog(1); }, nullptr, openFirstQuestionList },
        { QStringLiteral("reset password, GUID"), [] { return resetDialog(GuidWay); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + fieldsUnderTheModeBox(form) + everyWayUnderTheModeBox(form);
            } },
        { QStringLiteral("reset password, questions not set, no channel reset"), questionsNotSetDialog,
            [](const QWidget* form) { return noResetIpcOffered(form) + fieldsUnderTheModeBox(form); } },
        { QStringLiteral("reset password, questions"), [] { return resetDialog(QuestionWay); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + fieldsUnderTheModeBox(form) + rowsFollowTheirSeparators(form);
            } },
        { QStringLiteral("reset password, e-mail"), [] { return resetDialog(EmailWay); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + emailRowsLineUp(form) + fieldsUnderTheModeBox(form);
            } },
        { QStringLiteral("reset password, e-mail, device user name"), [] { return resetDialog(EmailWay, 1, QStringLiteral("installer")); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + emailRowsLineUp(form) + fieldsUnderTheModeBox(form);
            } },
        { QStringLiteral("reset password, device user name"), [] { return resetDialog(KeyWay, 1, QStringLiteral("installer")); },
            [](const QWidget* form) { return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + fieldsUnderTheModeBox(form); } },
        { QStringLiteral("reset password, key, QR code"), [] { return resetDialog(KeyWay); }, qrCodeMovesNothing },
        { QStringLiteral("Confirmation List, batch modify"), batchModifyResults, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, batch activation"), [] { return batchActivationResults(false); }, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, batch activation after the security setup"), [] { return batchActivationResults(true); }, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, Wi-Fi network"), wifiNetworkResults, resultColumnsReadWhole },
        { QStringLiteral("Confirmation List, channel password, full-length serial number"), channelPasswordResults,
            [](const QWidget* form) { return resultColumnsReadWhole(form) + channelResultsInSight(form); } },
        { QStringLiteral("cloud unbinding, picture not loaded"), [] { return unbindingDialog(false); }, captchaLooksRight },
    };
    return forms;
}

QStandardItemModel* sampleTable(QObject* parent)
{
    auto* model = new QStandardItemModel(2, 3, parent);
    // As the device table's model heads them.
    model->setHorizontalHeaderLabels({ catalogued("VessaTool::DeviceInfoModel", "ID"), catalogued("VessaTool::DeviceInfoModel", "IPv4 Address"),
        catalogued("VessaTool::DeviceInfoModel", "Serial Number") });
    return model;
}

// One line per form: its name and how to build it with sample content.
const QVector<Form>& toolForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("pane, one device not activated"), [] { return pane({ QStringLiteral("PANE-NEW-G") }); }, activationFrameLooksRight },
        { QStringLiteral("pane, one device activated"), [] { return pane({ QStringLiteral("PANE-CAM-A") }); }, paneFieldsInOneColumn },
        { QStringLiteral("pane, several devices activated"),
            [] {
                return pane({ QStringLiteral("PANE-CAM-A"), QStringLiteral("PANE-CAM-D") });
            },
            paneFieldsInOneColumn },
        { QStringLiteral("Confirmation List"), resultPage, resultColumnsReadWhole },
        { QStringLiteral("export list"),
            [] {
                // Made for each language, and gone with the page.
                QStandardItemModel* table = sampleTable(nullptr);
                auto page = std::make_unique<VessaTool::DevicesInfoSavePage>(table);
                table->setParent(page.get());
                return std::unique_ptr<QWidget>(std::move(page));
            },
            // It offers the home folder, whose test copy's name is longer than the field.
            [](const QWidget* form) { return fieldShowsItsText(form, QStringLiteral("m_lineEditFilepath")); } },
        { QStringLiteral("e-mail security tip"), [] { return std::unique_ptr<QWidget>(new VessaTool::EmailSecurityTipDialog); } },
        { QStringLiteral("security setup, GUID"), [] { return securityDialog(0); } },
        { QStringLiteral("security setup, questions"), [] { return securityDialog(1); } },
        { QStringLiteral("security setup, e-mail"), [] { return securityDialog(2); } },
        { QStringLiteral("verification code"), [] { return std::unique_ptr<QWidget>(new VessaTool::OrvantConnectWidget); } },
        { QStringLiteral("reset password"),
            [] {
                return std::unique_ptr<QWidget>(
                    new VessaTool::ResetPasswordDialog(nullptr, QStringLiteral("PANE-CAM-A"), true, true, true, true, true, 0, 0, QString()));
            },
            [](const QWidget* form) {
                return look::markBesideFirstLine(form, QStringLiteral("m_labelPic1"), QStringLiteral("m_labelStep1"))
                    + look::markBesideFirstLine(form, QStringLiteral("m_labelPic2"), QStringLiteral("m_labelStep2")) + firstStepTakesTheFrame(form)
                    + strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + fieldsUnderTheModeBox(form) + firstStepLeavesNoBand(form);
            } },
        { QStringLiteral("restore password"),
            [] { return std::unique_ptr<QWidget>(new VessaTool::RestorePasswordDialog(nullptr, QStringLiteral("PANE-CAM-A"))); } },
        { QStringLiteral("tip"), tipDialog },
        { QStringLiteral("cloud unbinding"), [] { return unbindingDialog(true); }, captchaLooksRight },
        { QStringLiteral("warning"),
            [] {
                // As the pane refuses to act without a device, in the tool's language.
                return std::unique_ptr<QWidget>(new VessaTool::WarningDialog(
                    VessaTool::WarningDialog::Error, QCoreApplication::translate("DeviceModifyPage", "Please select a device."), nullptr));
            } },
    };
    return forms;
}

// The notification window as two notifications close together leave it: two pages, the first shown
// with the password tip's box. Its close timer is stopped, so that it stays while it is looked at.
std::unique_ptr<QWidget> twoPageNotification()
{
    kelui::InformationDlg::ShowInformationAtScreenRightBottom(catalogued("VessaTool::DevicesInfoSavePage", "Saving succeed."), nullptr, false, true, false);
    kelui::InformationDlg::ShowInformationAtScreenRightBottom(catalogued("VessaTool::ResetPasswordDialog", "Exported."), nullptr, false, false, false);
    kelui::InformationDlg* window = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* notification = qobject_cast<kelui::InformationDlg*>(top))
            window = notification;
    }
    if (!window)
        return std::make_unique<QWidget>();
    QCoreApplication::sendPostedEvents(window, QEvent::MetaCall);
    for (QTimer* timer : window->findChildren<QTimer*>())
        timer->stop();
    return std::unique_ptr<QWidget>(window);
}

// The notification window's page counter keeps the black ground the toolkit gives it, and stands
// on a window of much the same darkness: on the light window it was a black patch.
QStringList counterBlendsWithItsWindow(const QWidget* form)
{
    const auto* counter = form->findChild<QLabel*>(QStringLiteral("m_pLabelPage"));
    if (!counter || !counter->isVisible())
        return { QStringLiteral("m_pLabelPage: not shown") };
    const QImage shown = look::pixelsOf(const_cast<QWidget*>(form));
    const QColor window = look::groundIn(shown, form->rect());
    const QColor ground = look::groundIn(shown, QRect(counter->mapTo(form, QPoint()), counter->size()));
    // A box darker or lighter than this stands out of the window as a patch.
    constexpr double MostContrast = 2.0;
    if (look::contrast(window, ground) > MostContrast)
        return { QStringLiteral("m_pLabelPage: its ground %1 on the window's %2, a contrast of %3")
                     .arg(look::colourName(ground), look::colourName(window))
                     .arg(look::contrast(window, ground), 0, 'f', 2) };
    return {};
}

// The message box as ShowMessageInfo builds it for a warning with the skin's mark.
std::unique_ptr<QWidget> warningBox()
{
    auto dialog = std::make_unique<kelui::WarningDlg>();
    dialog->setTitle(catalogued("VessaTool::DevicesInfoSavePage", "Export"));
    const QImage mark(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/warn.png"));
    auto* icon = dialog->findChild<QLabel*>(QStringLiteral("m_pIconLabel"));
    icon->setFixedSize(mark.size());
    icon->setPixmap(QPixmap::fromImage(mark));
    dialog->findChild<QLabel*>(QStringLiteral("m_pInfoLabel"))->setText(catalogued("VessaTool::DevicesInfoSavePage", "Saving failed."));
    dialog->setCloseButtonVisible(true);
    dialog->setConfirmButtonVisible(false);
    dialog->setCancelButtonText(kelui::WarningDlg::tr("Close"));
    return dialog;
}

// The title bar's app button shows the icon its host gives; the tool gives its logo.
void giveTitleIcon(QWidget* dialog)
{
    dialog->findChild<kelui::BaseTitle*>()->setTitleIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));
}

std::unique_ptr<QWidget> customSchedule()
{
    auto schedule = std::make_unique<kelui::ScheduleWidget>(kelui::ScheduleWidget::RecordSchedule);
    kelui::ScheduleTemplateData week;
    week[0] = { kelui::ScheduleData(QTime(8, 0), QTime(18, 0), kelui::ScheduleData::Continuous) };
    schedule->SetRecordParameters(1000, week);
    // The Command type chosen, as a user does: the chosen button wears the skin's frame.
    const QList<QPushButton*> buttons = schedule->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (button->property("scheduleType").toInt() == kelui::ScheduleData::Command)
            button->click();
    }
    giveTitleIcon(schedule.get());
    return schedule;
}

// A button with an icon and a text shows both: the icon's middle colour is among the pixels the
// button paints.
QStringList buttonsShowTheirIcons(const QWidget* form)
{
    QStringList faults;
    const QList<QPushButton*> buttons = form->findChildren<QPushButton*>();
    for (QPushButton* button : buttons) {
        if (!button->isVisible() || button->icon().isNull() || button->text().isEmpty())
            continue;
        const QImage icon = button->icon().pixmap(button->iconSize(), button->isEnabled() ? QIcon::Normal : QIcon::Disabled).toImage();
        const QColor middle = icon.pixelColor(icon.width() / 2, icon.height() / 2);
        const QImage shown = button->grab().toImage();
        bool found = false;
        for (int y = 0; y < shown.height() && !found; ++y)
            for (int x = 0; x < shown.width() && !found; ++x)
                found = shown.pixelColor(x, y).rgb() == middle.rgb();
        if (!found)
            faults << look::describe(button) + QStringLiteral(": its icon is not shown beside \"%1\" (%2 px wide)").arg(button->text()).arg(button->width());
    }
    return faults;
}

// Every second hour of a day's track is numbered in text of the form's fonts, centred on its hour
// and standing over the track: the numbers were seven-segment strokes drawn into the skin's picture.
QStringList hourNumbersAreText(const QWidget* form)
{
    QStringList faults;
    for (QWidget* outer : form->findChildren<QWidget*>(QStringLiteral("pScheduleOuter"))) {
        const auto* track = outer->findChild<QGraphicsView*>();
        if (!outer->isVisible() || !track)
            continue;
        PaintRecorder recorder(outer->size());
        outer->render(&recorder);
        QMap<int, PaintRecorder::Text> numbers;
        for (const PaintRecorder::Text& text : qAsConst(recorder.texts))
            numbers.insert(text.text.toInt(), text);
        for (int hour = 0; hour <= 24; hour += 2) {
            const auto found = numbers.constFind(hour);
            if (found == numbers.cend() || found->text != QString::number(hour)) {
                faults << look::describe(outer) + QStringLiteral(": hour %1 is not written as text").arg(hour);
                continue;
            }
            const qreal middle = found->baseline.x() + found->width / 2;
            const int tick = track->x() + hour * track->width() / 24;
            if (qAbs(middle - tick) > 1.5)
                faults << look::describe(outer) + QStringLiteral(": hour %1 is centred at x = %2, its tick at %3").arg(hour).arg(middle).arg(tick);
            if (found->baseline.y() >= track->y())
                faults << look::describe(outer) + QStringLiteral(": hour %1 stands on the track").arg(hour);
        }
        if (!faults.isEmpty())
            break;
    }
    return faults;
}

std::unique_ptr<QWidget> scheduleTemplate()
{
    auto schedule = std::make_unique<kelui::ScheduleWidget>(kelui::ScheduleWidget::RecordSchedule);
    schedule->SetCurrentTemplate(0);
    giveTitleIcon(schedule.get());
    return schedule;
}

std::unique_ptr<QWidget> tabWidget()
{
    auto tabs = std::make_unique<kelui::TabWidget>();
    tabs->resize(400, 300);
    for (const QString& name : { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Lot") })
        tabs->addTab(new QWidget, name);
    return tabs;
}

std::unique_ptr<QWidget> printCapture()
{
    auto dialog = std::make_unique<kelui::PrintCaptureDialog>();
    dialog->setName(QStringLiteral("Lobby"));
    dialog->setTime(QStringLiteral("2026-12-18 01:30:05"));
    dialog->setPixmapPath(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png"));
    dialog->loadPrint();
    return dialog;
}

// A column of icon tabs, more than fit, so that the overflow arrow shows.
std::unique_ptr<QWidget> verticalTabStrip()
{
    auto* scene = new kelui::TabScene;
    scene->SetLayoutDirect(kelui::TabScene::LayoutVertical);
    auto view = std::make_unique<kelui::TabView>(scene);
    scene->setParent(view.get());
    view->resize(49, 260);
    const QIcon icon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png"));
    for (const QString& name :
        { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate"), QStringLiteral("Entrance"), QStringLiteral("Garage") })
        scene->AddTab(icon, name);
    scene->SetCurrentIndex(1);
    return view;
}

// The strip fills each tab and its arrow with a picture brush tiled from the item's corner: a
// picture of another size repeats or shows in part. Its band under the tabs repeats along the
// column, so each of its lines must be alike, and it must be as wide as the column.
QStringList stripPicturesFitTheirItems(const QWidget* form)
{
    const auto* view = qobject_cast<const kelui::TabView*>(form);
    if (!view || !view->scene())
        return { QStringLiteral("not a tab view") };
    QStringList faults;
    const auto check = [&faults](const char* property, const QPixmap& picture, const QSizeF& item) {
        if (!picture.isNull() && QSizeF(picture.size()) != item)
            faults << QStringLiteral("%1: a %2 × %3 picture tiled over a %4 × %5 item")
                          .arg(QLatin1String(property))
                          .arg(picture.width())
                          .arg(picture.height())
                          .arg(item.width())
                          .arg(item.height());
    };
    const QList<QGraphicsItem*> items = view->scene()->items();
    for (const QGraphicsItem* item : items) {
        const QGraphicsObject* object = item->toGraphicsObject();
        if (!object || !item->isVisible())
            continue;
        const QString kind = QString::fromLatin1(object->metaObject()->className());
        if (kind == QLatin1String("kelui::TabItem")) {
            check("m_pmSel", view->GetSelPixmap(), item->boundingRect().size());
            check("m_pmUnSel", view->GetUnSelPixmap(), item->boundingRect().size());
        } else if (kind == QLatin1String("kelui::ArrowItem")) {
            check("m_pmSelArrowItem", view->GetArrowItemSelPixmap(), item->boundingRect().size());
            check("m_pmHoverArrowItem", view->GetArrowItemHoverPixmap(), item->boundingRect().size());
            check("m_pmUnSelArrowItem", view->GetArrowItemUnselPixmap(), item->boundingRect().size());
        }
    }
    const QImage band = view->GetBkgroundPixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    if (band.width() < view->width())
        faults << QStringLiteral("m_pmBackground: %1 px wide for a %2 px column").arg(band.width()).arg(view->width());
    for (int y = 1; y < band.height(); ++y) {
        if (memcmp(band.constScanLine(y), band.constScanLine(0), size_t(band.width()) * 4) != 0) {
            faults << QStringLiteral("m_pmBackground: line %1 differs from line 0, so it crosses the column every %2 px").arg(y).arg(band.height());
            break;
        }
    }
    faults.removeDuplicates();
    return faults;
}

std::unique_ptr<QWidget> olderToolkitDialog()
{
    auto dialog = std::make_unique<MovraGUIToolkit::CBaseDialog>();
    dialog->SetTitle(catalogued("DeviceNetParaPage", "Modify Network parameters"));
    auto* layout = new QVBoxLayout(dialog->GetSetUpUiWidget());
    layout->addWidget(new MovraGUIToolkit::CLabel(catalogued("DeviceNetParaPage", "Device Serial:"), dialog->GetSetUpUiWidget()));
    layout->addWidget(new MovraGUIToolkit::CPushButton(catalogued("DeviceModifyPage", "Modify"), dialog->GetSetUpUiWidget()));
    return dialog;
}

std::unique_ptr<QWidget> chartTable()
{
    auto chart = std::make_unique<VCAChartWidget>();
    if (!chart->Init())
        return chart;
    chart->resize(800, 500);
    chart->ShowStatistis(_CHART_TYPE_(0), { { 0, 1 }, { 1, 2 } }, { { 0, QStringLiteral("Entering") }, { 1, QStringLiteral("Leaving") } },
        { { 0, 1 }, { 1, 2 }, { 2, 3 } }, { { 0, QStringLiteral("Camera 01") }, { 1, QStringLiteral("Lobby") }, { 2, QStringLiteral("Parking Gate") } },
        { { 1, { { 1, 3 }, { 2, 7 } } }, { 2, { { 1, 12 }, { 2, 4 } } }, { 3, { { 1, 0 }, { 2, 9 } } } });
    return chart;
}

// A public widget at the size a host gives it.
std::unique_ptr<QWidget> sized(QWidget* widget, const QSize& size)
{
    widget->resize(size);
    return std::unique_ptr<QWidget>(widget);
}

// Devices as rows of a view: a check box in the first column, then name and address.
QStandardItemModel* deviceRows(QObject* parent)
{
    auto* model = new QStandardItemModel(0, 3, parent);
    model->setHorizontalHeaderLabels({ QString(), QStringLiteral("Device Name"), QStringLiteral("IPv4 Address") });
    const QStringList names { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate") };
    for (int row = 0; row < names.size(); ++row) {
        auto* check = new QStandardItem;
        check->setCheckable(true);
        check->setCheckState(row == 0 ? Qt::Checked : Qt::Unchecked);
        model->appendRow({ check, new QStandardItem(names.at(row)), new QStandardItem(QStringLiteral("192.0.2.%1").arg(row + 10)) });
    }
    // The header's box, as the view's owner keeps it: some rows are ticked.
    model->setHeaderData(0, Qt::Horizontal, Qt::PartiallyChecked, Qt::CheckStateRole);
    return model;
}

template <typename View> std::unique_ptr<QWidget> deviceView()
{
    auto view = std::make_unique<View>();
    view->setModel(deviceRows(view.get()));
    view->resize(400, 200);
    return std::unique_ptr<QWidget>(std::move(view));
}

std::unique_ptr<QWidget> pagedTreeView()
{
    auto view = std::make_unique<kelui::MultiPageTreeView>();
    auto* model = new QStandardItemModel(view.get());
    model->setHorizontalHeaderLabels({ QStringLiteral("Device Name") });
    for (int row = 1; row <= 60; ++row)
        model->appendRow(new QStandardItem(QStringLiteral("Camera %1").arg(row, 2, 10, QLatin1Char('0'))));
    view->SetModel(model);
    view->resize(400, 300);
    return std::unique_ptr<QWidget>(std::move(view));
}

// The older toolkit's paged filterable tree view over its own model.
class FilterTreeViewForm : public MovraGUIToolkit::CFilterTreeView {
public:
    FilterTreeViewForm()
    {
        m_source.setHeaderData(0, Qt::Horizontal, QStringLiteral("Device Name"));
        SetSourceModel(&m_source);
        resize(400, 300);
        QList<kelui::TreeViewItem*> rows;
        for (int row = 1; row <= 40; ++row) {
            auto* item = new kelui::TreeViewItem;
            item->SetText(0, QStringLiteral("Camera %1").arg(row, 2, 10, QLatin1Char('0')));
            rows << item;
        }
        StartSearch();
        AddTopLevelItems(rows);
        EndSearch();
    }

private:
    kelui::TreeViewModel m_source;
};

QDateTime sampleTime(int hour) { return QDateTime(QDate(2024, 5, 1), QTime(hour, 0)); }

// Calendars show the month of today unless told otherwise: September has the longest name.
template <typename Widget> std::unique_ptr<QWidget> inSeptember(Widget* widget)
{
    std::unique_ptr<QWidget> form(widget);
    QList<kelui::CalendarWidget*> calendars = form->findChildren<kelui::CalendarWidget*>();
    if (auto* calendar = qobject_cast<kelui::CalendarWidget*>(form.get()))
        calendars << calendar;
    for (kelui::CalendarWidget* calendar : calendars)
        calendar->SetSelectedDate(QDate(2024, 9, 18));
    return form;
}

template <typename Dialog> std::unique_ptr<QWidget> withTitleIcon(Dialog* dialog)
{
    std::unique_ptr<QWidget> form(dialog);
    giveTitleIcon(form.get());
    return form;
}

std::unique_ptr<QWidget> multiRowSlider(bool simplified)
{
    auto slider = std::make_unique<kelui::MultiTimeSlider>();
    slider->resize(894, 120);
    if (simplified)
        slider->SetShowSimplifyMode();
    slider->SetTimeSliderCount(3);
    slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider->SetChartNames({ QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate") });
    for (int row = 0; row < 3; ++row) {
        QList<kelui::struTimeSliderData::TimeSegmentParam> recordings { { sampleTime(2 + row), sampleTime(9 + row), QColor(0x3c, 0x8d, 0xbc), 1 } };
        slider->AddTime(recordings, row);
    }
    slider->SetCurrentTime(sampleTime(12));
    return std::unique_ptr<QWidget>(std::move(slider));
}

std::unique_ptr<QWidget> singleSlider()
{
    auto slider = std::make_unique<kelui::SingleTimeSlider>();
    slider->resize(894, 60);
    slider->SetTimeRange(QDate(2024, 5, 1), QDate(2024, 5, 1));
    slider->AddTime(sampleTime(2), sampleTime(9), QColor(0x3c, 0x8d, 0xbc), 1);
    slider->OnPlayTime(sampleTime(12));
    return std::unique_ptr<QWidget>(std::move(slider));
}

// Several small controls of one family side by side, as a settings form holds them.
std::unique_ptr<QWidget> row(const QList<QWidget*>& controls)
{
    auto form = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(form.get());
    for (QWidget* control : controls)
        layout->addWidget(control);
    form->resize(320, form->sizeHint().height());
    return form;
}

std::unique_ptr<QWidget> buttons()
{
    auto* radio = new kelui::RadioButton(catalogued("ResetPasswordDialog", "ManualInput"));
    radio->setChecked(true);
    auto* check = new kelui::CheckBox(catalogued("DeviceNetParaPage", "Enable DHCP"));
    check->setChecked(true);
    return row({ new kelui::PushButton(catalogued("DeviceModifyPage", "Modify")), check, radio,
        new kelui::RadioButton(catalogued("ResetPasswordDialog", "AutoInput")), new kelui::Switch(true) });
}

std::unique_ptr<QWidget> lineEdits()
{
    auto* fancy = new kelui::FancyLineEdit;
    fancy->setText(QStringLiteral("192.0.2.10"));
    auto* filter = new kelui::FilterLineEdit;
    filter->setText(QStringLiteral("Lobby"));
    return row({ fancy, filter, new kelui::SearchLineEdit });
}

std::unique_ptr<QWidget> comboBoxes()
{
    auto* combo = new kelui::ComboBox;
    combo->addItems({ QStringLiteral("Camera 01"), QStringLiteral("Parking Gate") });
    auto* filter = new kelui::FilterComboBox;
    filter->addItems({ QStringLiteral("Lobby"), QStringLiteral("Parking Gate") });
    return row({ combo, filter });
}

std::unique_ptr<QWidget> slidersAndScrollBars()
{
    auto* slider = new kelui::Slider(Qt::Horizontal);
    slider->setRange(0, 100);
    slider->setValue(40);
    auto* horizontal = new kelui::HorScrollBar;
    horizontal->setRange(0, 100);
    auto form = row({ slider, horizontal });
    auto* vertical = new kelui::VerScrollBar(form.get());
    vertical->setRange(0, 100);
    form->layout()->addWidget(vertical);
    vertical->setFixedHeight(160);
    form->resize(320, form->sizeHint().height());
    return form;
}

std::unique_ptr<QWidget> pieChart()
{
    auto view = std::make_unique<kelui::PieChartView>();
    auto* model = new QStandardItemModel(view.get());
    const QStringList names { QStringLiteral("Online"), QStringLiteral("Offline"), QStringLiteral("Unknown") };
    const QStringList colours { QStringLiteral("#3c8dbc"), QStringLiteral("red"), QStringLiteral("#00a65a") };
    for (int index = 0; index < names.size(); ++index) {
        auto* item = new QStandardItem;
        item->setData(index + 1, Qt::DisplayRole);
        item->setData(colours.at(index), Qt::UserRole + 1);
        model->appendRow(item);
        model->setHeaderData(index, Qt::Vertical, names.at(index));
    }
    view->setModel(model);
    view->resize(600, 220);
    QList<QModelIndex> cells;
    for (int index = 0; index < model->rowCount(); ++index)
        cells << model->index(index, 0);
    view->reDrawChart(cells, true);
    return std::unique_ptr<QWidget>(std::move(view));
}

std::unique_ptr<QWidget> qualityChart()
{
    auto chart = std::make_unique<VQDChartWidget>();
    if (!chart->Init())
        return chart;
    chart->resize(800, 500);
    chart->ShowStatistis(
        _CHART_TYPE_(0), { { 0, 1 }, { 1, 2 } }, { { 0, QStringLiteral("Blurred") }, { 1, QStringLiteral("Signal Lost") } }, { { 1, 3 }, { 2, 7 } });
    return chart;
}

// The split chooser with the manager it reads the layouts from, made before the chooser; one
// custom layout shows the custom layouts' picture too.
struct SplitLayouts {
    SplitLayouts()
    {
        const QString custom = folder.filePath(QStringLiteral("CustomWidgetLayout.xml"));
        QFile file(custom);
        if (file.open(QIODevice::WriteOnly)) {
            file.write("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<CustomWidgetLayout>\n<ElementConfig>\n<Name>Lobby</Name>\n<Type>201</Type>\n"
                       "<WndSize>2</WndSize>\n<RowStretch>1</RowStretch>\n<ColumnStretch>1,1</ColumnStretch>\n<ElementItems>\n"
                       "<Element row=\"0\" column=\"0\" type=\"QWidget\" id=\"0\" columnSpan=\"1\" rowSpan=\"1\"/>\n"
                       "<Element row=\"0\" column=\"1\" type=\"QWidget\" id=\"1\" columnSpan=\"1\" rowSpan=\"1\"/>\n"
                       "</ElementItems>\n</ElementConfig>\n</CustomWidgetLayout>\n");
            file.close();
        }
        manager.Init(QStringList { kelui::GetTargetPathFile(QStringLiteral("WidgetLayout/StandardWidgetLayout.xml")),
                         kelui::GetTargetPathFile(QStringLiteral("WidgetLayout/WideScreenWidgetLayout.xml")), custom },
            &host, {}, kelui::SplitTypeData::Cut_2_4);
    }

    QTemporaryDir folder;
    QWidget host;
    kelui::WidgetLayoutMgr manager;
};

class SplitChooser : private SplitLayouts, public kelui::SelectCutNum {
public:
    SplitChooser()
        : kelui::SelectCutNum(&manager)
    {
        SetMaxWndNum(64, false);
        UpdateBtnText();
    }
};

std::unique_ptr<QWidget> pictureGroups()
{
    auto view = std::make_unique<kelui::PictureGroup>();
    view->Init(24, 100, 80, 8);
    view->resize(500, 416 + int(view->GetPageCtrlHeiht()));
    const QString picture = QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png");
    view->AddPicGroup(QStringLiteral("Lobby"), { picture, picture, picture });
    view->AddPicGroup(QStringLiteral("Parking Gate"), { picture, picture });
    return std::unique_ptr<QWidget>(std::move(view));
}

std::unique_ptr<QWidget> shownMenu()
{
    auto menu = std::make_unique<kelui::Menu>();
    menu->addAction(catalogued("VessaTool::DeviceDisplayPage", "Refresh"));
    menu->addAction(catalogued("VessaTool::DeviceDisplayPage", "Export"));
    menu->addSeparator();
    menu->addAction(catalogued("VessaTool::RestorePasswordDialog", "Reset Default Password"));
    return std::unique_ptr<QWidget>(std::move(menu));
}

// Captures of cameras as files, as a client's picture list shows them: sky, ground and a building,
// each camera in its own light.
QStringList capturePictures()
{
    static const QStringList files = [] {
        QStringList made;
        const QString folder = kelui::GetTargetPathFile(QStringLiteral("look-pictures"));
        if (!QDir().mkpath(folder))
            return made;
        const QList<QColor> skies { QColor(0x8e, 0xc5, 0xfc), QColor(0xf6, 0xc1, 0x77), QColor(0x2c, 0x3e, 0x64), QColor(0xb8, 0xc6, 0xd1),
            QColor(0x9f, 0xd8, 0xcb) };
        for (int index = 0; index < skies.size(); ++index) {
            QImage capture(320, 240, QImage::Format_RGB32);
            QPainter painter(&capture);
            painter.fillRect(0, 0, 320, 150, skies.at(index));
            painter.fillRect(0, 150, 320, 90, QColor(0x5b, 0x7f, 0x3a));
            painter.fillRect(40 + 30 * index, 70, 110, 110, QColor(0x7a, 0x6e, 0x64));
            for (int window = 0; window < 3; ++window)
                painter.fillRect(55 + 30 * index + 32 * window, 90, 18, 24, QColor(0xf3, 0xe9, 0xa8));
            painter.end();
            const QString path = QDir(folder).filePath(QStringLiteral("capture-%1.png").arg(index + 1));
            if (capture.save(path))
                made << path;
        }
        return made;
    }();
    return files;
}

// The thumbnails of five captures, each captioned with its camera, the second one selected.
std::unique_ptr<QWidget> pictureList()
{
    auto list = std::make_unique<kelui::PicLabelList>(140, 120);
    list->resize(480, 320);
    const QStringList files = capturePictures();
    if (files.isEmpty())
        return list;
    const QList<unsigned int> serials = list->AddPics(files);
    const QStringList cameras { QStringLiteral("Camera 01"), QStringLiteral("Lobby"), QStringLiteral("Parking Gate"), QStringLiteral("Entrance"),
        QStringLiteral("Garage") };
    for (int index = 0; index < serials.size() && index < cameras.size(); ++index)
        list->SetPicText(serials.at(index), cameras.at(index));
    list->ShowPage(1);
    if (serials.size() > 1)
        list->SetPicSelected(serials.at(1), true);
    return list;
}

// Each thumbnail of the shown page paints its picture, not just its background.
QStringList pictureListShowsPictures(const QWidget* form)
{
    const auto* list = qobject_cast<const kelui::PicLabelList*>(form);
    QList<kelui::PicBaseLabel*> labels;
    if (!list || !list->GetPicLabels(&labels) || labels.isEmpty())
        return { QStringLiteral("the picture list shows no picture") };
    QStringList faults;
    for (kelui::PicBaseLabel* label : qAsConst(labels)) {
        const auto* thumbnail = qobject_cast<kelui::PicLabel*>(label);
        if (!thumbnail || !label->isVisible() || thumbnail->GetPixmap().isNull()) {
            faults << look::describe(label) + QStringLiteral(": no picture");
            continue;
        }
        const QImage shown = label->grab().toImage().copy(thumbnail->PictureRect());
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); y += 2) {
            for (int x = 0; x < shown.width(); x += 2)
                colours.insert(shown.pixel(x, y));
        }
        if (colours.size() < 4)
            faults << look::describe(label) + QStringLiteral(": paints %1 colours where its picture goes").arg(colours.size());
    }
    return faults;
}

// A light pictogram of a play window's control, drawn by @p draw on a 16 × 16 square, as a player
// gives its dark bar.
QIcon playControlIcon(const std::function<void(QPainter&)>& draw)
{
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(0xe4, 0xe7, 0xec), 2));
    painter.setBrush(QColor(0xe4, 0xe7, 0xec));
    draw(painter);
    painter.end();
    return QIcon(picture);
}

// The bar as a play window fills it: playing controls on the left, sound and full screen on the right.
std::unique_ptr<QWidget> playWindowToolBar()
{
    auto bar = std::make_unique<kelui::PlayWndToolBar>();
    const auto button = [&bar](const QString& tip, const std::function<void(QPainter&)>& draw) {
        auto* tool = new QToolButton(bar.get());
        tool->setIcon(playControlIcon(draw));
        tool->setToolTip(tip);
        return static_cast<QWidget*>(tool);
    };
    const auto triangles = [](int direction) {
        return [direction](QPainter& painter) {
            for (int offset : { 1, 8 }) {
                const int tip = direction > 0 ? offset + 7 : offset;
                const int base = direction > 0 ? offset : offset + 7;
                painter.drawPolygon(QPolygon({ QPoint(base, 3), QPoint(tip, 8), QPoint(base, 13) }));
            }
        };
    };
    QList<QWidget*> left { button(QStringLiteral("Pause"),
                               [](QPainter& painter) {
                                   painter.drawRect(3, 2, 3, 12);
                                   painter.drawRect(10, 2, 3, 12);
                               }),
        button(QStringLiteral("Stop"), [](QPainter& painter) { painter.drawRect(3, 3, 10, 10); }), button(QStringLiteral("Slower"), triangles(-1)),
        button(QStringLiteral("Faster"), triangles(1)) };
    QList<QWidget*> right { button(QStringLiteral("Sound"),
                                [](QPainter& painter) {
                                    painter.drawPolygon(QPolygon({ QPoint(1, 6), QPoint(5, 6), QPoint(10, 2), QPoint(10, 14), QPoint(5, 10), QPoint(1, 10) }));
                                    painter.setBrush(Qt::NoBrush);
                                    painter.drawArc(QRect(9, 4, 6, 8), -60 * 16, 120 * 16);
                                }),
        button(QStringLiteral("Full Screen"), [](QPainter& painter) {
            painter.setBrush(Qt::NoBrush);
            painter.drawPolyline(QPolygon({ QPoint(2, 6), QPoint(2, 2), QPoint(6, 2) }));
            painter.drawPolyline(QPolygon({ QPoint(10, 2), QPoint(14, 2), QPoint(14, 6) }));
            painter.drawPolyline(QPolygon({ QPoint(14, 10), QPoint(14, 14), QPoint(10, 14) }));
            painter.drawPolyline(QPolygon({ QPoint(6, 14), QPoint(2, 14), QPoint(2, 10) }));
        }) };
    bar->addWidgets(left, right);
    bar->resize(480, 36);
    return bar;
}

// A tool bar shows the buttons it was given, inside the bar.
QStringList toolBarShowsItsButtons(const QWidget* form)
{
    const QList<QToolButton*> buttons = form->findChildren<QToolButton*>();
    QStringList faults;
    int shown = 0;
    for (const QToolButton* button : buttons) {
        if (button->objectName() == QLatin1String("m_pBtnExtend") || button->window() != form || !button->isVisible())
            continue;
        ++shown;
        if (!form->rect().contains(QRect(button->mapTo(form, QPoint()), button->size())))
            faults << look::describe(button) + QStringLiteral(": not inside the bar");
    }
    if (shown == 0)
        faults << QStringLiteral("the bar shows no button");
    return faults;
}

// The custom layout grid ends where the rule and the tool row above it end: it stopped 14 px short
// of them. The separator before "Merge" is one straight line of one colour: the style's shaded
// bar, dark with a light hook, read as a stray mark.
QStringList layoutGridMeetsItsToolRow(const QWidget* form)
{
    const auto* grid = form->findChild<QWidget*>(QStringLiteral("m_pConfiguarbleLayoutWidget"));
    if (!grid)
        return { QStringLiteral("m_pConfiguarbleLayoutWidget: not found") };
    const auto rightEdge = [form](const QWidget* widget) { return widget->mapTo(form, QPoint(widget->width() - 1, 0)).x(); };
    QStringList faults;
    for (const QString& name : { QStringLiteral("line"), QStringLiteral("m_pBtnUndoMerge") }) {
        const auto* above = form->findChild<QWidget*>(name);
        if (above && rightEdge(above) != rightEdge(grid))
            faults << name + QStringLiteral(": ends at x = %1, the grid under it at %2").arg(rightEdge(above)).arg(rightEdge(grid));
    }
    if (auto* separator = form->findChild<QWidget*>(QStringLiteral("line_2"))) {
        // As the form paints it, on the form's ground.
        const QRect placed(separator->mapTo(form, QPoint()), separator->size());
        const QImage shown = look::pixelsOf(const_cast<QWidget*>(form)).copy(placed.adjusted(-1, 0, 1, 0));
        const QRgb ground = look::groundIn(shown, shown.rect()).rgb();
        QSet<int> columns;
        QSet<QRgb> colours;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                if (shown.pixel(x, y) != ground) {
                    columns.insert(x);
                    colours.insert(shown.pixel(x, y));
                }
            }
        }
        if (columns.size() != 1 || colours.size() != 1)
            faults << QStringLiteral("line_2: draws %1 colours over %2 columns, not one line").arg(colours.size()).arg(columns.size());
    }
    return faults;
}

// The volume control's pop-up, opened as a click opens it: a window of its own.
void openVolumePopUp(QWidget* form) { static_cast<kelui::VolumeButton*>(form)->PopupVolumeWidget(); }

// The toolkit's dialogs and public widgets as the tool's users build them.
const QVector<Form>& toolkitForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("Print Capture"), printCapture },
        { QStringLiteral("notification window"), twoPageNotification, counterBlendsWithItsWindow },
        { QStringLiteral("schedule template"), scheduleTemplate, [](const QWidget* form) { return buttonsShowTheirIcons(form) + hourNumbersAreText(form); } },
        { QStringLiteral("Customized Schedule"), customSchedule, [](const QWidget* form) { return buttonsShowTheirIcons(form) + hourNumbersAreText(form); } },
        { QStringLiteral("schedule day select"), [] { return std::unique_ptr<QWidget>(new kelui::ScheduleDaySelect(nullptr, false)); } },
        { QStringLiteral("warning box"), warningBox },
        { QStringLiteral("tab widget"), tabWidget },
        { QStringLiteral("vertical tab strip"), verticalTabStrip, stripPicturesFitTheirItems },
        { QStringLiteral("chart table"), chartTable },
        { QStringLiteral("loading"),
            [] {
                return std::unique_ptr<QWidget>(new kelui::ChaseDialog(
                    nullptr, QStringLiteral(":/MovraDesk/Dialog/Images/Public/Control/Dialog/Loading.gif"), kelui::ChaseDialog::tr("Loading..."), true));
            } },
        { QStringLiteral("layout name"),
            [] {
                auto dialog = std::make_unique<kelui::LayoutNameEdit>(QStringList { QStringLiteral("Lobby"), QStringLiteral("Parking") }, 0);
                giveTitleIcon(dialog.get());
                return std::unique_ptr<QWidget>(std::move(dialog));
            } },
        { QStringLiteral("window title"),
            [] {
                auto* title = new kelui::WindowTitle;
                title->setAppIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));
                title->setAppTitle(QStringLiteral("VessaTool"));
                return sized(title, QSize(800, 32));
            } },
        { QStringLiteral("fancy title"), [] { return sized(new kelui::FancyTitle, QSize(400, 40)); } },
        { QStringLiteral("switch"), [] { return std::unique_ptr<QWidget>(new kelui::Switch(true)); } },
        { QStringLiteral("progress"),
            [] {
                auto progress = std::make_unique<kelui::Progress>();
                progress->SetProgressText(catalogued("MovraGUIToolkit::CFilterTreeView", "Processing..."));
                giveTitleIcon(progress.get());
                return std::unique_ptr<QWidget>(std::move(progress));
            } },
        { QStringLiteral("path box"), [] { return sized(new kelui::PathComboBox, QSize(300, 30)); } },
        { QStringLiteral("tool box"),
            [] {
                auto* box = new kelui::CustomToolBox;
                box->AddItem(new QWidget, QStringLiteral("Camera 01"));
                box->AddItem(new QWidget, QStringLiteral("Parking Gate"));
                return sized(box, QSize(220, 300));
            } },
        { QStringLiteral("search field"), [] { return std::unique_ptr<QWidget>(new kelui::SearchEdit); } },
        { QStringLiteral("play window tool bar"), playWindowToolBar, toolBarShowsItsButtons },
        { QStringLiteral("picture list"), pictureList, pictureListShowsPictures },
        { QStringLiteral("picture"),
            [] {
                auto picture = std::make_unique<kelui::PicLabel>();
                picture->resize(352, 288);
                return std::unique_ptr<QWidget>(std::move(picture));
            } },
        { QStringLiteral("range date edit"),
            [] {
                auto* field = new kelui::RangeDateEdit;
                field->SetDateRange(QDate(2024, 5, 1), QDate(2024, 5, 3));
                return sized(field, QSize(200, 24));
            } },
        { QStringLiteral("range pop-up, dates"), [] { return std::unique_ptr<QWidget>(new kelui::BeginEndCalendarTimePopup(false)); }, look::noEmptyBand },
        { QStringLiteral("range pop-up, dates and times"), [] { return std::unique_ptr<QWidget>(new kelui::BeginEndCalendarTimePopup(true)); } },
        { QStringLiteral("month calendar"), [] { return inSeptember(new kelui::CalendarWidget); } },
        { QStringLiteral("calendar pop-up"), [] { return inSeptember(new kelui::CalendarTimePopup); } },
        { QStringLiteral("calendar with time"), [] { return inSeptember(new kelui::CalendarTimeWidget); } },
        { QStringLiteral("calendar edit"), [] { return std::unique_ptr<QWidget>(new kelui::CalendarEdit); } },
        { QStringLiteral("date edit"), [] { return sized(new kelui::YearMonthDayEdit(QDate(2024, 9, 18)), QSize(120, 24)); } },
        { QStringLiteral("date-time edit"), [] { return sized(new kelui::DateTimeEdit(sampleTime(12)), QSize(180, 24)); } },
        { QStringLiteral("date-time pop-up"), [] { return inSeptember(new kelui::ComplexCalendarTimePopup); } },
        { QStringLiteral("range date-time edit"),
            [] {
                auto* field = new kelui::RangeDateTimeEdit;
                field->setDateTimeRange(sampleTime(8), sampleTime(18));
                return sized(field, QSize(330, 24));
            } },
        { QStringLiteral("multi-row time slider"), [] { return multiRowSlider(false); } },
        { QStringLiteral("multi-row time slider, simplified"), [] { return multiRowSlider(true); } },
        { QStringLiteral("single-channel time slider"), singleSlider },
        { QStringLiteral("tag dialog"),
            [] {
                auto* dialog = new kelui::TagEditDialog;
                // As a host shows it: in the toolkit's date form.
                dialog->SetTagTime(sampleTime(12).toString(kelui::GetGuiDateTimeFormat()));
                return withTitleIcon(dialog);
            } },
        { QStringLiteral("table view"), deviceView<kelui::TableView> },
        { QStringLiteral("tree view"), deviceView<kelui::TreeView> },
        { QStringLiteral("device table"), deviceTable },
        { QStringLiteral("device table, before discovery"),
            [] {
                auto page = std::make_unique<VessaTool::DeviceDisplayPage>();
                page->resize(1366 - 410, 700);
                return std::unique_ptr<QWidget>(std::move(page));
            } },
        { QStringLiteral("paged tree view"), pagedTreeView },
        { QStringLiteral("menu"), shownMenu },
        { QStringLiteral("buttons and checks"), buttons },
        { QStringLiteral("line edits"), lineEdits },
        { QStringLiteral("combo boxes"), comboBoxes },
        { QStringLiteral("sliders and scroll bars"), slidersAndScrollBars },
        { QStringLiteral("volume control"), [] { return sized(new kelui::VolumeButton, QSize(24, 24)); }, nullptr, openVolumePopUp },
        { QStringLiteral("quality chart"), qualityChart },
        { QStringLiteral("pie chart"), pieChart },
        { QStringLiteral("split chooser"), [] { return std::unique_ptr<QWidget>(new SplitChooser); } },
        { QStringLiteral("custom layout editor"), [] { return withTitleIcon(new kelui::CustomLayoutEdit); }, layoutGridMeetsItsToolRow },
        { QStringLiteral("picture groups"), pictureGroups },
        { QStringLiteral("older toolkit filter tree view"), [] { return std::unique_ptr<QWidget>(new FilterTreeViewForm); } },
        { QStringLiteral("older toolkit dialog"), olderToolkitDialog },
        { QStringLiteral("older toolkit dialog with bottom"),
            [] {
                auto dialog = std::make_unique<MovraGUIToolkit::CBaseDialogWithBottom>();
                dialog->SetTitle(catalogued("DeviceNetParaPage", "Modify Network parameters"));
                return std::unique_ptr<QWidget>(std::move(dialog));
            } },
    };
    return forms;
}

// A label's colon after Chinese is the full-width "：", whether the catalogue holds it or the code
// joins it to a translated text.
QStringList chineseColonsAreFullWidth(const QWidget* form)
{
    static const QRegularExpression refused(QStringLiteral("\\p{Han}:"));
    QStringList faults;
    QList<const QWidget*> widgets { form };
    for (const QWidget* child : form->findChildren<QWidget*>())
        widgets << child;
    for (const QWidget* shown : qAsConst(widgets)) {
        if (!shown->isVisible())
            continue;
        QString text;
        if (const auto* label = qobject_cast<const QLabel*>(shown)) {
            QTextDocument document;
            document.setHtml(label->text());
            text = Qt::mightBeRichText(label->text()) ? document.toPlainText() : label->text();
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(shown)) {
            text = button->text();
        }
        if (refused.match(text).hasMatch())
            faults << look::describe(shown) + QStringLiteral(": \"%1\"").arg(text);
    }
    return faults;
}

const QVector<Form>& allForms()
{
    static const QVector<Form> forms = toolForms() + reachedPages() + toolkitForms();
    return forms;
}

}

class tst_ToolFormsLook : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void formLooksFinished_data();
    void formLooksFinished();
    void formShowsWhatItHolds_data();
    void formShowsWhatItHolds();
    void datesReadAlike_data();
    void datesReadAlike();
    void picturesNamedInCodeExist_data();
    void picturesNamedInCodeExist();
    void picturesByBareFileNameExist_data();
    void picturesByBareFileNameExist();
    void picturesBesideTheProgramExist_data();
    void picturesBesideTheProgramExist();
    void fieldLabelsTakeTheirLanguagesColon_data();
    void fieldLabelsTakeTheirLanguagesColon();
    void fontsNamedInCodeHaveStandIns_data();
    void fontsNamedInCodeHaveStandIns();

private:
    kel::ToolsApplication* app() const { return static_cast<kel::ToolsApplication*>(qApp); }
    void useConfiguration(int translator, int versionType);
    static std::unique_ptr<QWidget> shownForm(const Form& entry);

    QTemporaryDir m_runFolder;
    int m_language = -1;
    int m_versionType = -1;
    // The configuration the tool ships with, one of those the forms are looked at in.
    QByteArray m_shippedSetup;
    int m_shippedLanguage = -1;
    int m_shippedVersionType = -1;
};

void tst_ToolFormsLook::initTestCase()
{
    QVERIFY(m_runFolder.isValid());
    QVERIFY(copyRunFolder(m_runFolder.path()));
    kelui::SetTargetPath(m_runFolder.path());
    QFile shipped(QDir(m_runFolder.path()).filePath(QStringLiteral("Setup.xml")));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    m_shippedSetup = shipped.readAll();
    shipped.close();
    QVERIFY(kel::ConfigureManager::Instance().load(shipped.fileName()));
    m_shippedLanguage = int(kel::ConfigureManager::Instance().getTranslator());
    m_shippedVersionType = kel::ConfigureManager::Instance().getVersionType();
    QVERIFY2(m_shippedLanguage >= 0 && m_shippedLanguage <= 1 && m_shippedVersionType >= 0 && m_shippedVersionType <= 1,
        "the shipped Setup.xml is not among the configurations looked at");
    useConfiguration(0, 0);
    app()->setDefaultFont();
    QTest::ignoreMessage(QtWarningMsg, "[Tool]LoadSkin = CommonSkin Success");
    app()->loadSkin();
    // As the program's start finds it, beside the program; without it the forms were looked at in
    // plain Fusion.
    QCoreApplication::addLibraryPath(QDir(m_runFolder.path()).filePath(QStringLiteral("plugins")));
    QVERIFY2(QStyleFactory::keys().contains(QStringLiteral("CommonStyle"), Qt::CaseInsensitive), "the CommonStyle style is not found");
    app()->loadStyle();
    QVERIFY(storePaneDevices());
}

void tst_ToolFormsLook::useConfiguration(int translator, int versionType)
{
    if (m_language == translator && m_versionType == versionType)
        return;
    if (translator == m_shippedLanguage && versionType == m_shippedVersionType) {
        QFile setup(QDir(m_runFolder.path()).filePath(QStringLiteral("Setup.xml")));
        QVERIFY(setup.open(QIODevice::WriteOnly | QIODevice::Truncate) && setup.write(m_shippedSetup) == m_shippedSetup.size());
        setup.close();
        QVERIFY(kel::ConfigureManager::Instance().load(setup.fileName()));
    } else {
        QVERIFY(loadSetup(m_runFolder.path(), versionType, translator));
    }
    kel::LanaguageManager::Instance().loadTranslators();
    kelui::InitGuiTextCodec(QTextCodec::codecForLocale());
    kelui::InitGuiLocale(kel::LanaguageManager::Instance().getLocale());
    m_language = translator;
    m_versionType = versionType;
}

// The form built and on screen, with what the user opens on it, or none when it did not come up.
std::unique_ptr<QWidget> tst_ToolFormsLook::shownForm(const Form& entry)
{
    std::unique_ptr<QWidget> widget = entry.make();
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget.get()))
        return nullptr;
    if (entry.open) {
        entry.open(widget.get());
        const QList<QWidget*> popUps = look::openPopUps(widget.get());
        if (popUps.isEmpty())
            return nullptr;
        for (QWidget* popUp : popUps) {
            if (!QTest::qWaitForWindowExposed(popUp))
                return nullptr;
        }
    }
    return widget;
}

void tst_ToolFormsLook::formLooksFinished_data()
{
    QTest::addColumn<int>("translator");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<int>("form");
    for (const auto& language : { qMakePair(0, QStringLiteral("en")), qMakePair(1, QStringLiteral("zh")) }) {
        for (int versionType : { 0, 1 }) {
            const QString configuration
                = QStringLiteral("%1 VersionType %2%3: ")
                      .arg(language.second)
                      .arg(versionType)
                      .arg(language.first == m_shippedLanguage && versionType == m_shippedVersionType ? QStringLiteral(" (shipped Setup.xml)") : QString());
            for (int form = 0; form < allForms().size(); ++form)
                QTest::newRow(qPrintable(configuration + allForms().at(form).name)) << language.first << versionType << form;
        }
    }
}

void tst_ToolFormsLook::formLooksFinished()
{
    QFETCH(int, translator);
    QFETCH(int, versionType);
    QFETCH(int, form);
    useConfiguration(translator, versionType);
    const Form& entry = allForms().at(form);
    const std::unique_ptr<QWidget> widget = shownForm(entry);
    QVERIFY(widget);

    const QString folder
        = QStringLiteral(SCREENSHOT_DIR "/%1/VersionType%2").arg(translator == 0 ? QStringLiteral("en") : QStringLiteral("zh")).arg(versionType);
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(
        look::seenWithPopUps(widget.get())
            .save(QDir(folder).filePath(QString(entry.name).replace(QLatin1Char(' '), QLatin1Char('_')).remove(QLatin1Char(',')) + QStringLiteral(".png"))));

    QStringList faults = look::faultsOf(widget.get(), exemptions);
    // An open pop-up is looked at as a form of its own, an open list row by row.
    for (QWidget* popUp : look::openPopUps(widget.get())) {
        faults += look::faultsOf(popUp, exemptions);
        if (QComboBox* combo = look::comboOfPopUp(popUp))
            faults += look::listRowFaults(combo);
    }
    if (entry.ownChecks)
        faults += entry.ownChecks(widget.get());
    QVERIFY2(faults.isEmpty(), qPrintable(entry.name + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

// Beyond fitting: every state of a control shows, texts a widget paints itself stay clear, a time
// slider's mid line crosses its rows, labels filled from the start are not empty, check boxes in
// views are the skin's and stand in a column, captions keep room under their pictures and inputs
// over the bottom bar, read-only fields do not look disabled, labels read against their ground and
// placeholders as hints, the combo boxes' lists show their rows whole and with room, colons after
// Chinese are full-width.
void tst_ToolFormsLook::formShowsWhatItHolds_data() { formLooksFinished_data(); }

void tst_ToolFormsLook::formShowsWhatItHolds()
{
    QFETCH(int, translator);
    QFETCH(int, versionType);
    QFETCH(int, form);
    useConfiguration(translator, versionType);
    const Form& entry = allForms().at(form);
    const std::unique_ptr<QWidget> widget = shownForm(entry);
    QVERIFY(widget);
    const QStringList faults = look::filledLabelsShow(widget.get()) + look::paintedTextsClear(widget.get()) + look::midLineCrossesRows(widget.get())
        + look::viewCheckBoxesLineUp(widget.get()) + look::headersAlignWithTheirCells(widget.get()) + look::cellTextsClearOfGridLines(widget.get())
        + look::fixedDialogsOfferNoSizeButtons(widget.get()) + look::statesShow(widget.get()) + look::captionsClearOfPictures(widget.get())
        + look::inputsClearOfBottomBar(widget.get()) + look::readOnlyFieldsLookEnabled(widget.get()) + look::readOnlyFieldsShowWholeText(widget.get())
        + look::labelsClearOfTheirFields(widget.get()) + look::labelsReadable(widget.get(), exemptions) + look::placeholdersReadAsHints(widget.get())
        + look::popUpListsLookFinished(widget.get()) + chineseColonsAreFullWidth(widget.get());
    QVERIFY2(faults.isEmpty(), qPrintable(entry.name + QStringLiteral(":\n  ") + faults.join(QStringLiteral("\n  "))));
}

void tst_ToolFormsLook::datesReadAlike_data()
{
    QTest::addColumn<int>("translator");
    QTest::newRow("en") << 0;
    QTest::newRow("zh") << 1;
}

// The date fields of one language show their dates in one form; the Chinese tool names no month
// in Latin letters.
void tst_ToolFormsLook::datesReadAlike()
{
    QFETCH(int, translator);
    useConfiguration(translator, 0);
    QStringList faults;
    QString firstForm;
    QString firstWhere;
    for (const Form& entry : allForms()) {
        const std::unique_ptr<QWidget> widget = shownForm(entry);
        QVERIFY(widget);
        if (translator == 1)
            faults += look::noLatinMonths(widget.get());
        for (const auto& date : look::datesShown(widget.get())) {
            const QString where = entry.name + QStringLiteral(", ") + date.first + QStringLiteral(" (\"") + date.second + QStringLiteral("\")");
            const QStringList forms = look::dateForms(date.second);
            if (forms.isEmpty())
                faults << where + QStringLiteral(": no date in it");
            for (const QString& dateForm : forms) {
                if (firstForm.isEmpty()) {
                    firstForm = dateForm;
                    firstWhere = where;
                } else if (dateForm != firstForm) {
                    faults << where + QStringLiteral(": the date reads %1, but %2 in %3").arg(dateForm, firstForm, firstWhere);
                }
            }
        }
    }
    QVERIFY(!firstForm.isEmpty());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_ToolFormsLook::picturesNamedInCodeExist_data()
{
    QTest::addColumn<QString>("path");
    const auto pictures = look::picturesNamedInCode(
        qEnvironmentVariable("VESSA_SOURCE_DIR"), { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit") });
    QVERIFY(!pictures.isEmpty());
    for (const auto& picture : pictures)
        QTest::newRow(qPrintable(picture.second + QStringLiteral(": ") + picture.first)) << picture.first;
}

void tst_ToolFormsLook::picturesNamedInCodeExist()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is in no resource and not in the skin")));
}

void tst_ToolFormsLook::picturesByBareFileNameExist_data()
{
    QTest::addColumn<QString>("name");
    const auto pictures = look::bareFileNamesInCode(
        qEnvironmentVariable("VESSA_SOURCE_DIR"), { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit") });
    QVERIFY(!pictures.isEmpty());
    for (const auto& picture : pictures) {
        // The shadow menu's own style reads it, and nothing in the tool creates that style.
        if (picture.first == QLatin1String("box-shadow.png"))
            continue;
        QTest::newRow(qPrintable(picture.second + QStringLiteral(": ") + picture.first)) << picture.first;
    }
}

// Found from the working folder, which the program does not choose: the run folder or the skin
// must supply it.
void tst_ToolFormsLook::picturesByBareFileNameExist()
{
    QFETCH(QString, name);
    QVERIFY2(QFile::exists(QDir(m_runFolder.path()).filePath(name)) || look::skinHasPictureNamed(name),
        qPrintable(name + QStringLiteral(" is neither in the run folder nor in the skin")));
}

void tst_ToolFormsLook::picturesBesideTheProgramExist_data()
{
    QTest::addColumn<QString>("path");
    const auto pictures = look::picturesBesideTheProgram(
        qEnvironmentVariable("VESSA_SOURCE_DIR"), { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit") });
    QVERIFY(!pictures.isEmpty());
    for (const auto& picture : pictures)
        QTest::newRow(qPrintable(picture.second + QStringLiteral(": ") + picture.first)) << picture.first;
}

void tst_ToolFormsLook::picturesBesideTheProgramExist()
{
    QFETCH(QString, path);
    QVERIFY2(!QImage(QDir(m_runFolder.path()).filePath(path)).isNull(), qPrintable(path + QStringLiteral(" is not in the run folder")));
}

// The labels of a form's fields.

namespace {

// The text a widget shows, as plain text.
QString shownText(const QWidget* widget)
{
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        if (!Qt::mightBeRichText(label->text()))
            return label->text();
        QTextDocument document;
        document.setHtml(label->text());
        return document.toPlainText();
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        return button->text();
    return QString();
}

// The labels that name a field right of them on their row (less than 40 px away) end alike, in
// their language's colon, once one of them does; no English text takes a full-width colon.
QStringList fieldLabelsEndInTheirColon(const QWidget* form, bool chinese)
{
    const QString colon = chinese ? QStringLiteral("\uFF1A") : QStringLiteral(":");
    QStringList faults;
    QStringList withoutColon;
    bool anyWithColon = false;
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (const QWidget* shown : widgets) {
        if (!shown->isVisible())
            continue;
        const QString text = shownText(shown).trimmed();
        if (!chinese && text.contains(QChar(0xFF1A)))
            faults << look::describe(shown) + QStringLiteral(": a full-width colon in English: \"%1\"").arg(text);
        if (!qobject_cast<const QLabel*>(shown) || !text.contains(QRegularExpression(QStringLiteral("\\p{L}"))) || text.contains(QLatin1Char('\n')))
            continue;
        const QRect label(shown->mapTo(form, QPoint(0, 0)), shown->size());
        const bool namesAField = std::any_of(widgets.cbegin(), widgets.cend(), [&](const QWidget* field) {
            if (!field->isVisible() || !(qobject_cast<const QLineEdit*>(field) || qobject_cast<const QComboBox*>(field)))
                return false;
            const QRect place(field->mapTo(form, QPoint(0, 0)), field->size());
            return place.left() >= label.right() && place.left() - label.right() < 40 && place.center().y() >= label.top()
                && place.center().y() <= label.bottom();
        });
        if (!namesAField)
            continue;
        if (text.endsWith(colon))
            anyWithColon = true;
        else
            withoutColon << look::describe(shown) + QStringLiteral(": a field's label without \"%1\" among labels with it: \"%2\"").arg(colon, text);
    }
    if (anyWithColon)
        faults += withoutColon;
    return faults;
}

}

void tst_ToolFormsLook::fieldLabelsTakeTheirLanguagesColon_data()
{
    QTest::addColumn<int>("translator");
    QTest::addColumn<int>("versionType");
    for (int versionType : { 0, 1 }) {
        QTest::addRow("en VersionType %d", versionType) << 0 << versionType;
        QTest::addRow("zh VersionType %d", versionType) << 1 << versionType;
    }
}

// Every form in one language and edition at a time, as its rows hold few labels.
void tst_ToolFormsLook::fieldLabelsTakeTheirLanguagesColon()
{
    QFETCH(int, translator);
    QFETCH(int, versionType);
    useConfiguration(translator, versionType);
    QStringList faults;
    for (const Form& entry : allForms()) {
        const std::unique_ptr<QWidget> widget = shownForm(entry);
        QVERIFY(widget);
        for (const QString& fault : fieldLabelsEndInTheirColon(widget.get(), translator == 1))
            faults << entry.name + QStringLiteral(", ") + fault;
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_ToolFormsLook::fontsNamedInCodeHaveStandIns_data()
{
    QTest::addColumn<QString>("family");
    // The tool's start leaves the sheet for another platform out.
    const auto families = look::fontFamiliesNamedInCode(qEnvironmentVariable("VESSA_SOURCE_DIR"),
        { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit"), QStringLiteral("platform/skins") },
        { QStringLiteral("MacSpecial.qss") });
    QVERIFY(!families.isEmpty());
    QSet<QString> seen;
    for (const auto& family : families) {
        if (!seen.contains(family.first.toLower())) {
            seen.insert(family.first.toLower());
            QTest::newRow(qPrintable(family.second + QStringLiteral(": ") + family.first)) << family.first;
        }
    }
}

// A family the code or a sheet names is drawn in its own font or in a stand-in the tool chose for
// it, never in whatever font fontconfig falls back to: the e-mail page's "Microsoft yahei UI"
// came out in DejaVu Sans Bold beside the stand-in of "Microsoft YaHei".
void tst_ToolFormsLook::fontsNamedInCodeHaveStandIns()
{
    QFETCH(QString, family);
    const QString drawnIn = QFontInfo(QFont(family, 9)).family();
    QStringList accepted { family.toLower() };
    for (const QString& substitute : QFont::substitutes(family))
        accepted << substitute.toLower();
    QVERIFY2(accepted.contains(drawnIn.toLower()),
        qPrintable(QStringLiteral("\"%1\" is drawn in %2, not in one of %3").arg(family, drawnIn, accepted.join(QStringLiteral(", ")))));
}

int main(int argc, char* argv[])
{
    kel::ToolsApplication app(argc, argv, QStringLiteral("tst_ToolFormsLook"));
    tst_ToolFormsLook test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_ToolFormsLook.moc"
