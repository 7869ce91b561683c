/*
 * Puts a sound button in front of a pop-up VolumeWidget, which holds the sound state and the
 * volume; calls on the button go straight to it. State changes come back as signals: the pop-up
 * switches, the button picks its icon, then sends the signal on.
 */
#include "VolumeWidget/VolumeButton.h"

#include "PublicControlFunc.h"
#include "VolumeWidget/VolumeWidget.h"

namespace kelui {

VolumeButton::VolumeButton(QWidget* parent)
    : QToolButton(parent)
    , m_volumeWidget(new VolumeWidget(this))
{
    // Set by hand once, because the pop-up emits nothing for the state it starts in.
    OnSoundOpenedChanged(m_volumeWidget->IsSoundOpened());
    connect(m_volumeWidget, &VolumeWidget::SignalVolumeValueChanged, this, &VolumeButton::SignalVolumeValueChanged);
    connect(m_volumeWidget, &VolumeWidget::SignalSoundBtnClicked, this, &VolumeButton::OnSoundBtnClicked);
    // The icon first, then the owner hears of the new state.
    connect(m_volumeWidget, &VolumeWidget::SignalSoundOpened, this, &VolumeButton::OnSoundOpenedChanged);
    connect(m_volumeWidget, &VolumeWidget::SignalSoundOpened, this, &VolumeButton::SignalSoundOpened);
}

VolumeButton::~VolumeButton() = default;

void VolumeButton::SetVolumeValue(int value) { m_volumeWidget->SetVolumeValue(value); }

int VolumeButton::GetVolumeValue() const { return m_volumeWidget->GetVolumeValue(); }

void VolumeButton::OpenSound() { m_volumeWidget->OpenSound(); }

void VolumeButton::CloseSound() { m_volumeWidget->CloseSound(); }

bool VolumeButton::IsSoundOpened() const { return m_volumeWidget->IsSoundOpened(); }

void VolumeButton::SetOpenSoundIcon(const QIcon& icon)
{
    m_iconOpen = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

QIcon VolumeButton::GetOpenSoundIcon() const { return m_iconOpen; }

void VolumeButton::SetCloseSoundIcon(const QIcon& icon)
{
    m_iconClose = icon;
    OnSoundOpenedChanged(IsSoundOpened());
}

QIcon VolumeButton::GetCloseSoundIcon() const { return m_iconClose; }

// The pop-up's own icon is the fallback, replaced by the button's icon for that state if one is
// set. The pop-up refreshes before it emits, so the fallback already belongs to the new state.
void VolumeButton::OnSoundOpenedChanged(bool opened)
{
    if (!m_volumeWidget)
        return;
    QIcon icon = m_volumeWidget->GetSoundBtnIcon();
    if (opened && !m_iconOpen.isNull())
        icon = m_iconOpen;
    else if (!opened && !m_iconClose.isNull())
        icon = m_iconClose;
    setIcon(icon);
}

void VolumeButton::OnSoundBtnClicked() { Q_EMIT SignalSoundOpened(!IsSoundOpened()); }

// With the pop-up 27 by 128, a button 40 wide gives x = 13 / 2 = 6, one 20 wide gives x = -7 / 2 =
// -3, and y is -128.
void VolumeButton::PopupVolumeWidget()
{
    // Centred above the button, touching it; the division truncates toward zero.
    const QPoint local(rect().left() + (width() - m_volumeWidget->width()) / 2, rect().top() - m_volumeWidget->height());
    // Global coordinates, because the pop-up is a window of its own.
    const QRect wanted(mapToGlobal(local), m_volumeWidget->size());
    m_volumeWidget->move(GetAvailableGeometry(wanted, this).topLeft());
    m_volumeWidget->show();
}

void VolumeButton::mousePressEvent(QMouseEvent* event)
{
    QToolButton::mousePressEvent(event);
    PopupVolumeWidget();
}

// As a separate window, the pop-up would stay on screen when the button is hidden.
void VolumeButton::hideEvent(QHideEvent* event)
{
    m_volumeWidget->hide();
    QToolButton::hideEvent(event);
}

}
