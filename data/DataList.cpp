/*
 * Looks up a list entry by exact file name, returning a pointer that a later Add may invalidate.
 */
#include "data/DataList.h"

namespace Tarnwick::Skarvo::Model {

const DataListEntry* DataList::FindFile(std::string_view fileName) const {
    for (const auto& entry : entries_) {
        if (entry.fileName == fileName) return &entry;
    }
    return nullptr;
}

} // namespace Tarnwick::Skarvo::Model
