// The look check of what the sources name: every picture they name is shipped, and every font
// family they or the style sheets name draws in its own font or in a stand-in the tool chose.

#include "ToolFormsLook.h"

#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <QSet>
#include <QTest>

class tst_ToolFormsLook_sources : public toolforms::ToolLookTest {
    Q_OBJECT

private Q_SLOTS:
    void picturesNamedInCodeExist_data();
    void picturesNamedInCodeExist();
    void picturesByBareFileNameExist_data();
    void picturesByBareFileNameExist();
    void picturesBesideTheProgramExist_data();
    void picturesBesideTheProgramExist();
    void fontsNamedInCodeHaveStandIns_data();
    void fontsNamedInCodeHaveStandIns();
};

void tst_ToolFormsLook_sources::picturesNamedInCodeExist_data()
{
    QTest::addColumn<QString>("path");
    const auto pictures = look::picturesNamedInCode(
        qEnvironmentVariable("VESSA_SOURCE_DIR"), { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit") });
    QVERIFY(!pictures.isEmpty());
    for (const auto& picture : pictures)
        QTest::newRow(qPrintable(picture.second + QStringLiteral(": ") + picture.first)) << picture.first;
}

void tst_ToolFormsLook_sources::picturesNamedInCodeExist()
{
    QFETCH(QString, path);
    QVERIFY2(QFile::exists(path), qPrintable(path + QStringLiteral(" is in no resource and not in the skin")));
}

void tst_ToolFormsLook_sources::picturesByBareFileNameExist_data()
{
    QTest::addColumn<QString>("name");
    const auto pictures = look::bareFileNamesInCode(
        qEnvironmentVariable("VESSA_SOURCE_DIR"), { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit") });
    QVERIFY(!pictures.isEmpty());
    for (const auto& picture : pictures) {
        // The shadow menu's own style reads it, and nothing in the tool creates that style.
        if (picture.first == QLatin1String("box-shadow.png"))
            continue;
        QTest::newRow(qPrintable(picture.second + QStringLiteral(": ") + picture.first)) << picture.first;
    }
}

// Found from the working folder, which the program does not choose: the run folder or the skin
// must supply it.
void tst_ToolFormsLook_sources::picturesByBareFileNameExist()
{
    QFETCH(QString, name);
    QVERIFY2(QFile::exists(QDir(runFolder()).filePath(name)) || look::skinHasPictureNamed(name),
        qPrintable(name + QStringLiteral(" is neither in the run folder nor in the skin")));
}

void tst_ToolFormsLook_sources::picturesBesideTheProgramExist_data()
{
    QTest::addColumn<QString>("path");
    const auto pictures = look::picturesBesideTheProgram(
        qEnvironmentVariable("VESSA_SOURCE_DIR"), { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit") });
    QVERIFY(!pictures.isEmpty());
    for (const auto& picture : pictures)
        QTest::newRow(qPrintable(picture.second + QStringLiteral(": ") + picture.first)) << picture.first;
}

void tst_ToolFormsLook_sources::picturesBesideTheProgramExist()
{
    QFETCH(QString, path);
    QVERIFY2(!QImage(QDir(runFolder()).filePath(path)).isNull(), qPrintable(path + QStringLiteral(" is not in the run folder")));
}

void tst_ToolFormsLook_sources::fontsNamedInCodeHaveStandIns_data()
{
    QTest::addColumn<QString>("family");
    // The tool's start leaves the sheet for another platform out.
    const auto families = look::fontFamiliesNamedInCode(qEnvironmentVariable("VESSA_SOURCE_DIR"),
        { QStringLiteral("VessaTool"), QStringLiteral("Quillon/src"), QStringLiteral("MovraGUIToolkit"), QStringLiteral("platform/skins") },
        { QStringLiteral("MacSpecial.qss") });
    QVERIFY(!families.isEmpty());
    QSet<QString> seen;
    for (const auto& family : families) {
        if (!seen.contains(family.first.toLower())) {
            seen.insert(family.first.toLower());
            QTest::newRow(qPrintable(family.second + QStringLiteral(": ") + family.first)) << family.first;
        }
    }
}

// A family the code or a sheet names is drawn in its own font or in a stand-in the tool chose for
// it, never in whatever font fontconfig falls back to: the e-mail page's "Microsoft yahei UI"
// came out in DejaVu Sans Bold beside the stand-in of "Microsoft YaHei".
void tst_ToolFormsLook_sources::fontsNamedInCodeHaveStandIns()
{
    QFETCH(QString, family);
    const QString drawnIn = QFontInfo(QFont(family, 9)).family();
    QStringList accepted { family.toLower() };
    for (const QString& substitute : QFont::substitutes(family))
        accepted << substitute.toLower();
    QVERIFY2(accepted.contains(drawnIn.toLower()),
        qPrintable(QStringLiteral("\"%1\" is drawn in %2, not in one of %3").arg(family, drawnIn, accepted.join(QStringLiteral(", ")))));
}

int main(int argc, char* argv[])
{
    return toolforms::runLookTest(argc, argv, QStringLiteral("tst_ToolFormsLook_sources"), [] { return std::make_unique<tst_ToolFormsLook_sources>(); });
}

#include "tst_ToolFormsLook_sources.moc"
