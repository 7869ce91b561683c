#ifndef QUILLON_LINEEDIT_MULTISTATELINEEDIT_H
#define QUILLON_LINEEDIT_MULTISTATELINEEDIT_H

#include "quillon_export.h"

#include "LineEdit/LineEdit.h"

#include <QMap>
#include <QMetaType>
#include <QString>

namespace kelui {

/**
 * A line edit with a state for style sheets, published as the string property "state"
 * ("Normal", "Error" or "Tip"). It starts in NORMAL; typing does not change the state.
 */
class QUILLON_EXPORT MultiStateLineEdit : public LineEdit {
    Q_OBJECT
    Q_PROPERTY(QString state READ state WRITE setState NOTIFY stateChanged DESIGNABLE true SCRIPTABLE true STORED true)

public:
    enum State {
        ERROR = 1,
        TIP = 2,
        NORMAL = 3,
    };

    explicit MultiStateLineEdit(QWidget* parent = nullptr);

public Q_SLOTS:
    /** Sets the state and re-polishes the edit; a value that is not a state gives ERROR. */
    void setLineEditState(kelui::MultiStateLineEdit::State state);

Q_SIGNALS:
    /** The state's text, on every state change request, also when the state stays the same. */
    void stateChanged(const QString& text);

protected:
    bool event(QEvent* event) override;

private:
    QString state() const;
    // Names are looked up after upper-casing ("TIP" or "2"); unknown names give ERROR.
    void setState(const QString& name);
    static QString getStringFromEnum(State state);

    State m_state = NORMAL;
    // The state whose look the style sheet last applied: setting the same state again repolishes
    // nothing (a form clears its fields' states whenever it is reset: a thirtieth of the start).
    State m_lookState = NORMAL;
    QMap<QString, State> m_stateNames;
};

} // namespace kelui

Q_DECLARE_METATYPE(kelui::MultiStateLineEdit::State)

#endif
