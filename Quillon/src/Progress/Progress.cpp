#include "Progress/Progress.h"

#include "Progress/ProgressBar.h"

#include <QLabel>
#include <QTimer>

#include <cmath>

namespace Ui {

class ProgressUi {
public:
    QLabel* pProgressLabel;
    kelui::ProgressBar* pProgressBar;

    void setupUi(QWidget* form)
    {
        if (form->objectName().isEmpty())
            form->setObjectName(QStringLiteral("ProgressUi"));
        form->resize(350, 96);
        form->setWindowTitle(QStringLiteral("Form"));
        pProgressLabel = new QLabel(form);
        pProgressLabel->setObjectName(QStringLiteral("pProgressLabel"));
        // 16 pixels would cut the descenders of the skin's 9-point font; 18, centred on the same line.
        pProgressLabel->setGeometry(20, 24, 181, 18);
        pProgressBar = new kelui::ProgressBar(form);
        pProgressBar->setObjectName(QStringLiteral("pProgressBar"));
        // The dialog's content area is 334 pixels wide: 331 would run past its right edge, so
        // the bar keeps 10 pixels on both sides.
        pProgressBar->setGeometry(10, 50, 314, 23);
        pProgressBar->setValue(0);
        pProgressBar->setTextVisible(false);
        QMetaObject::connectSlotsByName(form);
    }
};

}

namespace kelui {

Progress::Progress(QWidget* parent)
    : BaseDialog(FixedSizeTitle(), parent)
    , m_ui(new ::Ui::ProgressUi)
    , m_fPercent(0)
{
    m_ui->setupUi(getSetupUiWidget());
    setTitle(tr("Progress"));
    setConfirmButtonVisible(false);
    SetFixedSize(374, 184);
    connect(this, &QDialog::rejected, this, &Progress::SignalCancel);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &Progress::OnUpdateBar);
    timer->start(100);
}

Progress::~Progress() = default;

void Progress::SetProgressText(const QString& text) { m_ui->pProgressLabel->setText(text); }

void Progress::OnUpdateBar()
{
    ProgressBar* bar = m_ui->pProgressBar;
    // Compared before converting: a fraction far past 1 or below 0, or an infinity, has no int value.
    // Below the bar's range the bar keeps its value, as QProgressBar does with such a value.
    const float scaled = m_fPercent * 100;
    if (!(scaled >= static_cast<float>(bar->minimum())))
        return;
    const int value = scaled < static_cast<float>(bar->maximum()) ? static_cast<int>(scaled) : bar->maximum();
    bar->setValue(value);
    // Only a shown dialog is accepted: accepting a hidden one would end no run, and accepting again
    // after the accept hid it would report a second end. A bar that is full before the dialog is
    // shown accepts at the first tick of the run.
    if (value == bar->maximum() && isVisible())
        accept();
}

void Progress::OnProgressChanged(float fPercent)
{
    Q_ASSERT_X(fPercent >= 0 && fPercent <= 1, "Progress::OnProgressChanged", "fPercent >= 0 && fPercent <= 1");
    // NaN tells nothing of the work done: the last fraction stays.
    if (std::isnan(fPercent))
        return;
    m_fPercent = fPercent;
    OnUpdateBar();
}

}
