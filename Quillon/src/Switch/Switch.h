#ifndef QUILLON_SWITCH_SWITCH_H
#define QUILLON_SWITCH_SWITCH_H

#include "quillon_export.h"

#include "Widgets/Widget.h"

#include <QIcon>
#include <QString>

class QHBoxLayout;
class QPushButton;

namespace kelui {

/**
 * An ON/OFF switch made of two checkable push buttons that act as one exclusive pair: clicking
 * either one moves the switch to it, clicking the checked one changes nothing. Style sheets see
 * the state as the string property "checked" ("ON" or "OFF"). Named "Switcher" unless it already
 * has a name; the buttons read "ON" and "OFF", untranslated.
 *
 * Writing the property "checked" from outside changes the state and emits its signals but leaves
 * the buttons as they are; setSwitch() moves both.
 */
class QUILLON_EXPORT Switch : public Widget {
    Q_OBJECT
    Q_PROPERTY(QString checked READ checked WRITE setChecked NOTIFY checkedChanged)

public:
    /** A switch that is on. */
    explicit Switch(QWidget* parent = nullptr);
    explicit Switch(bool on, QWidget* parent = nullptr);
    ~Switch() override;

    bool isChecked() const;

    void setOnText(const QString& text);
    void setOffText(const QString& text);
    /** The ON button's icon, shown size by size pixels. */
    void setOnIcon(const QIcon& icon, int size);
    /** The OFF button's icon, shown size by size pixels. */
    void setOffIcon(const QIcon& icon, int size);

public Q_SLOTS:
    /** Moves the buttons and the state; the signals follow only a change of state. */
    void setSwitch(bool on);
    void switchOn();
    void switchOff();

Q_SIGNALS:
    /** "ON" or "OFF"; emitted first on every change of state. */
    void checkedChanged(const QString& checked);
    void signalSwitch(bool on);
    void signalON();
    void signalOFF();

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void onBtnsToggled(bool);

private:
    void initUI();
    QString checked() const;
    void setChecked(const QString& text);

    QHBoxLayout* m_layout = nullptr;
    QPushButton* m_btnON = nullptr;
    QPushButton* m_btnOFF = nullptr;
    bool m_checked;
};

} // namespace kelui

#endif
