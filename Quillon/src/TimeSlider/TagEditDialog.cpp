/*
 * Builds the small form for naming a tag and checks the name when the dialog is accepted. The
 * caller fills in time and name first; the name given then is the baseline that done() compares
 * with. All closing runs through done(), which either refuses and stays open, or emits the save
 * signal if needed, then the closed signal, and last lets QDialog finish.
 */
#include "TimeSlider/TagEditDialog.h"

#include "InitGuiModule.h"
#include "LineEdit/LineEdit.h"
#include "LineEdit/RegExpValidator.h"
#include "Widgets/ToolTip.h"

#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QPointer>
#include <QTextCodec>

namespace kelui {

namespace {
    const QSize labelSize(80, 28);
    const QSize editSize(160, 28);
    constexpr int nameLimitBytes = 40;
    constexpr int columnSpacing = 6;
    constexpr qreal smallestPointSize = 6;

    // The labels keep their fixed width; a text longer than that takes a smaller font rather than
    // losing its end.
    void fitText(QLabel* label)
    {
        QFont font = label->font();
        // Shrinks in half-point steps until the text fits or the size is down to 6. A font set in
        // pixels reports a point size of -1, so it skips the loop and stays as it is.
        while (font.pointSizeF() > smallestPointSize && QFontMetrics(font).horizontalAdvance(label->text()) > label->width())
            font.setPointSizeF(font.pointSizeF() - 0.5);
        label->setFont(font);
    }
}

TagEditDialog::TagEditDialog(QWidget* parent)
    : BaseDialog(FixedSizeTitle(), parent)
{
    setTitle(tr("Edit Tag"));
    setCloseButtonVisible(true);
    // Has to come before the margins, which are computed from width(): (280 - 80 - 6 - 160) / 2 =
    // 17 pixels on each side.
    setFixedSize(280, 210);
    QWidget* form = getSetupUiWidget();
    auto* grid = new QGridLayout(form);
    // Label, spacing and field fill the width exactly: the usual margins cut the fields' right edge.
    const int side = (width() - labelSize.width() - columnSpacing - editSize.width()) / 2;
    setCenterMargins(side, 0, side, 0);
    grid->setContentsMargins(0, grid->contentsMargins().top(), 0, grid->contentsMargins().bottom());
    grid->setHorizontalSpacing(columnSpacing);
    grid->setVerticalSpacing(8);
    auto* timeLabel = new QLabel(tr("Tag Time:"), form);
    timeLabel->setFixedSize(labelSize);
    m_pTimeEdit = new LineEdit(form);
    m_pTimeEdit->setObjectName(QStringLiteral("TagTimeEdit"));
    m_pTimeEdit->setFixedSize(editSize);
    m_pTimeEdit->setReadOnly(true);
    auto* nameLabel = new QLabel(tr("Tag Name:"), form);
    nameLabel->setFixedSize(labelSize);
    m_pNameEdit = new LineEdit(form);
    m_pNameEdit->setObjectName(QStringLiteral("TagNameEdit"));
    m_pNameEdit->setFixedSize(editSize);
    m_pNameEdit->setValidator(new RegExpValidator(nameLimitBytes, m_pNameEdit));
    grid->addWidget(timeLabel, 0, 0);
    grid->addWidget(m_pTimeEdit, 0, 1);
    grid->addWidget(nameLabel, 1, 0);
    grid->addWidget(m_pNameEdit, 1, 1);
    // Needs the fixed size set above, because fitText() measures against the label's width.
    fitText(timeLabel);
    fitText(nameLabel);
    m_pNameEdit->setFocus();
}

TagEditDialog::~TagEditDialog() = default;

void TagEditDialog::SetTagTime(const QString& time)
{
    m_pTimeEdit->setText(time);
    // A time longer than the field shows its beginning, and whole in the tip.
    m_pTimeEdit->setCursorPosition(0);
    m_pTimeEdit->setToolTip(time);
}

void TagEditDialog::SetInputText(const QString& name)
{
    // Kept untrimmed, while done() compares the trimmed field: a name given with outer spaces
    // therefore counts as changed even if nobody edits it.
    m_strInput = name;
    m_pNameEdit->setText(name);
}

void TagEditDialog::done(int result)
{
    // Only accepting is checked; a cancelled dialog closes whatever the field holds.
    if (result == QDialog::Accepted) {
        const QString name = m_pNameEdit->text().trimmed();
        QString refusal;
        if (name.isEmpty())
            refusal = tr("Tag name cannot be empty.");
        else if (QTextCodec* codec = GetGuiTextCodec(); codec && !codec->canEncode(name))
            // A name the codec cannot carry would be stored as question marks.
            refusal = tr("The tag name holds characters that cannot be saved.");
        if (!refusal.isEmpty()) {
            m_pNameEdit->setFocus();
            // The tip's position is the field's corner within the dialog plus the dialog's own
            // position.
            ToolTip::ShowText(m_pNameEdit->mapTo(this, QPoint()) + pos(), refusal, this);
            // Returning without QDialog::done() is what keeps the dialog open.
            return;
        }
        if (name != m_strInput) {
            // A receiver may delete the dialog during the signal; after that no member may be
            // touched, and SignalClosed() is not emitted.
            QPointer<TagEditDialog> self(this);
            Q_EMIT SignalSaveInput(m_pTimeEdit->text(), name);
            if (!self)
                return;
        }
    }
    QPointer<TagEditDialog> self(this);
    Q_EMIT SignalClosed();
    if (self)
        QDialog::done(result);
}

} // namespace kelui
