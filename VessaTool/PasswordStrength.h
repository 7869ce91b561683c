#ifndef VESSATOOL_PASSWORDSTRENGTH_H
#define VESSATOOL_PASSWORDSTRENGTH_H

#include <QByteArray>
#include <QString>

class QLabel;

namespace VessaTool {

/**
 * The strength of a new administrator password, rated over its 8-bit bytes: 0 invalid (shorter
 * than 8 bytes, equal to @p userName or to it read backwards, or of a single character class),
 * 1 weak (digits with one letter case), 2 medium (any other two classes), 3 strong (three
 * classes), 4 all four classes. The classes are digits, upper-case letters, lower-case letters
 * and every other byte, including every byte from 0x80 up.
 */
int getPasswordLevel(const QByteArray& userName, const QByteArray& password);

/** How many of the four character classes occur among the bytes of @p password (0 for an empty one). */
int passwordCharacterClassCount(const QByteArray& password);

/** What a form's strength bars show: nothing, or one red, two yellow or three green bars. */
enum class PasswordStrengthDisplay { None, Weak, Medium, Strong };

/** Three image labels for the bars and the label for the word beside them. */
struct PasswordStrengthBars {
    QLabel* first;
    QLabel* second;
    QLabel* third;
    QLabel* word;
};

/** The display of a level under the two-kind rule: 1 weak, 2 medium, 3 and 4 strong, else none. */
PasswordStrengthDisplay passwordStrengthDisplay(int level);

/** Paints the bars grey, lights those the display asks for and shows @p word (ignored for None). */
void showPasswordStrength(const PasswordStrengthBars& bars, PasswordStrengthDisplay display, const QString& word);

}

#endif
