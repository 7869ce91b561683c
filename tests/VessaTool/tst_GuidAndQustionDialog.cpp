// The security setup dialog on its own, through the simulated library and the device store: the
// exact records it writes and the files it exports.

#include "PaneTesting.h"
#include "VessaCallLog.h"

#include "GuidAndQustionDialog.h"
#include "RecoveryFiles.h"
#include "WarningDialog.h"

#include "ComboBox/ComboBox.h"
#include "InitGuiModule.h"
#include "PublicControlFunc.h"

#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QtTest>

#include <algorithm>

using VessaTool::GuidAndQustionDialog;
using VessaTool::WarningDialog;

namespace {

const QByteArray Serial = "SETUP-1";
const QString Password = QStringLiteral("Old0Passw");

// The password is inserted from the constant above, so the device and the dialog under test cannot
// drift apart.
const QByteArray Device = "[device]\nserial = " + Serial
    + "\nmac = 00-00-5e-00-53-e1\nipv4 = 192.0.2.120\nmask = 255.255.255.0\ngateway = 192.0.2.1\ndevicePort = 8000\nhttpPort = 80\n"
      "capabilities = guid, questions, reserved-email\nactivated = yes\npassword = "
    + Password.toLatin1() + "\n";

// Overwrites as many bytes as it inserts, so the record keeps its length as long as offset plus
// size stays inside it.
void put(QByteArray& record, int offset, const QByteArray& bytes) { record.replace(offset, bytes.size(), bytes); }

// An unreadable file gives the same empty array as an empty one. Comparisons must therefore be
// against known content, as they are below, or a missing file could pass.
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}

class GuidAndQustionDialogTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_folder.isValid());
        registerDeviceMetaTypes();
        QVERIFY(loadSkinPictures());
        kelui::InitGuiTextCodec(QTextCodec::codecForName("GB2312"));
    }

    // Starts each test with one fresh device and no recorded messages; the secrets and the
    // question count written by an earlier test are gone.
    void init()
    {
        VESSA_Test_Reset();
        VessaDeviceInfoManager::Instance()->clear();
        QCOMPARE(storeSimulatedDevices(Device), 1);
        m_shown.clear();
        WarningDialog::setRecorder([this](const WarningDialog::Message& message) { m_shown.append(message.text); });
    }

    void cleanup() { WarningDialog::setRecorder(nullptr); }

    // Builds the expected record independently and compares it whole, so a stray byte in an unused
    // question entry fails as surely as a wrong answer.
    void writesTheQuestionRecordByteForByte()
    {
        GuidAndQustionDialog dialog(nullptr, true, true, true);
        dialog.setDeviceInfoList(selectedDevices({ QString::fromLatin1(Serial) }));
        dialog.setPassword(Password);
        auto* modes = dialog.findChild<kelui::ComboBox*>(QStringLiteral("m_cmbSecurityMode"));
        // The mode is looked up by its data, so the test does not depend on where it stands in the
        // list.
        modes->setCurrentIndex(modes->findData(GuidAndQustionDialog::QuestionMode));
        // Questions 5, 1 and 15: the first and the last number, out of order; one answer in Chinese.
        const QList<int> numbers { 5, 1, 15 };
        const QStringList answers { QStringLiteral("red"), QStringLiteral("\u5317\u4eac"), QStringLiteral("Oslo 1999") };
        for (int i = 0; i < 3; ++i) {
            // Question numbers start at 1 and combo indexes at 0: numbers 5, 1 and 15 select
            // indexes 4, 0 and 14.
            dialog.findChild<kelui::ComboBox*>(QStringLiteral("m_cmbQuestion%1").arg(i + 1))->setCurrentIndex(numbers.at(i) - 1);
            dialog.findChild<QLineEdit*>(QStringLiteral("m_lineEditAnswer%1").arg(i + 1))->setText(answers.at(i));
        }
        // Clears whatever the set-up logged, so the single expected write must come from the
        // confirm click.
        VESSA_Test_ClearCalls();
        dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();

        QCOMPARE(m_shown, QStringList { QStringLiteral("Set security questions successed.") });
        const QList<LoggedCall> writes = loggedCallsNamed(QStringLiteral("VESSA_SetDeviceConfig"));
        QCOMPARE(writes.size(), 1);
        // The entry position depends on the question number, not on the row of the form. Question
        // 5 has its number at 8 + 392 * 5 = 1968, its answer at 1972 and its flag byte at 2228;
        // for question 1 these are 400, 404 and 660. All else stays zero apart from the leading
        // size and the password at 12548.
        QByteArray expected(13076, '\0');
        put(expected, 0, le32(13076));
        put(expected, 12548, Password.toLatin1());
        for (int i = 0; i < 3; ++i) {
            const int k = numbers.at(i);
            put(expected, 8 + 392 * k, le32(k));
            put(expected, 12 + 392 * k, kelui::ConvertFromUnicode(answers.at(i)));
            expected[268 + 392 * k] = 1;
        }
        // value() yields an empty array for an index that does not exist, so a call logged with
        // too few arguments fails the comparison and does not stop the program.
        const QList<QByteArray> args = writes.at(0).args;
        QCOMPARE(args.value(0), Serial + '\0');
        QCOMPARE(args.value(1), le32(7));
        // Compared as hex, so that the many zero bytes stay readable in a failure message.
        QCOMPARE(args.value(2).toHex(), expected.toHex());
        QCOMPARE(args.value(3), le32(13076));
        QCOMPARE(args.value(4), QByteArray(256, '\0'));
        QCOMPARE(args.value(5), le32(256));
        // answers.at(1) is the Chinese answer given to question 1, so this also covers the
        // conversion from Unicode.
        QCOMPARE(VESSA_Test_CheckSecret(Serial.constData(), "answer1", kelui::ConvertFromUnicode(answers.at(1)).constData()), 1);
        QCOMPARE(VESSA_Test_GetDeviceValue(Serial.constData(), "questionCount"), 3);
    }

    // Exports twice into one folder and expects the second file beside the first, with the same
    // content and with nothing overwritten.
    void secondGuidExportGetsANameOfItsOwn()
    {
        QTemporaryDir target(m_folder.filePath(QStringLiteral("guid-XXXXXX")));
        GuidAndQustionDialog dialog(nullptr, true, true, true);
        dialog.setDeviceInfoList(selectedDevices({ QString::fromLatin1(Serial) }));
        dialog.setPassword(Password);
        dialog.findChild<QLineEdit*>(QStringLiteral("m_lineEditFilePath"))->setText(target.path());
        auto* confirm = dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"));
        confirm->click();
        QCOMPARE(m_shown, QStringList { QStringLiteral("Export completed.") });
        const QFileInfoList first = QDir(target.path()).entryInfoList(QDir::Files);
        QCOMPARE(first.size(), 1);
        const QByteArray guid = fileBytes(first.at(0).filePath());
        QCOMPARE(guid.size(), 128);

        // Whatever minute the second export falls in, its plain name is taken already.
        const QDateTime now = QDateTime::currentDateTime();
        // The export takes its own time, which may be a minute later than now. At 10:15:59 the
        // names ending in 1015 and 1016 are both occupied, so either way it needs a numbered name.
        for (const QDateTime& time : { now, now.addSecs(60) }) {
            QFile taken(
                target.filePath(QString::fromLatin1(Serial) + QLatin1Char('-') + time.toString(QStringLiteral("yyyyMMddHHmm")) + QStringLiteral(".xml")));
            // The first export normally holds one of these names already. It must keep its
            // content, because its bytes are compared again below.
            if (!taken.exists()) {
                QVERIFY(taken.open(QIODevice::WriteOnly));
                taken.write("taken");
            }
        }
        const QFileInfoList before = QDir(target.path()).entryInfoList(QDir::Files, QDir::Name);
        confirm->click();

        QCOMPARE(m_shown, QStringList({ QStringLiteral("Export completed."), QStringLiteral("Export completed.") }));
        QCOMPARE(dialog.getDeviceInfoList().value(0)[7], QStringLiteral("Export completed"));
        const QFileInfoList after = QDir(target.path()).entryInfoList(QDir::Files, QDir::Name);
        QCOMPARE(after.size(), before.size() + 1);
        for (const QFileInfo& file : after) {
            const bool old = std::any_of(before.cbegin(), before.cend(), [&file](const QFileInfo& known) { return known.fileName() == file.fileName(); });
            // Splits the folder in two: the first export and the one new file must be real
            // exports, while the other old files must still hold the placeholder text.
            if (file.fileName() == first.at(0).fileName() || !old) {
                // Twelve digits are the minute stamp yyyyMMddHHmm; the optional number is what
                // tells a second export of the same minute apart.
                QVERIFY2(QRegularExpression(QStringLiteral("^SETUP-1-\\d{12}(-\\d+)?\\.xml$")).match(file.fileName()).hasMatch(), qPrintable(file.fileName()));
                QCOMPARE(fileBytes(file.filePath()), guid);
                // An exact comparison, so one extra read or write bit for group or others fails.
                // The User flags are there because Qt also reports the rights of the current user,
                // here the owner.
                QCOMPARE(file.permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
            } else {
                QCOMPARE(fileBytes(file.filePath()), QByteArray("taken"));
            }
        }
        // The file is padded with zero bytes up to 128, so the text before the first one is what
        // the library's secret is checked against.
        QCOMPARE(VESSA_Test_CheckSecret(Serial.constData(), "guid", guid.left(guid.indexOf('\0')).constData()), 1);
    }

    // The rows sit on the edges of the numbering: one name taken leads to -2, 99 taken lead to
    // -100, and 100 taken leave nothing.
    void numberedExportTakesTheFirstFreeName_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<int>("taken");
        QTest::newRow("first name a regular file") << "file" << 1;
        QTest::newRow("first name a dangling link") << "link" << 1;
        QTest::newRow("names up to -99 taken") << "file" << 99;
        QTest::newRow("all 100 names taken") << "file" << 100;
    }

    void numberedExportTakesTheFirstFreeName()
    {
        QFETCH(QString, obstacle);
        QFETCH(int, taken);
        QTemporaryDir target(m_folder.filePath(QStringLiteral("numbered-XXXXXX")));
        const QString first = target.filePath(QStringLiteral("SETUP-1-202601021530.xml"));
        // Number 1 is the plain name and has no suffix, so the numbered names begin at -2 and end
        // at -100.
        const auto numbered = [&target](int number) {
            return number == 1 ? target.filePath(QStringLiteral("SETUP-1-202601021530.xml"))
                               : target.filePath(QStringLiteral("SETUP-1-202601021530-%1.xml").arg(number));
        };
        const QString linkTarget = target.filePath(QStringLiteral("elsewhere.xml"));
        for (int number = 1; number <= taken; ++number) {
            // The link's target does not exist, so a plain existence test would call the name free
            // and opening it for writing would create elsewhere.xml.
            if (obstacle == QLatin1String("link")) {
                QVERIFY(QFile::link(linkTarget, numbered(number)));
            } else {
                QFile file(numbered(number));
                QVERIFY(file.open(QIODevice::WriteOnly));
                file.write("taken");
            }
        }

        const QString written = VessaTool::writeNewOwnerOnlyFile(first, "guid");

        // With 1 name taken the result must be numbered(2), with 99 it is numbered(100); with 100
        // an empty string reports the failure.
        QCOMPARE(written, taken < 100 ? numbered(taken + 1) : QString());
        if (!written.isEmpty())
            QCOMPARE(fileBytes(written), QByteArray("guid"));
        // Proves that nothing was written through a link.
        QVERIFY(!QFileInfo::exists(linkTarget));
        for (int number = 1; number <= taken; ++number) {
            if (obstacle == QLatin1String("link"))
                QVERIFY(QFileInfo(numbered(number)).isSymLink());
            else
                QCOMPARE(fileBytes(numbered(number)), QByteArray("taken"));
        }
        // QDir::System is needed because Qt leaves dangling links out of a listing without it. The
        // total shows that no further file was left behind, even on failure.
        QCOMPARE(QDir(target.path()).entryList(QDir::Files | QDir::System).size(), taken + (written.isEmpty() ? 0 : 1));
    }

    // The failing counterpart of the second export: the dialog must report the failure, both as a
    // message and in field 7 of the device, and leave the folder as it was.
    void exportWithEveryNameTakenFails()
    {
        QTemporaryDir target(m_folder.filePath(QStringLiteral("full-XXXXXX")));
        // Whatever minute the export falls in, all its names are taken.
        const QDateTime now = QDateTime::currentDateTime();
        for (const QDateTime& time : { now, now.addSecs(60) }) {
            const QString stem = target.filePath(QString::fromLatin1(Serial) + QLatin1Char('-') + time.toString(QStringLiteral("yyyyMMddHHmm")));
            for (int number = 1; number <= 100; ++number) {
                QFile taken(number == 1 ? stem + QStringLiteral(".xml") : stem + QStringLiteral("-%1.xml").arg(number));
                QVERIFY(taken.open(QIODevice::WriteOnly));
                taken.write("taken");
            }
        }
        GuidAndQustionDialog dialog(nullptr, true, true, true);
        dialog.setDeviceInfoList(selectedDevices({ QString::fromLatin1(Serial) }));
        dialog.setPassword(Password);
        dialog.findChild<QLineEdit*>(QStringLiteral("m_lineEditFilePath"))->setText(target.path());
        dialog.findChild<QPushButton*>(QStringLiteral("btnConfirm"))->click();

        QCOMPARE(m_shown, QStringList { QStringLiteral("Export failed.") });
        QCOMPARE(dialog.getDeviceInfoList().value(0)[7], QStringLiteral("Export Failed"));
        const QFileInfoList files = QDir(target.path()).entryInfoList(QDir::Files);
        // Two minutes with 100 names each make 200 files; a 201st would be a partial or misnamed
        // export.
        QCOMPARE(files.size(), 200);
        for (const QFileInfo& file : files)
            QCOMPARE(fileBytes(file.filePath()), QByteArray("taken"));
    }

private:
    // Parent of the folders the tests create, each with a unique name, so files of one test are
    // never counted in another. It is deleted along with the test object.
    QTemporaryDir m_folder;
    QStringList m_shown;
};

QTEST_MAIN(GuidAndQustionDialogTest)
#include "tst_GuidAndQustionDialog.moc"
