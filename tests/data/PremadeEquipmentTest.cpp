/*
 * Checks the tooltip of a ready-made piece of equipment, which is put together from several static
 * tables. Each material id leads to an item, the item's equipment trait to a modifier and to a
 * list of values by level; the recipe supplies the level and the quality scales the value. All
 * four tables therefore have to be loaded before GetTooltipInfos is called, and a link that leads
 * nowhere must end in an exception.
 */
#include "data/PremadeEquipment.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/EquipmentRecipe.h"
#include "data/EquipmentValue.h"
#include "data/Item.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

constexpr ModifierTrait Food = ModifierTrait::ProductionFoodRate;
constexpr ModifierTrait Wood = ModifierTrait::ProductionWoodRate;
constexpr ModifierTrait Iron = ModifierTrait::ProductionIronRate;

class PremadeEquipmentTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::vector<std::shared_ptr<Item>> items;
        std::vector<std::shared_ptr<Modifier>> modifiers;
        std::vector<std::shared_ptr<EquipmentValue>> values;
        // Ids are handed out in loop order: 1700001 is Food, 1700002 Wood and 1700003 Iron.
        int32_t id = 1700001;
        for (const ModifierTrait trait : {Food, Wood, Iron}) {
            auto item = std::make_shared<Item>();
            item->id = id++;
            item->equipmentModifierTrait = trait;
            items.push_back(item);
            auto modifier = std::make_shared<Modifier>();
            modifier->trait = trait;
            modifiers.push_back(modifier);
            auto value = std::make_shared<EquipmentValue>();
            value->trait = trait;
            EquipmentValue::LevelList levels;
            for (int32_t level : {1, 3}) {
                auto entry = std::make_shared<LevelValue>();
                entry->level = level;
                // Mixes level and trait into the number so that a wrong entry shows at once: for
                // Food, whose trait number is 5, level 1 starts at 105 and level 3 at 305.
                entry->initialValue = 100 * level + static_cast<int32_t>(trait);
                entry->interval = 20;
                levels.push_back(entry);
            }
            value->levelValue = std::move(levels);
            values.push_back(value);
        }
        // A material whose trait has no equipment value row.
        auto stray = std::make_shared<Item>();
        // This item and its modifier both exist, so a lookup through it can only fail at the value
        // table.
        stray->id = 1700009;
        stray->equipmentModifierTrait = ModifierTrait::ProductionManaRate;
        items.push_back(stray);
        auto strayModifier = std::make_shared<Modifier>();
        strayModifier->trait = ModifierTrait::ProductionManaRate;
        modifiers.push_back(strayModifier);

        // Level 3 matches the second entry of each value list, so the level 1 entries must not be
        // used.
        auto recipe = std::make_shared<EquipmentRecipe>();
        recipe->id = 2610300;
        recipe->level = 3;

        // The rows of all tables are in place before the first load.
        loader->PutRows<Item>("Item", items);
        loader->PutRows<Modifier>("Modifier", modifiers);
        loader->PutRows<EquipmentValue>("EquipmentValue", values);
        loader->PutRows<EquipmentRecipe>("EquipmentRecipe", {recipe});
        Item::LoadData("Item");
        Modifier::LoadData("Modifier");
        EquipmentValue::LoadData("EquipmentValue");
        EquipmentRecipe::LoadData("EquipmentRecipe");
    }
    // Item and modifier tables are static, so the rows made here are cleared before other tests
    // run.
    void TearDown() override {
        loader->PutRows<Item>("Item", {});
        loader->PutRows<Modifier>("Modifier", {});
        Item::LoadData("Item");
        Modifier::LoadData("Modifier");
    }

    // Builds the row directly, without a PremadeEquipment table, so a test can vary the materials
    // while recipe and quality stay fixed.
    static PremadeEquipment Piece(std::vector<int32_t> materials) {
        PremadeEquipment piece;
        piece.itemID = 1800001;
        piece.recipeID = 2610300;
        piece.quality = 4;
        piece.premadeMaterialID = std::move(materials);
        return piece;
    }

    ScopedMemoryLoader loader;
};

} // namespace

TEST_F(PremadeEquipmentTest, OneModifierPerMaterialInMaterialOrder) {
    // Iron, Food, Wood: neither id order nor trait order, so the result has to follow the material
    // list itself.
    const auto infos = Piece({1700003, 1700001, 1700002}).GetTooltipInfos();
    std::vector<std::pair<ModifierTrait, int32_t>> got;
    for (const auto& [modifier, value] : infos)
        got.emplace_back(modifier->Trait(), value);
    // The level-3 entry at quality 4: InitialValue + 20 x 3.
    EXPECT_EQ(got, (std::vector<std::pair<ModifierTrait, int32_t>>{
                       {Iron, 307 + 60}, {Food, 305 + 60}, {Wood, 306 + 60}}));
    // A piece without materials gives an empty result and does not throw.
    EXPECT_EQ(PremadeEquipment().GetTooltipInfos().Count(), 0);
}

TEST_F(PremadeEquipmentTest, InconsistentRowsFailClearly) {
    // The result is keyed by modifier, so the same material twice would add one key twice.
    EXPECT_THROW(Piece({1700001, 1700001}).GetTooltipInfos(), ArgumentException); // one modifier twice
    EXPECT_THROW(Piece({1799999}).GetTooltipInfos(), InvalidOperationException);  // no such material
    EXPECT_THROW(Piece({1700009}).GetTooltipInfos(), InvalidOperationException);  // no value row
    // The material is a good one here; only the unknown recipe, and with it the level, is left to
    // cause the failure.
    auto piece = Piece({1700001});
    piece.recipeID = 1;
    EXPECT_THROW(piece.GetTooltipInfos(), InvalidOperationException);
}

TEST_F(PremadeEquipmentTest, IndexedByItemId) {
    auto row = std::make_shared<PremadeEquipment>(Piece({1700001}));
    loader->PutRows<PremadeEquipment>("PremadeEquipment", {row});
    PremadeEquipment::LoadData("PremadeEquipment");
    // The key is itemID, 1800001, and not the recipe id.
    ASSERT_TRUE(PremadeEquipment::Get(1800001));
    EXPECT_EQ(PremadeEquipment::Get(1800001)->RecipeID(), 2610300);
    EXPECT_EQ(PremadeEquipment::Get(1800001)->PremadeMaterialID(), std::vector<int32_t>{1700001});
}
