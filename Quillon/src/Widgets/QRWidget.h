#ifndef QUILLON_WIDGETS_QRWIDGET_H
#define QUILLON_WIDGETS_QRWIDGET_H

#include "quillon_export.h"

#include "Widgets/QtQrEncode.h"
#include "Widgets/Widget.h"

namespace kelui {

/** Shows the QR symbol of its text over its whole area, each dark module outlined by the default pen. */
class QUILLON_EXPORT QRWidget : public Widget, public QtQrEncode {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)

public:
    explicit QRWidget(QWidget* parent = nullptr);
    ~QRWidget() override;

    QString text() const;
    /** Encodes the text and repaints at once; emits textChanged() also when the text is the same. */
    void setText(const QString& text);

Q_SIGNALS:
    void textChanged(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}

#endif
