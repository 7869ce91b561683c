#include "TextEdit/TextBrowser.h"

#include "ScrollBar/HorScrollBar.h"
#include "ScrollBar/VerScrollBar.h"

namespace kelui {

TextBrowser::TextBrowser(QWidget* parent)
    : QTextBrowser(parent)
{
    setVerticalScrollBar(new VerScrollBar(this));
    setHorizontalScrollBar(new HorScrollBar(this));
}

TextBrowser::~TextBrowser() = default;

}
