#ifndef QUILLON_VOLUMEWIDGET_VOLUMEBUTTON_H
#define QUILLON_VOLUMEWIDGET_VOLUMEBUTTON_H

#include "quillon_export.h"

#include <QIcon>
#include <QToolButton>

namespace kelui {

class VolumeWidget;

/**
 * A tool button for sound. A press pops up a vertical volume slider (0 to 65535) with a sound on/off
 * button under it, centred above the button and kept on screen. The button shows the open or the
 * closed icon and forwards volume changes. A click on the pop-up's sound button only asks, through
 * SignalSoundOpened(), for the opposite state; the owner switches with OpenSound() or CloseSound(),
 * after which SignalSoundOpened() reports the new state. The sound starts closed, the slider disabled.
 */
class QUILLON_EXPORT VolumeButton : public QToolButton {
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit VolumeButton(QWidget* parent = nullptr);
    ~VolumeButton() override;

    /** Sets the slider; SignalVolumeValueChanged() follows when the value changes. */
    void SetVolumeValue(int value);
    int GetVolumeValue() const;
    void OpenSound();
    void CloseSound();
    bool IsSoundOpened() const;
    /** The icon shown while the sound is opened; the button's icon follows at once. */
    void SetOpenSoundIcon(const QIcon& icon);
    QIcon GetOpenSoundIcon() const;
    /** The icon shown while the sound is closed; with none, the button keeps the pop-up's icon. */
    void SetCloseSoundIcon(const QIcon& icon);
    QIcon GetCloseSoundIcon() const;
    /** Shows the pop-up centred above the button, brought onto the screen. */
    void PopupVolumeWidget();

Q_SIGNALS:
    void SignalVolumeValueChanged(int value);
    void SignalSoundOpened(bool opened);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private Q_SLOTS:
    void OnSoundOpenedChanged(bool opened);
    void OnSoundBtnClicked();

private:
    VolumeWidget* m_volumeWidget;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

}

#endif
