#ifndef QUILLON_TABLE_ROWCHECKSTATES_H
#define QUILLON_TABLE_ROWCHECKSTATES_H

#include "quillon_export.h"

#include <Qt>

namespace kelui {

/**
 * What a model with a check box in column 0 of its top-level rows can offer the header that ticks
 * them all (HeaderView): the ticks of many rows written as one change, and the number of ticked
 * rows without a pass over them. A model offers it by deriving from this class beside its Qt base.
 */
class QUILLON_EXPORT RowCheckStates {
public:
    virtual ~RowCheckStates();

    /**
     * Sets column 0's check state of the top-level rows @p first to @p last, and tells it with one
     * dataChanged() over those rows (Qt::CheckStateRole), none when no row changes. False, and no
     * row changed, for a range outside the rows.
     */
    virtual bool setRowsCheckState(int first, int last, Qt::CheckState state) = 0;
    /** The number of top-level rows whose column 0 is Qt::Checked. */
    virtual int checkedRowCount() const = 0;
};

}

#endif
