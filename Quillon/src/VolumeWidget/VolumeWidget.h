#ifndef QUILLON_VOLUMEWIDGET_VOLUMEWIDGET_H
#define QUILLON_VOLUMEWIDGET_VOLUMEWIDGET_H

#include <QFrame>
#include <QIcon>

#include <memory>

namespace kelui {

class VolumeWidgetForm;

/**
 * The pop-up of VolumeButton: a vertical volume slider "m_pVolumeSlider" (0 to 65535) over a sound
 * button "m_pVolumnBtn". The slider is enabled only while the sound is opened; the sound button shows
 * the open or the closed icon. Internal to the toolkit.
 */
class VolumeWidget : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QIcon m_iconOpen READ GetOpenSoundIcon WRITE SetOpenSoundIcon)
    Q_PROPERTY(QIcon m_iconClose READ GetCloseSoundIcon WRITE SetCloseSoundIcon)

public:
    explicit VolumeWidget(QWidget* parent = nullptr);
    ~VolumeWidget() override;

    /** Nothing when already opened; else opens, refreshes and emits SignalSoundOpened(true). */
    void OpenSound();
    /** Nothing when already closed; else closes, refreshes and emits SignalSoundOpened(false). */
    void CloseSound();
    bool IsSoundOpened() const;
    /** Sets the slider with its signals active. */
    void SetVolumeValue(int value);
    int GetVolumeValue() const;
    QIcon GetSoundBtnIcon() const;

    void SetOpenSoundIcon(const QIcon& icon);
    QIcon GetOpenSoundIcon() const;
    void SetCloseSoundIcon(const QIcon& icon);
    QIcon GetCloseSoundIcon() const;

public Q_SLOTS:
    /** Sets the slider silently. */
    void OnVolumeValueChanged(int value);
    void OnVolumeRangeChanged(int minimum, int maximum);

Q_SIGNALS:
    void SignalVolumeValueChanged(int value);
    void SignalSoundOpened(bool opened);
    void SignalSoundBtnClicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void refreshSoundState();

    std::unique_ptr<VolumeWidgetForm> m_ui;
    bool m_soundOpened = false;
    QIcon m_iconOpen;
    QIcon m_iconClose;
};

}

#endif
