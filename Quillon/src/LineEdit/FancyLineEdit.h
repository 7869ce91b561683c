#ifndef QUILLON_LINEEDIT_FANCYLINEEDIT_H
#define QUILLON_LINEEDIT_FANCYLINEEDIT_H

#include "quillon_export.h"

#include "LineEdit/LineEdit.h"

#include <QPixmap>
#include <QString>

class QMenu;

namespace kelui {

class FancyLineEditPrivate;

/**
 * A line edit with an optional icon button inside each end. A button shows a pixmap, can carry a
 * tool tip and a drop-down menu, and can fade in and out with the presence of text (auto-hide).
 * Text margins are reserved for the visible buttons so that the text never runs under them.
 *
 * Buttons start hidden, without pixmap, menu or auto-hide. Left and Right are logical sides: in a
 * right-to-left layout the Left button stands at the right end.
 */
class QUILLON_EXPORT FancyLineEdit : public LineEdit {
    Q_OBJECT

public:
    enum Side {
        Left = 0,
        Right = 1,
    };
    Q_ENUM(Side)

    explicit FancyLineEdit(QWidget* parent = nullptr);
    ~FancyLineEdit() override;

    void SetButtonPixmap(Side side, const QPixmap& pixmap);
    /** The pixmap last given for the side; null before the first call. */
    QPixmap ButtonPixmap(Side side) const;

    /** A side with a menu opens it on click instead of emitting a click signal; the caller keeps the menu. */
    void SetButtonMenu(Side side, QMenu* menu);
    QMenu* ButtonMenu(Side side) const;

    /** With a menu set, tabbing onto the side's button opens the menu and leaves the focus in the edit. */
    void SetMenuTabFocusTrigger(Side side, bool on);
    bool HasMenuTabFocusTrigger(Side side) const;

    void SetButtonVisible(Side side, bool visible);
    bool IsButtonVisible(Side side) const;

    /** Also the tool tip that auto-hide buttons show while there is text (one text for both sides). */
    void SetButtonToolTip(Side side, const QString& tip);
    void SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy);

    /** An auto-hide button fades in when text appears and out when the edit empties. */
    void SetAutoHideButton(Side side, bool autoHide);
    bool HasAutoHideButton(Side side) const;

Q_SIGNALS:
    /** A button without a menu was clicked. */
    void SignalButtonClicked(kelui::FancyLineEdit::Side side);
    void SignalLeftButtonClicked();
    void SignalRightButtonClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;

private Q_SLOTS:
    void OnCheckButtons(const QString& text);
    void OnIconClicked();

private:
    void UpdateMargins();
    void UpdateButtonPositions();

    FancyLineEditPrivate* d;
    QString m_oldText;
    QString m_autoHideToolTip;
};

}

#endif
