#ifndef QUILLON_LINEEDIT_FILTERLINEEDIT_H
#define QUILLON_LINEEDIT_FILTERLINEEDIT_H

#include "quillon_export.h"

#include "LineEdit/FancyLineEdit.h"

#include <QString>

namespace kelui {

/**
 * A fancy edit set up as a filter field: placeholder "Filter" and a clear button on the right that
 * fades in while there is text. Each new text is reported once through SignalFilterChanged().
 */
class QUILLON_EXPORT FilterLineEdit : public FancyLineEdit {
    Q_OBJECT

public:
    explicit FilterLineEdit(QWidget* parent = nullptr);

Q_SIGNALS:
    /** The text differs from the one last reported; not emitted for a text set again unchanged. */
    void SignalFilterChanged(const QString& text);

private Q_SLOTS:
    void OnTextChanged();

private:
    QString m_lastFilterText;
};

}

#endif
