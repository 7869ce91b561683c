/*
 * Prepares password recovery on a list of devices in one of three ways: exporting a GUID file,
 * setting three security questions or setting a reserved e-mail address. The mode box holds the
 * ways the constructor was told of, and an item's data is both the page to show and the case
 * onOkClicked() runs. setPassword() and setDeviceInfoList() must come before confirming, as each
 * way sends that password to those devices through VessaHandler. The GUID and e-mail ways write
 * each outcome into the dialog's own copy of the devices, which getDeviceInfoList() hands back;
 * the questions way reports by message only.
 */
#include "GuidAndQustionDialog.h"
#include "ui_GuidAndQustionDialog.h"

#include "PasswordRecoveryRecords.h"
#include "RecoveryFiles.h"
#include "VessaDeviceInfoManager.h"
#include "VessaHandler.h"
#include "WarningDialog.h"

#include "LineEdit/RegExpValidator.h"
#include "PublicControlFunc.h"

#include <QDateTime>
#include <QEvent>
#include <QLabel>
#include <QLayout>

#include <array>
#include <cstring>
#include <utility>

namespace VessaTool {

namespace {

    constexpr int DialogWidth = 460;
    constexpr int DialogHeight = 400;
    // Where every frame's labels begin, and the room between a label and its field.
    constexpr int FieldColumnMargin = 15;
    constexpr int FieldSpacing = 6;
    constexpr int AnswerBytes = 128;
    constexpr int PathCharacters = 128;
    constexpr int QuestionCount = 15;
    // Only the first 128 of the 384 data bytes in the GUID answer go into the exported file.
    constexpr int GuidFileBytes = 128;
    constexpr int QuestionOutputSize = 256;
    constexpr int EmailOutputSize = 128;

    // The GUID export reads through getDeviceConfig(); the other two commands write through
    // setDeviceConfig().
    enum Command { GuidExportCommand = 5, QuestionWriteCommand = 7, ReservedEmailCommand = 20 };

    // Bits of the record's bytes 484 and 499.
    constexpr unsigned char GuidCapability = 0x04;
    constexpr unsigned char QuestionCapability = 0x08;
    constexpr unsigned char ReservedEmailCapability = 0x02;

    struct VessaGuidExportInput {
        char password[16];
        unsigned char reserved[128];
    };

    struct VessaGuidExportOutput {
        std::uint32_t size;
        char data[384];
    };

    struct VessaReservedEmailInput {
        std::uint32_t size;
        char password[16];
        char email[256];
    };

    // The handler takes these records as raw bytes with a length, so their layout must not shift.
    // The sums are 16 + 128 = 144, 4 + 384 = 388 and 4 + 16 + 256 = 276, with the e-mail at 4 + 16
    // = 20; a new or resized member fails the build here.
    static_assert(sizeof(VessaGuidExportInput) == 144 && sizeof(VessaGuidExportOutput) == 388, "GUID export records");
    static_assert(offsetof(VessaReservedEmailInput, email) == 20 && sizeof(VessaReservedEmailInput) == 276, "reserved e-mail record");

    // The folder the chooser reopens in, for the life of the process.
    QString& guidExportFolder()
    {
        // recoveryStartFolder() is asked once, at the first call; after that the reference
        // returned here is what onSelectionFilePath() overwrites.
        static QString folder = recoveryStartFolder();
        return folder;
    }

    enum class Way { Guid, Questions, ReservedEmail };

    // Judged per device from its own stored record; a device the store no longer holds supports nothing.
    bool supports(const DeviceInfo& device, Way way)
    {
        VessaDeviceInfo record {};
        // Columns 3 and 4 of the device together find its record in the store.
        if (!VessaDeviceInfoManager::Instance()->getDeviceInfo(device[3], device[4], &record))
            return false;
        switch (way) {
        case Way::Guid:
            return (record.recoveryCapability & GuidCapability) != 0;
        case Way::Questions:
            return (record.recoveryCapability & QuestionCapability) != 0;
        case Way::ReservedEmail:
            return (record.extraCapability & ReservedEmailCapability) != 0;
        }
        return false;
    }

    // Returns a temporary: the constData() taken from it is valid only until the end of the full
    // expression, which is why callers use it inside the handler call and never store it.
    QByteArray deviceId(const DeviceInfo& device) { return device[3].toLatin1(); }

    // The order is part of what the device stores: a question's number is its position here plus
    // one, so "Your favorite game." at index 8 is sent as 9. Inserting or reordering entries would
    // change the meaning of answers already set. tr() looks each text up by its exact wording, so
    // altering a text here, spelling included, also loses its translations until the catalogues
    // follow.
    const char* const QuestionTexts[QuestionCount] = {
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "You father's name."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "You mother's name."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your senior class teacher's name."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "You junior class teacher's name."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "The name of the roommate you most familiar with."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Who influences your most."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your favorite celebrity."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your favorite automobile brand."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your favorite game."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your favorite book."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your favorite color."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your favorite movie."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "Your favorite flower."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "The brand of your first mobile phone."),
        QT_TRANSLATE_NOOP("VessaTool::GuidAndQustionDialog", "The destination of your first flight."),
    };

}

GuidAndQustionDialog::GuidAndQustionDialog(QWidget* parent, bool guidSupported, bool questionSupported, bool emailSupported)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(new ::Ui::CSecurityQuestionsDlg)
    , m_centerWidget(new QWidget(this))
    , m_guidSupported(guidSupported)
    , m_questionSupported(questionSupported)
    , m_emailSupported(emailSupported)
{
    m_centerWidget->setObjectName(QStringLiteral("GuidAndQustionDialog_centerWidget"));
    m_ui->setupUi(m_centerWidget);
    setCenterWidget(m_centerWidget);
    lineUpFieldColumn();
    // With no way supported there is nothing to confirm: the constructor stops with the form laid
    // out but no mode, title or connection set up.
    if (!m_guidSupported && !m_questionSupported && !m_emailSupported)
        return;

    if (m_guidSupported)
        m_ui->m_cmbSecurityMode->AddItem(tr("guid"), QString(), GuidMode);
    if (m_questionSupported)
        m_ui->m_cmbSecurityMode->AddItem(tr("question"), QString(), QuestionMode);
    if (m_emailSupported)
        m_ui->m_cmbSecurityMode->AddItem(tr("email"), QString(), EmailMode);
    // A single way leaves nothing to choose, so the box only shows it.
    if (m_ui->m_cmbSecurityMode->count() == 1)
        m_ui->m_cmbSecurityMode->setEnabled(false);
    // Connected after the items are in, so filling the box does not switch pages.
    connect(m_ui->m_cmbSecurityMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &GuidAndQustionDialog::OnSecurityModeChanged);

    SetFixedSize(DialogWidth, DialogHeight);
    m_ui->m_cmbSecurityMode->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits nothing when index 0 is current already,
    // and the first mode's page would then not be brought up.
    OnSecurityModeChanged(0);

    setConfirmButtonBehavior(false);
    // The direct connection runs onOkClicked() inside the signal's emission, before the button's
    // handling goes on.
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &GuidAndQustionDialog::onOkClicked, Qt::DirectConnection);
    connect(m_ui->m_btnFilePath, &QToolButton::clicked, this, &GuidAndQustionDialog::onSelectionFilePath);
    // A folder picked after a refused confirmation leaves no stale mark behind, as the other fields do.
    connect(m_ui->m_lineEditFilePath, &QLineEdit::textChanged, this, &GuidAndQustionDialog::onClearFilePathError);
    setTitle(tr("Export Guid File/Set Question/Email"));

    // Each box gets the same questions in the same order, which lets setSecurityQuestions()
    // compare plain indexes. The item data is the question number, 1 to 15, not the index, 0 to
    // 14. All three boxes start on the first question, so the user has to change at least two of
    // them.
    for (kelui::ComboBox* combo : { m_ui->m_cmbQuestion1, m_ui->m_cmbQuestion2, m_ui->m_cmbQuestion3 }) {
        combo->clear();
        for (int number = 1; number <= QuestionCount; ++number)
            combo->addItem(tr(QuestionTexts[number - 1]), number);
    }
    for (kelui::MultiStateLineEdit* answer : { m_ui->m_lineEditAnswer1, m_ui->m_lineEditAnswer2, m_ui->m_lineEditAnswer3 }) {
        // The validator is a child of its field and is deleted with it.
        answer->setValidator(new kelui::RegExpValidator(AnswerBytes, answer));
        answer->installEventFilter(this);
    }
    m_ui->m_lineEditFilePath->setMaxLength(PathCharacters);
    m_ui->m_lineEditFilePath->installEventFilter(this);
    m_ui->emailLabel->adjustSize();
}

GuidAndQustionDialog::~GuidAndQustionDialog() = default;

// The three modes' fields begin at one x, under the mode box, so that choosing another mode moves
// none sideways: the form drew their labels 115, 150 and a text's width wide, in frames of their
// own margins, and put the fields at 167, 202 and 142 px. Every label, the mode's included, takes
// the width of the widest in the dialog's language, after the same margin and before the same
// spacing; the folder's field gives up what its row then lacks beside its button.
void GuidAndQustionDialog::lineUpFieldColumn()
{
    const std::initializer_list<QLabel*> labels { m_ui->labelMode, m_ui->labelGuidFile, m_ui->labelQuestion1, m_ui->labelAnswer1, m_ui->labelQuestion2,
        m_ui->labelAnswer2, m_ui->labelQuestion3, m_ui->labelAnswer3, m_ui->labelEmail };
    int column = 0;
    for (QLabel* label : labels) {
        // Polishing applies the style sheet's font first; a size hint taken before that could
        // measure the text in another font and give too narrow a column.
        label->ensurePolished();
        column = qMax(column, label->sizeHint().width());
    }
    for (QLabel* label : labels) {
        label->setFixedWidth(column);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    // With the spacer closed, the layout's left margin alone decides where the mode label begins.
    m_ui->horizontalSpacerModeLeft->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    for (QLayout* rows :
        std::initializer_list<QLayout*> { m_ui->gridLayoutMode, m_ui->verticalLayoutGuidFrame, m_ui->gridLayoutQuestion, m_ui->verticalLayoutEmailFrame }) {
        QMargins margins = rows->contentsMargins();
        margins.setLeft(FieldColumnMargin);
        rows->setContentsMargins(margins);
    }
    m_ui->gridLayoutMode->setHorizontalSpacing(FieldSpacing);
    m_ui->gridLayoutQuestion->setHorizontalSpacing(FieldSpacing);
    m_ui->horizontalLayoutGuid->setSpacing(FieldSpacing);
    m_ui->horizontalLayoutEmail->setSpacing(FieldSpacing);
    // The e-mail field ends where the questions' fields end, clear of its frame's edge.
    m_ui->emailEdit->setFixedWidth(m_ui->m_cmbQuestion1->maximumWidth());
    // Without a minimum width the folder field can shrink to what the label column and the button
    // leave over, and the spacer closed below takes none of that room.
    m_ui->m_lineEditFilePath->setMinimumWidth(0);
    m_ui->m_lineEditFilePath->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    m_ui->horizontalSpacerGuid->changeSize(0, 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
}

void GuidAndQustionDialog::setPassword(const QString& password) { m_password = password; }

// Keeps a copy: the result texts written later reach the caller only through getDeviceInfoList().
void GuidAndQustionDialog::setDeviceInfoList(const QVector<DeviceInfo>& devices) { m_devices = devices; }

QVector<DeviceInfo> GuidAndQustionDialog::getDeviceInfoList() const { return m_devices; }

void GuidAndQustionDialog::OnSecurityModeChanged(int index)
{
    // An index without an item, such as -1, gives an invalid QVariant, and the page shown stays.
    const QVariant mode = m_ui->m_cmbSecurityMode->itemData(index);
    if (mode.isValid())
        m_ui->stackedWidget->setCurrentIndex(mode.toInt());
}

void GuidAndQustionDialog::onOkClicked()
{
    switch (m_ui->m_cmbSecurityMode->currentData().toInt()) {
    case GuidMode:
        exportGuidFiles();
        break;
    case QuestionMode:
        setSecurityQuestions();
        break;
    case EmailMode:
        setReservedEmail();
        break;
    default:
        break;
    }
}

void GuidAndQustionDialog::onSelectionFilePath()
{
    const QString chosen = m_ui->m_btnFilePath->ChoosePath(kelui::FilePathButton::PathKind::Folder, QString(), guidExportFolder());
    // An empty path means nothing was chosen: the field and the remembered folder both keep their
    // values.
    if (chosen.isEmpty())
        return;
    guidExportFolder() = chosen;
    m_ui->m_lineEditFilePath->setText(chosen);
    // Brings the start of a long path into view; setText() leaves the cursor at the end.
    m_ui->m_lineEditFilePath->setCursorPosition(0);
}

void GuidAndQustionDialog::onClearFilePathError()
{
    m_ui->m_labelHintGuidFile->clear();
    m_ui->m_lineEditFilePath->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
}

// A press on a marked field clears its hint and its error state before the user types. The press
// is then passed on, so the field still gets its cursor.
bool GuidAndQustionDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        const std::pair<kelui::MultiStateLineEdit*, QLabel*> marked[]
            = { { m_ui->m_lineEditAnswer1, m_ui->m_labelHintAnswer1 }, { m_ui->m_lineEditAnswer2, m_ui->m_labelHintAnswer2 },
                  { m_ui->m_lineEditAnswer3, m_ui->m_labelHintAnswer3 }, { m_ui->m_lineEditFilePath, m_ui->m_labelHintGuidFile } };
        for (const auto& field : marked) {
            if (watched == field.first) {
                field.second->clear();
                field.first->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
            }
        }
    }
    return BaseDialog::eventFilter(watched, event);
}

QPoint GuidAndQustionDialog::messagePosition() const { return WarningDialog::centredOn(this); }

void GuidAndQustionDialog::showResult(int kind, const QString& text, kelui::MultiStateLineEdit* field, QLabel* hint)
{
    WarningDialog::showMessage(messagePosition(), kind, text, this, field, hint);
}

// Reads the GUID data from each device in turn and writes one file per device into the chosen
// folder. The outcome goes into column 7 of the device, and one device's failure does not stop the
// rest. With a single device, the result of the export is also shown as a message and the dialog
// stays open.
void GuidAndQustionDialog::exportGuidFiles()
{
    const QString folder = m_ui->m_lineEditFilePath->text();
    if (folder.isEmpty()) {
        showResult(WarningDialog::Error, tr("File path cannot be empty."), m_ui->m_lineEditFilePath, m_ui->m_labelHintGuidFile);
        return;
    }
    const bool single = m_devices.size() == 1;
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    for (DeviceInfo& device : m_devices) {
        if (!supports(device, Way::Guid)) {
            device[7] = tr("Not Suport");
            continue;
        }
        // Fresh, zeroed records for each device, so nothing of one device's answer can end up in
        // the next one's file.
        VessaGuidExportInput input {};
        VessaGuidExportOutput output {};
        output.size = sizeof output;
        // The order matters: a password that does not fit its 16-byte field ends the condition,
        // and the device is not asked.
        const bool exported = setFixedFieldBytes(input.password, kelui::ConvertFromUnicode(m_password))
            && handler->getDeviceConfig(deviceId(device).constData(), GuidExportCommand, &input, int(sizeof input), &output, int(sizeof output));
        // The password copy is cleared before the failure branch below can leave this pass.
        std::memset(&input, 0, sizeof input);
        if (!exported) {
            if (single)
                // The code's brackets pass through the catalogue, so that a language may join them
                // to the message as its sentences do.
                showResult(WarningDialog::Error, tr("Get GUID file failed.") + tr("(%1)").arg(handler->getLastError()));
            device[7] = tr("Export Failed");
            continue;
        }
        // Never over an older export, which may be the only one the device still accepts: a second
        // export within the same minute gets a name of its own.
        const QString path = recoveryExportFileName(folder, device[3], QDateTime::currentDateTime(), QStringLiteral(".xml"));
        // An empty result from the writer means no file was written. QByteArray copies exactly 128
        // bytes, zero bytes included, so clearing the output afterwards does not touch what was
        // saved.
        const bool written = !writeNewOwnerOnlyFile(path, QByteArray(output.data, GuidFileBytes)).isEmpty();
        std::memset(&output, 0, sizeof output);
        if (written) {
            if (single)
                showResult(WarningDialog::Success, tr("Export completed."));
            device[7] = tr("Export completed");
        } else {
            if (single)
                showResult(WarningDialog::Error, tr("Export failed."));
            device[7] = tr("Export Failed");
        }
    }
    // For any other number of devices the dialog closes without a message, and the caller finds
    // the outcomes in column 7 of getDeviceInfoList(). An empty list also ends here.
    if (!single)
        accept();
}

// Works in three stages: the fields are checked, with the first bad one reported, then one record
// is built, then that same record goes to every device that supports questions. Nothing is sent
// until the whole record is known to fit.
void GuidAndQustionDialog::setSecurityQuestions()
{
    const std::array<std::pair<kelui::MultiStateLineEdit*, QLabel*>, 3> answers { { { m_ui->m_lineEditAnswer1, m_ui->m_labelHintAnswer1 },
        { m_ui->m_lineEditAnswer2, m_ui->m_labelHintAnswer2 }, { m_ui->m_lineEditAnswer3, m_ui->m_labelHintAnswer3 } } };
    for (const auto& answer : answers) {
        // Trimming serves this check only: an answer of blanks is refused, but one typed as " Rex
        // " is stored with its spaces and must be given back with them.
        if (answer.first->text().trimmed().isEmpty()) {
            showResult(WarningDialog::Error, tr("Answer cannot be empty."), answer.first, answer.second);
            return;
        }
        // An answer the codec would send with "?" in it could never be given back the same way.
        if (!isGuiCodecText(answer.first->text())) {
            showResult(WarningDialog::Error, tr("The answer contains characters the device cannot accept."), answer.first, answer.second);
            return;
        }
    }
    const std::array<kelui::ComboBox*, 3> questions { { m_ui->m_cmbQuestion1, m_ui->m_cmbQuestion2, m_ui->m_cmbQuestion3 } };
    // Equal indexes mean equal questions because the boxes hold identical lists; three boxes make
    // three pairs to compare.
    if (questions[0]->currentIndex() == questions[1]->currentIndex() || questions[0]->currentIndex() == questions[2]->currentIndex()
        || questions[1]->currentIndex() == questions[2]->currentIndex()) {
        showResult(WarningDialog::Error, tr("The security questions cannot be same."));
        return;
    }

    // Zeroed at the start, so positions without a question stay empty: with questions 2, 5 and 9
    // chosen, only entries 2, 5 and 9 have answerSet at 1.
    VessaSecurityQuestionRecord request {};
    request.size = sizeof request;
    // Once false, this stops the loop below, so a password or an answer that is too long keeps the
    // whole record from being sent.
    bool fits = setFixedFieldBytes(request.password, kelui::ConvertFromUnicode(m_password));
    for (int i = 0; fits && i < 3; ++i) {
        // Each question sits at the position of its number, inside the record's positions.
        const int number = questions[i]->currentData().toInt();
        fits = number >= 1 && number <= QuestionCount;
        if (!fits)
            break;
        VessaSecurityQuestionEntry& entry = request.entries[number];
        entry.number = number;
        fits = setFixedFieldBytes(entry.answer, kelui::ConvertFromUnicode(answers[i].first->text()));
        entry.answerSet = 1;
    }
    if (!fits) {
        // The record already holds the password and perhaps some answers, so it is cleared on this
        // way out as well.
        std::memset(&request, 0, sizeof request);
        showResult(WarningDialog::Error, tr("Set security questions failed."));
        return;
    }

    // Every device that takes questions gets them: a device left without would have no way back.
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    // Counts only the devices that support questions: of five devices, four supporting and one
    // refusing, the message says 1 of 4 and names the refusing one by its column 3. qAsConst()
    // keeps the loop from detaching the shared vector.
    QStringList failed;
    int asked = 0;
    for (const DeviceInfo& device : qAsConst(m_devices)) {
        if (!supports(device, Way::Questions))
            continue;
        ++asked;
        char out[QuestionOutputSize] = {};
        if (!handler->setDeviceConfig(deviceId(device).constData(), QuestionWriteCommand, &request, int(sizeof request), out, QuestionOutputSize))
            failed.append(device[3]);
    }
    std::memset(&request, 0, sizeof request);
    // No device asked has to be tested first: the failed list is empty then too, and would
    // otherwise read as success. A single device gets the short message, since naming it would add
    // nothing.
    if (asked == 0 || (m_devices.size() == 1 && !failed.isEmpty()))
        showResult(WarningDialog::Error, tr("Set security questions failed."));
    else if (failed.isEmpty())
        showResult(WarningDialog::Success, tr("Set security questions successed."));
    else
        WarningDialog::showLongMessage(messagePosition(), WarningDialog::Error,
            tr("Set security questions failed on %1 of %2 devices: %3").arg(failed.size()).arg(asked).arg(failed.join(QStringLiteral(", "))), this);
}

// Sends one record with the address and the password to every device that supports it, and writes
// each outcome into column 9. With a single device, the result of the command is also shown as a
// message.
void GuidAndQustionDialog::setReservedEmail()
{
    // Here the trimmed text is also what is sent, so blanks around a pasted address do not reach
    // the device.
    const QString email = m_ui->emailEdit->text().trimmed();
    if (email.isEmpty()) {
        showResult(WarningDialog::Error, tr("The Email cannot be empty."));
        return;
    }
    VessaReservedEmailInput input {};
    // The record states its own length, 276 bytes, in its first field.
    input.size = sizeof input;
    // The record carries Latin-1: any other character would reach the device as "?".
    if (!isLatin1Text(email)) {
        showResult(WarningDialog::Error, tr("The Email contains characters the device cannot accept."));
        return;
    }
    if (!setFixedFieldBytes(input.email, email.toLatin1())) {
        showResult(WarningDialog::Error, tr("The Email is too long for the device."));
        return;
    }
    // The password goes out as Latin-1 here, while the other two ways use ConvertFromUnicode().
    // One with other characters, or longer than its field, is refused before any device is asked.
    if (!isLatin1Text(m_password) || !setFixedFieldBytes(input.password, m_password.toLatin1())) {
        showResult(WarningDialog::Error, tr("Set reserved email failed."));
        return;
    }

    const bool single = m_devices.size() == 1;
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    for (DeviceInfo& device : m_devices) {
        if (!supports(device, Way::ReservedEmail)) {
            device[9] = tr("Not Suport");
            continue;
        }
        char out[EmailOutputSize] = {};
        if (handler->setDeviceConfig(deviceId(device).constData(), ReservedEmailCommand, &input, int(sizeof input), out, EmailOutputSize)) {
            device[9] = tr("successed.");
            if (single)
                showResult(WarningDialog::Success, tr("Set reserved email successed."));
        } else {
            // The error code is read straight after the call that failed, before another device's
            // command can replace it; code 7 gives "failed.7" in the untranslated text.
            device[9] = tr("failed.") + QString::number(handler->getLastError());
            if (single)
                showResult(WarningDialog::Error, tr("Set reserved email failed."));
        }
    }
    // Cleared only after the loop, because every device is sent this same record.
    std::memset(&input, 0, sizeof input);
}

}
