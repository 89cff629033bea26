#pragma once

#include <cstdint>

namespace Tarnwick::Skarvo::Model {

// One research family's state: the research row of the level reached and the points gathered towards the
// next level. The empty pair is (0, 0).
struct AllianceResearchProgress {
    AllianceResearchProgress() = default;
    AllianceResearchProgress(int32_t researchID, int32_t point) : researchID(researchID), point(point) {}

    int32_t ResearchID() const { return researchID; }
    int32_t Point() const { return point; }

    friend bool operator==(const AllianceResearchProgress&, const AllianceResearchProgress&) = default;

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("researchID", self.researchID);
        v("point", self.point);
    }

    int32_t researchID = 0;
    int32_t point = 0;
};

} // namespace Tarnwick::Skarvo::Model
