/*
 * Checks the dialog that puts a camera capture on a printable sheet, and the print manager behind
 * it. Tests load a sheet through loadedSheet() and read it back as a text table, or press the
 * print button and look into the resulting PDF with poppler tools. Printing and previewing run a
 * modal dialog and block the caller, so an answerer object has to exist before the call; its timer
 * fires inside the dialog's event loop and closes it. The manager is shared between dialogs while
 * its owner lives, which is why tests keep their dialogs local.
 */
#include "ChildProcess.h"
#include "ModalAnswerer.h"
#include "Print/PrintCaptureDialog.h"
#include "Print/PrintManager.h"
#include "TextEdit/TextEdit.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QImage>
#include <QPointer>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextTable>
#include <QTimer>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>

namespace {

// The edit is found by object name, so renaming it in the dialog yields null here.
kelui::TextEdit* sheetOf(const kelui::PrintCaptureDialog& dialog) { return dialog.findChild<kelui::TextEdit*>(QStringLiteral("m_pTextEdit")); }

// The document opens with an empty block ahead of the table, so one step forward lands in the
// first cell. The result is null when the sheet holds no table. Fetch it again after anything that
// rebuilds the sheet, since the old table goes with the old content.
QTextTable* tableOf(const kelui::PrintCaptureDialog& dialog)
{
    QTextCursor cursor(sheetOf(dialog)->document());
    cursor.movePosition(QTextCursor::NextCharacter);
    return cursor.currentTable();
}

// Selects from the first to the last position of the cell, so an empty cell gives an empty string.
// Several paragraphs would come back joined by U+2029, not by a newline.
QString cellText(QTextTable* table, int row, int column)
{
    const QTextTableCell cell = table->cellAt(row, column);
    QTextCursor cursor = cell.firstCursorPosition();
    cursor.setPosition(cell.lastCursorPosition().position(), QTextCursor::KeepAnchor);
    return cursor.selectedText();
}

// Puts the edit's cursor into a cell, as a click there does.
void placeCursor(kelui::PrintCaptureDialog& dialog, int row, int column)
{
    // A cursor taken from the table is independent of the edit; only setTextCursor() moves the
    // edit's own cursor, on which its read-only state depends.
    sheetOf(dialog)->setTextCursor(tableOf(dialog)->cellAt(row, column).firstCursorPosition());
}

// The values are set first because loadPrint() builds the sheet from them; before it the sheet is
// empty. The picture path need not exist, as the table stores just the name and a fixed size.
std::unique_ptr<kelui::PrintCaptureDialog> loadedSheet(const QString& name)
{
    auto dialog = std::make_unique<kelui::PrintCaptureDialog>();
    dialog->setName(name);
    dialog->setTime(QStringLiteral("2026-12-18 01:30:05"));
    dialog->setPixmapPath(QStringLiteral("/captures/lobby.jpg"));
    dialog->loadPrint();
    return dialog;
}

// A shown sheet whose picture is a plain capture of @p size saved in @p folder; null when it cannot be saved.
std::unique_ptr<kelui::PrintCaptureDialog> shownSheetWithPicture(const QTemporaryDir& folder, const QSize& size)
{
    const QString picture = folder.filePath(QStringLiteral("lobby.png"));
    QImage captured(size, QImage::Format_RGB32);
    // The fill has a grey value of (32 * 11 + 128 * 16 + 192 * 5) / 32 = 105, well under the 200
    // below which the page scan counts a pixel as ink.
    captured.fill(QColor(0x20, 0x80, 0xC0));
    if (!captured.save(picture))
        return nullptr;
    auto dialog = loadedSheet(QStringLiteral("Lobby"));
    dialog->setPixmapPath(picture);
    // Loading a second time replaces the sheet that loadedSheet() built, so the saved picture
    // takes the place of the path set there.
    dialog->loadPrint();
    dialog->show();
    return dialog;
}

// Answers the next print dialog once it runs modally: prints to a PDF file, or cancels.
class PrintDialogAnswerer : public QObject {
public:
    // Serves one print dialog. It must be constructed before the click that opens the dialog,
    // because that click does not return until the dialog has closed.
    explicit PrintDialogAnswerer(std::function<void(QPrintDialog*)> answer)
        : m_answer(std::move(answer))
    {
        m_poll.setInterval(10);
        connect(&m_poll, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            // No modal widget yet, or one of another kind: the timer goes on and looks again after
            // 10 ms.
            if (!dialog)
                return;
            // Stopped before answering, since an answer may run events itself and the same dialog
            // would otherwise be answered twice. The printer is noted first too, as the answer may
            // destroy the dialog.
            m_poll.stop();
            seen.append(dialog->printer());
            m_answer(dialog);
        });
        m_poll.start();
    }
    // The printers of the dialogs that were answered. Its size shows whether a dialog came up at
    // all; the pointers are for comparing identity and may outlive their printers.
    QList<QPrinter*> seen;

private:
    std::function<void(QPrintDialog*)> m_answer;
    QTimer m_poll;
    ModalDeadline m_deadline;
};

// What a poppler tool prints for a PDF (the set-up script installs poppler-utils).
QString popplerOutput(const QString& tool, const QStringList& arguments)
{
    // A tool that does not run to its end within 60 seconds gives an empty string, which then
    // fails the caller's check on the text or on the number of lines.
    ChildProcess process;
    process.start(tool, arguments);
    if (!process.ranToEnd(60000))
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Sets up the dialog's own printer, the one that the print after acceptance uses, so no real
// printer is needed.
void printToPdf(QPrintDialog* dialog, const QString& file)
{
    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
    dialog->printer()->setOutputFileName(file);
    // done(), not accept(): the dialog's own page would overwrite the file name with its default.
    dialog->done(QDialog::Accepted);
}

// The button is recognised by its caption, translated in the dialog's own context so that the
// match also holds under a translation. Null means that there is no such button.
QPushButton* printButtonOf(const kelui::PrintCaptureDialog& dialog)
{
    const QList<QPushButton*> buttons = dialog.findChildren<QPushButton*>();
    for (QPushButton* button : buttons)
        if (button->text() == kelui::PrintCaptureDialog::tr("Print"))
            return button;
    return nullptr;
}

} // namespace

class tst_PrintCaptureDialog : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void dialogIsTheFixedPrintForm();
    void sheetHoldsTheCaptureTable_data();
    void sheetHoldsTheCaptureTable();
    void cellsTakeTheirBackgrounds();
    void onlyTheDescriptionCellIsEditable();
    void colourChangeRebuildsWithoutTheDescription();
    void styleSheetSetsTheColours();
    void printButtonPrintsTheSheetToTheChosenPrinter();
    void printedSheetIsCentredAboveThePageNumber();
    void shownPictureStaysInItsCell();
    void cancelledPrintPrintsNothing();
    void dialogsShareOneManagerWhileItsOwnerLives();
    void previewPrintsTheEditAtEveryRequest();
    void printDialogGoesWithItsEdit_data();
    void printDialogGoesWithItsEdit();
};

void tst_PrintCaptureDialog::dialogIsTheFixedPrintForm()
{
    kelui::PrintCaptureDialog dialog;
    QCOMPARE(dialog.size(), QSize(650, 580));
    QVERIFY(sheetOf(dialog));
    QVERIFY(sheetOf(dialog)->toPlainText().isEmpty()); // no sheet before loadPrint()
    QVERIFY(printButtonOf(dialog));
    // Despite its name this call without an argument reads the title colour.
    QCOMPARE(dialog.setTitleBackgroundColor(), QColor(217, 217, 217));
    QCOMPARE(dialog.getNameBackgroundColor(), QColor(242, 242, 242));
}

void tst_PrintCaptureDialog::sheetHoldsTheCaptureTable_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");

    QTest::newRow("named camera") << QStringLiteral("Lobby") << QStringLiteral("Lobby Capture");
    // The title is the name followed by " Capture", so an empty name leaves the blank in front. In
    // the next row the tags must appear literally, both in the title and in the name cell.
    QTest::newRow("no name: the blank leads") << QString() << QStringLiteral(" Capture");
    QTest::newRow("markup stays text") << QStringLiteral("<b>Gate</b>") << QStringLiteral("<b>Gate</b> Capture");
}

void tst_PrintCaptureDialog::sheetHoldsTheCaptureTable()
{
    QFETCH(QString, name);
    QFETCH(QString, title);

    auto dialog = loadedSheet(name);
    QTextTable* table = tableOf(*dialog);
    QVERIFY(table);
    QCOMPARE(table->rows(), 5);
    QCOMPARE(table->columns(), 2);
    // Row 0 is a single title cell across both columns; rows 1 to 4 pair a label with its value.
    QCOMPARE(table->cellAt(0, 0).columnSpan(), 2);
    QCOMPARE(cellText(table, 0, 0), title);
    QCOMPARE(cellText(table, 1, 0), QStringLiteral("Capture Time"));
    QCOMPARE(cellText(table, 1, 1), QStringLiteral("2026-12-18 01:30:05"));
    QCOMPARE(cellText(table, 2, 0), QStringLiteral("Camera Name"));
    QCOMPARE(cellText(table, 2, 1), name);
    QCOMPARE(cellText(table, 3, 0), QStringLiteral("Description Information"));
    QCOMPARE(cellText(table, 3, 1), QString());
    QCOMPARE(cellText(table, 4, 0), QStringLiteral("Image Preview"));

    // An image is one character in the document, and charFormat() describes the character before
    // the cursor. The cursor therefore has to step past the image to read its format.
    QTextCursor inImageCell = table->cellAt(4, 1).firstCursorPosition();
    inImageCell.movePosition(QTextCursor::NextCharacter);
    const QTextImageFormat image = inImageCell.charFormat().toImageFormat();
    QVERIFY(image.isValid());
    QCOMPARE(image.name(), QStringLiteral("/captures/lobby.jpg"));
    // The size is fixed in the sheet at 500 by 360 and does not come from the file, which cannot
    // be loaded here.
    QCOMPARE(image.width(), 500.0);
    QCOMPARE(image.height(), 360.0);

    const QTextTableFormat format = table->format();
    QCOMPARE(format.cellPadding(), 3.0);
    QCOMPARE(format.border(), 1.0);
    QCOMPARE(format.columnWidthConstraints().value(0), QTextLength(QTextLength::FixedLength, 100));
}

void tst_PrintCaptureDialog::cellsTakeTheirBackgrounds()
{
    auto dialog = loadedSheet(QStringLiteral("Lobby"));
    QTextTable* table = tableOf(*dialog);
    QCOMPARE(table->cellAt(0, 0).format().background().color(), QColor(217, 217, 217));
    // Label cells share the name colour, while value cells carry no brush at all, not even a white
    // one.
    for (int row = 1; row <= 4; ++row) {
        QCOMPARE(table->cellAt(row, 0).format().background().color(), QColor(242, 242, 242));
        QCOMPARE(table->cellAt(row, 1).format().background().style(), Qt::NoBrush);
    }
}

void tst_PrintCaptureDialog::onlyTheDescriptionCellIsEditable()
{
    auto dialog = loadedSheet(QStringLiteral("Lobby"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    kelui::TextEdit* sheet = sheetOf(*dialog);
    sheet->setFocus();

    // The read-only state follows the cursor: the edit opens for typing when the cursor enters the
    // description cell, row 3, column 1, and closes again when it leaves.
    placeCursor(*dialog, 3, 1);
    QVERIFY(!sheet->isReadOnly());
    QTest::keyClicks(sheet, QStringLiteral("Door forced"));
    QCOMPARE(cellText(tableOf(*dialog), 3, 1), QStringLiteral("Door forced"));

    placeCursor(*dialog, 4, 1);
    QVERIFY(sheet->isReadOnly());
    QTest::keyClicks(sheet, QStringLiteral("x"));
    QCOMPARE(cellText(tableOf(*dialog), 2, 1), QStringLiteral("Lobby"));

    // A selection from the description into the label beside it spans two columns.
    QTextCursor across = tableOf(*dialog)->cellAt(3, 0).firstCursorPosition();
    // If the edit stayed writable with this selection, the next key would replace the label's text
    // along with the description.
    across.setPosition(tableOf(*dialog)->cellAt(3, 1).lastCursorPosition().position(), QTextCursor::KeepAnchor);
    sheet->setTextCursor(across);
    QVERIFY(sheet->isReadOnly());

    // Coming back must lift the lock again; a state that only ever switched to read-only would
    // pass all checks above.
    placeCursor(*dialog, 3, 1);
    QVERIFY(!sheet->isReadOnly());
}

void tst_PrintCaptureDialog::colourChangeRebuildsWithoutTheDescription()
{
    auto dialog = loadedSheet(QStringLiteral("Lobby"));
    placeCursor(*dialog, 3, 1);
    sheetOf(*dialog)->insertPlainText(QStringLiteral("Typed"));
    QCOMPARE(cellText(tableOf(*dialog), 3, 1), QStringLiteral("Typed"));

    // A new colour builds the sheet again from the values the dialog holds. Typed text lives only
    // in the document, so it is lost: set colours before the user types. The table is fetched anew
    // for each check after this.
    dialog->setNameBackgroundColor(QColor(200, 220, 255));
    QCOMPARE(cellText(tableOf(*dialog), 3, 1), QString());
    QCOMPARE(tableOf(*dialog)->cellAt(2, 0).format().background().color(), QColor(200, 220, 255));
}

void tst_PrintCaptureDialog::styleSheetSetsTheColours()
{
    auto dialog = loadedSheet(QStringLiteral("Lobby"));
    // Style sheets write the namespace separator :: as two dashes. The qproperty- values are
    // applied when the widget is polished, which ensurePolished() forces because this dialog is
    // never shown. No loadPrint() follows, so the colours must reach the loaded sheet by
    // themselves.
    dialog->setStyleSheet(QStringLiteral("kelui--PrintCaptureDialog { qproperty-m_colorBackgroundTitle: #102030; qproperty-m_colorBackgroundName: #405060; }"));
    dialog->ensurePolished();
    QCOMPARE(dialog->setTitleBackgroundColor(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(tableOf(*dialog)->cellAt(0, 0).format().background().color(), QColor(0x10, 0x20, 0x30));
    QCOMPARE(tableOf(*dialog)->cellAt(1, 0).format().background().color(), QColor(0x40, 0x50, 0x60));
}

void tst_PrintCaptureDialog::printButtonPrintsTheSheetToTheChosenPrinter()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("capture.pdf"));
    auto dialog = shownSheetWithPicture(folder, QSize(64, 48));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    // In place before the click, which returns only after the print dialog is closed and the sheet
    // is printed. The file can therefore be read straight afterwards.
    PrintDialogAnswerer answerer([&pdf](QPrintDialog* print) { printToPdf(print, pdf); });
    QTest::mouseClick(printButtonOf(*dialog), Qt::LeftButton);
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(dialog->isVisible()); // the dialog stays open

    QFile file(pdf);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF"));
    // Counts page objects by what follows the word: a line end or a blank. That keeps "/Type
    // /Pages", the page tree, out of the count.
    QCOMPARE(bytes.count("/Type /Page\n") + bytes.count("/Type /Page\r") + bytes.count("/Type /Page "), 1);

    // The texts and the picture on the one page, as a PDF reader finds them.
    const QString text = popplerOutput(QStringLiteral("pdftotext"), { QStringLiteral("-raw"), pdf, QStringLiteral("-") }).simplified();
    // The text was simplified to single blanks, so a label that wraps in its narrow column, such
    // as "Description Information", is still found as one phrase.
    for (const QString& expected : { QStringLiteral("Lobby Capture"), QStringLiteral("Capture Time"), QStringLiteral("2026-12-18 01:30:05"),
             QStringLiteral("Camera Name"), QStringLiteral("Description Information"), QStringLiteral("Image Preview") })
        QVERIFY2(text.contains(expected), qPrintable(expected + QStringLiteral(" in: ") + text));
    const QStringList images = popplerOutput(QStringLiteral("pdfimages"), { QStringLiteral("-list"), pdf }).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 3); // two header lines, one picture
    QCOMPARE(images.last().simplified().section(QLatin1Char(' '), 0, 0), QStringLiteral("1")); // on page 1
}

void tst_PrintCaptureDialog::printedSheetIsCentredAboveThePageNumber()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("capture.pdf"));
    auto dialog = shownSheetWithPicture(folder, QSize(640, 480));
    QVERIFY(dialog);
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));

    PrintDialogAnswerer answerer([&pdf](QPrintDialog* print) {
        // Fixes the paper, so that the measured positions do not depend on the default page size
        // of the machine.
        print->printer()->setPageSize(QPageSize(QPageSize::A4));
        printToPdf(print, pdf);
    });
    QTest::mouseClick(printButtonOf(*dialog), Qt::LeftButton);
    QCOMPARE(answerer.seen.size(), 1);

    // At 72 dots per inch one pixel is one point.
    const QString prefix = folder.filePath(QStringLiteral("page"));
    ChildProcess raster;
    // With -singlefile the tool writes the first page to exactly the prefix plus .pgm, without a
    // page number in the name, and -gray makes each pixel a plain brightness.
    raster.start(
        QStringLiteral("pdftoppm"), { QStringLiteral("-r"), QStringLiteral("72"), QStringLiteral("-gray"), QStringLiteral("-singlefile"), pdf, prefix });
    VERIFY_CHILD(raster.finish(60000), raster);
    VERIFY_CHILD_EXIT(raster, 0);
    const QImage page(prefix + QStringLiteral(".pgm"));
    QVERIFY(!page.isNull());
    // The table: the rows with a long run of ink (its rules and the picture); the page number
    // stands alone below it.
    int top = -1, bottom = -1, left = page.width(), right = -1;
    // On A4 the image is about 595 pixels wide, so a row belongs to the table from roughly 199
    // dark pixels on. The few digits of a page number stay far below that. Such rows widen the box
    // from top to bottom and from the leftmost to the rightmost ink.
    for (int y = 0; y < page.height(); ++y) {
        int dark = 0, first = -1, last = -1;
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200) {
                ++dark;
                if (first < 0)
                    first = x;
                last = x;
            }
        }
        if (dark > page.width() / 3) {
            if (top < 0)
                top = y;
            bottom = y;
            left = std::min(left, first);
            right = std::max(right, last);
        }
    }
    // A blank page would leave top at -1 and make all the distances below meaningless.
    QVERIFY(top >= 0);
    // The page number stands at the right margin, below the table.
    int number = -1, numberRight = -1;
    // Starts under the last table row, so the first ink met is the page number. With none, number
    // stays -1 and the check against bottom fails.
    for (int y = bottom + 1; y < page.height(); ++y) {
        for (int x = 0; x < page.width(); ++x) {
            if (qGray(page.pixel(x, y)) < 200) {
                number = number < 0 ? y : number;
                numberRight = std::max(numberRight, x);
            }
        }
    }
    const int leftGap = left;
    // Counts the free columns to the right: in a page 595 wide a table from 60 to 534 leaves 60 on
    // the left and 595 - 1 - 534 = 60 on the right. Two points of difference are allowed for
    // rounding.
    const int rightGap = page.width() - 1 - right;
    QVERIFY2(std::abs(leftGap - rightGap) <= 2, qPrintable(QStringLiteral("%1 pt left, %2 pt right").arg(leftGap).arg(rightGap)));
    QVERIFY2(number > bottom, qPrintable(QStringLiteral("the table ends at %1 pt, the page number at %2 pt").arg(bottom).arg(number)));
    // The number ends with its right side bearing.
    QVERIFY2(right <= numberRight + 2, qPrintable(QStringLiteral("the table runs to %1 pt, the page number to %2 pt").arg(right).arg(numberRight)));
}

void tst_PrintCaptureDialog::shownPictureStaysInItsCell()
{
    auto dialog = loadedSheet(QStringLiteral("Lobby"));
    dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
    kelui::TextEdit* sheet = sheetOf(*dialog);
    QTextTable* table = tableOf(*dialog);
    QCOMPARE(sheet->horizontalScrollBar()->value(), 0); // the sheet opens at its left edge
    // The picture's right end against the table's right rule, as laid out on screen.
    const QTextCursor beforePicture = table->cellAt(4, 1).firstCursorPosition();
    // The cursor in front of the picture stands at its left edge, and 500 is the width the sheet
    // gives every picture, so the file need not exist.
    const int pictureRight = sheet->cursorRect(beforePicture).left() + 500;
    // frameBoundingRect() is in document coordinates but cursorRect() in those of the viewport, so
    // the scroll offset has to come off before the two can be compared.
    const int tableRight = int(sheet->document()->documentLayout()->frameBoundingRect(table).right()) - sheet->horizontalScrollBar()->value();
    QVERIFY2(pictureRight <= tableRight, qPrintable(QStringLiteral("the picture ends at %1 px, its cell at %2 px").arg(pictureRight).arg(tableRight)));
}

void tst_PrintCaptureDialog::cancelledPrintPrintsNothing()
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("never.pdf"));
    auto dialog = loadedSheet(QStringLiteral("Lobby"));
    dialog->show();
    PrintDialogAnswerer answerer([&pdf](QPrintDialog* print) {
        // The printer is pointed at the file before the refusal, so a print that went ahead
        // regardless would leave the file behind. The count of answered dialogs below rules out
        // that nothing was opened at all.
        print->printer()->setOutputFormat(QPrinter::PdfFormat);
        print->printer()->setOutputFileName(pdf);
        print->reject();
    });
    QTest::mouseClick(printButtonOf(*dialog), Qt::LeftButton);
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(!QFile::exists(pdf));
}

// The dialog that prints first creates the manager and owns it as a child; the second one borrows
// it, hence the same printer. Each click needs an answerer of its own, since one stops after a
// single dialog.
void tst_PrintCaptureDialog::dialogsShareOneManagerWhileItsOwnerLives()
{
    auto first = loadedSheet(QStringLiteral("Lobby"));
    auto second = loadedSheet(QStringLiteral("Gate"));
    PrintDialogAnswerer firstAnswer([](QPrintDialog* print) { print->reject(); });
    QTest::mouseClick(printButtonOf(*first), Qt::LeftButton);
    PrintDialogAnswerer secondAnswer([](QPrintDialog* print) { print->reject(); });
    QTest::mouseClick(printButtonOf(*second), Qt::LeftButton);
    QCOMPARE(secondAnswer.seen.value(0), firstAnswer.seen.value(0));
    QVERIFY(first->findChild<kelui::PrintManager*>());
    QVERIFY(!second->findChild<kelui::PrintManager*>());

    // Takes the shared manager with it. The second dialog must notice that and create its own on
    // the next print, instead of using the one that is gone.
    first.reset();
    PrintDialogAnswerer thirdAnswer([](QPrintDialog* print) { print->reject(); });
    QTest::mouseClick(printButtonOf(*second), Qt::LeftButton);
    QCOMPARE(thirdAnswer.seen.size(), 1);
    QVERIFY(second->findChild<kelui::PrintManager*>());
}

void tst_PrintCaptureDialog::previewPrintsTheEditAtEveryRequest()
{
    kelui::PrintManager manager(nullptr);
    QTextEdit edit;
    edit.setPlainText(QStringLiteral("One line"));
    QStringList lines;
    for (int line = 1; line <= 300; ++line)
        lines << QStringLiteral("Line %1").arg(line);
    // Both start at -1, which no preview can report, so a preview that never ran cannot pass as
    // one with a page count.
    int shownPages = -1;
    int repaintedPages = -1;
    ModalAnswerer<QPrintPreviewDialog> answerer([&](QPrintPreviewDialog* preview, int) {
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        QVERIFY(pages);
        QTRY_VERIFY(pages->pageCount() > 0);
        shownPages = pages->pageCount();
        // Each repaint request prints the edit's document as it is now.
        edit.setPlainText(lines.join(QLatin1Char('\n')));
        // Asks the preview to paint again while it is still open. One line fills a single page but
        // 300 lines do not, so more than one page proves that the edit was read afresh and not
        // from a copy taken at the start.
        pages->updatePreview();
        repaintedPages = pages->pageCount();
        preview->reject();
    });
    // Blocks until the answer rejects the preview, so both page counts are set when it returns.
    manager.PrintPreview(&edit);
    QCOMPARE(answerer.runs, 1);
    QCOMPARE(shownPages, 1);
    QVERIFY2(repaintedPages > 1, qPrintable(QString::number(repaintedPages)));
    QVERIFY(manager.printer());
}

void tst_PrintCaptureDialog::printDialogGoesWithItsEdit_data()
{
    QTest::addColumn<bool>("later");
    // The edit may go at once or through the event loop; the print dialog has to cope with either
    // while it is running.
    QTest::newRow("edit deleted") << false;
    QTest::newRow("edit deleteLater()'d") << true;
}

void tst_PrintCaptureDialog::printDialogGoesWithItsEdit()
{
    QFETCH(bool, later);
    kelui::PrintManager manager(nullptr);
    // On the heap, because the answer deletes it in the middle of Print(). The print dialog is its
    // child and is destroyed along with it.
    auto* edit = new QTextEdit;
    edit->setPlainText(QStringLiteral("One line"));
    edit->show();
    QPointer<QTextEdit> alive = edit;
    QPointer<QPrintDialog> shown;
    PrintDialogAnswerer answerer([&](QPrintDialog* print) {
        shown = print;
        QCOMPARE(print->parentWidget(), alive.data());
        deleteNowOrLater(edit, later);
    });
    // Has to return normally although both the edit and the dialog vanished during the call, so
    // nothing in it may use either afterwards. The two QPointers turn null on destruction and
    // prove that neither is left over, also in the deleteLater() case.
    manager.Print(edit);
    QCOMPARE(answerer.seen.size(), 1);
    QVERIFY(alive.isNull());
    QVERIFY(shown.isNull());
}

// The moc include that follows is needed because the Q_OBJECT class is declared in a source file,
// not in a header.
QTEST_MAIN(tst_PrintCaptureDialog)
#include "tst_PrintCaptureDialog.moc"
