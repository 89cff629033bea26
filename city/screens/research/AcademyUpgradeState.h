#pragma once

// What the research upgrade popup shows of a family's next level, apart from its widgets: the requirement
// rows (a running job of the academy first), whether the instant and start buttons are live, the instant
// price and the reduced research time; and the colour of a research icon in the tree. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/screens/research/ResearchFactor.h"
#include "hud/widgets/Requirement.h"
#include "ui/effects/StringColor.h"

namespace Tarnwick::Skarvo::Client {

struct AcademyUpgradeState {
    std::vector<RequirementRow> rows;
    bool isInstantable = false;
    bool isSatisfied = false;
    int32_t instantCash = 0;
    int32_t researchTime = 0;
    bool valid = false; // false at the last level (nothing to show)
};

namespace AcademyUpgrade {
// `academy` is the academy's queue as the rows read it (null: no queue row); `shorten` runs from the queue
// row's tap.
AcademyUpgradeState Evaluate(const ResearchFactor& factor, std::shared_ptr<ICityQueueHelper> academy,
                             RequirementClick shorten = nullptr, std::function<void()> updated = nullptr);
// Beige at the last level; else green when the next level's cost and prerequisite are met, red when not.
StringColor NodeColor(const ResearchFactor& factor);
} // namespace AcademyUpgrade

} // namespace Tarnwick::Skarvo::Client
