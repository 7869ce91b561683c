/*
 * Pairs a slider, which holds the value, with a number field that mirrors it as text. Slider
 * changes reach the field through OnSliderValueChanged(), and typed text reaches the slider
 * through OnTextEditChanged(). The range is kept both in the slider and in the field's validator,
 * so the range setters write both. SliderLineEditForm builds the child widgets and their
 * connections.
 */
#include "Slider/SliderLineEdit.h"

#include "LineEdit/IntValidator.h"
#include "LineEdit/LineEdit.h"
#include "Slider/Slider.h"

#include <QGridLayout>
#include <QSignalBlocker>

namespace kelui {

// Holds plain pointers: the layout and widgets belong to the form as Qt children, so destroying
// this object deletes none of them.
class SliderLineEditForm {
public:
    void setupUi(SliderLineEdit* form);

    QGridLayout* gridLayout = nullptr;
    Slider* horizontalSlider = nullptr;
    LineEdit* lineEdit = nullptr;
};

void SliderLineEditForm::setupUi(SliderLineEdit* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("UiSliderLineEditClass"));
    form->resize(256, 24);
    form->setWindowTitle(SliderLineEdit::tr("Form"));

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    gridLayout->setVerticalSpacing(8);

    horizontalSlider = new Slider(Qt::Horizontal, form);
    horizontalSlider->setObjectName(QStringLiteral("horizontalSlider"));
    QSizePolicy sliderPolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    sliderPolicy.setHeightForWidth(horizontalSlider->sizePolicy().hasHeightForWidth());
    horizontalSlider->setSizePolicy(sliderPolicy);
    gridLayout->addWidget(horizontalSlider, 0, 0);

    lineEdit = new LineEdit(form);
    lineEdit->setObjectName(QStringLiteral("lineEdit"));
    lineEdit->setMinimumSize(35, 0);
    lineEdit->setMaximumSize(35, QWIDGETSIZE_MAX);
    lineEdit->setText(QString());
    gridLayout->addWidget(lineEdit, 0, 1);

    QObject::connect(horizontalSlider, &QAbstractSlider::valueChanged, form, &SliderLineEdit::OnSliderValueChanged);
    // textEdited() is emitted for the user's edits and not for setText(), so writing the slider's
    // value into the field does not come back here.
    QObject::connect(lineEdit, &QLineEdit::textEdited, form, &SliderLineEdit::OnTextEditChanged);
    // Connects only slots named in the on_object_signal pattern. The two slots above are not,
    // hence their explicit connections.
    QMetaObject::connectSlotsByName(form);
}

SliderLineEdit::SliderLineEdit(QWidget* parent)
    : QFrame(parent)
    , m_ui(std::make_unique<SliderLineEditForm>())
{
    m_ui->setupUi(this);
    // No valueChanged() has been emitted yet, so the first number is written by hand.
    m_ui->lineEdit->setText(QString::number(m_ui->horizontalSlider->value()));
    m_validator = new IntValidator(m_ui->horizontalSlider->minimum(), m_ui->horizontalSlider->maximum(), this);
    m_ui->lineEdit->setValidator(m_validator);
}

// Defined here, where SliderLineEditForm is complete, as the unique_ptr needs the full type to
// delete it.
SliderLineEdit::~SliderLineEdit() = default;

void SliderLineEdit::SetMinimum(int minimum)
{
    m_validator->setBottom(minimum);
    // May move the value too: at value 0, a new minimum of 5 takes the slider to 5, and its signal
    // rewrites the field.
    m_ui->horizontalSlider->setMinimum(minimum);
}

void SliderLineEdit::SetMaximum(int maximum)
{
    m_validator->setTop(maximum);
    m_ui->horizontalSlider->setMaximum(maximum);
}

void SliderLineEdit::SetRange(int minimum, int maximum)
{
    m_validator->setRange(minimum, maximum);
    m_ui->horizontalSlider->setRange(minimum, maximum);
}

int SliderLineEdit::Minimum() const { return m_ui->horizontalSlider->minimum(); }

int SliderLineEdit::Maximum() const { return m_ui->horizontalSlider->maximum(); }

void SliderLineEdit::SetValue(int value) { m_ui->horizontalSlider->setValue(value); }

int SliderLineEdit::GetValue() const { return m_ui->horizontalSlider->value(); }

void SliderLineEdit::SetEditEnable(bool on) { m_ui->lineEdit->setReadOnly(!on); }

void SliderLineEdit::OnSliderValueChanged(int value) { m_ui->lineEdit->setText(QString::number(value)); }

void SliderLineEdit::OnTextEditChanged(const QString& text)
{
    const int typed = text.toInt();
    const int clamped = qMin(qMax(typed, Minimum()), Maximum());
    {
        // Silent, or the slider would write the number back into the field while it is being typed.
        const QSignalBlocker blocker(m_ui->horizontalSlider);
        m_ui->horizontalSlider->setValue(clamped);
    }
    // The field is rewritten only when the number was changed, which leaves the typed text and
    // cursor alone otherwise. In a range of 0 to 99 an emptied field reads as 0 and stays empty;
    // in a range of 10 to 99 it becomes 10.
    if (clamped != typed)
        m_ui->lineEdit->setText(QString::number(clamped));
}

}
