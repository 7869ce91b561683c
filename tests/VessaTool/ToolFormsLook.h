#ifndef TESTS_VESSATOOL_TOOLFORMSLOOK_H
#define TESTS_VESSATOOL_TOOLFORMSLOOK_H

#include "LookCheck.h"

#include "VessaDeviceInfo.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QVector>
#include <QWidget>

#include <functional>
#include <memory>

// What every family of the look check shares: the run folder, skin, style and configurations the
// forms are looked at in, the checks every form goes through, and the sample content several
// families build their forms from. Each family is a test of its own, with its forms' registry.

namespace toolforms {

/** The forms' widgets that elide, float or keep a low contrast on purpose, each with its reason. */
const look::Exemptions& exemptions();

/**
 * A text of the catalogues in the language the forms are looked at in. Samples built from them
 * read Chinese in the Chinese runs, so that an English text there is one the forms left untranslated.
 */
QString catalogued(const char* context, const char* text);

/** The devices as the table page hands them over, each with the ID its row shows ("007"). */
QVector<DeviceInfo> tableSelection(const QStringList& serials);

/** The right-hand pane with the sample devices of @p serials selected. */
std::unique_ptr<QWidget> pane(const QStringList& serials);

/** The field shows its text whole, or elided with the whole text as its tip. */
QStringList fieldShowsItsText(const QWidget* form, const QString& name);

/** The title bar's app button shows the icon its host gives; the tool gives its logo. */
void giveTitleIcon(QWidget* dialog);

template <typename Dialog> std::unique_ptr<QWidget> withTitleIcon(Dialog* dialog)
{
    std::unique_ptr<QWidget> form(dialog);
    giveTitleIcon(form.get());
    return form;
}

/** A public widget at the size a host gives it. */
std::unique_ptr<QWidget> sized(QWidget* widget, const QSize& size);

/**
 * Loads the run folder, skin, style and fonts once, and each configuration (language and edition)
 * when a test row asks for it. The base of every family's test.
 */
class ToolLookTest : public QObject {
    Q_OBJECT

protected:
    void useConfiguration(int translator, int versionType);
    QString runFolder() const { return m_runFolder.path(); }
    /** Whether the configuration is the one the tool ships with. */
    bool isShipped(int translator, int versionType) const { return translator == m_shippedLanguage && versionType == m_shippedVersionType; }
    /** The form built and on screen, with what the user opens on it, or none when it did not come up. */
    static std::unique_ptr<QWidget> shownForm(const look::Form& entry);

private Q_SLOTS:
    void initTestCase();

private:
    QTemporaryDir m_runFolder;
    int m_language = -1;
    int m_versionType = -1;
    // The configuration the tool ships with, one of those the forms are looked at in.
    QByteArray m_shippedSetup;
    int m_shippedLanguage = -1;
    int m_shippedVersionType = -1;
};

/**
 * The checks every form of a family goes through, in English and Chinese and in both editions:
 * texts fit and widgets stand clear of each other, every state shows, dates read alike, field
 * labels end in their language's colon. Each form leaves a screenshot per configuration.
 */
class FormsLookTest : public ToolLookTest {
    Q_OBJECT

public:
    explicit FormsLookTest(QVector<look::Form> forms);

private Q_SLOTS:
    void formLooksFinished_data();
    void formLooksFinished();
    void formShowsWhatItHolds_data();
    void formShowsWhatItHolds();
    void datesReadAlike_data();
    void datesReadAlike();
    void fieldLabelsTakeTheirLanguagesColon_data();
    void fieldLabelsTakeTheirLanguagesColon();

private:
    QVector<look::Form> m_forms;
};

/** Runs @p test as the program runs: in the tool's application object, named @p name. */
int runLookTest(int argc, char* argv[], const QString& name, const std::function<std::unique_ptr<QObject>()>& test);

}

#endif
