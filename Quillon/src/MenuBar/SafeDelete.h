#ifndef QUILLON_MENUBAR_SAFEDELETE_H
#define QUILLON_MENUBAR_SAFEDELETE_H

namespace kelui {

/** Deletes the object the pointer holds, if any, and sets the pointer to null. */
template <typename T> void SafeDelete(T*& pointer)
{
    if (!pointer)
        return;
    delete pointer;
    pointer = nullptr;
}

}

#endif
