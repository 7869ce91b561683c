#include "ResetPasswordDialog.h"
#include "ui_ResetPasswordDialog.h"

#include "EmailSecurityTipDialog.h"
#include "RecoveryFiles.h"
#include "VessaDeviceInfo.h"
#include "VessaHandler.h"
#include "WarningDialog.h"

#include "LineEdit/RegExpValidator.h"
#include "PublicControlFunc.h"
#include "Widgets/QtQrEncode.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QKeyEvent>
#include <QKeySequence>
#include <QTemporaryFile>
#include <QVector>
#include <QtEndian>

#include <cstring>

namespace VessaTool {

namespace {

    constexpr int DialogWidth = 540;
    constexpr int DialogHeight = 560;
    constexpr int PasswordCharacters = 16;
    constexpr int PathCharacters = 128;
    constexpr int AnswerBytes = 128;
    constexpr int KeyQrSize = 108;
    constexpr int FetchedQuestionPositions = 15;
    constexpr int QuestionCount = 15;

    constexpr int EmailQrSize = 100;

    enum ResetType : unsigned char { KeyFileReset = 2, TypedKeyReset = 3, GuidReset = 4, QuestionReset = 5, EmailCodeReset = 6 };
    enum KeyCommand { KeyExportCommand = 1, KeyQrExportCommand = 2 };
    constexpr int QuestionReadCommand = 6;
    constexpr int EmailResetReadCommand = 21;
    // The device's e-mail reset type that asks for the privacy notice first.
    constexpr int EmailNoticeRequired = 2;
    enum EmailPage { EmailRequestPage = 0, NoReservedEmailPage = 1 };

    enum QuestionState { QuestionsUnreadable = 0, QuestionsIncomplete = 1, QuestionsSet = 2 };

    // Shared by every dialog for the life of the process, as the user expects a chooser to
    // reopen where it was left.
    QString& exportDirectory()
    {
        static QString directory = recoveryStartFolder();
        return directory;
    }

    QString& keyFilePath()
    {
        static QString path = recoveryStartFolder();
        return path;
    }

    QString& guidFilePath()
    {
        static QString path = recoveryStartFolder();
        return path;
    }

    QByteArray deviceBytes(const QString& serialNumber) { return serialNumber.toLatin1(); }

    bool isClipboardShortcut(const QKeyEvent* event)
    {
        return event->matches(QKeySequence::Cut) || event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Paste);
    }

    // The numbers come from the device: each must name one of the fixed questions, and no question
    // may be named twice, or an answer would land where no question is, or replace another.
    bool areQuestionNumbers(const QList<int>& numbers)
    {
        for (int i = 0; i < numbers.size(); ++i) {
            if (numbers.at(i) < 1 || numbers.at(i) > QuestionCount || numbers.indexOf(numbers.at(i)) != i)
                return false;
        }
        return true;
    }

    // The same texts as activation and the pane's modify use, so that one refusal reads alike everywhere.
    QString passwordNotCarried() { return QCoreApplication::translate("DeviceModifyPage", "The password contains characters the device cannot accept."); }

    QString answerNotCarried()
    {
        return QCoreApplication::translate("VessaTool::GuidAndQustionDialog", "The answer contains characters the device cannot accept.");
    }

}

struct ResetPasswordDialog::PasswordPage {
    kelui::MultiStateLineEdit* newPassword;
    kelui::MultiStateLineEdit* confirmation;
    QLabel* newHint;
    QLabel* confirmationHint;
    PasswordStrengthBars bars;
};

ResetPasswordDialog::ResetPasswordDialog(QWidget* parent, const QString& serialNumber, bool qrKeySupported, bool ipcResetSupported, bool guidSupported,
    bool questionSupported, bool emailSupported, int emailResetType, char passwordRuleType, const QString& userName)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(new ::Ui::ResetPasswordDialog)
    , m_centerWidget(new QWidget(this))
    , m_serialNumber(serialNumber)
    , m_qrKeySupported(qrKeySupported)
    , m_ipcResetSupported(ipcResetSupported)
    , m_guidSupported(guidSupported)
    , m_questionSupported(questionSupported)
    , m_emailSupported(emailSupported)
    , m_emailResetType(emailResetType)
    , m_passwordRule(true)
    , m_userName(userName)
    , m_questionState(QuestionsUnreadable)
    , m_questionsToFetch(true)
    , m_questionRecord()
    , m_keyQrEncoder(new kelui::QtQrEncode)
    , m_emailQrEncoder(new kelui::QtQrEncode)
    , m_emailTipDialog(nullptr)
{
    const int ruleType = static_cast<unsigned char>(passwordRuleType);
    if (ruleType >= 1 && ruleType <= 3)
        m_passwordRule = false;

    m_centerWidget->setObjectName(QStringLiteral("ResetPasswordDialog_centerWidget"));
    m_ui->setupUi(m_centerWidget);
    setCenterWidget(m_centerWidget);
    // A stacked page passes no height-for-width down, so the wrapped first step gets its room for
    // the width it is given, each time it is given one (see eventFilter): the height its text
    // takes there, no more. The 60 px the form gives it left a 40-px band under its two Chinese lines.
    m_ui->m_labelStep1->setMinimumHeight(0);
    m_ui->m_labelStep1->installEventFilter(this);
    // The pages share the dialog's fixed width. Left to share it with the spacer beside them, the
    // pages got what the largest hint of all pages left over, and a hidden page's hint changes
    // unseen (polished at show, its addresses filled in), so the next relayout of the shown page,
    // such as the key's QR code coming in, moved every field on it.
    m_ui->spacer_31->changeSize(0, 0, QSizePolicy::Fixed, QSizePolicy::Minimum);
    showPasswordStrength(passwordPage(KeyMode).bars, PasswordStrengthDisplay::None, QString());
    setTitle(tr("Reset Password"));
    SetFixedSize(DialogWidth, DialogHeight);

    m_ui->m_btnFilePath->hide();
    connect(m_ui->m_cmbSecurityMode, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &ResetPasswordDialog::OnSecurityModeChanged);
    connect(m_ui->m_radioBtnManualInput, &QRadioButton::toggled, this, &ResetPasswordDialog::onMaualAutoChanged);
    connect(m_ui->m_radioBtnAutoInput, &QRadioButton::toggled, this, &ResetPasswordDialog::onMaualAutoChanged);
    connect(m_ui->m_btnExport, &QPushButton::clicked, this, &ResetPasswordDialog::onExportFile);
    connect(m_ui->m_btnFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onClearFilePathError);
    connect(m_ui->m_btnFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onImportFile);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &ResetPasswordDialog::onResetPassword, Qt::DirectConnection);
    connect(m_ui->m_lineEditNewPassword, &QLineEdit::textChanged, this, &ResetPasswordDialog::onNewPasswordTextChanged);
    connect(m_ui->m_lineEditNewPassword2, &QLineEdit::textChanged, this, &ResetPasswordDialog::onNewPasswordTextChangedPasswordFrame);
    connect(m_ui->m_btnGuidFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onClearGUIDFilePathError);
    connect(m_ui->m_btnGuidFilePath, &QToolButton::clicked, this, &ResetPasswordDialog::onImportGuidFile);
    connect(m_ui->m_btnQRcode, &QPushButton::clicked, this, &ResetPasswordDialog::onGenerateQRcode);
    connect(m_ui->m_btnSaveEmailQrcode, &QPushButton::clicked, this, &ResetPasswordDialog::exportEmailQR);
    connect(m_ui->exportEmailCodeBtn, &QPushButton::clicked, this, &ResetPasswordDialog::exportEmailQRCodeFile);
    connect(m_ui->emailNewPwdEdit, &QLineEdit::textChanged, this, &ResetPasswordDialog::onEmailResetPasswordTextChanged);
    connect(m_ui->questionPwdEdit, &QLineEdit::textChanged, this, &ResetPasswordDialog::onQuestionResetPasswordTextChanged);
    // A failed check must leave the dialog open, so confirm only reaches onResetPassword.
    setConfirmButtonBehavior(false);

    if (!m_qrKeySupported) {
        m_ui->m_radioBtnManualInput->hide();
        m_ui->m_radioBtnAutoInput->setChecked(true);
        m_ui->m_labelQcCode->clear();
        m_ui->m_btnQRcode->hide();
    }
    // Every way's "Reset IPC" follows the device, not only the key page's: the question and
    // e-mail pages offered it to devices that cannot do it.
    if (!m_ipcResetSupported) {
        for (QWidget* box : { m_ui->m_checkBoxIPC, m_ui->m_pSynchronizeCheckBox_2, m_ui->emailIsSetIPCCheckBox })
            box->hide();
    }

    for (QWidget* input :
        std::initializer_list<QWidget*> { m_ui->m_lineEditFilePath, m_ui->m_lineEditNewPassword, m_ui->m_lineEditConfirmPassword, m_ui->m_lineEditNewPassword2,
            m_ui->m_lineEditConfirmPassword2, m_ui->m_lineEditAnswer1, m_ui->m_lineEditAnswer2, m_ui->m_lineEditAnswer3, m_ui->m_lineEditGuidFilePath })
        input->installEventFilter(this);
    for (QLineEdit* password : std::initializer_list<QLineEdit*> {
             m_ui->m_lineEditNewPassword, m_ui->m_lineEditConfirmPassword, m_ui->m_lineEditNewPassword2, m_ui->m_lineEditConfirmPassword2 })
        password->setContextMenuPolicy(Qt::NoContextMenu);
    for (QLineEdit* password : std::initializer_list<QLineEdit*> { m_ui->m_lineEditNewPassword, m_ui->m_lineEditConfirmPassword, m_ui->m_lineEditNewPassword2,
             m_ui->m_lineEditConfirmPassword2, m_ui->questionPwdEdit, m_ui->questionConfirmPasswordEdit, m_ui->emailNewPwdEdit, m_ui->emailConfirmPwdEdit })
        password->setMaxLength(PasswordCharacters);
    m_ui->m_lineEditFilePath->setMaxLength(PathCharacters);
    m_ui->m_lineEditGuidFilePath->setMaxLength(PathCharacters);
    for (QLineEdit* answer : std::initializer_list<QLineEdit*> { m_ui->m_lineEditAnswer1, m_ui->m_lineEditAnswer2, m_ui->m_lineEditAnswer3 })
        answer->setValidator(new kelui::RegExpValidator(AnswerBytes, answer));
    setWindowIcon(QIcon(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png")));

    initQuestionTexts();
    // The item data, not the position, names the way: absent ways leave no gaps in the list.
    m_ui->m_cmbSecurityMode->blockSignals(true);
    m_ui->m_cmbSecurityMode->addItem(tr("Key authentication"), KeyMode);
    if (m_guidSupported)
        m_ui->m_cmbSecurityMode->addItem(tr("guid"), GuidMode);
    if (m_questionSupported)
        m_ui->m_cmbSecurityMode->addItem(tr("question"), QuestionMode);
    if (m_emailSupported)
        m_ui->m_cmbSecurityMode->addItem(tr("email"), EmailMode);
    m_ui->m_cmbSecurityMode->setCurrentIndex(0);
    m_ui->m_cmbSecurityMode->blockSignals(false);
    m_ui->m_cmbSecurityMode->setEnabled(m_ui->m_cmbSecurityMode->count() > 1);

    resetGuidPasswordFrame();
    OnSecurityModeChanged(0);

    for (Mode mode : { QuestionMode, EmailMode })
        showPasswordStrength(passwordPage(mode).bars, PasswordStrengthDisplay::None, QString());
    const QList<QWidget*> userNameRows { m_ui->keyUSLabel, m_ui->keyUsernameLabel, m_ui->guidUSLabel, m_ui->guidUsernameLabel, m_ui->qusetionUSLabel,
        m_ui->questionUsernameLabel, m_ui->emailUsernmaeFrame };
    for (QWidget* widget : userNameRows)
        widget->setVisible(!m_passwordRule);
    for (QLabel* value : { m_ui->keyUsernameLabel, m_ui->guidUsernameLabel, m_ui->questionUsernameLabel, m_ui->emailUsernameLabel }) {
        value->setTextFormat(Qt::PlainText);
        value->setText(m_userName);
    }
    // The addresses come from the device.
    m_ui->companyEmailLabel->setTextFormat(Qt::PlainText);
    m_ui->reservedEmailLabel->setTextFormat(Qt::PlainText);
    for (QWidget* widget : std::initializer_list<QWidget*> { m_ui->emailCodeEdit, m_ui->emailNewPwdEdit, m_ui->emailConfirmPwdEdit, m_ui->m_lineEditNewPassword,
             m_ui->m_lineEditConfirmPassword, m_ui->keyUsernameLabel })
        widget->setFixedWidth(220);

    // The e-mail page's field labels were measured for a narrower font: they take at least their
    // text's width, the inputs give up as much so that the row still fits beside the QR code, and
    // lineUpFieldsWithModeBox moves the column between them under the mode box.
    const int designedLabelWidth = m_ui->label_2->minimumWidth();
    int emailLabelWidth = designedLabelWidth;
    for (QLabel* label : emailFieldLabels()) {
        label->ensurePolished();
        emailLabelWidth = qMax(emailLabelWidth, label->fontMetrics().horizontalAdvance(label->text()) + 4);
    }
    for (QLabel* label : emailFieldLabels())
        label->setFixedWidth(emailLabelWidth);
    for (QWidget* input : emailFieldInputs())
        input->setFixedWidth(input->width() - (emailLabelWidth - designedLabelWidth));
    // Its "Reset IPC" stands in the field column, which leaves it less than the 200 px it was drawn with.
    m_ui->emailIsSetIPCCheckBox->setMinimumWidth(0);
    // The key page's spare width goes right of its fields, not around its columns, so that its
    // label column alone places them.
    m_ui->keyPasswordLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 3);
    // The device's questions read whole: in 220-pixel boxes the longer ones were elided, beside
    // room to the frame's edge. They take the field column's width.
    for (QComboBox* question : { m_ui->m_cmbQuestion1, m_ui->m_cmbQuestion2, m_ui->m_cmbQuestion3 }) {
        question->setMinimumWidth(0);
        question->setMaximumWidth(QWIDGETSIZE_MAX);
        question->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The questions' frame begins at its first question: a line under the frame's edge separated
    // nothing and read as a second edge.
    m_ui->line_5->hide();
    // The e-mail page's steps read at one pitch, each a row of the steps' height: the empty widget
    // under the first step and the shorter third row broke it. The code's field follows the last
    // step at the fields' own spacing, where a 70-pixel gap stood, and what the page leaves over
    // stays under its fields.
    m_ui->widget->hide();
    const int stepHeight = m_ui->label_3->maximumHeight();
    for (QWidget* step :
        std::initializer_list<QWidget*> { m_ui->label_3, m_ui->widget_2, m_ui->label_9, m_ui->label, m_ui->reservedEmailLabel, m_ui->label_12, m_ui->label_14 })
        step->setFixedHeight(stepHeight);
    m_ui->spacer_21->changeSize(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
    // The text after the service's address carries its own blank: the Chinese full stop stood a
    // blank's width off the address.
    m_ui->widget2Layout->setSpacing(0);
    m_ui->emailInputLayout->addStretch(1);
    // Its buttons are the dialog's buttons, not the grey of a disabled one.
    for (QPushButton* button : { m_ui->m_btnSaveEmailQrcode, m_ui->exportEmailCodeBtn })
        button->setStyleSheet(QString());
}

// Every way's fields begin where the mode box does, so that choosing another way moves no field
// sideways: the GUID and question pages' 130-pixel labels put theirs there, and the mode row's
// margin the box; the key and e-mail pages' label columns follow their texts, so they take up
// the difference once the page is laid out, the e-mail inputs giving up as much width to keep
// beside the QR code.
void ResetPasswordDialog::lineUpFieldsWithModeBox()
{
    if (!isVisible())
        return;
    const int mode = m_ui->stackedWidget->currentIndex();
    QWidget* field = mode == KeyMode ? static_cast<QWidget*>(m_ui->m_lineEditNewPassword) : mode == EmailMode ? m_ui->emailCodeEdit : nullptr;
    if (!field || !field->isVisible())
        return;
    // Every layout between the page and the field, outermost first, as it stands now: a width set
    // by the last call waits in a nested layout until it is laid out.
    QVector<QWidget*> holders;
    for (QWidget* holder = field->parentWidget(); holder && holder != m_ui->stackedWidget; holder = holder->parentWidget())
        holders.prepend(holder);
    for (QWidget* holder : qAsConst(holders)) {
        if (holder->layout())
            holder->layout()->activate();
    }
    const int shift = m_ui->m_cmbSecurityMode->mapTo(this, QPoint()).x() - field->mapTo(this, QPoint()).x();
    if (shift == 0)
        return;
    if (mode == KeyMode) {
        QGridLayout* grid = m_ui->keyPasswordLayout;
        grid->setColumnMinimumWidth(0, grid->cellRect(1, 0).width() + shift);
        return;
    }
    for (QLabel* label : emailFieldLabels())
        label->setFixedWidth(label->width() + shift);
    for (QWidget* input : emailFieldInputs())
        input->setFixedWidth(input->width() - shift);
}

std::array<QLabel*, 5> ResetPasswordDialog::emailFieldLabels() const
{
    return { m_ui->label_2, m_ui->label_17, m_ui->label_8, m_ui->label_7, m_ui->m_labelLevelEmail };
}

std::array<QWidget*, 3> ResetPasswordDialog::emailFieldInputs() const { return { m_ui->emailCodeEdit, m_ui->emailNewPwdEdit, m_ui->emailConfirmPwdEdit }; }

void ResetPasswordDialog::showEvent(QShowEvent* event)
{
    BaseDialog::showEvent(event);
    lineUpFieldsWithModeBox();
}

ResetPasswordDialog::~ResetPasswordDialog()
{
    delete m_keyQrEncoder;
    delete m_emailQrEncoder;
}

bool ResetPasswordDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_ui->m_labelStep1 && event->type() == QEvent::Resize) {
        QLabel* step = m_ui->m_labelStep1;
        // A label's height for a width is at least its minimum: without the reset it kept the
        // height of the narrowest width it was ever given.
        step->setMinimumHeight(0);
        step->setMinimumHeight(step->heightForWidth(step->width()));
    } else if (event->type() == QEvent::MouseButtonPress) {
        const std::pair<kelui::MultiStateLineEdit*, QLabel*> marks[] = {
            { m_ui->m_lineEditFilePath, m_ui->m_labelHintFilePath },
            { m_ui->m_lineEditConfirmPassword, m_ui->m_labelHintConfirmPassword },
            { m_ui->m_lineEditNewPassword, m_ui->m_labelHintNewPassword },
            { m_ui->m_lineEditAnswer1, m_ui->m_labelHintAnswer1 },
            { m_ui->m_lineEditAnswer2, m_ui->m_labelHintAnswer2 },
            { m_ui->m_lineEditAnswer3, m_ui->m_labelHintAnswer3 },
            { m_ui->m_lineEditGuidFilePath, m_ui->m_labelHintAnswerGuidFilePath },
            { m_ui->m_lineEditNewPassword2, m_ui->m_labelHintNewPassword2 },
            { m_ui->m_lineEditConfirmPassword2, m_ui->m_labelHintConfirmPassword2 },
        };
        for (const auto& mark : marks) {
            if (watched == mark.first)
                clearMark(mark.first, mark.second);
        }
    } else if (event->type() == QEvent::KeyPress) {
        const bool password = watched == m_ui->m_lineEditNewPassword || watched == m_ui->m_lineEditConfirmPassword || watched == m_ui->m_lineEditNewPassword2
            || watched == m_ui->m_lineEditConfirmPassword2;
        if (password && isClipboardShortcut(static_cast<QKeyEvent*>(event)))
            return true;
    }
    return BaseDialog::eventFilter(watched, event);
}

void ResetPasswordDialog::OnSecurityModeChanged(int index)
{
    const int mode = m_ui->m_cmbSecurityMode->itemData(index).toInt();
    m_ui->stackedWidget->setCurrentIndex(mode);
    // Before the e-mail way's notice, under which the page already shows; again at the end, when
    // the page shows other parts.
    lineUpFieldsWithModeBox();
    switch (mode) {
    case KeyMode:
        resetKeyPage();
        m_ui->m_frameExport->show();
        break;
    case GuidMode:
        resetGuidPathRow();
        m_ui->m_pFrameGUID->show();
        resetGuidPasswordFrame();
        m_ui->m_pFrameResetPassword->show();
        m_ui->m_pFrameResetPassword->setEnabled(true);
        break;
    case QuestionMode:
        if (m_questionsToFetch) {
            fetchQuestions();
            m_questionsToFetch = false;
        }
        resetQuestionPage();
        m_ui->m_pFrameSecurityQuestion->show();
        m_ui->m_pFrameSecurityQuestion->setEnabled(m_questionState == QuestionsSet);
        if (m_questionState == QuestionsUnreadable)
            refuse(tr("Get questions failed."));
        else if (m_questionState == QuestionsIncomplete)
            refuse(tr("Please set questions first."));
        break;
    case EmailMode:
        prepareEmailPage();
        break;
    default:
        break;
    }
    lineUpFieldsWithModeBox();
}

void ResetPasswordDialog::onMaualAutoChanged() { m_ui->m_btnFilePath->setVisible(!m_ui->m_radioBtnManualInput->isChecked()); }

void ResetPasswordDialog::onExportFile()
{
    const QString chosen = m_ui->m_btnFilePath->ChoosePath(kelui::FilePathButton::PathKind::Folder, QString(), exportDirectory());
    if (chosen.isEmpty())
        return;
    exportDirectory() = chosen;
    exportDeviceKey(chosen.endsWith(QLatin1Char('/')) ? chosen : chosen + QLatin1Char('/'));
}

void ResetPasswordDialog::exportDeviceKey(const QString& directory)
{
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    QByteArray key;
    bool exported = false;
    if (m_qrKeySupported) {
        VessaDeviceKeyQrOutput output {};
        exported = handler->getDeviceConfig(deviceBytes(m_serialNumber).constData(), KeyQrExportCommand, nullptr, 0, &output, int(sizeof output));
        key = QByteArray(output.data, int(qMin<std::uint32_t>(output.length, sizeof output.data)));
    } else {
        VessaDeviceKeyOutput output {};
        exported = handler->getDeviceConfig(deviceBytes(m_serialNumber).constData(), KeyExportCommand, nullptr, 0, &output, int(sizeof output));
        key = QByteArray(output.data, int(qMin<std::uint32_t>(output.length, sizeof output.data)));
    }
    writeKeyFile(directory, exported, key);
}

void ResetPasswordDialog::writeKeyFile(const QString& directory, bool obtained, const QByteArray& content)
{
    if (!obtained) {
        // The error the library kept from the call that gave nothing.
        Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
        refuse(tr("Get key error.") + handler->getErrorMessage(handler->getLastError()));
        return;
    }
    const QString path = recoveryExportFileName(directory, m_serialNumber, QDateTime::currentDateTime(), QStringLiteral(".xml"));
    if (!writeOwnerOnlyFile(path, content)) {
        refuse(tr("Create device key file error."));
        return;
    }
    WarningDialog::showMessage(messagePosition(), WarningDialog::Success, tr("Exported."), this);
}

void ResetPasswordDialog::onImportFile()
{
    const QString chosen = m_ui->m_btnFilePath->ChoosePath(kelui::FilePathButton::PathKind::OpenFile, QString(), keyFilePath());
    if (chosen.isEmpty())
        return;
    keyFilePath() = chosen;
    m_ui->m_lineEditFilePath->setText(chosen);
    m_ui->m_lineEditFilePath->setCursorPosition(0);
}

void ResetPasswordDialog::onImportGuidFile()
{
    const QString chosen = m_ui->m_btnGuidFilePath->ChoosePath(kelui::FilePathButton::PathKind::OpenFile, QString(), guidFilePath());
    if (chosen.isEmpty())
        return;
    guidFilePath() = chosen;
    m_ui->m_lineEditGuidFilePath->setText(chosen);
    m_ui->m_lineEditGuidFilePath->setCursorPosition(0);
}

void ResetPasswordDialog::onResetPassword()
{
    switch (m_ui->m_cmbSecurityMode->currentData().toInt()) {
    case KeyMode:
        resetByKey();
        break;
    case GuidMode:
        resetByGuidFile();
        break;
    case QuestionMode:
        resetByQuestions();
        break;
    case EmailMode:
        resetByEmail();
        break;
    default:
        break;
    }
}

void ResetPasswordDialog::onNewPasswordTextChanged(const QString& text) { showPasswordLevel(passwordPage(KeyMode), text); }

void ResetPasswordDialog::onNewPasswordTextChangedPasswordFrame(const QString& text) { showPasswordLevel(passwordPage(GuidMode), text); }

void ResetPasswordDialog::onEmailResetPasswordTextChanged(const QString& text) { showPasswordLevel(passwordPage(EmailMode), text); }

void ResetPasswordDialog::onQuestionResetPasswordTextChanged(const QString& text) { showPasswordLevel(passwordPage(QuestionMode), text); }

void ResetPasswordDialog::onClearWarningInfo()
{
    clearMark(m_ui->m_lineEditFilePath, m_ui->m_labelHintFilePath);
    clearMark(m_ui->m_lineEditNewPassword, m_ui->m_labelHintNewPassword);
    clearMark(m_ui->m_lineEditConfirmPassword, m_ui->m_labelHintConfirmPassword);
}

void ResetPasswordDialog::onClearFilePathError() { clearMark(m_ui->m_lineEditFilePath, m_ui->m_labelHintFilePath); }

void ResetPasswordDialog::onClearGUIDFilePathError() { clearMark(m_ui->m_lineEditGuidFilePath, m_ui->m_labelHintAnswerGuidFilePath); }

void ResetPasswordDialog::onGenerateQRcode()
{
    VessaDeviceKeyQrOutput output {};
    if (!Vessa::VessaHandler::Instance()->getDeviceConfig(
            deviceBytes(m_serialNumber).constData(), KeyQrExportCommand, nullptr, 0, &output, int(sizeof output))) {
        refuse(tr("Generate QR code error."));
        return;
    }
    m_keyQrEncoder->setString(QString::fromLatin1(fixedFieldBytes(output.data)));
    m_ui->m_labelQcCode->setPixmap(QPixmap::fromImage(m_keyQrEncoder->QRCode(KeyQrSize)));
}

void ResetPasswordDialog::onSecurityModeChanged() { }

void ResetPasswordDialog::resetKeyPage()
{
    if (m_qrKeySupported)
        m_ui->m_radioBtnManualInput->setChecked(true);
    else
        m_ui->m_radioBtnAutoInput->setChecked(true);
    m_ui->m_checkBoxIPC->setVisible(m_ipcResetSupported);
    m_ui->m_checkBoxIPC->setChecked(false);
    showPasswordStrength(passwordPage(KeyMode).bars, PasswordStrengthDisplay::None, QString());
    const std::pair<kelui::MultiStateLineEdit*, QLabel*> inputs[] = {
        { m_ui->m_lineEditFilePath, m_ui->m_labelHintFilePath },
        { m_ui->m_lineEditNewPassword, m_ui->m_labelHintNewPassword },
        { m_ui->m_lineEditConfirmPassword, m_ui->m_labelHintConfirmPassword },
    };
    for (const auto& input : inputs) {
        input.first->clear();
        clearMark(input.first, input.second);
    }
}

void ResetPasswordDialog::resetGuidPathRow()
{
    m_ui->m_lineEditGuidFilePath->clear();
    clearMark(m_ui->m_lineEditGuidFilePath, m_ui->m_labelHintAnswerGuidFilePath);
}

void ResetPasswordDialog::resetGuidPasswordFrame()
{
    showPasswordStrength(passwordPage(GuidMode).bars, PasswordStrengthDisplay::None, QString());
    m_ui->m_pSynchronizeCheckBox->setVisible(m_ipcResetSupported);
    m_ui->m_pSynchronizeCheckBox->setChecked(false);
    for (const auto& input : { std::make_pair(m_ui->m_lineEditNewPassword2, m_ui->m_labelHintNewPassword2),
             std::make_pair(m_ui->m_lineEditConfirmPassword2, m_ui->m_labelHintConfirmPassword2) }) {
        input.first->clear();
        clearMark(input.first, input.second);
    }
}

std::unique_ptr<QTemporaryFile> ResetPasswordDialog::makeKeyFileCopy(const QString& path)
{
    const std::optional<QByteArray> key = readKeyFile(path);
    if (!key)
        return nullptr;

    // The copy holds the key: it lives in the user's own folder, readable by the owner alone, and
    // goes when the request has been sent.
    const QString folder = privateWorkFolder();
    if (folder.isEmpty())
        return nullptr;
    auto copy = std::make_unique<QTemporaryFile>(folder + QStringLiteral("/copy-XXXXXX.xml"));
    if (!copy->open() || copy->write(*key) != key->size() || !copy->flush())
        return nullptr;
    return copy;
}

void ResetPasswordDialog::resetByKey()
{
    const QString keyText = m_ui->m_lineEditFilePath->text();
    if (keyText.isEmpty()) {
        refuse(tr("Please input the secret key."), m_ui->m_lineEditFilePath, m_ui->m_labelHintFilePath);
        return;
    }
    // Only a typed key is sent as text; in file mode the input holds a path.
    if (m_ui->m_radioBtnManualInput->isChecked() && !isGuiCodecText(keyText)) {
        refuse(tr("The secret key contains characters the device cannot accept."), m_ui->m_lineEditFilePath, m_ui->m_labelHintFilePath);
        return;
    }
    const PasswordPage page = passwordPage(KeyMode);
    if (!checkPasswords(page, PlainChecks))
        return;
    VessaResetPasswordInput request {};
    const bool resetIpc = !m_ui->m_checkBoxIPC->isHidden() && m_ui->m_checkBoxIPC->isChecked();
    std::unique_ptr<QTemporaryFile> copy;
    if (m_ui->m_radioBtnAutoInput->isChecked()) {
        if (!fillCommonFields(request, KeyFileReset, resetIpc, page, page.newPassword->text()))
            return;
        copy = makeKeyFileCopy(keyText);
        if (!copy || !setFixedFieldBytes(request.keyFilePath, QFile::encodeName(copy->fileName()))) {
            refuse(tr("Open file failed."));
            return;
        }
    } else {
        if (!fillCommonFields(request, TypedKeyReset, resetIpc, page, page.newPassword->text()))
            return;
        if (!setFixedFieldBytes(request.secretKey, kelui::ConvertFromUnicode(keyText))) {
            refuse(tr("The secret key is too long for the device."), m_ui->m_lineEditFilePath, m_ui->m_labelHintFilePath);
            return;
        }
    }
    sendResetRequest(request);
}

void ResetPasswordDialog::resetByGuidFile()
{
    if (m_ui->m_lineEditGuidFilePath->text().isEmpty()) {
        refuse(tr("Please import file."), m_ui->m_lineEditGuidFilePath, m_ui->m_labelHintAnswerGuidFilePath);
        return;
    }
    const PasswordPage page = passwordPage(GuidMode);
    if (!checkPasswords(page, AllowedCharactersOnly | NoEdgeWhiteSpace))
        return;
    VessaResetPasswordInput request {};
    if (!fillCommonFields(request, GuidReset, m_ui->m_pSynchronizeCheckBox->isChecked(), page, page.newPassword->text()))
        return;
    const std::optional<QByteArray> guid = readGuidFile(m_ui->m_lineEditGuidFilePath->text().trimmed(), int(sizeof request.guidData));
    if (!guid) {
        refuse(tr("Open file failed."));
        return;
    }
    std::memcpy(request.guidData, guid->constData(), size_t(guid->size()));
    sendResetRequest(request);
}

void ResetPasswordDialog::initQuestionTexts()
{
    const QString texts[] = {
        tr("You father's name."),
        tr("You mother's name."),
        tr("Your senior class teacher's name."),
        tr("You junior class teacher's name."),
        tr("The name of the roommate you most familiar with."),
        tr("Who influences your most."),
        tr("Your favorite celebrity."),
        tr("Your favorite automobile brand."),
        tr("Your favorite game."),
        tr("Your favorite book."),
        tr("Your favorite color."),
        tr("Your favorite movie."),
        tr("Your favorite flower."),
        tr("The brand of your first mobile phone."),
        tr("The destination of your first flight."),
    };
    int number = 1;
    for (const QString& text : texts)
        m_questionTexts.insert(number++, text);
}

void ResetPasswordDialog::fetchQuestions()
{
    m_questionRecord = VessaSecurityQuestionRecord();
    m_questionRecord.size = sizeof m_questionRecord;
    if (!Vessa::VessaHandler::Instance()->getDeviceConfig(
            deviceBytes(m_serialNumber).constData(), QuestionReadCommand, nullptr, 0, &m_questionRecord, int(sizeof m_questionRecord))) {
        m_questionState = QuestionsUnreadable;
        return;
    }
    const QList<int> numbers = setQuestionNumbers();
    if (!areQuestionNumbers(numbers)) {
        m_questionRecord = VessaSecurityQuestionRecord();
        m_questionState = QuestionsUnreadable;
        return;
    }
    m_questionState = numbers.size() == 3 ? QuestionsSet : QuestionsIncomplete;
}

QList<int> ResetPasswordDialog::setQuestionNumbers() const
{
    QList<int> numbers;
    for (int position = 0; position < FetchedQuestionPositions; ++position) {
        const VessaSecurityQuestionEntry& entry = m_questionRecord.entries[position];
        if (entry.answerSet == 1)
            numbers.append(entry.number);
    }
    return numbers;
}

void ResetPasswordDialog::resetQuestionPage()
{
    const AnswerInputs answers = answerInputs();
    for (const auto& answer : answers) {
        answer.first->clear();
        clearMark(answer.first, answer.second);
    }
    QComboBox* const combos[] = { m_ui->m_cmbQuestion1, m_ui->m_cmbQuestion2, m_ui->m_cmbQuestion3 };
    const QList<int> numbers = m_questionState == QuestionsSet ? setQuestionNumbers() : QList<int> { 1 };
    for (int i = 0; i < 3; ++i)
        fillQuestionCombo(combos[i], numbers, m_questionState == QuestionsSet ? i : 0, false);
}

void ResetPasswordDialog::fillQuestionCombo(QComboBox* combo, const QList<int>& numbers, int currentIndex, bool enabled)
{
    combo->clear();
    for (int number : numbers)
        combo->addItem(m_questionTexts.value(number), number);
    combo->setCurrentIndex(currentIndex);
    combo->setEnabled(enabled);
}

bool ResetPasswordDialog::putAnswer(VessaResetPasswordInput& request, int number, const QByteArray& answer)
{
    constexpr std::size_t Stride = VessaResetPasswordInput::QuestionEntrySize;
    static_assert((QuestionCount + 1) * Stride <= sizeof(VessaResetPasswordInput::questions), "every question's entry lies inside the request");
    if (number < 1 || number > QuestionCount || answer.size() > 256)
        return false;
    unsigned char* entry = request.questions + std::size_t(number) * Stride;
    const std::uint32_t littleEndian = qToLittleEndian(std::uint32_t(number));
    std::memcpy(entry, &littleEndian, sizeof littleEndian);
    std::memcpy(entry + 4, answer.constData(), size_t(answer.size()));
    entry[260] = 1;
    return true;
}

void ResetPasswordDialog::resetByQuestions()
{
    const AnswerInputs answers = answerInputs();
    for (const auto& answer : answers) {
        if (answer.first->text().isEmpty()) {
            refuse(tr("Answer cannot be empty."), answer.first, answer.second);
            return;
        }
        // An answer sent with "?" in place of a character can never match, and costs an attempt.
        if (!isGuiCodecText(answer.first->text())) {
            refuse(answerNotCarried(), answer.first, answer.second);
            return;
        }
        if (kelui::ConvertFromUnicode(answer.first->text()).size() > 256) {
            refuse(tr("The answer is too long for the device."), answer.first, answer.second);
            return;
        }
    }
    const PasswordPage page = passwordPage(QuestionMode);
    if (!checkPasswords(page, NoEdgeWhiteSpace))
        return;
    VessaResetPasswordInput request {};
    if (!fillCommonFields(request, QuestionReset, m_ipcResetSupported && m_ui->m_pSynchronizeCheckBox_2->isChecked(), page, page.newPassword->text()))
        return;
    QComboBox* const combos[] = { m_ui->m_cmbQuestion1, m_ui->m_cmbQuestion2, m_ui->m_cmbQuestion3 };
    QList<int> numbers;
    for (QComboBox* combo : combos)
        numbers.append(combo->currentData().toInt());
    // Nothing that costs an attempt goes out unless every answer has an entry of its own.
    bool placed = areQuestionNumbers(numbers);
    for (int i = 0; placed && i < 3; ++i)
        placed = putAnswer(request, numbers.at(i), kelui::ConvertFromUnicode(answers[i].first->text()));
    if (!placed) {
        refuse(tr("Get questions failed."));
        return;
    }
    sendResetRequest(request);
}

ResetPasswordDialog::AnswerInputs ResetPasswordDialog::answerInputs() const
{
    return { { { m_ui->m_lineEditAnswer1, m_ui->m_labelHintAnswer1 }, { m_ui->m_lineEditAnswer2, m_ui->m_labelHintAnswer2 },
        { m_ui->m_lineEditAnswer3, m_ui->m_labelHintAnswer3 } } };
}

void ResetPasswordDialog::prepareEmailPage()
{
    if (m_emailResetType == EmailNoticeRequired) {
        if (!m_emailTipDialog)
            m_emailTipDialog = new EmailSecurityTipDialog(this);
        if (m_emailTipDialog->exec() != QDialog::Accepted) {
            // Back to the first way, which resets its page through the mode switch.
            m_ui->m_cmbSecurityMode->setCurrentIndex(0);
            m_ui->stackedWidget->setCurrentIndex(KeyMode);
            return;
        }
    }
    m_emailQrText.clear();
    m_ui->emailStackWidget->setCurrentIndex(EmailRequestPage);
    VessaEmailResetInfo info {};
    if (!Vessa::VessaHandler::Instance()->getDeviceConfig(
            deviceBytes(m_serialNumber).constData(), EmailResetReadCommand, nullptr, 0, &info, int(sizeof info))) {
        refuse(tr("Generate QR code error."));
        return;
    }
    m_ui->reservedEmailLabel->clear();
    m_ui->qrPicLabel->clear();
    // Latin-1 keeps the device's bytes as they are, for the code and for the exported request.
    m_emailQrText = QString::fromLatin1(fixedFieldBytes(info.qrText));
    m_emailQrEncoder->setString(m_emailQrText);
    m_ui->qrPicLabel->setPixmap(QPixmap::fromImage(m_emailQrEncoder->QRCode(EmailQrSize)));
    const QString reservedEmail = QString::fromLatin1(fixedFieldBytes(info.reservedEmail));
    m_ui->reservedEmailLabel->setText(reservedEmail);
    m_ui->companyEmailLabel->setText(QString::fromLatin1(fixedFieldBytes(info.serviceMailbox)));
    if (m_emailQrText.isEmpty() || reservedEmail.isEmpty())
        m_ui->emailStackWidget->setCurrentIndex(NoReservedEmailPage);
}

void ResetPasswordDialog::exportEmailQR()
{
    // The chooser starts where the key export left it, but this choice is not remembered.
    const QString chosen = m_ui->m_btnFilePath->ChoosePath(kelui::FilePathButton::PathKind::Folder, QString(), exportDirectory());
    if (chosen.isEmpty())
        return;
    QByteArray picture;
    QBuffer buffer(&picture);
    const bool drawn = buffer.open(QIODevice::WriteOnly) && m_emailQrEncoder->QRCode(EmailQrSize).save(&buffer, "BMP", 100);
    const QString path = recoveryExportFileName(chosen, m_serialNumber, QDateTime::currentDateTime(), QStringLiteral(".BMP"));
    if (!drawn || !writeOwnerOnlyFile(path, picture)) {
        refuse(tr("Save QR code error."));
        return;
    }
    WarningDialog::showMessage(messagePosition(), WarningDialog::Success, tr("Saved."), this);
}

void ResetPasswordDialog::exportEmailQRCodeFile()
{
    const QString chosen = m_ui->m_btnFilePath->ChoosePath(kelui::FilePathButton::PathKind::Folder, QString(), exportDirectory());
    if (!chosen.isEmpty())
        writeKeyFile(chosen, !m_emailQrText.isEmpty(), m_emailQrText.toLatin1());
}

bool ResetPasswordDialog::checkEmailPageInput()
{
    const QString code = m_ui->emailCodeEdit->text().trimmed();
    if (code.isEmpty()) {
        m_ui->emailCodeEdit->setFocus();
        return refuse(tr("The email code can not be empty."));
    }
    if (!isGuiCodecText(code)) {
        m_ui->emailCodeEdit->setFocus();
        return refuse(tr("The email code contains characters the device cannot accept."));
    }
    if (kelui::ConvertFromUnicode(code).size() > int(sizeof(VessaResetPasswordInput::secretKey))) {
        m_ui->emailCodeEdit->setFocus();
        return refuse(tr("The email code is too long for the device."));
    }
    return checkPasswords(passwordPage(EmailMode), PlainChecks);
}

void ResetPasswordDialog::resetByEmail()
{
    // Without the device's request there is nothing the code could answer.
    if (m_emailQrText.isEmpty()) {
        refuse(tr("Generate QR code error."));
        return;
    }
    if (!checkEmailPageInput())
        return;
    const PasswordPage page = passwordPage(EmailMode);
    VessaResetPasswordInput request {};
    if (!fillCommonFields(request, EmailCodeReset, m_ipcResetSupported && m_ui->emailIsSetIPCCheckBox->isChecked(), page, page.confirmation->text()))
        return;
    setFixedFieldBytes(request.secretKey, kelui::ConvertFromUnicode(m_ui->emailCodeEdit->text().trimmed()));
    sendResetRequest(request);
}

ResetPasswordDialog::PasswordPage ResetPasswordDialog::passwordPage(Mode mode) const
{
    switch (mode) {
    case KeyMode:
        return { m_ui->m_lineEditNewPassword, m_ui->m_lineEditConfirmPassword, m_ui->m_labelHintNewPassword, m_ui->m_labelHintConfirmPassword,
            { m_ui->m_labelLevel1, m_ui->m_labelLevel2, m_ui->m_labelLevel3, m_ui->m_labelLevel } };
    case GuidMode:
        return { m_ui->m_lineEditNewPassword2, m_ui->m_lineEditConfirmPassword2, m_ui->m_labelHintNewPassword2, m_ui->m_labelHintConfirmPassword2,
            { m_ui->m_labelLevel4, m_ui->m_labelLevel5, m_ui->m_labelLevel6, m_ui->m_labelLevel_2 } };
    case QuestionMode:
        return { m_ui->questionPwdEdit, m_ui->questionConfirmPasswordEdit, nullptr, nullptr,
            { m_ui->m_labelLevel4_question, m_ui->m_labelLevel5_question, m_ui->m_labelLevel6_question, m_ui->m_labelLevel_question } };
    case EmailMode:
        break;
    }
    return { m_ui->emailNewPwdEdit, m_ui->emailConfirmPwdEdit, nullptr, nullptr,
        { m_ui->m_labelLevelEmail1, m_ui->m_labelLevelEmail2, m_ui->m_labelLevelEmail3, m_ui->m_labelLevelEmail } };
}

void ResetPasswordDialog::showPasswordLevel(const PasswordPage& page, const QString& text)
{
    const QByteArray user = m_passwordRule ? QByteArray("admin") : m_userName.toLatin1();
    const int level = getPasswordLevel(user, text.toLatin1());
    // Under the three-kind rule three kinds are enough, as the rule's own message says.
    const PasswordStrengthDisplay display
        = m_passwordRule ? passwordStrengthDisplay(level) : (level >= 3 ? PasswordStrengthDisplay::Strong : PasswordStrengthDisplay::None);
    const QString words[] = { QString(), tr("Weak"), tr("Medium"), tr("Strong") };
    showPasswordStrength(page.bars, display, words[int(display)]);
}

bool ResetPasswordDialog::checkPasswords(const PasswordPage& page, int checks)
{
    const QString newPassword = page.newPassword->text();
    if (newPassword.isEmpty()) {
        page.newPassword->setFocus();
        return refuse(tr("The password can not be empty."), page.newPassword, page.newHint);
    }
    if (page.confirmation->text().isEmpty()) {
        page.confirmation->setFocus();
        return refuse(tr("The password can not be empty."), page.confirmation, page.confirmationHint);
    }
    if (newPassword != page.confirmation->text())
        return refuse(tr("The password you typed do not match."));
    // Sent with "?" in place of a character, the device would take a password the user never typed.
    if (!isGuiCodecText(newPassword)) {
        page.newPassword->setFocus();
        return refuse(passwordNotCarried(), page.newPassword, page.newHint);
    }
    // Refused, not trimmed: the device gets exactly the password the rule checked and the user typed.
    if ((checks & NoEdgeWhiteSpace) && newPassword != newPassword.trimmed()) {
        page.newPassword->setFocus();
        return refuse(tr("The password can not begin or end with a space."), page.newPassword, page.newHint);
    }
    if (containsUserName(newPassword)) {
        page.newPassword->setFocus();
        return refuse(tr("The password can not contain userName."), page.newPassword, page.newHint);
    }
    if (page.bars.word->text().isEmpty()) {
        const QString rule = m_passwordRule
            ? tr(
                "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least two kinds of them contained.")
            : tr(
                "Valid password range [8-16]. You can use a combination of numbers, lowercase, uppercase and special character for your password with at least three kinds of them contained.");
        return refuseLong(rule, page.newPassword, page.newHint);
    }
    if ((checks & AllowedCharactersOnly) && !hasOnlyAllowedCharacters(newPassword)) {
        page.newPassword->setFocus();
        return refuse(
            tr(R"(8 to 16 digits. The combination should contain at least two of the following types: numbers, upper case letters, lower case letters, special characters (!"#$%&'()*+,-./:;<=>?@[]^_`{|}~ and space.)"),
            page.newPassword, page.newHint);
    }
    return true;
}

bool ResetPasswordDialog::containsUserName(const QString& password) const
{
    if (m_passwordRule)
        return password.toLower().contains(QLatin1String("admin"));
    return !m_userName.isEmpty() && password.toLower().contains(m_userName.toLower());
}

bool ResetPasswordDialog::hasOnlyAllowedCharacters(const QString& password)
{
    for (const QChar character : password) {
        const ushort code = character.unicode();
        if (!(code >= 0x21 && code <= 0x7e) && !character.isSpace())
            return false;
    }
    return true;
}

bool ResetPasswordDialog::fillCommonFields(VessaResetPasswordInput& request, int resetType, bool resetIpc, const PasswordPage& page, const QString& newPassword)
{
    request = VessaResetPasswordInput();
    request.size = qToLittleEndian(std::uint32_t(sizeof request));
    request.resetType = static_cast<unsigned char>(resetType);
    request.resetIpc = resetIpc ? 1 : 0;
    // Cutting the password to its field would set a password the user never typed.
    if (!setFixedFieldBytes(request.newPassword, kelui::ConvertFromUnicode(newPassword)))
        return refuse(tr("The password is too long for the device."), page.newPassword, page.newHint);
    return true;
}

void ResetPasswordDialog::sendResetRequest(const VessaResetPasswordInput& request)
{
    VessaResetPasswordOutput output {};
    Vessa::VessaHandler* handler = Vessa::VessaHandler::Instance();
    if (!handler->resetPasswd_V40(deviceBytes(m_serialNumber).constData(), &request, &output)) {
        showResetError(handler->getLastError(), output);
        return;
    }
    WarningDialog::showMessage(messagePosition(), WarningDialog::Success, tr("Reset password Succeed."), this);
    accept();
}

void ResetPasswordDialog::showResetError(int errorCode, const VessaResetPasswordOutput& output)
{
    QString text;
    switch (errorCode) {
    case 2009:
        text = tr("Reset password failed,device deny.");
        break;
    case 2011:
        text = tr("Reset password failed,time out.");
        break;
    case 2018:
        text = output.lockMinutes == 0 ? tr("Reset password failed,device locked.")
                                       : tr("Reset password failed,device locked,lock time:%1minutes").arg(output.lockMinutes);
        break;
    case 2026:
        text = tr("Reset password failed,invalid guid, retry times:%1").arg(output.retryTimes);
        break;
    case 2027:
        text = tr("Reset password failed,answer error,retry times:%1").arg(output.retryTimes);
        break;
    case 2033:
        text = tr("Reset password failed,invalid verification code, retry times:%1").arg(output.retryTimes);
        break;
    default:
        text = tr("Reset password failed,error id:%1").arg(errorCode);
        break;
    }
    refuse(text);
}

QPoint ResetPasswordDialog::messagePosition() const { return pos() + QPoint(width() / 2 - 155, height() / 2 - 60); }

bool ResetPasswordDialog::refuse(const QString& text, kelui::MultiStateLineEdit* field, QLabel* hint)
{
    WarningDialog::showMessage(messagePosition(), WarningDialog::Error, text, this, field, hint);
    return false;
}

bool ResetPasswordDialog::refuseLong(const QString& text, kelui::MultiStateLineEdit* field, QLabel* hint)
{
    WarningDialog::showLongMessage(messagePosition(), WarningDialog::Error, text, this, field, hint);
    return false;
}

void ResetPasswordDialog::clearMark(kelui::MultiStateLineEdit* field, QLabel* hint)
{
    field->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    if (hint)
        hint->clear();
}

}
