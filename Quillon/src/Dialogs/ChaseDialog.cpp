#include "Dialogs/ChaseDialog.h"

#include "Core/File.h"
#include "PublicControlFunc.h"

#include <QGridLayout>
#include <QHideEvent>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QStyle>
#include <QTimer>

namespace kelui {

namespace {

    enum StopChase { StopByReject = 0, StopByAccept = 1, StopNothing = 2 };

    const int tickInterval = 500;
    const int animationInterval = 7;

    // The overlay text is drawn over the label's own painting, in its alignment, margin and palette.
    void drawOverlayText(QLabel* label, QPainter& painter, const QString& text)
    {
        if (text.isEmpty())
            return;
        const int margin = label->margin();
        const QRect area = label->contentsRect().adjusted(margin, margin, -margin, -margin);
        const bool rightToLeft = text.isRightToLeft();
        int flags = QStyle::visualAlignment(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight, label->alignment());
        flags |= rightToLeft ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
        label->style()->drawItemText(&painter, area, flags, label->palette(), label->isEnabled(), text, label->foregroundRole());
    }

    bool isPercentage(int value) { return value >= 0 && value <= 100; }

    QString percentageText(int value) { return QString::number(value) + QLatin1Char('%'); }

    // A stop that arrives while no run is active (the job ended before exec()) waits for the next
    // run, whose first tick carries it out; a run's end drops what it left pending (see finished()
    // and dropAtRunEnd()).
    void endIfRequested(QDialog* dialog, int& stopType)
    {
        // Ending a hidden dialog would end no run, and would lose the stop for the run to come.
        if (!dialog->isVisible())
            return;
        const int stop = stopType;
        stopType = StopNothing;
        if (stop == StopByReject)
            dialog->reject();
        else if (stop == StopByAccept)
            dialog->accept();
    }

    // hide() ends a run as done() does, but without finished(): the stop it left goes here. A hide
    // that the window system sends (the window minimised) ends no run.
    void dropAtRunEnd(const QHideEvent* event, int& stopType)
    {
        if (!event->spontaneous())
            stopType = StopNothing;
    }

}

class MovieLabel : public QLabel {
    Q_OBJECT

public:
    explicit MovieLabel(QWidget* parent = nullptr)
        : QLabel(parent)
    {
    }

    void SetText(const QString& text)
    {
        m_strText = text;
        update();
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        drawOverlayText(this, painter, m_strText);
    }

private:
    QString m_strText;
};

class CircleLabel : public QLabel {
    Q_OBJECT

public:
    explicit CircleLabel(QWidget* parent = nullptr)
        : QLabel(parent)
        , m_nRotateCount(0)
    {
    }

    void SetText(const QString& text)
    {
        m_strText = text;
        update();
    }

    void SetImage(const QString& path) { m_image = File::ReadImage(path); }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLabel::paintEvent(event);
        QPainter painter(this);
        painter.translate(width() * 0.5, height() * 0.5);
        // The angle advances with each paint, not with time.
        painter.rotate(m_nRotateCount * 0.4 * 6.0);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        ++m_nRotateCount;
        painter.drawImage(
            QRect(static_cast<int>(-m_image.width() * 0.5), static_cast<int>(-m_image.height() * 0.5), m_image.width(), m_image.height()), m_image);
        drawOverlayText(this, painter, m_strText);
    }

private:
    QString m_strText;
    QImage m_image;
    int m_nRotateCount;
};

// ChaseDialog

ChaseDialog::ChaseDialog(QWidget* parent, const QString& moviePath, const QString& title, bool bShowCancel)
    : BaseDialog(false, false, false, false, true, true, true, parent)
    , m_pTimer(nullptr)
    , m_nStopChaseType(StopNothing)
    , m_pLabelMovie(new MovieLabel)
{
    setTitle(title);
    auto* layout = new QGridLayout(getSetupUiWidget());
    if (!bShowCancel)
        setBottomVisible(false);
    setConfirmButtonVisible(false);
    setCancelButtonVisible(bShowCancel);

    // A file on disk is read once, as every picture is, its frames are bounded and come from memory:
    // a movie on the path would open it the waiting way, read a device without end and decode frames
    // of any size. Resources are safe.
    auto* movie = new QMovie(this);
    if (moviePath.startsWith(QLatin1Char(':'))) {
        movie->setFileName(moviePath);
    } else {
        File::OpenMovie(*movie, moviePath);
    }
    m_pLabelMovie->setMovie(movie);
    movie->start();
    m_pLabelMovie->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabelMovie, 0, 0);

    connect(this, &QDialog::rejected, this, &ChaseDialog::SignalCancel);
    // A run ended by the user or by a stop leaves nothing pending for the next run.
    connect(this, &QDialog::finished, this, [this] { m_nStopChaseType = StopNothing; });
    setFixedSize(280, 190);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);

    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ChaseDialog::OnTimeOut);
    m_pTimer->start(tickInterval);
}

ChaseDialog::~ChaseDialog() { m_pTimer->stop(); }

void ChaseDialog::OnStopChaseByAccept() { m_nStopChaseType = StopByAccept; }

void ChaseDialog::OnStopChaseByReject() { m_nStopChaseType = StopByReject; }

void ChaseDialog::OnImmediatelyStopChase()
{
    m_nStopChaseType = StopByAccept;
    OnTimeOut();
}

void ChaseDialog::OnSetProgressValue(int value)
{
    Q_ASSERT_X(isPercentage(value), "ChaseDialog::OnSetProgressValue", "value >= 0 && value <= 100");
    if (isPercentage(value))
        m_pLabelMovie->setText(percentageText(value));
}

void ChaseDialog::OnTimeOut() { endIfRequested(this, m_nStopChaseType); }

void ChaseDialog::hideEvent(QHideEvent* event)
{
    dropAtRunEnd(event, m_nStopChaseType);
    BaseDialog::hideEvent(event);
}

// ChaseImageDialog

ChaseImageDialog::ChaseImageDialog(QWidget* parent, const QString& imagePath, const QString& title, bool bShowCancel, bool bShowTitle)
    : BaseDialog(false, false, false, false, true, true, true, parent)
    , m_pTimer(nullptr)
    , m_animationTimer(nullptr)
    , m_nStopChaseType(StopNothing)
    , m_pLabelMovie(new CircleLabel(this))
{
    setTitle(title);
    auto* layout = new QGridLayout(getSetupUiWidget());
    if (!bShowCancel)
        setBottomVisible(false);
    setConfirmButtonVisible(false);
    setCancelButtonVisible(bShowCancel);
    setTitleVisible(bShowTitle);
    setCenterMargin(0);
    SetFixedSize(290, 200);
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    setTranslucentWhereShown(this);

    m_pLabelMovie->setFixedSize(280, 190);
    m_pLabelMovie->SetImage(imagePath);
    m_pLabelMovie->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_pLabelMovie, 0, 0);

    connect(this, &QDialog::rejected, this, &ChaseImageDialog::SignalCancel);
    connect(this, &QDialog::finished, this, [this] { m_nStopChaseType = StopNothing; });
    m_pTimer = new QTimer(this);
    connect(m_pTimer, &QTimer::timeout, this, &ChaseImageDialog::OnTimeOut);
    m_pTimer->start(tickInterval);
    m_animationTimer = new QTimer(this);
    connect(m_animationTimer, &QTimer::timeout, m_pLabelMovie, qOverload<>(&QWidget::repaint));
    m_animationTimer->start(animationInterval);
}

ChaseImageDialog::~ChaseImageDialog()
{
    m_animationTimer->stop();
    m_pTimer->stop();
}

void ChaseImageDialog::OnStopChaseByAccept() { m_nStopChaseType = StopByAccept; }

void ChaseImageDialog::OnStopChaseByReject() { m_nStopChaseType = StopByReject; }

void ChaseImageDialog::OnImmediatelyStopChase()
{
    m_nStopChaseType = StopByAccept;
    OnTimeOut();
}

void ChaseImageDialog::OnSetProgressValue(int value)
{
    Q_ASSERT_X(isPercentage(value), "ChaseImageDialog::OnSetProgressValue", "value >= 0 && value <= 100");
    if (isPercentage(value))
        m_pLabelMovie->setText(percentageText(value));
}

void ChaseImageDialog::OnTimeOut() { endIfRequested(this, m_nStopChaseType); }

void ChaseImageDialog::hideEvent(QHideEvent* event)
{
    dropAtRunEnd(event, m_nStopChaseType);
    BaseDialog::hideEvent(event);
}

}

#include "ChaseDialog.moc"
