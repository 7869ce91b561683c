#ifndef TESTS_QUILLON_BUTTON_RECORDINGBUTTONSTYLE_H
#define TESTS_QUILLON_BUTTON_RECORDINGBUTTONSTYLE_H

#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionButton>
#include <QVector>

// Keeps every push-button option drawn through it, so a test sees what a button asked the
// style to draw: segment rectangles, texts, icons and states.
class RecordingButtonStyle : public QProxyStyle {
public:
    RecordingButtonStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override
    {
        if (element == CE_PushButton) {
            if (const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option))
                drawn.append(*button);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    static bool isLit(const QStyleOptionButton& option) { return (option.state & State_MouseOver) && (option.state & State_HasFocus); }

    mutable QVector<QStyleOptionButton> drawn;
};

#endif
