#include "Button/FilePathButton.h"

#include <QtTest>

using kelui::FilePathButton;

Q_DECLARE_METATYPE(FilePathButton::PathKind)

class tst_FilePathButton : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void chooserAnswersInPlaceOfDialog_data();
    void chooserAnswersInPlaceOfDialog();
};

void tst_FilePathButton::cleanup() { FilePathButton::SetChooser({}); }

void tst_FilePathButton::chooserAnswersInPlaceOfDialog_data()
{
    QTest::addColumn<FilePathButton::PathKind>("kind");
    QTest::addColumn<QString>("filter");

    QTest::newRow("folder") << FilePathButton::PathKind::Folder << QString();
    QTest::newRow("file to read") << FilePathButton::PathKind::OpenFile << QStringLiteral("Key files (*.xml)");
    QTest::newRow("file to write") << FilePathButton::PathKind::SaveFile << QStringLiteral("CSV (*.csv)");
}

void tst_FilePathButton::chooserAnswersInPlaceOfDialog()
{
    QFETCH(FilePathButton::PathKind, kind);
    QFETCH(QString, filter);

    const QString start = QDir::homePath();
    const QString chosen = QDir::home().filePath(QStringLiteral("chosen"));
    QWidget form;
    auto* button = new FilePathButton(&form);

    FilePathButton::PathKind askedKind {};
    QWidget* askedParent = nullptr;
    QStringList askedTexts;
    FilePathButton::SetChooser([&askedKind, &askedParent, &askedTexts, chosen](
                                   FilePathButton::PathKind k, QWidget* parent, const QString& caption, const QString& startAt, const QString& f) {
        askedKind = k;
        askedParent = parent;
        askedTexts = QStringList { caption, startAt, f };
        return chosen;
    });

    const QString path = button->ChoosePath(kind, QStringLiteral("Choose"), start, filter);

    QCOMPARE(path, chosen);
    QCOMPARE(askedKind, kind);
    QCOMPARE(askedParent, &form);
    QCOMPARE(askedTexts, (QStringList { QStringLiteral("Choose"), start, filter }));
}

QTEST_MAIN(tst_FilePathButton)
#include "tst_FilePathButton.moc"
