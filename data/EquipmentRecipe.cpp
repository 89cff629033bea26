/*
 * Keeps the forge recipes in one replaceable holder keyed by id, and makes sure a recipe's name
 * and description are never absent. The constructor sets up that rule for a new recipe, and
 * AfterRead restores it once the fields are filled.
 */
#include "data/EquipmentRecipe.h"

#include "data/TableCodec.h"

namespace Tarnwick::Skarvo::Model {

namespace {

TranslatedText NeverAbsent(const TranslatedText& text) {
    // Only an absent text is rebuilt, with its key kept; a present one passes through unchanged.
    return text.IsNull() ? TranslatedText::Of(text.Key(), std::string()) : text;
}

} // namespace

EquipmentRecipe::EquipmentRecipe()
    : name(TranslatedText::Of(std::nullopt, std::string())),
      desc(TranslatedText::Of(std::nullopt, std::string())) {}

// Must follow the reading of the fields, which can replace the constructor's empty texts.
void EquipmentRecipe::AfterRead() {
    name = NeverAbsent(name);
    desc = NeverAbsent(desc);
}

std::shared_ptr<DataHolder<EquipmentRecipe>>& EquipmentRecipe::Holder() {
    static std::shared_ptr<DataHolder<EquipmentRecipe>> holder =
        std::make_shared<DataHolder<EquipmentRecipe>>();
    return holder;
}

void EquipmentRecipe::LoadData(std::string_view fileName) {
    Holder() =
        DataHolder<EquipmentRecipe>::Create(fileName, [](const EquipmentRecipe& row) { return row.id; });
}

std::shared_ptr<const EquipmentRecipe> EquipmentRecipe::Get(int32_t id) {
    return Holder()->Get(id);
}

const std::vector<std::shared_ptr<const EquipmentRecipe>>& EquipmentRecipe::All() {
    return Holder()->All();
}

std::shared_ptr<EquipmentRecipe> EquipmentRecipe::DeserializeFrom(BinaryReader& reader) {
    return TableCodec::ReadRecord<EquipmentRecipe>(reader);
}

} // namespace Tarnwick::Skarvo::Model
