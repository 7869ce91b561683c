/*
 * Shows modal message boxes and small notifications in the corner of the screen. The static
 * WarningDlg calls build a box, run it and return its result. A notification lives in one shared
 * window for each of the two kinds, made on first use and moved under the new caller's parent
 * afterwards. InformationDlg gathers texts as pages in parallel lists, SnapshotInfoWnd shows one
 * picture with a link to its folder, and both start the same countdown, whose end hides the window
 * unless the mouse is over it.
 */
#include "Dialogs/WarnDlg.h"

#include "CheckWidget/CheckBox.h"
#include "Core/File.h"
#include "Dialogs/GuardedDialog.h"
#include "Dialogs/SnapShotDialog.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"
#include "TextEdit/TextBrowser.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>
#include <QUrl>

#include <algorithm>

namespace kelui {

namespace {

    const int notificationWidth = 200;
    const int notificationHeight = 150;
    const int notificationCloseDelay = 3000;

    // The one notification window, shared by the static calls. The pointer turns null when a
    // parent takes the window with it, and the next notification then makes a new one.
    QPointer<InformationDlg>& informationWindow()
    {
        static QPointer<InformationDlg> window;
        return window;
    }

    // Picks the window a notification belongs to. A modal dialog is taken itself: it blocks input
    // to windows that are not its children, so under another parent the notification's links and
    // buttons would not react.
    QWidget* notificationParent(QWidget* widget)
    {
        if (!widget)
            return nullptr;
        if (widget->isModal())
            return widget;
        return GetIndependentWindow(widget, nullptr);
    }

    Qt::WindowFlags notificationFlags() { return Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint; }

    // Puts the window at the bottom right of the area free of taskbars, on the screen of the given
    // widget or else on the first screen. For an area of 1920 × 1040 at 0,0, right() is 1919 and
    // bottom() 1039, so a 200 × 150 window goes to 1719,889. The window's size must be set before
    // the call.
    void moveToScreenCorner(QWidget* window, QWidget* screenOf)
    {
        QScreen* screen = screenOf ? screenOf->screen() : nullptr;
        if (!screen) {
            const QList<QScreen*> screens = QGuiApplication::screens();
            if (screens.isEmpty())
                return;
            screen = screens.first();
        }
        const QRect area = screen->availableGeometry();
        window->move(area.right() - window->width(), area.bottom() - window->height());
    }

    QPointer<SnapshotInfoWnd>& snapshotWindow()
    {
        static QPointer<SnapshotInfoWnd> window;
        return window;
    }

    // The preview dialog is kept between double-clicks, so a later one reuses the dialog with a
    // new picture.
    QPointer<SnapShotDialog>& snapshotDialog()
    {
        static QPointer<SnapShotDialog> dialog;
        return dialog;
    }

    // "C:/pics/a.png" gives "C:/pics". Without a "/" the index is -1, for which left() returns the
    // whole text.
    QString folderOf(const QString& path) { return path.left(path.lastIndexOf(QLatin1Char('/'))); }

    // The link is built from the folder as a local-file URL, and both the URL and the shown text are
    // escaped: a path may hold "<", "&" or quotes that would otherwise become markup.
    QString folderLink(const QString& path, const QString& shown, const QString& style)
    {
        const QString url = QUrl::fromLocalFile(folderOf(path)).toString(QUrl::FullyEncoded);
        // The three values go into one arg() call, which fills the places in a single pass.
        // Chained calls would take a "%20" from the encoded URL for a place to fill.
        return QStringLiteral("<a href=\"%1\" style='%2'>%3</a>").arg(url.toHtmlEscaped(), style, shown.toHtmlEscaped());
    }

    // The notification window's fixed width leaves the password-tip box less room than some
    // languages need: the box shows as much of its text as fits, and the whole text as its tip.
    class ElidedCheckBoxText : public QObject {
    public:
        // Takes the full text once, here, so the box must have its text by now; a text set later
        // is replaced at the next resize or show. The box owns the filter, which therefore lives
        // as long as its target.
        explicit ElidedCheckBoxText(CheckBox* box)
            : QObject(box)
            , m_box(box)
            , m_text(box->text())
        {
            box->setCustomToolTip(m_text);
            box->installEventFilter(this);
        }

        bool eventFilter(QObject*, QEvent* event) override
        {
            // The room is known only when the box gets its size, and it changes with it. Returning
            // false lets the box handle the event as usual.
            if (event->type() == QEvent::Resize || event->type() == QEvent::Show)
                fit();
            return false;
        }

    private:
        void fit()
        {
            QStyleOptionButton option;
            option.initFrom(m_box);
            option.text = m_text;
            // The style's contents area leaves out the check mark, so only the width left for the
            // text is counted.
            const int room = m_box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, m_box).width();
            const QString shown = m_box->fontMetrics().elidedText(m_text, Qt::ElideRight, room);
            if (shown != m_box->text())
                m_box->setText(shown);
        }

        CheckBox* m_box;
        QString m_text;
    };

    QPushButton* makePageButton(QWidget* parent, const QString& name)
    {
        auto* button = new QPushButton(parent);
        button->setObjectName(name);
        button->setMinimumSize(24, 24);
        button->setMaximumSize(24, 24);
        button->setStyleSheet(QStringLiteral("border:none;"));
        return button;
    }

}

// WarningDlg

WarningDlg::WarningDlg(QWidget* parent, bool bShowButtons)
    : BaseDialog(false, false, false, false, true, false, false, parent)
{
    QWidget* form = getSetupUiWidget();
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("WarnDlgClass"));
    form->resize(298, 151);
    form->setWindowTitle(QStringLiteral("CWarmDlg"));

    m_gridLayout = new QGridLayout(form);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_gridLayout->setSpacing(6);
    const QMargins margins = m_gridLayout->contentsMargins();
    m_gridLayout->setContentsMargins(52, margins.top(), 52, margins.bottom());

    m_pIconLabel = new QLabel(form);
    m_pIconLabel->setObjectName(QStringLiteral("m_pIconLabel"));
    m_pIconLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_gridLayout->addWidget(m_pIconLabel, 0, 0);

    m_pInfoLabel = new QLabel(form);
    m_pInfoLabel->setObjectName(QStringLiteral("m_pInfoLabel"));
    // Message texts often carry device names and paths: never let Qt guess rich text.
    m_pInfoLabel->setTextFormat(Qt::PlainText);
    m_gridLayout->addWidget(m_pInfoLabel, 0, 1);

    setBottomVisible(bShowButtons);
    setCancelButtonVisible(bShowButtons);
    setConfirmButtonVisible(bShowButtons);
}

WarningDlg::~WarningDlg() = default;

int WarningDlg::ShowMessageInfo(const QString& title, const QString& text, QWidget* parent) { return ShowMessageInfo(title, text, QImage(), parent); }

int WarningDlg::ShowMessageInfo(const QString& title, const QStringList& text, QWidget* parent)
{
    return ShowMessageInfo(title, text.join(QLatin1Char('\n')), parent);
}

int WarningDlg::ShowMessageInfo(const QString& title, const QString& text, const QImage& image, QWidget* parent)
{
    // On the heap: the parent may be deleted while the box runs, and the box with it.
    GuardedDialog<WarningDlg> dialog(parent, true);
    dialog->setWindowTitle(title);
    dialog->setTitle(title);
    if (!image.isNull())
        dialog->SetImage(image);
    dialog->SetText(text);
    dialog->setCloseButtonVisible(true);
    // Nothing is to be decided here, so the confirm button goes and the cancel button serves as
    // the one that closes the box.
    dialog->setConfirmButtonVisible(false);
    dialog->setCancelButtonText(tr("Close"));
    return dialog->exec();
}

// Asks a yes or no question: 1 when the user confirms, 0 for any other end, including a parent
// deleted while the box runs.
int WarningDlg::CheckMessageInfo(const QString& title, const QString& text, QWidget* parent)
{
    GuardedDialog<WarningDlg> dialog(parent, true);
    dialog->setTitle(title);
    dialog->SetText(text);
    dialog->setCloseButtonVisible(true);
    return dialog->exec() == QDialog::Accepted ? 1 : 0;
}

// Qt marks the widget visible before it sends this event, so the check in UpdateSize() passes and
// the box has its final size before the base class handles the show.
void WarningDlg::showEvent(QShowEvent* event)
{
    UpdateSize();
    BaseDialog::showEvent(event);
}

void WarningDlg::SetText(const QString& text) { m_pInfoLabel->setText(text); }

void WarningDlg::SetImage(const QImage& image)
{
    // The fixed size makes the picture count in full in the layout's minimum, from which
    // UpdateSize() derives the size of the box.
    m_pIconLabel->setFixedSize(image.size());
    m_pIconLabel->setPixmap(QPixmap::fromImage(image, Qt::AutoColor));
}

// Fixes the box to the size its contents need, with a floor of 302 × 227, and does nothing while
// the box is hidden. With a layout minimum of 300 × 100 and margins of 10 on each side, the width
// is 300 + 20 + 50 = 370 and the height 120, raised to 227.
void WarningDlg::UpdateSize()
{
    if (!isVisible())
        return;
    const QMargins margins = toplevelContentsMargins();
    // Without wrapping, the label's minimum width is that of its longest line, so the box grows to
    // hold it; activate() then makes the layout take in the current text and picture.
    m_pInfoLabel->setWordWrap(false);
    m_gridLayout->activate();
    const int width = m_gridLayout->totalMinimumSize().width() + margins.left() + margins.right() + 50;
    const int layoutHeight = m_gridLayout->hasHeightForWidth() ? m_gridLayout->totalHeightForWidth(width) : m_gridLayout->totalMinimumSize().height();
    const int height = layoutHeight + margins.top() + margins.bottom();
    setFixedSize(std::max(width, 302), std::max(height, 227));
}

// InformationDlg

struct InformationDlg::Form {
    QGridLayout* gridLayout_2;
    QLabel* m_pLabelPic;
    TextBrowser* m_pLabelPath;
    CheckBox* m_pChkPSWTipHide;
    QWidget* widget;
    QGridLayout* gridLayout;
    QPushButton* pHomePageBtn;
    QPushButton* pPreviousBtn;
    QLabel* m_pLabelPage;
    QPushButton* pNextBtn;
    QPushButton* pLastPageBtn;

    // Builds the widgets from top to bottom: picture, text, tip box, row of page buttons. The
    // pointers above have no value until this has run, so it comes first in the constructor. The
    // widgets belong to the window by Qt parentage.
    void setupUi(QWidget* window)
    {
        if (window->objectName().isEmpty())
            window->setObjectName(QStringLiteral("UiSnapshotInfoWnd"));
        window->resize(200, 240);
        window->setMinimumSize(200, 170);
        window->setWindowTitle(QStringLiteral("Form"));
        gridLayout_2 = new QGridLayout(window);
        gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));

        m_pLabelPic = new QLabel(window);
        m_pLabelPic->setObjectName(QStringLiteral("m_pLabelPic"));
        m_pLabelPic->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
        m_pLabelPic->setScaledContents(true);
        gridLayout_2->addWidget(m_pLabelPic, 0, 0);

        m_pLabelPath = new TextBrowser(window);
        m_pLabelPath->setObjectName(QStringLiteral("m_pLabelPath"));
        m_pLabelPath->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
        m_pLabelPath->setMinimumSize(160, 0);
        // One line high for the snapshot notice, which writes to the field directly;
        // InformationDlg::SetText() lifts the limit for longer messages.
        m_pLabelPath->setMaximumSize(160, 25);
        m_pLabelPath->setFocusPolicy(Qt::NoFocus);
        m_pLabelPath->setFrameShape(QFrame::NoFrame);
        // The browser must not load a clicked link into itself; it only reports the click, and
        // OnAnchorClicked() decides.
        m_pLabelPath->setOpenLinks(false);
        m_pLabelPath->setOpenExternalLinks(false);
        gridLayout_2->addWidget(m_pLabelPath, 1, 0);

        m_pChkPSWTipHide = new CheckBox(window);
        m_pChkPSWTipHide->setObjectName(QStringLiteral("m_pChkPSWTipHide"));
        m_pChkPSWTipHide->setText(QCoreApplication::translate("UiSnapshotInfoWnd", "ChkPSWTipHide"));
        gridLayout_2->addWidget(m_pChkPSWTipHide, 2, 0);

        widget = new QWidget(window);
        widget->setObjectName(QStringLiteral("widget"));
        widget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
        gridLayout = new QGridLayout(widget);
        gridLayout->setObjectName(QStringLiteral("gridLayout"));
        gridLayout->setContentsMargins(0, 0, 0, 0);
        pHomePageBtn = makePageButton(widget, QStringLiteral("pHomePageBtn"));
        pHomePageBtn->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        pPreviousBtn = makePageButton(widget, QStringLiteral("pPreviousBtn"));
        m_pLabelPage = new QLabel(widget);
        m_pLabelPage->setObjectName(QStringLiteral("m_pLabelPage"));
        m_pLabelPage->setMaximumSize(40, 25);
        m_pLabelPage->setText(QCoreApplication::translate("UiSnapshotInfoWnd", "1/1"));
        m_pLabelPage->setStyleSheet(QStringLiteral("QLabel\n{\n\tbackground-color: rgb(15, 15, 15);\n\tcolor: rgb(255, 255, 255);\n}"));
        pNextBtn = makePageButton(widget, QStringLiteral("pNextBtn"));
        pLastPageBtn = makePageButton(widget, QStringLiteral("pLastPageBtn"));
        gridLayout->addWidget(pHomePageBtn, 0, 0);
        gridLayout->addWidget(pPreviousBtn, 0, 1);
        gridLayout->addWidget(m_pLabelPage, 0, 2);
        gridLayout->addWidget(pNextBtn, 0, 3);
        gridLayout->addWidget(pLastPageBtn, 0, 4);
        gridLayout_2->addWidget(widget, 3, 0);
    }
};

// True from the first page of the notification window until its countdown ends or the window is
// destroyed.
bool InformationDlg::m_bInfoDlgShow = false;

InformationDlg::InformationDlg(QWidget* parent)
    : QFrame(parent, notificationFlags())
    , m_ui(new Form)
    , m_pTimer(new QTimer(this))
    , m_nInfoStayNum(0)
    , m_nPageCount(0)
    , m_nCurrentPage(0)
{
    m_ui->setupUi(this);
    // This also replaces the minimum of 200 × 170 from setupUi(), which would keep the window
    // taller than 150.
    setFixedSize(notificationWidth, notificationHeight);
    // The box's text must not ask the layout for width: the field decides the room, and the text
    // is cut to it.
    m_ui->m_pChkPSWTipHide->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    new ElidedCheckBoxText(m_ui->m_pChkPSWTipHide);
    m_pTimer->setSingleShot(true);

    connect(m_ui->m_pLabelPath, &QTextBrowser::anchorClicked, this, &InformationDlg::OnAnchorClicked);
    connect(m_ui->m_pChkPSWTipHide, &QCheckBox::stateChanged, this, &InformationDlg::OnPSWTipHideChkClicked);
    connect(m_ui->pHomePageBtn, &QPushButton::clicked, this, &InformationDlg::OnHomePageClicked);
    connect(m_ui->pPreviousBtn, &QPushButton::clicked, this, &InformationDlg::OnPreviousBtnClicked);
    connect(m_ui->pNextBtn, &QPushButton::clicked, this, &InformationDlg::OnNextBtnClicked);
    connect(m_ui->pLastPageBtn, &QPushButton::clicked, this, &InformationDlg::OnLastPageBtnClicked);
    // Page changes go through the signal, so the window updates itself by the same route that
    // tells outside receivers. This connection is made first and is direct, so the new page is in
    // place before they are called.
    connect(this, &InformationDlg::SignalPageChanged, this, &InformationDlg::OnCurrentPageChanged);
    // Queued: the timer starts once the event that brought the notification has been handled.
    connect(this, &InformationDlg::SignalReStartTime, this, &InformationDlg::OnReStartTime, Qt::QueuedConnection);
    connect(m_pTimer, &QTimer::timeout, this, &InformationDlg::OnClose);
}

// The shared pointer still refers to this window here, as Qt clears it only in the base class
// destructors that run afterwards.
InformationDlg::~InformationDlg()
{
    // The window goes with its parent (a modal dialog that is closed, say), pages and all.
    if (informationWindow() == this)
        m_bInfoDlgShow = false;
}

void InformationDlg::ShowInformationAtScreenRightBottom(
    const QString& strText, QWidget* pParent, bool bOpenExternalLinks, bool bChkPSWTipShow, bool bShowNewPage)
{
    Q_ASSERT_X(!strText.isEmpty(), "InformationDlg::ShowInformationAtScreenRightBottom", "!strText.isEmpty()");
    if (strText.isEmpty())
        return;
    QPointer<InformationDlg>& window = informationWindow();
    QWidget* parent = notificationParent(pParent);
    // An open window keeps its pages and moves under the new parent, whose lifetime it shares from
    // now on.
    if (window)
        window->setParent(parent, notificationFlags());
    else
        window = new InformationDlg(parent);
    // Needed for a reused window too, since setParent() hides it.
    window->show();
    moveToScreenCorner(window, pParent);
    window->AddPage(strText, bOpenExternalLinks, bChkPSWTipShow, bShowNewPage);
}

// Adds a text with its two flags. The three lists and the page count must grow together, because
// the flags are found by the position of the text. The first page is shown at once without the
// page row; later ones bring the row in and are shown only if showNewPage is set.
void InformationDlg::AddPage(const QString& text, bool openExternalLinks, bool chkPSWTipShow, bool showNewPage)
{
    const QString linkFlag = openExternalLinks ? QStringLiteral("1") : QStringLiteral("0");
    const QString tipFlag = chkPSWTipShow ? QStringLiteral("1") : QStringLiteral("0");
    if (m_listText.isEmpty()) {
        SetPageChangeVisible(false);
        m_listText.append(text);
        m_nPageCount = m_nCurrentPage = 1;
        m_listOpenExternalLinks.append(linkFlag);
        // The text and its link flag must be in the lists already: SetText() looks the flag up
        // there, and a missing one would show the link as plain text.
        SetText(text);
        m_listChkPSWTipShow.append(tipFlag);
        m_ui->m_pChkPSWTipHide->setVisible(chkPSWTipShow);
        m_bInfoDlgShow = true;
    } else {
        // A repeat of the last page adds nothing and leaves the running countdown as it is. The
        // tip flag takes no part in the comparison.
        if (text == m_listText.last() && linkFlag == m_listOpenExternalLinks.last())
            return;
        SetPageChangeVisible(true);
        m_listOpenExternalLinks.append(linkFlag);
        m_listChkPSWTipShow.append(tipFlag);
        m_listText.append(text);
        ++m_nPageCount;
        if (showNewPage) {
            m_nCurrentPage = m_nPageCount;
            // A receiver may delete the window.
            const QPointer<InformationDlg> alive(this);
            Q_EMIT SignalPageChanged();
            if (!alive)
                return;
        } else {
            // The page on show stays and only the counter and buttons follow: page 1 of 2 becomes
            // "1/3" when a third text arrives.
            UpdatePageButtons();
            ShowTipCheckFor(m_listText.value(m_nCurrentPage - 1));
        }
    }
    ReStartTime();
}

void InformationDlg::HideInformation()
{
    // Only hides the window; the pages stay, and a running countdown still ends in OnClose(),
    // which clears them.
    if (InformationDlg* window = informationWindow())
        window->hide();
}

bool InformationDlg::IsShown()
{
    const InformationDlg* window = informationWindow();
    return window && window->isVisible();
}

int InformationDlg::GetInfoStayNum() { return m_nInfoStayNum; }

// Appends to the list rather than changing the page on show, so a call must go with one added text
// to keep the positions matched.
void InformationDlg::SetTextLabelOpenExternalLinks(bool open) { m_listOpenExternalLinks.append(open ? QStringLiteral("1") : QStringLiteral("0")); }

void InformationDlg::SetChkPSWTipShow(bool show) { m_listChkPSWTipShow.append(show ? QStringLiteral("1") : QStringLiteral("0")); }

void InformationDlg::SetPixLabelVisible(bool visible) { m_ui->m_pLabelPic->setVisible(visible); }

void InformationDlg::SetPageChangeVisible(bool visible) { m_ui->widget->setVisible(visible); }

// Shows the text either as a link to the folder part of the path it holds or as plain text. A text
// that is not in the list has position -1 and gets an empty flag, hence plain text.
void InformationDlg::SetText(const QString& text)
{
    m_ui->m_pLabelPath->setMaximumHeight(QWIDGETSIZE_MAX);
    // Pages with equal texts share the flags of the first of them.
    const QString linkFlag = m_listOpenExternalLinks.value(m_listText.indexOf(text));
    if (linkFlag == QLatin1String("1")) {
        m_ui->m_pLabelPath->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        m_ui->m_pLabelPath->setHtml(folderLink(text, text, QStringLiteral("background-color:transparent;border:none;color: rgb(255, 255, 255);")));
    } else {
        // setPlainText() writes in the format of the current cursor; an empty cursor keeps the
        // style of a link page shown before from carrying over.
        m_ui->m_pLabelPath->setTextCursor(QTextCursor());
        m_ui->m_pLabelPath->setPlainText(text);
    }
}

void InformationDlg::ReStartTime() { Q_EMIT SignalReStartTime(); }

void InformationDlg::OnClose()
{
    // The snapshot notice runs the same timer; the flag belongs to the notification window alone.
    const bool notificationWindow = informationWindow() == this;
    // The user may be reading or about to click, so the window stays for another full delay, and
    // again as long as the mouse is over it.
    if (rect().contains(mapFromGlobal(QCursor::pos()))) {
        if (notificationWindow)
            m_bInfoDlgShow = true;
        ReStartTime();
        return;
    }
    if (notificationWindow)
        m_bInfoDlgShow = false;
    // With the lists empty, the next AddPage() starts again at page 1. The window is hidden, not
    // deleted, so it can be used again.
    m_listText.clear();
    m_listOpenExternalLinks.clear();
    m_listChkPSWTipShow.clear();
    m_nPageCount = m_nCurrentPage = 0;
    for (QPushButton* button : { m_ui->pHomePageBtn, m_ui->pPreviousBtn, m_ui->pNextBtn, m_ui->pLastPageBtn })
        button->setEnabled(false);
    m_pTimer->stop();
    hide();
}

void InformationDlg::OnAnchorClicked(const QUrl& url)
{
    // Only the folder links this window builds itself are opened.
    if (url.isLocalFile())
        QDesktopServices::openUrl(url);
}

// Starting a running timer sets it back, so each new page gets the full 3000 ms.
void InformationDlg::OnReStartTime() { m_pTimer->start(notificationCloseDelay); }

void InformationDlg::OnHomePageClicked()
{
    m_nCurrentPage = 1;
    Q_EMIT SignalPageChanged();
}

void InformationDlg::OnPreviousBtnClicked()
{
    // Together with the check in OnNextBtnClicked() this keeps the current page between 1 and the
    // page count.
    if (m_nCurrentPage <= 1)
        return;
    --m_nCurrentPage;
    Q_EMIT SignalPageChanged();
}

void InformationDlg::OnNextBtnClicked()
{
    if (m_nCurrentPage >= m_nPageCount)
        return;
    ++m_nCurrentPage;
    Q_EMIT SignalPageChanged();
}

void InformationDlg::OnLastPageBtnClicked()
{
    m_nCurrentPage = m_nPageCount;
    Q_EMIT SignalPageChanged();
}

void InformationDlg::OnCurrentPageChanged()
{
    UpdatePageButtons();
    // Pages count from 1 and the list from 0. After OnClose() the current page is 0, which would
    // give index -1.
    if (m_nCurrentPage - 1 >= 0 && m_nCurrentPage - 1 < m_listText.size()) {
        const QString& text = m_listText.at(m_nCurrentPage - 1);
        SetText(text);
        ShowTipCheckFor(text);
    }
}

// On page 1 of 3 the two backward buttons are off, the two forward ones on, and the label reads
// "1/3".
void InformationDlg::UpdatePageButtons()
{
    const bool notFirst = m_nCurrentPage != 1;
    const bool notLast = m_nCurrentPage != m_nPageCount;
    m_ui->pHomePageBtn->setEnabled(notFirst);
    m_ui->pPreviousBtn->setEnabled(notFirst);
    m_ui->pNextBtn->setEnabled(notLast);
    m_ui->pLastPageBtn->setEnabled(notLast);
    m_ui->m_pLabelPage->setText(QStringLiteral("%1/%2").arg(m_nCurrentPage).arg(m_nPageCount));
}

void InformationDlg::ShowTipCheckFor(const QString& text)
{
    // As in SetText(), equal texts use the flag of the first one; a text not found hides the box.
    m_ui->m_pChkPSWTipHide->setVisible(m_listChkPSWTipShow.value(m_listText.indexOf(text)) == QLatin1String("1"));
}

void InformationDlg::OnPSWTipHideChkClicked()
{
    const auto state = m_ui->m_pChkPSWTipHide->isChecked() ? GUIToolkEvent::PSWTipHide : GUIToolkEvent::PSWTipShow;
    // The choice goes to the application object as an event, handled later by whoever watches for
    // it. The event must be on the heap, since the queue takes it over and deletes it.
    QCoreApplication::postEvent(QCoreApplication::instance(), new GUIToolkEvent(state));
}

// SnapshotInfoWnd

SnapshotInfoWnd::SnapshotInfoWnd(QWidget* parent)
    : InformationDlg(parent)
{
    SetPixLabelVisible(true);
    SetTextLabelOpenExternalLinks(true);
    SetPageChangeVisible(false);
}

SnapshotInfoWnd::~SnapshotInfoWnd() = default;

void SnapshotInfoWnd::ShowInformationAtScreenRightBottom(const QString& strFilePath, QWidget* pParent)
{
    Q_ASSERT_X(!strFilePath.isEmpty(), "SnapshotInfoWnd::ShowInformationAtScreenRightBottom", "!strFilePath.isEmpty()");
    Q_ASSERT_X(pParent, "SnapshotInfoWnd::ShowInformationAtScreenRightBottom", "pParent");
    if (strFilePath.isEmpty() || !pParent)
        return;
    QPointer<SnapshotInfoWnd>& window = snapshotWindow();
    QWidget* parent = notificationParent(pParent);
    if (window) {
        window->setParent(parent, notificationFlags());
    } else {
        window = new SnapshotInfoWnd(parent);
        // This acts on close() only. The countdown and a double-click hide the window, so it is
        // kept for the next picture.
        window->setAttribute(Qt::WA_DeleteOnClose);
    }
    // Placed and filled before it is shown, so it does not appear elsewhere first or with the
    // previous picture.
    moveToScreenCorner(window, pParent);
    window->SetFilePath(strFilePath);
    window->show();
    window->ReStartTime();
}

// Writes the link straight into the text field, past the page lists. Only the visible text is
// shortened to fit the field; the link is built from the full path.
void SnapshotInfoWnd::SetFilePath(const QString& path)
{
    m_strFilePath = path;
    const int width = m_ui->m_pLabelPath->contentsRect().width() - 8;
    const QString shown = QFontMetrics(font()).elidedText(path, Qt::ElideRight, width, Qt::TextShowMnemonic);
    m_ui->m_pLabelPath->setHtml(folderLink(path, shown, QStringLiteral("color: rgb(255, 255, 255);")));
    // A file that does not exist is shown with the built-in import picture instead.
    m_ui->m_pLabelPic->setPixmap(
        QFileInfo::exists(path) ? QPixmap::fromImage(File::ReadImage(path)) : QPixmap(QStringLiteral(":images/Import/importStream.png")));
}

// Opens the picture in the preview dialog, made under the notice's own parent so that hiding the
// notice does not affect it. The countdown is not stopped and later ends on the hidden window.
void SnapshotInfoWnd::mouseDoubleClickEvent(QMouseEvent* event)
{
    QPointer<SnapShotDialog>& dialog = snapshotDialog();
    if (!dialog)
        dialog = new SnapShotDialog(parentWidget());
    dialog->SetSnapFile(m_strFilePath);
    dialog->show();
    hide();
    QWidget::mouseDoubleClickEvent(event);
}

}
