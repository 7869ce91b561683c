#ifndef QUILLON_WIDGETS_PASSWORDSTRENGTRHWIDGET_H
#define QUILLON_WIDGETS_PASSWORDSTRENGTRHWIDGET_H

#include "Widgets/Widget.h"

#include <QColor>

namespace kelui {

/**
 * A bar of three equal segments showing a password's strength, which the caller decides: one lit
 * segment for Weak, two for Medium, three for Strong, over a background in lowLevelColor. In
 * LevelColor mode every lit segment takes the colour of the current level; SegmentColors gives each
 * segment its own level's colour; LowLevelAsWeak draws LowLevel as Weak. The modes are bits and
 * combine. Every setter emits its change signal, also when the value stays the same.
 *
 * Signals, slots and properties name the enumerations as the class itself does, so that callers
 * connect with SIGNAL(passwordStrengthChanged(PasswordStrength)); the types are registered under
 * those names, their class-scoped names and their full names, so that queued connections, signal
 * spies and style sheets resolve them.
 */
class QUILLON_EXPORT PasswordStrengtrhWidget : public Widget {
    Q_OBJECT
    Q_PROPERTY(QColor lowLevelColor READ lowLevelColor WRITE setLowLevelColor NOTIFY lowLevelColorChanged)
    Q_PROPERTY(QColor weakColor READ weakColor WRITE setWeakColor NOTIFY weakColorChanged)
    Q_PROPERTY(QColor mediumColor READ mediumColor WRITE setMediumColor NOTIFY mediumColorChanged)
    Q_PROPERTY(QColor strongColor READ strongColor WRITE setStrongColor NOTIFY strongColorChanged)
    Q_PROPERTY(PasswordStrength passwordStrength READ passwordStrength WRITE setPasswordStrength NOTIFY passwordStrengthChanged)
    Q_PROPERTY(DisplayMode displayMode READ displayMode WRITE setDisplayMode NOTIFY displayModeChanged)

public:
    enum PasswordStrength {
        LowLevel = 0x111,
        Weak = 0x110,
        Medium = 0x10,
        Strong = 0x100,
    };
    Q_ENUM(PasswordStrength)

    enum DisplayMode {
        LowLevelAsWeak = 0x1,
        SegmentColors = 0x100,
        LevelColor = 0x1000,
    };
    Q_ENUM(DisplayMode)

    /** Transparent background, red, yellow and green segments, LowLevel, LevelColor. */
    explicit PasswordStrengtrhWidget(QWidget* parent = nullptr);
    PasswordStrengtrhWidget(
        QColor lowLevelColor, QColor weakColor, QColor mediumColor, QColor strongColor, PasswordStrength strength, DisplayMode mode, QWidget* parent);
    ~PasswordStrengtrhWidget() override;

    QColor lowLevelColor() const;
    QColor weakColor() const;
    QColor mediumColor() const;
    QColor strongColor() const;
    PasswordStrength passwordStrength() const;
    DisplayMode displayMode() const;

public Q_SLOTS:
    void setLowLevelColor(QColor color);
    void setWeakColor(QColor color);
    void setMediumColor(QColor color);
    void setStrongColor(QColor color);
    void setPasswordStrength(PasswordStrength strength);
    void setDisplayMode(DisplayMode mode);

Q_SIGNALS:
    void lowLevelColorChanged(QColor color);
    void weakColorChanged(QColor color);
    void mediumColorChanged(QColor color);
    void strongColorChanged(QColor color);
    void passwordStrengthChanged(PasswordStrength strength);
    void displayModeChanged(DisplayMode mode);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    template <typename Value, typename Signal> void store(Value& field, Value value, Signal changed);

    QColor m_lowLevelColor;
    QColor m_weakColor;
    QColor m_mediumColor;
    QColor m_strongColor;
    PasswordStrength m_passwordStrength;
    DisplayMode m_displayMode;
};

}

#endif
