#ifndef TESTS_SUPPORT_ONEMESSAGETRANSLATOR_H
#define TESTS_SUPPORT_ONEMESSAGETRANSLATOR_H

#include <QByteArray>
#include <QString>
#include <QTranslator>

// Translates one text of one class only, as a catalogue may when two classes' texts differ.
class OneMessageTranslator : public QTranslator {
public:
    OneMessageTranslator(const char* context, const char* source, const QString& translation)
        : m_context(context)
        , m_source(source)
        , m_translation(translation)
    {
    }

    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        return m_context == context && m_source == source ? m_translation : QString();
    }
    bool isEmpty() const override { return false; }

private:
    QByteArray m_context;
    QByteArray m_source;
    QString m_translation;
};

#endif
