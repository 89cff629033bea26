/*
 * Works out at capture when the first gem may be taken from a captive, and later tests that stored
 * time and the hero's gems against the game clock.
 */
#include "model/user/Captive.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/MathHelper.h"
#include "core/TimeHelper.h"
#include "data/MagicValue.h"

namespace Tarnwick::Skarvo::Model {

int32_t Captive::JewelExtractPeriod() {
    return MagicValue::Get("magic.InitValue.JewelExtractPeriodValue");
}

Captive::Captive(int32_t ownerUserID, int32_t iconIndex, std::optional<std::string> ownerUserName,
                 std::optional<std::string> ownerAllianceName, int32_t ownerCastleLevel,
                 std::shared_ptr<Model::Hero> hero, DateTime capturedTime, TimeSpan imprisonmentPeriod,
                 int32_t extractionPeriodBoost)
    : ownerUserID(ownerUserID), ownerUserName(std::move(ownerUserName)),
      ownerAllianceName(std::move(ownerAllianceName)), ownerCastleLevel(ownerCastleLevel),
      hero(std::move(hero)), iconIndex(iconIndex), capturedTime(capturedTime), torturedTime(capturedTime),
      releaseTime(capturedTime + imprisonmentPeriod) {
    // Single precision as the server computes it; a boost of 1000 or more allows an extraction at once.
    const auto period = static_cast<float>(JewelExtractPeriod());
    // A period of 3600 s with a boost of 250 gives 3600 - 900 = 2700 s. The clamp stops a negative
    // boost from lengthening the wait, and the inner max keeps the upper bound at 0 when the
    // period is negative.
    const float wait = MathHelper::Clamp(
        period - period * static_cast<float>(extractionPeriodBoost) / 1000.0f, 0.0f, std::max(period, 0.0f));
    gemExtractionTime = capturedTime.AddMilliseconds(std::llround(static_cast<double>(wait) * 1000.0));
}

bool Captive::CanExtractGem() const {
    if (!hero || !hero->gems) return false;
    // The exact moment of extraction already counts as over.
    if (gemExtractionTime > TimeHelper::Now()) return false;
    for (const auto& [slot, gem] : *hero->gems) {
        (void)slot;
        // Null entries are skipped; one installed gem is enough.
        if (gem && gem->State() == GemState::Installed) return true;
    }
    return false;
}

} // namespace Tarnwick::Skarvo::Model
