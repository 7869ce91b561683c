#ifndef QUILLON_TITLE_TITLELABEL_H
#define QUILLON_TITLE_TITLELABEL_H

#include "quillon_export.h"

#include <QLabel>
#include <QString>

namespace kelui {

/**
 * The caption of a light title: draws its title text (or its pixmap) centred on the middle of
 * its parent rather than of itself, falling back to the label's left or right edge where the
 * parent's middle would push it out. The text is not elided; the full text is the tool tip. With
 * an empty title and no pixmap nothing is painted. Horizontally centred by default.
 */
class QUILLON_EXPORT TitleLabel : public QLabel {
    Q_OBJECT

public:
    explicit TitleLabel(QWidget* parent = nullptr);
    ~TitleLabel() override;

    /** Stores the text, makes it the tool tip and repaints; QLabel's own text is not touched. */
    void SetTitleText(const QString& text);
    QString GetTitleText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_title;
};

}

#endif
