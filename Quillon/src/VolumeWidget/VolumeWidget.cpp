/*
 * Builds the pop-up frame and keeps one flag for the sound, from which the icon and the slider's
 * enabled state follow. OpenSound() and CloseSound() change the flag, refresh the controls and
 * then emit. A click on the sound button is only passed on and leaves the flag as it is.
 */
#include "VolumeWidget/VolumeWidget.h"

#include "Button/IconToolButton.h"
#include "PublicControlFunc.h"
#include "Slider/Slider.h"

#include <QGridLayout>
#include <QMouseEvent>
#include <QSignalBlocker>

namespace kelui {

// Keeps plain pointers only; the frame given to setupUi() owns the widgets as their parent.
class VolumeWidgetForm {
public:
    void setupUi(QFrame* form);

    QGridLayout* gridLayout = nullptr;
    IconToolButton* m_pVolumnBtn = nullptr;
    Slider* m_pVolumeSlider = nullptr;
};

void VolumeWidgetForm::setupUi(QFrame* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("VolumeWidgetUi"));
    // Just a starting size: the constructor fixes the frame at 27 by 128 afterwards.
    form->resize(80, 151);
    form->setWindowTitle(VolumeWidget::tr("Form"));

    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setHorizontalSpacing(0);
    gridLayout->setVerticalSpacing(4);
    // In the fixed height of 128, with the button at its full 22, the slider gets 128 - 7 - 2 - 4
    // - 22 = 93 pixels.
    gridLayout->setContentsMargins(2, 7, 0, 2);

    m_pVolumnBtn = new IconToolButton(form);
    m_pVolumnBtn->setObjectName(QStringLiteral("m_pVolumnBtn"));
    m_pVolumnBtn->setMaximumSize(22, 22);
    m_pVolumnBtn->setIconSize(QSize(22, 22));
    gridLayout->addWidget(m_pVolumnBtn, 1, 0);

    m_pVolumeSlider = new Slider(form);
    m_pVolumeSlider->setObjectName(QStringLiteral("m_pVolumeSlider"));
    // Matches m_soundOpened, which starts false; the constructor does not call
    // refreshSoundState().
    m_pVolumeSlider->setEnabled(false);
    m_pVolumeSlider->setMaximum(65535);
    m_pVolumeSlider->setOrientation(Qt::Vertical);
    gridLayout->addWidget(m_pVolumeSlider, 0, 0);

    QMetaObject::connectSlotsByName(form);
}

VolumeWidget::VolumeWidget(QWidget* parent)
    : QFrame(parent, Qt::Popup)
    , m_ui(std::make_unique<VolumeWidgetForm>())
{
    m_ui->setupUi(this);
    // Lets the pop-up take font and palette from its parent, which a separate window does not do
    // by default.
    setAttribute(Qt::WA_WindowPropagation);
    setFixedSize(27, 128);
    connect(m_ui->m_pVolumeSlider, &QAbstractSlider::valueChanged, this, &VolumeWidget::SignalVolumeValueChanged);
    connect(m_ui->m_pVolumnBtn, &QAbstractButton::clicked, this, &VolumeWidget::SignalSoundBtnClicked);
}

// Defaulted here, where VolumeWidgetForm is complete, as the unique_ptr needs to delete it.
VolumeWidget::~VolumeWidget() = default;

void VolumeWidget::OpenSound()
{
    if (m_soundOpened)
        return;
    m_soundOpened = true;
    // Comes before the signal, because VolumeButton reads GetSoundBtnIcon() while handling it.
    refreshSoundState();
    Q_EMIT SignalSoundOpened(true);
}

void VolumeWidget::CloseSound()
{
    if (!m_soundOpened)
        return;
    m_soundOpened = false;
    refreshSoundState();
    Q_EMIT SignalSoundOpened(false);
}

bool VolumeWidget::IsSoundOpened() const { return m_soundOpened; }

void VolumeWidget::SetVolumeValue(int value) { m_ui->m_pVolumeSlider->setValue(value); }

int VolumeWidget::GetVolumeValue() const { return m_ui->m_pVolumeSlider->value(); }

QIcon VolumeWidget::GetSoundBtnIcon() const { return m_ui->m_pVolumnBtn->icon(); }

void VolumeWidget::SetOpenSoundIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    refreshSoundState();
}

QIcon VolumeWidget::GetOpenSoundIcon() const { return m_iconOpen; }

void VolumeWidget::SetCloseSoundIcon(const QIcon& icon)
{
    m_iconClose = icon;
    refreshSoundState();
}

QIcon VolumeWidget::GetCloseSoundIcon() const { return m_iconClose; }

// With the slider's signals blocked, SignalVolumeValueChanged does not go out, so a value reported
// from outside is not echoed back.
void VolumeWidget::OnVolumeValueChanged(int value)
{
    const QSignalBlocker blocker(m_ui->m_pVolumeSlider);
    m_ui->m_pVolumeSlider->setValue(value);
}

// Signals stay active here: a range that cuts off the current value moves it and reports the
// change, so 60000 under a new range of 0 to 1000 becomes 1000.
void VolumeWidget::OnVolumeRangeChanged(int minimum, int maximum) { m_ui->m_pVolumeSlider->setRange(minimum, maximum); }

void VolumeWidget::refreshSoundState()
{
    m_ui->m_pVolumnBtn->setIcon(m_soundOpened ? m_iconOpen : m_iconClose);
    m_ui->m_pVolumeSlider->setEnabled(m_soundOpened);
}

void VolumeWidget::mousePressEvent(QMouseEvent* event)
{
    // A press on the button that opened the pop-up closes it; delivered again, it would reopen it. Set
    // per press: once set for good, a later press elsewhere would no longer reach its target.
    const bool onOpener = parentWidget() && QRect(parentWidget()->mapToGlobal(QPoint(0, 0)), parentWidget()->size()).contains(event->globalPos());
    setAttribute(Qt::WA_NoMouseReplay, onOpener);
    // Comes after the attribute, since the base class closes the pop-up for a press outside it and
    // the attribute must be set by then.
    QFrame::mousePressEvent(event);
}

void VolumeWidget::resizeEvent(QResizeEvent* event)
{
    QFrame::resizeEvent(event);
    // The mask does not follow the size by itself, so it is made anew from the current rectangle.
    setMask(RoundedRect(rect(), 2));
}

}
