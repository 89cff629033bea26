/*
 * Loads the power table and flattens its tree (power, skill, tier, sub-skill) into maps: four from
 * a key to its record and three from a child's id to the record that owns it. LoadData fills a new
 * set of maps and swaps it in as its last step, while the lookups read the current set and find
 * nothing before the first load. Because loading refuses absent records and lists, the queries can
 * walk down the tree without null checks of their own.
 */
#include "data/DivinePower.h"

#include "core/Dictionary.h"
#include "data/DataLoader.h"
#include "data/InvalidDataException.h"
#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using PowerRow = std::shared_ptr<const DivinePower>;
using SkillRow = std::shared_ptr<const DivinePowerSkill>;
using TierRow = std::shared_ptr<const DivinePowerSkillTier>;
using SubSkillRow = std::shared_ptr<const DivinePowerSubSkill>;

// Every map keeps file order (insertion order).
struct Indexes {
    // Keyed by the trait's number; the other maps are keyed by record ids.
    Dictionary<int32_t, PowerRow> data;
    Dictionary<int32_t, SkillRow> skillData;
    Dictionary<int32_t, TierRow> skillTierData;
    Dictionary<int32_t, SubSkillRow> subSkillData;
    // The three owner maps go one level up: a skill's id gives its power, a tier's id its skill, a
    // sub-skill's id its tier.
    Dictionary<int32_t, PowerRow> skillToDataMap;
    Dictionary<int32_t, SkillRow> skillTierToSkillMap;
    Dictionary<int32_t, TierRow> subSkillToSkillTierMap;
};

// Absent until the first load.
std::unique_ptr<const Indexes>& Current() {
    // Returned by reference so that LoadData can replace the whole set; the const pointee keeps a
    // published set from being changed in place.
    static std::unique_ptr<const Indexes> indexes;
    return indexes;
}

// Copies the shared pointer out of the map, so a row a caller holds outlives a later reload. An
// unknown key gives null.
template <class Row> Row Find(const Dictionary<int32_t, Row>& map, int32_t key) {
    const Row* found = map.TryGet(key);
    return found ? *found : nullptr;
}

// Returns the list inside the record, not a copy, so the record must outlive the loop over it. An
// empty list passes; an absent list or a null entry throws, naming the owner and the entry's
// index.
template <class Row>
const std::vector<std::shared_ptr<const Row>>&
Require(const std::optional<std::vector<std::shared_ptr<const Row>>>& list, const std::string& owner,
        const char* what) {
    if (!list) throw InvalidDataException(owner + " has no " + what + " list.");
    for (std::size_t i = 0; i < list->size(); ++i) {
        if (!(*list)[i])
            throw InvalidDataException(owner + " has an absent " + what + " (entry " + std::to_string(i) +
                                       ").");
    }
    return *list;
}

std::string PowerName(const DivinePower& power) {
    return "Divine power " + std::to_string(static_cast<int32_t>(power.trait));
}
std::string SkillName(const DivinePowerSkill& skill) {
    return "Divine power skill " + std::to_string(skill.id);
}
std::string TierName(const DivinePowerSkillTier& tier) {
    return "Divine power tier " + std::to_string(tier.id);
}

} // namespace

void DivinePower::LoadData(std::string_view fileName) {
    const auto rows = DataLoader::Load<DivinePower>(fileName);
    auto indexes = std::make_unique<Indexes>();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Must come before the next line, which dereferences the row to get its key.
        if (!rows[i]) throw InvalidDataException("Divine power row " + std::to_string(i) + " is absent.");
        indexes->data.Add(static_cast<int32_t>(rows[i]->trait), rows[i]);
    }
    // Level by level, as each map is keyed: a repeated key fails with the map's duplicate-key error.
    for (const auto& [trait, power] : indexes->data) {
        for (const auto& skill : Require(power->skills, PowerName(*power), "skill"))
            indexes->skillData.Add(skill->id, skill);
    }
    // Walks the map the previous loop has just filled, so the levels must be indexed from the top
    // down.
    for (const auto& [id, skill] : indexes->skillData) {
        for (const auto& tier : Require(skill->tiers, SkillName(*skill), "tier"))
            indexes->skillTierData.Add(tier->id, tier);
    }
    for (const auto& [id, tier] : indexes->skillTierData) {
        for (const auto& subSkill : Require(tier->subSkills, TierName(*tier), "sub-skill"))
            indexes->subSkillData.Add(subSkill->id, subSkill);
    }
    // Ids are unique per level, so the one owner listing an id is also the first one.
    for (const auto& [trait, power] : indexes->data) {
        // Dereferenced unchecked: the loops above passed these same lists through Require.
        for (const auto& skill : *power->skills)
            indexes->skillToDataMap.Add(skill->id, power);
    }
    for (const auto& [id, skill] : indexes->skillData) {
        for (const auto& tier : *skill->tiers)
            indexes->skillTierToSkillMap.Add(tier->id, skill);
    }
    for (const auto& [id, tier] : indexes->skillTierData) {
        for (const auto& subSkill : *tier->subSkills)
            indexes->subSkillToSkillTierMap.Add(subSkill->id, tier);
    }
    // Nothing is published until every check and Add has succeeded. The old set is destroyed here,
    // though rows still held by callers live on.
    Current() = std::move(indexes);
}

bool DivinePower::Exist(DivinePowerTrait trait) {
    return Get(trait) != nullptr;
}

std::shared_ptr<const DivinePower> DivinePower::Get(DivinePowerTrait trait) {
    const auto& indexes = Current();
    // A trait number with no row in the table gives null, just as an unloaded table does.
    return indexes ? Find(indexes->data, static_cast<int32_t>(trait)) : nullptr;
}

std::vector<std::shared_ptr<const DivinePower>> DivinePower::All() {
    std::vector<std::shared_ptr<const DivinePower>> powers;
    if (const auto& indexes = Current()) {
        for (const auto& [trait, power] : indexes->data)
            powers.push_back(power);
    }
    return powers;
}

bool DivinePower::ExistSkill(int32_t skillID) {
    return GetSkill(skillID) != nullptr;
}

std::shared_ptr<const DivinePowerSkill> DivinePower::GetSkill(int32_t skillID) {
    const auto& indexes = Current();
    return indexes ? Find(indexes->skillData, skillID) : nullptr;
}

// No map is keyed by skill trait, so this scans the skills in index order: the first power's
// skills, then the next power's. When several skills share a trait, the earliest wins.
std::shared_ptr<const DivinePowerSkill> DivinePower::GetSkill(DivinePowerSkillTrait skillTrait) {
    if (const auto& indexes = Current()) {
        for (const auto& [id, skill] : indexes->skillData) {
            if (skill->trait == skillTrait) return skill;
        }
    }
    return nullptr;
}

bool DivinePower::ExistSkillTier(int32_t skillTierID) {
    return GetSkillTier(skillTierID) != nullptr;
}

std::shared_ptr<const DivinePowerSkillTier> DivinePower::GetSkillTier(int32_t skillTierID) {
    const auto& indexes = Current();
    return indexes ? Find(indexes->skillTierData, skillTierID) : nullptr;
}

bool DivinePower::ExistSubSkill(int32_t subSkillID) {
    return GetSubSkill(subSkillID) != nullptr;
}

std::shared_ptr<const DivinePowerSubSkill> DivinePower::GetSubSkill(int32_t subSkillID) {
    const auto& indexes = Current();
    return indexes ? Find(indexes->subSkillData, subSkillID) : nullptr;
}

bool DivinePower::ExistSubSkillToSkillTier(int32_t subSkillID) {
    return GetSubSkillToSkillTier(subSkillID) != nullptr;
}

std::shared_ptr<const DivinePowerSkillTier> DivinePower::GetSubSkillToSkillTier(int32_t subSkillID) {
    const auto& indexes = Current();
    return indexes ? Find(indexes->subSkillToSkillTierMap, subSkillID) : nullptr;
}

bool DivinePower::TryGetPreSkill(int32_t skillID, std::shared_ptr<const DivinePowerSkill>& preOrderSkill) {
    // Cleared first, so every false return below leaves null in the caller's variable.
    preOrderSkill = nullptr;
    const auto& indexes = Current();
    if (!indexes) return false;
    const auto skill = Find(indexes->skillData, skillID);
    const auto power = Find(indexes->skillToDataMap, skillID);
    if (!skill || !power) return false;
    for (const auto& candidate : *power->skills) {
        // Widened to 64 bits so that adding 1 to the largest order can't overflow. For a skill of
        // order 3 the candidate of order 2 matches; the skill itself never does, as 3 + 1 is not
        // 3.
        if (int64_t{candidate->order} + 1 == skill->order) {
            preOrderSkill = candidate;
            return true;
        }
    }
    return false;
}

// Climbs two owner maps, from sub-skill to tier and from tier to skill, then searches that skill's
// tiers. For a sub-skill in tier 3 the result is the sibling whose tier number is 2, or false if
// the numbering has a gap there.
bool DivinePower::TryGetPreSkillTier(int32_t subSkillID,
                                     std::shared_ptr<const DivinePowerSkillTier>& preSkillTier) {
    preSkillTier = nullptr;
    const auto& indexes = Current();
    if (!indexes || !Find(indexes->subSkillData, subSkillID)) return false;
    const auto tier = Find(indexes->subSkillToSkillTierMap, subSkillID);
    if (!tier) return false;
    const auto skill = Find(indexes->skillTierToSkillMap, tier->id);
    if (!skill) return false;
    for (const auto& candidate : *skill->tiers) {
        if (int64_t{candidate->tier} + 1 == tier->tier) {
            preSkillTier = candidate;
            return true;
        }
    }
    return false;
}

// Searches the tree from the skills down instead of using the owner maps. Sub-skill ids are unique
// across the table, so at most one skill can match; the check up front spares the full search for
// an unknown id.
bool DivinePower::TryGetSkill(int32_t subSkillID, std::shared_ptr<const DivinePowerSkill>& skill) {
    skill = nullptr;
    const auto& indexes = Current();
    if (!indexes || !Find(indexes->subSkillData, subSkillID)) return false;
    for (const auto& [id, candidate] : indexes->skillData) {
        for (const auto& tier : *candidate->tiers) {
            for (const auto& subSkill : *tier->subSkills) {
                if (subSkill->id == subSkillID) {
                    skill = candidate;
                    return true;
                }
            }
        }
    }
    return false;
}

// Builds a new vector of shared pointers that stays usable after a reload. Tiers holding 2 and 3
// sub-skills give 5 entries, the first tier's 2 leading.
std::vector<std::shared_ptr<const DivinePowerSubSkill>> DivinePower::GetSubSkillList(int32_t skillID) {
    std::vector<std::shared_ptr<const DivinePowerSubSkill>> list;
    const auto skill = GetSkill(skillID);
    if (!skill) return list;
    for (const auto& tier : *skill->tiers)
        list.insert(list.end(), tier->subSkills->begin(), tier->subSkills->end());
    return list;
}

std::shared_ptr<DivinePower> DivinePower::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<DivinePower>(reader);
}

} // namespace Tarnwick::Skarvo::Model
