/*
 * Sizes and raises a translucent overlay over its parent, with one child laid out without margins
 * to fill it.
 */
#include "Widgets/CoverWidget.h"

#include <QHBoxLayout>

namespace kelui {

CoverWidget::CoverWidget(QWidget* parent)
    : Widget(parent)
    , m_layout(new QHBoxLayout(this))
    , m_cover(new QWidget(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_cover->setObjectName(QStringLiteral("m_cover"));
    m_layout->addWidget(m_cover);
}

CoverWidget::~CoverWidget()
{
    delete m_cover;
    m_cover = nullptr;
    delete m_layout;
    m_layout = nullptr;
}

void CoverWidget::setCovering(bool covering)
{
    if (covering) {
        fitParent(true);
        show();
        raise();
    } else {
        hide();
        lower();
    }
}

void CoverWidget::fitParent(bool covering)
{
    // The parent's size is copied once per call, so after the parent is resized this has to be
    // called again.
    if (parentWidget())
        resize(parentWidget()->size());
    if (covering)
        move(0, 0);
}

}
