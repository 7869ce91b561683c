#ifndef QUILLON_TABLE_MODELKEYMAPPING_H
#define QUILLON_TABLE_MODELKEYMAPPING_H

#include "quillon_export.h"

#include <QVector>

namespace kelui {

/**
 * Redirections of item-data requests, mixed into the toolkit's models: a request for a role in a
 * column is answered from another role in another column, so that one stored value serves several
 * cells. Column -1 in a redirection stands for any column.
 */
class QUILLON_EXPORT ModelKeyMapping {
public:
    struct KeyMappingItem {
        int iKeyColumn;
        int iKeyRole;
        int iMappedColumn;
        int iMappedRole;
    };

    /** Appends a redirection; nothing is checked and duplicates are kept. */
    void AddMapping(int column, int role, int mappedColumn, int mappedRole);
    /**
     * Looks (column, role) up: a redirection for exactly that column wins over any for column -1;
     * among those for column -1 the last added wins. False, leaving the out-parameters alone, when none applies.
     */
    bool GetMapping(int column, int role, int& mappedColumn, int& mappedRole) const;

private:
    QVector<KeyMappingItem> m_vsMappings;
};

}

#endif
