#pragma once

// A list whose rows are made once: its content holds one row per entry, loaded from the row's template,
// and is made again only when the number of entries changes; every binding re-reads the entries.

#include <cstddef>
#include <vector>

#include "city/screens/common/ConstructBase.h"
#include "engine/Transform.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Client {

// Remakes `rows` under `content` for `count` entries unless there are as many already; a row that does not
// load is left out.
template <class Row>
void MakeRowsOnce(Motor::Transform* content, std::vector<Row*>& rows, std::size_t count) {
    if (rows.size() == count || !UIManager::Verify()) return;
    ClearListContent(content, "");
    rows.clear();
    for (std::size_t i = 0; i < count; ++i)
        if (auto* row = UIManager::Instance()->LoadUI<Row>(Row::AssetPath, content)) {
            AddListRow(content, row->transform());
            rows.push_back(row);
        }
}

} // namespace Tarnwick::Skarvo::Client
