/*
 * Lets the user pick or drop a picture and see it scaled in a dialog. The path field is the single
 * source: SetSnapFile(), a choice in the field and a dropped file all change its current index,
 * and that change queues OnComboBoxChanged(), which loads the picture, fits it and emits
 * SignalPreviewChanged(). The preview therefore appears only once control is back in the event
 * loop, not when SetSnapFile() returns.
 */
#include "Dialogs/SnapShotDialog.h"

#include "ComboBox/PathComboBox.h"
#include "Core/File.h"
#include "Core/FileDragFilter.h"

#include <QGridLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>

#include <algorithm>

namespace kelui {

SnapShotDialog::SnapShotDialog(QWidget* parent)
    : BaseDialog(parent)
{
    resize(800, 600);
    setTitle(tr("Snapshot"));
    setCloseButtonVisible(true);

    QWidget* form = getSetupUiWidget();
    if (form->objectName().isEmpty())
        form->setObjectName(QStringLiteral("SnapshotDialogUi"));
    form->resize(398, 305);
    form->setWindowTitle(QStringLiteral("Form"));
    m_gridLayout = new QGridLayout(form);
    m_gridLayout->setObjectName(QStringLiteral("gridLayout"));
    m_pPathComboBox = new PathComboBox(form);
    m_pPathComboBox->setObjectName(QStringLiteral("m_pPathComboBox"));
    m_pPathComboBox->setMinimumSize(280, 0);
    m_pPathComboBox->setMaximumHeight(20);
    m_gridLayout->addWidget(m_pPathComboBox, 0, 0);
    m_gridLayout->addItem(new QSpacerItem(93, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 1);
    m_pImageLabel = new QLabel(form);
    m_pImageLabel->setObjectName(QStringLiteral("m_pImageLabel"));
    m_pImageLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_pImageLabel->setMinimumSize(0, 250);
    m_pImageLabel->setAcceptDrops(true);
    m_pImageLabel->setAlignment(Qt::AlignCenter);
    m_gridLayout->addWidget(m_pImageLabel, 1, 0, 1, 2);

    m_pPathComboBox->SetFileMode(QFileDialog::ExistingFile);
    m_pPathComboBox->SetTitle(tr("Select File"));
    m_pPathComboBox->SetFilter(tr("Image Files(*.png *.jpg *jpeg *.bmp)"));

    // Queued, with the text of the moment: several changes in a row (a drop of several files) are
    // each previewed in turn once the change that caused them is over.
    connect(m_pPathComboBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this](int index) {
        // Clearing the field moves the index to -1, whose text is empty; that reaches
        // OnComboBoxChanged() as the request to empty the preview.
        const QString path = m_pPathComboBox->itemText(index);
        QMetaObject::invokeMethod(
            this, [this, path] { OnComboBoxChanged(path); }, Qt::QueuedConnection);
    });

    auto* dragFilter = new FileDragFilter(this);
    m_pImageLabel->installEventFilter(dragFilter);
    connect(dragFilter, &FileDragFilter::SignalDragFileList, this, &SnapShotDialog::OnDragFile);
}

SnapShotDialog::~SnapShotDialog() = default;

void SnapShotDialog::SetSnapFile(const QString& path)
{
    // Clearing first makes the new entry index 0, so the index changes even when the same path is
    // set again and the file is read anew.
    m_pPathComboBox->clear();
    m_pPathComboBox->addItem(path);
}

void SnapShotDialog::OnComboBoxChanged(const QString& path)
{
    if (path.isEmpty()) {
        m_pImageLabel->clear();
        return;
    }
    const QImage image = File::ReadImage(path);
    if (image.isNull()) {
        m_pImageLabel->clear();
        return;
    }
    // Brings the label to its laid-out size first, since its width and height limit the picture
    // below.
    m_gridLayout->activate();
    // Each side is limited on its own: a 1000 × 100 picture in a 380 × 250 label becomes 380 ×
    // 100.
    const QSize target(std::min(m_pImageLabel->width(), image.width()), std::min(m_pImageLabel->height(), image.height()));
    const QImage scaled = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        return;
    m_pImageLabel->setPixmap(QPixmap::fromImage(scaled, Qt::AutoColor));
    Q_EMIT SignalPreviewChanged(path);
}

void SnapShotDialog::OnDragFile(const QStringList& files)
{
    // Each file replaces the one before it, so the last one dropped stays in the field.
    for (const QString& file : files)
        SetSnapFile(file);
}

}
