/*
 * Builds a fixed column of labels once and then switches it between notices about the selected
 * devices. The constructor creates the widgets through setupUi(); afterwards an init method
 * rewrites the texts and shows or hides parts for its case. The widgets are reused, so what one
 * notice hides stays hidden until another shows it again. A new notice must therefore set the
 * visibility of the parts it relies on, whatever was shown before.
 */
#include "DeviceActivePage.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace VessaTool {

namespace {
    // Texts translate in the context their translations were made in, the form's name.
    class FormText {
        // The page's own tr(), which comes with Q_OBJECT, would look under
        // "VessaTool::DeviceActivePage", a different context.
        Q_DECLARE_TR_FUNCTIONS(DeviceActivePage)
    };

    // The text goes in unescaped, so a "<" or "&" in a translation is read as markup.
    QString centred(const QString& text) { return QStringLiteral("<html><head/><body><p align=\"center\">%1</p></body></html>").arg(text); }

    // A label without text, used for the frame it inherits from QFrame, which draws the horizontal
    // line. The minimum width keeps the line visible, as there is no text to give it a size.
    QLabel* grayLine(const QString& name, QWidget* parent)
    {
        auto* line = new QLabel(parent);
        line->setObjectName(name);
        line->setMinimumWidth(120);
        line->setFrameShape(QFrame::HLine);
        line->setFrameShadow(QFrame::Plain);
        return line;
    }

    QLabel* centredWrappedLabel(const QString& name, QWidget* parent)
    {
        auto* label = new QLabel(parent);
        label->setObjectName(name);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        return label;
    }
}

DeviceActivePage::DeviceActivePage(QWidget* parent)
    : QWidget(parent)
{
    setupUi();
}

DeviceActivePage::~DeviceActivePage() = default;

// Must run once, before any other method: it gives the label pointers their first values. The
// widgets have the page or the tip box as parent, and the nested layouts and spacers pass to the
// layout they are added to, so nothing here needs deleting.
void DeviceActivePage::setupUi()
{
    setObjectName(QStringLiteral("DeviceActivePage"));
    resize(420, 430);
    setMaximumHeight(450);

    auto* grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    grid->setContentsMargins(0, 21, 0, 0);
    // Made without a parent, because a widget takes only one top-level layout and the grid already
    // is that; addLayout() hands it over.
    auto* column = new QVBoxLayout;
    column->setSpacing(0);
    grid->addLayout(column, 0, 0);

    auto* titleRow = new QHBoxLayout;
    titleRow->setContentsMargins(20, 0, 0, 0);
    m_labelToolTitle = new QLabel(this);
    m_labelToolTitle->setObjectName(QStringLiteral("m_labelToolTitle"));
    m_labelToolTitle->setFixedSize(3, 11);
    m_labelToolTitle->setText(QStringLiteral("<html><head/><body><p><br/></p></body></html>"));
    titleRow->addWidget(m_labelToolTitle);
    m_labelNetPara = new QLabel(this);
    m_labelNetPara->setObjectName(QStringLiteral("m_labelNetPara"));
    titleRow->addWidget(m_labelNetPara);
    titleRow->addStretch();
    column->addLayout(titleRow);
    // This gap and the 11 pixel one below the second text are the stretching spacers; they take up
    // spare height and may shrink, while the Fixed ones keep their size.
    column->addItem(new QSpacerItem(20, 70, QSizePolicy::Minimum, QSizePolicy::Expanding));

    auto* pictureRow = new QHBoxLayout;
    m_labelPicture = new QLabel(this);
    m_labelPicture->setObjectName(QStringLiteral("m_labelPicture"));
    // The same square that setPicture() scales to; change both together.
    m_labelPicture->setFixedSize(100, 100);
    m_labelPicture->setAlignment(Qt::AlignCenter);
    pictureRow->addWidget(m_labelPicture, 0, Qt::AlignHCenter);
    column->addLayout(pictureRow);

    auto* word1Row = new QHBoxLayout;
    // The caption keeps room under the picture, which fills its square to the edge.
    word1Row->setContentsMargins(40, 8, 40, 0);
    m_labelWord1 = centredWrappedLabel(QStringLiteral("m_labelWord1"), this);
    word1Row->addWidget(m_labelWord1);
    column->addLayout(word1Row);
    column->addItem(new QSpacerItem(20, 32, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* word2Row = new QHBoxLayout;
    word2Row->setContentsMargins(70, 0, 70, 0);
    m_labelWord2 = centredWrappedLabel(QStringLiteral("m_labelWord2"), this);
    word2Row->addWidget(m_labelWord2);
    column->addLayout(word2Row);
    column->addItem(new QSpacerItem(20, 11, QSizePolicy::Minimum, QSizePolicy::Expanding));

    // Keeps 30 pixels above the tip even when the stretching gap before it has shrunk to nothing.
    column->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));
    // A box of its own around the third text: hiding the box also frees its height, while hiding
    // just the label leaves the box with its minimum of 45 pixels.
    m_tipWidget = new QWidget(this);
    m_tipWidget->setObjectName(QStringLiteral("m_tipWidget"));
    m_tipWidget->setMinimumHeight(45);
    auto* tipLayout = new QHBoxLayout(m_tipWidget);
    // Keeps the top margin the style gave the layout and replaces the other three.
    tipLayout->setContentsMargins(9, tipLayout->contentsMargins().top(), 9, 20);
    m_labelWord3 = centredWrappedLabel(QStringLiteral("m_labelWord3"), m_tipWidget);
    tipLayout->addWidget(m_labelWord3);
    column->addWidget(m_tipWidget);
    column->addItem(new QSpacerItem(20, 30, QSizePolicy::Minimum, QSizePolicy::Fixed));

    auto* headerRow = new QHBoxLayout;
    headerRow->setContentsMargins(30, 0, 30, 0);
    headerRow->setSpacing(0);
    m_labelGrayline2 = grayLine(QStringLiteral("m_labelGrayline2"), this);
    headerRow->addWidget(m_labelGrayline2);
    m_labelActiveNow = new QLabel(this);
    m_labelActiveNow->setObjectName(QStringLiteral("m_labelActiveNow"));
    m_labelActiveNow->setAlignment(Qt::AlignCenter);
    headerRow->addWidget(m_labelActiveNow);
    m_labelGrayline3 = grayLine(QStringLiteral("m_labelGrayline3"), this);
    headerRow->addWidget(m_labelGrayline3);
    column->addLayout(headerRow);
}

// Differs from the batch notice in the title alone; both share the rest through
// showNotActivatedNotice().
void DeviceActivePage::initSingleActivePage() { showNotActivatedNotice(FormText::tr("Device active")); }

void DeviceActivePage::initBatchActivePage() { showNotActivatedNotice(FormText::tr("Batch devices active")); }

void DeviceActivePage::showNotActivatedNotice(const QString& title)
{
    m_labelNetPara->setText(centred(title));
    m_labelWord1->setText(centred(FormText::tr("Device not activated")));
    m_labelWord2->hide();
    // Both the box and its label are shown, since the two other notices hide one each: the mixed
    // one the box, the port and password one the label. A label is seen only when neither it nor
    // its parent is hidden.
    m_tipWidget->show();
    m_labelWord3->show();
    m_labelWord3->setText(centred(FormText::tr("The network parameters can be modified after the device is activated")));
    m_labelActiveNow->setText(FormText::tr("Active now"));
    setActiveNowHeaderVisible(true);
    setPicture(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_not_activated.png"));
}

// The one notice that uses the second text; the others hide it.
void DeviceActivePage::initMixedSelectionPage()
{
    m_labelNetPara->setText(centred(FormText::tr("Batch devices network parameters")));
    // Needs no centred(): the label's own alignment centres plain text.
    m_labelWord1->setText(FormText::tr("Sorry,the devices you have chosen has not activated devices"));
    // One pass of arg(): a translated part holding "%1" cannot capture the next part.
    m_labelWord2->setText(QStringLiteral("<html><head/><body><p>%1<span style=\"font-weight:600;\">%2</span>%3</p></body></html>")
                              .arg(FormText::tr("Note: please activate"), FormText::tr("the device"), FormText::tr("to perform other operations")));
    m_labelWord2->show();
    // Takes the third text away with its box; the label's own hidden state is unchanged.
    m_tipWidget->hide();
    setActiveNowHeaderVisible(false);
    setPicture(QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_abnormal.png"));
}

void DeviceActivePage::initSamePortPasswordPage()
{
    m_labelNetPara->setText(centred(FormText::tr("Batch devices network parameters")));
    m_labelWord1->setText(centred(FormText::tr("please choose devices have the same port and password to operate")));
    m_labelWord2->hide();
    // Hides the label and not its box, which showNotActivatedNotice() makes up for by showing
    // both.
    m_labelWord3->hide();
    setActiveNowHeaderVisible(false);
}

// The caption and the lines on its two sides switch together, so no line is left without its
// caption. The init methods call this too, so a state set from outside lasts until the next of
// them runs.
void DeviceActivePage::setActiveNowHeaderVisible(bool visible)
{
    m_labelActiveNow->setVisible(visible);
    m_labelGrayline2->setVisible(visible);
    m_labelGrayline3->setVisible(visible);
}

void DeviceActivePage::setPicture(const QString& path)
{
    // Fills the whole square, stretching a picture that is not square itself. A path that cannot
    // be loaded gives a null pixmap, which stays null when scaled, so the label shows no picture.
    m_labelPicture->setPixmap(QPixmap(path).scaled(100, 100, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

}
