// Paints the skin's images at build time: skinpainter <output folder>. Every picture is drawn
// from shapes (no text), so no font or display is needed.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <QVector>
#include <QXmlStreamReader>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

namespace Colour {
    // The palette shared by the painters below. Changing a value here recolours each picture that
    // uses it, while a few gradients, bands and schedule pictures carry literal colours of their
    // own and stay as they are.
    const QColor accent(0x2D, 0x8C, 0xF0);
    const QColor accentDark(0x1B, 0x6F, 0xD1);
    const QColor ok(0x2D, 0xB3, 0x6F);
    const QColor error(0xE5, 0x48, 0x4D);
    const QColor warn(0xF5, 0xA6, 0x23);
    const QColor glyph(0x5A, 0x64, 0x74);
    const QColor glyphDisabled(0xB8, 0xBF, 0xC9);
    // Light glyphs for dark grounds. The dimmed partner below is darker rather than paler, because
    // on a dark bar fading means moving towards black.
    const QColor titleGlyph(0xE8, 0xEC, 0xF1);
    const QColor titleGlyphDisabled(0x6B, 0x75, 0x85);
    const QColor border(0xB5, 0xBD, 0xC8);
    const QColor white(0xFF, 0xFF, 0xFF);
    const QColor paleGrey(0xDD, 0xE1, 0xE7);
    const QColor tab(0xC9, 0xD0, 0xDA);
}

using Painter = std::function<void(QPainter&, const QSizeF&)>;

// One row of the work list: main() renders paint at size and saves the result under path. Listing
// a picture paints nothing, so a Picture may be built, copied and joined to other lists cheaply.
struct Picture {
    // Relative to the output folder, with forward slashes and no leading one. The same text goes
    // into the resource file, so it is also the name the picture is looked up by at run time.
    QString path;
    QSize size;
    // Runs long after the function that made it has returned, so it must hold copies of whatever
    // it needs and no references to locals.
    Painter paint;
};

// Each picture gets a painter of its own, so a paint function may leave pens, transforms and
// render hints changed without touching the next picture. Antialiasing is on when paint is called;
// functions that want hard pixel lines switch it off themselves.
QImage render(const QSize& size, const Painter& paint)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, and most shapes leave part of the picture
    // uncovered.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter, QSizeF(size));
    // Painting has to be finished before the image is handed out, as the painter still refers to
    // it until then.
    painter.end();
    return image;
}

// Lets the shapes be written as brace lists of points, which QPolygonF does not take directly.
QPolygonF polygon(std::initializer_list<QPointF> points) { return QPolygonF(QVector<QPointF>(points)); }

// The width is in the painter's current units, so inside a unit box it is a fraction of the side:
// 0.11 in a box of 47 pixels draws about 5 pixels. Round caps reach half the width past each end
// point, which a shape near the edge of its box has to leave room for.
QPen roundPen(const QColor& colour, qreal width) { return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }

// Glyphs drawn in a unit box scaled to the picture, so one shape serves every size.
void inUnitBox(QPainter& p, const QSizeF& s, qreal margin, const std::function<void(QPainter&)>& draw)
{
    // The saved state brings back pen and brush as well as the transform, so a caller can go on in
    // picture pixels afterwards.
    p.save();
    // The margin is in picture pixels and must stay below half the shorter side, or the box would
    // vanish or flip. For a 352 by 288 picture and a margin of 2 the side is 284, placed 34 pixels
    // from the left and 2 from the top.
    const qreal side = std::min(s.width(), s.height()) - 2 * margin;
    // Moving comes before scaling because the offset is in pixels; after the scale it would be
    // multiplied by the side.
    p.translate((s.width() - side) / 2, (s.height() - side) / 2);
    p.scale(side, side);
    draw(p);
    p.restore();
}

// Expects unit box coordinates, with y growing downwards: a short stroke down to (0.43, 0.68),
// then a longer one up to the right.
void checkMark(QPainter& p, const QColor& colour, qreal width)
{
    p.setPen(roundPen(colour, width));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(polygon({ QPointF(0.27, 0.52), QPointF(0.43, 0.68), QPointF(0.74, 0.35) }));
}

// The inset is the distance of the arms' ends from the box edges, so a smaller value makes a
// larger cross. With an inset of 0.08 and a width of 0.11 the round caps end at 0.025, still
// inside the box.
void cross(QPainter& p, const QColor& colour, qreal width, qreal inset = 0.3)
{
    p.setPen(roundPen(colour, width));
    p.drawLine(QPointF(inset, inset), QPointF(1 - inset, 1 - inset));
    p.drawLine(QPointF(1 - inset, inset), QPointF(inset, 1 - inset));
}

// An exclamation mark standing on the line x = @p middle: its bar from @p top down to a gap of half
// its length above the dot, whose centre is at @p bottom. Both ends are the pen's round caps.
void exclamation(QPainter& p, const QColor& colour, qreal width, qreal middle, qreal top, qreal bottom)
{
    // The dot's radius follows the stroke, making it a little wider than the bar. For the warning
    // triangle (width 0.09, top 0.34, bottom 0.76) the radius is 0.054 and the bar's line ends at
    // about 0.56, while the dot begins at 0.706.
    const qreal dot = width * 0.6;
    const qreal barEnd = top + (bottom - dot - top) * 0.6;
    p.setPen(roundPen(colour, width));
    p.drawLine(QPointF(middle, top), QPointF(middle, barEnd));
    // The outline is turned off first, otherwise half the pen's width would be added to the dot's
    // radius.
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(middle, bottom), dot, dot);
}

// Sets both pen and brush itself, so it can follow any other drawing. It leaves the round pen
// active, which a later filled shape would be outlined with.
void information(QPainter& p, const QColor& colour, qreal width)
{
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(0.5, 0.3), width * 0.6, width * 0.6);
    p.setPen(roundPen(colour, width));
    p.drawLine(QPointF(0.5, 0.45), QPointF(0.5, 0.74));
}

// Selects the disc's colour and the mark on it together, in alertCircle().
enum class Alert { Ok, Info, Error };

// Returns a closure that carries the kind by value, the pattern all the Painter factories here
// follow: the parameters are fixed now and the size arrives when render() calls it. The half pixel
// margin puts a disc of 13 pixels into a 14 pixel picture.
Painter alertCircle(Alert kind)
{
    return [kind](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 0.5, [kind](QPainter& q) {
            // Error is the remaining case both here and in the choice of the mark below. A value
            // added to Alert would be painted as an error until both places know it.
            const QColor fill = kind == Alert::Ok ? Colour::ok : kind == Alert::Info ? Colour::accent : Colour::error;
            q.setPen(Qt::NoPen);
            q.setBrush(fill);
            q.drawEllipse(QRectF(0, 0, 1, 1));
            if (kind == Alert::Ok)
                checkMark(q, Colour::white, 0.11);
            else if (kind == Alert::Info)
                information(q, Colour::white, 0.11);
            else
                cross(q, Colour::white, 0.11, 0.32);
        });
    };
}

// The fill is a parameter but the mark is white, so the colour passed in has to be dark or strong
// enough to carry it.
Painter warningTriangle(const QColor& fill)
{
    return [fill](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 1, [fill](QPainter& q) {
            QPainterPath triangle;
            triangle.moveTo(0.5, 0.06);
            triangle.lineTo(0.97, 0.9);
            triangle.lineTo(0.03, 0.9);
            triangle.closeSubpath();
            // Stroking the triangle in its own fill colour is what rounds its corners. The pen
            // adds 0.03 on each side, so the lower corners at 0.03 and 0.97 just reach the edges
            // of the box; moving them outwards would push the outline over.
            q.setPen(roundPen(fill, 0.06));
            q.setBrush(fill);
            q.drawPath(triangle);
            exclamation(q, Colour::white, 0.09, 0.5, 0.34, 0.76);
        });
    };
}

// Works in picture pixels and not in the unit box, since a bar has to fill a picture that is far
// from square. A corner radius of half the height, 3 for the 65 by 6 bars, turns the ends into
// half circles.
Painter strengthBar(const QColor& colour)
{
    return [colour](QPainter& p, const QSizeF& s) {
        p.setPen(Qt::NoPen);
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(QPointF(0, 0), s), s.height() / 2, s.height() / 2);
    };
}

// Two shapes from one colour: the back with its raised tab, then the slanted front leaf in a
// lighter tone. The leaf is painted last because it covers the lower part of the back.
Painter folder(const QColor& colour)
{
    return [colour](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 0.5, [colour](QPainter& q) {
            QPainterPath back;
            back.moveTo(0.05, 0.2);
            back.lineTo(0.38, 0.2);
            back.lineTo(0.47, 0.3);
            back.lineTo(0.95, 0.3);
            back.lineTo(0.95, 0.85);
            back.lineTo(0.05, 0.85);
            back.closeSubpath();
            q.setPen(Qt::NoPen);
            q.setBrush(colour);
            q.drawPath(back);
            QPainterPath front;
            front.moveTo(0.05, 0.85);
            front.lineTo(0.18, 0.45);
            front.lineTo(1.0, 0.45);
            front.lineTo(0.87, 0.85);
            front.closeSubpath();
            // The front is derived from the given colour, so the normal, hover and disabled
            // pictures need just one colour each.
            q.setBrush(colour.lighter(135));
            q.drawPath(front);
        });
    };
}

// The emblem shared by logo() and deviceNotActivated(), in unit box coordinates. It returns with
// the pen off and the brush in the given colour, and deviceNotActivated() relies on the missing
// pen for its badge.
void lens(QPainter& p, const QColor& colour)
{
    p.setPen(QPen(colour, 0.07));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0.5, 0.47), 0.25, 0.25);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawEllipse(QPointF(0.5, 0.47), 0.1, 0.1);
    p.drawRoundedRect(QRectF(0.3, 0.8, 0.4, 0.06), 0.03, 0.03);
    // The neck starts at 0.7, within the ring's stroke (0.685 to 0.755 at the bottom), and ends at
    // 0.82, inside the foot that starts at 0.8. These overlaps keep antialiased seams from showing
    // between the parts.
    p.drawRect(QRectF(0.47, 0.7, 0.06, 0.12));
}

// Has the Painter signature itself, so the list names it without a factory. One drawing serves the
// sizes 128, 64 and 40.
void logo(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 0, [](QPainter& q) {
        // The gradient's points are in the painter's units too, so it runs from corner to corner
        // of the box at whatever size the logo is drawn.
        QLinearGradient gradient(0, 0, 1, 1);
        gradient.setColorAt(0, QColor(0x4F, 0xA8, 0xFF));
        gradient.setColorAt(1, QColor(0x15, 0x5F, 0xC0));
        q.setPen(Qt::NoPen);
        q.setBrush(gradient);
        q.drawRoundedRect(QRectF(0.04, 0.04, 0.92, 0.92), 0.2, 0.2);
        lens(q, Colour::white);
    });
}

// Layers in painting order: pale disc, emblem, badge, mark. Each covers the one before, so the
// order cannot be changed.
void deviceNotActivated(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 1, [](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(Colour::paleGrey);
        q.drawEllipse(QRectF(0, 0, 1, 1));
        lens(q, Colour::glyph);
        // The badge stands clear of the stand, and its mark in its middle.
        const QPointF badge(0.8, 0.8);
        // Centre 0.8 plus radius 0.17 ends at 0.97, inside the box. The mark's ends lie 0.55 of
        // the radius above and below the centre, and its dot of radius 0.03 ends near 0.92, still
        // on the badge.
        const qreal radius = 0.17;
        // No pen has to be switched off here: lens() has left it off.
        q.setBrush(Colour::warn);
        q.drawEllipse(badge, radius, radius);
        exclamation(q, Colour::white, 0.05, badge.x(), badge.y() - radius * 0.55, badge.y() + radius * 0.55);
    });
}

// Takes a colour beyond the Painter signature, so the list wraps each use in a small lambda that
// supplies it.
void calendar(QPainter& p, const QSizeF& s, const QColor& colour)
{
    inUnitBox(p, s, 0.5, [colour](QPainter& q) {
        // This pen is centred on the outline, so the frame's outer edge lies 0.04 beyond the
        // rectangle: from 0.04 to 0.96 across.
        q.setPen(QPen(colour, 0.08));
        q.setBrush(Qt::NoBrush);
        q.drawRoundedRect(QRectF(0.08, 0.16, 0.84, 0.76), 0.08, 0.08);
        q.setPen(Qt::NoPen);
        q.setBrush(colour);
        q.drawRect(QRectF(0.08, 0.16, 0.84, 0.2));
        q.drawRect(QRectF(0.26, 0.04, 0.09, 0.18));
        q.drawRect(QRectF(0.65, 0.04, 0.09, 0.18));
        // Six day cells in two rows. The columns start at 0.22, 0.43 and 0.64, the last ending at
        // 0.77, and the rows start at 0.48 and 0.67, which keeps all of them within the frame and
        // below the header band.
        for (int row = 0; row < 2; ++row) {
            for (int column = 0; column < 3; ++column)
                q.drawRect(QRectF(0.22 + column * 0.21, 0.48 + row * 0.19, 0.13, 0.11));
        }
    });
}

// Shows a large pane with five small ones around it, the same arrangement that
// SplitLayout::custom() describes as grid cells. The two are drawn separately, so a change to one
// does not reach the other.
void userDefinedLayout(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 1, [](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(Colour::accent);
        q.drawRoundedRect(QRectF(0.05, 0.1, 0.9, 0.8), 0.06, 0.06);
        q.setBrush(Colour::white);
        q.drawRect(QRectF(0.11, 0.17, 0.5, 0.43));
        q.drawRect(QRectF(0.66, 0.17, 0.23, 0.2));
        q.drawRect(QRectF(0.66, 0.4, 0.23, 0.2));
        q.drawRect(QRectF(0.11, 0.64, 0.23, 0.19));
        q.drawRect(QRectF(0.38, 0.64, 0.23, 0.19));
        q.drawRect(QRectF(0.66, 0.64, 0.23, 0.19));
    });
}

// An arrow pointing down into an open tray. main() also calls it directly for the placeholder, on
// a picture that is not square; the unit box centres it there.
void importStream(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 2, [](QPainter& q) {
        q.setPen(roundPen(Colour::glyphDisabled, 0.06));
        q.setBrush(Qt::NoBrush);
        q.drawPolyline(polygon({ QPointF(0.12, 0.6), QPointF(0.12, 0.88), QPointF(0.88, 0.88), QPointF(0.88, 0.6) }));
        q.setPen(roundPen(Colour::accent, 0.08));
        q.drawLine(QPointF(0.5, 0.1), QPointF(0.5, 0.66));
        // The head's tip repeats the shaft's end point (0.5, 0.66), so the two strokes join under
        // one round cap. Moving one means moving the other.
        q.drawPolyline(polygon({ QPointF(0.3, 0.46), QPointF(0.5, 0.66), QPointF(0.7, 0.46) }));
    });
}

// Eight dots on a ring, the brightest at the given step; frames 1 to 8 turn clockwise.
QImage spinnerFrame(int step, const QSize& size)
{
    // Gives a finished image and not a Painter, because main() needs each frame twice: as a PNG
    // and as a frame of the GIF.
    return render(size, [step](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 1, [step](QPainter& q) {
            q.setPen(Qt::NoPen);
            for (int dot = 0; dot < 8; ++dot) {
                // The quarter turn subtracted puts dot 0 at the top. As y grows downwards, larger
                // angles go clockwise.
                const qreal angle = dot * M_PI / 4 - M_PI / 2;
                // How many steps ago the bright spot passed this dot; 0 is the brightest. Adding 8
                // keeps the remainder from going negative: at step 2, dot 5 gives (2 - 5 + 8) % 8
                // = 5.
                const int age = (step - dot + 8) % 8;
                QColor colour = Colour::accent;
                // Older dots are fainter and smaller. Age 5 gives an opacity of 0.45 and a radius
                // of 0.06; the oldest, 7, still has 0.23, or about 58 of 255, which lies above the
                // limit of 40 under which GifWriter drops a pixel.
                colour.setAlphaF(1.0 - age * 0.11);
                q.setBrush(colour);
                q.drawEllipse(QPointF(0.5 + 0.38 * std::cos(angle), 0.5 + 0.38 * std::sin(angle)), 0.09 - age * 0.006, 0.09 - age * 0.006);
            }
        });
    });
}

// The cross is painted white over the grey disc and not cut out of it, so it stays white on a
// coloured field.
void editClear(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 1, [](QPainter& q) {
        q.setPen(Qt::NoPen);
        q.setBrush(Colour::glyphDisabled);
        q.drawEllipse(QRectF(0, 0, 1, 1));
        cross(q, Colour::white, 0.12, 0.32);
    });
}

// Where a chevron's tip points. The y axis grows downwards, so Up means towards smaller y.
enum class Direction { Left, Right, Up, Down };

// Three points with the tip in the middle. The centre is the position along the pointing axis,
// reach is half the span across it, and the tip lies half a reach ahead of the centre. Down with
// 0.5 and 0.28 gives (0.22, 0.36), (0.5, 0.64), (0.78, 0.36). Callers stroke the points as an open
// line or fill them as a triangle.
QPolygonF chevron(Direction direction, qreal centre, qreal reach)
{
    switch (direction) {
    case Direction::Left:
        return polygon({ QPointF(centre + reach / 2, 0.5 - reach), QPointF(centre - reach / 2, 0.5), QPointF(centre + reach / 2, 0.5 + reach) });
    case Direction::Right:
        return polygon({ QPointF(centre - reach / 2, 0.5 - reach), QPointF(centre + reach / 2, 0.5), QPointF(centre - reach / 2, 0.5 + reach) });
    case Direction::Up:
        return polygon({ QPointF(0.5 - reach, centre + reach / 2), QPointF(0.5, centre - reach / 2), QPointF(0.5 + reach, centre + reach / 2) });
    case Direction::Down:
        // Down is handled after the switch, so the function ends in a return on every path.
        break;
    }
    return polygon({ QPointF(0.5 - reach, centre - reach / 2), QPointF(0.5, centre + reach / 2), QPointF(0.5 + reach, centre - reach / 2) });
}

// The width is a fraction of the box but the margin is in pixels. A 16 pixel picture with margin 2
// and width 0.12 gets a stroke of about 1.4 pixels; a 10 pixel one with no margin and 0.16 gets
// 1.6, so both look alike in weight.
Painter arrow(Direction direction, const QColor& colour, qreal width = 0.14, qreal margin = 0)
{
    // Capturing by value copies the QColor itself although the parameter is a reference, so a
    // temporary colour from the caller does no harm.
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, margin, [=](QPainter& q) {
            q.setPen(roundPen(colour, width));
            q.setBrush(Qt::NoBrush);
            q.drawPolyline(chevron(direction, 0.5, 0.28));
        });
    };
}

Painter doubleArrow(Direction direction, const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 0, [=](QPainter& q) {
            q.setPen(roundPen(colour, 0.12));
            q.setBrush(Qt::NoBrush);
            q.drawPolyline(chevron(direction, 0.36, 0.26));
            q.drawPolyline(chevron(direction, 0.64, 0.26));
        });
    };
}

Painter sortIndicator(Direction direction)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 0, [=](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(Colour::glyph);
            // drawPolygon joins the last point to the first, which turns the open chevron into a
            // solid triangle.
            q.drawPolygon(chevron(direction, 0.5, 0.38));
        });
    };
}

// The pin button's tab on the border of the right-hand pane; the style sheet stretches it.
Painter pinTab(Direction direction, bool selected)
{
    return [=](QPainter& p, const QSizeF& s) {
        p.setPen(Qt::NoPen);
        p.setBrush(selected ? Colour::accent : Colour::tab);
        p.drawRoundedRect(QRectF(0, 0, s.width(), s.height()), 4, 4);
        p.setPen(roundPen(Colour::white, 2));
        const qreal cx = s.width() / 2;
        const qreal cy = s.height() / 2;
        // The sign of dx mirrors the arrow. On the 20 by 80 picture Left gives x values 12.5, 7.5,
        // 12.5, so the tip is on the left. Anything other than Left is drawn pointing right.
        const qreal dx = direction == Direction::Left ? -2.5 : 2.5;
        p.drawPolyline(polygon({ QPointF(cx - dx, cy - 5), QPointF(cx + dx, cy), QPointF(cx - dx, cy + 5) }));
    };
}

// Title-bar glyphs, light on the dark title.
Painter titleMinimize(const QColor& colour)
{
    // The margin of 6 leaves 12 of the 24 pixels for the glyph, and the line sits below the
    // middle, at 0.62.
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 6, [=](QPainter& q) {
            q.setPen(roundPen(colour, 0.11));
            q.drawLine(QPointF(0.1, 0.62), QPointF(0.9, 0.62));
        });
    };
}

// A margin of 6.5 leaves a side of 11 pixels, so the 0.11 pen is about 1.2 pixels wide. The plain
// pen is used here because a round one would soften the window's corners.
Painter titleMaximize(const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 6.5, [=](QPainter& q) {
            q.setPen(QPen(colour, 0.11));
            q.setBrush(Qt::NoBrush);
            q.drawRect(QRectF(0.08, 0.08, 0.84, 0.84));
        });
    };
}

Painter titleRestore(const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 6.5, [=](QPainter& q) {
            q.setPen(QPen(colour, 0.1));
            q.setBrush(Qt::NoBrush);
            q.drawRect(QRectF(0.06, 0.3, 0.64, 0.64));
            // The window behind is drawn just as far as it shows: the line starts on the front
            // window's top edge at y = 0.3 and ends on its right edge at x = 0.7. Both windows are
            // transparent inside, so a full rectangle would show through the front one.
            q.drawPolyline(polygon({ QPointF(0.3, 0.3), QPointF(0.3, 0.06), QPointF(0.94, 0.06), QPointF(0.94, 0.7), QPointF(0.7, 0.7) }));
        });
    };
}

// The dark variants use a margin of 7, making the cross 10 pixels wide in place of 11.
Painter titleClose(const QColor& colour, qreal margin = 6.5)
{
    return [=](QPainter& p, const QSizeF& s) { inUnitBox(p, s, margin, [=](QPainter& q) { cross(q, colour, 0.11, 0.08); }); };
}

Painter titleMenu(const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 6.5, [=](QPainter& q) {
            q.setPen(roundPen(colour, 0.11));
            // The outer bars are equally far from the middle one, 0.32 each, which keeps the glyph
            // centred.
            for (const qreal y : { 0.18, 0.5, 0.82 })
                q.drawLine(QPointF(0.08, y), QPointF(0.92, y));
        });
    };
}

// A gear built from eight rectangular teeth and a ring over their inner ends. The teeth run from
// radius 0.5 in to 0.3 and the ring's outer radius is 0.36, so they overlap without a gap.
Painter titleOption(const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 6, [=](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(colour);
            for (int tooth = 0; tooth < 8; ++tooth) {
                // Saved for each tooth: without it the rotations would add up, and each tooth's
                // move to the centre would start from the last one's place.
                q.save();
                q.translate(0.5, 0.5);
                q.rotate(tooth * 45);
                q.drawRect(QRectF(-0.08, -0.5, 0.16, 0.2));
                q.restore();
            }
            QPainterPath ring;
            ring.addEllipse(QPointF(0.5, 0.5), 0.36, 0.36);
            // Both circles are in one path, and a path's default odd-even filling leaves the inner
            // one open. The hole shows the title bar and has no colour of its own.
            ring.addEllipse(QPointF(0.5, 0.5), 0.15, 0.15);
            q.drawPath(ring);
        });
    };
}

// An unscoped enum, so the list of pictures names the states bare. Unchecked is the one state that
// puts no mark in the box.
enum CheckState { Unchecked, Checked, Partial };

Painter checkBox(CheckState state, bool hover, bool enabled)
{
    return [=](QPainter& p, const QSizeF& s) {
        // Picture pixels are used for the box so that its edge stays crisp. At 16 pixels the path
        // runs from 1.5 to 14.5, and a pen one pixel wide around it covers whole pixels; on whole
        // numbers it would blur over two.
        const QRectF box(1, 1, s.width() - 2, s.height() - 2);
        const bool filled = state != Unchecked;
        // Being disabled outranks the state, so a disabled box is grey whether or not it is
        // marked, and the mark below turns grey with it.
        const QColor fill = !enabled ? Colour::paleGrey : filled ? Colour::accent : Colour::white;
        // Hovering changes the edge of an enabled, unmarked box; in the other combinations it has
        // no effect, so the list has no hover pictures for them.
        const QColor edge = !enabled ? Colour::glyphDisabled : (filled || hover) ? Colour::accent : Colour::border;
        p.setPen(QPen(edge, 1));
        p.setBrush(fill);
        p.drawRoundedRect(box.adjusted(0.5, 0.5, -0.5, -0.5), 2.5, 2.5);
        const QColor mark = enabled ? Colour::white : Colour::glyphDisabled;
        inUnitBox(p, s, 1, [=](QPainter& q) {
            if (state == Checked)
                checkMark(q, mark, 0.14);
            else if (state == Partial) {
                // Partial is a dash across the middle, drawn with the tick's stroke width so both
                // marks weigh the same.
                q.setPen(roundPen(mark, 0.14));
                q.drawLine(QPointF(0.28, 0.5), QPointF(0.72, 0.5));
            }
        });
    };
}

// Differs from checkBox() in where the accent goes: the ground stays white when checked, and the
// dot and the edge carry the colour.
Painter radioButton(bool checked, bool hover, bool enabled)
{
    return [=](QPainter& p, const QSizeF& s) {
        const QColor edge = !enabled ? Colour::glyphDisabled : (checked || hover) ? Colour::accent : Colour::border;
        p.setPen(QPen(edge, 1));
        p.setBrush(enabled ? Colour::white : Colour::paleGrey);
        // The half pixels serve the same end as in checkBox(): at 16 pixels the circle touches 1.5
        // and 14.5.
        p.drawEllipse(QRectF(1.5, 1.5, s.width() - 3, s.height() - 3));
        if (checked) {
            p.setPen(Qt::NoPen);
            p.setBrush(enabled ? Colour::accent : Colour::glyphDisabled);
            // This overload takes a centre and radii, so the dot's radius is 16 / 4.5, about 3.6
            // pixels.
            p.drawEllipse(QPointF(s.width() / 2, s.height() / 2), s.width() / 4.5, s.height() / 4.5);
        }
    };
}

Painter search(const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 1.5, [=](QPainter& q) {
            q.setPen(roundPen(colour, 0.12));
            q.setBrush(Qt::NoBrush);
            q.drawEllipse(QPointF(0.42, 0.42), 0.3, 0.3);
            // The handle starts at a distance of about 0.31 from the ring's centre, on the ring's
            // own stroke (0.24 to 0.36), so it joins the ring without reaching into the glass. Its
            // round cap ends at 0.98.
            q.drawLine(QPointF(0.64, 0.64), QPointF(0.92, 0.92));
        });
    };
}

// The drawn tab strip fills its tabs and its band with pixmap brushes tiled from the item's origin,
// so these pictures run unchanged across: vertical gradients as wide as a few pixels.
Painter verticalBand(const QColor& top, const QColor& bottom, const QColor& topLine = QColor(), const QColor& bottomLine = QColor())
{
    // Works in pixels along the height. The width does not enter the gradient, which is what lets
    // a picture four pixels wide be repeated without a seam.
    return [=](QPainter& p, const QSizeF& s) {
        QLinearGradient gradient(0, 0, 0, s.height());
        gradient.setColorAt(0, top);
        gradient.setColorAt(1, bottom);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRect(QRectF(QPointF(0, 0), s));
        // A default QColor is invalid, which stands for no line here. A caller that wants just the
        // bottom line passes QColor() in the place of the top one.
        if (topLine.isValid()) {
            p.setBrush(topLine);
            p.drawRect(QRectF(0, 0, s.width(), 1));
        }
        if (bottomLine.isValid()) {
            p.setBrush(bottomLine);
            // Painted over the gradient's last row: y = 55 in the 56 pixel background.
            p.drawRect(QRectF(0, s.height() - 1, s.width(), 1));
        }
    };
}

// A column of tabs takes its pictures whole: a tab is 43 by 56, with a rule under it in place of
// the row's separators; the band beside the column runs the other way, its rule at the right.
Painter horizontalBand(const QColor& left, const QColor& right, const QColor& bottomLine = QColor(), const QColor& rightLine = QColor())
{
    // The counterpart of verticalBand() with the gradient running across. Its optional lines come
    // in a different order, bottom and then right, so arguments cannot be carried over from the
    // other function unchecked.
    return [=](QPainter& p, const QSizeF& s) {
        QLinearGradient gradient(0, 0, s.width(), 0);
        gradient.setColorAt(0, left);
        gradient.setColorAt(1, right);
        p.setPen(Qt::NoPen);
        p.setBrush(gradient);
        p.drawRect(QRectF(QPointF(0, 0), s));
        if (bottomLine.isValid()) {
            p.setBrush(bottomLine);
            p.drawRect(QRectF(0, s.height() - 1, s.width(), 1));
        }
        if (rightLine.isValid()) {
            p.setBrush(rightLine);
            // The last column of the picture, x = 48 in the 49 pixel background.
            p.drawRect(QRectF(s.width() - 1, 0, 1, s.height()));
        }
    };
}

void tabSeparator(QPainter& p, const QSizeF& s)
{
    QLinearGradient gradient(0, 0, 0, s.height());
    // The border colour with no opacity, so along the rule the shade stays and just its strength
    // changes: nothing at the ends, full in the middle.
    QColor clear = Colour::border;
    clear.setAlpha(0);
    gradient.setColorAt(0, clear);
    gradient.setColorAt(0.5, Colour::border);
    gradient.setColorAt(1, clear);
    p.setPen(Qt::NoPen);
    p.setBrush(gradient);
    p.drawRect(QRectF(0, 0, 1, s.height()));
    QColor light = Colour::white;
    light.setAlpha(200);
    p.setBrush(light);
    // The highlight fills the second of the picture's two columns and stops two pixels short at
    // both ends.
    p.drawRect(QRectF(1, 2, 1, s.height() - 4));
}

Painter tabClose(bool hover)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 0, [=](QPainter& q) {
            // The disc goes under the cross, so it has to come first. Without hover the picture is
            // the bare white cross, which needs a coloured tab behind it.
            if (hover) {
                q.setPen(Qt::NoPen);
                q.setBrush(Colour::error);
                q.drawEllipse(QRectF(0, 0, 1, 1));
            }
            cross(q, Colour::white, 0.13, 0.3);
        });
    };
}

// A speaker, with sound waves when opened and a cross when closed.
Painter speaker(bool opened, const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 2, [=](QPainter& q) {
            q.setPen(Qt::NoPen);
            q.setBrush(colour);
            // The inner braces become QPointF through the helper's parameter type. The outline is
            // a small box at the left widening to a tall edge at x = 0.5.
            q.drawPolygon(polygon({ { 0.05, 0.36 }, { 0.25, 0.36 }, { 0.5, 0.12 }, { 0.5, 0.88 }, { 0.25, 0.64 }, { 0.05, 0.64 } }));
            q.setBrush(Qt::NoBrush);
            q.setPen(roundPen(colour, 0.08));
            if (opened) {
                // Arc angles are in sixteenths of a degree, counted from three o'clock. Starting
                // at -50 and spanning 100 degrees puts each wave evenly above and below the
                // horizontal; both rectangles are centred on y = 0.5 to match the cone.
                q.drawArc(QRectF(0.45, 0.3, 0.25, 0.4), -50 * 16, 100 * 16);
                q.drawArc(QRectF(0.45, 0.15, 0.45, 0.7), -50 * 16, 100 * 16);
            } else {
                q.drawLine(QPointF(0.64, 0.36), QPointF(0.92, 0.64));
                q.drawLine(QPointF(0.92, 0.36), QPointF(0.64, 0.64));
            }
        });
    };
}

// The overflow arrow's button, drawn whole at its own size (17 by 41 in a row, 41 by 17 in a
// column), inset along its length; the glyph goes over it.
Painter arrowButton(const QColor& fill, const QColor& edge)
{
    return [=](QPainter& p, const QSizeF& s) {
        p.setPen(QPen(edge, 1));
        p.setBrush(fill);
        // The longer side tells row from column, so no flag is needed. A 17 by 41 button gets a
        // body of 16 by 32 starting at (0.5, 4.5), and a 41 by 17 one the same turned over. A
        // square would count as upright.
        if (s.height() >= s.width())
            p.drawRoundedRect(QRectF(0.5, 4.5, s.width() - 1, s.height() - 9), 3, 3);
        else
            p.drawRoundedRect(QRectF(4.5, 0.5, s.width() - 9, s.height() - 1), 3, 3);
    };
}

// The schedule editor's pictures.
// Behind a day's row: hour ticks over the track, taller every second hour, whose number the frame
// writes above it in its own font. The track starts 9 pixels in and runs 576 pixels, 24 to the
// hour; it lies 26 pixels down.
void scheduleTimeScale(QPainter& p, const QSizeF&)
{
    // The size goes unused because the geometry is fixed in pixels. Whole coordinates without
    // antialiasing give ticks of exactly one pixel column.
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Colour::glyph, 1));
    // Includes both midnights, so 25 ticks: hour 0 at x = 9, hour 12 at 297 and hour 24 at 585.
    for (int hour = 0; hour <= 24; ++hour) {
        const int x = 9 + 24 * hour;
        // Odd hours start at y = 22, even ones at 19. All end at 25, the row just above the track.
        p.drawLine(x, hour % 2 ? 22 : 19, x, 25);
    }
}

// The track itself: white with a faint line each hour and a stronger one every six.
void scheduleDayTrack(QPainter& p, const QSizeF& s)
{
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(QRectF(QPointF(0, 0), s), QColor(0xF7, 0xF9, 0xFC));
    // Hours 0 and 24 are left out, as the frame marks the ends. The spacing of 24 pixels has to
    // match scheduleTimeScale(), whose ticks are these positions plus the 9 pixel offset.
    for (int hour = 1; hour < 24; ++hour) {
        // The remainder is zero at 6, 12 and 18, which puts the stronger lines at x = 144, 288 and
        // 432.
        p.setPen(hour % 6 ? QColor(0xE4, 0xE8, 0xEE) : QColor(0xC9, 0xD0, 0xDA));
        p.drawLine(24 * hour, 0, 24 * hour, int(s.height()));
    }
    p.setPen(Colour::border);
    p.setBrush(Qt::NoBrush);
    // Drawn last so that it covers the ends of the hour lines. A rectangle stroked with a one
    // pixel pen takes up one pixel more than its size, hence the - 1: for 576 the right edge falls
    // on column 575.
    p.drawRect(QRectF(0, 0, s.width() - 1, s.height() - 1));
}

// A period type's swatch, in the colour its bars are drawn in.
Painter scheduleType(const QColor& colour)
{
    return [=](QPainter& p, const QSizeF& s) {
        // The outline is derived from the fill, so the list gives one colour for each type.
        p.setPen(QPen(colour.darker(125), 1));
        p.setBrush(colour);
        p.drawRoundedRect(QRectF(2.5, 4.5, s.width() - 5, s.height() - 9), 1.5, 1.5);
    };
}

// A grey outlined bar with a red minus in it; the minus comes second so that it lies on top.
void scheduleRemove(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 1, [](QPainter& q) {
        q.setPen(QPen(Colour::glyph, 0.09));
        q.setBrush(Qt::NoBrush);
        q.drawRoundedRect(QRectF(0.1, 0.3, 0.8, 0.4), 0.08, 0.08);
        q.setPen(roundPen(Colour::error, 0.11));
        q.drawLine(QPointF(0.3, 0.5), QPointF(0.7, 0.5));
    });
}

void scheduleDeleteAll(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 2, [](QPainter& q) {
        q.setPen(roundPen(Colour::glyph, 0.08));
        q.setBrush(Qt::NoBrush);
        q.drawLine(QPointF(0.12, 0.22), QPointF(0.88, 0.22));
        // Handle and body are open lines. Their upper ends lie on the lid at y = 0.22, and the lid
        // line closes them.
        q.drawPolyline(polygon({ QPointF(0.38, 0.22), QPointF(0.42, 0.1), QPointF(0.58, 0.1), QPointF(0.62, 0.22) }));
        q.drawPolyline(polygon({ QPointF(0.2, 0.22), QPointF(0.27, 0.92), QPointF(0.73, 0.92), QPointF(0.8, 0.22) }));
        q.drawLine(QPointF(0.42, 0.38), QPointF(0.43, 0.76));
        q.drawLine(QPointF(0.58, 0.38), QPointF(0.57, 0.76));
    });
}

void scheduleCopy(QPainter& p, const QSizeF& s)
{
    inUnitBox(p, s, 1, [](QPainter& q) {
        q.setPen(QPen(Colour::glyph, 0.08));
        // The white brush stays set for both sheets. The front sheet needs it to hide the part of
        // the back one that it overlaps, so the accent sheet has to be drawn second.
        q.setBrush(Colour::white);
        q.drawRoundedRect(QRectF(0.1, 0.1, 0.55, 0.6), 0.06, 0.06);
        q.setPen(QPen(Colour::accent, 0.08));
        q.drawRoundedRect(QRectF(0.35, 0.3, 0.55, 0.6), 0.06, 0.06);
    });
}

// A magnifier with a plus or a minus. The sliders' "zoom in" button shows a longer span, so its
// picture carries the minus.
Painter magnifier(bool plus, const QColor& colour)
{
    return [plus, colour](QPainter& p, const QSizeF& s) {
        inUnitBox(p, s, 1, [plus, colour](QPainter& q) {
            q.setPen(roundPen(colour, 0.1));
            q.setBrush(Qt::NoBrush);
            // The ring and the handle have the same measures as in search(). The sign's arms are
            // 0.14 long plus a cap of 0.05, which stays inside the ring's inner radius of 0.25.
            q.drawEllipse(QPointF(0.42, 0.42), 0.3, 0.3);
            q.drawLine(QPointF(0.64, 0.64), QPointF(0.92, 0.92));
            // The minus is common to both pictures, and the plus adds an upright stroke over it.
            q.drawLine(QPointF(0.28, 0.42), QPointF(0.56, 0.42));
            if (plus)
                q.drawLine(QPointF(0.42, 0.28), QPointF(0.42, 0.56));
        });
    };
}

// The single-channel slider's groove: a rounded channel, stretched as a border picture (2, 3, 2, 3).
void sliderGroove(QPainter& p, const QSizeF& s)
{
    // The corners have a radius of 2 pixels, so they fit in the border strips that are not
    // stretched.
    p.setPen(QPen(Colour::border, 1));
    p.setBrush(Colour::paleGrey);
    p.drawRoundedRect(QRectF(0.5, 0.5, s.width() - 1, s.height() - 1), 2, 2);
}

// The split chooser's layout pictures, 21 by 19: each layout of the toolkit's layout files drawn as
// its own grid, so that a picture always shows the cells its file lays out.
namespace SplitLayout {
    const QSize iconSize(21, 19);
    // Inside this namespace the name hides the folder() painter above, so it means the path prefix
    // here.
    const QString folder = QStringLiteral("kelui/WidgetLayout/Images/WidgetLayout/");

    // A rectangle in grid units, counted from zero, not in pixels. Values are filled in by
    // position from brace lists in several places, so the order of the members is part of the
    // contract.
    struct Cell {
        // Marks a cell that lays out empty space; grid() tints it in place of painting it white.
        bool spacer;
        int row;
        int column;
        int rowSpan;
        int columnSpan;
    };

    // The lengths of the two stretch lists are the numbers of rows and columns; nothing else
    // states the grid's size, and cells that reach past it are not drawn.
    struct Layout {
        QString name;
        QVector<int> rowStretch;
        QVector<int> columnStretch;
        QVector<Cell> cells;
    };

    // Each factor becomes at least 1, as text that is no number converts to 0. So "0,2,x" gives 1,
    // 2, 1. Positive factors keep the total in edges() from being zero and give each row and
    // column some room.
    QVector<int> stretches(const QString& text)
    {
        QVector<int> factors;
        for (const QString& part : text.split(QLatin1Char(',')))
            factors.append(qMax(1, part.toInt()));
        return factors;
    }

    // Reads the file as a stream, filling one Layout between the start and the end of each
    // ElementConfig and adding it at the end tag.
    QVector<Layout> read(const QString& path, bool* ok)
    {
        QVector<Layout> layouts;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            *ok = false;
            return layouts;
        }
        QXmlStreamReader xml(&file);
        Layout layout;
        // The reader also reports its end after a parse error, so broken input cannot keep the
        // loop running.
        while (!xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            // The end tag is the point where a layout is known to be complete, because its name,
            // stretches and cells may come in any order inside it.
            if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("ElementConfig")) {
                layouts.append(layout);
                continue;
            }
            if (token != QXmlStreamReader::StartElement)
                continue;
            // A view into the reader's own data, valid until the reader moves on. The branches
            // below compare it before they read further, and must keep doing so.
            const QStringRef tag = xml.name();
            if (tag == QLatin1String("ElementConfig")) {
                // Starts empty again, so no name or cell of the previous layout carries over into
                // this one.
                layout = Layout();
            } else if (tag == QLatin1String("Name")) {
                // Reads on past the element's end tag, so the loop does not meet that tag itself.
                layout.name = xml.readElementText();
            } else if (tag == QLatin1String("RowStretch")) {
                layout.rowStretch = stretches(xml.readElementText());
            } else if (tag == QLatin1String("ColumnStretch")) {
                layout.columnStretch = stretches(xml.readElementText());
            } else if (tag == QLatin1String("Element")) {
                const QXmlStreamAttributes a = xml.attributes();
                // A missing or unreadable number becomes 0. For a span that means the cell is left
                // out by the check in grid().
                layout.cells.append({ a.value(QLatin1String("type")) == QLatin1String("QSpacerItem"), a.value(QLatin1String("row")).toInt(),
                    a.value(QLatin1String("column")).toInt(), a.value(QLatin1String("rowSpan")).toInt(), a.value(QLatin1String("columnSpan")).toInt() });
            }
        }
        // The layouts completed before the error are still returned to the caller.
        if (xml.hasError())
            std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(xml.errorString()));
        *ok = !xml.hasError();
        return layouts;
    }

    // Pixel edges of the grid lines: the first and last are the frame, the others fall where the
    // stretch factors put them, rounded so that every line is one crisp pixel.
    QVector<int> edges(const QVector<int>& factors, int length)
    {
        // Returns one entry more than there are factors. Factors 1, 1, 1 over 21 pixels give 0, 7,
        // 13, 20, and over 19 pixels 0, 6, 12, 18.
        int total = 0;
        for (int factor : factors)
            total += factor;
        QVector<int> result { 0 };
        int sum = 0;
        for (int factor : factors) {
            sum += factor;
            // The running sum is scaled, not each part, so rounding errors do not pile up. At the
            // last factor the sum equals the total, which puts the closing line exactly on length
            // - 1. The conversion to double avoids an integer division that would cut the fraction
            // off before rounding.
            result.append(qRound(double(sum) * (length - 1) / total));
        }
        return result;
    }

    Painter grid(const Layout& layout, const QColor& frame)
    {
        // The copy matters here: the list the layout came from is gone by the time the picture is
        // painted.
        return [=](QPainter& p, const QSizeF& s) {
            p.setRenderHint(QPainter::Antialiasing, false);
            // The whole picture is filled with the line colour first and the cells are painted
            // over it, so the grid lines are simply what the cells leave uncovered. A part of the
            // grid without a cell stays solid.
            p.fillRect(QRectF(QPointF(0, 0), s), frame);
            const QVector<int> x = edges(layout.columnStretch, int(s.width()));
            const QVector<int> y = edges(layout.rowStretch, int(s.height()));
            for (const Cell& cell : layout.cells) {
                const int right = cell.column + cell.columnSpan;
                const int bottom = cell.row + cell.rowSpan;
                // The lists hold one edge more than there are cells across, so an end equal to the
                // number of columns is still valid. With three columns there are four edges:
                // column 2 with span 1 ends at 3 and is drawn, with span 2 it ends at 4 and is
                // skipped before at() could go out of range.
                if (cell.row < 0 || cell.column < 0 || cell.rowSpan < 1 || cell.columnSpan < 1 || right >= x.size() || bottom >= y.size())
                    continue;
                // A QRect made from two points includes both corners, so one pixel is taken off at
                // each side to spare the lines. Edges 0 and 7 leave pixels 1 to 6.
                const QRect inside(QPoint(x.at(cell.column) + 1, y.at(cell.row) + 1), QPoint(x.at(right) - 1, y.at(bottom) - 1));
                p.fillRect(inside, cell.spacer ? QColor(0xC9, 0xDD, 0xF7) : Colour::white);
            }
        };
    }

    // Equal rows and columns with one plain cell at each crossing, listed row by row. The first
    // argument of fill() is the value and the second the new length.
    Layout unitGrid(int rows, int columns)
    {
        Layout layout;
        layout.rowStretch.fill(1, rows);
        layout.columnStretch.fill(1, columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                layout.cells.append({ false, row, column, 1, 1 });
        }
        return layout;
    }

    // The custom layouts: one large cell beside and above small ones.
    Layout custom()
    {
        // Just the stretch factors of the 3 by 3 grid are kept; its nine cells are replaced by one
        // covering four of them and the five that remain.
        Layout layout = unitGrid(3, 3);
        layout.cells
            = { { false, 0, 0, 2, 2 }, { false, 0, 2, 1, 1 }, { false, 1, 2, 1, 1 }, { false, 2, 0, 1, 1 }, { false, 2, 1, 1, 1 }, { false, 2, 2, 1, 1 } };
        return layout;
    }

    // The custom layouts' editor: a grid with a pencil across its lower right cell.
    void edit(QPainter& p, const QSizeF& s)
    {
        // The grid's painter is made and run on the spot. It turns antialiasing off, so the hint
        // has to be set again for the slanted pencil.
        grid(unitGrid(2, 2), Colour::accentDark)(p, s);
        p.setRenderHint(QPainter::Antialiasing);
        // Moves the origin into the lower right cell and tilts the axes, so the pencil can be
        // described upright. Its point at (0, 4.5) lands near (11, 15) and its far end near (20,
        // 6). The transform is left in place, which is fine as nothing is drawn after it.
        p.translate(14.5, 11.5);
        p.rotate(45);
        p.setPen(QPen(Colour::white, 1));
        p.setBrush(Colour::warn);
        p.drawRect(QRectF(-1.8, -8, 3.6, 9));
        p.setBrush(Colour::glyph);
        // The tip shares the edge at y = 1 with the pencil's body, and the white outline separates
        // the two.
        p.drawPolygon(polygon({ QPointF(-1.8, 1), QPointF(1.8, 1), QPointF(0, 4.5) }));
    }

    // One picture for each named layout in the files, followed by two fixed ones in the darker
    // accent that do not depend on any file.
    QVector<Picture> pictures(const QStringList& layoutFiles, bool* ok)
    {
        QVector<Picture> list;
        for (const QString& path : layoutFiles) {
            const QVector<Layout> layouts = read(path, ok);
            for (const Layout& layout : layouts) {
                // The name becomes the file name, so a layout without one has nowhere to go and
                // gets no picture.
                if (layout.name.isEmpty())
                    *ok = false;
                else
                    list.append({ folder + layout.name + QStringLiteral(".png"), iconSize, grid(layout, Colour::accent) });
            }
        }
        list.append({ folder + QStringLiteral("UserDefined.png"), iconSize, grid(custom(), Colour::accentDark) });
        list.append({ folder + QStringLiteral("UserEdit.png"), iconSize, edit });
        return list;
    }
}

// The table of the fixed pictures. Each path is also a resource name, odd spellings included, so
// correcting one here renames the resource and breaks whoever asks for the old name. A path listed
// twice would overwrite its own file and appear twice in the resource file.
QVector<Picture> pictures()
{
    // The prefixes have no leading slash, because main() puts the output folder and a slash before
    // them, and the resource file supplies the root.
    const QString skin = QStringLiteral("CommonSkin/VessaTool/Images/VessaTool/");
    const QString password = QStringLiteral("CommonSkin/Password/Images/Public/Control/Password/");
    const QString qss = QStringLiteral("MovraDesk/Qss/Images/");
    const QString complex = QStringLiteral("kelui/complex/Images/System/Complex/");
    const QString button = QStringLiteral("button/Images/Control/Button/");
    const QString tabBar = QStringLiteral("kelui/TabBar/Images/TabBar/");
    const QString toolBar = QStringLiteral("kelui/ToolBar/Images/ToolBar/");
    const QString schedule = QStringLiteral("kelui/Schedule/Images/Schedule/");
    // Sizes used by several rows. Painters with fixed pixel measures, such as pinTab() and the
    // schedule scale, depend on the size given next to them, so change both together.
    const QSize bar(65, 6);
    const QSize small(14, 14);
    const QSize large(48, 48);
    const QSize glyph(16, 16);
    const QSize title(24, 24);
    const QSize pin(20, 80);

    // Functions that already have the Painter signature are named directly, others come from a
    // factory or a small lambda. Nothing is painted while the list is built.
    QVector<Picture> list {
        { password + QStringLiteral("grey.png"), bar, strengthBar(Colour::paleGrey) },
        { password + QStringLiteral("red.png"), bar, strengthBar(Colour::error) },
        { password + QStringLiteral("yellow.png"), bar, strengthBar(Colour::warn) },
        { password + QStringLiteral("green.png"), bar, strengthBar(Colour::ok) },
        { skin + QStringLiteral("BaseControl/Inputs/icon_alert_error.png"), small, alertCircle(Alert::Error) },
        { skin + QStringLiteral("BaseControl/Inputs/icon_alert_info.png"), small, alertCircle(Alert::Info) },
        { skin + QStringLiteral("BaseControl/Inputs/icon_alert_ok.png"), small, alertCircle(Alert::Ok) },
        { skin + QStringLiteral("Dialog/icon_floder_open.png"), QSize(18, 18), folder(Colour::glyph) },
        { skin + QStringLiteral("Dialog/icon_floder_open_hover.png"), QSize(18, 18), folder(Colour::accent) },
        { skin + QStringLiteral("Dialog/icon_floder_open_dis.png"), QSize(18, 18), folder(Colour::glyphDisabled) },
        // At the size the activation notice shows them: its fast scaling would blur anything else.
        { skin + QStringLiteral("ParamModify/icon_abnormal.png"), QSize(100, 100), warningTriangle(Colour::warn) },
        { skin + QStringLiteral("ParamModify/icon_not_activated.png"), QSize(100, 100), deviceNotActivated },
        { skin + QStringLiteral("SystemInfo/logo_large.png"), QSize(128, 128), logo },
        // At the size of the about box's icon place: the main window's polish reaches the hidden
        // about box at start, and the large logo took ten times the decoding to be shown this small.
        { skin + QStringLiteral("SystemInfo/logo_about.png"), QSize(40, 40), logo },
        { skin + QStringLiteral("TipDialog/icon_alert_error_large.png"), large, alertCircle(Alert::Error) },
        { skin + QStringLiteral("TipDialog/icon_alert_info_large.png"), large, alertCircle(Alert::Info) },
        { skin + QStringLiteral("TipDialog/icon_alert_ok_large.png"), large, alertCircle(Alert::Ok) },
        { skin + QStringLiteral("TipDialog/warn.png"), large, warningTriangle(Colour::warn) },
        { QStringLiteral("MovraDesk/ComboBox/Images/Public/Control/ComboBox/DateBox.png"), glyph,
            [](QPainter& p, const QSizeF& s) { calendar(p, s, Colour::glyph); } },
        { QStringLiteral("MovraDesk/CutWnd/Images/Public/Component/CutWnd/UserDefinedList.png"), QSize(32, 32), userDefinedLayout },
        { QStringLiteral("MovraDesk/Pictrue/Images/Public/Control/Pictrue/ImportStream.png"), QSize(64, 64), importStream },
        // The snapshot notice's picture when the snapshot file is gone.
        { QStringLiteral("images/Import/importStream.png"), QSize(64, 64), importStream },
        { QStringLiteral("MovraDesk/Timeslider/Images/Public/Component/Timeslider/Calendar.png"), small,
            [](QPainter& p, const QSizeF& s) { calendar(p, s, Colour::glyph); } },
        { QStringLiteral("kelui/ComboBox/Images/ComboBox/DateBox.png"), glyph, [](QPainter& p, const QSizeF& s) { calendar(p, s, Colour::glyph); } },
        { QStringLiteral("kelui/ComboBox/Images/ComboBox/DateBox_disabled.png"), glyph,
            [](QPainter& p, const QSizeF& s) { calendar(p, s, Colour::glyphDisabled); } },
        { QStringLiteral("kelui/LineEdit/Images/LineEdit/EditClear.png"), glyph, editClear },
        { QStringLiteral("MovraDesk/Timeslider/Images/Public/Component/Timeslider/ZoomIn.png"), small, magnifier(false, Colour::glyph) },
        { QStringLiteral("MovraDesk/Timeslider/Images/Public/Component/Timeslider/ZoomOut.png"), small, magnifier(true, Colour::glyph) },
        { QStringLiteral("MovraDesk/Timeslider/Images/Public/Component/Timeslider/Groove.png"), QSize(12, 11), sliderGroove },
        { QStringLiteral("kelui/Timeslider/Images/Timeslider/MultiMoveLeft.png"), QSize(12, 12), doubleArrow(Direction::Left, Colour::glyph) },
        { QStringLiteral("kelui/Timeslider/Images/Timeslider/MultiMoveRight.png"), QSize(12, 12), doubleArrow(Direction::Right, Colour::glyph) },
        { complex + QStringLiteral("calculate.png"), QSize(64, 64), logo },
        { complex + QStringLiteral("left.png"), pin, pinTab(Direction::Left, false) },
        { complex + QStringLiteral("leftSel.png"), pin, pinTab(Direction::Left, true) },
        { complex + QStringLiteral("right.png"), pin, pinTab(Direction::Right, false) },
        { complex + QStringLiteral("RightSel.png"), pin, pinTab(Direction::Right, true) },
        { qss + QStringLiteral("page_previous.png"), glyph, arrow(Direction::Left, Colour::glyph, 0.12, 2) },
        { qss + QStringLiteral("page_next.png"), glyph, arrow(Direction::Right, Colour::glyph, 0.12, 2) },
        { button + QStringLiteral("fold.png"), glyph, arrow(Direction::Up, Colour::glyph, 0.12, 2) },
        { button + QStringLiteral("fold_hover.png"), glyph, arrow(Direction::Up, Colour::accent, 0.12, 2) },
        { button + QStringLiteral("fold_sel.png"), glyph, arrow(Direction::Up, Colour::accentDark, 0.12, 2) },
        { button + QStringLiteral("unfold.png"), glyph, arrow(Direction::Down, Colour::glyph, 0.12, 2) },
        { button + QStringLiteral("unfold_hover.png"), glyph, arrow(Direction::Down, Colour::accent, 0.12, 2) },
        { button + QStringLiteral("unfold_sel.png"), glyph, arrow(Direction::Down, Colour::accentDark, 0.12, 2) },
        // The drawn tab strip and the play window's tool bar, set through their style sheets.
        { tabBar + QStringLiteral("background.png"), QSize(4, 56), verticalBand(QColor(0xF4, 0xF6, 0xF9), QColor(0xE1, 0xE6, 0xEC), QColor(), Colour::border) },
        { tabBar + QStringLiteral("tab_sel.png"), QSize(4, 51), verticalBand(Colour::accent.lighter(112), Colour::accentDark, Colour::accent.lighter(135)) },
        { tabBar + QStringLiteral("tab_unsel.png"), QSize(4, 51), verticalBand(QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xEC, 0xF1)) },
        { tabBar + QStringLiteral("tab_line.png"), QSize(2, 30), tabSeparator },
        { tabBar + QStringLiteral("close.png"), QSize(12, 12), tabClose(false) },
        { tabBar + QStringLiteral("close_hover.png"), QSize(12, 12), tabClose(true) },
        { tabBar + QStringLiteral("arrow.png"), QSize(10, 10), arrow(Direction::Down, Colour::glyph, 0.16) },
        { tabBar + QStringLiteral("arrow_unsel.png"), QSize(17, 41), arrowButton(Colour::white, Colour::border) },
        { tabBar + QStringLiteral("arrow_hover.png"), QSize(17, 41), arrowButton(QColor(0xEA, 0xF3, 0xFE), Colour::accent) },
        { tabBar + QStringLiteral("arrow_sel.png"), QSize(17, 41), arrowButton(QColor(0xD6, 0xE8, 0xFD), Colour::accentDark) },
        { tabBar + QStringLiteral("background_vertical.png"), QSize(49, 4),
            horizontalBand(QColor(0xF4, 0xF6, 0xF9), QColor(0xE1, 0xE6, 0xEC), QColor(), Colour::border) },
        { tabBar + QStringLiteral("tab_sel_vertical.png"), QSize(43, 56), horizontalBand(Colour::accent.lighter(112), Colour::accentDark) },
        { tabBar + QStringLiteral("tab_unsel_vertical.png"), QSize(43, 56),
            horizontalBand(QColor(0xFF, 0xFF, 0xFF), QColor(0xE8, 0xEC, 0xF1), Colour::border) },
        { tabBar + QStringLiteral("arrow_unsel_vertical.png"), QSize(41, 17), arrowButton(Colour::white, Colour::border) },
        { tabBar + QStringLiteral("arrow_hover_vertical.png"), QSize(41, 17), arrowButton(QColor(0xEA, 0xF3, 0xFE), Colour::accent) },
        { tabBar + QStringLiteral("arrow_sel_vertical.png"), QSize(41, 17), arrowButton(QColor(0xD6, 0xE8, 0xFD), Colour::accentDark) },
        { toolBar + QStringLiteral("extend.png"), glyph, doubleArrow(Direction::Right, Colour::glyph) },
        // The volume control's button and the sound button in its pop-up.
        { QStringLiteral("kelui/Volume/Images/Volume/sound_open.png"), QSize(22, 22), speaker(true, Colour::accent) },
        { QStringLiteral("kelui/Volume/Images/Volume/sound_close.png"), QSize(22, 22), speaker(false, Colour::glyph) },
        // The weekly schedule editor.
        { schedule + QStringLiteral("TimeScale.png"), QSize(635, 44), scheduleTimeScale },
        { schedule + QStringLiteral("DayTrack.png"), QSize(576, 14), scheduleDayTrack },
        { schedule + QStringLiteral("TypeContinuous.png"), glyph, scheduleType(QColor(93, 128, 248)) },
        { schedule + QStringLiteral("TypeEvent.png"), glyph, scheduleType(QColor(197, 113, 45)) },
        { schedule + QStringLiteral("TypeCommand.png"), glyph, scheduleType(QColor(142, 212, 99)) },
        { schedule + QStringLiteral("TypeIntelligent.png"), glyph, scheduleType(QColor(160, 170, 222)) },
        { schedule + QStringLiteral("Remove.png"), glyph, scheduleRemove },
        { schedule + QStringLiteral("DeleteAll.png"), QSize(20, 20), scheduleDeleteAll },
        { schedule + QStringLiteral("Copy.png"), glyph, scheduleCopy },
        // Pictures the style sheets use.
        { qss + QStringLiteral("title_min.png"), title, titleMinimize(Colour::titleGlyph) },
        { qss + QStringLiteral("title_max.png"), title, titleMaximize(Colour::titleGlyph) },
        { qss + QStringLiteral("title_restore.png"), title, titleRestore(Colour::titleGlyph) },
        { qss + QStringLiteral("title_close.png"), title, titleClose(Colour::titleGlyph) },
        { qss + QStringLiteral("title_menu.png"), title, titleMenu(Colour::titleGlyph) },
        { qss + QStringLiteral("title_option.png"), title, titleOption(Colour::titleGlyph) },
        // A title button that cannot be used now stands dimmed on the dark bar.
        { qss + QStringLiteral("title_min_disabled.png"), title, titleMinimize(Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("title_max_disabled.png"), title, titleMaximize(Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("title_restore_disabled.png"), title, titleRestore(Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("title_close_disabled.png"), title, titleClose(Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("title_menu_disabled.png"), title, titleMenu(Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("title_option_disabled.png"), title, titleOption(Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("close_dark.png"), title, titleClose(Colour::glyph, 7) },
        { qss + QStringLiteral("close_dark_disabled.png"), title, titleClose(Colour::glyphDisabled, 7) },
        { qss + QStringLiteral("close_dark_hover.png"), title, titleClose(Colour::error, 7) },
        { qss + QStringLiteral("checkbox_unchecked.png"), glyph, checkBox(Unchecked, false, true) },
        { qss + QStringLiteral("checkbox_unchecked_hover.png"), glyph, checkBox(Unchecked, true, true) },
        { qss + QStringLiteral("checkbox_unchecked_disabled.png"), glyph, checkBox(Unchecked, false, false) },
        { qss + QStringLiteral("checkbox_checked.png"), glyph, checkBox(Checked, false, true) },
        { qss + QStringLiteral("checkbox_checked_disabled.png"), glyph, checkBox(Checked, false, false) },
        { qss + QStringLiteral("checkbox_partial.png"), glyph, checkBox(Partial, false, true) },
        { qss + QStringLiteral("checkbox_partial_disabled.png"), glyph, checkBox(Partial, false, false) },
        { qss + QStringLiteral("radio_unchecked.png"), glyph, radioButton(false, false, true) },
        { qss + QStringLiteral("radio_unchecked_hover.png"), glyph, radioButton(false, true, true) },
        { qss + QStringLiteral("radio_unchecked_disabled.png"), glyph, radioButton(false, false, false) },
        { qss + QStringLiteral("radio_checked.png"), glyph, radioButton(true, false, true) },
        { qss + QStringLiteral("radio_checked_disabled.png"), glyph, radioButton(true, false, false) },
        { qss + QStringLiteral("arrow_down.png"), QSize(10, 10), arrow(Direction::Down, Colour::glyph, 0.16) },
        { qss + QStringLiteral("arrow_down_disabled.png"), QSize(10, 10), arrow(Direction::Down, Colour::glyphDisabled, 0.16) },
        { qss + QStringLiteral("arrow_up.png"), QSize(10, 10), arrow(Direction::Up, Colour::glyph, 0.16) },
        { qss + QStringLiteral("arrow_up_disabled.png"), QSize(10, 10), arrow(Direction::Up, Colour::glyphDisabled, 0.16) },
        { qss + QStringLiteral("arrow_left.png"), QSize(10, 10), arrow(Direction::Left, Colour::glyph, 0.16) },
        // The notification window's page buttons, on its dark ground in the title bars' glyph colours.
        { qss + QStringLiteral("page_first_light.png"), QSize(16, 16), doubleArrow(Direction::Left, Colour::titleGlyph) },
        { qss + QStringLiteral("page_last_light.png"), QSize(16, 16), doubleArrow(Direction::Right, Colour::titleGlyph) },
        { qss + QStringLiteral("page_previous_light.png"), glyph, arrow(Direction::Left, Colour::titleGlyph, 0.12, 2) },
        { qss + QStringLiteral("page_next_light.png"), glyph, arrow(Direction::Right, Colour::titleGlyph, 0.12, 2) },
        { qss + QStringLiteral("page_first_light_disabled.png"), QSize(16, 16), doubleArrow(Direction::Left, Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("page_last_light_disabled.png"), QSize(16, 16), doubleArrow(Direction::Right, Colour::titleGlyphDisabled) },
        { qss + QStringLiteral("page_previous_light_disabled.png"), glyph, arrow(Direction::Left, Colour::titleGlyphDisabled, 0.12, 2) },
        { qss + QStringLiteral("page_next_light_disabled.png"), glyph, arrow(Direction::Right, Colour::titleGlyphDisabled, 0.12, 2) },
        { qss + QStringLiteral("arrow_right.png"), QSize(10, 10), arrow(Direction::Right, Colour::glyph, 0.16) },
        { qss + QStringLiteral("branch_closed.png"), QSize(10, 10), arrow(Direction::Right, Colour::glyph, 0.16) },
        { qss + QStringLiteral("branch_open.png"), QSize(10, 10), arrow(Direction::Down, Colour::glyph, 0.16) },
        { qss + QStringLiteral("sort_up.png"), QSize(12, 12), sortIndicator(Direction::Up) },
        { qss + QStringLiteral("sort_down.png"), QSize(12, 12), sortIndicator(Direction::Down) },
        { qss + QStringLiteral("search.png"), glyph, search(Colour::glyph) },
        { qss + QStringLiteral("search_disabled.png"), glyph, search(Colour::glyphDisabled) },
    };
    return list;
}

// GIF writer for the loading animation (Qt reads GIF but cannot write it). The LZW stream uses
// literal codes only and restarts the table before the code width would grow: larger than a
// compressed stream, but every decoder reads it.
class GifWriter {
public:
    // Needs at least one frame, and all of one size, since the header takes its measures from the
    // first. The palette is gathered from all frames at once, so a single colour table serves the
    // whole animation.
    explicit GifWriter(const QVector<QImage>& frames)
        : m_frames(frames)
    {
        buildPalette();
    }

    // Writes the parts in the order a decoder reads them: header, colour table, loop block, then
    // for each frame a control block, its position and size, and the pixel data. The delay is in
    // hundredths of a second, so 10 with eight frames makes a turn of 0.8 seconds.
    QByteArray encode(int delayCentiseconds) const
    {
        const QSize size = m_frames.first().size();
        QByteArray out("GIF89a");
        appendWord(out, size.width());
        appendWord(out, size.height());
        out.append(char(0xF7)); // global table of 256 entries
        // The background index, set to the transparent entry.
        out.append(char(transparentIndex));
        out.append(char(0));
        // The header has announced 256 entries, so all 768 bytes must be there even if the palette
        // is shorter; the rest are black and no pixel refers to them.
        for (int i = 0; i < 256; ++i) {
            const QRgb rgb = i < m_palette.size() ? m_palette.at(i) : 0;
            out.append(char(qRed(rgb)));
            out.append(char(qGreen(rgb)));
            out.append(char(qBlue(rgb)));
        }
        // The length is given because the text contains zero bytes, at which a plain append would
        // stop: 3 + 11 + 5 = 19.
        out.append("\x21\xFF\x0BNETSCAPE2.0\x03\x01\x00\x00\x00", 19); // loop for ever
        for (const QImage& frame : m_frames) {
            out.append("\x21\xF9\x04", 3);
            // Clearing each frame before the next is needed because the transparent pixels of a
            // new frame would otherwise let the old dots show through.
            out.append(char((2 << 2) | 1)); // restore to background, transparency on
            appendWord(out, delayCentiseconds);
            out.append(char(transparentIndex));
            out.append(char(0));
            out.append(char(0x2C));
            // Left and top: each frame covers the full picture, so its size below repeats the
            // header's.
            appendWord(out, 0);
            appendWord(out, 0);
            appendWord(out, size.width());
            appendWord(out, size.height());
            // No colour table of its own and no interlacing, so the rows follow from top to bottom
            // as indices() lists them.
            out.append(char(0));
            // The number of bits in a pixel's code. It fixes the clear and end codes and the first
            // code width that lzw() uses, so the two have to change together.
            out.append(char(8));
            appendSubBlocks(out, lzw(indices(frame)));
        }
        out.append(char(0x3B));
        return out;
    }

private:
    // Set aside for pixels that are not drawn: buildPalette() fills this slot first and nearest()
    // does not consider it.
    static constexpr int transparentIndex = 0;

    // A GIF pixel is either opaque or absent, so soft edges are mixed with white beforehand. A
    // channel of 45 at alpha 128 becomes (45 * 128 + 255 * 127) / 255 = 149.
    static QRgb overWhite(QRgb premultiplied)
    {
        // Without this the alpha, already multiplied into the channels by the image's format,
        // would be applied a second time and darken the edges.
        const QRgb pixel = qUnpremultiply(premultiplied);
        const int alpha = qAlpha(pixel);
        auto blend = [alpha](int channel) { return (channel * alpha + 255 * (255 - alpha)) / 255; };
        return qRgb(blend(qRed(pixel)), blend(qGreen(pixel)), blend(qBlue(pixel)));
    }

    // Fainter pixels are dropped and do not become near-white specks. The palette and the index
    // pass share this test, so a pixel drawn by one has been counted by the other.
    static bool isTransparent(QRgb pixel) { return qAlpha(pixel) < 40; }

    void buildPalette()
    {
        // Counts the blended colours over all frames, then keeps the most frequent.
        QHash<QRgb, int> histogram;
        for (const QImage& frame : m_frames) {
            for (int y = 0; y < frame.height(); ++y) {
                for (int x = 0; x < frame.width(); ++x) {
                    const QRgb pixel = frame.pixel(x, y);
                    if (!isTransparent(pixel))
                        ++histogram[overWhite(pixel)];
                }
            }
        }
        QVector<QPair<int, QRgb>> byCount;
        for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
            byCount.append({ it.value(), it.key() });
        std::sort(byCount.begin(), byCount.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // A placeholder for the transparent index, so the real colours start at 1.
        m_palette.append(qRgb(255, 255, 255));
        // Leaves room for 255 colours. Those that do not fit are replaced by their closest
        // neighbour in nearest().
        for (int i = 0; i < byCount.size() && m_palette.size() < 256; ++i)
            m_palette.append(byCount.at(i).second);
    }

    // A plain search by squared distance. The largest possible value, 3 * 255 * 255 = 195075, fits
    // an int easily. On a tie the lower index stays, which is the more frequent colour.
    int nearest(QRgb colour) const
    {
        // Starting at 1 keeps an opaque pixel from turning transparent. The entry exists whenever
        // this is called, because an opaque pixel has already put at least one colour into the
        // palette.
        int best = 1;
        int bestDistance = INT_MAX;
        for (int i = 1; i < m_palette.size(); ++i) {
            const int dr = qRed(colour) - qRed(m_palette.at(i));
            const int dg = qGreen(colour) - qGreen(m_palette.at(i));
            const int db = qBlue(colour) - qBlue(m_palette.at(i));
            const int distance = dr * dr + dg * dg + db * db;
            if (distance < bestDistance) {
                best = i;
                bestDistance = distance;
            }
        }
        return best;
    }

    // One byte for each pixel, row by row, which is 1024 bytes for a 32 by 32 frame.
    QByteArray indices(const QImage& frame) const
    {
        QByteArray result;
        for (int y = 0; y < frame.height(); ++y) {
            for (int x = 0; x < frame.width(); ++x) {
                const QRgb pixel = frame.pixel(x, y);
                result.append(char(isTransparent(pixel) ? transparentIndex : nearest(overWhite(pixel))));
            }
        }
        return result;
    }

    static QByteArray lzw(const QByteArray& pixels)
    {
        constexpr int clearCode = 256;
        constexpr int endCode = 257;
        constexpr int codeWidth = 9;
        // A decoder adds a table entry for each code after the first since a clear, numbered from
        // 258. With 250 codes the last is 506, safely below 511, where it would start to expect
        // ten bits. A larger value here could make the stream unreadable.
        constexpr int codesPerTable = 250;
        QByteArray bytes;
        quint32 buffer = 0;
        int bits = 0;
        // Packs the codes with the lowest bit first. At most 7 bits are left over from the call
        // before, so 16 bits of the buffer are the most in use. A clear code of 256 into an empty
        // buffer writes the byte 0 and leaves a single 1 bit, which becomes the lowest bit of the
        // next byte.
        auto put = [&](int code) {
            buffer |= quint32(code) << bits;
            bits += codeWidth;
            while (bits >= 8) {
                bytes.append(char(buffer & 0xFF));
                buffer >>= 8;
                bits -= 8;
            }
        };
        for (int i = 0; i < pixels.size(); ++i) {
            // True for the first pixel as well, so the stream opens with a clear code.
            if (i % codesPerTable == 0)
                put(clearCode);
            // The cast matters where char is signed: an index above 127 would turn negative and
            // set all the upper bits of the buffer.
            put(uchar(pixels.at(i)));
        }
        put(endCode);
        // The last byte is filled up with zero bits. A frame of 1024 pixels takes 1024 + 5 clears
        // + 1 end = 1030 codes, 9270 bits, so 1159 bytes.
        if (bits > 0)
            bytes.append(char(buffer & 0xFF));
        return bytes;
    }

    // Low byte first, as GIF stores its numbers; 32 becomes 0x20 0x00. Values have to fit in 16
    // bits.
    static void appendWord(QByteArray& out, int value)
    {
        out.append(char(value & 0xFF));
        out.append(char((value >> 8) & 0xFF));
    }

    // The data is cut into pieces that each follow a length byte, so none may exceed 255. The 1159
    // bytes of one frame become four full pieces and one of 139.
    static void appendSubBlocks(QByteArray& out, const QByteArray& data)
    {
        for (int offset = 0; offset < data.size(); offset += 255) {
            const QByteArray block = data.mid(offset, 255);
            out.append(char(block.size()));
            out.append(block);
        }
        // A piece of length zero marks the end of the frame's data.
        out.append(char(0));
    }

    QVector<QImage> m_frames;
    // Ordered by frequency after the reserved first entry, with at most 256 entries in all.
    QVector<QRgb> m_palette;
};

// Used for the files that are not saved through QImage. Existing content is replaced.
bool writeFile(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Writing is buffered, so a full disk may show up only at the flush; without it the file's
    // closing would hide the failure.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

}

// Paints the listed pictures, then the spinner frames and the GIF, then the placeholder, and
// writes the resource file last from the paths gathered on the way. Returns 2 for missing
// arguments and 1 when something failed. There is no application object, so painters here must
// keep to QImage and shapes: QPixmap and text would need one.
int main(int argc, char* argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: skinpainter <output folder> <resource file to write> [layout file]...\n");
        return 2;
    }
    // With the slash added once here, the relative paths can simply be appended.
    const QString root = QFile::decodeName(argv[1]) + QLatin1Char('/');
    QStringList written;
    bool ok = true;
    // Saves one picture and notes its path for the resource file. Anything saved another way has
    // to be added to the list by hand or left out on purpose.
    auto save = [&](const QImage& image, const QString& path) {
        QDir().mkpath(QFileInfo(root + path).absolutePath());
        // The save stands to the left of the && so that it still runs after an earlier failure.
        // One bad path then does not stop the remaining pictures from being written.
        ok = image.save(root + path, "PNG") && ok;
        written.append(path);
    };
    QStringList layoutFiles;
    // The layout files are optional and start after the two required arguments.
    for (int i = 3; i < argc; ++i)
        layoutFiles.append(QFile::decodeName(argv[i]));
    // Both lists are complete before the first picture is painted, so the layout files have all
    // been read by then.
    for (const Picture& picture : pictures() + SplitLayout::pictures(layoutFiles, &ok))
        save(render(picture.size, picture.paint), picture.path);

    // The toolkit shows frame 8 - (state mod 8) for rising states, so the frames count backwards
    // for the dots to turn clockwise; the GIF runs them forwards.
    const QSize spinner(32, 32);
    // Indexed by step, 0 to 7. The PNGs and the GIF are made from the same images in opposite
    // orders.
    QVector<QImage> frames;
    for (int step = 0; step < 8; ++step)
        frames.append(spinnerFrame(step, spinner));
    // Frame 8 is step 0 and frame 1 is step 7. A state of 1 asks for frame 7, which is step 1, so
    // rising states give rising steps.
    for (int frame = 1; frame <= 8; ++frame)
        save(frames.at(8 - frame), QStringLiteral("MovraDesk/Pictrue/Images/Public/Control/Pictrue/Animation%1.png").arg(frame));
    const QString gif = QStringLiteral("MovraDesk/Dialog/Images/Public/Control/Dialog/Loading.gif");
    ok = writeFile(root + gif, GifWriter(frames).encode(10)) && ok;
    // writeFile() does not record the path, unlike save, so it is added here.
    written.append(gif);

    // The picture lists' placeholder lives beside the program, not among the resources.
    const QString placeholder = QStringLiteral("ChannelCapture/example_pic.png");
    QDir().mkpath(QFileInfo(root + placeholder).absolutePath());
    // A 352 by 288 picture with a grey ground, so unlike the icons it is opaque. The symbol is
    // centred in a square of 284 pixels.
    const QImage placeholderImage = render(QSize(352, 288), [](QPainter& p, const QSizeF& s) {
        p.fillRect(QRectF(QPointF(0, 0), s), Colour::paleGrey);
        importStream(p, s);
    });
    // Saved without the helper on purpose: going through it would list the file as a resource.
    ok = placeholderImage.save(root + placeholder, "PNG") && ok;

    // With the prefix "/" a picture is found as ":/" followed by its path. The resource compiler
    // looks for the files relative to the folder of the .qrc, so the second argument has to lie in
    // the output folder itself for these paths to hold.
    QByteArray qrc("<!DOCTYPE RCC>\n<RCC version=\"1.0\">\n<qresource prefix=\"/\">\n");
    for (const QString& path : written)
        qrc += "<file>" + path.toUtf8() + "</file>\n";
    qrc += "</qresource>\n</RCC>\n";
    // Comes after the pictures, as the list of paths is complete only then. It is written even if
    // a picture failed, and the exit code reports that.
    ok = writeFile(QFile::decodeName(argv[2]), qrc) && ok;

    if (!ok)
        std::fprintf(stderr, "skinpainter: cannot write the pictures into %s\n", argv[1]);
    return ok ? 0 : 1;
}
