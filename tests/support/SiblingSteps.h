#ifndef TESTS_SUPPORT_SIBLINGSTEPS_H
#define TESTS_SUPPORT_SIBLINGSTEPS_H

#include <QDomElement>
#include <QString>

// Counts the steps from one DOM element to the next that the code under test takes, so that a
// test can tell a walk over a file's elements from one that goes back to the start for each of
// them without timing anything. Include it in one source file of a test program only.

namespace SiblingSteps {

inline qint64& count()
{
    static qint64 steps = 0;
    return steps;
}

}

// The program's own definition takes the place of Qt's for the libraries it loads, which reach
// this function through the dynamic linker; it does what Qt's does.
QDomElement QDomNode::nextSiblingElement(const QString& tagName) const
{
    ++SiblingSteps::count();
    for (QDomNode sibling = nextSibling(); !sibling.isNull(); sibling = sibling.nextSibling()) {
        if (sibling.isElement()) {
            const QDomElement element = sibling.toElement();
            if (tagName.isEmpty() || element.tagName() == tagName)
                return element;
        }
    }
    return QDomElement();
}

#endif
