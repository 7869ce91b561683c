// The look check of password recovery: every way of the reset dialog, the restore dialog, the
// security setup and the e-mail notice.

#include "PaintRecorder.h"
#include "PaneTesting.h"
#include "ToolFormsLook.h"

#include "EmailSecurityTipDialog.h"
#include "GuidAndQustionDialog.h"
#include "ResetPasswordDialog.h"
#include "RestorePasswordDialog.h"
#include "WarningDialog.h"

#include "ComboBox/ComboBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMap>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTest>

#include <climits>

namespace {

using look::Form;
using toolforms::catalogued;
using toolforms::pane;

std::unique_ptr<QWidget> securityDialog(int mode)
{
    auto dialog = std::make_unique<VessaTool::GuidAndQustionDialog>(nullptr, true, true, true);
    dialog->findChild<kelui::ComboBox*>(QStringLiteral("m_cmbSecurityMode"))->setCurrentIndex(mode);
    return dialog;
}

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

// The e-mail page's steps read at one pitch, its code's field follows the last step at no more than
// that pitch, the text after the service's address hugs it in Chinese, and its Save and Export XML
// are the dialog's buttons: the empty row under the first step and the shorter third row broke the
// pitch, a 70-pixel gap stood above the code, the Chinese full stop stood a blank off the address,
// and the two buttons wore a disabled button's grey.
QStringList emailPageReadsEvenly(const QWidget* form)
{
    const auto top = [form](const QWidget* widget) { return widget->mapTo(form, QPoint()).y(); };
    QVector<const QWidget*> steps;
    for (const QString& name : { QStringLiteral("label_3"), QStringLiteral("companyEmailLabel"), QStringLiteral("label_9"),
             QStringLiteral("reservedEmailLabel"), QStringLiteral("label_12"), QStringLiteral("label_14") }) {
        const auto* step = form->findChild<QWidget*>(name);
        if (!step || !step->isVisible())
            return { name + QStringLiteral(": not shown") };
        steps << step;
    }
    QStringList faults;
    const int pitch = top(steps.at(1)) - top(steps.at(0));
    for (int i = 2; i < steps.size(); ++i) {
        if (top(steps.at(i)) - top(steps.at(i - 1)) != pitch)
            faults << look::describe(steps.at(i))
                    + QStringLiteral(": %1 px under %2, the steps' pitch %3")
                          .arg(top(steps.at(i)) - top(steps.at(i - 1)))
                          .arg(look::describe(steps.at(i - 1)))
                          .arg(pitch);
    }
    const auto* code = form->findChild<QWidget*>(QStringLiteral("emailCodeEdit"));
    const int gap = code ? top(code) - (top(steps.last()) + steps.last()->height()) : 0;
    if (!code || gap > pitch)
        faults << QStringLiteral("emailCodeEdit: %1 px under the last step, the steps' pitch %2").arg(gap).arg(pitch);
    const auto* address = form->findChild<QLabel*>(QStringLiteral("companyEmailLabel"));
    auto* after = form->findChild<QLabel*>(QStringLiteral("label_16"));
    if (address && after && after->text().startsWith(QChar(0x3002))) {
        const int addressEnd = address->mapTo(form, QPoint(address->contentsRect().left() + address->fontMetrics().horizontalAdvance(address->text()), 0)).x();
        PaintRecorder recorder(after->size());
        after->render(&recorder);
        const int stop = after->mapTo(form, QPoint(look::shownTextIn(recorder, after->rect()).left, 0)).x();
        if (stop - addressEnd > 2)
            faults << QStringLiteral("label_16: \"%1\" stands %2 px after the address").arg(after->text()).arg(stop - addressEnd);
    }
    const auto* cancel = form->findChild<QWidget*>(QStringLiteral("btnCancel"));
    for (const QString& name : { QStringLiteral("m_btnSaveEmailQrcode"), QStringLiteral("exportEmailCodeBtn") }) {
        auto* button = form->findChild<QWidget*>(name);
        if (!button || !cancel)
            continue;
        const QColor ground = look::groundIn(look::pixelsOf(button), button->rect());
        const QColor dialogs = look::groundIn(look::pixelsOf(const_cast<QWidget*>(cancel)), cancel->rect());
        if (ground != dialogs)
            faults << name + QStringLiteral(": its ground %1, the dialog's buttons' %2").arg(look::colourName(ground), look::colourName(dialogs));
    }
    return faults;
}

// Mode numbers of the reset dialog's ways, as its mode box carries them.
enum ResetWay { KeyWay = 0, GuidWay = 1, QuestionWay = 2, EmailWay = 3 };

std::unique_ptr<QWidget> resetDialog(ResetWay way, char passwordRule = 0, const QString& userName = QString());

// The key page with its QR code asked for, as the shot shows it: a shot taken before the click
// showed the plain key page.
std::unique_ptr<QWidget> keyQrCodeDialog()
{
    std::unique_ptr<QWidget> dialog = resetDialog(KeyWay);
    dialog->findChild<QAbstractButton*>(QStringLiteral("m_btnQRcode"))->click();
    return dialog;
}

// The key's QR code shows, and it moves nothing of the page that shows no code yet: the relayout it
// brought widened the frame by up to 18 px and slid the labels and marks below the code to the right.
QStringList qrCodeMovesNothing(const QWidget* form)
{
    const auto* code = form->findChild<QLabel*>(QStringLiteral("m_labelQcCode"));
    if (!code || !code->isVisible())
        return { QStringLiteral("m_labelQcCode: not shown") };
    const auto places = [](const QWidget* page) {
        QMap<QString, QRect> found;
        for (const QWidget* widget : page->findChildren<QWidget*>()) {
            if (widget->isVisible()
                && (qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QFrame*>(widget)))
                found.insert(look::describe(widget), QRect(widget->mapTo(page, QPoint()), widget->size()));
        }
        return found;
    };
    std::unique_ptr<QWidget> plain = resetDialog(KeyWay);
    plain->setAttribute(Qt::WA_DontShowOnScreen);
    plain->show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QMap<QString, QRect> before = places(plain.get());
    const QMap<QString, QRect> after = places(form);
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
// the key, GUID and question, and e-mail pages began them at 219, 210 and 167 px. The reset
// dialog's key page's key, typed or read from a file, takes the frame's width.
QStringList fieldsUnderTheModeBox(const QWidget* form, const QStringList& wide = { QStringLiteral("m_lineEditFilePath") })
{
    const auto* box = form->findChild<QWidget*>(QStringLiteral("m_cmbSecurityMode"));
    const auto* page = form->findChild<QStackedWidget*>(QStringLiteral("stackedWidget"));
    if (!box || !page || !page->currentWidget())
        return { QStringLiteral("m_cmbSecurityMode: not found") };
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

std::unique_ptr<QWidget> resetDialog(ResetWay way, char passwordRule, const QString& userName)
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
QStringList everyWayUnderTheModeBox(const QWidget* form, const QStringList& wide = { QStringLiteral("m_lineEditFilePath") })
{
    auto* ways = form->findChild<QComboBox*>(QStringLiteral("m_cmbSecurityMode"));
    if (!ways)
        return { QStringLiteral("m_cmbSecurityMode: not found") };
    const int chosen = ways->currentIndex();
    QStringList faults;
    for (int way = 0; way < ways->count(); ++way) {
        ways->setCurrentIndex(way);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (const QString& fault : fieldsUnderTheModeBox(form, wide))
            faults << ways->itemText(way) + QStringLiteral(", chosen on the shown dialog: ") + fault;
    }
    ways->setCurrentIndex(chosen);
    return faults;
}

// Each of the fifteen questions a device may hold reads whole in the question boxes, elided in none:
// in 220-pixel boxes the longer ones lost their ends, beside room to the frame's edge.
QStringList questionsReadWhole(const QWidget* form)
{
    static const char* const questions[] = { "You father's name.", "You mother's name.", "Your senior class teacher's name.",
        "You junior class teacher's name.", "The name of the roommate you most familiar with.", "Who influences your most.", "Your favorite celebrity.",
        "Your favorite automobile brand.", "Your favorite game.", "Your favorite book.", "Your favorite color.", "Your favorite movie.",
        "Your favorite flower.", "The brand of your first mobile phone.", "The destination of your first flight." };
    QStringList faults;
    for (const QString& name : { QStringLiteral("m_cmbQuestion1"), QStringLiteral("m_cmbQuestion2"), QStringLiteral("m_cmbQuestion3") }) {
        auto* box = form->findChild<QComboBox*>(name);
        if (!box || !box->isVisible() || box->currentIndex() < 0)
            return { name + QStringLiteral(": not shown") };
        const QSignalBlocker blocker(box);
        const QString held = box->currentText();
        for (const char* question : questions) {
            const QString text = catalogued("VessaTool::ResetPasswordDialog", question);
            box->setItemText(box->currentIndex(), text);
            PaintRecorder recorder(box->size());
            box->render(&recorder);
            const QString shown = look::shownTextIn(recorder, box->rect()).text;
            if (shown != text)
                faults << name + QStringLiteral(": shows \"%1\" of \"%2\"").arg(shown, text);
        }
        box->setItemText(box->currentIndex(), held);
    }
    return faults;
}

// The security setup's modes begin their fields under the mode box, its folder's field too: they
// stood at 167, 202 and 142 px, and jumped sideways as the mode changed.
QStringList everyModeUnderTheModeBox(const QWidget* form) { return everyWayUnderTheModeBox(form, {}); }

// The first question's list open, as a user opens it to pick a question; every list is looked at
// opened in turn too.
void openFirstQuestionList(QWidget* form) { look::openList(form->findChild<QComboBox*>(QStringLiteral("m_cmbQuestion1"))); }

const QVector<Form>& recoveryForms()
{
    static const QVector<Form> forms {
        { QStringLiteral("e-mail security tip"), [] { return std::unique_ptr<QWidget>(new VessaTool::EmailSecurityTipDialog); } },
        { QStringLiteral("security setup, GUID"), [] { return securityDialog(0); }, everyModeUnderTheModeBox },
        { QStringLiteral("security setup, questions"), [] { return securityDialog(1); }, everyModeUnderTheModeBox },
        { QStringLiteral("security setup, e-mail"), [] { return securityDialog(2); }, everyModeUnderTheModeBox },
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
        { QStringLiteral("security setup, question lists open"), [] { return securityDialog(1); }, nullptr, openFirstQuestionList },
        { QStringLiteral("reset password, GUID"), [] { return resetDialog(GuidWay); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + fieldsUnderTheModeBox(form) + everyWayUnderTheModeBox(form);
            } },
        { QStringLiteral("reset password, questions not set, no channel reset"), questionsNotSetDialog,
            [](const QWidget* form) { return noResetIpcOffered(form) + fieldsUnderTheModeBox(form); } },
        { QStringLiteral("reset password, questions"), [] { return resetDialog(QuestionWay); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + fieldsUnderTheModeBox(form) + rowsFollowTheirSeparators(form)
                    + questionsReadWhole(form);
            } },
        { QStringLiteral("reset password, e-mail"), [] { return resetDialog(EmailWay); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + emailRowsLineUp(form) + fieldsUnderTheModeBox(form)
                    + emailPageReadsEvenly(form);
            } },
        { QStringLiteral("reset password, e-mail, device user name"), [] { return resetDialog(EmailWay, 1, QStringLiteral("installer")); },
            [](const QWidget* form) {
                return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + emailRowsLineUp(form) + fieldsUnderTheModeBox(form)
                    + emailPageReadsEvenly(form);
            } },
        { QStringLiteral("reset password, device user name"), [] { return resetDialog(KeyWay, 1, QStringLiteral("installer")); },
            [](const QWidget* form) { return strengthWordMovesNothing(form) + strengthWordLooksAlike(form) + fieldsUnderTheModeBox(form); } },
        { QStringLiteral("reset password, key, QR code"), keyQrCodeDialog, qrCodeMovesNothing },
    };
    return forms;
}

}

int main(int argc, char* argv[])
{
    return toolforms::runLookTest(
        argc, argv, QStringLiteral("tst_ToolFormsLook_recovery"), [] { return std::make_unique<toolforms::FormsLookTest>(recoveryForms()); });
}
