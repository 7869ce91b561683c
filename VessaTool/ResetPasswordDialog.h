#ifndef VESSATOOL_RESETPASSWORDDIALOG_H
#define VESSATOOL_RESETPASSWORDDIALOG_H

#include "Dialogs/BaseDialog.h"
#include "PasswordRecoveryRecords.h"
#include "PasswordStrength.h"

#include <QMap>
#include <QString>

#include <array>
#include <memory>
#include <utility>

class QComboBox;
class QLabel;
class QTemporaryFile;

namespace Ui {
class ResetPasswordDialog;
}

namespace kelui {
class MultiStateLineEdit;
class QtQrEncode;
}

namespace VessaTool {

class EmailSecurityTipDialog;

/**
 * Resets a forgotten administrator password of one device that supports the newer reset
 * procedure. The installer proves the right to reset with the device's key (the maker's answer
 * to the exported key, typed or as a file), with the GUID file exported at activation, or with the
 * answers to the device's security questions, or with a verification code mailed to the device's
 * reserved e-mail address; the ways offered follow the device's capabilities.
 * Confirm runs the chosen way's checks and sends one reset request; a failure keeps the dialog
 * open with everything typed, a success accepts it.
 */
class ResetPasswordDialog : public kelui::BaseDialog {
    Q_OBJECT

public:
    /** The ways of proof; each is also the index of its page in the form's stacked widget. */
    enum Mode { KeyMode = 0, GuidMode = 1, QuestionMode = 2, EmailMode = 3 };

    /**
     * @p passwordRuleType is the device's rule byte: 0 the fixed user name "admin" and the
     * two-kind rule; 1 to 3 @p userName and the three-kind rule; any other value counts as 0.
     */
    ResetPasswordDialog(QWidget* parent, const QString& serialNumber, bool qrKeySupported, bool ipcResetSupported, bool guidSupported, bool questionSupported,
        bool emailSupported, int emailResetType, char passwordRuleType, const QString& userName);
    ~ResetPasswordDialog() override;

public Q_SLOTS:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void OnSecurityModeChanged(int index);
    void onMaualAutoChanged();
    void onExportFile();
    void onImportFile();
    void onResetPassword();
    void onNewPasswordTextChanged(const QString& text);
    void onNewPasswordTextChangedPasswordFrame(const QString& text);
    void onClearWarningInfo();
    void onClearFilePathError();
    void onClearGUIDFilePathError();
    void onGenerateQRcode();
    void onSecurityModeChanged();
    void onImportGuidFile();
    void exportEmailQR();
    void exportEmailQRCodeFile();
    void onEmailResetPasswordTextChanged(const QString& text);
    void onQuestionResetPasswordTextChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct PasswordPage;
    /** What a page checks beyond the rule every page shares. */
    enum PasswordCheck { PlainChecks = 0, AllowedCharactersOnly = 1, NoEdgeWhiteSpace = 2 };
    using AnswerInputs = std::array<std::pair<kelui::MultiStateLineEdit*, QLabel*>, 3>;

    void lineUpFieldsWithModeBox();
    // The e-mail page's field labels and the inputs beside them, whose column moves between them.
    std::array<QLabel*, 5> emailFieldLabels() const;
    std::array<QWidget*, 3> emailFieldInputs() const;

    // Key and GUID ways.
    void resetKeyPage();
    void resetGuidPathRow();
    void resetGuidPasswordFrame();
    void exportDeviceKey(const QString& directory);
    /** Writes a new ".xml" export into @p directory, or says why there is nothing to write. */
    void writeKeyFile(const QString& directory, bool obtained, const QByteArray& content);
    std::unique_ptr<QTemporaryFile> makeKeyFileCopy(const QString& path);
    void resetByKey();
    void resetByGuidFile();

    // Security questions.
    void initQuestionTexts();
    void fetchQuestions();
    void resetQuestionPage();
    void fillQuestionCombo(QComboBox* combo, const QList<int>& numbers, int currentIndex, bool enabled);
    QList<int> setQuestionNumbers() const;
    /** False, and nothing written, for a number outside 1 to 15 or an answer longer than its field. */
    static bool putAnswer(VessaResetPasswordInput& request, int number, const QByteArray& answer);
    void resetByQuestions();
    AnswerInputs answerInputs() const;

    // Reserved e-mail.
    void prepareEmailPage();
    bool checkEmailPageInput();
    void resetByEmail();

    // Rules, strength and results.
    PasswordPage passwordPage(Mode mode) const;
    void showPasswordLevel(const PasswordPage& page, const QString& text);
    /** @p checks: PasswordCheck values or-ed together. */
    bool checkPasswords(const PasswordPage& page, int checks);
    bool containsUserName(const QString& password) const;
    static bool hasOnlyAllowedCharacters(const QString& password);
    bool fillCommonFields(VessaResetPasswordInput& request, int resetType, bool resetIpc, const PasswordPage& page, const QString& newPassword);
    void sendResetRequest(const VessaResetPasswordInput& request);
    void showResetError(int errorCode, const VessaResetPasswordOutput& output);

    QPoint messagePosition() const;
    bool refuse(const QString& text, kelui::MultiStateLineEdit* field = nullptr, QLabel* hint = nullptr);
    bool refuseLong(const QString& text, kelui::MultiStateLineEdit* field = nullptr, QLabel* hint = nullptr);
    static void clearMark(kelui::MultiStateLineEdit* field, QLabel* hint);

    std::unique_ptr<::Ui::ResetPasswordDialog> m_ui;
    QWidget* m_centerWidget;
    QString m_serialNumber;
    bool m_qrKeySupported;
    bool m_ipcResetSupported;
    bool m_guidSupported;
    bool m_questionSupported;
    bool m_emailSupported;
    int m_emailResetType;
    bool m_passwordRule;
    QString m_userName;
    int m_questionState;
    bool m_questionsToFetch;
    VessaSecurityQuestionRecord m_questionRecord;
    QMap<int, QString> m_questionTexts;
    kelui::QtQrEncode* m_keyQrEncoder;
    kelui::QtQrEncode* m_emailQrEncoder;
    QString m_emailQrText;
    EmailSecurityTipDialog* m_emailTipDialog;
};

}

#endif
