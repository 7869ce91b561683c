// Device replies of any bytes, handed to the reset dialog through the stand-in library's hostile
// reply: the questions a device lists (command 6), its e-mail reset information (21), its keys (1
// and 2) and its answer to a reset request. Whatever the reply, the dialog reads it inside its
// record; a reset request it sends carries each typed answer once, in the entry of a question
// between 1 and 15 whose number field names it, and nothing in the key-file path or GUID fields;
// an exported key is no longer than its record's data; a refusal is shown as a message.
#include "FuzzCheck.h"
#include "FuzzReader.h"
#include "FuzzWidgets.h"

#include "PasswordRecoveryRecords.h"
#include "ResetPasswordDialog.h"
#include "WarningDialog.h"

#include "Button/FilePathButton.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"

#include "vessa/VessaTestControl.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTextCodec>

#include <cstdint>
#include <cstring>

namespace {

using VessaTool::ResetPasswordDialog;
using VessaTool::WarningDialog;

// Must match the serial in DeviceText, because the dialogs and the hostile replies both pick out
// the device by this text.
const char Serial[] = "VC-R2140/FUZZ";
const char DeviceText[] = "[device]\nserial = VC-R2140/FUZZ\nmac = 00-00-5e-00-53-7a\nipv4 = 192.0.2.122\nmask = 255.255.255.0\n"
                          "devicePort = 8000\nactivated = yes\npassword = Old#Pass1\n"
                          "capabilities = new-reset, reset-ipc, key-qr, guid, questions, reserved-email\n"
                          "keyData = K3Y\nresetKey = R3SET\nguid = G01D\nquestion = 2 : Hedda\nquestion = 8 : Rally\nquestion = 15 : Lisbon\n"
                          "emailQrText = VRQ1\nreservedEmail = a@example.com\nserviceMailbox = s@example.net\nemailCode = 1234\n";
const QString NewPassword = QStringLiteral("New#Pass22");
// All three differ, so checkQuestionRequest can count each one separately and tell a lost answer
// from a doubled one.
const QByteArray Answers[3] = { "first answer", "second answer", "third answer" };

QTemporaryDir* folder = nullptr;
// What the path chooser returns in place of a user's pick. Its files are removed before each run.
QString exportFolder;
// Message texts caught by the recorder that LLVMFuzzerInitialize sets, in the order they appeared.
QStringList shown;

using Reader = FuzzReader;

// Picks the mode by its item data, not its position. If the dialog does not offer the mode,
// findData gives -1 and the combo is left with no selection.
void openMode(ResetPasswordDialog& dialog, int mode)
{
    auto* modes = part<QComboBox>(dialog, "m_cmbSecurityMode");
    modes->setCurrentIndex(modes->findData(mode));
}

// Reads four bytes, lowest first: 08 01 00 00 gives 264. The cast to uint8_t keeps a byte of 0x80
// or more from being sign-extended over the higher bits.
uint32_t u32(const char* bytes)
{
    uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = value << 8 | uint8_t(bytes[i]);
    return value;
}

// The reset requests the dialog sent since the call log was last cleared.
QList<QByteArray> sentRequests()
{
    QList<QByteArray> requests;
    const int count = VESSA_Test_CallCount();
    for (int i = 0; i < count; ++i) {
        char name[64] = {};
        FUZZ_CHECK(VESSA_Test_CallName(i, name, sizeof name) == 1);
        if (std::strcmp(name, "VESSA_ResetPasswd_V40") != 0)
            continue;
        QByteArray request(int(sizeof(VessaResetPasswordInput)), '\0');
        // Argument 1 is the request record. Requiring its full size means that every offset
        // checkQuestionRequest reads was filled by the call and is not left over from the zeroed
        // buffer.
        FUZZ_CHECK(VESSA_Test_CallArg(i, 1, request.data(), unsigned(request.size())) == request.size());
        requests.append(request);
    }
    return requests;
}

void checkQuestionRequest(const QByteArray& request)
{
    constexpr int First = offsetof(VessaResetPasswordInput, questions);
    constexpr int Stride = VessaResetPasswordInput::QuestionEntrySize;
    // Counting NULs against the field's width requires every byte to be zero, so stray data behind
    // a leading NUL is caught too.
    FUZZ_CHECK(request.mid(offsetof(VessaResetPasswordInput, keyFilePath), sizeof(VessaResetPasswordInput::keyFilePath)).count('\0')
        == int(sizeof(VessaResetPasswordInput::keyFilePath)));
    FUZZ_CHECK(request.mid(offsetof(VessaResetPasswordInput, guidData), sizeof(VessaResetPasswordInput::guidData)).count('\0')
        == int(sizeof(VessaResetPasswordInput::guidData)));
    int found[3] = {};
    // Walks every whole entry that fits in the record, starting at 0 although only 1 to 15 may be
    // used, so an answer put in a wrong entry is seen and fails the check below.
    for (int k = 0; First + (k + 1) * Stride <= request.size(); ++k) {
        const char* entry = request.constData() + First + k * Stride;
        // Within an entry the number takes bytes 0 to 3, the answer 4 to 259, and byte 260 marks
        // the entry as used.
        if (entry[260] == 0)
            continue;
        FUZZ_CHECK(entry[260] == 1 && k >= 1 && k <= 15 && u32(entry) == uint32_t(k));
        // The length is capped at 256, so an answer that fills its field without a NUL is not read
        // on into the mark.
        const QByteArray answer(entry + 4, int(qstrnlen(entry + 4, 256)));
        for (int i = 0; i < 3; ++i)
            found[i] += answer == Answers[i];
    }
    for (int count : found)
        FUZZ_CHECK(count == 1);
}

// Fills in the question form, presses reset and checks whatever was sent. The dialog may also send
// nothing. Two combos may end on the same question; a request sent then would still need all three
// answers, each in its own entry.
void questions(Reader& input)
{
    ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, true, 0, 0, QString());
    openMode(dialog, ResetPasswordDialog::QuestionMode);
    setText(dialog, "m_lineEditAnswer1", QString::fromLatin1(Answers[0]));
    setText(dialog, "m_lineEditAnswer2", QString::fromLatin1(Answers[1]));
    setText(dialog, "m_lineEditAnswer3", QString::fromLatin1(Answers[2]));
    setText(dialog, "questionPwdEdit", NewPassword);
    setText(dialog, "questionConfirmPasswordEdit", NewPassword);
    // Each combo may be turned to another question the device listed.
    for (const char* name : { "m_cmbQuestion1", "m_cmbQuestion2", "m_cmbQuestion3" }) {
        auto* combo = part<QComboBox>(dialog, name);
        // A reply may list no questions, and the modulo would then divide by zero. With three
        // listed, byte 7 selects index 1.
        if (combo->count() > 0)
            combo->setCurrentIndex(input.byte() % combo->count());
    }
    // Drops the calls made while the dialog was opened and filled, so that only requests from this
    // press are checked.
    VESSA_Test_ClearCalls();
    dialog.onResetPassword();
    for (const QByteArray& request : sentRequests())
        checkQuestionRequest(request);
}

void email()
{
    ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, true, 0, 0, QString());
    openMode(dialog, ResetPasswordDialog::EmailMode);
    // A label longer than its record field would mean the text was read on past the field's end.
    FUZZ_CHECK(part<QLabel>(dialog, "reservedEmailLabel")->text().size() <= int(sizeof(VessaEmailResetInfo::reservedEmail)));
    FUZZ_CHECK(part<QLabel>(dialog, "companyEmailLabel")->text().size() <= int(sizeof(VessaEmailResetInfo::serviceMailbox)));
    setText(dialog, "emailCodeEdit", QStringLiteral("1234"));
    setText(dialog, "emailNewPwdEdit", NewPassword);
    setText(dialog, "emailConfirmPwdEdit", NewPassword);
    dialog.onResetPassword();
    dialog.exportEmailQRCodeFile();
}

// The flag sets both the dialog's QR argument and the record whose data size limits the file. If
// nothing was exported, the loop has nothing to check.
void exportKey(bool qr)
{
    ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), qr, true, true, true, true, 0, 0, QString());
    dialog.onExportFile();
    const int limit = qr ? int(sizeof(VessaDeviceKeyQrOutput::data)) : int(sizeof(VessaDeviceKeyOutput::data));
    for (const QFileInfo& file : QDir(exportFolder).entryInfoList(QDir::Files))
        FUZZ_CHECK(file.size() <= limit);
}

// Makes no check of its own; the run passes if the call returns cleanly.
void qrCode()
{
    ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, true, 0, 0, QString());
    dialog.onGenerateQRcode();
}

void resetAnswer()
{
    ResetPasswordDialog dialog(nullptr, QString::fromLatin1(Serial), true, true, true, true, true, 0, 0, QString());
    openMode(dialog, ResetPasswordDialog::KeyMode);
    part<QRadioButton>(dialog, "m_radioBtnManualInput")->setChecked(true);
    // With manual input chosen, this edit is given the key itself, the resetKey value from
    // DeviceText, and not a path.
    setText(dialog, "m_lineEditFilePath", QStringLiteral("R3SET"));
    setText(dialog, "m_lineEditNewPassword", NewPassword);
    setText(dialog, "m_lineEditConfirmPassword", NewPassword);
    // Cleared only now, so that a message shown while the form was being opened is not counted as
    // the answer to the reset.
    shown.clear();
    dialog.onResetPassword();
    FUZZ_CHECK(shown.size() == 1 && !shown.first().isEmpty());
}

}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    folder = startFormFuzzing(argc, argv, QStringLiteral("quillon.*=false\nvessatool.*=false"));
    const QString deviceFile = folder->filePath(QStringLiteral("Devices.ini"));
    QFile devices(deviceFile);
    // The size leaves out the array's closing NUL, which is not part of the file's text.
    FUZZ_CHECK(devices.open(QIODevice::WriteOnly) && devices.write(DeviceText) == qint64(sizeof DeviceText - 1));
    devices.close();
    qputenv("VESSA_DEVICE_FILE", QFile::encodeName(deviceFile));
    qputenv("VESSA_AUTO_REQUEST_INTERVAL", "0");
    WarningDialog::setRecorder([](const WarningDialog::Message& message) { shown.append(message.text); });
    exportFolder = folder->filePath(QStringLiteral("exports"));
    FUZZ_CHECK(QDir().mkpath(exportFolder));
    // Answers every request for a path at once, so no run waits for a user in a file dialog.
    kelui::FilePathButton::SetChooser([](kelui::FilePathButton::PathKind, QWidget*, const QString&, const QString&, const QString&) { return exportFolder; });
    return 0;
}

// Input layout: scenario, outcome, an error byte only on failure, three question choices, then the
// reply. The reply therefore starts at byte 5 after a success and at byte 6 after a failure. The
// choices are taken in every scenario, so the layout does not depend on which one runs.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Reader input(data, size);
    const int scenario = input.byte() % 6;
    // Mostly a success, so that the dialog reads the reply; now and then a failure with any error.
    const uint8_t outcome = input.byte();
    const int result = outcome % 4 == 0 ? 0 : 1;
    // A success carries error 0. A failure takes one more byte: 45 gives 2005, and the range is
    // 2000 to 2039.
    const int lastError = result == 1 ? 0 : 2000 + input.byte() % 40;
    const uint8_t questionChoices[3] = { input.byte(), input.byte(), input.byte() };
    const QByteArray reply = input.rest();
    Reader choices(questionChoices, sizeof questionChoices);

    // A fresh device, and no forced result or reply left from the run before.
    VESSA_Test_Reset();
    FUZZ_CHECK(VESSA_Test_AddDevices(DeviceText) == 1);
    // A reset request reaches no device: the attempts it would spend are not the point here.
    const auto hostile = [&](const char* function, unsigned command) {
        VESSA_Test_SetHostileReply(function, Serial, command, reply.constData(), unsigned(reply.size()), result, lastError);
    };
    shown.clear();
    // A file left by an earlier run could be longer than this run's limit and fail exportKey's
    // check.
    for (const QFileInfo& file : QDir(exportFolder).entryInfoList(QDir::Files))
        QFile::remove(file.filePath());
    switch (scenario) {
    case 0:
        // In each case the reply is set before the dialog is built, so that it is in place for the
        // dialog's first request.
        hostile("VESSA_GetDeviceConfig", 6);
        VESSA_Test_ForceNextResult("VESSA_ResetPasswd_V40", nullptr, 0, 2027);
        questions(choices);
        break;
    case 1:
        hostile("VESSA_GetDeviceConfig", 21);
        VESSA_Test_ForceNextResult("VESSA_ResetPasswd_V40", nullptr, 0, 2033);
        email();
        break;
    case 2:
        hostile("VESSA_GetDeviceConfig", 1);
        exportKey(false);
        break;
    case 3:
        hostile("VESSA_GetDeviceConfig", 2);
        exportKey(true);
        break;
    case 4:
        hostile("VESSA_GetDeviceConfig", 2);
        qrCode();
        break;
    default:
        // This reply is always a refusal, since resetAnswer expects one message. When the outcome
        // byte meant success, lastError is 0, which a refusal cannot carry, so 2018 is used
        // instead.
        VESSA_Test_SetHostileReply("VESSA_ResetPasswd_V40", Serial, 0, reply.constData(), unsigned(reply.size()), 0, result == 1 ? 2018 : lastError);
        resetAnswer();
        break;
    }
    return 0;
}
