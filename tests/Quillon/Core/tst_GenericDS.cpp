/*
 * Checks an XML-backed store through its public handles: building, searching and changing
 * elements, then saving to disk and reading back. Most cases write a file into one temporary
 * folder, load it into a store, and compare values or exact bytes, so the layout the store writes
 * is itself under test. Limits are tested from both sides: a document at a cap must survive a
 * round trip unchanged, while one past it is refused on loading and again on saving. The remaining
 * cases cover the sharing of a document between handles, the cost of walking children, and saves
 * that fail and must leave the old file as it was.
 */
#include "Core/GenericDS.h"
#include "FileContent.h"
#include "FullDisk.h"
#include "SiblingSteps.h"
#include "SpecialFiles.h"

#include "Core/File.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>

namespace {

// Mixes characters that GB2312 holds with one that it lacks, so a single value takes both the
// encoded path and the character reference path.
const QString chineseAndEmoji = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 \xf0\x9f\x98\x80");

// An element with the attributes a000, a001 ... in the order the store writes them.
QByteArray elementWithAttributes(int count)
{
    // Padding to three digits makes alphabetical and numeric order agree up to a999. Larger
    // numbers are not cut, so names stay distinct even for 20,000 attributes.
    QByteArray element = "<Root";
    for (int i = 0; i < count; ++i)
        element += " a" + QByteArray::number(i).rightJustified(3, '0') + "=\"\"";
    // The result starts with the five characters "<Root", which callers rely on when they cut them
    // off or replace the name.
    return element + "/>\n";
}

// A root holding that many empty elements, one a line.
QByteArray rootWithSiblings(int count) { return "<Root>\n" + QByteArray("<a/>\n").repeated(count) + "</Root>\n"; }

// A root whose start tag is that long, from its "<" to its ">".
QByteArray rootTagOfLength(int length) { return "<Root a=\"" + QByteArray(length - 12, 'x') + "\"/>\n"; }

// Root { A { Value }, Value }
kelui::GenericDS nestedValues()
{
    // The same name occurs at two depths with different texts, so a test can tell from the value
    // which of the two a search or removal reached. The deeper one comes first in document order.
    kelui::GenericDS store;
    store.loadXmlString("<Root><A><Value>inner</Value></A><Value>direct</Value></Root>");
    return store;
}

}

class tst_GenericDS : public QObject {
    Q_OBJECT

public:
    enum class Obstacle { None, OldFile, ReadOnlyFile, Folder };
    // Registers the enum with Qt's meta-type system, which lets it travel through a test data
    // column and QFETCH.
    Q_ENUM(Obstacle)

private Q_SLOTS:
    // Qt Test calls this slot before the others and skips them all if it fails. A slot ending in
    // _data supplies the rows for the slot with the same name before the suffix.
    void initTestCase();

    void createdRootIsWrittenInGb2312Layout();
    void textBeyondGb2312RoundTripsAsReferences_data();
    void textBeyondGb2312RoundTripsAsReferences();
    void declaredUtf8StaysUtf8();
    void documentWithoutDeclarationIsWrittenAsUtf8();
    void specialCharactersRoundTrip();
    void blankValuesRoundTrip();

    void missingChildGivesNullHandle();
    void childByNameSearchesDescendants();
    void removeChildByNameRemovesDirectChildOnly();
    void removeChildByIndex();
    void setValueKeepsChildElements();
    void getValueLeavesArgumentWithoutText();
    void copiesShareDocumentAndElement();
    void walkingChildrenTakesOneStepEach();
    void childrenFollowChangesThroughAnyHandle();

    void unreadableFileIsFalse();
    void readsOnlyRegularFilesUpToTheCap_data();
    void readsOnlyRegularFilesUpToTheCap();
    void lineEndsAreLeftToTheParser();
    void malformedFileIsEmptyAndLogged();
    void hostileFileIsRefused_data();
    void hostileFileIsRefused();
    void loadedFileIsSavedBackEqual_data();
    void loadedFileIsSavedBackEqual();
    void documentPastTheCapsIsNotSaved_data();
    void documentPastTheCapsIsNotSaved();
    void readsTheEncodingItDeclares_data();
    void readsTheEncodingItDeclares();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void fullDiskKeepsOldFile_data();
    void fullDiskKeepsOldFile();

private:
    QString path(const QString& name) const { return m_folder.filePath(name); }

    // Lives as long as the test object, so files outlast the function that wrote them. A new test
    // needs its own file names, and missing.xml and the folder named missing must stay uncreated,
    // because other tests count on their absence.
    QTemporaryDir m_folder;
};

void tst_GenericDS::initTestCase() { QVERIFY(m_folder.isValid()); }

void tst_GenericDS::createdRootIsWrittenInGb2312Layout()
{
    kelui::GenericDS store;
    QVERIFY(store.CreateASRoot("Root"));
    // Each CreateChild returns a handle on the new element in the same document, so the chain ends
    // by setting the text of Value while store still stands on the root.
    QVERIFY(store.CreateChild("Key").CreateChild("Value").SetValue("1"));
    QVERIFY(store.SaveXML(path("created.xml")));

    // The layout puts each tag on its own line without indentation, but keeps an element that
    // holds only text on one line, since added blanks would become part of its value.
    QCOMPARE(readAll(path("created.xml")),
        QByteArray("<?xml version=\"1.0\" encoding=\"GB2312\"?>\n"
                   "<Root>\n"
                   "<Key>\n"
                   "<Value>1</Value>\n"
                   "</Key>\n"
                   "</Root>\n"));
}

void tst_GenericDS::textBeyondGb2312RoundTripsAsReferences_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("reference");

    const QString chinese = QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 ");
    // The emoji lies beyond the 16-bit range and takes two QChars in a QString. The writer has to
    // join them into one reference, &#x1f600;, and not write one for each half.
    QTest::newRow("emoji") << chineseAndEmoji << QByteArray("&#x1f600;");
    QTest::newRow("letter outside GB2312") << chinese + QStringLiteral("\u00df") << QByteArray("&#xdf;");
}

void tst_GenericDS::textBeyondGb2312RoundTripsAsReferences()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, reference);

    kelui::GenericDS store;
    store.CreateASRoot("Root");
    kelui::GenericDS value = store.CreateChild("Value");
    value.SetValue(text);
    value.SetAttribute("name", text);
    QVERIFY(store.SaveXML(path("gb2312.xml")));

    const QByteArray bytes = readAll(path("gb2312.xml"));
    // Only the part that GB2312 can hold goes through the codec here. The reference is plain ASCII
    // and follows it unencoded, in the attribute as well as in the text.
    const QByteArray gbk = QTextCodec::codecForName("GB2312")->fromUnicode(QString::fromUtf8("\xe4\xb8\xad\xe6\x96\x87 "));
    QVERIFY2(bytes.contains("<Value name=\"" + gbk + reference + "\">" + gbk + reference + "</Value>"), bytes.constData());
    // A question mark is what a Qt codec puts in place of a character it cannot encode, so finding
    // one before the end tag would mean that the text was lost.
    QVERIFY(!bytes.contains('?' + QByteArray("</Value>")));

    kelui::GenericDS loaded;
    QVERIFY(loaded.loadXML(path("gb2312.xml")));
    QCOMPARE(loaded.GetChild(0).GetValue(), text);
    QCOMPARE(loaded.GetChild(0).GetAttribute("name"), text);

    // Saving what was just loaded must give the same bytes, so repeated load and save cycles
    // neither escape the references again nor turn them into something else.
    QVERIFY(loaded.SaveXML(path("gb2312-again.xml")));
    QCOMPARE(readAll(path("gb2312-again.xml")), bytes);
}

void tst_GenericDS::declaredUtf8StaysUtf8()
{
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<Value>" + chineseAndEmoji.toUtf8() + "</Value>\n<Empty/>\n</Root>\n";
    QVERIFY(writeAll(path("utf8.xml"), content));

    kelui::GenericDS store;
    QVERIFY(store.loadXML(path("utf8.xml")));
    // With UTF-8 declared, the emoji needs no reference: it is read from its raw bytes and written
    // back as the same bytes.
    QCOMPARE(store.GetChild(0).GetValue(), chineseAndEmoji);
    QVERIFY(store.SaveXML(path("utf8-again.xml")));
    QCOMPARE(readAll(path("utf8-again.xml")), content);
}

void tst_GenericDS::documentWithoutDeclarationIsWrittenAsUtf8()
{
    kelui::GenericDS store;
    // No declaration is added on saving. UTF-8 is what XML assumes in that case, so the file
    // remains readable without one.
    QVERIFY(store.loadXmlString("<Root><Value>" + chineseAndEmoji + "</Value></Root>"));
    QVERIFY(store.SaveXML(path("plain.xml")));
    QCOMPARE(readAll(path("plain.xml")), "<Root>\n<Value>" + chineseAndEmoji.toUtf8() + "</Value>\n</Root>\n");
}

void tst_GenericDS::specialCharactersRoundTrip()
{
    // An XML parser turns \r\n in text into \n, and a raw tab or line break in an attribute into a
    // space. The value can only come back equal if the writer escapes these characters as well as
    // the markup ones.
    const QString text = "a < b && c > d ]]> \"quoted\"\r\n\ttab";
    kelui::GenericDS store;
    store.CreateASRoot("Root");
    store.SetAttribute("text", text);
    store.CreateChild("Value").SetValue(text);
    QVERIFY(store.SaveXML(path("special.xml")));

    kelui::GenericDS loaded;
    QVERIFY(loaded.loadXML(path("special.xml")));
    QCOMPARE(loaded.GetAttribute("text"), text);
    QCOMPARE(loaded.GetChild(0).GetValue(), text);
}

void tst_GenericDS::blankValuesRoundTrip()
{
    // Blanks between elements are layout; blanks that are an element's whole content are its value.
    const QByteArray content = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Root>\n<Sp> </Sp>\n<Tab>\t\t</Tab>\n<Empty/>\n</Root>\n";
    QVERIFY(writeAll(path("blanks.xml"), content));

    kelui::GenericDS store;
    QVERIFY(store.loadXML(path("blanks.xml")));
    QCOMPARE(store.GetChildrenCount(), 3);
    QCOMPARE(store.GetChild(0).GetValue(), QStringLiteral(" "));
    QCOMPARE(store.GetChild(1).GetValue(), QStringLiteral("\t\t"));
    QVERIFY(store.SaveXML(path("blanks-again.xml")));
    QCOMPARE(readAll(path("blanks-again.xml")), content);

    kelui::GenericDS fromString;
    QVERIFY(fromString.loadXmlString("<Root> <Sp> </Sp> </Root>"));
    QCOMPARE(fromString.GetChild(0).GetValue(), QStringLiteral(" "));
    // The blanks around Sp are layout and do not count as text of the root, so there is no value
    // to fetch and the call returns false.
    QString rootValue;
    QVERIFY(!fromString.GetValue(rootValue));
}

void tst_GenericDS::missingChildGivesNullHandle()
{
    kelui::GenericDS store;
    store.loadXmlString("<Root><A/>text<B/></Root>");
    QCOMPARE(store.GetChildrenCount(), 2);
    // Indexes count elements only: the text between A and B is skipped, which makes B child 1 and
    // not child 2.
    QCOMPARE(store.GetChild(1).GetName(), QString("B"));

    // An index past the end gives a null handle instead of failing. Reads on it return empty or
    // the given default, writes return false, and creating a child yields another null handle and
    // leaves the document alone, so chained calls need no check in between.
    kelui::GenericDS missing = store.GetChild(5);
    QCOMPARE(missing.GetName(), QString());
    QVERIFY(!missing.SetValue("x"));
    QVERIFY(!missing.SetAttribute("a", "1"));
    QCOMPARE(missing.GetAttribute("a", "default"), QString("default"));
    QCOMPARE(missing.GetChildrenCount(), 0);
    QCOMPARE(missing.CreateChild("C").GetName(), QString());
    QCOMPARE(store.GetChildrenCount(), 2);
}

void tst_GenericDS::childByNameSearchesDescendants()
{
    kelui::GenericDS store = nestedValues();
    // The search goes depth first in document order, so the Value inside A is found before the
    // direct child of the same name.
    QCOMPARE(store.GetChildByName("Value").GetValue(), QString("inner"));
    QVERIFY(store.hasChild("Value"));
    // The element itself is not part of its own search: a Value without descendants finds no
    // Value, and the root does not find Root.
    QVERIFY(!store.GetChild(0).GetChildByName("Value").GetChildByName("Value").GetName().size());
    QVERIFY(!store.hasChild("Root"));
}

void tst_GenericDS::removeChildByNameRemovesDirectChildOnly()
{
    kelui::GenericDS store = nestedValues();
    QVERIFY(store.RemoveChild("Value"));
    QCOMPARE(store.GetChildrenCount(), 2);
    QCOMPARE(store.GetChildByName("Value").GetValue(), QString("inner"));

    // A is removed together with the Value inside it, which leaves the direct Value as the first
    // match.
    QVERIFY(store.RemoveChild("A"));
    QCOMPARE(store.GetChildrenCount(), 1);
    QCOMPARE(store.GetChildByName("Value").GetValue(), QString("direct"));
}

void tst_GenericDS::removeChildByIndex()
{
    kelui::GenericDS store = nestedValues();
    // Two children have the indexes 0 and 1, so 2 is just past the end and must change nothing.
    QVERIFY(!store.RemoveChild(2));
    QVERIFY(store.RemoveChild(1));
    QCOMPARE(store.GetChildrenCount(), 1);
    QCOMPARE(store.GetChild(0).GetName(), QString("A"));
    // The innermost Value holds only text, and text is not a child that an index can reach.
    QVERIFY(!store.GetChild(0).GetChild(0).RemoveChild(0));
}

void tst_GenericDS::setValueKeepsChildElements()
{
    kelui::GenericDS store;
    store.loadXmlString("<Root>old<Child/></Root>");
    // Only the text is replaced. Clearing all child nodes to set a value would also delete Child.
    QVERIFY(store.SetValue("new"));
    QCOMPARE(store.GetValue(), QString("new"));
    QCOMPARE(store.GetChildrenCount(), 1);

    kelui::GenericDS child = store.GetChild(0);
    // Child starts without any text, so here the text has to be added and not replaced.
    QVERIFY(child.SetValue("added"));
    QCOMPARE(child.GetValue(), QString("added"));
}

void tst_GenericDS::getValueLeavesArgumentWithoutText()
{
    kelui::GenericDS store = nestedValues();
    QString value = "untouched";
    // The root has text only in its descendants, which does not count as its own. The false return
    // leaves the argument alone, so a caller can preset a default there.
    QVERIFY(!store.GetValue(value));
    QCOMPARE(value, QString("untouched"));
    QVERIFY(!kelui::GenericDS().GetValue(value));
    QCOMPARE(store.GetValue(), QString());
}

void tst_GenericDS::copiesShareDocumentAndElement()
{
    kelui::GenericDS store;
    // The copy is taken before there is any root, yet it sees the root created later. Copies share
    // their state and do not merely point at the same element, so a load through one also moves
    // the other to the new root.
    kelui::GenericDS copy = store;
    store.CreateASRoot("Root");
    QCOMPARE(copy.GetName(), QString("Root"));

    QVERIFY(copy.loadXmlString("<Other/>"));
    QCOMPARE(store.GetName(), QString("Other"));
}

void tst_GenericDS::walkingChildrenTakesOneStepEach()
{
    constexpr int Keys = 3000;
    kelui::GenericDS store;
    // Text after each Key doubles the nodes under the root: 3000 elements and 3000 texts make 6000
    // siblings.
    QVERIFY(store.loadXmlString(QStringLiteral("<Root>") + QStringLiteral("<Key><Value>1</Value></Key>text").repeated(Keys) + QStringLiteral("</Root>")));
    // Set to zero after loading, so that only the walk below is measured.
    SiblingSteps::count() = 0;
    int values = 0;
    for (int i = 0; i < store.GetChildrenCount(); ++i)
        values += store.GetChild(i).GetChildByName(QStringLiteral("Value")).GetValue().toInt();
    QCOMPARE(values, Keys);
    // The limit of 6000 steps allows one pass over the siblings. Starting again from the first
    // child for each index would take about 2 + 4 + ... + 6000, some nine million steps.
    QVERIFY2(SiblingSteps::count() <= 2 * Keys, qPrintable(QString::number(SiblingSteps::count())));
    QCOMPARE(store.GetChild(Keys - 1).GetName(), QString("Key"));
    // One past the last index and a negative index both give a null handle.
    QCOMPARE(store.GetChild(Keys).GetName(), QString());
    QCOMPARE(store.GetChild(-1).GetName(), QString());
}

void tst_GenericDS::childrenFollowChangesThroughAnyHandle()
{
    kelui::GenericDS store;
    QVERIFY(store.loadXmlString("<Root><A/><B/></Root>"));
    // Reading a child first matters: the store may now hold a list of children, and each change
    // below must make such a list follow, whichever handle the change came through.
    QCOMPARE(store.GetChild(1).GetName(), QString("B"));

    kelui::GenericDS copy = store;
    QVERIFY(copy.RemoveChild(0));
    QCOMPARE(store.GetChildrenCount(), 1);
    QCOMPARE(store.GetChild(0).GetName(), QString("B"));

    // This handle was taken while B had no children, and its count of 0 is read before the change.
    // The new child has to show up both here and on the path from the root.
    kelui::GenericDS child = store.GetChild(0);
    QCOMPARE(child.GetChildrenCount(), 0);
    child.CreateChild("Inner");
    QCOMPARE(child.GetChildrenCount(), 1);
    QCOMPARE(store.GetChildrenCount(), 1);
    QCOMPARE(store.GetChild(0).GetChild(0).GetName(), QString("Inner"));

    // Another handle on the same element, not a copy.
    kelui::GenericDS sameElement = store.GetChild(0);
    QCOMPARE(sameElement.GetChildrenCount(), 1);
    QVERIFY(child.RemoveChild("Inner"));
    QCOMPARE(sameElement.GetChildrenCount(), 0);

    store.GetChild(0).CreateChild("Deeper").CreateChild("C");
    QCOMPARE(child.GetChild(0).GetName(), QString("Deeper"));
    // Handles on the removed element still exist at this point. The parent's count must drop
    // regardless of them.
    QVERIFY(copy.RemoveChild("B"));
    QCOMPARE(store.GetChildrenCount(), 0);
    copy.CreateChild("D");
    QCOMPARE(store.GetChild(0).GetName(), QString("D"));

    // Loading replaces the whole document, so children remembered for the old root must not appear
    // under the new one. The same is then checked for loading from a file.
    QVERIFY(copy.loadXmlString("<Other><E/><F/><G/></Other>"));
    QCOMPARE(store.GetChildrenCount(), 3);
    QCOMPARE(store.GetChild(2).GetName(), QString("G"));
    QVERIFY(writeAll(path("children.xml"), "<Third><H/></Third>"));
    QVERIFY(copy.loadXML(path("children.xml")));
    QCOMPARE(store.GetChildrenCount(), 1);
    QCOMPARE(store.GetChild(0).GetName(), QString("H"));

    // Values are no elements: setting one keeps the list.
    SiblingSteps::count() = 0;
    // The children were read just above, so their list is already there. Zero steps shows that
    // setting a value did not discard it.
    store.GetChild(0).SetValue("v");
    QCOMPARE(store.GetChild(0).GetValue(), QString("v"));
    QCOMPARE(SiblingSteps::count(), qint64(0));
}

void tst_GenericDS::unreadableFileIsFalse()
{
    kelui::GenericDS store = nestedValues();
    // A file that cannot be read gives false and leaves the loaded document in place, as the two
    // remaining children show. A file that is read but does not parse behaves differently: it
    // empties the store.
    QVERIFY(!store.loadXML(path("missing.xml")));
    QVERIFY(!store.loadXML(QString()));
    QCOMPARE(store.GetChildrenCount(), 2);
}

void tst_GenericDS::readsOnlyRegularFilesUpToTheCap_data() { addSpecialFileRows(); }

void tst_GenericDS::readsOnlyRegularFilesUpToTheCap()
{
    QFETCH(SpecialFile, kind);
    QFETCH(bool, read);
    const QString file = path("kinds.xml");
    const SpecialFileAt special(kind, file, "<Loaded><Key/></Loaded>\n", kelui::File::DocumentLimit, '\n');
    QVERIFY(special.isMade());
    kelui::GenericDS store = nestedValues();
    expectRefusal(kind, read, QStringLiteral("kinds.xml"));
    QCOMPARE(store.loadXML(file), read);
    // A refused file leaves the earlier Root with its two children. One that is read replaces it
    // with Loaded and its single child.
    QCOMPARE(store.GetName(), read ? QString("Loaded") : QString("Root"));
    QCOMPARE(store.GetChildrenCount(), read ? 1 : 2);
}

void tst_GenericDS::lineEndsAreLeftToTheParser()
{
    QVERIFY(writeAll(path("lines.xml"), "<Root>\r\n<A>one\r\ntwo</A>\r\n<B>three\rfour</B>\r\n<C a=\"x\ry\"/>\r\n</Root>\r\n"));
    kelui::GenericDS store;
    QVERIFY(store.loadXML(path("lines.xml")));
    // XML has the parser turn both \r\n and a lone \r into \n in text, and a raw line break in an
    // attribute into a space. Any conversion by the store beforehand could alter these results.
    QCOMPARE(store.GetChild(0).GetValue(), QString("one\ntwo"));
    QCOMPARE(store.GetChild(1).GetValue(), QString("three\nfour"));
    QCOMPARE(store.GetChild(2).GetAttribute("a"), QString("x y"));
}

void tst_GenericDS::malformedFileIsEmptyAndLogged()
{
    QVERIFY(writeAll(path("plain.txt"), "This is plain text, not XML."));
    kelui::GenericDS store = nestedValues();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("plain\\.txt does not parse at line 1, column \\d+: .+"));
    // Loading returns true because the file could be read. That it did not parse shows only in the
    // warning and the empty store, so a caller that must know has to check for a root name.
    // Parsing from a string returns false instead.
    QVERIFY(store.loadXML(path("plain.txt")));
    QCOMPARE(store.GetChildrenCount(), 0);
    QCOMPARE(store.GetName(), QString());

    QVERIFY(!kelui::GenericDS().loadXmlString("This is plain text, not XML."));
}

void tst_GenericDS::hostileFileIsRefused_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");
    // 60,000 levels once overflowed the writer's stack and took the parser minutes.
    QTest::newRow("nested 60000 deep") << QByteArray("<a>").repeated(60000) + QByteArray("</a>").repeated(60000) << "elements nested deeper than 256 levels";
    QTest::newRow("nested 257 deep") << QByteArray("<a>").repeated(257) + QByteArray("</a>").repeated(257) << "elements nested deeper than 256 levels";
    // Would load as U+FFFD and be written as another name.
    QTest::newRow("undecodable byte in tag") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<R\xffoot/>\n") << "incorrectly encoded";
    // Without a declaration XML takes the bytes as UTF-8, where 0xfe never occurs.
    QTest::newRow("undecodable byte in attribute") << QByteArray("<Root a\xfe=\"1\"/>\n") << "incorrectly encoded";
    // Reading 20,000 attributes of one element, a 189 KB file, took 14 s, and writing them as long.
    QTest::newRow("20000 attributes") << elementWithAttributes(20000) << "an element with more than 256 attributes";
    QTest::newRow("257 attributes") << elementWithAttributes(kelui::GenericDS::MaxAttributes + 1) << "an element with more than 256 attributes";
    QTest::newRow("start tag past its cap") << rootTagOfLength(kelui::GenericDS::MaxStartTagLength + 1) << "a start tag longer than 65536 characters";
    // Dropping "<Root" from the generated element leaves its 256 attributes to follow b, which
    // makes 257. A count that stopped at the quoted ">" would see only one and let the element
    // through.
    QTest::newRow("\">\" in a value does not end the tag")
        << "<Root b=\">\"" + elementWithAttributes(kelui::GenericDS::MaxAttributes).mid(5) << "an element with more than 256 attributes";
    // A million empty siblings, 4 MB, took 513 MB.
    QTest::newRow("million siblings") << "<Root>" + QByteArray("<a/>").repeated(1000000) + "</Root>"
                                      << "more than 100000 elements, attributes and other nodes";
    // The root counts too: 100,000 children and the root make 100,001 nodes.
    QTest::newRow("one node past the cap") << rootWithSiblings(kelui::GenericDS::MaxNodes) << "more than 100000 elements, attributes and other nodes";
    // Each E brings 200 attributes, and 100000 / 200 = 500 of them give 100,000 attributes. With
    // the 500 elements and the root that is 100,501 nodes, although the elements alone number only
    // 501.
    QTest::newRow("attributes count as nodes") << "<Root>\n" + elementWithAttributes(200).replace("Root", "E").repeated(kelui::GenericDS::MaxNodes / 200)
            + "</Root>\n"
                                               << "more than 100000 elements, attributes and other nodes";
    // Entities and declared attribute defaults add what no reading of the text sees.
    QTest::newRow("entity declaration") << QByteArray("<!DOCTYPE Root [<!ENTITY e \"<a/><a/>\">]>\n<Root>&e;&e;</Root>\n")
                                        << "a document type declaration with an internal subset";
    // The first mark tells the encoding. The second is then an ordinary character ahead of the
    // root, where XML allows no text.
    QTest::newRow("second byte order mark") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf<Root/>\n") << "";
    QTest::newRow("attribute defaults") << QByteArray("<!DOCTYPE Root [<!ATTLIST a x CDATA \"1\" y CDATA \"2\">]>\n<Root><a/></Root>\n")
                                        << "a document type declaration with an internal subset";
}

void tst_GenericDS::hostileFileIsRefused()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);
    QVERIFY(writeAll(path("hostile.xml"), content));
    kelui::GenericDS store = nestedValues();
    // Qt Test fails a function whose announced message never arrives, so this line also demands
    // the warning.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("hostile\\.xml does not parse at line \\d+, column \\d+: .*" + QRegularExpression::escape(reason)));
    QVERIFY(store.loadXML(path("hostile.xml")));
    QCOMPARE(store.GetName(), QString());
    // A refusal leaves an empty store that still works: it can be saved over the refused file, and
    // the result can be loaded again.
    QVERIFY(store.SaveXML(path("hostile.xml")));
    QVERIFY(store.loadXML(path("hostile.xml")));
}

void tst_GenericDS::loadedFileIsSavedBackEqual_data()
{
    QTest::addColumn<QByteArray>("content");
    // Each in the layout that the store writes.
    QTest::newRow("nested 256 deep") << QByteArray("<a>\n").repeated(255) + "<a/>\n" + QByteArray("</a>\n").repeated(255);
    QTest::newRow("namespace prefix") << QByteArray("<c:Root xmlns:c=\"urn:x\">\n<c:Column c:index=\"2\"/>\n</c:Root>\n");
    QTest::newRow("default namespace") << QByteArray("<Root xmlns=\"urn:x\">\n<Column/>\n</Root>\n");
    // No line break may be put between the instruction and the text, since it would become part of
    // the text.
    QTest::newRow("text after instruction") << QByteArray("<Root>\n<?do it?>text</Root>\n");
    QTest::newRow("256 attributes") << elementWithAttributes(kelui::GenericDS::MaxAttributes);
    QTest::newRow("start tag at its cap") << rootTagOfLength(kelui::GenericDS::MaxStartTagLength);
    // 99,999 children and the root reach exactly 100,000 nodes. The line breaks between them do
    // not count, or this document would be refused.
    QTest::newRow("nodes at the cap") << rootWithSiblings(kelui::GenericDS::MaxNodes - 1);
    // None of these is a start tag, though each contains something like one. The 70,000 characters
    // in the comment would exceed the cap of 65,536 if they were measured as a tag.
    QTest::newRow("markup in comment, section and instruction")
        << "<Root>\n<!-- <a " + QByteArray(70000, '=') + " --><![CDATA[<a b=\"\" c=\"\"]]><?do <a b=''?>\n</Root>\n";
    QTest::newRow("document type without internal subset") << QByteArray("<!DOCTYPE Root>\n<Root/>\n");
}

void tst_GenericDS::loadedFileIsSavedBackEqual()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeAll(path("faithful.xml"), content));
    kelui::GenericDS store;
    QVERIFY(store.loadXML(path("faithful.xml")));
    // Loading also returns true for a refused document, so only a root name proves that the
    // content was accepted.
    QVERIFY(!store.GetName().isEmpty());
    QVERIFY(store.SaveXML(path("faithful.xml")));
    QCOMPARE(readAll(path("faithful.xml")), content);
}

void tst_GenericDS::documentPastTheCapsIsNotSaved_data()
{
    QTest::addColumn<int>("depth");
    QTest::addColumn<int>("attributes");
    QTest::addColumn<int>("siblings");
    QTest::addColumn<int>("valueLength");
    QTest::addColumn<QString>("reason");
    QTest::newRow("nested 257 deep") << 257 << 0 << 0 << 0 << "elements nested deeper than 256 levels";
    QTest::newRow("257 attributes") << 1 << 257 << 0 << 0 << "an element with more than 256 attributes";
    // The value alone is as long as the whole tag may be, so the name, quotes and brackets around
    // it push the tag past the cap.
    QTest::newRow("start tag past its cap") << 1 << 1 << 0 << kelui::GenericDS::MaxStartTagLength << "a start tag longer than 65536 characters";
    QTest::newRow("one node past the cap") << 1 << 0 << kelui::GenericDS::MaxNodes << 0 << "more than 100000 elements, attributes and other nodes";
    // The text fills the document limit by itself, and the tags around it exceed it. The cast
    // matches the int column, since Qt Test requires the exact column type.
    QTest::newRow("past the document cap") << 1 << 0 << 0 << int(kelui::File::DocumentLimit) << "more than 4194304 bytes";
}

void tst_GenericDS::documentPastTheCapsIsNotSaved()
{
    QFETCH(int, depth);
    QFETCH(int, attributes);
    QFETCH(int, siblings);
    QFETCH(int, valueLength);
    QFETCH(QString, reason);
    QVERIFY(writeAll(path("refused.xml"), "old"));
    kelui::GenericDS store;
    store.CreateASRoot(QStringLiteral("a"));
    kelui::GenericDS element = store;
    // The root is level 1, so a depth of 257 creates 256 more elements, each inside the last.
    // Assigning to element moves only that handle, and store stays on the root for saving.
    for (int level = 1; level < depth; ++level)
        element = element.CreateChild(QStringLiteral("a"));
    // Only the first attribute receives the long value and the others stay empty, so a row exceeds
    // one cap at a time.
    for (int i = 0; i < attributes; ++i)
        element.SetAttribute(QStringLiteral("a%1").arg(i), QString(i == 0 ? valueLength : 0, QLatin1Char('x')));
    for (int i = 0; i < siblings; ++i)
        element.CreateChild(QStringLiteral("a"));
    // With attributes present the length was already used above. Without them it becomes the text
    // of the element.
    if (attributes == 0 && valueLength > 0)
        element.SetValue(QString(valueLength, QLatin1Char('x')));
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Cannot write .*refused\\.xml: " + QRegularExpression::escape(reason) + "$"));
    // The store can hold such a document in memory: the caps are enforced on saving, and the
    // refusal must come without touching the file already there.
    QVERIFY(!store.SaveXML(path("refused.xml")));
    QCOMPARE(readAll(path("refused.xml")), QByteArray("old"));
}

void tst_GenericDS::readsTheEncodingItDeclares_data()
{
    QTest::addColumn<QByteArray>("content");
    // A letter outside ASCII in the element name makes the test cover the decoding of names as
    // well as of text. The placeholder takes the declared encoding, which may differ from the
    // codec's name.
    const QString text = QString::fromUtf8("<?xml version=\"1.0\" encoding=\"%1\"?>\n<R\xc3\xa9>\xe4\xb8\xad</R\xc3\xa9>\n");
    // Qt's codecs put a byte order mark before UTF-16 and UTF-32, and none before UTF-8.
    const auto encoded
        = [&text](const char* codec, const char* declared) { return QTextCodec::codecForName(codec)->fromUnicode(text.arg(QLatin1String(declared))); };
    QTest::newRow("UTF-16 little-endian with byte order mark") << encoded("UTF-16LE", "UTF-16");
    QTest::newRow("UTF-16 big-endian with byte order mark") << encoded("UTF-16BE", "UTF-16");
    // Cutting the two bytes of the mark leaves only the pattern of the first characters to show
    // the byte order before the declaration can be read.
    QTest::newRow("UTF-16 little-endian by its first bytes") << encoded("UTF-16LE", "UTF-16LE").mid(2);
    QTest::newRow("UTF-32 with byte order mark") << encoded("UTF-32LE", "UTF-32");
    QTest::newRow("UTF-8 with byte order mark") << encoded("UTF-8", "UTF-8").prepend("\xef\xbb\xbf");
    QTest::newRow("GB2312") << encoded("GB2312", "GB2312");
}

void tst_GenericDS::readsTheEncodingItDeclares()
{
    QFETCH(QByteArray, content);
    QVERIFY(writeAll(path("encoded.xml"), content));
    kelui::GenericDS store;
    QVERIFY(store.loadXML(path("encoded.xml")));
    QCOMPARE(store.GetName(), QString::fromUtf8("R\xc3\xa9"));
    QCOMPARE(store.GetValue(), QString::fromUtf8("\xe4\xb8\xad"));
}

void tst_GenericDS::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<Obstacle>("obstacle");

    QTest::newRow("read-only file") << "readonly.xml" << Obstacle::ReadOnlyFile;
    // A name as long as the file system allows saves (its temporary's name is short); one byte more cannot.
    QTest::newRow("a name longer than the file system allows") << QString(252, 'x') + ".xml" << Obstacle::None;
    QTest::newRow("folder in the way") << "folder.xml" << Obstacle::Folder;
    QTest::newRow("missing folder") << "missing/config.xml" << Obstacle::None;
}

void tst_GenericDS::failedSaveKeepsOldFile()
{
    QFETCH(QString, target);
    QFETCH(Obstacle, obstacle);

    const QString file = path(target);
    const QByteArray old = "<Old/>\n";
    if (obstacle == Obstacle::OldFile || obstacle == Obstacle::ReadOnlyFile)
        QVERIFY(writeAll(file, old));
    if (obstacle == Obstacle::ReadOnlyFile) {
        QVERIFY(QFile::setPermissions(file, QFile::ReadOwner));
        // An administrator may write to the file in spite of its permissions. The save would then
        // succeed and the row would prove nothing.
        if (QFileInfo(file).isWritable())
            QSKIP("Permissions do not bind this user.");
    }
    if (obstacle == Obstacle::Folder)
        QVERIFY(QDir(m_folder.path()).mkdir(target));

    kelui::GenericDS store;
    store.CreateASRoot("New");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("Not written: .*"));
    QVERIFY(!store.SaveXML(file));
    // Where there was no old file, a failed save must not leave a new one. The folder in the way
    // passes too, since it is not a regular file.
    if (obstacle == Obstacle::OldFile || obstacle == Obstacle::ReadOnlyFile)
        QCOMPARE(readAll(file), old);
    else
        QVERIFY(!QFileInfo(file).isFile());
}

void tst_GenericDS::fullDiskKeepsOldFile_data()
{
    QTest::addColumn<qint64>("room");
    QTest::newRow("no byte fits") << qint64(0);
    // 40 bytes hold exactly the declaration line with its line break, so writing would stop after
    // a valid beginning and before the root.
    QTest::newRow("part of the document fits") << qint64(40);
}

void tst_GenericDS::fullDiskKeepsOldFile()
{
    QFETCH(qint64, room);
    // Qt replaces the Xs with a unique suffix. A fresh folder for each row keeps the list of files
    // below free of anything from other tests.
    const QTemporaryDir folder(path("full-XXXXXX"));
    const QString file = folder.filePath(QStringLiteral("Setup.xml"));
    const QByteArray old = "<?xml version=\"1.0\" encoding=\"GB2312\"?>\n<Setup>\n<Skin>\n<Value>Blue</Value>\n</Skin>\n</Setup>\n";
    QVERIFY(writeAll(file, old));
    ChildSettings settings;
    settings.fileSizeLimit = room;
    // The lambda returns its findings as text, and the comparison is made once, afterwards, on the
    // whole report.
    const QByteArray report = runInChild(settings, [&] {
        kelui::GenericDS store;
        if (!store.loadXML(file))
            return QByteArray("not loaded");
        store.GetChildByName(QStringLiteral("Value")).SetValue(QStringLiteral("CommonSkin"));
        const bool saved = store.SaveXML(file);
        const QByteArray content = readAll(file);
        // Besides the result of the save and the content, the report lists the files in the
        // folder. A temporary file left behind by the failed save would appear next to Setup.xml
        // and break the comparison.
        return QByteArray(saved ? "saved" : "refused") + ", " + QByteArray::number(content.size()) + " bytes left"
            + (content == old ? ", the old content" : ", another content") + "; " + QDir(folder.path()).entryList(QDir::Files).join(QLatin1Char(',')).toUtf8();
    });
    QCOMPARE(report, "refused, " + QByteArray::number(old.size()) + " bytes left, the old content; Setup.xml");
}

// Runs the tests with a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(tst_GenericDS)
#include "tst_GenericDS.moc"
