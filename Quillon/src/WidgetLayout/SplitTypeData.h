#ifndef QUILLON_WIDGETLAYOUT_SPLITTYPEDATA_H
#define QUILLON_WIDGETLAYOUT_SPLITTYPEDATA_H

#include "quillon_export.h"

#include <QObject>

namespace kelui {

/**
 * The window split layouts. Standard and wide-screen types exist only as far as a layout file
 * defines them; 201 to 205 are the user-configurable custom layouts, 300 to 303 and 400 the
 * other custom ones (see IsConfigurableCustomSplitType() and IsCustomSplitType()).
 */
struct QUILLON_EXPORT struSplitTypeData {
    Q_GADGET

public:
    enum SplitType {
        S_NULL = 0, ///< no type; where no type qualifies

        Cut_1_1 = 1,
        Cut_2_4 = 2,
        Cut_3_6 = 3,
        Cut_3_9 = 4,
        Cut_4_8 = 5,
        Cut_4_13 = 7,
        Cut_4_16 = 8,
        Cut_5_25 = 15,
        Cut_7_32 = 16,
        Cut_8_64 = 17,
        Cut_6_36 = 18,

        Cut_3_4_4 = 100,
        Cut_3_4_6 = 101,
        Cut_3_4_9 = 102,
        Cut_3_4_12 = 103,
        Cut_6_8_7 = 104,
        Cut_6_8_16 = 105,
        Cut_6_8_24 = 106,
        Cut_6_8_36 = 107,
        Cut_6_8_48 = 108,

        C_Split_1 = 201,
        C_Split_2 = 202,
        C_Split_3 = 203,
        C_Split_4 = 204,
        C_Split_5 = 205,

        C_Fixed_1 = 300,
        C_Fixed_2 = 301,
        C_Fixed_3 = 302,
        C_Fixed_4 = 303,

        S_Temporary = 400, ///< a layout handed to the layout manager at run time
    };
    Q_ENUM(SplitType)
};

using SplitTypeData = struSplitTypeData;

}

#endif
