/*
 * Keeps the running total in step with the shares.
 */
#include "model/common/ModifierShares.h"

#include "core/MathHelper.h"

namespace Tarnwick::Skarvo::Model {

int32_t ModifierShares::Get(int32_t source) const {
    const int32_t* share = individualValues->TryGet(source);
    return share ? *share : 0;
}

void ModifierShares::Set(int32_t source, int32_t value) {
    // Must precede the map write, while Get still returns the old share: replacing 30 with 50 adds
    // 20.
    total += static_cast<int64_t>(value) - Get(source);
    individualValues->Set(source, value);
}

int32_t ModifierShares::TotalValue() const {
    return MathHelper::ClampToInt32(total);
}

} // namespace Tarnwick::Skarvo::Model
