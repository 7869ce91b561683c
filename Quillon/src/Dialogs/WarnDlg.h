#ifndef QUILLON_DIALOGS_WARNDLG_H
#define QUILLON_DIALOGS_WARNDLG_H

#include "quillon_export.h"

#include "Dialogs/BaseDialog.h"

#include <QFrame>
#include <QImage>
#include <QString>
#include <QStringList>

#include <memory>

class QGridLayout;
class QLabel;
class QTimer;
class QUrl;

namespace kelui {

/**
 * The toolkit's modal message box: an optional picture beside a text, which is shown as plain
 * text on one line per line break. The box is at least 302 by 227 pixels and widens instead of
 * wrapping a long line.
 */
class QUILLON_EXPORT WarningDlg : public BaseDialog {
    Q_OBJECT

public:
    /** Only the title's close button; with bShowButtons the bottom bar with Confirm and Cancel. */
    explicit WarningDlg(QWidget* parent = nullptr, bool bShowButtons = true);
    ~WarningDlg() override;

    /**
     * Information with one "Close" button; returns the modal result, 0 in practice. A parent
     * deleted while the box runs takes the box with it, and the call returns 0; the same holds for
     * every form below.
     */
    static int ShowMessageInfo(const QString& title, const QString& text, QWidget* parent);
    /** As above, one line per entry. */
    static int ShowMessageInfo(const QString& title, const QStringList& text, QWidget* parent);
    /** As above, the image before the text. */
    static int ShowMessageInfo(const QString& title, const QString& text, const QImage& image, QWidget* parent);
    /** A question with Confirm and Cancel: 1 when confirmed, 0 when cancelled or closed. */
    static int CheckMessageInfo(const QString& title, const QString& text, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void SetText(const QString& text);
    void SetImage(const QImage& image);
    void UpdateSize();

    QGridLayout* m_gridLayout;
    QLabel* m_pIconLabel;
    QLabel* m_pInfoLabel;
};

/**
 * The process's one notification window in the bottom-right corner of the screen. Each new
 * notification becomes a page; the window hides, dropping its pages, three seconds after the
 * last notification unless the mouse cursor rests on it.
 */
class QUILLON_EXPORT InformationDlg : public QFrame {
    Q_OBJECT

public:
    ~InformationDlg() override;

    /**
     * Adds strText as a page of the notification window, creating or re-parenting the window
     * for pParent. A text equal to the last page's, with the same link flag, is ignored.
     * bOpenExternalLinks shows the text as a link to the folder of the path it holds;
     * bChkPSWTipShow shows the password-tip check box with the page; bShowNewPage turns to the
     * new page. An empty text is refused.
     */
    static void ShowInformationAtScreenRightBottom(
        const QString& strText, QWidget* pParent = nullptr, bool bOpenExternalLinks = false, bool bChkPSWTipShow = false, bool bShowNewPage = false);
    /** Hides the window, if there is one; its pages and close timer are kept. */
    static void HideInformation();
    /** True exactly while the notification window exists and is shown. */
    static bool IsShown();

    /** Always 0: nothing counts it. */
    int GetInfoStayNum();

    /** True while the notification window holds pages; false once it is destroyed. */
    static bool m_bInfoDlgShow;

Q_SIGNALS:
    void SignalReStartTime();
    void SignalPageChanged();

protected:
    explicit InformationDlg(QWidget* parent = nullptr);

    /** Append a page's link or tip flag; a shown page is not changed. */
    void SetTextLabelOpenExternalLinks(bool open);
    void SetChkPSWTipShow(bool show);
    void SetPixLabelVisible(bool visible);
    void SetPageChangeVisible(bool visible);
    void SetText(const QString& text);
    void ReStartTime();

    struct Form;
    std::unique_ptr<Form> m_ui;
    QTimer* m_pTimer;
    QStringList m_listText;
    QStringList m_listOpenExternalLinks;
    QStringList m_listChkPSWTipShow;
    int m_nInfoStayNum;
    int m_nPageCount;
    int m_nCurrentPage;

private Q_SLOTS:
    void OnClose();
    void OnAnchorClicked(const QUrl& url);
    void OnReStartTime();
    void OnHomePageClicked();
    void OnPreviousBtnClicked();
    void OnNextBtnClicked();
    void OnLastPageBtnClicked();
    void OnCurrentPageChanged();
    void OnPSWTipHideChkClicked();

private:
    void AddPage(const QString& text, bool openExternalLinks, bool chkPSWTipShow, bool showNewPage);
    void UpdatePageButtons();
    void ShowTipCheckFor(const QString& text);
};

/**
 * The notice of a saved snapshot picture in the bottom-right corner: the picture (or the import
 * image while the file is missing) and a link to its folder. A double click opens the snapshot
 * dialog on the file. One notice in the process; it is deleted when closed.
 */
class QUILLON_EXPORT SnapshotInfoWnd : public InformationDlg {
    Q_OBJECT

public:
    ~SnapshotInfoWnd() override;

    /** Shows the notice for the file over pParent's window; an empty path or a null parent is refused. */
    static void ShowInformationAtScreenRightBottom(const QString& strFilePath, QWidget* pParent);

protected:
    void SetFilePath(const QString& path);
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    explicit SnapshotInfoWnd(QWidget* parent = nullptr);

    QString m_strFilePath;
};

}

#endif
