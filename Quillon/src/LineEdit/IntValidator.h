#ifndef QUILLON_LINEEDIT_INTVALIDATOR_H
#define QUILLON_LINEEDIT_INTVALIDATOR_H

#include "quillon_export.h"

#include <QIntValidator>

namespace kelui {

/**
 * Accepts decimal integers from bottom to top, refusing blanks and, for a bottom of 0 or more,
 * leading zeros. A value below the bottom is never Intermediate: with a bottom of 10 or more a
 * value cannot be typed digit by digit, only entered whole. Never changes the input or cursor.
 */
class QUILLON_EXPORT IntValidator : public QIntValidator {
    Q_OBJECT

public:
    /** The whole int range. */
    explicit IntValidator(QObject* parent = nullptr);
    IntValidator(int bottom, int top, QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};

}

#endif
