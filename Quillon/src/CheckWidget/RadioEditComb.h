#ifndef QUILLON_CHECKWIDGET_RADIOEDITCOMB_H
#define QUILLON_CHECKWIDGET_RADIOEDITCOMB_H

#include "quillon_export.h"

#include <QFrame>
#include <QString>

class QHBoxLayout;
class QValidator;

namespace kelui {

class Label;
class RadioButton;
class ValidateLineEdit;

/**
 * One row of a choice list that shows its choice as a radio button, an editable line or a fixed
 * label. All three are shown until the first SetShowOption(), then only the chosen one.
 *
 * Clicking the radio button checks it and emits SignalSelected(); a focus-in of the line edit
 * emits SignalSelected() without checking anything, so the listener decides with SetSelected().
 * Text typed into the edit becomes the row's text; Return, Enter or Select in the edit takes its
 * text as well and goes no further.
 */
class QUILLON_EXPORT RadioEditComb : public QFrame {
    Q_OBJECT

public:
    /** 0 is "none chosen". */
    enum ShowOption {
        SHOW_RADIO = 1,
        SHOW_EDIT = 2,
        SHOW_LABEL = 3,
    };
    Q_ENUM(ShowOption)

    explicit RadioEditComb(QWidget* parent = nullptr);
    /** The row with text shown in its radio button, edit and label. */
    explicit RadioEditComb(const QString& text, QWidget* parent = nullptr);
    ~RadioEditComb() override;

    /**
     * Shows only the child of option, at least as wide as the frame less 10 pixels. 0 and the
     * current option change nothing; any other value is stored and changes nothing else.
     */
    void SetShowOption(ShowOption option);

    /** Gives the text to the edit, the label and the radio button; an equal text changes nothing. */
    void SetText(const QString& text);
    QString GetText() const;

    /** The id that SignalSelected() carries; -1 by default. */
    void SetId(int id);
    int GetId() const;

    /**
     * Checks or unchecks the radio button. With restyle the frame is renamed "SelectRadioEditComb"
     * or "RadioEditComb" and polished again, so that style sheets for these names apply.
     */
    void SetSelected(bool on, bool restyle);
    bool IsSelected() const;

    /** Shows text with the toolkit's tool tip at the edit's top-left corner. */
    void ShowTooltip(const QString& text);
    /** Gives the keyboard focus to the shown child; to nothing before an option is chosen. */
    void SetFocus();

    /** The edit's validator; the row does not take ownership. */
    void SetValidator(const QValidator* validator);
    const QValidator* Validator() const;

Q_SIGNALS:
    void SignalSelected(int id);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void OnSetSelected();
    void OnSetText(const QString& text);

private:
    void buildRow();

    int m_showOption = 0;
    QHBoxLayout* m_layout = nullptr;
    RadioButton* m_radioButton = nullptr;
    ValidateLineEdit* m_lineEdit = nullptr;
    Label* m_label = nullptr;
    QString m_text;
    int m_id = -1;
    bool m_selected = false;
};

} // namespace kelui

#endif
