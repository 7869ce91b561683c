#ifndef QUILLON_TEXTEDIT_TEXTBROWSER_H
#define QUILLON_TEXTEDIT_TEXTBROWSER_H

#include "quillon_export.h"

#include <QTextBrowser>

namespace kelui {

/** A read-only rich-text browser with the toolkit's scroll bars. */
class QUILLON_EXPORT TextBrowser : public QTextBrowser {
    Q_OBJECT

public:
    explicit TextBrowser(QWidget* parent = nullptr);
    ~TextBrowser() override;
};

}

#endif
