/*
 * Inspects a live form and returns one readable sentence for each thing that looks wrong, such as
 * cut text, overlaps, missing pictures, states that look alike or weak contrast; an empty list
 * means nothing was found. The evidence comes from three sources: sizes asked of the widgets and
 * their style, texts caught by a PaintRecorder while a widget renders, and pixels from pixelsOf().
 * faultsOf() runs the general checks of the unnamed namespace over the whole form, and the other
 * checks of a form are called one by one. They mostly look at visible widgets, so the form has to
 * be shown first, and those that change a widget to see how it then looks put it back. A separate
 * group of functions reads source folders and lists the pictures and fonts named there.
 */
#include "LookCheck.h"

#include "Button/SelfDrawnButton.h"
#include "CheckWidget/CheckBox.h"
#include "ShownTip.h"
#include "TimeSlider/AxisSeries.h"
#include "TimeSlider/BackGroundSeries.h"
#include "TimeSlider/ChartView.h"
#include "TimeSlider/RectSeries.h"
#include "Title/BaseTitle.h"
#include "Title/TitleLabel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QMetaProperty>
#include <QMovie>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionFrame>
#include <QStyleOptionHeader>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTextDocument>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeView>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace look {

namespace {

    // From the widget's own class up to QObject, with namespaces, as in "kelui::CheckBox". The
    // names come from the meta-objects, so a class without Q_OBJECT appears under the name of its
    // nearest base that has one.
    QStringList classNames(const QObject* object)
    {
        QStringList names;
        for (const QMetaObject* meta = object->metaObject(); meta; meta = meta->superClass())
            names << QString::fromLatin1(meta->className());
        return names;
    }

    // A list entry can be an object name or a class name. A class name also takes in the classes
    // derived from it, so "QLabel" covers each kind of label.
    bool listed(const QWidget* widget, const QStringList& names)
    {
        // The test for an empty name keeps an empty list entry from matching all unnamed widgets.
        if (names.contains(widget->objectName()) && !widget->objectName().isEmpty())
            return true;
        for (const QString& name : classNames(widget)) {
            if (names.contains(name))
                return true;
        }
        return false;
    }

    // Qt's own composite widgets place their parts over each other on purpose.
    bool composite(const QWidget* widget)
    {
        return qobject_cast<const QAbstractScrollArea*>(widget) || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
            || qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QTabBar*>(widget) || widget->inherits("QCalendarWidget");
    }

    // Whether the widget is the content that a scroll area moves about, that is, a child of its
    // viewport. Such a widget may be larger than its parent, so checkGeometry() leaves it alone.
    bool scrolledContent(const QWidget* widget)
    {
        const QWidget* parent = widget->parentWidget();
        const auto* area = parent ? qobject_cast<const QAbstractScrollArea*>(parent->parentWidget()) : nullptr;
        return area && area->viewport() == parent;
    }

    // Drops the marks of keyboard shortcuts. A doubled "&" stands for a real one and is parked as
    // \x01 while the single ones go: "Save && &Close" becomes "Save \x01 Close" and then "Save &
    // Close".
    QString plainButtonText(QString text)
    {
        return text.replace(QLatin1String("&&"), QLatin1String("\x01")).remove(QLatin1Char('&')).replace(QLatin1Char('\x01'), QLatin1Char('&'));
    }

    /** Whether one of the style sheets gives the widget a picture of its own (image, border-image, background-image). */
    bool styleSheetGivesPicture(const QWidget* widget)
    {
        // Joins the sheets that can reach the widget: the application's, its own and those of its
        // ancestors. What follows is a rough reading and not the style's cascade: states,
        // precedence and the ancestor part of a selector are ignored, so it rather accepts a
        // picture than reports a missing one.
        QString sheets = qApp->styleSheet();
        for (const QWidget* w = widget; w; w = w->parentWidget())
            sheets += w->styleSheet();
        static const QRegularExpression comments(QStringLiteral("/\\*.*?\\*/"), QRegularExpression::DotMatchesEverythingOption);
        // Comments go first, since a brace or comma inside one would upset the splitting into
        // rules and selectors.
        sheets.remove(comments);
        static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
        // The property name must follow the start, a semicolon or white space, so that
        // "qproperty-image" does not count, and url( must open the value: "background: url(a.png)"
        // matches, "background: red url(a.png)" does not.
        static const QRegularExpression picture(QStringLiteral("(^|[;\\s])(image|border-image|background-image|background)\\s*:\\s*url\\("));
        static const QRegularExpression compoundSplit(QStringLiteral("[\\s>]+"));
        static const QRegularExpression attributes(QStringLiteral("\\[[^\\]]*\\]"));
        const QStringList classes = classNames(widget);
        auto matches = rule.globalMatch(sheets);
        while (matches.hasNext()) {
            const QRegularExpressionMatch match = matches.next();
            if (!picture.match(match.captured(2)).hasMatch())
                continue;
            for (QString selector : match.captured(1).split(QLatin1Char(','))) {
                selector = selector.trimmed();
                // A selector with "::" styles a part of a widget, such as an indicator, and gives
                // the widget itself no picture.
                if (selector.isEmpty() || selector.contains(QLatin1String("::")))
                    continue;
                // The last part of a selector names the styled widget. From "QDialog >
                // QPushButton#ok:hover" this takes "QPushButton#ok:hover", the state is cut off
                // below, and the type "QPushButton" and the id "ok" remain.
                QString compound = selector.split(compoundSplit, Qt::SkipEmptyParts).constLast();
                compound.remove(attributes);
                compound = compound.section(QLatin1Char(':'), 0, 0);
                // Style sheets write a namespace with "--", so "kelui--CheckBox" has to become
                // "kelui::CheckBox" to equal a meta-object's class name. This must follow the cut
                // at ":" above, which would otherwise take the class away. A leading dot, which
                // asks for the exact class, is dropped, and derived classes match too.
                const QString type = compound.section(QLatin1Char('#'), 0, 0).remove(QLatin1Char('.')).replace(QLatin1String("--"), QLatin1String("::"));
                const QString id = compound.section(QLatin1Char('#'), 1, 1);
                // A selector of a state or an attribute alone leaves neither type nor id. Both
                // tests below would then hold for each widget, so it is passed over.
                if (type.isEmpty() && id.isEmpty())
                    continue;
                const bool typeMatches = type.isEmpty() || type == QLatin1String("*") || classes.contains(type);
                const bool idMatches = id.isEmpty() || id == widget->objectName();
                if (typeMatches && idMatches)
                    return true;
            }
        }
        return false;
    }

    // The room the style leaves for a button's icon and text, with the padding of the skin taken
    // off. The option is filled by hand because the buttons' own initStyleOption() is protected.
    // What is neither a check box nor a radio button is measured as a push button.
    QRect contentsForText(const QAbstractButton* button)
    {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.icon = button->icon();
        option.iconSize = button->iconSize();
        QStyle::SubElement element = QStyle::SE_PushButtonContents;
        if (qobject_cast<const QCheckBox*>(button))
            element = QStyle::SE_CheckBoxContents;
        else if (qobject_cast<const QRadioButton*>(button))
            element = QStyle::SE_RadioButtonContents;
        return button->style()->subElementRect(element, &option, button);
    }

    /**
     * Every section of a horizontal header shows its whole text, or elides it with the whole text as
     * tip; a section scrolled out of sight is looked at scrolled into it.
     */
    void checkHeaderTexts(const QWidget* widget, QStringList& faults)
    {
        // The const is cast away because the header is scrolled below; its offset is put back at
        // the end.
        auto* header = const_cast<QHeaderView*>(qobject_cast<const QHeaderView*>(widget));
        if (!header || header->orientation() != Qt::Horizontal || !header->model())
            return;
        QWidget* viewport = header->viewport();
        const int offset = header->offset();
        // One painting serves all sections until the header is scrolled. The reset below makes the
        // next use paint again, as the recorded positions no longer hold.
        std::unique_ptr<PaintRecorder> recorder;
        for (int visual = 0; visual < header->count(); ++visual) {
            const int logical = header->logicalIndex(visual);
            const QString whole = header->model()->headerData(logical, Qt::Horizontal).toString();
            if (whole.isEmpty() || header->isSectionHidden(logical) || header->sectionSize(logical) == 0)
                continue;
            if (header->sectionViewportPosition(logical) < 0 || header->sectionViewportPosition(logical) + header->sectionSize(logical) > viewport->width()) {
                // Scrolls to the section's start, but not past the header's end. With a length of
                // 500, a viewport of 200 and a section starting at 400, the offset becomes
                // min(400, 300) = 300 and the section shows at x = 100.
                header->setOffset(qMin(header->sectionPosition(logical), qMax(0, header->length() - viewport->width())));
                recorder.reset();
            }
            const QRect section(viewport->x() + header->sectionViewportPosition(logical), viewport->y(), header->sectionSize(logical), viewport->height());
            // After scrolling, this passes over a section that is wider than the viewport and so
            // cannot be seen whole.
            if (!viewport->geometry().contains(section))
                continue;
            if (!recorder) {
                recorder = std::make_unique<PaintRecorder>(header->size());
                header->render(recorder.get());
            }
            const QPoint middle = viewport->mapFrom(header, section.center());
            // The right limit is left + width, one more than QRect::right(), because
            // ShownText::right is also the position just past the text. The tip is handed over as
            // a function and is asked for only if the text turns out to be elided.
            const QString fault = wholeTextFault(describe(header) + QStringLiteral(" column %1").arg(logical), whole, shownTextIn(*recorder, section),
                section.left(), section.left() + section.width(), [viewport, middle] { return tipAt(viewport, middle); });
            if (!fault.isEmpty())
                faults << fault;
        }
        header->setOffset(offset);
    }

    /** A combo box shows each of its items, when picked, whole in its field, or elided with the whole text as tip. */
    void checkComboTexts(const QComboBox* shownCombo, QStringList& faults)
    {
        // The const is cast away to pick the items one after another; the index that was current
        // is picked again at the end.
        auto* combo = const_cast<QComboBox*>(shownCombo);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        // Picking an item here must not run the form's reaction to it.
        const QSignalBlocker blocker(combo);
        const int current = combo->currentIndex();
        // Each item costs a painting of the whole box, so a long list is looked at up to its 64th
        // item.
        for (int item = 0; item < qMin(combo->count(), 64); ++item) {
            const QString whole = combo->itemText(item);
            if (whole.isEmpty())
                continue;
            combo->setCurrentIndex(item);
            PaintRecorder recorder(combo->size());
            combo->render(&recorder);
            const QString fault = wholeTextFault(describe(combo) + QStringLiteral(" item %1").arg(item), whole, shownTextIn(recorder, combo->rect()),
                field.left(), field.left() + field.width(), [combo] { return tipAt(combo, combo->rect().center()); });
            if (!fault.isEmpty())
                faults << fault;
        }
        // Done while the blocker is still alive, so that going back raises no signal either.
        combo->setCurrentIndex(current);
    }

    /** The least room between a list row's text and the list's side, and above and below the text's line. */
    constexpr int ListTextRoom = 6;

    constexpr int ListLineRoom = 3;

    /** The combo box's pop-up list, opened as a click opens it, looked at row by row. */
    QStringList popUpListFaults(QComboBox* combo)
    {
        // The list has to be open: rows have a real place and height only once the view is laid
        // out in its window. The pop-up is closed again after the look.
        if (!openList(combo))
            return { describe(combo) + QStringLiteral(": its pop-up list does not show") };
        const QStringList faults = listRowFaults(combo);
        combo->hidePopup();
        return faults;
    }

    // The grid that holds @p widget, searched from its parent's layout down.
    const QGridLayout* gridHolding(const QWidget* widget)
    {
        const QWidget* parent = widget->parentWidget();
        // A stack of layouts still to be searched. indexOf() finds a widget among a layout's own
        // items only, so nested layouts are put on the stack in turn; items that hold a widget or
        // a spacer give a null layout, which is skipped above the search.
        QVector<const QLayout*> layouts { parent ? parent->layout() : nullptr };
        while (!layouts.isEmpty()) {
            const QLayout* layout = layouts.takeLast();
            if (!layout)
                continue;
            // The search ends at the layout that holds the widget. If that is not a grid, the cast
            // gives null, which columnInStep() reports as standing in no grid.
            if (layout->indexOf(const_cast<QWidget*>(widget)) >= 0)
                return qobject_cast<const QGridLayout*>(layout);
            for (int i = 0; i < layout->count(); ++i)
                layouts << layout->itemAt(i)->layout();
        }
        return nullptr;
    }

    // Judges a widget's text by the rule for its kind: label, button, combo box, spin box or line
    // edit; other widgets pass. The kinds are tried in turn and each branch returns. Widgets
    // listed in elideAndTip may shorten their text: labels and buttons among them are then asked
    // for a tip, combo and spin boxes are not judged.
    void checkText(const QWidget* widget, const Exemptions& exemptions, QStringList& faults)
    {
        const QString name = describe(widget);
        const bool exempt = listed(widget, exemptions.elideAndTip);
        if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            const QString text = label->text();
            // With a pixmap or a movie the label shows a picture, so its text is not measured.
            if (text.isEmpty() || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie())
                return;
            // Markup can hold no words at all, for example an empty paragraph; then there is no
            // text that could be cut.
            if (Qt::mightBeRichText(text)) {
                QTextDocument shown;
                shown.setHtml(text);
                if (shown.toPlainText().trimmed().isEmpty())
                    return;
            }
            if (exempt) {
                // A tip is asked for only when the full text is wider than the label's contents,
                // for then the label must be shortening it while painting.
                if (label->toolTip().isEmpty() && QFontMetrics(label->font()).horizontalAdvance(text) > label->contentsRect().width())
                    faults << name + QStringLiteral(": elided text \"%1\" without a tip").arg(text);
                return;
            }
            // A text that already ends in an ellipsis (U+2026) was shortened before it was set. It
            // fits its label, so the width test below would pass, and the tip is the one place
            // left for the whole text.
            if (text.endsWith(QChar(0x2026)) && label->toolTip().isEmpty())
                faults << name + QStringLiteral(": elided text \"%1\" without a tip").arg(text);
            if (label->wordWrap()) {
                // A wrapped text takes the width it gets and grows downwards, so the height needed
                // at the present width is what counts.
                const int needed = label->heightForWidth(label->width());
                if (needed > label->height())
                    faults << name + QStringLiteral(": \"%1\" needs %2 px of height, has %3").arg(text).arg(needed).arg(label->height());
            } else {
                // The hint includes the label's margins and indent, so it is held against the
                // whole width and not against the contents.
                const QSize needed = label->sizeHint();
                if (needed.width() > label->width())
                    faults << name + QStringLiteral(": \"%1\" needs %2 px of width, has %3").arg(text).arg(needed.width()).arg(label->width());
                // Descenders: the text's line must fit the height the label has.
                const int line = QFontMetrics(label->font()).height();
                if (line > label->contentsRect().height() && label->contentsRect().height() > 0)
                    faults << name + QStringLiteral(": \"%1\" needs %2 px of height, has %3").arg(text).arg(line).arg(label->contentsRect().height());
            }
            return;
        }
        if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) {
            const QString text = plainButtonText(button->text());
            if (text.isEmpty())
                return;
            if (exempt) {
                // The tip may stand in the property "customToolTip" when the standard one is
                // empty. It must begin with what is left of the text without its ellipsis: "Save
                // al…" asks for a tip that begins with "Save al".
                const QString tip = button->toolTip().isEmpty() ? button->property("customToolTip").toString() : button->toolTip();
                if (tip.isEmpty())
                    faults << name + QStringLiteral(": elided text \"%1\" without a tip").arg(text);
                else if (text.endsWith(QChar(0x2026)) && !tip.startsWith(text.chopped(1)))
                    faults << name + QStringLiteral(": its tip \"%1\" is not the whole of \"%2\"").arg(tip, text);
                return;
            }
            if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
                if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
                    return;
                // The hint of a tool button already accounts for its icon and for how icon and
                // text are arranged.
                const int needed = tool->sizeHint().width();
                if (needed > tool->width())
                    faults << name + QStringLiteral(": \"%1\" needs %2 px of width, has %3").arg(text).arg(needed).arg(tool->width());
                return;
            }
            // Text, then icon, then 4 px between them: a text of 50 px with an icon of 16 needs 70
            // px of the room that contentsForText() finds.
            int needed = QFontMetrics(button->font()).horizontalAdvance(text);
            if (!button->icon().isNull())
                needed += button->iconSize().width() + 4;
            const int available = contentsForText(button).width();
            if (needed > available)
                faults << name + QStringLiteral(": \"%1\" needs %2 px of width, has %3").arg(text).arg(needed).arg(available);
            return;
        }
        if (const auto* combo = qobject_cast<const QComboBox*>(widget)) {
            if (!exempt && !combo->isEditable())
                checkComboTexts(combo, faults);
            return;
        }
        if (const auto* spin = qobject_cast<const QAbstractSpinBox*>(widget)) {
            // Dates and numbers are read whole: the field must hold its whole text.
            const auto* field = spin->findChild<const QLineEdit*>();
            if (exempt || !field || spin->text().isEmpty())
                return;
            const int needed = QFontMetrics(field->font()).horizontalAdvance(spin->text());
            // A line edit keeps 2 px free on each side of its text: a text of 80 px needs contents
            // 84 px wide.
            const int available = field->contentsRect().width() - 4;
            if (needed > available)
                faults << name + QStringLiteral(": \"%1\" needs %2 px of width, has %3").arg(spin->text()).arg(needed).arg(available);
            return;
        }
        if (const auto* edit = qobject_cast<const QLineEdit*>(widget)) {
            // A field the user is not typing in shows the beginning of a text that does not fit.
            if (edit->hasFocus() || edit->text().isEmpty() || (edit->isEnabled() && !edit->isReadOnly()))
                return;
            if (QFontMetrics(edit->font()).horizontalAdvance(edit->displayText()) > edit->contentsRect().width() - 4 && edit->cursorPosition() != 0)
                faults << name + QStringLiteral(": shows the end of \"%1\", not its beginning").arg(edit->text());
            return;
        }
    }

    // A header's section labels fit their sections' height, descenders included.
    void checkHeader(const QWidget* widget, QStringList& faults)
    {
        // Vertical headers only; the horizontal ones are judged by checkHeaderTexts() from what
        // they paint.
        const auto* header = qobject_cast<const QHeaderView*>(widget);
        if (!header || header->orientation() != Qt::Vertical || !header->model())
            return;
        for (int section = 0; section < header->count(); ++section) {
            const QString text = header->model()->headerData(section, Qt::Vertical).toString();
            if (text.isEmpty() || header->isSectionHidden(section))
                continue;
            // As the header measures a section: the style (and so the skin's padding) around the text.
            QStyleOptionHeader option;
            option.initFrom(header);
            option.orientation = Qt::Vertical;
            option.section = section;
            option.text = text;
            option.fontMetrics = QFontMetrics(header->font());
            const int needed = header->style()->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).height();
            if (header->sectionSize(section) < needed)
                faults << describe(header)
                        + QStringLiteral(": row \"%1\" needs %2 px of height, has %3").arg(text).arg(needed).arg(header->sectionSize(section));
        }
    }

    // Looks for something to see on a button, in this order: a text or an icon that draws, an
    // arrow or a default action, a pixmap property, a picture from a style sheet. Only a button
    // with none of these is reported. Check boxes and radio buttons are left out, since their
    // indicator shows without a text.
    void checkButtonShowsSomething(const QWidget* widget, const Exemptions& exemptions, QStringList& faults)
    {
        const auto* button = qobject_cast<const QAbstractButton*>(widget);
        if (!button || qobject_cast<const QCheckBox*>(button) || qobject_cast<const QRadioButton*>(button) || button->inherits("QTableCornerButton")
            || listed(button, exemptions.paintOwnText))
            return;
        // An icon made from a file that is not there is not null, but draws nothing.
        const bool iconDraws = !button->icon().pixmap(button->iconSize()).isNull();
        if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
            // Set to show its text with an icon, it shows the text alone: its picture is missing.
            const Qt::ToolButtonStyle style = tool->toolButtonStyle();
            if ((style == Qt::ToolButtonTextUnderIcon || style == Qt::ToolButtonTextBesideIcon) && !iconDraws && tool->arrowType() == Qt::NoArrow
                && !tool->defaultAction())
                faults << describe(button) + QStringLiteral(": shows \"%1\" with an icon that draws nothing").arg(button->text());
        }
        if (!button->text().isEmpty() || iconDraws)
            return;
        if (const auto* tool = qobject_cast<const QToolButton*>(button)) {
            if (tool->arrowType() != Qt::NoArrow || tool->defaultAction())
                return;
        }
        // Buttons that draw a picture of their own carry it as a pixmap property.
        const QMetaObject* meta = button->metaObject();
        // Starting at QAbstractButton's own property count skips the inherited properties, so only
        // those added by derived classes are read.
        for (int i = QAbstractButton::staticMetaObject.propertyCount(); i < meta->propertyCount(); ++i) {
            if (meta->property(i).userType() == QMetaType::QPixmap && !meta->property(i).read(button).value<QPixmap>().isNull())
                return;
        }
        if (!styleSheetGivesPicture(button))
            faults << describe(button) + QStringLiteral(": a button with no text, no icon and no picture from the skin");
    }

    // A widget's geometry is given in its parent's coordinates, so it is held against the parent's
    // rect(). In a parent 200 px wide, a child at x = 190 with a width of 20 ends at 209, past the
    // last column 199. Windows have a place of their own on the screen and are left out.
    void checkGeometry(const QWidget* widget, const Exemptions& exemptions, QStringList& faults)
    {
        const QWidget* parent = widget->parentWidget();
        if (!parent || widget->isWindow() || insideComposite(widget) || scrolledContent(widget))
            return;
        if (!listed(widget, exemptions.floating) && !parent->rect().contains(widget->geometry()))
            faults << describe(widget)
                    + QStringLiteral(": lies at (%1, %2) %3 × %4, outside %5 (%6 × %7)")
                          .arg(widget->x())
                          .arg(widget->y())
                          .arg(widget->width())
                          .arg(widget->height())
                          .arg(describe(parent))
                          .arg(parent->width())
                          .arg(parent->height());
    }

    void checkSiblings(const QWidget* parent, const Exemptions& exemptions, QStringList& faults)
    {
        // Of the composite kinds, QScrollArea alone is compared further, since what it holds is a
        // form like others.
        if (composite(parent) && !parent->inherits("QScrollArea"))
            return;
        if (insideComposite(parent))
            return;
        QVector<const QWidget*> shown;
        for (const QObject* child : parent->children()) {
            const auto* widget = qobject_cast<const QWidget*>(child);
            // Hidden and empty widgets cover nothing, and those listed as floating may lie over
            // others.
            if (widget && !widget->isWindow() && widget->isVisible() && !widget->size().isEmpty() && !listed(widget, exemptions.floating))
                shown << widget;
        }
        // Each pair is compared once. Widgets that merely touch have an empty intersection: one
        // spanning x 0 to 9 and one starting at 10 do not overlap.
        for (int i = 0; i < shown.size(); ++i) {
            for (int j = i + 1; j < shown.size(); ++j) {
                const QRect both = shown.at(i)->geometry() & shown.at(j)->geometry();
                if (!both.isEmpty())
                    faults << describe(shown.at(i))
                            + QStringLiteral(": overlaps %1 by %2 × %3").arg(describe(shown.at(j))).arg(both.width()).arg(both.height());
            }
        }
    }

    // The labels of one column of a form's grid line up alike: a label aligned otherwise stands out.
    void checkGridLabels(const QWidget* widget, QStringList& faults)
    {
        // The first visible label of a column with a single-line text sets the side, and those
        // below it are held against it. A label that spans cells comes up once for each row and
        // column it covers and can be reported twice; faultsOf() removes the repeats.
        for (const QGridLayout* grid : widget->findChildren<QGridLayout*>()) {
            for (int column = 0; column < grid->columnCount(); ++column) {
                const QLabel* first = nullptr;
                for (int row = 0; row < grid->rowCount(); ++row) {
                    QLayoutItem* item = grid->itemAtPosition(row, column);
                    const auto* label = item ? qobject_cast<const QLabel*>(item->widget()) : nullptr;
                    if (!label || !label->isVisible() || label->text().isEmpty() || label->wordWrap())
                        continue;
                    // Only the horizontal side counts, so labels may differ in how they stand
                    // vertically.
                    const Qt::Alignment side = label->alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
                    if (!first) {
                        first = label;
                    } else if (side != (first->alignment() & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter))) {
                        faults << describe(label) + QStringLiteral(": aligned unlike %1 above it in its column").arg(describe(first));
                    }
                }
            }
        }
    }

    /**
     * The texts that the sources under @p folders name as literals matching the first group of
     * @p literal, each with the file that names it.
     */
    QVector<QPair<QString, QString>> literalsInCode(const QString& root, const QStringList& folders, const QRegularExpression& literal)
    {
        // Searches the folders with their subfolders. Files that do not open are skipped, and a
        // text is listed as often as it occurs. The pattern runs over the raw source, so literals
        // inside comments are found too.
        QVector<QPair<QString, QString>> found;
        for (const QString& folder : folders) {
            QDirIterator it(QDir(root).filePath(folder), { QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui") }, QDir::Files,
                QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString path = it.next();
                QFile file(path);
                if (!file.open(QIODevice::ReadOnly))
                    continue;
                auto matches = literal.globalMatch(QString::fromUtf8(file.readAll()));
                while (matches.hasNext())
                    found.append({ matches.next().captured(1), QDir(root).relativeFilePath(path) });
            }
        }
        return found;
    }

    // Whether a widget paints the same with its enabled state turned over; the state is put back.
    bool looksTheSameEnabledOrNot(QWidget* widget)
    {
        // The widget's parent must be enabled: under a disabled parent, setEnabled(true) has no
        // effect, the two pictures are equal and the widget would seem to look the same in both
        // states.
        const bool enabled = widget->isEnabled();
        const QImage before = pixelsOf(widget);
        widget->setEnabled(!enabled);
        const QImage after = pixelsOf(widget);
        widget->setEnabled(enabled);
        return before == after;
    }

    /** Latin month names in a text, whole or shortened ("September", "Sep"). */
    QString latinMonthIn(const QString& text)
    {
        // The word boundaries keep longer words out, so "Mayor" names no month. "May" stands once,
        // being its own short form.
        static const QRegularExpression month(QStringLiteral("\\b(January|February|March|April|May|June|July|August|September|October|November|December"
                                                             "|Jan|Feb|Mar|Apr|Jun|Jul|Aug|Sep|Sept|Oct|Nov|Dec)\\b"));
        return month.match(text).captured(1);
    }

    /** The skin's check box indicator in that state, as the style paints it for a check box of the form. */
    QImage skinIndicator(const QWidget* form, Qt::CheckState state)
    {
        // A passing child of the form, so that the form's style sheets apply to it. It is never
        // shown, hence the explicit polishing, and it is gone again on return.
        kelui::CheckBox box(const_cast<QWidget*>(form));
        box.ensurePolished();
        QStyleOptionButton option;
        option.initFrom(&box);
        // Room enough to ask where the style puts the indicator; the rectangle is then replaced by
        // one of the indicator's size at the origin, so that the picture holds the indicator and
        // nothing else.
        option.rect = QRect(0, 0, 64, 64);
        // Hover and focus could change the picture, and the boxes it is compared with are looked
        // at without them.
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        option.state |= state == Qt::Checked ? QStyle::State_On : state == Qt::PartiallyChecked ? QStyle::State_NoChange : QStyle::State_Off;
        const QRect indicator = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        option.rect = QRect(QPoint(), indicator.size());
        QImage image(indicator.size(), QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        box.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &option, &painter, &box);
        return image;
    }

    /** Where the picture's opaque pixels show in the area of the image; (-1, -1) when nowhere. */
    QPoint findPicture(const QImage& image, const QImage& picture, const QRect& area)
    {
        // Only fully opaque pixels are compared. The translucent ones at the edges mix with
        // whatever lies under the box and would differ from view to view.
        QVector<QPoint> opaque;
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (qAlpha(picture.pixel(x, y)) == 255)
                    opaque << QPoint(x, y);
            }
        }
        if (opaque.isEmpty())
            return { -1, -1 };
        const QRect within = area & image.rect();
        // The last place tried is the one where the picture still fits: 10 px wide in an area with
        // columns 0 to 19, left runs up to 10, as 10 + 10 <= 20.
        for (int top = within.top(); top + picture.height() <= within.bottom() + 1; ++top) {
            for (int left = within.left(); left + picture.width() <= within.right() + 1; ++left) {
                bool found = true;
                for (const QPoint& point : qAsConst(opaque)) {
                    const QRgb shown = image.pixel(left + point.x(), top + point.y());
                    const QRgb wanted = picture.pixel(point);
                    // Two steps of difference are let pass in each colour channel. The first pixel
                    // beyond that rules the place out, which keeps the search short.
                    if (qAbs(qRed(shown) - qRed(wanted)) > 2 || qAbs(qGreen(shown) - qGreen(wanted)) > 2 || qAbs(qBlue(shown) - qBlue(wanted)) > 2) {
                        found = false;
                        break;
                    }
                }
                if (found)
                    return QPoint(left, top);
            }
        }
        return { -1, -1 };
    }

    /** The first (or last) row of @p area in @p image that holds a pixel unlike @p background; -1 when none. */
    int inkRow(const QImage& image, const QRect& area, QRgb background, bool fromTop)
    {
        // Clipped to the image, so an area wholly outside it has no rows and gives -1.
        const QRect within = area & image.rect();
        for (int step = 0; step < within.height(); ++step) {
            const int y = fromTop ? within.top() + step : within.bottom() - step;
            for (int x = within.left(); x <= within.right(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // The differences of the three channels are added up. On white, a pixel of 250,
                // 250, 250 differs by 15 and is still background, while 240, 240, 240 differs by
                // 45 and is ink.
                if (qAbs(qRed(pixel) - qRed(background)) + qAbs(qGreen(pixel) - qGreen(background)) + qAbs(qBlue(pixel) - qBlue(background)) > 24)
                    return y;
            }
        }
        return -1;
    }

    /** The least room between a dialog's inputs and its bottom bar. */
    constexpr int InputRoomOverBottomBar = 16;

    /** The least room between a label's text and the field right of it. */
    constexpr int LabelRoomBeforeField = 4;

    /** The least contrast of a label's text against its ground; large or bold-large text may have less. */
    constexpr double TextContrast = 4.5;

    constexpr double LargeTextContrast = 3.0;

    /** The least contrast of a hint (a field's placeholder) against the field's ground: dimmer than text, still read. */
    constexpr double HintContrast = 3.0;

    /** The least contrast between a hint and the field's typed text: less and the hint reads as a value. */
    constexpr double HintFromText = 2.0;

}

// Reports a form that is higher than its contents ask for. With a layout the need is the layout's
// total hint, margins included; without one it is the form's own hint. A form that is too low is
// not judged here.
QStringList noEmptyBand(const QWidget* form)
{
    const int needed = form->layout() ? form->layout()->totalSizeHint().height() : form->sizeHint().height();
    if (form->height() > needed)
        return { form->objectName() + QStringLiteral(": %1 px high for contents that need %2").arg(form->height()).arg(needed) };
    return {};
}

QStringList markBesideFirstLine(const QWidget* form, const QString& markName, const QString& textName)
{
    const auto* mark = form->findChild<QWidget*>(markName);
    const auto* text = form->findChild<QLabel*>(textName);
    if (!mark || !text)
        return { markName + QStringLiteral(": not found with ") + textName };
    // Both places are brought into the form's coordinates, since mark and text may have different
    // parents. The first line is taken to start at the top of the label's contents: at y = 40 with
    // a line of 16 px, the mark's middle must lie from 40 to 56.
    const int markMiddle = mark->mapTo(form, mark->rect().center()).y();
    const int lineTop = text->mapTo(form, text->contentsRect().topLeft()).y();
    const int lineBottom = lineTop + QFontMetrics(text->font()).height();
    if (markMiddle < lineTop || markMiddle > lineBottom)
        return { markName
            + QStringLiteral(": its middle at y = %1 is not beside the first line of %2 (y = %3 to %4)")
                  .arg(markMiddle)
                  .arg(textName)
                  .arg(lineTop)
                  .arg(lineBottom) };
    return {};
}

// The name by which faults point at a widget: its object name, or else its class, the first 40
// characters of its text and the nearest named ancestor, as in: QLabel "Name" in LoginForm. Names
// that begin with "qt_" are given by Qt to inner parts and say little about the form, so they
// count as none.
QString describe(const QWidget* widget)
{
    if (!widget->objectName().isEmpty() && !widget->objectName().startsWith(QLatin1String("qt_")))
        return widget->objectName();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (const auto* label = qobject_cast<const QLabel*>(widget))
        name += QStringLiteral(" \"%1\"").arg(label->text().left(40));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(widget))
        name += QStringLiteral(" \"%1\"").arg(button->text().left(40));
    for (const QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (!ancestor->objectName().isEmpty() && !ancestor->objectName().startsWith(QLatin1String("qt_")))
            return name + QStringLiteral(" in ") + ancestor->objectName();
    }
    return name;
}

// Whether an ancestor within the same window is a composite widget, whose inner parts the form's
// own rules do not fit. QScrollArea does not count, as its content is laid out by the form. The
// window itself is still tested before the climb ends there.
bool insideComposite(const QWidget* widget)
{
    for (const QWidget* ancestor = widget->parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (composite(ancestor) && !ancestor->inherits("QScrollArea"))
            return true;
        if (ancestor->isWindow())
            break;
    }
    return false;
}

// Puts together again what a painting wrote in an area. A piece belongs to the area if the start
// of its baseline lies in it, even if the text runs on beyond; that is how wholeTextFault() can
// tell a cut text. Left and right are in the recorder's coordinates, and an area without text
// gives a default ShownText.
ShownText shownTextIn(const PaintRecorder& recorder, const QRect& area)
{
    QVector<PaintRecorder::Text> inside;
    for (const PaintRecorder::Text& text : recorder.texts) {
        if (area.contains(text.baseline))
            inside << text;
    }
    // From top to bottom and from left to right, since a text may have been painted in pieces and
    // in another order.
    std::sort(inside.begin(), inside.end(), [](const PaintRecorder::Text& a, const PaintRecorder::Text& b) {
        return a.baseline.y() != b.baseline.y() ? a.baseline.y() < b.baseline.y() : a.baseline.x() < b.baseline.x();
    });
    ShownText shown;
    if (inside.isEmpty())
        return shown;
    int left = inside.first().baseline.x();
    qreal right = left;
    int line = inside.first().baseline.y();
    // Pieces on one baseline are joined without a space, and a new baseline adds a line break.
    // "ab" at x = 10, 12 px wide, and "cd" at x = 22, 12.5 px wide, give "abcd" from 10 to 35, the
    // end 34.5 being rounded up.
    for (const PaintRecorder::Text& text : qAsConst(inside)) {
        if (text.baseline.y() != line) {
            shown.text += QLatin1Char('\n');
            line = text.baseline.y();
        }
        shown.text += text.text;
        left = qMin(left, text.baseline.x());
        right = qMax(right, text.baseline.x() + text.width);
    }
    shown.left = left;
    shown.right = int(std::ceil(right));
    return shown;
}

// Whether the painted text is the whole one, allowing for wrapping. A wrap swallows the space it
// falls on, so a line break matches any white space or none: "Save" over "all files" reads as
// "Save all files". A text on one line has to be equal.
bool readsAs(const QString& shown, const QString& whole)
{
    if (shown == whole)
        return true;
    if (!shown.contains(QLatin1Char('\n')))
        return false;
    QStringList lines = shown.split(QLatin1Char('\n'));
    for (QString& line : lines)
        line = QRegularExpression::escape(line.trimmed());
    return QRegularExpression(QStringLiteral("^") + lines.join(QStringLiteral("\\s*")) + QStringLiteral("$")).match(whole).hasMatch();
}

// Judges a painted text in a fixed order: nothing shown, cut at a side, shown whole, shown as
// something else, elided. Only an elided text gets as far as the tip, which must then equal the
// whole text. The limits have to be in the coordinates of the recording that the text came from.
// An empty string means no fault.
QString wholeTextFault(const QString& where, const QString& whole, const ShownText& shown, int left, int right, const std::function<QString()>& tip)
{
    if (shown.text.isEmpty())
        return where + QStringLiteral(": shows nothing of \"%1\"").arg(whole);
    if (shown.left < left || shown.right > right)
        return where + QStringLiteral(": \"%1\" is cut: it needs %2 px of width, has %3").arg(shown.text).arg(shown.right - shown.left).arg(right - shown.left);
    if (readsAs(shown.text, whole))
        return QString();
    // Without its ellipsis the text must be the beginning or the end of the whole: "Long na…" and
    // "…g name" both pass for "Long name". An ellipsis in the middle fits neither and is reported
    // as a different text.
    const bool elidedAtEnd = shown.text.endsWith(QChar(0x2026)) && whole.startsWith(shown.text.chopped(1));
    const bool elidedAtStart = shown.text.startsWith(QChar(0x2026)) && whole.endsWith(shown.text.mid(1));
    if (!elidedAtEnd && !elidedAtStart)
        return where + QStringLiteral(": shows \"%1\" for \"%2\"").arg(shown.text, whole);
    const QString tipText = tip();
    if (tipText != whole)
        return where + QStringLiteral(": elides \"%1\" and its tip shows \"%2\", not the whole text").arg(shown.text, tipText);
    return QString();
}

// Visible top-level windows of the type Qt::Popup, such as lists and menus. Tool tips have a type
// of their own and are not among them.
QList<QWidget*> openPopUps(const QWidget* form)
{
    QList<QWidget*> popUps;
    const QList<QWidget*> windows = QApplication::topLevelWidgets();
    for (QWidget* window : windows) {
        if (window != form && window->isVisible() && window->windowType() == Qt::Popup)
            popUps << window;
    }
    return popUps;
}

QImage seenWithPopUps(QWidget* form)
{
    const QList<QWidget*> popUps = openPopUps(form);
    const QPoint origin = form->mapToGlobal(QPoint());
    // Grows, in screen coordinates, to hold the form and its pop-ups. For a form of 200 × 100 at
    // (100, 100) and a pop-up of 100 × 60 at (150, 190), the picture is 200 × 150 and the pop-up
    // is drawn at (50, 90). What neither covers stays transparent.
    QRect area(origin, form->size());
    for (const QWidget* popUp : popUps)
        area |= QRect(popUp->mapToGlobal(QPoint()), popUp->size());
    QImage seen(area.size(), QImage::Format_ARGB32);
    seen.fill(Qt::transparent);
    QPainter painter(&seen);
    painter.drawPixmap(origin - area.topLeft(), form->grab());
    // After the form, so that the pop-ups lie over it as on the screen.
    for (QWidget* popUp : popUps)
        painter.drawPixmap(popUp->mapToGlobal(QPoint()) - area.topLeft(), popUp->grab());
    return seen;
}

// The combo box whose list this pop-up is, or null. The nearest combo box among the ancestors
// decides, and it counts only if its view really lives in this window; another pop-up opened from
// inside a combo box gives null.
QComboBox* comboOfPopUp(const QWidget* popUp)
{
    for (QWidget* owner = popUp->parentWidget(); owner; owner = owner->parentWidget()) {
        if (auto* combo = qobject_cast<QComboBox*>(owner))
            return combo->view()->window() == popUp ? combo : nullptr;
    }
    return nullptr;
}

// Needs the list to be open already, as openList() leaves it, because it relies on the places of
// the laid-out rows.
QStringList listRowFaults(QComboBox* combo)
{
    QStringList faults;
    QAbstractItemView* view = combo->view();
    QWidget* viewport = view->viewport();
    const QAbstractItemModel* model = view->model();
    const int line = QFontMetrics(view->font()).height();
    for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
        const QModelIndex index = model->index(row, combo->modelColumn(), view->rootIndex());
        const QString whole = index.data(Qt::DisplayRole).toString();
        if (whole.isEmpty())
            continue;
        // A row is brought into sight before it is measured, and the list is recorded anew for
        // each row, since scrolling moves all the others.
        view->scrollTo(index);
        const QRect shownRow = view->visualRect(index) & viewport->rect();
        PaintRecorder recorder(viewport->size());
        viewport->render(&recorder);
        const QPoint middle = shownRow.center();
        const QString where = describe(combo) + QStringLiteral(" list row %1").arg(row);
        const ShownText shown = shownTextIn(recorder, shownRow);
        // The recording was made of the viewport, so its sides are the limits: 0 and its width.
        const QString fault = wholeTextFault(where, whole, shown, 0, viewport->width(), [viewport, middle] { return tipAt(viewport, middle); });
        if (!fault.isEmpty())
            faults << fault;
        if (!shown.text.isEmpty() && shown.left < ListTextRoom)
            faults << where + QStringLiteral(": its text starts %1 px from the list's side, a row keeps %2").arg(shown.left).arg(ListTextRoom);
        if (shownRow.height() < line + 2 * ListLineRoom)
            faults << where
                    + QStringLiteral(": %1 px high for a line of %2, a row keeps %3 above and below it").arg(shownRow.height()).arg(line).arg(ListLineRoom);
    }
    return faults;
}

bool openList(QComboBox* combo)
{
    combo->showPopup();
    // The wait lets events run until the window system shows the pop-up; running into its time
    // limit gives false.
    return combo->view()->isVisible() && QTest::qWaitForWindowExposed(combo->view()->window());
}

QStringList popUpListsLookFinished(const QWidget* form)
{
    QStringList faults;
    const QList<QComboBox*> combos = form->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        // A list that is already open is left alone, since popUpListFaults() would close it. Lists
        // that are empty or disabled, or that belong to another window, have no rows to judge
        // here.
        if (combo->isVisible() && combo->isEnabled() && combo->window() == form && combo->count() > 0 && !combo->view()->isVisible())
            faults += popUpListFaults(combo);
    }
    return faults;
}

// Checks that the named widgets form one column: equal left edges, and between neighbours exactly
// the vertical spacing of the grid. The names must be given from top to bottom. Hidden widgets are
// left out, so those around a hidden one count as neighbours, while a name that is not found ends
// the check with a fault.
QStringList columnInStep(const QWidget* form, const QStringList& names)
{
    QVector<const QWidget*> shown;
    for (const QString& name : names) {
        const auto* widget = form->findChild<QWidget*>(name);
        if (!widget)
            return { name + QStringLiteral(": not found") };
        if (widget->isVisibleTo(form))
            shown << widget;
    }
    QStringList faults;
    if (shown.size() < 2)
        return faults;
    const QGridLayout* grid = gridHolding(shown.first());
    if (!grid)
        return { describe(shown.first()) + QStringLiteral(": stands in no grid") };
    const int spacing = grid->verticalSpacing();
    // Brings a widget's rectangle into the form's coordinates, so that widgets of different
    // parents can be compared.
    const auto placed = [form](const QWidget* widget) { return QRect(widget->mapTo(form, QPoint()), widget->size()); };
    const int left = placed(shown.first()).left();
    for (int i = 1; i < shown.size(); ++i) {
        const QRect above = placed(shown.at(i - 1));
        const QRect here = placed(shown.at(i));
        if (here.left() != left)
            faults << describe(shown.at(i)) + QStringLiteral(": starts at x = %1, its column at %2").arg(here.left()).arg(left);
        // QRect::bottom() is the last row inside, hence the - 1: a widget at y = 10, 20 px high,
        // ends at 29, and one below it at 36 leaves 36 - 29 - 1 = 6 px.
        if (here.top() - above.bottom() - 1 != spacing)
            faults << describe(shown.at(i))
                    + QStringLiteral(": stands %1 px below %2, the column's rows %3 px")
                          .arg(here.top() - above.bottom() - 1)
                          .arg(describe(shown.at(i - 1)))
                          .arg(spacing);
    }
    return faults;
}

QStringList faultsOf(const QWidget* form, const Exemptions& exemptions)
{
    QStringList faults;
    // Begins with the form, which findChildren() does not return, so that its own text and the
    // overlaps among its direct children are checked as well.
    QVector<const QWidget*> widgets { form };
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        if (widget->isVisible() && !widget->isWindow())
            widgets << widget;
    }
    for (const QWidget* widget : widgets) {
        // Leaves out what lies in a dialog or pop-up that is a child of the form; that is a window
        // of its own and is checked by passing it here as the form.
        if (widget != form && widget->window() != form)
            continue;
        checkText(widget, exemptions, faults);
        checkButtonShowsSomething(widget, exemptions, faults);
        checkHeader(widget, faults);
        checkHeaderTexts(widget, faults);
        if (widget != form)
            checkGeometry(widget, exemptions, faults);
        checkSiblings(widget, exemptions, faults);
    }
    // Once for the whole form and not for each widget, since it searches all levels itself.
    checkGridLabels(form, faults);
    faults.removeDuplicates();
    return faults;
}

// Finds resource paths that stand whole in one literal. A path put together from parts or with a
// place holder such as %1 is not found, because "%" is not among the characters allowed.
QVector<QPair<QString, QString>> picturesNamedInCode(const QString& root, const QStringList& folders)
{
    static const QRegularExpression literal(QStringLiteral("\"(:/?(?:CommonSkin/|kelui/|MovraDesk/|images/)[A-Za-z0-9_./-]+\\.(?:png|gif|jpg|bmp|svg))\""));
    return literalsInCode(root, folders, literal);
}

// Finds names without a folder that are the first argument of a call:
// Load(QStringLiteral("close.png")) is listed, the same with "images/close.png" is not, as the
// slash is not allowed. skinHasPictureNamed() can look such a name up.
QVector<QPair<QString, QString>> bareFileNamesInCode(const QString& root, const QStringList& folders)
{
    static const QRegularExpression literal(QStringLiteral("\\w\\((?:QStringLiteral|QLatin1String)\\(\"([A-Za-z0-9_.-]+\\.(?:png|gif|jpg|bmp|svg))\"\\)"));
    return literalsInCode(root, folders, literal);
}

// Lists the font families that code, forms and style sheets ask for, each with its file. The
// pattern has one group for each way of naming a font: a call in code, the family element of a
// form file, a font-family property, and a quoted family in the short font property. The skipped
// files are given by name without a folder.
QVector<QPair<QString, QString>> fontFamiliesNamedInCode(const QString& root, const QStringList& folders, const QStringList& skipped)
{
    static const QRegularExpression named(QStringLiteral("(?:QFont(?:\\s+\\w+)?|setFamily|applicationFont)\\((?:QStringLiteral|QLatin1String)\\(\"([^\"]+)\"\\)"
                                                         "|<family>([^<]+)</family>"
                                                         "|font-family\\s*:\\s*([^;}\\n]+)"
                                                         "|font\\s*:[^;}\\n]*?(?:\"|&quot;)([^\"&]+)(?:\"|&quot;)"));
    static const QRegularExpression listSeparator(QStringLiteral("\\s*,\\s*"));
    const QStringList generic { QStringLiteral("sans-serif"), QStringLiteral("serif"), QStringLiteral("monospace") };
    QVector<QPair<QString, QString>> found;
    for (const QString& folder : folders) {
        QDirIterator it(QDir(root).filePath(folder), { QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui"), QStringLiteral("*.qss") },
            QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile file(path);
            if (skipped.contains(QFileInfo(path).fileName()) || !file.open(QIODevice::ReadOnly))
                continue;
            auto matches = named.globalMatch(QString::fromUtf8(file.readAll()));
            while (matches.hasNext()) {
                const QRegularExpressionMatch match = matches.next();
                QString families;
                // A match fills the group of one alternative and leaves the others empty, so the
                // first that holds text is the right one.
                for (int group = 1; group <= 4 && families.isEmpty(); ++group)
                    families = match.captured(group);
                // One property can list several families. From 'A', B, sans-serif this lists A and
                // B: the quotes are taken off, and generic names are dropped because they stand
                // for no particular font.
                for (QString family : families.trimmed().split(listSeparator, Qt::SkipEmptyParts)) {
                    family.remove(QLatin1Char('"')).remove(QLatin1Char('\'')).remove(QStringLiteral("&quot;"));
                    if (!family.isEmpty() && !generic.contains(family, Qt::CaseInsensitive))
                        found.append({ family, QDir(root).relativeFilePath(path) });
                }
            }
        }
    }
    return found;
}

// Looks in the resources compiled into the running program, at any depth below the three roots.
// They must therefore be linked into the test and registered before this is called. The name
// serves as a file filter, so "*" or "?" in it would act as wildcards.
bool skinHasPictureNamed(const QString& fileName)
{
    for (const QString& root : { QStringLiteral(":/CommonSkin"), QStringLiteral(":/kelui"), QStringLiteral(":/MovraDesk") }) {
        QDirIterator it(root, { fileName }, QDir::Files, QDirIterator::Subdirectories);
        if (it.hasNext())
            return true;
    }
    return false;
}

QVector<QPair<QString, QString>> picturesBesideTheProgram(const QString& root, const QStringList& folders)
{
    static const QRegularExpression literal(QStringLiteral("GetTargetPathFile\\(QStringLiteral\\(\"([A-Za-z0-9_./-]+\\.(?:png|gif|jpg|bmp))\"\\)"));
    return literalsInCode(root, folders, literal);
}

// All pixel checks go through this one format, because QImage finds images of different formats
// unequal even where they look alike.
QImage pixelsOf(QWidget* widget) { return widget->grab().toImage().convertToFormat(QImage::Format_ARGB32); }

QStringList statesShow(const QWidget* form)
{
    QStringList faults;
    const QList<QAbstractButton*> buttons = form->findChildren<QAbstractButton*>();
    for (QAbstractButton* button : buttons) {
        if (!button->isVisible() || button->size().isEmpty() || button->inherits("QTableCornerButton") || insideComposite(button))
            continue;
        // Keeps the form from reacting while the button is switched to and fro for its pictures.
        const QSignalBlocker blocker(button);
        if (button->isCheckable()) {
            // An exclusive group does not let its checked button be unchecked, and checking
            // another one would uncheck the first. So exclusiveness, both the group's and the
            // button's own, is off while the state is turned over.
            QButtonGroup* group = button->group();
            const bool groupExclusive = group && group->exclusive();
            const bool autoExclusive = button->autoExclusive();
            if (group)
                group->setExclusive(false);
            button->setAutoExclusive(false);
            const bool checked = button->isChecked();
            const QImage before = pixelsOf(button);
            button->setChecked(!checked);
            const QImage after = pixelsOf(button);
            // The state goes back before exclusiveness does, so the group is again as it was when
            // its rule returns.
            button->setChecked(checked);
            button->setAutoExclusive(autoExclusive);
            if (group)
                group->setExclusive(groupExclusive);
            if (before == after)
                faults << describe(button) + QStringLiteral(": looks the same checked and unchecked");
        }
        if (auto* segments = qobject_cast<kelui::SelfDrawnButton*>(button)) {
            const int current = segments->GetCurIndex();
            const QImage before = pixelsOf(segments);
            // Picks a segment that is not current: from 0 it goes to 1, from any other to 0.
            segments->SetCurIndex(current == 0 ? 1 : 0);
            const QImage after = pixelsOf(segments);
            segments->SetCurIndex(current);
            if (before == after)
                faults << describe(button) + QStringLiteral(": its current segment looks like the others");
        }
        // A button disabled with its parent cannot be enabled alone; it is left as it is.
        if (!button->isEnabled() && button->parentWidget() && !button->parentWidget()->isEnabled())
            continue;
        if (looksTheSameEnabledOrNot(button))
            faults << describe(button) + QStringLiteral(": looks the same enabled and disabled");
    }
    return faults;
}

QStringList fixedDialogsOfferNoSizeButtons(const QWidget* form)
{
    QStringList faults;
    // A window whose least and greatest sizes are equal cannot be resized, so a button that
    // changes its size would promise what it cannot do.
    if (!form->isWindow() || form->minimumSize() != form->maximumSize())
        return faults;
    const QList<kelui::BaseTitle*> titles = form->findChildren<kelui::BaseTitle*>();
    for (const kelui::BaseTitle* title : titles) {
        if (title->window() != form)
            continue;
        if (title->minButtonShow())
            faults << describe(title) + QStringLiteral(": a minimise button on a dialog of fixed size");
        if (title->maxButtonShow())
            faults << describe(title) + QStringLiteral(": a maximise button on a dialog of fixed size");
    }
    const QList<QTextEdit*> sheets = form->findChildren<QTextEdit*>();
    for (const QTextEdit* sheet : sheets) {
        // A scroll range above 0 means that the contents are wider than the sheet.
        if (sheet->isVisible() && sheet->horizontalScrollBar()->maximum() > 0)
            faults << describe(sheet) + QStringLiteral(": its sheet scrolls sideways in a dialog that cannot grow");
    }
    return faults;
}

// Collects the dates a form shows as pairs of widget and text, for checks of their format and
// language. Qt's date fields are known by their type, the others by class or object name. The form
// is added to its children, since it may itself be such a field.
QVector<QPair<QString, QString>> datesShown(const QWidget* form)
{
    QVector<QPair<QString, QString>> dates;
    const QList<QWidget*> widgets = form->findChildren<QWidget*>() << const_cast<QWidget*>(form);
    for (const QWidget* widget : widgets) {
        if (!widget->isVisible())
            continue;
        QString text;
        if (const auto* field = qobject_cast<const QDateTimeEdit*>(widget)) {
            // Fields that show only a time are left out.
            if (field->displayedSections() & QDateTimeEdit::DateSections_Mask)
                text = field->text();
        } else if (widget->inherits("kelui::RangeDateEdit") || widget->inherits("kelui::RangeDateTimeEdit")
            || widget->objectName() == QLatin1String("TagTimeEdit")) {
            // The cast is not checked and rests on the names tested above: whatever is called
            // TagTimeEdit has to be a QLineEdit. The same holds for CalendarBtn as a button and
            // m_pLabelToday as a label.
            text = static_cast<const QLineEdit*>(widget)->text();
        } else if (widget->objectName() == QLatin1String("CalendarBtn")) {
            text = static_cast<const QAbstractButton*>(widget)->text();
        } else if (widget->objectName() == QLatin1String("m_pLabelToday")) {
            text = static_cast<const QLabel*>(widget)->text();
        }
        if (!text.isEmpty())
            dates.append({ describe(widget), text });
    }
    return dates;
}

// Reduces each date in a text to its pattern, so that dates of different days can be compared in
// form. "1999-12-31" gives "dddd-dd-dd" and "5 Mar 1999" gives "d MMM dddd".
QStringList dateForms(const QString& text)
{
    // The back-reference asks for the same separator twice, so "1/2-99" is not a date.
    static const QRegularExpression date(QStringLiteral("(\\d{1,4}|[A-Za-z]{3,9})([./\\- ])(\\d{1,2}|[A-Za-z]{3,9})\\2(\\d{2,4})"));
    QStringList forms;
    auto matches = date.globalMatch(text);
    while (matches.hasNext()) {
        const QRegularExpressionMatch match = matches.next();
        QString form;
        // Groups 1, 3 and 4 are the parts of the date, and group 2 is the separator, added after
        // each part but the last. A part in letters becomes "MMM" whatever its length.
        for (int part : { 1, 3, 4 }) {
            const QString value = match.captured(part);
            form += value.at(0).isDigit() ? QString(value.size(), QLatin1Char('d')) : QStringLiteral("MMM");
            if (part != 4)
                form += match.captured(2);
        }
        forms << form;
    }
    return forms;
}

QStringList noLatinMonths(const QWidget* form)
{
    QStringList faults;
    QVector<QPair<QString, QString>> texts = datesShown(form);
    // Labels with "Month" in their object name may show a month without a full date, which
    // datesShown() would not list.
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (label->isVisible() && label->objectName().contains(QLatin1String("Month")))
            texts.append({ describe(label), label->text() });
    }
    for (const auto& text : qAsConst(texts)) {
        const QString month = latinMonthIn(text.second);
        if (!month.isEmpty())
            faults << text.first + QStringLiteral(": \"%1\" names the month \"%2\" in the Chinese tool").arg(text.second, month);
    }
    return faults;
}

QStringList paintedTextsClear(const QWidget* form)
{
    QStringList faults;
    const QList<kelui::ChartView*> views = form->findChildren<kelui::ChartView*>();
    for (kelui::ChartView* view : views) {
        if (!view->isVisible())
            continue;
        // Drawn anew first, because the places of ticks, labels and names asked for below are
        // those of a painting.
        view->RedrawChart();
        const QString name = describe(view);
        QVector<QRect> buttons;
        const QList<QAbstractButton*> children = view->findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly);
        for (const QAbstractButton* button : children) {
            if (button->isVisible())
                buttons << button->geometry();
        }
        if (const auto* axis = static_cast<const kelui::AxisSeries*>(view->FindSeries(kelui::ChartSeriesTypeAxis))) {
            const QVector<QRect> ticks = axis->PaintedTicks();
            const QVector<QRect> labels = axis->PaintedLabels();
            // One fault of each kind, with the first label it concerns: a day has many ticks.
            QMap<QString, QPair<int, QRect>> found;
            // Counts the labels for a kind of fault and keeps the rectangle of the first, so that
            // one sentence can stand for them all.
            const auto note = [&found](const QString& kind, const QRect& label) {
                auto& entry = found[kind];
                if (entry.first++ == 0)
                    entry.second = label;
            };
            for (int i = 0; i < labels.size(); ++i) {
                const QRect label = labels.at(i);
                if (!view->rect().contains(label))
                    note(QStringLiteral("lie outside the view"), label);
                for (const QRect& tick : ticks) {
                    // The label is widened by 2 px on each side, so a tick that comes that close
                    // counts as running into it even without touching the text.
                    if (label.adjusted(-2, -2, 2, 2).intersects(tick)) {
                        note(QStringLiteral("are run into by a tick"), label);
                        break;
                    }
                }
                for (int j = i + 1; j < labels.size(); ++j) {
                    if (label.intersects(labels.at(j)))
                        note(QStringLiteral("overlap the next label"), label);
                }
                for (const QRect& button : qAsConst(buttons)) {
                    if (label.intersects(button))
                        note(QStringLiteral("lie under a button"), label);
                }
            }
            for (auto kind = found.cbegin(); kind != found.cend(); ++kind) {
                const QRect first = kind.value().second;
                faults << name
                        + QStringLiteral(": %1 of %2 tick labels %3, the first at (%4, %5) %6 × %7")
                              .arg(kind.value().first)
                              .arg(labels.size())
                              .arg(kind.key())
                              .arg(first.x())
                              .arg(first.y())
                              .arg(first.width())
                              .arg(first.height());
            }
            if (!ticks.isEmpty() && labels.isEmpty())
                faults << name + QStringLiteral(": ticks without a single label");
        }
        if (const auto* background = static_cast<const kelui::BackGroundSeries*>(view->FindSeries(kelui::ChartSeriesTypeBackGround))) {
            const auto* band = static_cast<const kelui::RectSeries*>(view->FindSeries(kelui::ChartSeriesTypeRect));
            // The band of the rectangle series covers the top of the view, and the rows show below
            // it. In a view 100 px high with a band of 20, a name must lie from y = 20 to 99.
            const QRect shown = view->rect().adjusted(0, band ? band->GetHeight() : 0, 0, 0);
            for (const QRect& line : background->PaintedNames()) {
                if (!shown.contains(line))
                    faults << name
                            + QStringLiteral(": a row name from y %1 to %2 is cut, the rows show from y %3 to %4")
                                  .arg(line.top())
                                  .arg(line.bottom())
                                  .arg(shown.top())
                                  .arg(shown.bottom());
            }
        }
    }
    return faults;
}

QStringList midLineCrossesRows(const QWidget* form)
{
    QStringList faults;
    const QList<kelui::ChartView*> views = form->findChildren<kelui::ChartView*>();
    for (kelui::ChartView* view : views) {
        const auto* background = static_cast<const kelui::BackGroundSeries*>(view->FindSeries(kelui::ChartSeriesTypeBackGround));
        if (!view->isVisible() || !view->property("m_bShowMidLine").toBool() || !background)
            continue;
        // Both the picture and PaintedNames() have to come from the present state of the chart.
        view->RedrawChart();
        const QImage shown = pixelsOf(view);
        const QRgb line = view->property("m_colorMidLine").value<QColor>().rgb();
        const QRect chart = view->GetChartRect();
        const int x = chart.left() + chart.width() / 2;
        for (const QRect& name : background->PaintedNames()) {
            const int y = name.center().y();
            // Looks at the middle height of each row, where the line must be in its exact colour.
            // Two columns are accepted, as a line at the middle may fall on either side of it: for
            // a chart from 0, 100 px wide, x is 50 or 49.
            if (shown.pixel(x, y) != line && shown.pixel(x - 1, y) != line)
                faults << describe(view)
                        + QStringLiteral(": the mid line at x = %1 does not cross the row at y = %2 to %3").arg(x).arg(name.top()).arg(name.bottom());
        }
    }
    return faults;
}

QStringList filledLabelsShow(const QWidget* form)
{
    // The object names of labels that are expected to hold something from the start. A label
    // outside this list may be empty without a fault.
    static const QStringList filled { QStringLiteral("m_pMonthLabel"), QStringLiteral("m_pYearLabel"), QStringLiteral("m_pMonthLabelBegin"),
        QStringLiteral("m_pMonthLabelEnd"), QStringLiteral("m_pLabelToday"), QStringLiteral("m_pLabelPage"), QStringLiteral("labelTitle"),
        QStringLiteral("m_labelTitle"), QStringLiteral("pTitleLabel"), QStringLiteral("m_pInfoLabel"), QStringLiteral("m_pIconLabel"),
        QStringLiteral("m_labelWarnText"), QStringLiteral("m_labelDeviceCountValue") };
    QStringList faults;
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        if (!label->isVisible())
            continue;
        if (QMovie* movie = label->movie()) {
            // A movie whose file is missing is still set on its label, so its validity and its
            // present frame are asked for.
            if (!movie->isValid() || movie->currentPixmap().isNull())
                faults << describe(label) + QStringLiteral(": shows a movie with no picture (\"%1\")").arg(movie->fileName());
            continue;
        }
        // A TitleLabel has a title text apart from text(), so an empty text() alone does not mean
        // that it shows nothing.
        const bool hasTitle = label->inherits("kelui::TitleLabel") ? !static_cast<const kelui::TitleLabel*>(label)->GetTitleText().isEmpty() : false;
        if (filled.contains(label->objectName()) && label->text().trimmed().isEmpty() && label->pixmap(Qt::ReturnByValue).isNull() && !hasTitle)
            faults << describe(label) + QStringLiteral(": empty, though the form fills it from the start");
        // Matches a page count of one, such as "1/1" or "1 / 1". The anchor at the end keeps
        // "1/10" out.
        static const QRegularExpression onePage(QStringLiteral("^\\s*\\d+\\s*/\\s*1\\s*$"));
        if (label->objectName() == QLatin1String("m_pLabelPage") && onePage.match(label->text()).hasMatch())
            faults << describe(label) + QStringLiteral(": page buttons for \"%1\", a single page").arg(label->text());
    }
    return faults;
}

// Checks that a column's title and the text of its cells begin at about the same x, up to
// MostOffset pixels apart. It compares the painted texts and not the rectangles, so the paddings
// of header and cells are counted in. The form itself may be the tree.
QStringList headersAlignWithTheirCells(const QWidget* form)
{
    constexpr int MostOffset = 3;
    QStringList faults;
    QList<QTreeView*> trees = form->findChildren<QTreeView*>();
    if (auto* itself = qobject_cast<QTreeView*>(const_cast<QWidget*>(form)))
        trees << itself;
    for (QTreeView* tree : qAsConst(trees)) {
        QHeaderView* header = tree->header();
        if (!tree->isVisible() || !header->isVisible() || !tree->model() || tree->window() != form)
            continue;
        PaintRecorder titles(header->size());
        header->render(&titles);
        PaintRecorder cells(tree->viewport()->size());
        tree->viewport()->render(&cells);
        const QAbstractItemModel* model = tree->model();
        for (int column = 0; column < model->columnCount(tree->rootIndex()); ++column) {
            const int left = header->sectionViewportPosition(column);
            // Passes over columns whose left edge is scrolled out of sight, as the start of their
            // text cannot be seen.
            if (header->isSectionHidden(column) || left < 0 || left >= tree->viewport()->width())
                continue;
            const ShownText title = shownTextIn(titles, QRect(left, 0, header->sectionSize(column), header->height()));
            if (title.text.isEmpty())
                continue;
            // Tries up to three rows for a cell with a plain text; the first such cell decides for
            // its column. With a title at 8, a cell at 11 passes and one at 12 is reported.
            for (int row = 0; row < qMin(3, model->rowCount(tree->rootIndex())); ++row) {
                const QModelIndex index = model->index(row, column, tree->rootIndex());
                // A cell's icon or box stands before its text.
                if (!index.data(Qt::DecorationRole).isNull() || index.data(Qt::CheckStateRole).isValid())
                    continue;
                const ShownText cell = shownTextIn(cells, tree->visualRect(index));
                if (cell.text.isEmpty())
                    continue;
                if (qAbs(cell.left - title.left) > MostOffset)
                    faults << describe(tree)
                            + QStringLiteral(" column %1: its title \"%2\" begins at x %3, its cell \"%4\" at %5")
                                  .arg(column)
                                  .arg(title.text)
                                  .arg(title.left)
                                  .arg(cell.text)
                                  .arg(cell.left);
                break;
            }
        }
    }
    return faults;
}

// Checks in the first three rows of tables and trees that a text stays clear of the lines around
// its cell. It works on single painted pieces, each assigned to the cell that holds the start of
// its baseline. Cells that are partly out of sight are skipped, and a cell is reported once.
QStringList cellTextsClearOfGridLines(const QWidget* form)
{
    QStringList faults;
    QList<QAbstractItemView*> views = form->findChildren<QAbstractItemView*>();
    if (auto* itself = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(form)))
        views << itself;
    for (QAbstractItemView* view : qAsConst(views)) {
        const auto* table = qobject_cast<const QTableView*>(view);
        if (!(table || qobject_cast<const QTreeView*>(view)) || !view->isVisible() || !view->model() || view->window() != form)
            continue;
        PaintRecorder cells(view->viewport()->size());
        view->viewport()->render(&cells);
        const QFontMetrics metrics(view->font());
        const QAbstractItemModel* model = view->model();
        for (int row = 0; row < qMin(3, model->rowCount(view->rootIndex())); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                const QRect cell = view->visualRect(index);
                if (!view->viewport()->rect().contains(cell))
                    continue;
                for (const PaintRecorder::Text& text : qAsConst(cells.texts)) {
                    if (text.text.trimmed().isEmpty() || !cell.contains(text.baseline))
                        continue;
                    QString fault;
                    // The lower edge of the tight rectangle counts from the baseline, so it tells
                    // how far the letters reach below it. In a cell ending at y = 29 with the
                    // baseline at 25, letters reaching 3 px down end at 28 and pass, and 4 px are
                    // too many.
                    if (text.baseline.y() + metrics.tightBoundingRect(text.text).bottom() > cell.bottom() - 1)
                        fault = QStringLiteral("its descenders reach the line under the row");
                    else if (table && table->showGrid() && text.baseline.x() < cell.left() + 2)
                        fault = QStringLiteral("it begins %1 px right of the grid line").arg(text.baseline.x() - cell.left());
                    if (!fault.isEmpty()) {
                        faults << describe(view) + QStringLiteral(" row %1 column %2: \"%3\": %4").arg(row).arg(column).arg(text.text, fault);
                        break;
                    }
                }
            }
        }
    }
    faults.removeDuplicates();
    return faults;
}

// Checks two things for columns that have a check box in their header: that header and rows wear
// the indicator of the skin, and that the boxes stand at the same x. The boxes are found by
// looking for the skin's indicator in the pixels, so it does not matter how a delegate or header
// paints them.
QStringList viewCheckBoxesLineUp(const QWidget* form)
{
    QStringList faults;
    const QList<QHeaderView*> headers = form->findChildren<QHeaderView*>();
    for (QHeaderView* header : headers) {
        auto* view = qobject_cast<QAbstractItemView*>(header->parentWidget());
        QAbstractItemModel* model = header->model();
        if (!header->isVisible() || header->orientation() != Qt::Horizontal || !view || !model || !model->rowCount())
            continue;
        for (int section = 0; section < header->count(); ++section) {
            const QVariant headerState = model->headerData(section, Qt::Horizontal, Qt::CheckStateRole);
            // Only sections for which the model gives a check state have a box in the header.
            if (!headerState.isValid() || header->isSectionHidden(section))
                continue;
            const QString name = describe(view) + QStringLiteral(", column %1").arg(section);
            const QRect sectionArea(header->sectionViewportPosition(section), 0, header->sectionSize(section), header->height());
            const QImage headerPixels = pixelsOf(header->viewport());
            // The indicator is drawn in the very state that the model reports, so a box showing
            // another state is not found either.
            const QPoint headerBox = findPicture(headerPixels, skinIndicator(form, Qt::CheckState(headerState.toInt())), sectionArea);
            if (headerBox.x() < 0)
                faults << name + QStringLiteral(": the header's check box is not the skin's");
            const QImage rowPixels = pixelsOf(view->viewport());
            for (int row = 0; row < qMin(model->rowCount(), 4); ++row) {
                const QModelIndex index = model->index(row, section);
                const QVariant rowState = index.data(Qt::CheckStateRole);
                // The focused view's current row wears the focus band over its cells.
                if (!rowState.isValid() || (view->hasFocus() && view->currentIndex().row() == row))
                    continue;
                // The cell with the tree's branches left of it: the box may stand anywhere in the row.
                const QRect cell = view->visualRect(index);
                // Begins at the viewport's left edge and reaches to the right end of the cell or
                // of the header's section, whichever is farther.
                const QRect rowArea(0, cell.top(), qMax(cell.right() + 1, sectionArea.right() + 1), cell.height());
                const QPoint rowBox = findPicture(rowPixels, skinIndicator(form, Qt::CheckState(rowState.toInt())), rowArea);
                if (rowBox.x() < 0) {
                    faults << name + QStringLiteral(": the check box of row %1 is not the skin's").arg(row);
                    continue;
                }
                // Header and rows are pictured from two viewports with origins of their own, so
                // both places are brought into the view's coordinates before they are compared.
                const int headerX = header->viewport()->mapTo(view, headerBox).x();
                const int rowX = view->viewport()->mapTo(view, rowBox).x();
                // If the box in the header was not found, its x is -1 and says nothing about its
                // place; that fault is already noted above.
                if (headerBox.x() >= 0 && headerX != rowX)
                    faults << name + QStringLiteral(": the header's check box stands at x %1, the box of row %2 at x %3").arg(headerX).arg(row).arg(rowX);
            }
        }
    }
    faults.removeDuplicates();
    return faults;
}

// Checks that the text under a picture does not stick to it. For each label with a pixmap it takes
// the nearest text label below as the caption and measures between painted pixels, so empty
// margins inside either label count as distance.
QStringList captionsClearOfPictures(const QWidget* form)
{
    QStringList faults;
    const QImage shown = pixelsOf(const_cast<QWidget*>(form));
    const auto placed = [form](const QWidget* widget) { return QRect(widget->mapTo(form, QPoint()), widget->size()); };
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    for (const QLabel* picture : labels) {
        if (!picture->isVisible() || picture->window() != form || picture->pixmap(Qt::ReturnByValue).isNull())
            continue;
        const QRect pictureArea = placed(picture);
        const QLabel* caption = nullptr;
        for (const QLabel* text : labels) {
            if (text == picture || !text->isVisible() || text->window() != form || text->text().isEmpty() || !text->pixmap(Qt::ReturnByValue).isNull())
                continue;
            const QRect textArea = placed(text);
            const int lineHeight = QFontMetrics(text->font()).height();
            // A caption starts below the picture's middle, at most two of its own lines under the
            // picture's end, and shares some of its width. Among several, the topmost is taken.
            if (textArea.top() <= pictureArea.center().y() || textArea.top() > pictureArea.bottom() + 2 * lineHeight || textArea.right() < pictureArea.left()
                || textArea.left() > pictureArea.right())
                continue;
            if (!caption || textArea.top() < placed(caption).top())
                caption = text;
        }
        if (!caption)
            continue;
        const QRect captionArea = placed(caption);
        // The corner of a label is taken to show its ground: the top left one for the caption, the
        // bottom left one for the picture.
        const QRgb background = shown.pixel(captionArea.topLeft());
        const int pictureBottom = inkRow(shown, pictureArea, shown.pixel(pictureArea.bottomLeft()), false);
        const int captionTop = inkRow(shown, captionArea, background, true);
        // Without ink in one of the two there is no distance to measure.
        if (pictureBottom < 0 || captionTop < 0)
            continue;
        // A third of the caption's line: 6 px for a line of 18. With the last row of the picture
        // at 50 and the first of the text at 55, 4 px lie between them and the caption is
        // reported.
        const int needed = QFontMetrics(caption->font()).height() / 3;
        if (captionTop - pictureBottom - 1 < needed)
            faults << describe(caption)
                    + QStringLiteral(": its text starts %1 px under the picture of %2, a caption needs %3")
                          .arg(captionTop - pictureBottom - 1)
                          .arg(describe(picture))
                          .arg(needed);
    }
    return faults;
}

QStringList inputsClearOfBottomBar(const QWidget* form)
{
    const auto* bar = form->findChild<QWidget*>(QStringLiteral("m_BaseDialogBottom"));
    if (!bar || !bar->isVisible() || bar->window() != form)
        return {};
    QStringList faults;
    const int barTop = bar->mapTo(form, QPoint()).y();
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        const bool input = qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
            || qobject_cast<const QAbstractButton*>(widget);
        if (!input || !widget->isVisible() || widget->window() != form || bar->isAncestorOf(widget) || insideComposite(widget))
            continue;
        // The position just below the widget, so that the difference to the bar is the free room
        // itself: with the bar at 300, a widget ending at 284 keeps 16 px and passes, one ending
        // at 285 keeps 15. One that reaches into the bar is not judged here.
        const int bottom = widget->mapTo(form, QPoint(0, widget->height())).y();
        if (bottom <= barTop && barTop - bottom < InputRoomOverBottomBar)
            faults << describe(widget) + QStringLiteral(": ends %1 px above the bottom bar, inputs keep %2").arg(barTop - bottom).arg(InputRoomOverBottomBar);
    }
    return faults;
}

// Takes the field's look when disabled for comparison: a read-only field that paints the same
// either way looks as if it were switched off. Being enabled implies that the parents are too,
// which looksTheSameEnabledOrNot() needs.
QStringList readOnlyFieldsLookEnabled(const QWidget* form)
{
    QStringList faults;
    const QList<QLineEdit*> edits = form->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        if (!edit->isVisible() || !edit->isEnabled() || !edit->isReadOnly() || edit->window() != form || insideComposite(edit))
            continue;
        if (looksTheSameEnabledOrNot(edit))
            faults << describe(edit) + QStringLiteral(": read-only, but it looks disabled");
    }
    return faults;
}

QStringList readOnlyFieldsShowWholeText(const QWidget* form)
{
    QStringList faults;
    const QList<QLineEdit*> edits = form->findChildren<QLineEdit*>();
    for (const QLineEdit* edit : edits) {
        if (!edit->isVisible() || !edit->isEnabled() || !edit->isReadOnly() || edit->window() != form || insideComposite(edit) || edit->text().isEmpty())
            continue;
        // The room for the text is worked out as the style gives it: the contents inside the
        // frame, less the text margins. Without a frame the line width has to be 0, or the room
        // would come out too small.
        QStyleOptionFrame option;
        option.initFrom(edit);
        option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
        const QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit) - edit->textMargins();
        // The line edit keeps two pixels on each side of its text.
        if (edit->fontMetrics().horizontalAdvance(edit->displayText()) <= room.width() - 4)
            continue;
        // A tip may be written as rich text, with escaped characters. Read as a document it gives
        // the plain characters a user sees, and those are compared with the field's text.
        QTextDocument tip;
        tip.setHtml(edit->toolTip());
        if (tip.toPlainText() != edit->text())
            faults << describe(edit) + QStringLiteral(": \"%1\" does not fit, and its tip shows \"%2\"").arg(edit->text(), tip.toPlainText());
    }
    return faults;
}

QStringList labelsClearOfTheirFields(const QWidget* form)
{
    QStringList faults;
    const auto placed = [form](const QWidget* widget) { return QRect(widget->mapTo(form, QPoint()), widget->size()); };
    QVector<const QWidget*> fields;
    const QList<QWidget*> widgets = form->findChildren<QWidget*>();
    for (const QWidget* widget : widgets) {
        const bool field = qobject_cast<const QLineEdit*>(widget) || qobject_cast<const QComboBox*>(widget) || qobject_cast<const QAbstractSpinBox*>(widget)
            || qobject_cast<const QPushButton*>(widget);
        if (field && widget->isVisible() && widget->window() == form && !insideComposite(widget))
            fields << widget;
    }
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    for (const QLabel* label : labels) {
        // The end of the text is worked out from a single line, which fits neither wrapped nor
        // rich texts; labels with a picture have no text to measure.
        if (!label->isVisible() || label->window() != form || label->text().isEmpty() || label->wordWrap() || Qt::mightBeRichText(label->text())
            || !label->pixmap(Qt::ReturnByValue).isNull() || insideComposite(label))
            continue;
        const QRect area = placed(label);
        const QRect contents = label->contentsRect().translated(area.topLeft());
        const int advance = label->fontMetrics().horizontalAdvance(label->text());
        // Mirrors the side for a right-to-left layout, so that left and right below are those on
        // the screen.
        const Qt::Alignment side = QStyle::visualAlignment(label->layoutDirection(), label->alignment());
        // The last column of the text. With contents from x = 10, 100 px wide, and a text of 40
        // px, it is 49 when aligned left, 10 + 70 - 1 = 79 when centred and 109 when aligned
        // right.
        const int textRight = side & Qt::AlignRight ? contents.right()
            : side & Qt::AlignHCenter               ? contents.left() + (contents.width() + advance) / 2 - 1
                                                    : contents.left() + advance - 1;
        const QWidget* next = nullptr;
        for (const QWidget* field : qAsConst(fields)) {
            const QRect fieldArea = placed(field);
            // A field stands beside the label if it spans the label's middle height and does not
            // begin left of it. The leftmost such field is the one the label runs up to.
            if (fieldArea.top() > area.center().y() || fieldArea.bottom() < area.center().y() || fieldArea.left() < area.left())
                continue;
            if (!next || fieldArea.left() < placed(next).left())
                next = field;
        }
        // With the text ending at 49 and the field at 52, 52 - 49 - 1 = 2 px are free, fewer than
        // the 4 required.
        if (next && placed(next).left() - textRight - 1 < LabelRoomBeforeField)
            faults << describe(label)
                    + QStringLiteral(": its text ends %1 px before %2, a label keeps %3")
                          .arg(placed(next).left() - textRight - 1)
                          .arg(describe(next))
                          .arg(LabelRoomBeforeField);
    }
    return faults;
}

// The ratio of the two colours' relative luminance, the lighter over the darker, so the order of
// the arguments does not matter. It runs from 1 for equal colours to 1.05 / 0.05 = 21 for black
// and white. Transparency is not taken into account.
double contrast(const QColor& one, const QColor& other)
{
    const auto luminance = [](const QColor& colour) {
        const auto linear = [](qreal channel) { return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4); };
        return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
    };
    const double a = luminance(one);
    const double b = luminance(other);
    return (qMax(a, b) + 0.05) / (qMin(a, b) + 0.05);
}

// The colour that most pixels of the area have, taken as the ground because letters cover less
// than what lies around them. An area outside the image gives white.
QColor groundIn(const QImage& image, const QRect& area)
{
    QMap<QRgb, int> counts;
    const QRect within = area & image.rect();
    for (int y = within.top(); y <= within.bottom(); ++y) {
        // The alpha is set to full, so pixels of the same colour are counted together whatever
        // their transparency.
        for (int x = within.left(); x <= within.right(); ++x)
            ++counts[image.pixel(x, y) | 0xff000000u];
    }
    QRgb ground = 0xffffffffu;
    int most = 0;
    for (auto count = counts.cbegin(); count != counts.cend(); ++count) {
        if (count.value() > most) {
            most = count.value();
            ground = count.key();
        }
    }
    return QColor::fromRgb(ground);
}

// The colour in which a text was painted, known by the first recorded piece that is a part of it.
// The ellipsis is taken off first, so a shortened text is recognised too. If no piece fits, the
// colour is invalid, which placeholdersReadAsHints() takes as not shown.
QColor paintedColourOf(const PaintRecorder& recorder, const QString& text)
{
    for (const PaintRecorder::Text& item : recorder.texts) {
        QString painted = item.text.trimmed();
        if (painted.endsWith(QChar(0x2026)))
            painted.chop(1);
        if (!painted.isEmpty() && text.contains(painted))
            return item.colour;
    }
    return QColor();
}

QString colourName(const QColor& colour) { return colour.name().toUpper(); }

// Compares the colour each label paints its text in with the ground behind it. The text colour
// comes from the recorded painting, since smoothed letters have mixed colours in the pixels. The
// ground comes from a picture of the whole form, because a label without a ground of its own shows
// that of its parent.
QStringList labelsReadable(const QWidget* form, const Exemptions& exemptions)
{
    QStringList faults;
    const QImage shown = pixelsOf(const_cast<QWidget*>(form));
    const QList<QLabel*> labels = form->findChildren<QLabel*>();
    for (QLabel* label : labels) {
        if (!label->isVisible() || !label->isEnabled() || label->window() != form || label->text().trimmed().isEmpty()
            || !label->pixmap(Qt::ReturnByValue).isNull() || label->movie() || label->size().isEmpty() || listed(label, exemptions.lowContrast))
            continue;
        PaintRecorder recorder(label->size());
        label->render(&recorder);
        const QColor ground = groundIn(shown, QRect(label->mapTo(form, QPoint()), label->size()));
        const QFont font = label->font();
        // Large starts at 18 points, or 14 when bold. A font sized in pixels reports -1 points and
        // so is held to the stricter limit.
        const bool large = font.pointSizeF() >= 18 || (font.bold() && font.pointSizeF() >= 14);
        const double needed = large ? LargeTextContrast : TextContrast;
        for (const PaintRecorder::Text& text : qAsConst(recorder.texts)) {
            if (text.text.trimmed().isEmpty())
                continue;
            const double ratio = contrast(text.colour, ground);
            if (ratio < needed) {
                faults << describe(label)
                        + QStringLiteral(": \"%1\" in %2 on %3 has a contrast of %4, a text needs %5")
                              .arg(text.text.trimmed(), colourName(text.colour), colourName(ground))
                              .arg(ratio, 0, 'f', 2)
                              .arg(needed);
                // One fault for a label is enough, even if it paints several pieces.
                break;
            }
        }
    }
    return faults;
}

// Judges the colour of a field's hint in two ways: it has to stand out from the ground, and it has
// to differ from a typed text. Each field is painted once empty with its hint and once with a
// text, then gets its own contents back. A field without a hint is given a sample, so that its
// colours are judged as well.
QStringList placeholdersReadAsHints(const QWidget* form)
{
    const QString sample = QStringLiteral("Lobby");
    QStringList faults;
    // Shared by both kinds of field. An invalid hint colour means that the hint was not painted,
    // and then there is nothing to compare; an invalid text colour leaves out the second
    // comparison only.
    const auto judge = [&faults](const QWidget* field, const QString& hint, const QColor& hintColour, const QColor& textColour, const QColor& ground) {
        if (!hintColour.isValid()) {
            faults << describe(field) + QStringLiteral(": its placeholder \"%1\" does not show").arg(hint);
            return;
        }
        if (contrast(hintColour, ground) < HintContrast)
            faults << describe(field)
                    + QStringLiteral(": its placeholder in %1 on %2 has a contrast of %3, a hint needs %4")
                          .arg(colourName(hintColour), colourName(ground))
                          .arg(contrast(hintColour, ground), 0, 'f', 2)
                          .arg(HintContrast);
        if (textColour.isValid() && contrast(hintColour, textColour) < HintFromText)
            faults << describe(field)
                    + QStringLiteral(": its placeholder in %1 reads as typed text in %2 (a contrast of %3, a hint keeps %4)")
                          .arg(colourName(hintColour), colourName(textColour))
                          .arg(contrast(hintColour, textColour), 0, 'f', 2)
                          .arg(HintFromText);
    };
    const QList<QLineEdit*> edits = form->findChildren<QLineEdit*>();
    for (QLineEdit* edit : edits) {
        // The line edit inside a spin box belongs to that box and shows its value, so it is passed
        // over.
        if (!edit->isVisible() || !edit->isEnabled() || edit->window() != form || qobject_cast<QAbstractSpinBox*>(edit->parentWidget()))
            continue;
        const QSignalBlocker blocker(edit);
        const QString text = edit->text();
        const QString placeholder = edit->placeholderText();
        const QString hint = placeholder.isEmpty() ? sample : placeholder;
        // The qualified name calls QLineEdit's own function even where a derived class has one of
        // the same name.
        edit->QLineEdit::setPlaceholderText(hint);
        // A line edit shows its placeholder only while it is empty.
        edit->setText(QString());
        PaintRecorder hinted(edit->size());
        edit->render(&hinted);
        const QColor ground = groundIn(pixelsOf(edit), edit->contentsRect());
        edit->setText(sample);
        PaintRecorder typed(edit->size());
        edit->render(&typed);
        edit->setText(text);
        edit->QLineEdit::setPlaceholderText(placeholder);
        judge(edit, hint, paintedColourOf(hinted, hint), paintedColourOf(typed, sample), ground);
    }
    const QList<QComboBox*> combos = form->findChildren<QComboBox*>();
    for (QComboBox* combo : combos) {
        if (!combo->isVisible() || !combo->isEnabled() || combo->window() != form || combo->isEditable())
            continue;
        const QSignalBlocker blocker(combo);
        const int current = combo->currentIndex();
        const QString placeholder = combo->placeholderText();
        const QString hint = placeholder.isEmpty() ? sample : placeholder;
        combo->setPlaceholderText(hint);
        // With no item picked, a combo box that cannot be edited shows its placeholder.
        combo->setCurrentIndex(-1);
        PaintRecorder hinted(combo->size());
        combo->render(&hinted);
        QStyleOptionComboBox option;
        option.initFrom(combo);
        const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
        const QColor ground = groundIn(pixelsOf(combo), field);
        QColor textColour;
        // An empty combo box has no item to compare with; its text colour stays invalid and the
        // hint is judged against the ground alone.
        if (combo->count() > 0) {
            combo->setCurrentIndex(0);
            PaintRecorder typed(combo->size());
            combo->render(&typed);
            textColour = paintedColourOf(typed, combo->itemText(0));
        }
        combo->setCurrentIndex(current);
        combo->setPlaceholderText(placeholder);
        judge(combo, hint, paintedColourOf(hinted, hint), textColour, ground);
    }
    return faults;
}

// Checks that a horizontal line inside a framed panel has something both above and below it; at
// the panel's edge it would only double the frame. Lines without a framed ancestor inside the form
// are not judged.
QStringList separatorsSeparate(const QWidget* form)
{
    QStringList faults;
    const QList<QFrame*> frames = form->findChildren<QFrame*>();
    for (const QFrame* line : frames) {
        if (line->frameShape() != QFrame::HLine || !line->isVisible() || line->window() != form || insideComposite(line))
            continue;
        // The panel whose edges a line could double: the nearest frame drawn round its parts.
        const QWidget* panel = nullptr;
        // Climbs from the line and stops at the first ancestor drawn with a frame. The form itself
        // does not count as a panel.
        for (const QWidget* ancestor = line->parentWidget(); ancestor && ancestor != form && !panel; ancestor = ancestor->parentWidget()) {
            const auto* frame = qobject_cast<const QFrame*>(ancestor);
            const QFrame::Shape shape = frame ? frame->frameShape() : QFrame::NoFrame;
            if (shape == QFrame::Box || shape == QFrame::Panel || shape == QFrame::StyledPanel || shape == QFrame::WinPanel)
                panel = ancestor;
        }
        if (!panel)
            continue;
        const QRect placed(line->mapTo(panel, QPoint()), line->size());
        bool above = false;
        bool below = false;
        const QList<QWidget*> parts = panel->findChildren<QWidget*>();
        for (const QWidget* part : parts) {
            // The ancestors of the line surround it and lie neither above nor below, so they are
            // left out.
            if (part == line || !part->isVisible() || part->size().isEmpty() || part->isAncestorOf(line) || insideComposite(part))
                continue;
            const QRect area(part->mapTo(panel, QPoint()), part->size());
            // Parts that share no column with the line stand beside it and are not separated by
            // it.
            if (area.right() < placed.left() || area.left() > placed.right())
                continue;
            above = above || area.bottom() < placed.top();
            below = below || area.top() > placed.bottom();
        }
        if (!above || !below)
            faults << describe(line)
                    + QStringLiteral(": a separator with nothing %1 it in %2").arg(above ? QStringLiteral("below") : QStringLiteral("above"), describe(panel));
    }
    return faults;
}

}
