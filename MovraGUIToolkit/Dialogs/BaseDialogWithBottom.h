#ifndef MOVRAGUITOOLKIT_DIALOGS_BASEDIALOGWITHBOTTOM_H
#define MOVRAGUITOOLKIT_DIALOGS_BASEDIALOGWITHBOTTOM_H

#include "movraguitoolkit_export.h"

#include "MovraGUIToolkit/Dialogs/BaseDialog.h"

#include <QString>

#include <memory>

class QPushButton;

namespace Ui {
class BaseDialogBottomUi;
}

namespace MovraGUIToolkit {

/**
 * CBaseDialog with a bottom bar ("m_pBottomFrame") below the content: a left button, hidden
 * until asked for, then "Confirm", which accepts the dialog, and "Cancel", which rejects it.
 * While the bar is shown the inner widget is named "m_pWithBottomWidget", so that style sheets
 * can tell the two kinds apart.
 *
 * Escape does nothing; Return, Enter and Select click the confirm button while it is visible and
 * do nothing while it is hidden, wherever the focus is (the bottom buttons are not auto-default).
 */
class MOVRAGUITOOLKIT_EXPORT CBaseDialogWithBottom : public CBaseDialog {
    Q_OBJECT

public:
    explicit CBaseDialogWithBottom(QWidget* parent = nullptr);
    ~CBaseDialogWithBottom() override;

    QPushButton* GetLeftBtn() const;
    QPushButton* GetConfirmBtn() const;
    QPushButton* GetCancelBtn() const;
    void SetLeftBtnVisible(bool visible);
    void SetConfirmBtnVisible(bool visible);
    void SetCancelBtnVisible(bool visible);
    void SetConfirmBtnText(const QString& text);
    void SetCancelBtnText(const QString& text);
    /** Names the confirm button "Yes" and the cancel button "No". */
    void SetYesAndNoText();

    /**
     * Removes every connection of the sender's signal, to any receiver, then connects it to the
     * receiver's member with the type; replaces the default handling of the bottom buttons.
     * Signal and member are given as SIGNAL() and SLOT() make them. False when the new
     * connection could not be made.
     */
    static bool ReConnect(const QObject* sender, const char* signal, const QObject* receiver, const char* member, Qt::ConnectionType type = Qt::AutoConnection);

protected:
    /** Hides the bottom bar for good and gives the inner widget back its name "m_pNoBottomWidget". */
    void HideBottom();

    void keyPressEvent(QKeyEvent* event) override;

private:
    const std::unique_ptr<Ui::BaseDialogBottomUi> m_bottomUi;
};

}

#endif
