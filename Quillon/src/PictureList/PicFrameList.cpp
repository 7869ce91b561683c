/*
 * Shows pictures as frames with a title and rows of text beside them. PicFrameList keeps titles
 * and rows in maps keyed by picture serial, because MakePageLabel builds new frames and fills them
 * from there. The setters store a text first and then pass it to the picture's frame if
 * GetPicLabel finds one. In the other direction, a frame's check box raises SignalFrameSelected,
 * which the list sends on with the serial added.
 */
#include "PictureList/PicFrameList.h"

#include "CheckWidget/CheckBox.h"

#include <QGridLayout>
#include <QLabel>
#include <QTextDocument>

namespace kelui {

PictureFrame::PictureFrame(QWidget* parent)
    : PicBaseLabel(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PictureFrame"));
    resize(242, 104);
    setFrameShape(QFrame::NoFrame);
    setFrameShadow(QFrame::Plain);
    setLineWidth(0);
    setWindowTitle(tr("Frame"));

    auto* gridLayout_2 = new QGridLayout(this);
    gridLayout_2->setObjectName(QStringLiteral("gridLayout_2"));
    gridLayout_2->setContentsMargins(0, 0, 0, 0);
    gridLayout_2->setHorizontalSpacing(4);
    m_pGridLayout = new QGridLayout;
    m_pGridLayout->setObjectName(QStringLiteral("m_pGridLayout"));
    gridLayout_2->addLayout(m_pGridLayout, 0, 0);

    m_pPicLabel = new PicLabel(this);
    m_pPicLabel->setObjectName(QStringLiteral("m_pPicLabel"));
    m_pPicLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_pPicLabel->setMinimumSize(100, 96);
    m_pPicLabel->setMaximumSize(100, 96);
    m_pPicLabel->setFrameShape(QFrame::NoFrame);
    m_pPicLabel->setLineWidth(0);
    // The picture spans three rows of column 0, next to the title in row 0, the first text row in
    // row 1 and the stretching spacer in row 2.
    m_pGridLayout->addWidget(m_pPicLabel, 0, 0, 3, 1);
    // A child of the picture label and in no layout, so it floats over the picture's top-left
    // corner at the fixed geometry below.
    m_pCheckBox = new CheckBox(m_pPicLabel);
    m_pCheckBox->setObjectName(QStringLiteral("m_pCheckBox"));
    m_pCheckBox->setGeometry(2, 3, 18, 18);

    m_pTitleLabel = new QLabel(this);
    m_pTitleLabel->setObjectName(QStringLiteral("m_pTitleLabel"));
    m_pTitleLabel->setTextFormat(Qt::PlainText);
    m_pTitleLabel->setMinimumSize(0, 40);
    m_pTitleLabel->setMaximumSize(16777215, 50);
    m_pGridLayout->addWidget(m_pTitleLabel, 0, 1, 1, 2);
    m_pGridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 2, 1, 1, 2);
    m_pLabelFirstRow = new QLabel(this);
    m_pLabelFirstRow->setObjectName(QStringLiteral("m_pLabelFirstRow"));
    m_pLabelFirstRow->setTextFormat(Qt::PlainText);
    // The text's width is ignored, so a long row is cut off instead of widening the frame.
    m_pLabelFirstRow->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    m_pLabelFirstRow->setMinimumSize(0, 27);
    m_pLabelFirstRow->setMaximumSize(16777215, 27);
    m_pGridLayout->addWidget(m_pLabelFirstRow, 1, 1, 1, 2);
    m_pLabelFirstRow->hide();

    connect(m_pCheckBox, &QCheckBox::stateChanged, this, &PictureFrame::OnCheckBoxStateChanged);
}

PictureFrame::~PictureFrame() = default;

void PictureFrame::PutPicture(uint uLsh, QString strPicturePath)
{
    // setFixedSize replaces both the minimum and the maximum of 100 by 96 set in the constructor.
    m_pPicLabel->setFixedSize(110, 95);
    m_pPicLabel->PutPicture(uLsh, strPicturePath);
    PicBaseLabel::PutPicture(uLsh, strPicturePath);
}

void PictureFrame::SetAnimationState(int iState) { m_pPicLabel->SetAnimationState(iState); }

void PictureFrame::SetPicTitle(const QString& title) { m_pTitleLabel->setText(title); }

QString PictureFrame::GetPicTitle() const { return m_pTitleLabel->text(); }

void PictureFrame::AddRowTexts(const QStringList& strListRowHeader, const QStringList& strListRowText)
{
    Q_ASSERT_X(strListRowHeader.size() == strListRowText.size(), "PictureFrame::AddRowTexts", "strListRowHeader.size() == strListRowText.size()");
    // Lists of unequal length are refused before anything is cleared, so the rows already shown
    // stay.
    if (strListRowHeader.size() != strListRowText.size())
        return;
    // The rows replace those shown before rather than piling up under them.
    qDeleteAll(m_listMoreRows);
    // The labels are deleted by now, and deleting a widget also takes it out of its layout; the
    // list must not keep the dangling pointers.
    m_listMoreRows.clear();
    m_pLabelFirstRow->clear();
    m_pLabelFirstRow->setToolTip(QString());
    // GetRowTexts reads this hidden flag to tell whether there is a first row, so empty lists must
    // hide the label and not just blank it.
    m_pLabelFirstRow->setVisible(!strListRowHeader.isEmpty());
    for (int i = 0; i < strListRowHeader.size(); ++i) {
        // Header "Size" with text "4" gives the row "Size 4".
        const QString row = strListRowHeader.at(i) + QLatin1Char(' ') + strListRowText.at(i);
        if (i == 0) {
            m_pLabelFirstRow->setText(row);
            // Converting to rich text lets a long tip wrap, and escapes characters such as < that
            // could otherwise be read as markup.
            m_pLabelFirstRow->setToolTip(Qt::convertFromPlainText(row, Qt::WhiteSpaceNormal));
            continue;
        }
        auto* label = new QLabel(row, this);
        label->setTextFormat(Qt::PlainText);
        label->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        label->setMinimumWidth(80);
        // Grid rows 0 and 1 belong to the title and the first text row, so index 1 lands in grid
        // row 2 and index 2 in row 3.
        m_pGridLayout->addWidget(label, i + 1, 1);
        m_listMoreRows << label;
    }
    m_pGridLayout->setContentsMargins(0, 0, 0, 0);
}

QStringList PictureFrame::GetRowTexts() const
{
    QStringList rows;
    // isHidden() asks about the label's own flag; isVisible() would also be false whenever the
    // frame itself is not on screen.
    if (!m_pLabelFirstRow->isHidden())
        rows << m_pLabelFirstRow->text();
    for (const QLabel* label : m_listMoreRows)
        rows << label->text();
    return rows;
}

void PictureFrame::OnCheckBoxStateChanged(int state)
{
    // Only a full check counts as selected; a partially checked state is treated as not selected.
    m_bSelected = state == Qt::Checked;
    Q_EMIT SignalFrameSelected(m_bSelected);
}

void PictureFrame::OnPicLabelClicked()
{
    if (m_bSelected)
        return;
    m_bSelected = true;
    m_pPicLabel->update();
    Q_EMIT SignalFrameSelected(true);
}

PicFrameList::PicFrameList(uint frameWidth, uint frameHeight, QWidget* parent)
    : PicLabelList(frameWidth, frameHeight, parent)
{
}

PicFrameList::~PicFrameList() = default;

PicBaseLabel* PicFrameList::MakePageLabel(const tagPicInfo& record)
{
    auto* frame = new PictureFrame(this);
    connect(frame, &PictureFrame::SignalFrameSelected, this, &PicFrameList::OnPicFrameSelected);
    // A frame shows files only: a picture added as an image shows the placeholder.
    frame->PutPicture(record.uLsh, record.strPicturePath);
    // A serial without stored texts yields an empty title and two empty lists, which pass the
    // equal-length test and hide the row label.
    frame->SetPicTitle(m_mapTitles.value(record.uLsh));
    frame->AddRowTexts(m_mapRowHeaders.value(record.uLsh), m_mapRowTexts.value(record.uLsh));
    return frame;
}

int PicFrameList::PageSpacing() const { return 5; }

void PicFrameList::PictureRemoved(uint uLsh)
{
    // Serials are issued again after DelAllPics(): a new picture must not inherit old texts.
    m_mapTitles.remove(uLsh);
    m_mapRowHeaders.remove(uLsh);
    m_mapRowTexts.remove(uLsh);
}

void PicFrameList::SetPicTitle(uint uPicLsh, const QString& title)
{
    Q_ASSERT_X(uPicLsh > 0, "PicFrameList::SetPicTitle", "uPicLsh > 0");
    if (uPicLsh == 0)
        return;
    // Stored even if no frame shows the picture now, so the next frame made for it gets the title.
    m_mapTitles.insert(uPicLsh, title);
    if (PicBaseLabel* frame = GetPicLabel(uPicLsh))
        frame->SetPicTitle(title);
}

void PicFrameList::AddRowTexts(uint uPicLsh, const QStringList& header, const QStringList& text)
{
    Q_ASSERT_X(uPicLsh > 0, "PicFrameList::AddRowTexts", "uPicLsh > 0");
    // Checked before storing, so the two maps hold lists of equal length for a serial and
    // MakePageLabel can pass them on as they are.
    if (uPicLsh == 0 || header.size() != text.size())
        return;
    m_mapRowHeaders.insert(uPicLsh, header);
    m_mapRowTexts.insert(uPicLsh, text);
    if (PicBaseLabel* frame = GetPicLabel(uPicLsh))
        frame->AddRowTexts(header, text);
}

void PicFrameList::OnPicFrameSelected(bool selected)
{
    // The signal carries no serial, so the frame is taken from sender(); that is null when the
    // slot is called directly, and then nothing is emitted.
    if (auto* frame = qobject_cast<PictureFrame*>(sender()))
        Q_EMIT SignalPicFrameSelected(frame->GetLsh(), selected);
}

// Calls QFrame's handler directly, so no press handling of PicLabelList runs for frames.
void PicFrameList::mousePressEvent(QMouseEvent* event) { QFrame::mousePressEvent(event); }

}
