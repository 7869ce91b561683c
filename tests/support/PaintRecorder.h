#ifndef TESTS_SUPPORT_PAINTRECORDER_H
#define TESTS_SUPPORT_PAINTRECORDER_H

#include <QColor>
#include <QLineF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPointF>
#include <QRect>
#include <QTextItem>
#include <QTransform>
#include <QVector>

#include <memory>

// A paint device that keeps the texts and lines painted on it, and the rectangles that pictures are
// drawn into, in device coordinates, so that a test can check where a widget writes its labels:
// render the widget onto it (widget->render(&recorder)). Texts keep their pen's colour; shapes are not kept.
class PaintRecorder : public QPaintDevice {
public:
    struct Text {
        QPoint baseline;
        QString text;
        /** The advance of the painted text, in device pixels. */
        qreal width = 0;
        /** The pen's colour it was painted in. */
        QColor colour = {};
    };

    explicit PaintRecorder(const QSize& size)
        : m_size(size)
        , m_engine(std::make_unique<Engine>(this))
    {
    }
    ~PaintRecorder() override = default;

    QPaintEngine* paintEngine() const override { return m_engine.get(); }

    QVector<Text> texts;
    QVector<QLine> lines;
    QVector<QRect> pictures;

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return m_size.width();
        case PdmHeight:
            return m_size.height();
        case PdmDepth:
            return 32;
        case PdmNumColors:
            return INT_MAX;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(PaintRecorder* device)
            : QPaintEngine(QPaintEngine::AllFeatures)
            , m_device(device)
        {
        }

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        Type type() const override { return QPaintEngine::User; }

        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyTransform)
                m_transform = state.transform();
            if (state.state() & QPaintEngine::DirtyPen)
                m_pen = state.pen().color();
        }

        void drawTextItem(const QPointF& point, const QTextItem& item) override
        {
            m_device->texts.append({ m_transform.map(point).toPoint(), item.text(), m_transform.m11() * item.width(), m_pen });
        }

        void drawLines(const QLineF* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines.append(m_transform.map(lines[i]).toLine());
        }

        void drawLines(const QLine* lines, int count) override
        {
            for (int i = 0; i < count; ++i)
                m_device->lines.append(m_transform.map(lines[i]));
        }

        void drawPath(const QPainterPath&) override { }
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override { }
        void drawPolygon(const QPoint*, int, PolygonDrawMode) override { }
        void drawPixmap(const QRectF& target, const QPixmap&, const QRectF&) override { m_device->pictures.append(m_transform.mapRect(target).toRect()); }
        void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { }

    private:
        PaintRecorder* const m_device;
        QTransform m_transform;
        QColor m_pen;
    };

    QSize m_size;
    std::unique_ptr<Engine> m_engine;
};

#endif
