#include "data/ItemTrait.h"

#include "data/EnumText.h"

namespace Tarnwick::Skarvo::Model {

namespace {

using Entry = Detail::EnumName<ItemTrait>;
constexpr Entry Names[] = {
    Entry{ItemTrait::Invalid, "Invalid"},
    Entry{ItemTrait::Currency, "Currency"},
    Entry{ItemTrait::ResourceBox, "ResourceBox"},
    Entry{ItemTrait::BuffItem, "BuffItem"},
    Entry{ItemTrait::TacticsItem, "TacticsItem"},
    Entry{ItemTrait::Etc, "Etc"},
    Entry{ItemTrait::Material, "Material"},
    Entry{ItemTrait::Shard, "Shard"},
    Entry{ItemTrait::Gem, "Gem"},
    Entry{ItemTrait::MaterialWeapon, "MaterialWeapon"},
    Entry{ItemTrait::MaterialHelmet, "MaterialHelmet"},
    Entry{ItemTrait::MaterialArmor, "MaterialArmor"},
    Entry{ItemTrait::MaterialGauntlet, "MaterialGauntlet"},
    Entry{ItemTrait::MaterialCape, "MaterialCape"},
    Entry{ItemTrait::MaterialTome, "MaterialTome"},
    Entry{ItemTrait::MaterialAllianceBuilding, "MaterialAllianceBuilding"},
    Entry{ItemTrait::PremadeEquipment, "PremadeEquipment"},
    Entry{ItemTrait::PremadeMaterial, "PremadeMaterial"},
    Entry{ItemTrait::SkinItem, "SkinItem"},
};

} // namespace

std::string ToString(ItemTrait value) {
    return Detail::EnumToString<ItemTrait>(Names, value);
}

std::optional<ItemTrait> ParseItemTrait(std::string_view name) {
    return Detail::EnumParse<ItemTrait>(Names, name);
}

} // namespace Tarnwick::Skarvo::Model
