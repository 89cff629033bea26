#include "model/user/Competition.h"

#include <algorithm>
#include <utility>

namespace Tarnwick::Skarvo::Model {

void Competition::LoadRows(std::vector<std::shared_ptr<Competition>> rows) {
    for (const auto& row : rows) {
        if (!row) continue;
        std::stable_sort(
            row->phases.begin(), row->phases.end(),
            [](const CompetitionPhase& a, const CompetitionPhase& b) { return a.order < b.order; });
    }
    GameData<Competition>::LoadData(std::move(rows), [](const Competition& row) { return row.id; });
}

} // namespace Tarnwick::Skarvo::Model
