/*
 * Loads achievement rows and keeps two views of them: the base table's index by id and a second
 * index from family to its ordered steps. Loading and replacing descriptions both end in Install,
 * which builds the two indexes completely before swapping either in. Family and step are not
 * stored; they are cut from the digits of the id.
 */
#include "data/Achievement.h"

#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

// Starts as an empty map, so a lookup before the first load finds nothing instead of meeting a
// null pointer.
std::shared_ptr<Achievement::Families>& ByFamilySlot() {
    static std::shared_ptr<Achievement::Families> byFamily = std::make_shared<Achievement::Families>();
    return byFamily;
}

// The decimal digits of a non-negative id with at least seven of them.
std::optional<std::string> Digits(int32_t id) {
    if (id < 0) return std::nullopt;
    std::string text = std::to_string(id);
    if (text.size() < 7) return std::nullopt;
    return text;
}

} // namespace

std::optional<int32_t> Achievement::FamilyIDOf(int32_t id) {
    const auto digits = Digits(id);
    if (!digits) return std::nullopt;
    // For 1000304 this takes "003", so the family is 3. Digits after the seventh play no part, so
    // 10003041 names the same family and step.
    return std::stoi(digits->substr(2, 3));
}

std::optional<int32_t> Achievement::StepOf(int32_t id) {
    const auto digits = Digits(id);
    if (!digits) return std::nullopt;
    // For 1000304 this takes "04" and gives step 3; the digits "00" give -1.
    return std::stoi(digits->substr(5, 2)) - 1;
}

void Achievement::LoadData(std::string_view fileName) {
    Install(DataLoader::Load<Achievement>(fileName));
}

void Achievement::Install(std::vector<std::shared_ptr<Achievement>> rows) {
    for (auto& row : rows) {
        if (row && !row->reward) row->reward = Reward::Empty();
    }
    auto holder =
        DataHolder<Achievement>::Create(std::move(rows), [](const Achievement& row) { return row.id; });

    Dictionary<int32_t, std::shared_ptr<Steps>> building;
    for (const auto& row : holder->All()) {
        const auto family = FamilyIDOf(row->id);
        if (!family) {
            throw InvalidDataException("Achievement id " + std::to_string(row->id) +
                                       " has fewer than seven digits, so it names no family and step.");
        }
        // TryGet points at the map's own entry, so it is asked again after the Add to reach the
        // new list.
        auto* steps = building.TryGet(*family);
        if (!steps) {
            building.Add(*family, std::make_shared<Steps>());
            steps = building.TryGet(*family);
        }
        (*steps)->Add(*StepOf(row->id), row); // a repeated step throws the list's duplicate-key error
    }
    auto byFamily = std::make_shared<Families>();
    for (auto& [family, steps] : building)
        byFamily->Add(family, std::move(steps));

    SetData(std::move(holder));
    ByFamilySlot() = std::move(byFamily);
}

void Achievement::ReplaceDescriptions(const Translate& translate) {
    // Installing copies under the same ids rebuilds both indexes, so lookups by id and by family
    // show the same new text.
    std::vector<std::shared_ptr<Achievement>> copies;
    copies.reserve(All().size());
    for (const auto& row : All())
        copies.push_back(WithDesc(*row, translate(*row)));
    Install(std::move(copies));
}

std::shared_ptr<const Achievement> Achievement::Get(int32_t familyID, int32_t step) {
    const auto* steps = ByFamilySlot()->TryGet(familyID);
    if (!steps) return nullptr;
    const auto* row = (*steps)->TryGet(step);
    return row ? *row : nullptr;
}

ReadOnlyDictionary<int32_t, std::shared_ptr<const Achievement::Steps>> Achievement::ByFamily() {
    return std::shared_ptr<const Families>(ByFamilySlot());
}

std::shared_ptr<Achievement> Achievement::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<Achievement>(reader);
}

} // namespace Tarnwick::Skarvo::Model
