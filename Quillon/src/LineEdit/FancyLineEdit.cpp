/*
 * Lays two icon buttons as child widgets over the ends of a line edit. The buttons, menus and
 * flags live in a helper object, in arrays indexed by Side, and the helper also filters the
 * buttons' events. Text changes and the setters that affect the space go to UpdateMargins(), which
 * derives the text margins and then calls UpdateButtonPositions(), which reads those margins back.
 * Clicks arrive in OnIconClicked(), which opens the side's menu or emits the signals.
 */
#include "LineEdit/FancyLineEdit.h"

#include "Button/IconButton.h"
#include "Core/PixmapSize.h"

#include <QCursor>
#include <QEvent>
#include <QMenu>
#include <QPointer>
#include <QStyle>

namespace kelui {

// Parented to the edit, so QObject deletes it together with the edit and the edit's destructor has
// nothing to do.
class FancyLineEditPrivate : public QObject {
public:
    explicit FancyLineEditPrivate(FancyLineEdit* parent);

    bool eventFilter(QObject* obj, QEvent* event) override;

    FancyLineEdit* m_lineEdit;
    QPixmap m_pixmaps[2];
    // Borrowed pointers: a menu must be replaced or reset to null here before it is destroyed.
    QMenu* m_menus[2] = { nullptr, nullptr };
    bool m_menuTabFocusTrigger[2] = { false, false };
    IconButton* m_iconButtons[2];
    // The visibility asked for, kept apart from isVisible(), which is false for a button as long
    // as the edit itself is not shown.
    bool m_iconVisible[2] = { false, false };
};

FancyLineEditPrivate::FancyLineEditPrivate(FancyLineEdit* parent)
    : QObject(parent)
    , m_lineEdit(parent)
{
    for (IconButton*& button : m_iconButtons) {
        button = new IconButton(parent);
        button->setCursor(Qt::ArrowCursor);
        button->installEventFilter(this);
        button->hide();
        button->SetOpenAnimation(false);
    }
}

// Turns focus reaching a button into an open menu. The focus goes back to the edit before exec()
// blocks, and returning true keeps the event from the button.
bool FancyLineEditPrivate::eventFilter(QObject* obj, QEvent* event)
{
    int side = -1;
    for (int i = 0; i < 2; ++i) {
        if (obj == m_iconButtons[i])
            side = i;
    }
    if (side < 0 || event->type() != QEvent::FocusIn || !m_menuTabFocusTrigger[side] || !m_menus[side])
        return QObject::eventFilter(obj, event);

    IconButton* const button = m_iconButtons[side];
    m_lineEdit->setFocus();
    m_menus[side]->exec(button->mapToGlobal(button->rect().center()));
    return true;
}

namespace {

    int pixmapWidth(const QPixmap& pixmap) { return LogicalPixmapSize(pixmap).width(); }

}

FancyLineEdit::FancyLineEdit(QWidget* parent)
    : LineEdit(parent)
    , d(new FancyLineEditPrivate(this))
{
    ensurePolished();
    UpdateMargins();
    connect(this, &QLineEdit::textChanged, this, &FancyLineEdit::OnCheckButtons);
    for (IconButton* button : d->m_iconButtons)
        connect(button, &QAbstractButton::clicked, this, &FancyLineEdit::OnIconClicked);
}

FancyLineEdit::~FancyLineEdit() = default;

void FancyLineEdit::SetButtonPixmap(Side side, const QPixmap& pixmap)
{
    d->m_pixmaps[side] = pixmap;
    d->m_iconButtons[side]->SetPixmap(pixmap);
    UpdateMargins();
    UpdateButtonPositions();
    update();
}

QPixmap FancyLineEdit::ButtonPixmap(Side side) const { return d->m_pixmaps[side]; }

void FancyLineEdit::SetButtonMenu(Side side, QMenu* menu)
{
    d->m_menus[side] = menu;
    d->m_iconButtons[side]->SetIconOpacity(1.0f);
}

QMenu* FancyLineEdit::ButtonMenu(Side side) const { return d->m_menus[side]; }

void FancyLineEdit::SetMenuTabFocusTrigger(Side side, bool on)
{
    if (d->m_menuTabFocusTrigger[side] == on)
        return;
    d->m_menuTabFocusTrigger[side] = on;
    // The event filter waits for a FocusIn, which the Tab key delivers only under a focus policy
    // that includes TabFocus.
    d->m_iconButtons[side]->setFocusPolicy(on ? Qt::TabFocus : Qt::NoFocus);
}

bool FancyLineEdit::HasMenuTabFocusTrigger(Side side) const { return d->m_menuTabFocusTrigger[side]; }

void FancyLineEdit::SetButtonVisible(Side side, bool visible)
{
    d->m_iconButtons[side]->setVisible(visible);
    // Has to be set before UpdateMargins(), which reads this flag.
    d->m_iconVisible[side] = visible;
    UpdateMargins();
}

bool FancyLineEdit::IsButtonVisible(Side side) const { return d->m_iconVisible[side]; }

void FancyLineEdit::SetButtonToolTip(Side side, const QString& tip)
{
    d->m_iconButtons[side]->setToolTip(tip);
    m_autoHideToolTip = tip;
}

void FancyLineEdit::SetButtonFocusPolicy(Side side, Qt::FocusPolicy policy) { d->m_iconButtons[side]->setFocusPolicy(policy); }

void FancyLineEdit::SetAutoHideButton(Side side, bool autoHide)
{
    IconButton* const button = d->m_iconButtons[side];
    // The button's open animation flag doubles as the auto-hide flag; HasAutoHideButton(),
    // OnCheckButtons() and UpdateMargins() read it back.
    button->SetOpenAnimation(autoHide);
    if (autoHide) {
        button->SetIconOpacity(text().isEmpty() ? 0.0f : 1.0f);
        // The tip goes from the button but stays in m_autoHideToolTip; OnCheckButtons() puts it
        // back when text appears in the empty edit.
        button->setToolTip(QString());
    } else {
        button->SetIconOpacity(1.0f);
    }
    UpdateMargins();
}

bool FancyLineEdit::HasAutoHideButton(Side side) const { return d->m_iconButtons[side]->IsOpenAnimation(); }

void FancyLineEdit::resizeEvent(QResizeEvent*) { UpdateButtonPositions(); }

void FancyLineEdit::OnCheckButtons(const QString& newText)
{
    // Acts only when text appears or vanishes: going from "" to "a" or from "ab" to "" animates
    // the buttons, going from "a" to "ab" does not.
    if (m_oldText.isEmpty() || newText.isEmpty()) {
        for (IconButton* button : d->m_iconButtons) {
            if (!button->IsOpenAnimation())
                continue;
            button->AnimateShow(!newText.isEmpty());
            button->setToolTip(newText.isEmpty() ? QString() : m_autoHideToolTip);
        }
    }
    m_oldText = newText;
    UpdateMargins();
}

void FancyLineEdit::OnIconClicked()
{
    for (const Side side : { Left, Right }) {
        if (sender() != d->m_iconButtons[side])
            continue;
        if (QMenu* const menu = d->m_menus[side]) {
            menu->exec(QCursor::pos());
            return;
        }
        // A receiver of the first may delete the edit.
        const QPointer<FancyLineEdit> alive(this);
        Q_EMIT SignalButtonClicked(side);
        if (!alive)
            return;
        if (side == Left)
            Q_EMIT SignalLeftButtonClicked();
        else
            Q_EMIT SignalRightButtonClicked();
        return;
    }
}

void FancyLineEdit::UpdateMargins()
{
    const bool leftToRight = layoutDirection() == Qt::LeftToRight;
    const Side visualLeft = leftToRight ? Left : Right;
    const Side visualRight = leftToRight ? Right : Left;

    // A pixmap 16 wide gives a margin of 24.
    int leftMargin = pixmapWidth(d->m_iconButtons[visualLeft]->GetPixmap()) + 8;
    int rightMargin = pixmapWidth(d->m_iconButtons[visualRight]->GetPixmap()) + 8;
    // That style draws a wide frame of its own inside the edit.
    if (style()->inherits("OxygenStyle")) {
        leftMargin = qMax(24, leftMargin);
        rightMargin = qMax(24, rightMargin);
    }

    const IconButton* const rightButton = d->m_iconButtons[visualRight];
    int rightTextMargin = 0;
    // An auto-hide button at the right end gives its margin back while the edit is empty, which
    // leaves that space to the placeholder.
    if (d->m_iconVisible[visualRight])
        rightTextMargin = rightButton->IsOpenAnimation() && text().isEmpty() ? 0 : rightMargin;
    setTextMargins(d->m_iconVisible[visualLeft] ? leftMargin : 0, 0, rightTextMargin, 0);

    UpdateButtonPositions();
}

void FancyLineEdit::UpdateButtonPositions()
{
    const QRect contents = rect();
    const QMargins margins = textMargins();
    for (const Side side : { Left, Right }) {
        // True for Right in a left-to-right layout and for Left in a right-to-left one.
        const bool atRightEnd = (side == Right) == (layoutDirection() == Qt::LeftToRight);
        QRect buttonRect = contents;
        // In an edit 200 wide with a right margin of 24 the button covers x 172 to 199; with no
        // margin it covers 196 to 199.
        if (atRightEnd)
            buttonRect.setLeft(contents.width() - (margins.right() + 4));
        else
            buttonRect.setRight(margins.left() + 4);
        d->m_iconButtons[side]->setGeometry(buttonRect);
    }
}

}
