/*
 * Prints or previews a text edit's document on one QPrinter. Print() and PrintPreview() both go
 * through InitPrinter(), which creates the printer once, so settings chosen in one dialog are
 * still there in the next. Both block in exec() until their dialog closes.
 */
#include "Print/PrintManager.h"

#include "Dialogs/GuardedDialog.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextEdit>

namespace kelui {

PrintManager::PrintManager(QObject* parent)
    : QObject(parent)
{
}

PrintManager::~PrintManager() = default;

QPrinter* PrintManager::printer() const { return m_printer.get(); }

void PrintManager::InitPrinter()
{
    if (m_printer)
        return;
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setFullPage(false);
}

void PrintManager::PrintPreview(QTextEdit* textEdit)
{
    m_pTextEdit = textEdit;
    InitPrinter();
    QPrintPreviewDialog preview(m_printer.get());
    // The preview asks for its pages again when its settings change, so the slot finds the edit
    // through m_pTextEdit, a QPointer that turns null if the edit is deleted.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this, &PrintManager::OnPrintPreview);
    preview.exec();
}

void PrintManager::OnPrintPreview(QPrinter* printer)
{
    Q_ASSERT_X(m_pTextEdit, "PrintManager::OnPrintPreview", "m_pTextEdit");
    if (m_pTextEdit)
        m_pTextEdit->document()->print(printer);
}

void PrintManager::Print(QTextEdit* textEdit)
{
    InitPrinter();
    // The edit may be deleted while the dialog runs, and the dialog with it: neither is used then.
    const QPointer<QTextEdit> edit = textEdit;
    GuardedDialog<QPrintDialog> dialog(m_printer.get(), textEdit);
    dialog->setOptions(dialog->options() | QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintCollateCopies);
    if (dialog->exec() == QDialog::Accepted && edit)
        edit->document()->print(m_printer.get());
}

}
