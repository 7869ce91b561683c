#ifndef QUILLON_LINEEDIT_SEARCHEDIT_H
#define QUILLON_LINEEDIT_SEARCHEDIT_H

#include "quillon_export.h"

#include <QFrame>
#include <QPointer>
#include <QString>

class QHBoxLayout;

namespace kelui {

class LineEdit;
class ToolButton;

/**
 * A frame holding a search button and a line edit side by side, 28 pixels high. Its own
 * layoutDirection property (hiding QWidget's for the frame) puts the button first for
 * left-to-right and the edit first for right-to-left.
 */
class QUILLON_EXPORT SearchEdit : public QFrame {
    Q_OBJECT
    Q_PROPERTY(Qt::LayoutDirection layoutDirection READ layoutDirection WRITE setLayoutDirection NOTIFY layoutDirectionChanged
            DESIGNABLE true SCRIPTABLE true STORED true)

public:
    explicit SearchEdit(QWidget* parent = nullptr);
    ~SearchEdit() override;

    /** The edit's text; empty once a caller deleted the edit. */
    QString text() const;
    /** The edit and the button; null once a caller deleted them, and the frame goes on with what is left. */
    LineEdit* lineEdit() const;
    ToolButton* searchButton() const;

    Qt::LayoutDirection layoutDirection() const;
    /** Rearranges button and edit; emits layoutDirectionChanged() on every call, changed or not. */
    void setLayoutDirection(Qt::LayoutDirection direction);

public Q_SLOTS:
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged(const QString& text);
    void signalButtonSearch();
    void layoutDirectionChanged(Qt::LayoutDirection direction);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QHBoxLayout* m_layout;
    QPointer<ToolButton> m_searchButton;
    QPointer<LineEdit> m_lineEdit;
    Qt::LayoutDirection m_layoutDirection = Qt::LeftToRight;
};

}

#endif
