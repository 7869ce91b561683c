#include "LanaguageManager.h"

#include "ConfigureManager.h"
#include "Core/File.h"
#include "PublicControlFunc.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace kel {

namespace {

    // A translator loaded from bytes uses them for as long as it lives, so it keeps them.
    class FileTranslator : public QTranslator {
    public:
        bool loadFile(const QString& path, const QString& folder)
        {
            const std::optional<QByteArray> content = kelui::File::ReadRegular(path, kelui::File::DocumentLimit);
            if (!content)
                return false;
            m_content = *content;
            return load(reinterpret_cast<const uchar*>(m_content.constData()), m_content.size(), folder);
        }

    private:
        QByteArray m_content;
    };

}

LanaguageManager::LanaguageManager()
    : m_language(0)
{
    loadTranslators();
}

LanaguageManager::~LanaguageManager()
{
    // Deleting a translator removes it from the application.
    qDeleteAll(m_translators);
    m_translators.clear();
}

QLocale LanaguageManager::getLocale() const { return m_locale; }

unsigned int LanaguageManager::getLanguage() const { return m_language; }

QVector<QTranslator*> LanaguageManager::translators() const { return m_translators; }

void LanaguageManager::loadTranslators()
{
    qDeleteAll(m_translators);
    m_translators.clear();
    m_language = ConfigureManager::Instance().getTranslator();
    m_locale = QLocale();

    // The first and last slots always exist; Qt asks the last installed translator first.
    QStringList files;
    switch (m_language) {
    case 0:
        files = QStringList { QStringLiteral("vessatool_en.qm"), QStringLiteral("Vantrell_en.qm") };
        m_locale = QLocale(QLocale::English, QLocale::UnitedStates);
        break;
    case 1:
        files = QStringList { QStringLiteral("vessatool_zh.qm"), QStringLiteral("qt_zh_CN.qm"), QStringLiteral("MovraGUIToolkit_zh.qm") };
        m_locale = QLocale(QLocale::Chinese, QLocale::China);
        break;
    default:
        files = QStringList { QString(), QString() };
        break;
    }

    // Read by the program itself, so that a FIFO or a device in the folder is not opened the
    // waiting way; a catalogue's own dependencies are still found and read by Qt in the folder.
    const QString folder = kelui::GetTargetPath() + QStringLiteral("translations/");
    for (const QString& file : files) {
        auto* translator = new FileTranslator;
        if (!file.isEmpty())
            translator->loadFile(folder + file, folder);
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }
}

}
