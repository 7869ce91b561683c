#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {

struct Entry {
    bool finished = false;
    bool empty = true;
    QString text;
};

// Context, source text and disambiguation, as lupdate tells messages apart.
using Catalogue = QHash<QString, Entry>;

QString messageKey(const QString& context, const QString& source, const QString& comment)
{
    return context + QLatin1Char('\x1f') + source + QLatin1Char('\x1f') + comment;
}

QString readableKey(QString key) { return key.replace(QLatin1Char('\x1f'), QStringLiteral(" | ")); }

Entry readTranslation(QXmlStreamReader& xml)
{
    Entry entry;
    entry.finished = xml.attributes().value(QLatin1String("type")).isEmpty();
    // A plural translation is empty when any of its forms is.
    bool plural = false;
    bool emptyForm = false;
    QString text;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isEndElement())
            break;
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            plural = true;
            emptyForm = emptyForm || xml.readElementText().isEmpty();
        }
    }
    entry.empty = plural ? emptyForm : text.isEmpty();
    entry.text = text;
    return entry;
}

Catalogue readCatalogue(const QString& path)
{
    Catalogue catalogue;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString comment;
    Entry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringRef name = xml.name();
            if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                source.clear();
                comment.clear();
                entry = Entry();
            } else if (name == QLatin1String("source")) {
                source = xml.readElementText();
            } else if (name == QLatin1String("comment")) {
                comment = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                entry = readTranslation(xml);
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message")) {
            catalogue.insert(messageKey(context, source, comment), entry);
        }
    }
    return catalogue;
}

}

/**
 * The committed catalogues against the texts the sources pass through tr() today: a text that
 * is missing from a catalogue, or left unfinished or empty in it, fails here, so a new message
 * cannot reach the program untranslated.
 */
class tst_TranslationCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everySourceTextIsTranslated_data();
    void everySourceTextIsTranslated();
    void chineseWritesOurMarksOneWay_data();
    void chineseWritesOurMarksOneWay();

private:
    QTemporaryDir m_fresh;
};

void tst_TranslationCatalogues::initTestCase()
{
    QVERIFY(m_fresh.isValid());
    QProcess lupdate;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(LUPDATE_PROGRAM));
    lupdate.setProcessEnvironment(environment);
    lupdate.start(QStringLiteral(SOURCE_DIR "/scripts/lupdate.sh"), { m_fresh.path() });
    QVERIFY(lupdate.waitForFinished(120000));
    QVERIFY2(lupdate.exitStatus() == QProcess::NormalExit && lupdate.exitCode() == 0, lupdate.readAllStandardError().constData());
}

void tst_TranslationCatalogues::everySourceTextIsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("toolChinese") << QStringLiteral("vessatool_zh.ts");
    QTest::newRow("toolkitChinese") << QStringLiteral("MovraGUIToolkit_zh.ts");
    QTest::newRow("toolEnglish") << QStringLiteral("vessatool_en.ts");
}

void tst_TranslationCatalogues::everySourceTextIsTranslated()
{
    QFETCH(QString, catalogue);
    const Catalogue sources = readCatalogue(m_fresh.filePath(catalogue));
    QVERIFY2(!sources.isEmpty(), "lupdate found no texts in the sources");
    const Catalogue committed = readCatalogue(QStringLiteral(SOURCE_DIR "/VessaTool/translations/") + catalogue);

    QStringList faults;
    for (auto it = sources.cbegin(); it != sources.cend(); ++it) {
        const auto found = committed.constFind(it.key());
        if (found == committed.cend())
            faults << QStringLiteral("missing: ") + readableKey(it.key());
        else if (!found->finished || found->empty)
            faults << QStringLiteral("unfinished: ") + readableKey(it.key());
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("run scripts/lupdate.sh (or the lupdate target) and translate:\n") + faults.join(QLatin1Char('\n'))));
}

void tst_TranslationCatalogues::chineseWritesOurMarksOneWay_data()
{
    QTest::addColumn<QString>("refused");
    QTest::newRow("Wi-Fi spelled otherwise") << QStringLiteral("(?i:wi[-\\s]?fi)(?<!Wi-Fi)");
    QTest::newRow("Wi-Fi against a Chinese character") << QStringLiteral("\\p{Han}Wi-Fi|Wi-Fi\\p{Han}");
    QTest::newRow("an ASCII colon after Chinese") << QStringLiteral("\\p{Han}:");
}

// The Chinese texts of both catalogues write a term and a label's colon one way, as a reader meets
// them side by side in one form.
void tst_TranslationCatalogues::chineseWritesOurMarksOneWay()
{
    QFETCH(QString, refused);
    const QRegularExpression pattern(refused);
    QVERIFY2(pattern.isValid(), qPrintable(pattern.errorString()));
    QStringList faults;
    for (const QString& name : { QStringLiteral("vessatool_zh.ts"), QStringLiteral("MovraGUIToolkit_zh.ts") }) {
        const Catalogue committed = readCatalogue(QStringLiteral(SOURCE_DIR "/VessaTool/translations/") + name);
        QVERIFY(!committed.isEmpty());
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            if (pattern.match(it->text).hasMatch())
                faults << name + QStringLiteral(": ") + readableKey(it.key()) + QStringLiteral(" -> ") + it->text;
        }
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_TranslationCatalogues)
#include "tst_TranslationCatalogues.moc"
