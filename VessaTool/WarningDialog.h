#ifndef VESSATOOL_WARNINGDIALOG_H
#define VESSATOOL_WARNINGDIALOG_H

#include <QBasicTimer>
#include <QDialog>
#include <QPoint>
#include <QSize>
#include <QString>

#include <functional>

class QLabel;
class QPushButton;

namespace kelui {
class MultiStateLineEdit;
}

namespace VessaTool {

/**
 * The tool's message toast: a frameless modal box with a kind icon, a text and a close button
 * that closes itself 2000 ms after it was made, or at once when it is clicked anywhere or Escape
 * is pressed. Kinds: 0 success, 1 information, 2 error; any
 * other kind shows the text without an icon. Its frame's corners are see-through where the desktop
 * shows translucent windows; elsewhere (X11 without a compositing manager) the toast is opaque.
 */
class WarningDialog : public QDialog {
    Q_OBJECT

public:
    enum ToastKind { Success = 0, Information = 1, Error = 2 };

    /** What a show call would have shown; handed to the recorder instead of showing a toast. */
    struct Message {
        QPoint position;
        int kind;
        QString text;
        QSize size;
        QWidget* parent;
    };
    using Recorder = std::function<void(const Message&)>;

    explicit WarningDialog(QWidget* parent = nullptr);
    WarningDialog(int kind, const QString& text, QWidget* parent);
    /** As above, but @p parent becomes the toast's Qt parent; @p reserved is ignored. */
    WarningDialog(int kind, const QString& text, int reserved, QWidget* parent);
    ~WarningDialog() override;

    void setType(int kind, const QString& text);

    /**
     * Marks the field when both it and the alert label are given (kind 2: error state and error
     * icon, kind 1: tip state and information icon), then shows a 310x120 toast modally with its
     * top-left corner at @p position and returns when it has closed. The marks stay.
     */
    static void showMessage(
        const QPoint& position, int kind, const QString& text, QWidget* parent, kelui::MultiStateLineEdit* field = nullptr, QLabel* alertLabel = nullptr);
    /** The same with a 310x160 toast for long texts. */
    static void showLongMessage(
        const QPoint& position, int kind, const QString& text, QWidget* parent, kelui::MultiStateLineEdit* field = nullptr, QLabel* alertLabel = nullptr);

    /** Test seam: while set, show calls mark fields and hand the message to @p recorder instead of showing it. */
    static void setRecorder(Recorder recorder);

    /** Where a caller puts a 310x120 toast to centre it on @p form (a window, or a page mapped to the screen). */
    static QPoint centredOn(const QWidget* form);

public Q_SLOTS:
    void onBtnClose();

Q_SIGNALS:
    void signalWarnClose();

protected:
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void setupUi();
    static void showToast(
        const QSize& size, const QPoint& position, int kind, const QString& text, QWidget* parent, kelui::MultiStateLineEdit* field, QLabel* alertLabel);

    QWidget* m_borderWidget;
    QPushButton* m_btnClose;
    QLabel* m_labelWarnPicture;
    QLabel* m_labelWarnText;
    QBasicTimer m_closeTimer;
};

}

#endif
