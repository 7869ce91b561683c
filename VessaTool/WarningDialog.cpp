/*
 * Shows short modal notices that close by themselves after two seconds or at a click.
 * showMessage() and showLongMessage() differ in size alone and meet in showToast(), which marks
 * the given input field and then either hands the notice to the installed recorder or runs the
 * dialog until it closes. The recorder is one object shared by the whole program, and while it is
 * set those two calls show no dialog. Dialogs can also be built directly; setupUi() prepares each
 * of them and starts the closing timer.
 */
#include "WarningDialog.h"

#include "LineEdit/MultiStateLineEdit.h"
#include "PublicControlFunc.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QTimerEvent>
#include <QVBoxLayout>

namespace VessaTool {

namespace {
    constexpr int CloseAfterMs = 2000;
    const QSize ShortToast(310, 120);
    const QSize LongToast(310, 160);

    WarningDialog::Recorder& recorder()
    {
        // Created at first use, so it is ready however early it is asked for. It starts empty,
        // which means that toasts are shown.
        static WarningDialog::Recorder instance;
        return instance;
    }

    QString largeIcon(int kind)
    {
        switch (kind) {
        case WarningDialog::Success:
            return QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/icon_alert_ok_large.png");
        case WarningDialog::Information:
            return QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/icon_alert_info_large.png");
        case WarningDialog::Error:
            return QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/icon_alert_error_large.png");
        default:
            // The empty path tells setType() to leave the picture alone.
            return QString();
        }
    }

    // Needs both the field and its label; with either one null, neither changes. Success leaves
    // them as they are, and nothing here takes an earlier mark off again.
    void markField(int kind, kelui::MultiStateLineEdit* field, QLabel* alertLabel)
    {
        if (!field || !alertLabel)
            return;
        if (kind == WarningDialog::Error) {
            field->setLineEditState(kelui::MultiStateLineEdit::ERROR);
            alertLabel->setPixmap(QPixmap(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_error.png")));
        } else if (kind == WarningDialog::Information) {
            field->setLineEditState(kelui::MultiStateLineEdit::TIP);
            alertLabel->setPixmap(QPixmap(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_info.png")));
        }
    }
}

// The parent is accepted but not passed on: the dialog has no owner, so no parent widget deletes
// it and its creator must.
WarningDialog::WarningDialog(QWidget* parent)
    : QDialog(nullptr)
{
    Q_UNUSED(parent)
    setupUi();
}

WarningDialog::WarningDialog(int kind, const QString& text, QWidget* parent)
    : WarningDialog(parent)
{
    setType(kind, text);
}

// Passes the parent on to QDialog, which then owns the dialog. For that reason it cannot delegate
// to the constructor above, which drops the parent, and calls setupUi() itself.
WarningDialog::WarningDialog(int kind, const QString& text, int reserved, QWidget* parent)
    : QDialog(parent)
{
    Q_UNUSED(reserved)
    setupUi();
    setType(kind, text);
}

WarningDialog::~WarningDialog() = default;

void WarningDialog::setupUi()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("WarningDialog"));
    setWindowTitle(QCoreApplication::translate("WarningDialog", "Form"));
    // The equal widths fix the width at 310, while the height may run from 120 to 180. Both toast
    // sizes lie within these limits; a taller one would be cut to 180.
    setMinimumSize(310, 120);
    setMaximumSize(310, 180);

    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    m_borderWidget = new QWidget(this);
    m_borderWidget->setObjectName(QStringLiteral("m_borderWidget"));
    verticalLayout->addWidget(m_borderWidget);

    auto* verticalLayout2 = new QVBoxLayout(m_borderWidget);
    verticalLayout2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout2->setSpacing(0);
    verticalLayout2->setContentsMargins(0, 0, 0, 10);

    auto* closeRow = new QHBoxLayout;
    closeRow->setObjectName(QStringLiteral("horizontalLayout_3"));
    closeRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_btnClose = new QPushButton(m_borderWidget);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    m_btnClose->setFixedSize(32, 32);
    closeRow->addWidget(m_btnClose);
    verticalLayout2->addLayout(closeRow);

    auto* messageRow = new QHBoxLayout;
    messageRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    messageRow->setSpacing(16);
    const int defaultMargin = style()->pixelMetric(QStyle::PM_LayoutTopMargin);
    messageRow->setContentsMargins(20, defaultMargin, 20, 0);
    m_labelWarnPicture = new QLabel(m_borderWidget);
    m_labelWarnPicture->setObjectName(QStringLiteral("m_labelWarnPicture"));
    m_labelWarnPicture->setFixedSize(32, 32);
    messageRow->addWidget(m_labelWarnPicture);
    auto* textLayout = new QHBoxLayout;
    textLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_labelWarnText = new QLabel(m_borderWidget);
    m_labelWarnText->setObjectName(QStringLiteral("m_labelWarnText"));
    m_labelWarnText->setMinimumHeight(60);
    m_labelWarnText->setWordWrap(true);
    // Messages may carry text from devices or the network: never markup.
    m_labelWarnText->setTextFormat(Qt::PlainText);
    textLayout->addWidget(m_labelWarnText);
    messageRow->addLayout(textLayout);
    verticalLayout2->addLayout(messageRow);
    // Takes the height the rows above do not need, so they stay at the top when the toast is
    // taller.
    verticalLayout2->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Expanding));

    connect(m_btnClose, &QPushButton::clicked, this, &WarningDialog::onBtnClose);
    resize(ShortToast);
    setWindowFlags(Qt::FramelessWindowHint);
    // The rounded frame's corners are see-through; where the desktop cannot show that, the toast
    // is drawn opaque, and the skin squares its frame ("opaqueWindow").
    kelui::setTranslucentWhereShown(this);
    // The two seconds count from construction, not from the moment the dialog appears.
    m_closeTimer.start(CloseAfterMs, this);
}

// The text is replaced for any kind, the picture only for the three known ones. An unknown kind
// keeps the picture set before, which on a new dialog is none.
void WarningDialog::setType(int kind, const QString& text)
{
    m_labelWarnText->setText(text);
    const QString icon = largeIcon(kind);
    if (icon.isEmpty())
        return;
    m_labelWarnPicture->setPixmap(QPixmap(icon).scaled(32, 32, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

void WarningDialog::showMessage(const QPoint& position, int kind, const QString& text, QWidget* parent, kelui::MultiStateLineEdit* field, QLabel* alertLabel)
{
    showToast(ShortToast, position, kind, text, parent, field, alertLabel);
}

void WarningDialog::showLongMessage(
    const QPoint& position, int kind, const QString& text, QWidget* parent, kelui::MultiStateLineEdit* field, QLabel* alertLabel)
{
    showToast(LongToast, position, kind, text, parent, field, alertLabel);
}

void WarningDialog::showToast(
    const QSize& size, const QPoint& position, int kind, const QString& text, QWidget* parent, kelui::MultiStateLineEdit* field, QLabel* alertLabel)
{
    // Comes before the recorder check, so fields are marked even when no toast is shown, and the
    // mark is already there while the toast is open.
    markField(kind, field, alertLabel);
    if (recorder()) {
        recorder()({ position, kind, text, size, parent });
        return;
    }
    // Lives on the stack: exec() runs its own event loop and returns once the toast is closed, so
    // the caller waits until then.
    WarningDialog toast(kind, text, parent);
    toast.resize(size);
    // Moving before exec() also keeps QDialog from choosing a position of its own.
    toast.move(position);
    toast.exec();
}

// The parameter hides the function of the same name, hence the qualified call. Passing an empty
// recorder brings the toasts back.
void WarningDialog::setRecorder(Recorder recorder) { VessaTool::recorder() = std::move(recorder); }

// Centres a short toast: for a form of 800 x 600 at (100, 100) the result is (100 + 400 - 155, 100
// + 300 - 60) = (345, 340). A long toast put there has its centre 20 pixels below the form's. A
// null form gives (0, 0).
QPoint WarningDialog::centredOn(const QWidget* form)
{
    if (!form)
        return QPoint();
    // A window's pos() is already in screen coordinates; a child's is relative to its parent and
    // has to be mapped.
    const QPoint topLeft = form->isWindow() ? form->pos() : form->mapToGlobal(QPoint(0, 0));
    return QPoint(topLeft.x() + form->width() / 2 - ShortToast.width() / 2, topLeft.y() + form->height() / 2 - ShortToast.height() / 2);
}

// Closes first, so receivers of the signal find the toast already closed. Closing by the timer
// does not emit it.
void WarningDialog::onBtnClose()
{
    close();
    Q_EMIT signalWarnClose();
}

void WarningDialog::timerEvent(QTimerEvent* event)
{
    // close() ends a running exec() as a rejection; showToast() ignores that result.
    if (event->timerId() == m_closeTimer.timerId())
        close();
    QDialog::timerEvent(event);
}

// The toast takes the input while it shows: a click on it, meant to go on, did nothing for its two
// seconds (two toasts after an activation held the user four). A click anywhere on it closes it,
// as its cross does.
void WarningDialog::mousePressEvent(QMouseEvent* event)
{
    // Accepting the press makes the matching release come to this dialog, where the closing is
    // decided.
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QDialog::mousePressEvent(event);
}

void WarningDialog::mouseReleaseEvent(QMouseEvent* event)
{
    // Like a button, the toast reacts on release: dragging off it before letting go leaves it
    // open. On a 310 x 120 toast a release at x = 310 is already outside.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        onBtnClose();
    else
        QDialog::mouseReleaseEvent(event);
}
}
