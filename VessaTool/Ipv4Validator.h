#ifndef VESSATOOL_IPV4VALIDATOR_H
#define VESSATOOL_IPV4VALIDATOR_H

#include <QValidator>

namespace VessaTool {

/**
 * Lets an IPv4 field take only what a dotted address can hold: digits and dots, at most four
 * numbers of at most three digits, none above 255. A text the field's own check accepts is
 * Acceptable; a partial one ("192.0.", an emptied number being retyped) is Intermediate, so that
 * an address can be typed digit by digit; anything else is refused. Blanks around a pasted address
 * are dropped. The check is the one the form runs before it sends, so that the two never disagree.
 */
class Ipv4Validator : public QValidator {
    Q_OBJECT

public:
    using Check = bool (*)(const QString&);

    Ipv4Validator(Check check, QObject* parent);
    ~Ipv4Validator() override;

    State validate(QString& input, int& position) const override;

private:
    Check m_check;
};

}

#endif
