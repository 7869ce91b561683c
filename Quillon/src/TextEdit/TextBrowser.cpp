/*
 * Builds a QTextBrowser and passes it to UseToolkitScrollBars once, during construction.
 */
#include "TextEdit/TextBrowser.h"

#include "ScrollBar/ScrollBar.h"

namespace kelui {

TextBrowser::TextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    UseToolkitScrollBars(this);
}

TextBrowser::~TextBrowser() = default;

}
