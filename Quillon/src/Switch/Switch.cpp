#include "Switch/Switch.h"

#include "ShareTools/ShareTools.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QPushButton>
#include <QResizeEvent>
#include <QSignalBlocker>

namespace kelui {

namespace {

    const QString onText = QStringLiteral("ON");
    const QString offText = QStringLiteral("OFF");

} // namespace

Switch::Switch(QWidget* parent)
    : Switch(true, parent)
{
}

Switch::Switch(bool on, QWidget* parent)
    : Widget(parent)
    , m_checked(on)
{
    initUI();
}

Switch::~Switch()
{
    // Deleted while the switch is still whole, so that nothing from the buttons can reach
    // onBtnsToggled() on a half-destroyed switch.
    delete m_btnON;
    delete m_btnOFF;
    delete m_layout;
}

void Switch::initUI()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("Switcher"));
    resize(150, 23);
    m_layout = new QHBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("horizontalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);

    // The buttons start in the constructor's state, so a switch built off shows OFF before any
    // setSwitch().
    m_btnON = new QPushButton(onText, this);
    // Named for the skin, which joins the two halves into one control.
    m_btnON->setObjectName(QStringLiteral("m_btnON"));
    m_btnON->setCheckable(true);
    m_btnON->setChecked(m_checked);
    m_btnOFF = new QPushButton(offText, this);
    m_btnOFF->setObjectName(QStringLiteral("m_btnOFF"));
    m_btnOFF->setCheckable(true);
    m_btnOFF->setChecked(!m_checked);
    m_layout->addWidget(m_btnON);
    m_layout->addWidget(m_btnOFF);

    connect(m_btnON, &QPushButton::toggled, this, &Switch::onBtnsToggled);
    connect(m_btnOFF, &QPushButton::toggled, this, &Switch::onBtnsToggled);
}

bool Switch::isChecked() const { return m_checked; }

void Switch::setOnText(const QString& text) { m_btnON->setText(text); }

void Switch::setOffText(const QString& text) { m_btnOFF->setText(text); }

void Switch::setOnIcon(const QIcon& icon, int size)
{
    m_btnON->setIcon(icon);
    m_btnON->setIconSize(QSize(size, size));
}

void Switch::setOffIcon(const QIcon& icon, int size)
{
    m_btnOFF->setIcon(icon);
    m_btnOFF->setIconSize(QSize(size, size));
}

void Switch::setSwitch(bool on)
{
    {
        const QSignalBlocker blockOff(m_btnOFF);
        const QSignalBlocker blockOn(m_btnON);
        m_btnON->setChecked(on);
        m_btnOFF->setChecked(!on);
    }
    const QPointer<Switch> alive(this);
    setProperty("checked", on ? onText : offText);
    if (!alive)
        return;
    ShareTools::reloadStyle() << this << m_btnON << m_btnOFF;
    update();
}

void Switch::switchOn() { setSwitch(true); }

void Switch::switchOff() { setSwitch(false); }

void Switch::onBtnsToggled(bool)
{
    // Whatever the button says: a click on the checked button unchecks it, and setSwitch()
    // checks it again.
    if (sender() == m_btnON)
        setSwitch(true);
    else if (sender() == m_btnOFF)
        setSwitch(false);
}

QString Switch::checked() const { return m_checked ? onText : offText; }

void Switch::setChecked(const QString& text)
{
    const bool on = text.toUpper() == onText;
    if (on == m_checked)
        return;
    m_checked = on;
    // A receiver of any of them may delete the switch: the rest then stay unsent.
    const QPointer<Switch> alive(this);
    Q_EMIT checkedChanged(checked());
    if (alive)
        Q_EMIT signalSwitch(on);
    if (!alive)
        return;
    if (on)
        Q_EMIT signalON();
    else
        Q_EMIT signalOFF();
}

void Switch::resizeEvent(QResizeEvent* event)
{
    m_btnON->setFixedHeight(event->size().height());
    m_btnOFF->setFixedHeight(event->size().height());
    Widget::resizeEvent(event);
}

} // namespace kelui
