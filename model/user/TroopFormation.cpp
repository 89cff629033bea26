/*
 * Resolves a formation's icon id through TeamIconData, testing the row before reading it.
 */
#include "model/user/TroopFormation.h"

#include "data/TeamIconData.h"

namespace Tarnwick::Skarvo::Model {

std::string TroopFormation::GetIconName() const {
    const auto row = iconID == 0 ? TeamIconData::GetDefault() : TeamIconData::Get(iconID);
    return row ? row->Icon() : std::string();
}

} // namespace Tarnwick::Skarvo::Model
