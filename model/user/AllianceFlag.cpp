/*
 * Installs the flag cost table, using each row's count as the key that Get takes.
 */
#include "model/user/AllianceFlag.h"

#include <utility>

namespace Tarnwick::Skarvo::Model {

void AllianceFlag::LoadRows(std::vector<std::shared_ptr<AllianceFlag>> rows) {
    GameData<AllianceFlag>::LoadData(std::move(rows), [](const AllianceFlag& row) { return row.count; });
}

} // namespace Tarnwick::Skarvo::Model
