/*
 * Builds a sheet for one captured picture as a table inside a rich text edit, and prints it. The
 * setters of name, time and path only store their values; loadPrint() turns what is stored into a
 * new document, and both colour setters call it themselves. While the user moves through the
 * sheet, cursor and selection changes reach onUpdateTextEdit(), which opens or locks the edit for
 * typing. The confirm button leads to onPreview(), which hands the same edit to a shared
 * PrintManager, so a typed description is printed with the rest.
 */
#include "Print/PrintCaptureDialog.h"

#include "Print/PrintManager.h"
#include "TextEdit/TextEdit.h"

#include <QGridLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextTable>

namespace kelui {

class PrintCaptureForm {
public:
    void setupUi(QWidget* form);

    QGridLayout* gridLayout = nullptr;
    TextEdit* m_pTextEdit = nullptr;
};

void PrintCaptureForm::setupUi(QWidget* form)
{
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("PrintClassUi"));
    form->resize(400, 300);
    form->setWindowTitle(PrintCaptureDialog::tr("Form"));
    gridLayout = new QGridLayout(form);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pTextEdit = new TextEdit(form);
    m_pTextEdit->setObjectName(QStringLiteral("m_pTextEdit"));
    m_pTextEdit->setFrameShape(QFrame::NoFrame);
    m_pTextEdit->setLineWidth(0);
    gridLayout->addWidget(m_pTextEdit, 0, 0, 1, 1);
    QMetaObject::connectSlotsByName(form);
}

namespace {

    // Pixel measures that loadPrint() uses twice, for the table's format and for the wrap width it
    // works out from them; both uses must follow the same constants.
    constexpr int cellPadding = 3;
    constexpr int border = 1;
    constexpr int firstColumnWidth = 100;
    constexpr int pictureWidth = 500;

    // Row numbers shared by loadPrint() and onUpdateTextEdit(). They must stay consecutive, since
    // the label cells are coloured in a loop from TimeRow to ImageRow, and must match the five
    // rows given to insertTable().
    enum SheetRow { TitleRow = 0, TimeRow = 1, NameRow = 2, DescriptionRow = 3, ImageRow = 4 };

    // The text takes over the cell's character format, so a cell has to be formatted before it is
    // written.
    void writeCell(QTextTable* table, int row, int column, const QString& text)
    {
        const QTextTableCell cell = table->cellAt(row, column);
        QTextCursor cursor = cell.firstCursorPosition();
        cursor.insertText(text, cell.format());
    }

}

PrintCaptureDialog::PrintCaptureDialog(QWidget* parent)
    // A fixed-size dialog: of the title bar's buttons only the close button.
    : BaseDialog(false, false, false, false, true, true, true, parent)
    , m_ui(std::make_unique<PrintCaptureForm>())
{
    // Creates the text edit that the connections below and loadPrint() use; before this call its
    // pointer is null.
    m_ui->setupUi(getSetupUiWidget());
    setTitle(tr("Print Capture"));
    setCloseButtonVisible(true);
    // The sheet (a 100-pixel column beside a 500-pixel picture, 366 pixels high) is larger than the
    // usual margins leave room for: it scrolled both ways in a dialog that cannot grow.
    setCenterMargins(4, 0, 4, 0);
    SetFixedSize(650, 580);
    setConfirmButtonText(tr("Print"));
    setConfirmButtonBehavior(false);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &PrintCaptureDialog::onPreview);
    connect(m_ui->m_pTextEdit, &QTextEdit::cursorPositionChanged, this, &PrintCaptureDialog::onUpdateTextEdit);
    connect(m_ui->m_pTextEdit, &QTextEdit::selectionChanged, this, &PrintCaptureDialog::onUpdateTextEdit);
}

// Defaulted here rather than in the header because unique_ptr needs the complete PrintCaptureForm
// to delete it.
PrintCaptureDialog::~PrintCaptureDialog() = default;

void PrintCaptureDialog::setName(const QString& name) { m_name = name; }

void PrintCaptureDialog::setTime(const QString& time) { m_time = time; }

void PrintCaptureDialog::setPixmapPath(const QString& path) { m_pixmapPath = path; }

void PrintCaptureDialog::setTitleBackgroundColor(const QColor& color)
{
    m_colorBackgroundTitle = color;
    loadPrint();
}

QColor PrintCaptureDialog::setTitleBackgroundColor() const { return m_colorBackgroundTitle; }

void PrintCaptureDialog::setNameBackgroundColor(const QColor& color)
{
    m_colorBackgroundName = color;
    loadPrint();
}

QColor PrintCaptureDialog::getNameBackgroundColor() const { return m_colorBackgroundName; }

void PrintCaptureDialog::loadPrint()
{
    TextEdit* edit = m_ui->m_pTextEdit;
    // The document is edited through a QTextCursor from here on, which works even while
    // onUpdateTextEdit() keeps the edit read-only for the user.
    edit->clear();
    QTextCursor cursor(edit->document());
    cursor.movePosition(QTextCursor::Start);

    QTextTableFormat tableFormat;
    tableFormat.setCellPadding(cellPadding);
    tableFormat.setCellSpacing(0);
    tableFormat.setBorder(border);
    tableFormat.setAlignment(Qt::AlignHCenter);
    // As wide as the page: Qt places a narrower centred table with a fixed column off-centre.
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    tableFormat.setColumnWidthConstraints({ QTextLength(QTextLength::FixedLength, firstColumnWidth), QTextLength(QTextLength::VariableLength, 0) });
    QTextTable* table = cursor.insertTable(5, 2, tableFormat);
    table->mergeCells(TitleRow, 0, 1, 2);

    QTextCharFormat cellFormat;
    cellFormat.setBackground(m_colorBackgroundTitle);
    cellFormat.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    table->cellAt(TitleRow, 0).setFormat(cellFormat);
    // The same format object goes on to the label cells with only its background replaced, so they
    // keep the middle alignment. Cells of the second column keep the default format.
    cellFormat.setBackground(m_colorBackgroundName);
    for (int row = TimeRow; row <= ImageRow; ++row)
        table->cellAt(row, 0).setFormat(cellFormat);

    writeCell(table, TitleRow, 0, m_name + QLatin1Char(' ') + tr("Capture"));
    writeCell(table, TimeRow, 0, tr("Capture Time"));
    writeCell(table, TimeRow, 1, m_time);
    writeCell(table, NameRow, 0, tr("Camera Name"));
    writeCell(table, NameRow, 1, m_name);
    // Only the label is written: the cell beside it stays empty for the user's text.
    writeCell(table, DescriptionRow, 0, tr("Description Information"));
    writeCell(table, ImageRow, 0, tr("Image Preview"));

    QTextImageFormat image;
    image.setName(m_pixmapPath);
    image.setWidth(pictureWidth);
    image.setHeight(360);
    image.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    // The image is looked up in the document by its name, here the file path, and is drawn at the
    // set size whatever its own proportions.
    table->cellAt(ImageRow, 1).firstCursorPosition().insertImage(image);

    // The picture keeps its size: a viewport too narrow for the table scrolls rather than squeeze the
    // picture's column under it.
    const int tableWidth = firstColumnWidth + pictureWidth + 2 * 2 * cellPadding + 3 * border;
    edit->setLineWrapMode(QTextEdit::FixedPixelWidth);
    // Padding counts on both sides of two columns, and borders at the left, middle and right: 100
    // + 500 + 12 + 3 = 615 pixels. A document margin of 4 on either side would make that 623.
    edit->setLineWrapColumnOrWidth(tableWidth + int(2 * edit->document()->documentMargin()));
    // The sheet opens at its top left corner, not where building it left the edit's cursor.
    edit->moveCursor(QTextCursor::Start);
    // Reset after moveCursor(), which may itself scroll to bring the cursor into view.
    edit->horizontalScrollBar()->setValue(0);
    edit->verticalScrollBar()->setValue(0);
}

// Locks the edit first and unlocks it only for a cursor in the second cell of the description row,
// so each early exit leaves the sheet read-only. A selection over two or more rows or columns
// stays locked even if it ends in that cell, since typing would replace content outside it.
void PrintCaptureDialog::onUpdateTextEdit()
{
    TextEdit* edit = m_ui->m_pTextEdit;
    edit->setReadOnly(true);
    const QTextCursor cursor = edit->textCursor();
    int firstRow = 0, rowCount = 0, firstColumn = 0, columnCount = 0;
    cursor.selectedTableCells(&firstRow, &rowCount, &firstColumn, &columnCount);
    if (rowCount >= 2 || columnCount >= 2)
        return;
    if (QTextTable* table = cursor.currentTable()) {
        const QTextTableCell cell = table->cellAt(cursor);
        if (cell.row() == DescriptionRow && cell.column() == 1)
            edit->setReadOnly(false);
    }
}

// Opens the print dialog directly, without a preview. The manager is a child of the dialog that
// first prints; when that dialog is deleted the QPointer turns null, and the next print from
// another dialog creates a new manager.
void PrintCaptureDialog::onPreview()
{
    // One manager, and so one printer with the user's settings, for every print-capture dialog.
    static QPointer<PrintManager> sharedManager;
    if (!sharedManager)
        sharedManager = new PrintManager(this);
    sharedManager->Print(m_ui->m_pTextEdit);
}

}
