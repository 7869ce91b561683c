#ifndef QUILLON_BUTTON_MULTISTATEPUSHBUTTON_H
#define QUILLON_BUTTON_MULTISTATEPUSHBUTTON_H

#include "quillon_export.h"

#include <QMap>
#include <QMetaType>
#include <QPushButton>
#include <QString>

namespace kelui {

/**
 * A push button with a state for style sheets, published as the string property "state"
 * ("Normal", "Error" or "Tip"). It starts in NORMAL.
 */
class QUILLON_EXPORT MultiStatePushButton : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged)

public:
    enum State {
        ERROR = 1,
        TIP = 2,
        NORMAL = 3,
    };

    explicit MultiStatePushButton(QWidget* parent = nullptr);

public Q_SLOTS:
    /** Sets the state and re-polishes the button; a value that is not a state gives ERROR. */
    void setButtonState(kelui::MultiStatePushButton::State state);

Q_SIGNALS:
    /** The state's text, on every state change request, also when the state stays the same. */
    void stateChanged(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    QString state() const;
    // Keys are looked up after upper-casing ("TIP" or "2"); unknown keys give ERROR.
    void setState(const QString& key);

    State m_state = NORMAL;
    // The state whose look the style sheet last applied: setting the same state again repolishes
    // nothing (a form clears its fields' states whenever it is reset: a thirtieth of the start).
    State m_lookState = NORMAL;
    QMap<QString, State> m_stateKeys;
};

} // namespace kelui

Q_DECLARE_METATYPE(kelui::MultiStatePushButton::State)

#endif
