#include "ChildProcess.h"

#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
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

const QString catalogueFolder = QStringLiteral(SOURCE_DIR "/VessaTool/translations/");

// Every catalogue the English tool installs: its own texts, and the toolkit's.
const QStringList englishCatalogues { QStringLiteral("vessatool_en.ts"), QStringLiteral("Vantrell_en.ts") };

// Our own names and the terms of the trade, written as the texts write them; anything else is
// spelled by the dictionary. Words in capitals are acronyms, and only these.
const QSet<QString> ownWords { QStringLiteral("VESSA"), QStringLiteral("VessaTool"), QStringLiteral("Orvant-Connect"), QStringLiteral("Orvantis"),
    QStringLiteral("Calvex"), QStringLiteral("Qubbo"), QStringLiteral("Wi-Fi"), QStringLiteral("IPv4"), QStringLiteral("IPv6"), QStringLiteral("subnet"),
    QStringLiteral("Subnet"), QStringLiteral("GUID"), QStringLiteral("SSID"), QStringLiteral("DHCP"), QStringLiteral("HTTP"), QStringLiteral("IPC"),
    QStringLiteral("SDK"), QStringLiteral("DSP"), QStringLiteral("MAC"), QStringLiteral("QR"), QStringLiteral("XML"), QStringLiteral("ID"),
    QStringLiteral("IP"), QStringLiteral("OK"), QStringLiteral("N/A") };

// Texts that never reach the screen: the window titles of forms that are only ever embedded, and
// the label a user name replaces.
const QSet<QString> neverShown { QStringLiteral("Form"), QStringLiteral("TextLabel"), QStringLiteral("PushButton"), QStringLiteral("BaseDialog"),
    QStringLiteral("BaseTitle"), QStringLiteral("CalendarEdit"), QStringLiteral("CheckWidget") };

// The words of a text to spell, without placeholders, file patterns ("*.png") and version numbers
// ("v3.0"); our own words are taken whole ("IPv4", "N/A"), other words apart from the figures
// joined to them ("Template01") and from the words a slash joins ("Question/Email").
QStringList wordsOf(QString text)
{
    static const QRegularExpression notWords(QStringLiteral("%\\d|%n|\\*\\.?\\w+|\\bv\\d[\\d.]*"));
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}]+(?:['\u2019/-][\\p{L}\\p{N}]+)*"));
    static const QRegularExpression apart(QStringLiteral("[/\\p{N}]+"));
    text.replace(notWords, QStringLiteral(" "));
    QStringList words;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        if (ownWords.contains(found))
            continue;
        for (const QString& part : found.split(apart, Qt::SkipEmptyParts)) {
            if (!ownWords.contains(part))
                words << part;
        }
    }
    return words;
}

struct EnglishRule {
    const char* name;
    QRegularExpression refused;
};

// How English texts write their marks and terms, one way throughout.
const QVector<EnglishRule>& englishRules()
{
    static const QVector<EnglishRule> rules {
        { "a sentence joined without a blank", QRegularExpression(QStringLiteral("[\\p{L})\"][.,;:!?](?=[\\p{L}\\p{N}(%])|\\p{N}[.,;:!?](?=[\\p{L}%])")) },
        { "a figure joined to a word", QRegularExpression(QStringLiteral("\\p{L}%\\d|%\\d\\p{L}")) },
        { "a doubled blank", QRegularExpression(QStringLiteral("  ")) },
        { "a blank before a mark", QRegularExpression(QStringLiteral(" [.,;:!?](?!\\d)")) },
        { "a sentence begun in small letters", QRegularExpression(QStringLiteral("[.!?] \\p{Ll}")) },
        { "a full-width mark", QRegularExpression(QStringLiteral("[\\x{3000}-\\x{303F}\\x{FF01}-\\x{FF5E}]")) },
        { "Wi-Fi spelled otherwise", QRegularExpression(QStringLiteral("(?i:wi[-\\s]?fi)(?<!Wi-Fi)")) },
        { "email spelled otherwise", QRegularExpression(QStringLiteral("(?i:\\be-mail)")) },
        { "cannot written apart", QRegularExpression(QStringLiteral("(?i:\\bcan not\\b)")) },
        { "a result written \"succeed\"", QRegularExpression(QStringLiteral("(?i:\\bsucceed\\b)")) },
    };
    return rules;
}

QStringList ruleFaults(const QString& where, const QString& text)
{
    QStringList faults;
    for (const EnglishRule& rule : englishRules()) {
        if (rule.refused.match(text).hasMatch())
            faults << where + QStringLiteral(": ") + QLatin1String(rule.name) + QStringLiteral(": \"") + text + QLatin1Char('"');
    }
    return faults;
}

// Each English text of the English catalogues with its catalogue and key, without those never shown.
template <typename Visit> void forEachEnglishText(Visit visit)
{
    for (const QString& name : englishCatalogues) {
        const Catalogue committed = readCatalogue(catalogueFolder + name);
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            if (!neverShown.contains(it->text))
                visit(name, it.key(), it->text);
        }
    }
}

// The English texts of the English catalogues, by readable key, without those never shown.
QHash<QString, QString> englishTexts()
{
    QHash<QString, QString> texts;
    forEachEnglishText(
        [&texts](const QString& name, const QString& key, const QString& text) { texts.insert(name + QStringLiteral(": ") + readableKey(key), text); });
    return texts;
}

// Texts the code (or a form's layout) joins one to the next: the context and source of each part in
// turn, an empty context marking text the code (or the layout's gap) adds itself, "(address)" the
// address a device holds.
struct Join {
    QString name;
    QStringList parts;
};

const QVector<Join>& joins()
{
    static const QString code;
    static const QString layoutGap = QStringLiteral(" ");
    static const QVector<Join> joined {
        { QStringLiteral("network parameters, then the cloud"),
            { QStringLiteral("DeviceModifyPage"), QStringLiteral("Setting network parameters succeeded."), QStringLiteral("DeviceModifyPage"),
                QStringLiteral("Enabling Orvant-Connect service Failed.") } },
        { QStringLiteral("the Wi-Fi check, then the error"),
            { QStringLiteral("DeviceModifyPage"), QStringLiteral("Check Failed."), QStringLiteral("DeviceModifyPage"), QStringLiteral("Error%1:time out.") } },
        { QStringLiteral("the key, then the device's reason"),
            { QStringLiteral("VessaTool::ResetPasswordDialog"), QStringLiteral("Get key error."), QStringLiteral("Vessa::VessaHandler"),
                QStringLiteral("Device rejected.") } },
        { QStringLiteral("the GUID file, then the error number"),
            { QStringLiteral("VessaTool::GuidAndQustionDialog"), QStringLiteral("Get GUID file failed."), QStringLiteral("VessaTool::GuidAndQustionDialog"),
                QStringLiteral("(%1)") } },
        { QStringLiteral("the reserved email, then the error number"),
            { QStringLiteral("VessaTool::GuidAndQustionDialog"), QStringLiteral("failed."), code, QStringLiteral("5") } },
        { QStringLiteral("the activation note"),
            { QStringLiteral("DeviceActivePage"), QStringLiteral("Note: please activate"), QStringLiteral("DeviceActivePage"), QStringLiteral("the device"),
                QStringLiteral("DeviceActivePage"), QStringLiteral("to perform other operations") } },
        { QStringLiteral("the Orvant-Connect notice"),
            { QStringLiteral("QOrvantConnect"), QStringLiteral("The Orvant-connect service will require internet access.Please read the "),
                QStringLiteral("QOrvantConnect"), QStringLiteral("\"Terms of Service\""), QStringLiteral("QOrvantConnect"), QStringLiteral("and"),
                QStringLiteral("QOrvantConnect"), QStringLiteral("\"Privacy Policy\""), QStringLiteral("QOrvantConnect"),
                QStringLiteral(" before enabling the service.") } },
        { QStringLiteral("the Calvex notice"),
            { QStringLiteral("QOrvantConnect"), QStringLiteral("The Calvex service will require internet access.Please read the "),
                QStringLiteral("QOrvantConnect"), QStringLiteral("\"Terms of Service\""), QStringLiteral("QOrvantConnect"), QStringLiteral("and"),
                QStringLiteral("QOrvantConnect"), QStringLiteral("\"Privacy Policy\""), QStringLiteral("QOrvantConnect"),
                QStringLiteral(" before enabling the service.") } },
        { QStringLiteral("the about box's name"),
            { QStringLiteral("kelui::DialogAbout"), QStringLiteral("Name: "), QStringLiteral("AboutDialog"), QStringLiteral("VESSA") } },
        { QStringLiteral("the about box's version, then its build"),
            { QStringLiteral("kelui::DialogAbout"), QStringLiteral("Version: "), QStringLiteral("AboutDialog"), QStringLiteral("v3.0.0.50build"), code,
                QStringLiteral("20181022_049") } },
        { QStringLiteral("the toolkit's version, then its build"),
            { QStringLiteral("kelui::DialogAbout"), QStringLiteral(" v2.0.0.3"), QStringLiteral("kelui::DialogAbout"), QStringLiteral(" Build"), code,
                QStringLiteral("20240518") } },
        { QStringLiteral("the service's address, then the attachment"),
            { code, QStringLiteral("(address)"), QStringLiteral("ResetPasswordDialog"), QStringLiteral("as attachment.") } },
        { QStringLiteral("the code sent to the reserved email"),
            { QStringLiteral("ResetPasswordDialog"), QStringLiteral("2.  You will receive a verification code within 5 Min in"), code, layoutGap,
                QStringLiteral("ResetPasswordDialog"), QStringLiteral("your reserved e-mail : "), code, QStringLiteral("(address)"), code, layoutGap,
                QStringLiteral("ResetPasswordDialog"), QStringLiteral("after the request is sent. ") } },
    };
    return joined;
}

// The English texts of the English catalogues by catalogue and context, without those never shown.
QHash<QString, QStringList> englishTextsByContext()
{
    QHash<QString, QStringList> texts;
    forEachEnglishText([&texts](const QString& name, const QString& key, const QString& text) {
        texts[name + QStringLiteral(": ") + key.section(QLatin1Char('\x1f'), 0, 0)] << text;
    });
    return texts;
}

// A text's words in small letters, placeholders among them.
QStringList lowerWords(const QString& text)
{
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}%]+"));
    QStringList words;
    for (auto match = word.globalMatch(text.toLower()); match.hasNext();)
        words << match.next().captured();
    return words;
}

// A label ("Password:") or a title ("Forgot Password"), which ends without a sentence's mark
// whatever its words.
bool labelOrTitle(const QString& text)
{
    if (text.endsWith(QLatin1Char(':')))
        return true;
    static const QRegularExpression word(QStringLiteral("[\\p{L}\\p{N}%'-]+"));
    int words = 0;
    for (auto match = word.globalMatch(text); match.hasNext();) {
        const QString found = match.next().captured();
        ++words;
        if (found.size() >= 4 && !found.at(0).isUpper())
            return false;
    }
    return words >= 2 && !text.endsWith(QLatin1Char('.'));
}

}

/**
 * The committed catalogues against the texts the sources pass through tr() today: a text that
 * is missing from a catalogue, or left unfinished or empty in it, fails here, so a new message
 * cannot reach the program untranslated. The English catalogues are read as English users read
 * them: spelled, and with their marks and terms written one way.
 */
class tst_TranslationCatalogues : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void everySourceTextIsTranslated_data();
    void everySourceTextIsTranslated();
    void chineseWritesOurMarksOneWay_data();
    void chineseWritesOurMarksOneWay();
    void englishIsSpelled();
    void englishWritesOurMarksOneWay();
    void joinedEnglishReadsAsOne_data();
    void joinedEnglishReadsAsOne();
    void everyTranslationKeepsItsPlaceholders_data();
    void everyTranslationKeepsItsPlaceholders();
    void statesReadApart_data();
    void statesReadApart();
    void englishSaysAMessageOneWay();
    void siblingEnglishEndsAlike();
    void englishBlanksOnlyWhereJoined();

private:
    QTemporaryDir m_fresh;
};

void tst_TranslationCatalogues::initTestCase()
{
    QVERIFY(m_fresh.isValid());
    ChildProcess lupdate;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(LUPDATE_PROGRAM));
    lupdate.setProcessEnvironment(environment);
    lupdate.start(QStringLiteral(SOURCE_DIR "/scripts/lupdate.sh"), { m_fresh.path() });
    VERIFY_CHILD(lupdate.finish(120000), lupdate);
    VERIFY_CHILD_EXIT(lupdate, 0);
}

void tst_TranslationCatalogues::everySourceTextIsTranslated_data()
{
    QTest::addColumn<QString>("catalogue");
    QTest::newRow("toolChinese") << QStringLiteral("vessatool_zh.ts");
    QTest::newRow("toolkitChinese") << QStringLiteral("MovraGUIToolkit_zh.ts");
    QTest::newRow("toolEnglish") << QStringLiteral("vessatool_en.ts");
    QTest::newRow("toolkitEnglish") << QStringLiteral("Vantrell_en.ts");
}

void tst_TranslationCatalogues::everySourceTextIsTranslated()
{
    QFETCH(QString, catalogue);
    const Catalogue sources = readCatalogue(m_fresh.filePath(catalogue));
    QVERIFY2(!sources.isEmpty(), "lupdate found no texts in the sources");
    const Catalogue committed = readCatalogue(catalogueFolder + catalogue);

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
        const Catalogue committed = readCatalogue(catalogueFolder + name);
        QVERIFY(!committed.isEmpty());
        for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
            if (pattern.match(it->text).hasMatch())
                faults << name + QStringLiteral(": ") + readableKey(it.key()) + QStringLiteral(" -> ") + it->text;
        }
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// Every word of every English text the tool shows is spelled as the dictionary or our own word
// list spells it, and only acronyms are written in capitals.
void tst_TranslationCatalogues::englishIsSpelled()
{
    const QHash<QString, QString> texts = englishTexts();
    QVERIFY(!texts.isEmpty());
    QHash<QString, QString> firstUse;
    QStringList faults;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        for (const QString& word : wordsOf(*it)) {
            if (word.size() > 1 && word == word.toUpper() && word != word.toLower())
                faults << it.key() + QStringLiteral(": in capitals: ") + word;
            if (!firstUse.contains(word))
                firstUse.insert(word, it.key());
        }
    }
    // A word the dictionary cannot know shows that it is there and in use.
    const QString canary = QStringLiteral("cofigure");
    ChildProcess hunspell;
    hunspell.start(
        QStringLiteral("hunspell"), { QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-i"), QStringLiteral("utf-8"), QStringLiteral("-l") });
    QVERIFY2(hunspell.waitForStarted(), "hunspell is missing: scripts/setup-debian.sh installs it with its en_US dictionary");
    hunspell.write((QStringList(firstUse.keys()) << canary).join(QLatin1Char('\n')).toUtf8() + '\n');
    hunspell.closeWriteChannel();
    VERIFY_CHILD(hunspell.finish(60000), hunspell);
    VERIFY_CHILD_EXIT(hunspell, 0);
    const QStringList unknown = QString::fromUtf8(hunspell.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(unknown.contains(canary), "hunspell's en_US dictionary does not spell: install hunspell-en-us");
    QSet<QString> reported;
    for (const QString& word : unknown) {
        // The dictionary checks a hyphenated word part by part and names the part.
        for (auto it = firstUse.cbegin(); it != firstUse.cend(); ++it) {
            if ((it.key() == word || it.key().split(QLatin1Char('-')).contains(word)) && !reported.contains(it.key())) {
                reported.insert(it.key());
                faults << it.value() + QStringLiteral(": not a word: ") + it.key();
            }
        }
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_TranslationCatalogues::englishWritesOurMarksOneWay()
{
    const QHash<QString, QString> texts = englishTexts();
    QVERIFY(!texts.isEmpty());
    QStringList faults;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it)
        faults += ruleFaults(it.key(), *it);
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_TranslationCatalogues::joinedEnglishReadsAsOne_data()
{
    QTest::addColumn<QStringList>("parts");
    for (const Join& join : joins())
        QTest::newRow(qPrintable(join.name)) << join.parts;
}

// Texts the code joins one to the next read as one text in the English the tool installs.
void tst_TranslationCatalogues::joinedEnglishReadsAsOne()
{
    QFETCH(QStringList, parts);
    QVERIFY(parts.size() % 2 == 0);
    const QString folder = qEnvironmentVariable("VESSA_RUN_DIR") + QStringLiteral("/translations/");
    QTranslator tool;
    QTranslator toolkit;
    QVERIFY(tool.load(folder + QStringLiteral("vessatool_en.qm")));
    QVERIFY(toolkit.load(folder + QStringLiteral("Vantrell_en.qm")));
    QString joined;
    for (int part = 0; part < parts.size(); part += 2) {
        const QByteArray context = parts.at(part).toUtf8();
        const QByteArray source = parts.at(part + 1).toUtf8();
        if (context.isEmpty()) {
            joined += parts.at(part + 1);
            continue;
        }
        // Asked as the tool asks them: the toolkit's catalogue, installed last, first.
        QString text = toolkit.translate(context.constData(), source.constData());
        if (text.isEmpty())
            text = tool.translate(context.constData(), source.constData());
        QVERIFY2(!text.isEmpty(), qPrintable(QStringLiteral("no English for ") + parts.at(part) + QStringLiteral(" | ") + parts.at(part + 1)));
        joined += text;
    }
    const QStringList faults = ruleFaults(QStringLiteral("joined"), joined);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_TranslationCatalogues::everyTranslationKeepsItsPlaceholders_data() { everySourceTextIsTranslated_data(); }

// What the code fills in (an error code, a count, a name) shows in every language: a translation
// holds each placeholder of its source as often as the source does.
void tst_TranslationCatalogues::everyTranslationKeepsItsPlaceholders()
{
    QFETCH(QString, catalogue);
    const Catalogue committed = readCatalogue(catalogueFolder + catalogue);
    QVERIFY(!committed.isEmpty());
    static const QRegularExpression placeholder(QStringLiteral("%L?\\d{1,2}|%n"));
    const auto placeholders = [](const QString& text) {
        QStringList found;
        for (auto match = placeholder.globalMatch(text); match.hasNext();)
            found << match.next().captured().remove(QLatin1Char('L'));
        found.sort();
        return found;
    };
    QStringList faults;
    for (auto it = committed.cbegin(); it != committed.cend(); ++it) {
        if (it->empty)
            continue;
        const QString source = it.key().section(QLatin1Char('\x1f'), 1, 1);
        if (placeholders(it->text) != placeholders(source))
            faults << readableKey(it.key()) + QStringLiteral(" -> ") + it->text;
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// One message reads one way wherever the tool shows it: texts alike but for their capitals or
// their final full stop ("Not Supported", "Not supported.") are written alike. A table's state
// may read as the sentence a message makes of it ("Activated", "Activated."), and a part of a
// joined text begins or goes on as a sentence ("reserved email: " against the label).
void tst_TranslationCatalogues::englishSaysAMessageOneWay()
{
    static const QSet<QString> statesAlsoSaid { QStringLiteral("activated") };
    QSet<QString> joinedParts;
    for (const Join& join : joins()) {
        for (int part = 0; part + 1 < join.parts.size(); part += 2) {
            if (!join.parts.at(part).isEmpty())
                joinedParts << join.parts.at(part) + QLatin1Char('\x1f') + join.parts.at(part + 1);
        }
    }
    QHash<QString, QSet<QString>> forms;
    QHash<QString, QStringList> where;
    forEachEnglishText([&](const QString& name, const QString& key, const QString& english) {
        const QString text = english.trimmed();
        if (text.isEmpty() || joinedParts.contains(key.section(QLatin1Char('\x1f'), 0, 1)))
            return;
        QString message = text.toLower();
        if (message.endsWith(QLatin1Char('.')))
            message.chop(1);
        if (statesAlsoSaid.contains(message))
            return;
        forms[message] << text;
        where[message] << name + QStringLiteral(": ") + readableKey(key);
    });
    QStringList faults;
    for (auto it = forms.cbegin(); it != forms.cend(); ++it) {
        if (it->size() > 1) {
            QStringList written(it->cbegin(), it->cend());
            written.sort();
            QStringList places = where.value(it.key());
            places.sort();
            faults << written.join(QStringLiteral(" / ")) + QStringLiteral(" in ") + places.join(QStringLiteral(", "));
        }
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void tst_TranslationCatalogues::statesReadApart_data()
{
    // A context and the source texts of the states one place shows, one of them at a time.
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("context");
    QTest::addColumn<QStringList>("states");
    const QString tableContext = QStringLiteral("VessaTool::DeviceInfoModel");
    const QVector<QPair<QByteArray, QPair<QString, QStringList>>> places {
        { "the device table's activation", { tableContext, { QStringLiteral("Activated"), QStringLiteral("Not activated") } } },
        { "the device table's yes and no", { tableContext, { QStringLiteral("Yes"), QStringLiteral("No"), QStringLiteral("N/A") } } },
        { "the device table's on and off", { tableContext, { QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("N/A") } } },
        { "the result page's on and off",
            { QStringLiteral("DeviceModifyResultPage"), { QStringLiteral("ON"), QStringLiteral("OFF"), QStringLiteral("N/A") } } },
        { "a device's result",
            { QStringLiteral("DeviceModifyPage"),
                { QStringLiteral("Succeed"), QStringLiteral("Not Support."), QStringLiteral("Time out."), QStringLiteral("Device deny."),
                    QStringLiteral("Error%1:others") } } },
    };
    for (const QString& catalogue : { QStringLiteral("vessatool_en.ts"), QStringLiteral("vessatool_zh.ts") }) {
        for (const auto& place : places)
            QTest::newRow(catalogue.toLatin1() + ": " + place.first) << catalogue << place.second.first << place.second.second;
    }
}

// Each state a place shows reads unlike the others in every language: "Active" for both
// "Activated" and "Not activated" would tell a user nothing.
void tst_TranslationCatalogues::statesReadApart()
{
    QFETCH(QString, catalogue);
    QFETCH(QString, context);
    QFETCH(QStringList, states);
    const Catalogue committed = readCatalogue(catalogueFolder + catalogue);
    QHash<QString, QString> stateOf;
    for (const QString& state : states) {
        const auto found = committed.constFind(messageKey(context, state, QString()));
        QVERIFY2(found != committed.cend() && !found->empty, qPrintable(QStringLiteral("no translation of ") + context + QStringLiteral(" | ") + state));
        const QString shown = found->text.trimmed().toCaseFolded();
        QVERIFY2(!stateOf.contains(shown), qPrintable(QStringLiteral("\"%1\" and \"%2\" both read \"%3\"").arg(stateOf.value(shown), state, found->text)));
        stateOf.insert(shown, state);
    }
}

// Sibling messages of one form end alike: two sentences that begin and end with the same words
// ("Export completed.", "Export failed."), or one of which ends with the other's words
// ("Succeeded.", "Partly succeeded."; "Timed out.", "Error %1: timed out."), both end with a full
// stop or both without one. Labels and titles end without marks of their own.
void tst_TranslationCatalogues::siblingEnglishEndsAlike()
{
    const auto finalMark = [](const QString& text) {
        const QChar last = text.at(text.size() - 1);
        return QStringLiteral(".?!").contains(last) ? last : QChar();
    };
    const QHash<QString, QStringList> contexts = englishTextsByContext();
    QVERIFY(!contexts.isEmpty());
    QStringList faults;
    for (auto context = contexts.cbegin(); context != contexts.cend(); ++context) {
        QStringList sentences;
        for (const QString& text : *context) {
            const QString trimmed = text.trimmed();
            if (!trimmed.isEmpty() && !labelOrTitle(trimmed) && !lowerWords(trimmed).isEmpty() && !sentences.contains(trimmed))
                sentences << trimmed;
        }
        sentences.sort();
        for (int first = 0; first < sentences.size(); ++first) {
            for (int second = first + 1; second < sentences.size(); ++second) {
                const QString& one = sentences.at(first);
                const QString& other = sentences.at(second);
                const QStringList oneWords = lowerWords(one);
                const QStringList otherWords = lowerWords(other);
                const QStringList& shorter = oneWords.size() <= otherWords.size() ? oneWords : otherWords;
                const QStringList& longer = oneWords.size() <= otherWords.size() ? otherWords : oneWords;
                const bool sameBounds = shorter.size() > 1 && oneWords.first() == otherWords.first() && oneWords.last() == otherWords.last();
                const bool endsWithTheOther = longer.mid(longer.size() - shorter.size()) == shorter;
                if ((sameBounds || endsWithTheOther) && finalMark(one) != finalMark(other))
                    faults << context.key() + QStringLiteral(": \"") + one + QStringLiteral("\" against \"") + other + QLatin1Char('"');
            }
        }
    }
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// An English text begins or ends with a blank only where the code joins it to a text before or
// after it, as the table of joined texts tells: a blank elsewhere shows as a gap in a label or a
// message ("Network parameters set. " alone).
void tst_TranslationCatalogues::englishBlanksOnlyWhereJoined()
{
    QSet<QString> followed;
    QSet<QString> preceded;
    for (const Join& join : joins()) {
        for (int part = 0; part + 1 < join.parts.size(); part += 2) {
            const QString key = messageKey(join.parts.at(part), join.parts.at(part + 1), QString());
            if (part + 2 < join.parts.size())
                followed << key;
            if (part > 0)
                preceded << key;
        }
    }
    QStringList faults;
    int read = 0;
    forEachEnglishText([&](const QString& name, const QString& key, const QString& text) {
        ++read;
        if (text.trimmed().isEmpty())
            return;
        if (text.at(0).isSpace() && !preceded.contains(key))
            faults << name + QStringLiteral(": ") + readableKey(key) + QStringLiteral(": begins with a blank: \"") + text + QLatin1Char('"');
        if (text.at(text.size() - 1).isSpace() && !followed.contains(key))
            faults << name + QStringLiteral(": ") + readableKey(key) + QStringLiteral(": ends with a blank: \"") + text + QLatin1Char('"');
    });
    QVERIFY(read > 0);
    faults.sort();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

QTEST_GUILESS_MAIN(tst_TranslationCatalogues)
#include "ChildProcess.h"
#include "tst_TranslationCatalogues.moc"
