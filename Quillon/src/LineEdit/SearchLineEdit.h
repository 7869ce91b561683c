#ifndef QUILLON_LINEEDIT_SEARCHLINEEDIT_H
#define QUILLON_LINEEDIT_SEARCHLINEEDIT_H

#include "quillon_export.h"

#include <QString>
#include <QWidget>

#include <memory>

namespace kelui {

class SearchLineEditForm;

/**
 * A filter edit with a search button beside it, 23 pixels high. Each new filter text is passed on;
 * Return in the edit or a click on the button asks for a search.
 */
class QUILLON_EXPORT SearchLineEdit : public QWidget {
    Q_OBJECT

public:
    explicit SearchLineEdit(QWidget* parent = nullptr);
    ~SearchLineEdit() override;

    void SetPlaceholderText(const QString& text);
    QString GetCurrentFilterText() const;
    void SetTooltipToLineEdit(const QString& tip);
    /** Selects length characters of the filter text from start. */
    void SetSelectContent(int start, int length);
    void SetFocusToLineEdit();
    bool LineEditHasFocus() const;
    void SetFocusToButton();
    void ClearFilterText();
    /**
     * Limits the filter text to maxBytes bytes in the toolkit's text codec with a new validator
     * owned by parent; without a parent the filter edit owns it.
     */
    void SetMaxLineEditLength(int maxBytes, QObject* parent);

Q_SIGNALS:
    void SignalFilterChanged(const QString& text);
    void SignalSearch();

private:
    std::unique_ptr<SearchLineEditForm> m_ui;
};

}

#endif
