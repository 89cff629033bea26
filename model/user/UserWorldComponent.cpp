#include "model/user/UserWorldComponent.h"

#include <algorithm>

#include "data/Monster.h"
#include "model/world/March.h"

namespace Tarnwick::Skarvo::Model::UserComponents {

UserWorldComponent::UserWorldComponent()
    : marches(std::make_shared<MarchMap>()), ignoredAlerts(std::make_shared<AlertMap>()),
      monsterKillCount(std::make_shared<CountMap>()), hellGateClearCount(std::make_shared<CountMap>()),
      gatheringReports(std::make_shared<ReportMap>()) {}

std::shared_ptr<World::March> UserWorldComponent::GetMarch(int64_t marchID) const {
    const auto* march = marches->TryGet(marchID);
    return march ? *march : nullptr;
}

int64_t UserWorldComponent::Power() const {
    int64_t power = 0;
    for (const auto& [marchID, march] : *marches)
        if (march) power += march->Power();
    return power;
}

int32_t UserWorldComponent::GetKilledMonsterMaxLevel() const {
    int32_t level = 0;
    for (const auto& [monsterID, count] : *monsterKillCount) {
        if (count <= 0) continue;
        if (const auto monster = Monster::Get(monsterID)) level = std::max(level, monster->Level());
    }
    return level;
}

} // namespace Tarnwick::Skarvo::Model::UserComponents
