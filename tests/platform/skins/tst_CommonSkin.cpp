/*
 * Loads the skin plugin from a copy of the run folder and checks what it brings: the pictures, the
 * style sheets and the widget style. initTestCase() must succeed first, as it sets m_skin and
 * resources built into a library appear under ":/" only once it is loaded. The style tests go
 * through QStyleFactory instead, and so add the copied plugin folder to Qt's library path.
 * Pictures are judged by their pixels, and style sheets by the warnings Qt prints while it applies
 * them.
 */
#include "ISkinPlugin.h"
#include "RunFolderCopy.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QMovie>
#include <QPluginLoader>
#include <QProxyStyle>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Global because Qt's message handler is a plain function and can't carry a list with it.
QStringList g_warnings;

void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        g_warnings.append(message);
}

// A file that can't be opened gives the same empty string as an empty one, so a caller that needs
// the text has to check for that.
QString readResource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

}

class tst_CommonSkin : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void answersTheSkinInterface();
    void carriesEveryPictureTheToolReads_data();
    void carriesEveryPictureTheToolReads();
    void warningMarksStandInTheirBadges_data();
    void warningMarksStandInTheirBadges();
    void loadingAnimationHasEightFrames();
    void styleSheetsParseAndFindTheirPictures();
    void commonStyleIsFusionInTheSkinsColours();
    void commonStyleArrowsAreTheSkinsGlyphs_data();
    void commonStyleArrowsAreTheSkinsGlyphs();

private:
    QTemporaryDir m_runFolder;
    // Belongs to the plugin and is not deleted here. It stays valid after initTestCase() because a
    // QPluginLoader that goes out of scope does not unload its library.
    ISkinPlugin* m_skin = nullptr;
};

void tst_CommonSkin::initTestCase()
{
    QVERIFY(copyRunFolder(m_runFolder.path(), QStringLiteral("plugins")));
    QPluginLoader loader(m_runFolder.filePath(QStringLiteral("plugins/skins/libCommonSkin.so")));
    QVERIFY2(loader.load(), qPrintable(loader.errorString()));
    // Read from the plugin's metadata, so an interface of another version shows up as a differing
    // id and not just as a failed cast.
    QCOMPARE(loader.metaData().value(QStringLiteral("IID")).toString(), QStringLiteral("com.ISkinPlugin/1.1"));
    // A failed cast leaves null, which answersTheSkinInterface() reports.
    m_skin = qobject_cast<ISkinPlugin*>(loader.instance());
}

void tst_CommonSkin::answersTheSkinInterface()
{
    QVERIFY(m_skin);
    QCOMPARE(m_skin->skinNames(), QStringList { QStringLiteral("CommonSkin") });
}

void tst_CommonSkin::carriesEveryPictureTheToolReads_data()
{
    QTest::addColumn<QString>("path");
    // Resource paths are compared letter by letter, case included, so "floder", "Pictrue" and the
    // capital in "RightSel" beside "leftSel" are part of the names.
    const QStringList paths {
        QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/green.png"),
        QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/grey.png"),
        QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/red.png"),
        QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/yellow.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_error.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_info.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/BaseControl/Inputs/icon_alert_ok.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/Dialog/icon_floder_open.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/Dialog/icon_floder_open_hover.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/Dialog/icon_floder_open_dis.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_abnormal.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_not_activated.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_large.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/SystemInfo/logo_about.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/icon_alert_error_large.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/icon_alert_info_large.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/icon_alert_ok_large.png"),
        QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/warn.png"),
        QStringLiteral(":/MovraDesk/ComboBox/Images/Public/Control/ComboBox/DateBox.png"),
        QStringLiteral(":/MovraDesk/CutWnd/Images/Public/Component/CutWnd/UserDefinedList.png"),
        QStringLiteral(":/MovraDesk/Dialog/Images/Public/Control/Dialog/Loading.gif"),
        QStringLiteral(":/MovraDesk/Pictrue/Images/Public/Control/Pictrue/ImportStream.png"),
        QStringLiteral(":/MovraDesk/Timeslider/Images/Public/Component/Timeslider/Calendar.png"),
        QStringLiteral(":/kelui/ComboBox/Images/ComboBox/DateBox.png"),
        QStringLiteral(":/kelui/LineEdit/Images/LineEdit/EditClear.png"),
        QStringLiteral(":/kelui/Timeslider/Images/Timeslider/MultiMoveLeft.png"),
        QStringLiteral(":/kelui/Timeslider/Images/Timeslider/MultiMoveRight.png"),
        QStringLiteral(":/kelui/complex/Images/System/Complex/calculate.png"),
        QStringLiteral(":/kelui/complex/Images/System/Complex/left.png"),
        QStringLiteral(":/kelui/complex/Images/System/Complex/leftSel.png"),
        QStringLiteral(":/kelui/complex/Images/System/Complex/right.png"),
        QStringLiteral(":/kelui/complex/Images/System/Complex/RightSel.png"),
        QStringLiteral(":/button/Images/Control/Button/fold.png"),
        QStringLiteral(":/button/Images/Control/Button/fold_hover.png"),
        QStringLiteral(":/button/Images/Control/Button/fold_sel.png"),
        QStringLiteral(":/button/Images/Control/Button/unfold.png"),
        QStringLiteral(":/button/Images/Control/Button/unfold_hover.png"),
        QStringLiteral(":/button/Images/Control/Button/unfold_sel.png"),
    };
    // The row's name is the path without its leading ":/".
    for (const QString& path : paths)
        QTest::newRow(qPrintable(path.mid(2))) << path;
    for (int frame = 1; frame <= 8; ++frame) {
        const QString path = QStringLiteral(":/MovraDesk/Pictrue/Images/Public/Control/Pictrue/Animation%1.png").arg(frame);
        QTest::newRow(qPrintable(path.mid(2))) << path;
    }
}

void tst_CommonSkin::carriesEveryPictureTheToolReads()
{
    QFETCH(QString, path);
    QImageReader reader(path);
    const QImage image = reader.read();
    QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
    // A picture that decodes but is smaller than 8 by 6 pixels fails as well.
    QVERIFY(image.width() >= 8 && image.height() >= 6);
}

void tst_CommonSkin::warningMarksStandInTheirBadges_data()
{
    QTest::addColumn<QString>("path");
    for (const QString& path : { QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_not_activated.png"),
             QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/ParamModify/icon_abnormal.png"),
             QStringLiteral(":/CommonSkin/VessaTool/Images/VessaTool/TipDialog/warn.png") })
        QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
}

// The white "!" of a warning stands upright in the middle of its orange badge: the first picture of
// every new device drew it on the camera's stand, its bar running upwards from a blank badge.
void tst_CommonSkin::warningMarksStandInTheirBadges()
{
    QFETCH(QString, path);
    // Converting a null image gives a null image, so the one check below also covers a picture
    // that did not load.
    const QImage image = QImage(path).convertToFormat(QImage::Format_ARGB32);
    QVERIFY(!image.isNull());
    const QColor warn(0xF5, 0xA6, 0x23);
    QRect badge;
    QRect mark;
    // One flag for each row of pixels, set where the row holds part of the mark; the runs of set
    // flags are measured further down.
    QVector<bool> markRows(image.height(), false);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            // Pixels that are even slightly transparent, such as smoothed outer edges, count for
            // neither shape.
            if (pixel.alpha() < 255)
                continue;
            // Uniting with an empty rectangle gives the other one, so each box starts at its first
            // pixel and grows to enclose the rest. The badge needs the exact orange and the mark
            // needs all three channels above 230. A blend halfway between orange and white, about
            // (250, 210, 145), falls into neither.
            if (pixel.rgb() == warn.rgb())
                badge |= QRect(x, y, 1, 1);
            else if (qMin(pixel.red(), qMin(pixel.green(), pixel.blue())) > 230) {
                mark |= QRect(x, y, 1, 1);
                markRows[y] = true;
            }
        }
    }
    QVERIFY2(!badge.isEmpty(), "no badge in the warning's colour");
    QVERIFY2(!mark.isEmpty(), "the badge carries no mark");
    // Compares the enclosing boxes, so the mark may not reach past the outermost orange pixels on
    // any side.
    QVERIFY2(badge.contains(mark),
        qPrintable(QStringLiteral("the mark spans x %1..%2, y %3..%4, the badge x %5..%6, y %7..%8")
                       .arg(mark.left())
                       .arg(mark.right())
                       .arg(mark.top())
                       .arg(mark.bottom())
                       .arg(badge.left())
                       .arg(badge.right())
                       .arg(badge.top())
                       .arg(badge.bottom())));
    // center() rounds to whole pixels, hence the tolerance of one. A badge over x 0..15 has its
    // centre at 7; a mark over 8..9 has it at 8 and passes.
    QVERIFY2(qAbs(mark.center().x() - badge.center().x()) <= 1, "the mark stands off the badge's middle");
    // Top down: the bar, a gap, the dot, the bar the longer.
    QVector<int> runs;
    for (int y = 0; y < image.height(); ++y) {
        // A marked row below an unmarked one, or at the very top, opens a new run, and each marked
        // row then adds one to the latest. Marked rows 3..8 and 10..11 give the runs 6 and 2.
        if (markRows.at(y) && (y == 0 || !markRows.at(y - 1)))
            runs << 0;
        if (markRows.at(y))
            ++runs.last();
    }
    // One run would mean that no gap parts bar and dot, or that one of them is absent.
    QCOMPARE(runs.size(), 2);
    QVERIFY2(runs.at(0) > runs.at(1), qPrintable(QStringLiteral("a bar of %1 px over a dot of %2 px").arg(runs.at(0)).arg(runs.at(1))));
}

void tst_CommonSkin::loadingAnimationHasEightFrames()
{
    const QString path = QStringLiteral(":/MovraDesk/Dialog/Images/Public/Control/Dialog/Loading.gif");
    QVERIFY(QMovie(path).isValid());
    QImageReader reader(path);
    QCOMPARE(reader.imageCount(), 8);
    QVERIFY(reader.supportsAnimation());
    QSet<QByteArray> distinct;
    for (int frame = 0; frame < 8; ++frame) {
        // Each call reads the next frame. A frame that fails to decode is a null image, which the
        // size check stops before its bytes are used.
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(32, 32));
        QVERIFY(image.hasAlphaChannel());
        // This constructor copies the bytes, which is needed because the image goes at the end of
        // the round.
        distinct.insert(QByteArray(reinterpret_cast<const char*>(image.constBits()), int(image.sizeInBytes())));
    }
    // A set keeps equal frames once, so eight entries mean that no frame repeats another.
    QCOMPARE(distinct.size(), 8);
}

void tst_CommonSkin::styleSheetsParseAndFindTheirPictures()
{
    const QString folder = QStringLiteral(":/MovraDesk/Qss/Qss/MovraGUIToolkit/");
    const QStringList sheets = QDir(folder).entryList(QDir::Files);
    QVERIFY(sheets.contains(QStringLiteral("MacSpecial.qss")));
    QVERIFY(sheets.size() >= 3);
    QString all;
    for (const QString& sheet : sheets)
        all += readResource(folder + sheet);
    const QString tool = readResource(QStringLiteral(":/MovraDesk/Qss/Qss/VessaTool/VessaTool.qss"));
    QVERIFY(!tool.isEmpty());
    all += tool;

    // Captures what stands between the brackets: "url(:/a/b.png)" gives ":/a/b.png". Quoted paths
    // and paths that don't start with ":/" are not matched.
    const QRegularExpression url(QStringLiteral("url\\((:/[^)]+)\\)"));
    auto matches = url.globalMatch(all);
    int pictures = 0;
    while (matches.hasNext()) {
        const QString path = matches.next().captured(1);
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
        ++pictures;
    }
    // If the pattern matched nothing, the loop above would pass without having looked at a single
    // picture.
    QVERIFY(pictures > 20);

    g_warnings.clear();
    // Installed only around the styling, so that warnings from elsewhere don't count.
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    qApp->setStyleSheet(all);
    QPushButton button(QStringLiteral("Confirm"));
    QCheckBox box(QStringLiteral("Filter"));
    // Polishing makes a widget take its rules from the application's sheet without being shown.
    // Without a widget that asks for rules, a sheet that can't be parsed might pass without a
    // warning.
    button.ensurePolished();
    box.ensurePolished();
    // The former handler returns before the comparison, so that a failure is reported in the usual
    // way.
    qInstallMessageHandler(previous);
    // The sheet applies to the whole application and would otherwise still be in force in the
    // style tests that follow.
    qApp->setStyleSheet(QString());
    QCOMPARE(g_warnings, QStringList());
}

void tst_CommonSkin::commonStyleIsFusionInTheSkinsColours()
{
    // QStyleFactory looks for style plugins in the "styles" folder under each library path, so the
    // copy has to be on the list before the keys are asked for.
    QCoreApplication::addLibraryPath(m_runFolder.filePath(QStringLiteral("plugins")));
    QVERIFY(QStyleFactory::keys().contains(QStringLiteral("CommonStyle"), Qt::CaseInsensitive));
    // create() hands the style over to the caller, so the pointer deletes it at the end of the
    // test.
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("CommonStyle")));
    auto* proxy = qobject_cast<QProxyStyle*>(style.get());
    QVERIFY(proxy);
    // Lower case on both sides, as the case of a style's name carries no meaning.
    QCOMPARE(proxy->baseStyle()->objectName().toLower(), QStringLiteral("fusion"));
    QCOMPARE(style->standardPalette().color(QPalette::Highlight), QColor(0x2D, 0x8C, 0xF0));
}

void tst_CommonSkin::commonStyleArrowsAreTheSkinsGlyphs_data()
{
    QTest::addColumn<int>("arrow");
    QTest::newRow("left") << int(QStyle::SP_ArrowLeft);
    QTest::newRow("right") << int(QStyle::SP_ArrowRight);
    QTest::newRow("up") << int(QStyle::SP_ArrowUp);
    QTest::newRow("down") << int(QStyle::SP_ArrowDown);
}

// The calendars' month and year buttons take these: Fusion's green discs stood out among the
// skin's grey glyphs. Enabled, they draw in the skin's glyph grey; disabled, paler.
void tst_CommonSkin::commonStyleArrowsAreTheSkinsGlyphs()
{
    QFETCH(int, arrow);
    // Added here too, so that this test also works when run alone; Qt leaves the list as it is
    // when the path is already there.
    QCoreApplication::addLibraryPath(m_runFolder.filePath(QStringLiteral("plugins")));
    std::unique_ptr<QStyle> style(QStyleFactory::create(QStringLiteral("CommonStyle")));
    QVERIFY(style);
    const QIcon icon = style->standardIcon(QStyle::StandardPixmap(arrow));
    // Gathers the distinct colours of the fully opaque pixels. Smoothed edges are left out, and
    // the mask drops the alpha byte, so 0xFF5A6474 is kept as 0x5A6474.
    const auto colours = [&icon](QIcon::Mode mode) {
        QSet<QRgb> found;
        const QImage image = icon.pixmap(QSize(16, 16), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) == 255)
                    found.insert(image.pixel(x, y) & 0xFFFFFF);
            }
        }
        return found;
    };
    // The sets must be equal, so a single opaque pixel of another colour fails, and so does an
    // icon with no opaque pixel at all.
    QCOMPARE(colours(QIcon::Normal), QSet<QRgb> { 0x5A6474 });
    QCOMPARE(colours(QIcon::Disabled), QSet<QRgb> { 0xB8BFC9 });
}

// Widgets and styles need a QApplication, which this macro builds.
QTEST_MAIN(tst_CommonSkin)
#include "tst_CommonSkin.moc"
