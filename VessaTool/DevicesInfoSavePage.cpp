/*
 * Exports a chosen set of devices from a table model to a CSV or Excel file picked in a dialog.
 * setCheckedRows() has to run before the user confirms, since it records which devices to follow,
 * and until then there are none to export. A save slot first has checkTarget() turn the typed name
 * and folder into a target, then looks the followed devices up again, because their rows may have
 * moved under the open dialog. A written file closes the dialog, while a failure shows a message
 * and leaves it open. The last folder is shared by all pages through rememberedFolder().
 */
#include "DevicesInfoSavePage.h"

#include "DeviceInfoModel.h"
#include "DeviceListExport.h"
#include "ElidedLineEdit.h"
#include "ExcelManager.h"
#include "FreedMemory.h"
#include "WarningDialog.h"

#include "Button/FilePathButton.h"
#include "LineEdit/MultiStateLineEdit.h"
#include "Progress/Progress.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QStandardItemModel>
#include <QTextDocument>

#include <utility>

namespace VessaTool {

namespace {

    // The folder of the last export, offered to every export page of this run.
    QString& rememberedFolder()
    {
        // Set to the home folder on the first call and handed out by reference, so callers change
        // it by assigning to the result. It lasts until the program ends and is not stored.
        static QString folder = QDir::homePath();
        return folder;
    }

    const char folderButtonStyle[]
        = "QToolButton\n{\nbackground-image:url(:/CommonSkin/VessaTool/Images/VessaTool/Dialog/icon_floder_open.png);\n"
          "background-repeat:no-repeat;\nbackground-position:center center;\nbackground-color:#FEFEFE;\nborder: 1px solid #CCCCCC;\n}\n\n"
          "QToolButton:hover,\nQToolButton:pressed\n{\n"
          "background-image:url(:/CommonSkin/VessaTool/Images/VessaTool/Dialog/icon_floder_open_hover.png);\n"
          "background-repeat:no-repeat;\nbackground-position:center center;\nbackground-color:#FEFEFE;\nborder: 1px solid #666666;\n}\n\n"
          "QToolButton:disabled\n{\nbackground-image:url(:/CommonSkin/VessaTool/Images/VessaTool/Dialog/icon_floder_open_dis.png);\n"
          "background-repeat:no-repeat;\nbackground-position:center center;\nbackground-color:#EEEEEE;\nborder: 1px solid #DDDDDD;\n}";

    // Up to this many devices are exported at once: a few milliseconds. More are exported under a
    // progress dialog, which lets the window go on and the user cancel.
    constexpr int devicesExportedAtOnce = 1000;

    QLabel* hintLabel(const QString& name, QWidget* parent)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        // The fixed size keeps the hint column equally wide with and without a mark, so the fields
        // do not shift when an error appears.
        label->setFixedSize(24, 24);
        return label;
    }

    kelui::MultiStateLineEdit* lineEdit(const QString& name, QWidget* parent)
    {
        auto* edit = new kelui::MultiStateLineEdit(parent);
        edit->setObjectName(name);
        edit->setMinimumHeight(30);
        return edit;
    }

}

DevicesInfoSavePage::DevicesInfoSavePage(QStandardItemModel* model, QWidget* parent)
    : kelui::BaseDialog(false, false, false, false, true, true, true, parent)
    , m_model(model)
{
    auto* form = new QWidget(this);
    m_excel = new ExcelManager(this);
    // Creates the fields and labels that the rest of the constructor sets up and connects, so it
    // has to come first.
    setupUi(form);
    setCenterWidget(form);

    // Counts the bare name: the extension is added when saving and takes nothing from the 32
    // characters.
    m_lineEditFilename->setMaxLength(32);
    // The folder field is narrow: while the user is not in it, a long folder shows its end
    // behind an ellipsis (scrolled to the cursor it showed a cut character first), and its tip
    // the whole folder.
    connect(m_lineEditFilepath, &QLineEdit::textChanged, this, [this](const QString& folder) {
        // The conversion escapes the folder, so a name with < or & shows as typed instead of being
        // read as rich text, and keeps it on one line.
        m_lineEditFilepath->setToolTip(folder.isEmpty() ? QString() : Qt::convertFromPlainText(folder, Qt::WhiteSpaceNoWrap));
    });
    // Comes after the connection above, because setting the text is what gives the first folder
    // its tip.
    m_lineEditFilepath->setText(rememberedFolder());
    setTitle(tr("Export"));
    resize(510, 362);
    setConfirmButtonBehavior(false);

    // Slots run in the order they were connected, so the error mark is gone before the folder
    // chooser opens.
    connect(m_btnFilepath, &QToolButton::clicked, this, &DevicesInfoSavePage::onClearLineEditFilePathError);
    connect(m_btnFilepath, &QToolButton::clicked, this, &DevicesInfoSavePage::onBtnFilepathClicked);
    connect(this, &BaseDialog::signalConfirmButtonClicked, this, &DevicesInfoSavePage::onSaveDevicesInfoToCSV);

    m_lineEditFilename->installEventFilter(this);
    m_lineEditFilepath->installEventFilter(this);
    m_lineEditFilename->setFocus();
}

DevicesInfoSavePage::~DevicesInfoSavePage()
{
    // The devices it followed leave the model's indexes a slice at a time.
    freeLater(std::move(m_rows));
}

// The grid has four columns: label, field, folder button and hint. The name field spans columns 1
// and 2, so its right edge lines up with the folder button in the row below.
void DevicesInfoSavePage::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("DevicesInfoSavePage"));
    form->resize(471, 316);
    form->setWindowTitle(QCoreApplication::translate("DevicesInfoSavePage", "Form"));

    auto* outer = new QGridLayout(form);
    outer->setObjectName(QStringLiteral("gridLayout_2"));
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setVerticalSpacing(20);
    grid->setContentsMargins(88, 70, 88, 70);
    outer->addLayout(grid, 0, 0);

    m_labelFileName = new QLabel(QCoreApplication::translate("DevicesInfoSavePage", "File name:"), form);
    m_labelFileName->setObjectName(QStringLiteral("m_labelFileName"));
    m_lineEditFilename = lineEdit(QStringLiteral("m_lineEditFilename"), form);
    m_labelHintFileName = hintLabel(QStringLiteral("m_labelHintFileName"), form);
    grid->addWidget(m_labelFileName, 0, 0);
    grid->addWidget(m_lineEditFilename, 0, 1, 1, 2);
    grid->addWidget(m_labelHintFileName, 0, 3);

    m_labelFilepath = new QLabel(QCoreApplication::translate("DevicesInfoSavePage", "File path:"), form);
    m_labelFilepath->setObjectName(QStringLiteral("m_labelFilepath"));
    m_lineEditFilepath = new ElidedLineEdit(Qt::ElideLeft, form);
    m_lineEditFilepath->setObjectName(QStringLiteral("m_lineEditFilepath"));
    m_lineEditFilepath->setMinimumHeight(30);
    m_btnFilepath = new kelui::FilePathButton(form);
    m_btnFilepath->setObjectName(QStringLiteral("m_btnFilepath"));
    m_btnFilepath->setMinimumSize(30, 30);
    m_btnFilepath->setStyleSheet(QLatin1String(folderButtonStyle));
    m_labelHintFilePath = hintLabel(QStringLiteral("m_labelHintFilePath"), form);
    grid->addWidget(m_labelFilepath, 1, 0);
    grid->addWidget(m_lineEditFilepath, 1, 1);
    grid->addWidget(m_btnFilepath, 1, 2);
    grid->addWidget(m_labelHintFilePath, 1, 3);
}

void DevicesInfoSavePage::setCheckedRows(const QVector<int>& rows)
{
    // Both lists are emptied before one is filled, so a second call replaces the first selection.
    // The exchange leaves m_rows empty at once, while the old indexes are released later.
    freeLater(std::exchange(m_rows, QList<QPersistentModelIndex>()));
    m_macs.clear();
    if (!m_model)
        return;
    // The devices are followed while reports keep arriving under the open dialog: in the device
    // table by their MACs, which find their rows at once (a persistent index for each of 100,000
    // devices cost every change of the table a pass over them), elsewhere by persistent indexes.
    if (const auto* devices = qobject_cast<const DeviceInfoModel*>(m_model)) {
        m_macs.reserve(rows.size());
        for (int row : rows) {
            // Rows outside the table are dropped here, so fewer devices may be followed than rows
            // were passed.
            if (row >= 0 && row < devices->rowCount())
                m_macs.append(devices->text(row, DeviceInfoModel::MacColumn));
        }
        return;
    }
    // A row outside the model gives an invalid index, which stays in the list and counts in
    // exportedDevices(), but currentRow() answers -1 for it.
    m_rows.reserve(rows.size());
    for (int row : rows)
        m_rows.append(QPersistentModelIndex(m_model->index(row, 0)));
}

// Counts the devices followed, including those that have left the table since, so currentRows()
// may return fewer. The model test has to match the ones in setCheckedRows() and currentRow(), or
// the wrong list is read.
int DevicesInfoSavePage::exportedDevices() const { return qobject_cast<const DeviceInfoModel*>(m_model) ? m_macs.size() : m_rows.size(); }

// Takes a position in the followed list, from 0 to exportedDevices() - 1, not a table row. A
// device followed by index at row 5 answers 4 once row 2 is removed, and -1 once its own row is
// removed.
int DevicesInfoSavePage::currentRow(int device) const
{
    if (const auto* devices = qobject_cast<const DeviceInfoModel*>(m_model))
        return devices->findRowByMac(m_macs.at(device));
    const QPersistentModelIndex& index = m_rows.at(device);
    return index.isValid() ? index.row() : -1;
}

// Keeps the order in which setCheckedRows() got the devices, not the table's. The numbers hold
// only until the table next changes, so fetch them right before use.
QVector<int> DevicesInfoSavePage::currentRows() const
{
    QVector<int> rows;
    for (int device = 0; device < exportedDevices(); ++device) {
        const int row = currentRow(device);
        if (row >= 0)
            rows.append(row);
    }
    return rows;
}

QPoint DevicesInfoSavePage::warningPosition() const { return WarningDialog::centredOn(this); }

void DevicesInfoSavePage::onBtnFilepathClicked()
{
    const QString folder = m_btnFilepath->ChoosePath(kelui::FilePathButton::PathKind::Folder, QString(), rememberedFolder());
    if (folder.isEmpty())
        return;
    rememberedFolder() = folder;
    // The field shows the folder with its closing slash: D:/out becomes D:/out/, while D:/ stays
    // as it is.
    m_lineEditFilepath->setText(folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/'));
}

// Shows the first failure and answers false; the outputs are meant for use only after true. With
// folder D:/out, name list and extension .csv it returns list and D:/out/, having tested
// D:/out/list.csv. The name comes back without its extension.
bool DevicesInfoSavePage::checkTarget(const QString& extension, QString& fileName, QString& folder)
{
    const QString folderText = m_lineEditFilepath->text();
    // Remembered before the checks, so a typed folder is offered again even when this attempt
    // fails. An empty field leaves the earlier folder in place.
    if (!folderText.isEmpty())
        rememberedFolder() = folderText;
    const QPoint position = warningPosition();
    fileName = m_lineEditFilename->text();
    if (fileName.isEmpty()) {
        WarningDialog::showMessage(position, WarningDialog::Error, tr("Please input file name."), this, m_lineEditFilename, m_labelHintFileName);
        return false;
    }
    if (folderText.isEmpty()) {
        WarningDialog::showMessage(position, WarningDialog::Error, tr("Please input file path."), this, m_lineEditFilepath, m_labelHintFilePath);
        return false;
    }
    folder = folderText.endsWith(QLatin1Char('/')) ? folderText : folderText + QLatin1Char('/');
    // A name is one file in the folder: a separator would reach into another folder.
    if (fileName.contains(QLatin1Char('/'))) {
        WarningDialog::showMessage(position, WarningDialog::Error, tr("Saving failed."), this);
        return false;
    }
    // An existing file is refused rather than overwritten. One may still appear between this test
    // and the write, which is why the CSV save has a FileExists result of its own.
    if (QFile::exists(folder + fileName + extension)) {
        WarningDialog::showMessage(position, WarningDialog::Error, tr("The file name has been used, please change it"), this);
        return false;
    }
    return true;
}

void DevicesInfoSavePage::onSaveDevicesInfoToCSV()
{
    QString fileName, folder;
    if (!checkTarget(QStringLiteral(".csv"), fileName, folder))
        return;
    const QString path = folder + fileName + QStringLiteral(".csv");
    // This starting value stands when there is no model, so that case ends in the failure message.
    CsvSaveResult result = CsvSaveResult::Failed;
    // 1000 devices are still written directly, from rows looked up once; from 1001 on the export
    // runs under the progress dialog.
    if (m_model && exportedDevices() <= devicesExportedAtOnce)
        result = saveDeviceCsv(path, *m_model, csvColumns(*m_model), currentRows());
    else if (m_model)
        result = exportUnderProgress(path);
    // Cancelled, the page stays as it was for another try.
    if (result == CsvSaveResult::Cancelled)
        return;
    if (result == CsvSaveResult::Saved) {
        WarningDialog::showMessage(warningPosition(), WarningDialog::Success, tr("Saving succeed."), this);
        accept();
    } else {
        WarningDialog::showMessage(warningPosition(), WarningDialog::Error,
            result == CsvSaveResult::FileExists ? tr("The file name has been used, please change it") : tr("Saving failed."), this);
    }
}

CsvSaveResult DevicesInfoSavePage::exportUnderProgress(const QString& path)
{
    // The job gets a lookup instead of a list of rows, because the table can change while the
    // dialog's event loop runs. It is declared before the dialog, so the dialog is destroyed
    // first.
    DeviceCsvExport job(path, m_model, csvColumns(*m_model), exportedDevices(), [this](int device) { return currentRow(device); });
    kelui::Progress progress(this);
    progress.SetProgressText(tr("Exporting the devices..."));
    // The dialog takes its share done through its slot, which it keeps protected: by name.
    connect(&job, SIGNAL(progressChanged(float)), &progress, SLOT(OnProgressChanged(float)));
    // Cancelling is a request to the job; the outcome is still read from the job's result at the
    // end.
    connect(&progress, &kelui::Progress::SignalCancel, &job, &DeviceCsvExport::cancel);
    // A save that ends otherwise than written closes the dialog too; a full bar closes it written.
    connect(&job, &DeviceCsvExport::finished, &progress, [&progress](CsvSaveResult result) {
        if (result != CsvSaveResult::Saved && progress.isVisible())
            progress.reject();
    });
    job.start();
    // A job that is already finished sends no further signal to close the dialog, so the dialog is
    // not opened for it.
    if (!job.isFinished())
        progress.exec();
    // A cancel may still be waiting for the save to stop at its next part.
    if (!job.isFinished()) {
        QEventLoop stopped;
        // The job is a local object, so returning before it has finished would destroy it in the
        // middle of the save.
        connect(&job, &DeviceCsvExport::finished, &stopped, &QEventLoop::quit);
        stopped.exec();
    }
    return job.result();
}

// The Excel counterpart of the CSV save: it writes in one call whatever the number of devices,
// with no progress or cancel. The export answers just yes or no, so every failure gets the same
// text.
void DevicesInfoSavePage::onSaveDevicesInfo()
{
    QString fileName, folder;
    if (!checkTarget(QStringLiteral(".xls"), fileName, folder))
        return;
    if (m_excel->exportRows(fileName, folder, m_model, currentRows())) {
        WarningDialog::showMessage(warningPosition(), WarningDialog::Success, tr("Saving succeed."), this);
        accept();
    } else {
        WarningDialog::showMessage(warningPosition(), WarningDialog::Error, tr("Saving failed."), this);
    }
}

void DevicesInfoSavePage::onClearWarningInfo()
{
    m_lineEditFilename->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    m_lineEditFilepath->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
    m_labelHintFileName->clear();
    m_labelHintFilePath->clear();
}

// Clears the folder's mark alone, so an error on the file name stays visible. Both the folder
// button and a click into the folder field come here.
void DevicesInfoSavePage::onClearLineEditFilePathError()
{
    m_labelHintFilePath->clear();
    m_lineEditFilepath->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
}

// A mouse press in a field removes that field's own error mark. The event is then passed on to the
// base class, whose answer decides whether the field still receives the click.
bool DevicesInfoSavePage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress) {
        if (watched == m_lineEditFilename) {
            m_labelHintFileName->clear();
            m_lineEditFilename->setLineEditState(kelui::MultiStateLineEdit::NORMAL);
        } else if (watched == m_lineEditFilepath) {
            onClearLineEditFilePathError();
        }
    }
    return kelui::BaseDialog::eventFilter(watched, event);
}

}
