/*
 * Keeps one text in step across a radio button, an edit and a label, and shows one of them by
 * choice. buildRow() creates the children and must run before the other methods, which use them
 * unchecked. Text from the user arrives through OnSetText() and goes the same way as text set by
 * code. Selection runs the other way: the row only reports it with its id, and the listener
 * answers with SetSelected().
 */
#include "CheckWidget/RadioEditComb.h"

#include "CheckWidget/RadioButton.h"
#include "Label/Label.h"
#include "LineEdit/ValidateLineEdit.h"
#include "ShareTools/ShareTools.h"
#include "Widgets/ToolTip.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QSpacerItem>

namespace kelui {

namespace {

    constexpr int childMinimumWidth = 90;
    constexpr int shownChildMargin = 10;

} // namespace

RadioEditComb::RadioEditComb(QWidget* parent)
    : RadioEditComb(QString(), parent)
{
}

RadioEditComb::RadioEditComb(const QString& text, QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
{
    buildRow();
    // A row built with a text shows it; otherwise a later SetText() with the same text could
    // never bring it to the children.
    SetText(text);
}

RadioEditComb::~RadioEditComb() = default;

void RadioEditComb::buildRow()
{
    m_layout = new QHBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addItem(new QSpacerItem(5, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));

    m_radioButton = new RadioButton(this);
    m_radioButton->setMinimumWidth(childMinimumWidth);
    m_layout->addWidget(m_radioButton);
    connect(m_radioButton, &QAbstractButton::clicked, this, &RadioEditComb::OnSetSelected);

    m_lineEdit = new ValidateLineEdit(this);
    m_lineEdit->setMinimumWidth(childMinimumWidth);
    // Lets eventFilter() see the edit's key presses before the edit does.
    m_lineEdit->installEventFilter(this);
    m_layout->addWidget(m_lineEdit);
    connect(m_lineEdit, &LineEdit::SignalFocusIn, this, &RadioEditComb::OnSetSelected);
    connect(m_lineEdit, &ValidateLineEdit::SignalTextChanged, this, &RadioEditComb::OnSetText);

    m_label = new Label(this);
    m_label->setMinimumWidth(childMinimumWidth);
    m_layout->addWidget(m_label);

    m_layout->addItem(new QSpacerItem(5, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
}

void RadioEditComb::SetShowOption(ShowOption option)
{
    // Repeating the current option also leaves the minimum width alone, even if the frame has been
    // resized since.
    if (option == m_showOption || option == 0)
        return;
    m_showOption = option;

    QWidget* shown = nullptr;
    switch (option) {
    case SHOW_RADIO:
        shown = m_radioButton;
        break;
    case SHOW_EDIT:
        shown = m_lineEdit;
        break;
    case SHOW_LABEL:
        shown = m_label;
        break;
    }
    if (!shown)
        return;
    m_radioButton->setVisible(shown == m_radioButton);
    m_lineEdit->setVisible(shown == m_lineEdit);
    m_label->setVisible(shown == m_label);
    // Taken from the width at this moment and not updated later: a frame 200 pixels wide gives
    // 190.
    shown->setMinimumWidth(width() - shownChildMargin);
}

void RadioEditComb::SetText(const QString& text)
{
    if (text == m_text)
        return;
    // Stored before the children are touched, so that if the edit reports the change back through
    // OnSetText(), the nested call finds an equal text and returns at once.
    m_text = text;
    // The edit is skipped when it already shows the text, i.e. when the user typed it: setting
    // it again would move the cursor to the end and clear the edit's undo history.
    if (m_lineEdit->text() != text)
        m_lineEdit->setText(text);
    m_label->SetText(text);
    m_radioButton->setText(text);
}

QString RadioEditComb::GetText() const { return m_text; }

void RadioEditComb::SetId(int id) { m_id = id; }

int RadioEditComb::GetId() const { return m_id; }

void RadioEditComb::SetSelected(bool on, bool restyle)
{
    m_selected = on;
    // setChecked() does not emit clicked(), so OnSetSelected() is not run and SignalSelected() is
    // not sent from here.
    m_radioButton->setChecked(on);
    if (restyle) {
        // The name has to change before the style is reloaded, since style sheet selectors match
        // on the object name.
        setObjectName(on ? QStringLiteral("SelectRadioEditComb") : QStringLiteral("RadioEditComb"));
        ShareTools::reloadStyle(this);
    }
}

bool RadioEditComb::IsSelected() const { return m_selected; }

void RadioEditComb::ShowTooltip(const QString& text) { ToolTip::ShowText(m_lineEdit->mapToGlobal(QPoint(0, 0)), text, nullptr); }

void RadioEditComb::SetFocus()
{
    switch (m_showOption) {
    case SHOW_RADIO:
        m_radioButton->setFocus();
        break;
    case SHOW_EDIT:
        m_lineEdit->setFocus();
        break;
    case SHOW_LABEL:
        m_label->setFocus();
        break;
    default:
        break;
    }
}

void RadioEditComb::SetValidator(const QValidator* validator) { m_lineEdit->setValidator(validator); }

const QValidator* RadioEditComb::Validator() const { return m_lineEdit->validator(); }

bool RadioEditComb::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->inherits("QLineEdit")) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Select) {
            OnSetText(static_cast<QLineEdit*>(watched)->text());
            // Reporting the key as handled keeps it from the edit and from the parents, so it
            // cannot, for example, trigger a dialog's default button.
            return true;
        }
    }
    return QFrame::eventFilter(watched, event);
}

// Serves both the radio button's click and the edit's focus-in; sender() tells them apart.
// m_selected is not changed here, so IsSelected() keeps its old answer until SetSelected() is
// called.
void RadioEditComb::OnSetSelected()
{
    // A click on the checked radio button unchecks it (it has no siblings to be exclusive with).
    if (sender() == m_radioButton)
        m_radioButton->setChecked(true);
    Q_EMIT SignalSelected(m_id);
}

void RadioEditComb::OnSetText(const QString& text) { SetText(text); }

} // namespace kelui
