/*
 * Stacks a checkable tool button on a widget that paints a picture, and passes the button's
 * signals on as its own. The checked state lives only in the button, so the getters and
 * setChecked() go straight to it. Nested layouts with zero margins stretch the picture over the
 * whole widget, and resizeEvent() makes the button follow.
 */
#include "CheckWidget/CheckWidget.h"

#include <QCoreApplication>
#include <QPainter>
#include <QResizeEvent>
#include <QToolButton>
#include <QVBoxLayout>

namespace kelui {

CheckWidget::BackWidget::BackWidget()
    : QWidget(nullptr, Qt::WindowFlags())
{
}

void CheckWidget::BackWidget::setPixmap(const QPixmap& pixmap) { m_pixmap = pixmap; }

void CheckWidget::BackWidget::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    // Scaled anew from the stored pixmap at each paint, so repeated resizing does not add up
    // losses; the aspect ratio is not kept.
    painter.drawPixmap(0, 0, m_pixmap.scaled(size(), Qt::IgnoreAspectRatio, Qt::FastTransformation));
    painter.end();
    QWidget::paintEvent(event);
}

CheckWidget::CheckWidget(QWidget* parent)
    : Widget(parent)
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CheckWidget"));
    resize(400, 300);
    verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setContentsMargins(0, 0, 0, 0);
    m_borderLayout = new QVBoxLayout();
    m_borderLayout->setSpacing(6);
    verticalLayout_2->addLayout(m_borderLayout);
    setWindowTitle(QCoreApplication::translate("CheckWidget", "CheckWidget"));

    // Made without a parent; adding it to the layout below makes it a child of this widget, which
    // then deletes it.
    m_borderWidget = new BackWidget();
    m_borderWidget->setObjectName(QStringLiteral("m_borderWidget"));
    m_borderLayout->setContentsMargins(0, 0, 0, 0);
    m_borderLayout->addWidget(m_borderWidget);

    m_backLayout = new QVBoxLayout(m_borderWidget);
    m_backLayout->setContentsMargins(0, 0, 0, 0);
    // As a child of the picture widget the button is painted after it, and so on top.
    m_btnClick = new QToolButton(m_borderWidget);
    m_btnClick->setObjectName(QStringLiteral("m_btnClick"));
    m_btnClick->setCheckable(true);
    m_backLayout->addWidget(m_btnClick);

    connect(m_btnClick, &QToolButton::clicked, this, &CheckWidget::clicked);
    connect(m_btnClick, &QToolButton::pressed, this, &CheckWidget::pressed);
    connect(m_btnClick, &QToolButton::released, this, &CheckWidget::released);
    // The signal's bool is dropped here, so listeners to toggle() ask isChecked() for the new
    // state.
    connect(m_btnClick, &QToolButton::toggled, this, &CheckWidget::toggle);
}

CheckWidget::~CheckWidget() = default;

bool CheckWidget::isChecked() const { return m_btnClick->isChecked(); }

bool CheckWidget::isCheckable() const { return m_btnClick->isCheckable(); }

void CheckWidget::setBackgroundImage(QImage image)
{
    m_borderWidget->setPixmap(QPixmap::fromImage(image, Qt::AutoColor));
    // setPixmap() only stores the picture, so the repaint has to be requested here.
    m_borderWidget->update();
}

void CheckWidget::setChecked(bool checked) { m_btnClick->setChecked(checked); }

void CheckWidget::resizeEvent(QResizeEvent* event)
{
    // A tool button's default size policy is fixed, so the layout alone would leave it at its size
    // hint.
    m_btnClick->setFixedSize(event->size());
    Widget::resizeEvent(event);
}

} // namespace kelui
