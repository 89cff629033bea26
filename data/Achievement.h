#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Dictionary.h"
#include "core/ReadOnlyDictionary.h"
#include "core/SortedDictionary.h"
#include "data/AbstractQuest.h"
#include "data/BinaryReader.h"

namespace Tarnwick::Skarvo::Model {

// One step of an achievement family ("Achievement" table, indexed by ID). The id tells family and step:
// read as decimal text, the third to fifth digits are the family id and the sixth and seventh digits the
// step + 1 (1000304 is step 3 of family 3).
class Achievement : public AbstractQuest<Achievement> {
public:
    static constexpr std::string_view TypeName = "Achievement";
    static constexpr std::string_view FileName = "Achievement";
    using Steps = SortedDictionary<int32_t, std::shared_ptr<const Achievement>>;
    using Families = Dictionary<int32_t, std::shared_ptr<const Steps>>;
    using Translate = std::function<std::optional<std::string>(const Achievement&)>;

    // Loads the rows, gives an absent reward Reward::Empty() and groups the steps by family (families in the
    // order of their first row); a failure keeps the previous table. Fails with InvalidDataException for an
    // id of fewer than seven digits (or a negative one) and with the step list's duplicate-key error for two
    // rows of one family and step.
    static void LoadData(std::string_view fileName);
    // The late localisation step (see Quest::ReplaceDescriptions).
    static void ReplaceDescriptions(const Translate& translate);

    static std::shared_ptr<const Achievement> Get(int32_t id) { return GameData<Achievement>::Get(id); }
    // The row of that step of that family; null when either is absent.
    static std::shared_ptr<const Achievement> Get(int32_t familyID, int32_t step);
    static ReadOnlyDictionary<int32_t, std::shared_ptr<const Steps>> ByFamily();

    // Family and step of an achievement id; nothing for an id of fewer than seven digits or a negative one.
    static std::optional<int32_t> FamilyIDOf(int32_t id);
    static std::optional<int32_t> StepOf(int32_t id);

    static std::shared_ptr<Achievement> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) { QuestFields(self, v); }

    // From the id; -1 for an id the table would refuse.
    int32_t FamilyID() const { return FamilyIDOf(id).value_or(-1); }
    int32_t Step() const { return StepOf(id).value_or(-1); }

private:
    static void Install(std::vector<std::shared_ptr<Achievement>> rows);
};

} // namespace Tarnwick::Skarvo::Model
