#pragma once

#include <cstdint>
#include <memory>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"

namespace Tarnwick::Skarvo::Model {

// One trait's entry in a modifier ledger (the player's and the alliance's): one share per source and their
// total. The total is kept incrementally in 64 bits, so it always equals the sum of the shares written
// through Set even where that sum leaves the 32-bit range; it reads saturated.
class ModifierShares {
public:
    using ShareMap = Dictionary<int32_t, int32_t>;

    ModifierShares() : individualValues(std::make_shared<ShareMap>()) {}

    // The source's share, 0 when it has none.
    int32_t operator[](int32_t source) const { return Get(source); }
    int32_t Get(int32_t source) const;
    // Replaces the source's share; the total moves by the difference. A share of 0 keeps its key.
    void Set(int32_t source, int32_t value);

    int32_t TotalValue() const;
    // Writing the total or the shares directly bypasses the invariant.
    void SetTotalValue(int32_t value) { total = value; }
    // In the order the sources were first written.
    ReadOnlyDictionary<int32_t, int32_t> IndividualValues() const { return individualValues; }
    void SetIndividualValues(ShareMap values) { *individualValues = std::move(values); }

    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("TotalValue", self.total);
        v("IndividualValues", self.individualValues);
    }

private:
    int64_t total = 0;
    std::shared_ptr<ShareMap> individualValues;
};

} // namespace Tarnwick::Skarvo::Model
