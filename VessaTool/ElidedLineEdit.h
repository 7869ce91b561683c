#ifndef VESSATOOL_ELIDEDLINEEDIT_H
#define VESSATOOL_ELIDEDLINEEDIT_H

#include "LineEdit/MultiStateLineEdit.h"

namespace VessaTool {

/**
 * A field with states whose text, when longer than the field, shows elided while the user is not
 * in the field: at its end or at its start, as the mode given says. In the field the user sees,
 * selects and edits the whole text as in any line edit; text() is always the whole text.
 */
class ElidedLineEdit : public kelui::MultiStateLineEdit {
public:
    explicit ElidedLineEdit(Qt::TextElideMode mode, QWidget* parent = nullptr);
    ~ElidedLineEdit() override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Qt::TextElideMode m_mode;
};

}

#endif
