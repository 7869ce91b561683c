#ifndef VESSATOOL_LANAGUAGEMANAGER_H
#define VESSATOOL_LANAGUAGEMANAGER_H

#include "Core/UiSingleton.h"

#include <QLocale>
#include <QVector>

class QTranslator;

namespace kel {

/**
 * Installs the translations of the configured language from "translations/" beside the program
 * and holds its locale. The language is read once, when the manager is created, so the
 * configuration must be loaded first.
 */
class LanaguageManager : public kelui::UiSingleton<LanaguageManager> {
    friend class kelui::UiSingleton<LanaguageManager>;

public:
    QLocale getLocale() const;
    unsigned int getLanguage() const;
    /** The translators installed, in installation order. */
    QVector<QTranslator*> translators() const;
    /**
     * Installs the configured language's translators in place of those installed before; a missing
     * file still installs an empty translator.
     */
    void loadTranslators();

private:
    LanaguageManager();
    ~LanaguageManager() override;

    QLocale m_locale;
    QVector<QTranslator*> m_translators;
    unsigned int m_language;
};

}

#endif
