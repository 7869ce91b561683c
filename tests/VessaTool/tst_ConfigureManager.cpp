/*
 * Checks how kel::ConfigureManager reads and rewrites a Setup.xml, and how the language manager
 * loads translators from the language set there. Each test writes the file it needs, loads it and
 * looks at the values, the return codes or the bytes left on disk. The manager is one shared
 * instance, so loaded values outlive a test and each test has to load its own file first. The
 * translation tests also point the target path at the temporary folder and clear it at their end.
 */
#include "ConfigureManager.h"
#include "FullDisk.h"
#include "LanaguageManager.h"
#include "PublicControlFunc.h"
#include "SiblingSteps.h"
#include "SpecialFiles.h"

#include "Core/File.h"

#include <QtTest>

namespace {
// A Setup.xml whose root holds the given key elements, as the tool ships it.
QByteArray setupFile(const QByteArray& keys) { return "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n" + keys + "</Setup>\n"; }

// The line breaks matter: setValueRewritesTheFirstKey() compares a saved file byte for byte with
// text built from this layout.
QByteArray key(const QByteArray& name, const QByteArray& value) { return "<" + name + ">\n<Value>" + value + "</Value>\n</" + name + ">\n"; }

bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size();
}

// A file that cannot be opened gives the same empty array as an empty file, so callers compare
// with content that is not empty.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
}

class tst_ConfigureManager : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void missingFileGivesDefaults();
    void specialFileGivesDefaults_data();
    void specialFileGivesDefaults();
    void values_data();
    void values();
    void firstOfTwoSameKeysWins();
    void manyKeysAreReadInOneWalk();
    void setValueRewritesTheFirstKey();
    void setValueRefusesWithoutValueElement();
    void setValueOnAFullDiskKeepsTheFile();
    void unusableFileIsNeverWrittenOver_data();
    void unusableFileIsNeverWrittenOver();
    void translatorsOfTheLanguage_data();
    void translatorsOfTheLanguage();
    void translationsAreReadOnlyFromRegularFiles_data();
    void translationsAreReadOnlyFromRegularFiles();

private:
    kel::ConfigureManager& config = kel::ConfigureManager::Instance();
    QTemporaryDir dir;
    QString path;
};

// The folder is shared by the tests, so the file of the previous one is removed. The result is
// ignored because there may be none yet.
void tst_ConfigureManager::init()
{
    QVERIFY(dir.isValid());
    path = dir.filePath(QStringLiteral("Setup.xml"));
    QFile::remove(path);
}

void tst_ConfigureManager::missingFileGivesDefaults()
{
    // A good file is loaded first, with Translator 1. The 0 expected after the failed load thus
    // shows that old values are dropped, not merely that none were ever set.
    QVERIFY(writeFile(path, setupFile(key("Translator", "1"))));
    QVERIFY(config.load(path));
    QVERIFY(!config.load(dir.filePath(QStringLiteral("absent.xml"))));

    QCOMPARE(config.getTranslator(), 0u);
    QCOMPARE(config.getVersionType(), 1);
    QCOMPARE(config.getFilter(), false);
    QCOMPARE(config.find(kel::ConfigureManager::Skin), nullptr);
    QCOMPARE(config.getPingThread(), -1);
    QCOMPARE(config.getTaskThread(), -1);
    QCOMPARE(config.getLogSaveDay(), -1);
    QVERIFY(config.getLanguages().isEmpty());
    // The remembered path stays the last file that was read.
    QVERIFY(config.setValue(kel::ConfigureManager::Translator, QStringLiteral("0")));
}

void tst_ConfigureManager::specialFileGivesDefaults_data() { addSpecialFileRows(); }

void tst_ConfigureManager::specialFileGivesDefaults()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    // Start-up once waited for ever on a FIFO and ended in bad_alloc on a link to /dev/zero.
    const SpecialFileAt special(kind, path, setupFile(key("Filter", "1") + key("VersionType", "0")), kelui::File::DocumentLimit, '\n');
    QVERIFY(special.isMade());
    expectRefusal(kind, read, QStringLiteral("Setup.xml"));
    QCOMPARE(config.load(path), read);
    // The file holds Filter 1 and VersionType 0, the opposite of the defaults false and 1, so a
    // file that was read cannot be mistaken for one that was refused.
    QCOMPARE(config.getFilter(), read);
    QCOMPARE(config.getVersionType(), read ? 0 : 1);
}

void tst_ConfigureManager::values_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<int>("translator");
    QTest::addColumn<int>("versionType");
    QTest::addColumn<bool>("filter");
    QTest::addColumn<QList<unsigned int>>("languages");

    const QList<unsigned int> none;
    QTest::newRow("shipped values") << setupFile(key("Translator", "1") + key("VersionType", "0") + key("Filter", "1") + key("Languages", "0,1")) << 1 << 0
                                    << true << QList<unsigned int> { 0, 1 };
    // A missing VersionType gives 1, and -1 is treated alike. The next rows differ: a key that is
    // present but not a number, or empty, gives 0.
    QTest::newRow("version type -1 reads as 1") << setupFile(key("VersionType", "-1")) << 0 << 1 << false << none;
    QTest::newRow("non-numeric version type reads as 0") << setupFile(key("VersionType", "abc")) << 0 << 0 << false << none;
    QTest::newRow("empty version type reads as 0") << setupFile(key("VersionType", "")) << 0 << 0 << false << none;
    QTest::newRow("filter 2 is off") << setupFile(key("Filter", "2")) << 0 << 1 << false << none;
    // "0,,1" splits into three parts and the empty middle one counts as 0, giving 0, 0, 1; parts
    // are not skipped.
    QTest::newRow("empty language parts are 0") << setupFile(key("Languages", "0,,1")) << 0 << 1 << false << QList<unsigned int> { 0, 0, 1 };
    // VersionType is present here but has no Value, so it reads as 0 and not as the default 1. The
    // 5 under Translator is ignored because its element is not named Value.
    QTest::newRow("key without Value element is empty") << setupFile("<VersionType/>\n<Translator><Other>5</Other></Translator>\n") << 0 << 0 << false << none;
    QTest::newRow("Value found below the key at any depth")
        << setupFile("<Translator><Group><Value>1</Value></Group></Translator>\n") << 1 << 1 << false << none;
    // Translator is never closed, so the document does not parse and the defaults apply, even
    // though a Value of 1 stands in the text.
    QTest::newRow("malformed file has no keys") << QByteArray("<Setup><Translator><Value>1</Value></Setup>") << 0 << 1 << false << none;
}

void tst_ConfigureManager::values()
{
    QFETCH(QByteArray, content);
    QFETCH(int, translator);
    QFETCH(int, versionType);
    QFETCH(bool, filter);
    QFETCH(QList<unsigned int>, languages);

    QVERIFY(writeFile(path, content));
    // True even for the malformed row: the result says that the file could be read, not that it
    // held valid XML.
    QVERIFY(config.load(path));
    QCOMPARE(int(config.getTranslator()), translator);
    QCOMPARE(config.getVersionType(), versionType);
    QCOMPARE(config.getFilter(), filter);
    QCOMPARE(config.getLanguages(), languages);
}

void tst_ConfigureManager::firstOfTwoSameKeysWins()
{
    QVERIFY(writeFile(path, setupFile(key("Skin", "First") + key("Skin", "Second"))));
    QVERIFY(config.load(path));
    QCOMPARE(config.find(kel::ConfigureManager::Skin)->getValue(), QStringLiteral("First"));
}

void tst_ConfigureManager::manyKeysAreReadInOneWalk()
{
    constexpr int Keys = 3000;
    QByteArray keys;
    for (int i = 0; i < Keys; ++i)
        keys += key("Key" + QByteArray::number(i), QByteArray::number(i));
    // Filter comes after the 3000 other keys, so finding it takes a walk past them all.
    QVERIFY(writeFile(path, setupFile(keys + key("Filter", "1"))));
    SiblingSteps::count() = 0;
    QVERIFY(config.load(path));
    // The limit is 10 * 3000 = 30000 steps. Starting again at the first sibling for each key would
    // take about 3000 * 3000 / 2, or 4.5 million.
    QVERIFY2(SiblingSteps::count() <= 10 * Keys, qPrintable(QString::number(SiblingSteps::count())));
    QVERIFY(config.getFilter());
    // Counted afresh, so that saving has to keep within the same limit on its own.
    SiblingSteps::count() = 0;
    QVERIFY(config.setValue(kel::ConfigureManager::Filter, QStringLiteral("0")));
    QVERIFY2(SiblingSteps::count() <= 10 * Keys, qPrintable(QString::number(SiblingSteps::count())));
    QVERIFY(!config.getFilter());
}

void tst_ConfigureManager::setValueRewritesTheFirstKey()
{
    QVERIFY(writeFile(path, setupFile(key("Skin", "First") + key("Skin", "Second"))));
    QVERIFY(config.load(path));
    QVERIFY(config.setValue(kel::ConfigureManager::Skin, QStringLiteral("Dark")));
    QCOMPARE(config.find(kel::ConfigureManager::Skin)->getValue(), QStringLiteral("Dark"));
    // Comparing whole files shows that the second Skin, the declaration and the line breaks
    // survive the save.
    QCOMPARE(readFile(path), setupFile(key("Skin", "Dark") + key("Skin", "Second")));
}

void tst_ConfigureManager::setValueRefusesWithoutValueElement()
{
    const QByteArray content = setupFile("<Skin/>\n");
    QVERIFY(writeFile(path, content));
    QVERIFY(config.load(path));
    // Three refusals: Skin exists but has no Value element, Filter is not in the file, and 42 is
    // not accepted as a key. None of them may touch the file.
    QVERIFY(!config.setValue(kel::ConfigureManager::Skin, QStringLiteral("Dark")));
    QVERIFY(!config.setValue(kel::ConfigureManager::Filter, QStringLiteral("1")));
    QVERIFY(!config.setValue(42, QStringLiteral("1")));
    QCOMPARE(readFile(path), content);
}

void tst_ConfigureManager::setValueOnAFullDiskKeepsTheFile()
{
    const QByteArray content = setupFile(key("Skin", "Blue"));
    QVERIFY(writeFile(path, content));
    QVERIFY(config.load(path));
    // The size limit applies to a child, so this process can go on writing files. The child
    // returns its findings as text, which is compared here.
    ChildSettings settings;
    settings.fileSizeLimit = 0;
    const QByteArray report = runInChild(settings, [&] {
        const bool saved = config.setValue(kel::ConfigureManager::Skin, QStringLiteral("CommonSkin"));
        const QByteArray after = readFile(path);
        return QByteArray(saved ? "saved" : "refused") + ", " + QByteArray::number(after.size()) + " bytes left"
            + (after == content ? ", the old content" : ", another content");
    });
    QCOMPARE(report, "refused, " + QByteArray::number(content.size()) + " bytes left, the old content");
}

void tst_ConfigureManager::unusableFileIsNeverWrittenOver_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // Ninety bytes end right after the opening Skin tag: 40 for the declaration, 8 for Setup, 36
    // for the whole Filter key and 6 for the tag. Filter is complete, yet must not be found.
    QTest::newRow("cut short") << setupFile(key("Filter", "1") + key("Skin", "Dark")).left(90) << "Premature end of document";
    QByteArray attributes;
    // The names a0, a1 and so on differ because XML forbids repeating an attribute, so that the
    // number of attributes is the one objection left.
    for (int i = 0; i < 20000; ++i)
        attributes += " a" + QByteArray::number(i) + "=\"\"";
    // Start-up and every settings save read this 189 KB file for 14 s each.
    QTest::newRow("20000 attributes") << setupFile("<Filter" + attributes + ">\n<Value>1</Value>\n</Filter>\n") << "more than 256 attributes";
}

void tst_ConfigureManager::unusableFileIsNeverWrittenOver()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QVERIFY(writeFile(path, content));
    const QRegularExpression logged("Setup\\.xml does not parse at line \\d+, column \\d+: .*" + QRegularExpression::escape(reason));
    // An announced message that never comes fails the test, and each announcement covers one
    // message. It is therefore made before load() and again before setValue(), which parses the
    // file anew.
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(config.load(path));
    QCOMPARE(config.find(kel::ConfigureManager::Filter), nullptr);
    QTest::ignoreMessage(QtWarningMsg, logged);
    QVERIFY(!config.setValue(kel::ConfigureManager::Filter, QStringLiteral("0")));
    QCOMPARE(readFile(path), content);
}

void tst_ConfigureManager::translatorsOfTheLanguage_data()
{
    QTest::addColumn<QByteArray>("language");
    QTest::addColumn<int>("translatorCount");
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("refresh");

    QTest::newRow("English") << QByteArray("0") << 2 << QLocale(QLocale::English, QLocale::UnitedStates) << "Refresh";
    QTest::newRow("Chinese without the Qt file") << QByteArray("1") << 3 << QLocale(QLocale::Chinese, QLocale::China) << QString::fromUtf8("刷新");
    // The number is kept as read, so getLanguage() gives 2, while the locale is the default one
    // and the text stays the source text.
    QTest::newRow("unknown language") << QByteArray("2") << 2 << QLocale() << "Refresh";
}

void tst_ConfigureManager::translatorsOfTheLanguage()
{
    QFETCH(QByteArray, language);
    QFETCH(int, translatorCount);
    QFETCH(QLocale, locale);
    QFETCH(QString, refresh);

    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
    // QFile::copy() does not replace an existing file, so from the second row on it returns false
    // and the copy already there is accepted.
    QVERIFY(QFile::copy(QStringLiteral(TEST_TRANSLATION_FILE), dir.filePath(QStringLiteral("translations/vessatool_zh.qm")))
        || QFile::exists(dir.filePath(QStringLiteral("translations/vessatool_zh.qm"))));
    kelui::SetTargetPath(dir.path());
    QVERIFY(writeFile(path, setupFile(key("Translator", language))));
    QVERIFY(config.load(path));

    kel::LanaguageManager& languages = kel::LanaguageManager::Instance();
    languages.loadTranslators();
    QCOMPARE(int(languages.getLanguage()), language.toInt());
    QCOMPARE(languages.translators().size(), translatorCount);
    QCOMPARE(languages.getLocale(), locale);
    QCOMPARE(QCoreApplication::translate("tst_LanaguageManager", "Refresh"), refresh);
    kelui::SetTargetPath(QString());
}

void tst_ConfigureManager::translationsAreReadOnlyFromRegularFiles_data() { addSpecialFileRows(); }

void tst_ConfigureManager::translationsAreReadOnlyFromRegularFiles()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    QFile catalogue(QStringLiteral(TEST_TRANSLATION_FILE));
    QVERIFY(catalogue.open(QIODevice::ReadOnly));
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("translations")));
    const QString file = dir.filePath(QStringLiteral("translations/vessatool_zh.qm"));
    // An earlier test or row may have left a catalogue here, and init() removes Setup.xml only. It
    // has to go before the special file takes its place.
    QFile::remove(file);
    // Zero bytes after a catalogue end it, as they do in the catalogue's own format.
    const SpecialFileAt special(kind, file, catalogue.readAll(), kelui::File::DocumentLimit, '\0');
    QVERIFY(special.isMade());
    kelui::SetTargetPath(dir.path());
    QVERIFY(writeFile(path, setupFile(key("Translator", "1"))));
    QVERIFY(config.load(path));

    expectRefusal(kind, read, QStringLiteral("vessatool_zh.qm"));
    kel::LanaguageManager& languages = kel::LanaguageManager::Instance();
    languages.loadTranslators();
    // The number of translators is the same whether the catalogue was read or refused; a refused
    // one stays in the list, but empty.
    QCOMPARE(languages.translators().size(), 3);
    QCOMPARE(languages.translators().at(0)->isEmpty(), !read);
    QCOMPARE(QCoreApplication::translate("tst_LanaguageManager", "Refresh"), read ? QString::fromUtf8("刷新") : QStringLiteral("Refresh"));
    kelui::SetTargetPath(QString());
    QFile::remove(file);
}

// No widget is used, so a core application is enough; translate() needs one for its installed
// translators.
QTEST_GUILESS_MAIN(tst_ConfigureManager)
#include "tst_ConfigureManager.moc"
