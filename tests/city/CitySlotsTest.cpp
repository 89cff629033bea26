/*
 * Checks how the city's slots pick, keep and replace the models of the buildings that stand on
 * them. A test first places buildings in the user's city data by slot, key and building id, then
 * builds the scene objects, and reads the result through the slot lookups. Later changes to the
 * data reach a model when the test calls the slot's update or one of its ProcessAfter methods, so
 * data is changed before that call. The tests also cover the callbacks around a running
 * construction, a job that ends while another scene is current, and the sample scene file itself.
 */
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "city/actors/ProductionBuildingModel.h"
#include "city/buildings/BuildingGuidance.h"
#include "city/buildings/CastleModel.h"
#include "city/buildings/CityBuildingEffect.h"
#include "city/buildings/SlotModels.h"
#include "data/BuildingSlot.h"
#include "engine/Prefab.h"
#include "engine/ui/Text.h"
#include "model/user/CityQueue.h"
#include "tests/city/CityModelsFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BuildingModel;
using Client::SlotModel;
using Client::SlotModels;

// Family ids. A test adds the level to get a building's id, so Castle + 1 is 1100101, and a bare
// family id is a building with no level added.
constexpr std::int32_t Castle = 1100100;
constexpr std::int32_t Academy = 1101300;
constexpr std::int32_t TradingPort = 1010300;
constexpr std::int32_t Watchtower = 1010400;
constexpr std::int32_t Infirmary = 1101100; // a City-slot family
constexpr std::int32_t Farm = 1120100;

class CitySlotsTest : public CityModelsFixture {
protected:
    // Two more City slots beside the sample's 11 and 12.
    void FourCitySlots() {
        // Each new row is a copy of slot 11's row with its own ID, so slots 13 and 14 share its
        // other settings and row 11 itself stays unchanged.
        std::vector<std::shared_ptr<Model::BuildingSlot>> extra;
        for (const std::int32_t id : {13, 14}) {
            auto row = std::make_shared<Model::BuildingSlot>(*Model::BuildingSlot::Get(11));
            FieldOf<int32_t>(*row, "ID") = id;
            extra.push_back(row);
        }
        tables.Extend<Model::BuildingSlot>("BuildingSlot", extra);
    }
    // Returns a marker text when the tag or its text component is missing, so a comparison fails
    // with a readable message instead of a null access.
    static std::string TagText(Motor::Transform* tag) {
        auto* text = tag != nullptr ? tag->GetComponentInChildren<Motor::Text>(true) : nullptr;
        return text != nullptr ? text->text() : "<no text>";
    }
};

TEST_F(CitySlotsTest, EverySlotOfTheSceneGetsItsKindAndShowsWhatStandsOnIt) {
    Place(1, 501, Castle + 1);
    Place(21, 502, Farm + 2);
    std::vector<std::int32_t> ids = {1, 2, 3, 4, 5, 11, 12, 21, 22, 23, 24, 25}; // no object for slot 26
    SlotModels* slots = MakeCity(ids);
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(SlotModels::Instance(), slots);

    EXPECT_EQ((*slots)[26], nullptr) << "a row without an object in the scene gets no slot";
    EXPECT_NE(dynamic_cast<Client::DefaultSlotModel*>((*slots)[1]), nullptr);
    EXPECT_NE(dynamic_cast<Client::CitySlotModel*>((*slots)[11]), nullptr);
    EXPECT_NE(dynamic_cast<Client::ResourceSlotModel*>((*slots)[21]), nullptr);
    // Slots 21 to 25 are the five resource slots built here.
    EXPECT_EQ(slots->Resources().size(), 5u);

    // The castle is the castle's own kind, the farm a producer, an empty slot the placeholder.
    auto* castle = dynamic_cast<Client::CastleModel*>((*slots)[1]->GetBuildingModel());
    ASSERT_NE(castle, nullptr);
    EXPECT_EQ(castle->transform()->parent(), (*slots)[1]->transform());
    EXPECT_EQ(slots->GetProductionModels().size(), 1u);
    BuildingModel* empty = (*slots)[22]->GetBuildingModel();
    // An empty slot still has a model object, the placeholder, so GetBuildingModel is not null
    // there. HasBuildingModel is what tells a real building from it.
    ASSERT_NE(dynamic_cast<Client::EmptyBuildingModel*>(empty), nullptr);
    EXPECT_FALSE((*slots)[22]->HasBuildingModel());
    // The guidance name comes from the slot id while the slot is empty and from the building's key
    // once something stands on it.
    EXPECT_EQ(empty->gameObject()->GetComponent<Client::GuidanceTracker>()->TargetName, "Slot22");
    EXPECT_EQ(castle->gameObject()->GetComponent<Client::GuidanceTracker>()->TargetName, "Building501");

    // The farm shows its level on the plain tag, under its "Level" node.
    BuildingModel* farm = (*slots)[21]->GetBuildingModel();
    EXPECT_EQ(farm->State(), Client::BuildingModelState::Default);
    ASSERT_NE(farm->UnlockedLevelTag(), nullptr);
    EXPECT_EQ(farm->UnlockedLevelTag()->parent()->name(), "Level");
    EXPECT_EQ(TagText(farm->UnlockedLevelTag()), "2");
    EXPECT_EQ(farm->LockedLevelTag(), nullptr) << "a tag that is not shown is not made";

    // The lookups by key, by building id and by kind.
    EXPECT_EQ(slots->GetBuildingModelByKey(502), farm);
    // Level 2 stands on the slot while the id asked for is level 3, so the match is by family and
    // not by exact id.
    EXPECT_EQ(slots->GetBuildingModel(Farm + 3), farm) << "any level of the family finds it";
    // With -1 for the key the model's type alone decides. With a real key both must match: 502 is
    // the farm, so asking for it as a castle gives null.
    EXPECT_EQ(slots->GetBuildingModel<Client::CastleModel>(-1), castle);
    EXPECT_EQ(slots->GetBuildingModel<Client::CastleModel>(502), nullptr);
    SlotModel* firstFree = nullptr;
    for (SlotModel* slot : slots->All())
        if (firstFree == nullptr && slot->BuildingKey() == 0) firstFree = slot;
    ASSERT_NE(firstFree, nullptr);
    EXPECT_EQ(slots->FindSlotModelByKey(0), firstFree) << "key 0 finds the first slot without a building";
    // Starts from the skin's object and must arrive at the building model that owns it.
    EXPECT_EQ(BuildingModel::GetBuildingModel(castle->SkinModel()->gameObject()), castle);
}

TEST_F(CitySlotsTest, FindSlotModelTakesTheHighestLevelOfTheFamilyElseTheFirstEmptySlot) {
    WithLevels(Infirmary, 8);
    FourCitySlots();
    struct Case {
        const char* what;
        std::vector<std::int32_t> levels; // per City slot 11..14; 0 is empty, -1 another family
        std::int32_t family;
        std::int32_t expected; // slot id, 0 for none
    };
    // Slots count from 11. In the first case slot 13 with level 7 wins over slot 12 with level 5,
    // and over slot 11 although that is empty. Equal levels go to the earlier slot, 12. In the
    // third case farms fill 11 and 14, so the first empty slot is 12. In the last case four
    // infirmaries leave no empty slot and none is of the family asked for.
    const std::vector<Case> cases = {
        {"empty first, then levels 5 and 7", {0, 5, 7, 0}, Infirmary, 13},
        {"two at level 7", {0, 7, 7, 0}, Infirmary, 12},
        {"the family stands nowhere", {-1, 0, 0, -1}, Infirmary, 12},
        {"no empty slot and no building of the family", {3, 3, 3, 3}, 1190000, 0},
    };
    for (const auto& c : cases) {
        // The key is raised before use, so a case's buildings get 701 onwards, and the clearing
        // loop below runs from 701 to the last key used. Two buildings end at 702.
        std::int32_t key = 700;
        for (std::size_t i = 0; i < c.levels.size(); ++i) {
            const std::int32_t slotID = 11 + static_cast<std::int32_t>(i);
            if (c.levels[i] > 0) Place(slotID, ++key, Infirmary + c.levels[i]);
            if (c.levels[i] < 0) Place(slotID, ++key, Farm + 1);
        }
        SlotModels* slots = MakeCity({11, 12, 13, 14});
        SlotModel* found = slots->FindSlotModel(Model::BuildingSlotCategory::City, c.family);
        EXPECT_EQ(found, c.expected ? (*slots)[c.expected] : nullptr) << c.what;
        // An invalid category finds nothing, even in the cases where the family stands in the
        // city.
        EXPECT_EQ(slots->FindSlotModel(Model::BuildingSlotCategory::Invalid, c.family), nullptr);
        // The next case uses the same slots and keys again, so the scene objects, the slot entries
        // and the buildings must all be gone before it starts.
        Motor::Object::DestroyImmediate(slots->gameObject());
        for (std::int32_t slotID = 11; slotID <= 14; ++slotID)
            if (City().Slots().TryGet(slotID) != nullptr) City().ClearSlot(slotID);
        for (std::int32_t k = 701; k <= key; ++k)
            City().ClearBuilding(k);
    }
}

TEST_F(CitySlotsTest, ASlotReplacesItsModelWhenTheBuildingGoesOrComesButKeepsItThroughLevels) {
    Place(21, 601, Farm + 1);
    SlotModels* slots = MakeCity({21});
    SlotModel* slot = (*slots)[21];
    BuildingModel* farm = slot->GetBuildingModel();
    ASSERT_NE(dynamic_cast<Client::ProductionBuildingModel*>(farm), nullptr);

    // Changes the data alone; the model follows in the UpdateBuildingModel call below.
    City().SetBuilding(601, Farm + 3);
    EXPECT_EQ(slot->UpdateBuildingModel(), farm) << "a level change keeps the model";
    EXPECT_EQ(TagText(farm->UnlockedLevelTag()), "3");

    City().ClearBuilding(601); // demolished
    BuildingModel* placeholder = slot->UpdateBuildingModel();
    EXPECT_NE(dynamic_cast<Client::EmptyBuildingModel*>(placeholder), nullptr);
    // From here on farm points to a destroyed model and must not be dereferenced. It is only
    // wrapped in a Ref, which tests false once the object is gone.
    EXPECT_FALSE(Motor::Ref<BuildingModel>(farm)) << "the old model is gone at once";

    // The slot's entry was not cleared, so setting building 601 again is enough for the slot to
    // find it.
    City().SetBuilding(601, Farm);
    BuildingModel* rebuilt = slot->UpdateBuildingModel();
    EXPECT_NE(dynamic_cast<Client::ProductionBuildingModel*>(rebuilt), nullptr);
    EXPECT_FALSE(Motor::Ref<BuildingModel>(placeholder));
    // One child means that neither the first farm nor the placeholder was left under the slot.
    EXPECT_EQ(slot->transform()->childCount(), 1);

    // A manager that still refers to the slot after the city is left finds it gone, at once and later.
    const Client::AfterInvokerRef invoker(slot);
    EXPECT_TRUE(invoker);
    Motor::Object::Destroy(slots->gameObject());
    // Tested before the next frame runs: the reference must be false as soon as Destroy is called,
    // not just when the frame has passed.
    EXPECT_FALSE(invoker);
    Frame();
    EXPECT_FALSE(invoker);
}

TEST_F(CitySlotsTest, ARunningConstructionShowsTheGaugeAndEachEndHidesIt) {
    Place(2, 801, Academy + 1);
    // The job belongs to building 801, starts at the player's present time and carries the cost of
    // level 2, the level being built.
    const auto queue = std::make_shared<Model::CityQueue>(1, 801, Player().Time(),
                                                          Model::Building::Get(Academy + 2)->Cost(), 0);
    City().AddQueue(queue);
    SlotModels* slots = MakeCity({1, 2});
    SlotModel* slot = (*slots)[2];

    std::vector<std::string> shown;
    int hidden = 0;
    int extra = 0;
    // No slot method is called between this and the checks on shown, so setting the actions must
    // itself report a job that already runs.
    slots->SetSummaryAction(
        [&](SlotModel* s, const std::string& name) {
            shown.push_back(std::to_string(s->BuildingSlot()->ID()) + ":" + name);
        },
        [&](SlotModel*) { ++hidden; });
    ASSERT_EQ(queues.starts.size(), 1u) << "only the slot with a job re-attaches it";
    EXPECT_EQ(queues.starts[0].kind, "construction");
    EXPECT_EQ(queues.starts[0].key, 801);
    EXPECT_EQ(queues.invokers[801], slot);
    ASSERT_EQ(shown.size(), 1u);
    // The level is the one under construction, 2, while the name is read from the row of the
    // standing level 1.
    EXPECT_EQ(shown[0], "2:Lv.2 " + Model::Building::Get(Academy + 1)->Name());
    EXPECT_TRUE(slot->IsQueueing());

    // The extra action runs on finish and on cancel alike, which brings both counters to 2. The
    // returned key is needed to remove it.
    const std::int32_t key = slot->AddFinishAction([&](SlotModel*) { ++extra; });
    slot->ProcessAfterFinish();
    slot->ProcessAfterCancel();
    EXPECT_EQ(hidden, 2);
    EXPECT_EQ(extra, 2);
    slot->RemoveFinishAction(key);

    // Completed in the city: the model is brought in step and shows the construction's end.
    City().SetBuilding(801, Academy + 2);
    slot->ProcessAfterComplete();
    EXPECT_EQ(hidden, 3);
    // Stays at 2 because the action was removed above, while the gauge's own hide callback still
    // ran.
    EXPECT_EQ(extra, 2);
    ASSERT_NE(slot->GetBuildingModel()->CurrentEffect(), nullptr);
    EXPECT_EQ(slot->GetBuildingModel()->CurrentEffect()->Type(), BuildingModel::FxTypes::Constructed);

    // A callback missing: refused, nothing changes.
    slot->SetConstructionAction(nullptr, [](SlotModel*) {});
    EXPECT_EQ(slot->AddFinishAction(nullptr), 0);
    slot->ProcessAfterCancel();
    EXPECT_EQ(hidden, 4) << "the earlier callbacks stay";
}

TEST_F(CitySlotsTest, AJobThatEndsInAnotherSceneLeavesTheCityViewsAlone) {
    Place(21, 901, Farm + 1);
    SlotModels* slots = MakeCity({21});
    SlotModel* slot = (*slots)[21];
    BuildingModel* farm = slot->GetBuildingModel();
    // Switched off by hand so that the tag's active state shows whether a later call has set it up
    // again.
    farm->UnlockedLevelTag()->gameObject()->SetActive(false);

    // The city's objects stay alive; just the current scene changes, and that is what the slot's
    // methods must respect.
    Client::SceneManager::Instance()->SetCurrentScene(&CurrentScene());
    City().SetBuilding(901, Farm + 2);
    slot->ProcessAfterFinish();
    EXPECT_FALSE(farm->UnlockedLevelTag()->gameObject()->activeSelf())
        << "no name tag set up outside the city";
    slot->ProcessAfterComplete();
    EXPECT_EQ(farm->CurrentEffect(), nullptr) << "no effect outside the city";

    Client::SceneManager::Instance()->SetCurrentScene(city);
    // The same call that did nothing before now turns the tag on, and it shows level 2, which was
    // set while the other scene was current.
    slot->ProcessAfterFinish();
    EXPECT_TRUE(farm->UnlockedLevelTag()->gameObject()->activeSelf());
    EXPECT_EQ(TagText(farm->UnlockedLevelTag()), "2");
}

TEST_F(CitySlotsTest, BuildingsUnlockedAtACastleLevelAreListedButNeverAtLevelOne) {
    Place(1, 1001, Castle + 1);
    Place(2, 1002, Academy + 1);
    // Trading port and watchtower stand at their bare family ids. These are the two expected in
    // the list for castle level 2, in this order; the castle and the academy, placed at level 1,
    // are not in it.
    Place(4, 1004, TradingPort);
    Place(5, 1005, Watchtower);
    SlotModels* slots = MakeCity({1, 2, 3, 4, 5});
    std::vector<std::shared_ptr<const Model::Building>> unlocked;
    EXPECT_FALSE(slots->ExistUnlockedBuilding(1, unlocked));
    EXPECT_TRUE(unlocked.empty());

    ASSERT_TRUE(slots->ExistUnlockedBuilding(2, unlocked));
    ASSERT_EQ(unlocked.size(), 2u);
    EXPECT_EQ(unlocked[0]->FamilyID(), TradingPort);
    EXPECT_EQ(unlocked[1]->FamilyID(), Watchtower);
}

TEST_F(CitySlotsTest, TheSampleCityHasAnObjectForEverySlotAndEveryBuildingStandsOnIt) {
    // Binary mode keeps the file's bytes as they are, without line-end translation on Windows.
    std::ifstream in(std::filesystem::path(SampleContentDir()) / "Scenes/Bg_City.scene", std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const auto scene = Motor::Prefab::Parse(text.str(), "Scenes/Bg_City");
    ASSERT_TRUE(scene);
    Motor::GameObject* root = scene->Instantiate();
    // One building of every sample family.
    const std::vector<std::pair<std::int32_t, std::int32_t>> standing = {
        {1, Castle + 2},     {2, Academy + 1},    {3, 1110101},   {4, TradingPort + 1},
        {5, Watchtower + 1}, {11, Infirmary + 1}, {21, Farm + 1}, {22, 1120201}};
    std::int32_t key = 300;
    // Keys run from 301 to 308. The buildings are placed before AttachTo, so the slots find them
    // when they are made.
    for (const auto& [slotID, id] : standing)
        Place(slotID, ++key, id);

    SlotModels* slots = SlotModels::AttachTo(root->transform());
    ASSERT_NE(slots, nullptr);
    EXPECT_EQ(SlotModels::AttachTo(root->transform()), slots) << "found again, not made twice";
    EXPECT_EQ(slots->All().size(), Model::BuildingSlot::All().size()) << "an object for every slot row";
    for (const auto& [slotID, id] : standing) {
        SlotModel* slot = (*slots)[slotID];
        ASSERT_NE(slot, nullptr) << slotID;
        EXPECT_TRUE(slot->HasBuildingModel()) << "slot " << slotID << " shows its building";
        EXPECT_EQ(slot->GetBuildingModel()->Building()->ID(), id);
    }
    // Slot 12 has an object in the scene but is not in the list above, so it shows the
    // placeholder.
    EXPECT_FALSE((*slots)[12]->HasBuildingModel());
    EXPECT_NE(dynamic_cast<Client::EmptyBuildingModel*>((*slots)[12]->GetBuildingModel()), nullptr);
    EXPECT_EQ(SlotModels::AttachTo(nullptr), nullptr);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
