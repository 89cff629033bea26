#include "model/records/MarchAlert.h"

namespace Tarnwick::Skarvo::Model {

int32_t MarchAlert::GetTroopScaleMax(int32_t count) {
    for (const int32_t bound : TroopMax) {
        if (bound > count) return bound;
    }
    return TroopMax.back();
}

} // namespace Tarnwick::Skarvo::Model
