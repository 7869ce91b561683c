/*
 * Joins a filter edit and a search button in one row and turns their signals into two of its own,
 * one for a changed filter and one for a requested search. A separate form class creates and lays
 * out the children, and the widget's methods reach them through it, so setupUi() has to run before
 * anything else touches m_ui.
 */
#include "LineEdit/SearchLineEdit.h"

#include "Button/PushButton.h"
#include "LineEdit/FilterLineEdit.h"
#include "LineEdit/RegExpValidator.h"

#include <QGridLayout>

namespace kelui {

// Holds plain pointers and owns nothing: the widgets and the layout are children of the form
// passed to setupUi() and are destroyed with it.
class SearchLineEditForm {
public:
    void setupUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    FilterLineEdit* m_pFilterLineEdit = nullptr;
    PushButton* m_pSearchBtn = nullptr;
};

void SearchLineEditForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("SearchLineEditUi"));
    form->resize(311, 23);
    form->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Minimum and maximum height are both 23, which fixes the height, while the width may grow
    // from 0 without a practical limit.
    form->setMinimumSize(0, 23);
    form->setMaximumSize(QWIDGETSIZE_MAX, 23);
    form->setWindowTitle(SearchLineEdit::tr("Form"));

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);

    m_pFilterLineEdit = new FilterLineEdit(form);
    m_pFilterLineEdit->setObjectName(QStringLiteral("m_pFilterLineEdit"));
    m_pFilterLineEdit->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    gridLayout->addWidget(m_pFilterLineEdit, 0, 0);

    m_pSearchBtn = new PushButton(form);
    m_pSearchBtn->setObjectName(QStringLiteral("m_pSearchBtn"));
    m_pSearchBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    // Equal minimum and maximum widths pin the button to 23 pixels; with no margins in a form 23
    // high it becomes a square that the 23 by 23 icon can fill.
    m_pSearchBtn->setMinimumSize(23, 0);
    m_pSearchBtn->setMaximumSize(23, QWIDGETSIZE_MAX);
    m_pSearchBtn->setText(QString());
    m_pSearchBtn->setIconSize(QSize(23, 23));
    gridLayout->addWidget(m_pSearchBtn, 0, 1);

    // Qt matches slots named on_object_signal against child object names, so this has to come
    // after the children are created and named.
    QMetaObject::connectSlotsByName(form);
}

SearchLineEdit::SearchLineEdit(QWidget* parent)
    : QWidget(parent)
    , m_ui(new SearchLineEditForm)
{
    m_ui->setupUi(this);
    m_ui->m_pFilterLineEdit->setPlaceholderText(tr("Search..."));
    connect(m_ui->m_pFilterLineEdit, &FilterLineEdit::SignalFilterChanged, this, &SearchLineEdit::SignalFilterChanged);
    // Return and the button lead to the same signal, which carries no text; a receiver reads it
    // with GetCurrentFilterText().
    connect(m_ui->m_pFilterLineEdit, &QLineEdit::returnPressed, this, &SearchLineEdit::SignalSearch);
    connect(m_ui->m_pSearchBtn, &QAbstractButton::clicked, this, &SearchLineEdit::SignalSearch);
}

// Defined here because the unique_ptr needs the complete SearchLineEditForm to delete it, and the
// header only declares that class.
SearchLineEdit::~SearchLineEdit() = default;

void SearchLineEdit::SetPlaceholderText(const QString& text) { m_ui->m_pFilterLineEdit->setPlaceholderText(text); }

QString SearchLineEdit::GetCurrentFilterText() const { return m_ui->m_pFilterLineEdit->text(); }

void SearchLineEdit::SetTooltipToLineEdit(const QString& tip) { m_ui->m_pFilterLineEdit->setToolTip(tip); }

void SearchLineEdit::SetSelectContent(int start, int length) { m_ui->m_pFilterLineEdit->setSelection(start, length); }

void SearchLineEdit::SetFocusToLineEdit() { m_ui->m_pFilterLineEdit->setFocus(); }

bool SearchLineEdit::LineEditHasFocus() const { return m_ui->m_pFilterLineEdit->hasFocus(); }

void SearchLineEdit::SetFocusToButton() { m_ui->m_pSearchBtn->setFocus(); }

void SearchLineEdit::ClearFilterText() { m_ui->m_pFilterLineEdit->clear(); }

// The limit lasts only as long as the validator's owner: once parent is destroyed, the edit
// accepts text of any byte length again.
void SearchLineEdit::SetMaxLineEditLength(int maxBytes, QObject* parent)
{
    // QLineEdit does not own its validator: a parentless one would never be freed.
    m_ui->m_pFilterLineEdit->setValidator(new RegExpValidator(maxBytes, parent ? parent : m_ui->m_pFilterLineEdit));
}

}
