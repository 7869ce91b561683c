#ifndef QUILLON_TITLE_TITLEWIDGET_H
#define QUILLON_TITLE_TITLEWIDGET_H

#include "quillon_export.h"

#include "Title/FancyTitle.h"

#include <QPixmap>
#include <QString>

class QLabel;

namespace kelui {

class HBoxLayout;
class TitleLabel;

/**
 * A light draggable title: an optional icon ("pIconLabel", hidden until an icon is set), a title
 * centred on the middle of the title ("pTitleLabel"), and room for further widgets after them.
 */
class QUILLON_EXPORT TitleWidget : public FancyTitle {
    Q_OBJECT

public:
    explicit TitleWidget(QWidget* parent = nullptr);
    ~TitleWidget() override;

    void SetTitle(const QString& title);
    QString GetTitle() const;
    /** Shown in place of the title text. */
    void SetTitlePixmap(const QPixmap& pixmap);
    void SetTitlePixmapAlignment(Qt::Alignment alignment);
    /** Shows the icon; a null pixmap hides it. */
    void SetTitleIcon(const QPixmap& icon);
    void AddWidget(QWidget* widget);
    void AddLayout(QLayout* layout);
    void SetLayoutContentsMargins(int left, int top, int right, int bottom);
    void SetLayoutSpacing(int spacing);

private:
    QLabel* pIconLabel;
    TitleLabel* pTitleLabel;
    HBoxLayout* m_layout;
};

}

#endif
