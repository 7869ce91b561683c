#ifndef QUILLON_DIALOGS_GUARDEDDIALOG_H
#define QUILLON_DIALOGS_GUARDEDDIALOG_H

#include <QPointer>

#include <utility>

namespace kelui {

/**
 * A dialog (or menu) made on the heap for one modal run under a caller's parent. The parent may be deleted
 * while the dialog runs (its window closed, or deleteLater()'d, from the run's own event loop),
 * and the dialog goes with it: a dialog on the stack would then be freed twice. Held through a
 * QPointer, it reads as null once gone; exec() on such a dialog returns QDialog::Rejected. The
 * guard deletes a dialog that is still there when it goes out of scope.
 */
template <typename Dialog> class GuardedDialog {
public:
    template <typename... Args>
    explicit GuardedDialog(Args&&... args)
        : m_dialog(new Dialog(std::forward<Args>(args)...))
    {
    }
    ~GuardedDialog() { delete m_dialog.data(); }

    GuardedDialog(const GuardedDialog&) = delete;
    GuardedDialog& operator=(const GuardedDialog&) = delete;

    /** Null once the dialog has gone with its parent. */
    Dialog* get() const { return m_dialog.data(); }
    Dialog* operator->() const { return m_dialog.data(); }
    explicit operator bool() const { return !m_dialog.isNull(); }

private:
    QPointer<Dialog> m_dialog;
};

}

#endif
