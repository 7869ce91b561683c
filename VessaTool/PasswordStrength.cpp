/*
 * Rates a password from 0 to 4 and paints a rating on three picture labels and a word label. The
 * rating functions gather the character classes of the bytes into a bit mask; they keep no state
 * and touch no widget. Painting takes a display value, not a level, and resets the labels before
 * it lights them, so nothing of an earlier rating stays.
 */
#include "PasswordStrength.h"

#include <QLabel>
#include <QPixmap>

#include <algorithm>

namespace VessaTool {

namespace {
    // One bit for each class, so that a mask can be compared as a whole with a combination.
    enum CharacterClass { Digit = 0x1, Upper = 0x2, Lower = 0x4, Other = 0x8 };

    CharacterClass characterClass(char byte)
    {
        if (byte >= '0' && byte <= '9')
            return Digit;
        if (byte >= 'A' && byte <= 'Z')
            return Upper;
        if (byte >= 'a' && byte <= 'z')
            return Lower;
        return Other;
    }

    int characterClasses(const QByteArray& password)
    {
        int classes = 0;
        for (const char byte : password)
            classes |= characterClass(byte);
        return classes;
    }

    QString barImage(const char* colour) { return QStringLiteral(":/CommonSkin/Password/Images/Public/Control/Password/%1.png").arg(QLatin1String(colour)); }
}

int passwordCharacterClassCount(const QByteArray& password)
{
    const int classes = characterClasses(password);
    return ((classes & Digit) ? 1 : 0) + ((classes & Upper) ? 1 : 0) + ((classes & Lower) ? 1 : 0) + ((classes & Other) ? 1 : 0);
}

int getPasswordLevel(const QByteArray& userName, const QByteArray& password)
{
    if (password.size() < 8)
        return 0;
    QByteArray reversedName = userName;
    std::reverse(reversedName.begin(), reversedName.end());
    // Bytes are compared exactly: for the name "operator1", "1rotarepo" ends here but "Operator1"
    // goes on.
    if (password == userName || password == reversedName)
        return 0;

    const int classes = characterClasses(password);
    const int classCount = passwordCharacterClassCount(password);
    if (classCount == 1)
        return 0;
    // Must come before the count decides, as these masks also hold two classes: "abcd1234" gives
    // 0x1 | 0x4 = 0x5 and level 1, "abcdEFGH" gives 0x6 and reaches level 2 below.
    if (classes == (Digit | Upper) || classes == (Digit | Lower))
        return 1;
    if (classCount == 4)
        return 4;
    // The count is 2 or 3 here: 8 bytes or more rule out 0, and 1 and 4 have returned.
    return std::min(classCount, 3);
}

PasswordStrengthDisplay passwordStrengthDisplay(int level)
{
    switch (level) {
    case 1:
        return PasswordStrengthDisplay::Weak;
    case 2:
        return PasswordStrengthDisplay::Medium;
    case 3:
    case 4:
        return PasswordStrengthDisplay::Strong;
    default:
        return PasswordStrengthDisplay::None;
    }
}

void showPasswordStrength(const PasswordStrengthBars& bars, PasswordStrengthDisplay display, const QString& word)
{
    const QPixmap grey(barImage("grey"));
    bars.first->setPixmap(grey);
    bars.second->setPixmap(grey);
    bars.third->setPixmap(grey);
    // The word's line keeps its height while the word is empty: the fields below jumped when it came.
    QLabel* wordLabel = bars.word;
    // Applies the style sheet's font first, so that the metrics measure the font the word is drawn
    // in.
    wordLabel->ensurePolished();
    // Text, both margins and what the frame takes: 16 + 2 * 2 + (30 - 28) = 22 pixels.
    const int line = wordLabel->fontMetrics().height() + 2 * wordLabel->margin() + wordLabel->height() - wordLabel->contentsRect().height();
    if (wordLabel->minimumHeight() < line)
        wordLabel->setMinimumHeight(line);
    wordLabel->setText(QString());
    switch (display) {
    case PasswordStrengthDisplay::None:
        return;
    case PasswordStrengthDisplay::Weak:
        bars.first->setPixmap(QPixmap(barImage("red")));
        break;
    case PasswordStrengthDisplay::Medium: {
        const QPixmap yellow(barImage("yellow"));
        bars.first->setPixmap(yellow);
        bars.second->setPixmap(yellow);
        break;
    }
    case PasswordStrengthDisplay::Strong: {
        const QPixmap green(barImage("green"));
        bars.first->setPixmap(green);
        bars.second->setPixmap(green);
        bars.third->setPixmap(green);
        break;
    }
    }
    bars.word->setText(word);
}

}
