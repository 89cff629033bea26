#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/List.h"
#include "core/ReadOnlyList.h"
#include "data/BinaryReader.h"
#include "data/CastleSkinFamily.h"
#include "data/DataHolder.h"
#include "data/LevelledId.h"
#include "data/ModifierTrait.h"
#include "data/ModifierValue.h"

namespace Tarnwick::Skarvo::Model {

// One castle level of a castle skin ("CastleSkin" table; the file holds CastleSkinFamily records): up to
// four modifiers that the skin grants at that level. A skin id is family id + level, and a family's rows
// are keyed by castle level.
//
// A row links back to its family (set by the load). The link is weak so the family does not own itself;
// the table keeps the families alive, so the properties read through it are defined for every loaded row
// (and give "" / 0 for a row the load did not link).
class CastleSkin {
public:
    static constexpr std::string_view TypeName = "CastleSkin";
    static constexpr std::string_view FileName = "CastleSkin";

    // Loads the families into the family index and their level rows into the skin index. A family without
    // LevelInfo stays with no levels. A failure keeps the previous table. Failures: an absent family or an
    // absent level row in a present LevelInfo (InvalidDataException); a repeated id in either index
    // (ApplicationException "Data id {0} in type {1} duplicated!").
    static void LoadData(std::string_view fileName);

    // Every family in load order.
    static const std::vector<std::shared_ptr<const CastleSkinFamily>>& FamilyAll();
    static std::shared_ptr<const CastleSkinFamily> GetFamily(int32_t familyID);
    static std::shared_ptr<const CastleSkin> Get(int32_t id);
    static std::shared_ptr<const CastleSkin> Get(int32_t familyID, int32_t level) {
        return Get(GetSkinID(familyID, level));
    }
    // Every level row in load order.
    static const std::vector<std::shared_ptr<const CastleSkin>>& All();
    static int32_t GetSkinID(int32_t familyID, int32_t level) { return LevelledId::Compose(familyID, level); }
    static int32_t GetFamilyID(int32_t id) { return LevelledId::FamilyOf(id); }
    // The Level of the family's last level row; 0 when the family is absent or has no LevelInfo. A present
    // but empty LevelInfo throws ArgumentOutOfRangeException (every family with one has a level).
    static int32_t GetLastLevel(int32_t familyID);

    static std::shared_ptr<CastleSkin> DeserializeFrom(BinaryReader& reader);
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("ID", self.id);
        v("Level", self.level);
        v("Modifier01", self.modifier01);
        v("Modifier01Value", self.modifier01Value);
        v("Modifier02", self.modifier02);
        v("Modifier02Value", self.modifier02Value);
        v("Modifier03", self.modifier03);
        v("Modifier03Value", self.modifier03Value);
        v("Modifier04", self.modifier04);
        v("Modifier04Value", self.modifier04Value);
    }

    int32_t ID() const { return id; }
    int32_t Level() const { return level; }
    ModifierTrait Modifier01() const { return modifier01; }
    int32_t Modifier01Value() const { return modifier01Value; }
    ModifierTrait Modifier02() const { return modifier02; }
    int32_t Modifier02Value() const { return modifier02Value; }
    ModifierTrait Modifier03() const { return modifier03; }
    int32_t Modifier03Value() const { return modifier03Value; }
    ModifierTrait Modifier04() const { return modifier04; }
    int32_t Modifier04Value() const { return modifier04Value; }

    // The link set by the load.
    std::shared_ptr<const CastleSkinFamily> Family() const { return family.lock(); }
    std::string Name() const;
    int32_t FamilyID() const;
    std::string CityPrefabName() const;
    std::string UpgrdeScaffold() const;
    // For the pairs 01 to 04 in order, each whose trait is not None: (the Modifier row of the trait, its
    // amount). Built on first read and kept.
    ReadOnlyList<ModifierValue> Effects() const;

    int32_t id = 0;
    int32_t level = 0;
    ModifierTrait modifier01 = ModifierTrait::None;
    int32_t modifier01Value = 0;
    ModifierTrait modifier02 = ModifierTrait::None;
    int32_t modifier02Value = 0;
    ModifierTrait modifier03 = ModifierTrait::None;
    int32_t modifier03Value = 0;
    ModifierTrait modifier04 = ModifierTrait::None;
    int32_t modifier04Value = 0;

    std::weak_ptr<const CastleSkinFamily> family;

private:
    mutable std::shared_ptr<const List<ModifierValue>> effects_;
};

} // namespace Tarnwick::Skarvo::Model
