#include "LanaguageManager.h"

#include "ConfigureManager.h"
#include "PublicControlFunc.h"

#include <QCoreApplication>
#include <QStringList>
#include <QTranslator>

namespace kel {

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

QLocale LanaguageManager::getLocale() const
{
    return m_locale;
}

unsigned int LanaguageManager::getLanguage() const
{
    return m_language;
}

QVector<QTranslator*> LanaguageManager::translators() const
{
    return m_translators;
}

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

    const QString folder = kelui::GetTargetPath() + QStringLiteral("translations/");
    // Empty, not null: null delimiters and suffix would make Qt try other file names.
    const QString none = QStringLiteral("");
    for (const QString& file : files) {
        auto* translator = new QTranslator;
        if (!file.isEmpty())
            translator->load(file, folder, none, none);
        QCoreApplication::installTranslator(translator);
        m_translators.append(translator);
    }
}

}
