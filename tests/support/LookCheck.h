#ifndef TESTS_SUPPORT_LOOKCHECK_H
#define TESTS_SUPPORT_LOOKCHECK_H

#include "PaintRecorder.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>
#include <memory>

class QComboBox;
class QWidget;

// Looks at a shown form as a user does, with the skin's style sheets and fonts: texts that do not
// fit, widgets outside their parent, siblings covering each other, buttons that draw nothing.
// Each fault reads "<widget>: <what>", the widget by its object name (or its class and the nearest
// named ancestor).

namespace look {

/** What the forms may do on purpose, by object name or class name. */
struct Exemptions {
    /** Elide their text and show the whole of it in a tip. */
    QStringList elideAndTip;
    /** Float over their siblings: pop-ups, overlays, marks placed on a field. */
    QStringList floating;
    /** Buttons that paint texts of their own (a page strip's numbers), not the button's text. */
    QStringList paintOwnText = {};
    /** Labels whose form gives them a colour of less contrast than a text needs. */
    QStringList lowContrast = {};
};

/**
 * A form of the registry: its name, a factory that builds it with sample content, optionally
 * checks of its own, which return faults as the common checks do, and optionally what a user opens
 * on the shown form (a list, a pop-up), which is then looked at and pictured with it.
 */
struct Form {
    QString name;
    std::function<std::unique_ptr<QWidget>()> make;
    std::function<QStringList(const QWidget*)> ownChecks = nullptr;
    std::function<void(QWidget*)> open = nullptr;
};

/** A window no taller than its contents need: hidden parts leave no empty band behind. */
QStringList noEmptyBand(const QWidget* form);

/** A mark beside a text (a step's number badge) stands level with the text's first line. */
QStringList markBesideFirstLine(const QWidget* form, const QString& markName, const QString& textName);

/** The widget by its object name, or by its class, its text and its nearest named ancestor. */
QString describe(const QWidget* widget);

// Inside a composite, or in a scrolled viewport, geometry is the composite's business.
bool insideComposite(const QWidget* widget);

// Whole texts. A text that does not fit its place is elided, and a tip shows it whole: a header
// section, an item of a combo box (whichever the user picks), a row of a combo box's pop-up list.
// Each is judged by what it paints, not by what it holds.

/** What one area of a rendered widget paints: its texts joined left to right, and where they lie. */
struct ShownText {
    QString text;
    int left = 0;
    int right = 0;
};

// Text items whose baseline starts inside @p area, each line of them left to right, the lines top
// to bottom joined by line breaks; a script change splits a line's text into several items.
ShownText shownTextIn(const PaintRecorder& recorder, const QRect& area);

/**
 * Whether @p shown, a text painted on one or more lines joined by line breaks, reads as @p whole:
 * the same characters, each line break standing for the blanks at which the text was wrapped, or
 * for none where a line broke inside a word or between Chinese characters.
 */
bool readsAs(const QString& shown, const QString& whole);

/**
 * Whether @p shown, painted for @p whole in the room from @p left to @p right (exclusive), is the
 * whole text within the room, or the text elided within it, at its end or at its start, with the
 * whole text as its tip.
 */
QString wholeTextFault(const QString& where, const QString& whole, const ShownText& shown, int left, int right, const std::function<QString()>& tip);

/** The pop-up windows open now (a combo box's list, a volume control's slider), other than @p form. */
QList<QWidget*> openPopUps(const QWidget* form);

/**
 * The form as a user sees it: its own picture with the pop-ups open over it where they stand on
 * the screen. A pop-up is a window of its own, which the form's own picture leaves out.
 */
QImage seenWithPopUps(QWidget* form);

/** The combo box whose list the pop-up shows, or none. */
QComboBox* comboOfPopUp(const QWidget* popUp);

/**
 * Each row of the combo box's open list shows its whole text, or elides it with the whole text as
 * tip, and keeps room around it as the skin's other controls do: a text against the list's edge,
 * in rows no taller than its line, reads as cramped and is hard to hit.
 */
QStringList listRowFaults(QComboBox* combo);

/** Opens the combo box's list as a click opens it; false when it does not come up. */
bool openList(QComboBox* combo);

/** Every enabled combo box of the form with items, its list opened as a click opens it, looked at row by row. */
QStringList popUpListsLookFinished(const QWidget* form);

/**
 * The visible ones of @p names stand in one column of @p form, top to bottom: they start at one x,
 * and each stands the first one's grid spacing below the one above, so that none hugs the row above
 * and a hidden row leaves no gap.
 */
QStringList columnInStep(const QWidget* form, const QStringList& names);

/** Every fault of the shown form and its visible widgets. */
QStringList faultsOf(const QWidget* form, const Exemptions& exemptions);

/**
 * The resource pictures the sources name as literals (":/CommonSkin/", ":/kelui/", ":/MovraDesk/",
 * ":images/"); paths built at run time are left out.
 */
QVector<QPair<QString, QString>> picturesNamedInCode(const QString& root, const QStringList& folders);

/**
 * The pictures the sources load by bare file name (a literal with no folder handed straight to a
 * call or constructor), which Qt looks up from the working folder.
 */
QVector<QPair<QString, QString>> bareFileNamesInCode(const QString& root, const QStringList& folders);

/**
 * The font families the sources and style sheets under @p folders name (fonts built in code, a
 * form's font, a sheet's "font-family" list or "font" shorthand), each with the file naming it;
 * generic families ("sans-serif") are left out, and so are the sheets named in @p skipped.
 */
QVector<QPair<QString, QString>> fontFamiliesNamedInCode(const QString& root, const QStringList& folders, const QStringList& skipped);

/** Whether the skin's resources (":/CommonSkin/", ":/kelui/", ":/MovraDesk/") hold a picture of that file name. */
bool skinHasPictureNamed(const QString& fileName);

/** The pictures the sources expect beside the program (GetTargetPathFile with a literal). */
QVector<QPair<QString, QString>> picturesBesideTheProgram(const QString& root, const QStringList& folders);

// ---- States, dates, hand-painted texts, filled labels and check boxes in views ----------------
// These look at what a form does rather than whether it fits: every state of a control shows,
// dates read alike, texts that a widget paints itself stay clear of its other marks.

/** The widget as it paints now. */
QImage pixelsOf(QWidget* widget);

/**
 * A checkable button (check box, radio button, tool button, a switch's halves) looks different
 * checked and unchecked, and every button looks different enabled and disabled; a segmented button
 * looks different with another segment current. Each state is set with the signals blocked and put
 * back afterwards.
 */
QStringList statesShow(const QWidget* form);

/**
 * A dialog of fixed size offers no minimise or maximise button: there is nothing to maximise, and
 * a minimised modal dialog leaves the program waiting behind no window. Its text sheets fit its width.
 */
QStringList fixedDialogsOfferNoSizeButtons(const QWidget* form);

/** The dates that the form's date fields show, each with the widget showing it. */
QVector<QPair<QString, QString>> datesShown(const QWidget* form);

/** The forms of the dates in a text: digits as "d", names as "MMM", separators as they stand ("dddd.dd.dd", "dd MMM dddd"). */
QStringList dateForms(const QString& text);

/** In the Chinese tool no date field and no calendar month label names a month in Latin letters. */
QStringList noLatinMonths(const QWidget* form);

/**
 * Texts that a time slider's view paints itself: its tick labels stand clear of every tick (by two
 * pixels at least), of each other and of the buttons over the view, inside the view; its row names
 * stand whole inside the view, under the axis band. The view is redrawn first, so that the
 * geometry is that of a paint of the form as it stands.
 */
QStringList paintedTextsClear(const QWidget* form);

/**
 * A time slider's mid line, which marks the current time, crosses every row the view shows, each
 * found by its painted name: a row it misses reads as one the time does not concern.
 */
QStringList midLineCrossesRows(const QWidget* form);

/**
 * Labels that the toolkit fills as it builds a form: calendar months and years, the range
 * pop-up's months and today, page counters, titles and message texts, the device count. A label that shows a movie
 * shows a frame of it; a page counter stands only beside pages to turn.
 */
QStringList filledLabelsShow(const QWidget* form);

/**
 * A column's title begins where its cells' texts do, within the few pixels their paddings differ
 * by: a title centred over left-aligned cells reads as belonging to no column. Looked at on the
 * columns shown unscrolled that hold a text without an icon or box in their first rows.
 */
QStringList headersAlignWithTheirCells(const QWidget* form);

/**
 * The texts of a view's first rows stand clear of the lines around their cells: their glyphs a
 * pixel above the line under their row, which descenders touched, and in a table with a grid two pixels right of
 * the line on their left, against which they began.
 */
QStringList cellTextsClearOfGridLines(const QWidget* form);

/**
 * A view whose header holds a check box: the header's box and the rows' boxes are the skin's
 * indicator, and they stand in one column.
 */
QStringList viewCheckBoxesLineUp(const QWidget* form);
// ---- Room between parts: captions under pictures, inputs over the bottom bar, read-only fields ----

/**
 * A picture with a text under it (a notice's picture and its caption) leaves a third of the
 * text's line height at least between its lowest painted pixel and the text's highest one: a
 * caption that touches its picture reads as part of it. Measured on what the form paints.
 */
QStringList captionsClearOfPictures(const QWidget* form);

/**
 * The inputs of a dialog with a bottom bar stand clear of the bar: a field that nearly touches it
 * reads as part of the bar, and the dialog looks cramped at its foot.
 */
QStringList inputsClearOfBottomBar(const QWidget* form);

/**
 * An enabled read-only field looks unlike the same field disabled: its text is there to be read and
 * copied, and a user takes a dimmed field for one that does not apply.
 */
QStringList readOnlyFieldsLookEnabled(const QWidget* form);

/**
 * An enabled read-only field whose text does not fit shows the whole text in its tip: the user
 * cannot type to scroll it, and a cut serial number or address is a wrong one.
 */
QStringList readOnlyFieldsShowWholeText(const QWidget* form);

/**
 * A label's text keeps room before the field right of it in its row: a text that runs into its
 * field reads as part of the field's value.
 */
QStringList labelsClearOfTheirFields(const QWidget* form);
// ---- Colours: a text reads against its ground, and a hint reads as a hint ----------------------

/** The contrast ratio of two colours as accessibility guidelines reckon it: 1 for alike, 21 for black on white. */
double contrast(const QColor& one, const QColor& other);

/** The colour most pixels of the area show: the ground of a field or a label, of which its text covers little. */
QColor groundIn(const QImage& image, const QRect& area);

/** The colour the text @p text (or the elided start of it) was painted in; invalid when it was not painted. */
QColor paintedColourOf(const PaintRecorder& recorder, const QString& text);

QString colourName(const QColor& colour);

/**
 * An enabled label's text reads against the ground it stands on, as the form paints it: a text of
 * less contrast is hard to read, and read wrongly.
 */
QStringList labelsReadable(const QWidget* form, const Exemptions& exemptions);

/**
 * Every enabled text field and combo box of the form shows a placeholder as a hint: dimmer than
 * a typed value, so that nobody takes it for one, and still read against the field's ground. Each
 * is looked at emptied, with a placeholder of its own or a sample one, and put back as it was,
 * with its signals blocked.
 */
QStringList placeholdersReadAsHints(const QWidget* form);
/**
 * A separator line in a framed panel stands between parts of the panel, one above it and one
 * below: a line under the frame's edge, or over its foot, separates nothing and reads as a second
 * edge. Lines in no framed panel are left alone.
 */
QStringList separatorsSeparate(const QWidget* form);
}

#endif
