#ifndef QUILLON_PRINT_PRINTMANAGER_H
#define QUILLON_PRINT_PRINTMANAGER_H

#include "quillon_print_export.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QPrinter;
class QTextEdit;

namespace kelui {

/**
 * Prints, or previews, the document of a text edit on a printer of its own. The printer is created
 * at first use in high resolution and keeps the settings the user chose for the manager's lifetime.
 */
class QUILLON_PRINT_EXPORT PrintManager : public QObject {
    Q_OBJECT

public:
    explicit PrintManager(QObject* parent = nullptr);
    ~PrintManager() override;

    /** Runs a print preview of the edit's document; the edit is kept for the preview's repaints. */
    void PrintPreview(QTextEdit* textEdit);
    /**
     * Runs the print dialog over the edit and prints its document when the user accepts. An edit
     * deleted while the dialog runs takes the dialog with it, and nothing is printed.
     */
    void Print(QTextEdit* textEdit);
    /** The manager's printer; null before the first preview or print. */
    QPrinter* printer() const;

private Q_SLOTS:
    void OnPrintPreview(QPrinter* printer);

private:
    void InitPrinter();

    std::unique_ptr<QPrinter> m_printer;
    QPointer<QTextEdit> m_pTextEdit;
};

}

#endif
