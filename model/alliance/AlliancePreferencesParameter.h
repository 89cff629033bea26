#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "model/alliance/AlliancePreferenceData.h"

namespace Tarnwick::Skarvo::Model {

// A table of alliance preference records by alliance id. A request names the wanted ids with empty values;
// the reply fills them (an empty value: no data for that id).
class AlliancePreferencesParameter {
public:
    static constexpr std::string_view TypeName = "AlliancePreferencesParameter";
    using TableMap = Dictionary<int32_t, std::shared_ptr<AlliancePreferenceData>>;

    AlliancePreferencesParameter() : table(std::make_shared<TableMap>()) {}
    // Keeps a copy of the given table.
    explicit AlliancePreferencesParameter(const TableMap& source)
        : table(std::make_shared<TableMap>(source)) {}

    ReadOnlyDictionary<int32_t, std::shared_ptr<AlliancePreferenceData>> Table() const { return table; }

    template <class Self, class V> static void Fields(Self& self, V& v) { v("table", self.table); }

    std::shared_ptr<TableMap> table;
};

} // namespace Tarnwick::Skarvo::Model
