#ifndef QUILLON_LABEL_LABEL_H
#define QUILLON_LABEL_LABEL_H

#include "quillon_export.h"

#include <QLabel>
#include <QString>

namespace kelui {

/**
 * The label of title bars and form rows. It keeps a text and a trailing punctuation mark apart (a
 * field name and its colon) and shows them joined; QLabel::setText() changes what is shown without
 * touching either. Presses of any button, double clicks, entering and leaving are reported as signals.
 */
class QUILLON_EXPORT Label : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString strText READ GetText WRITE SetText)
    Q_PROPERTY(QString strPunctuation READ GetPunctuation WRITE SetPunctuation)

public:
    explicit Label(QWidget* parent = nullptr);
    explicit Label(const QString& text, QWidget* parent = nullptr);
    ~Label() override;

    /** Stores the text and shows it followed by the punctuation. */
    void SetText(const QString& text);
    /** Stores the mark and shows it directly after the text. */
    void SetPunctuation(const QString& mark);
    QString GetText() const;
    QString GetPunctuation() const;

Q_SIGNALS:
    void SignalDoubleClicked();
    /** Emitted for a press of any mouse button, so the first press of a double click too. */
    void SignalMouseClicked();
    void SignalMouseEnter();
    void SignalMouseLeave();

protected:
    bool event(QEvent* event) override;

private:
    void showJoinedText();

    QString strText;
    QString strPunctuation;
};

} // namespace kelui

#endif
