#ifndef QUILLON_WIDGETS_COVERWIDGET_H
#define QUILLON_WIDGETS_COVERWIDGET_H

#include "quillon_export.h"

#include "Widgets/Widget.h"

class QHBoxLayout;

namespace kelui {

/**
 * The cover laid over a window's content while a modal dialog runs. The widget itself is
 * translucent; only its one child "m_cover", which fills it and is painted by the style sheet,
 * is seen.
 */
class QUILLON_EXPORT CoverWidget : public Widget {
    Q_OBJECT

public:
    explicit CoverWidget(QWidget* parent = nullptr);
    ~CoverWidget() override;

    /** Shows the cover over the whole of its parent, above every sibling; or hides it below them. */
    void setCovering(bool covering);
    /** Makes the cover the size of its parent again, at its top-left corner while covering. */
    void fitParent(bool covering);

private:
    QHBoxLayout* m_layout;
    QWidget* m_cover;
};

}

#endif
