/*
 * Keeps redirections in the order added and answers a lookup by one scan over them.
 */
#include "Table/ModelKeyMapping.h"

namespace kelui {

void ModelKeyMapping::AddMapping(int column, int role, int mappedColumn, int mappedRole) { m_vsMappings.append({ column, role, mappedColumn, mappedRole }); }

bool ModelKeyMapping::GetMapping(int column, int role, int& mappedColumn, int& mappedRole) const
{
    bool found = false;
    for (const KeyMappingItem& item : m_vsMappings) {
        if (item.iKeyRole != role)
            continue;
        if (item.iKeyColumn == column) {
            mappedColumn = item.iMappedColumn;
            mappedRole = item.iMappedRole;
            return true;
        }
        // No return here: a later -1 entry replaces this one, and the first entry for the exact
        // column still wins.
        if (item.iKeyColumn == -1) {
            mappedColumn = item.iMappedColumn;
            mappedRole = item.iMappedRole;
            found = true;
        }
    }
    return found;
}

}
