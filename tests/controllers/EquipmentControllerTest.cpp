// The equipment controller over the recording front: the forge's craft from start to collection, its
// shortening, reinforcement on the server's answer, equipping and presets.

#include <any>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "controllers/EquipmentController.h"
#include "data/ItemCurrencyTrait.h"
#include "model/user/CityQueue.h"
#include "model/user/EquipmentItem.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "tests/controllers/ControllerFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::Controller::EquipmentController;
using Model::CraftMaterial;
using Model::EquipmentItem;
using Model::EquipmentSlot;

// Sample recipe 2610201: 2500 iron, 100 of item 1700001, 3000 seconds.
constexpr int32_t Recipe = 2610201;
constexpr int32_t Material = 1700001;

// Each test drives the real controller, then reads two things: the calls the recording front kept
// and the client's own copy in `user`. No server runs here, so a test supplies an answer by hand
// with `front->Reply` or `front->ReplyError` and runs a `Frame()` before it checks what the answer
// changed.
class EquipmentControllerTest : public ControllerTest {
protected:
    void SetUp() override {
        ControllerTest::SetUp();
        user = Login();
        // The holdings fit the sample recipe: 10'000 iron leaves 7'500 after one craft, and 104 of
        // the material cover the recipe's 100 but not 105 with five more as an ingredient.
        Inv().IncreaseResource(Model::Resource(0, 0, 10'000, 0));
        Inv().DepositGold(5'000, 0);
        Inv().AddItem(Material, 104);
        // The names are copied into strings because a `string_view` does not own its text.
        game->Equipment().PlayEffect = [this](std::string_view name) { sounds.emplace_back(name); };
    }
    void TearDown() override {
        // The hook captures `this`, so it is dropped before the fixture goes away.
        game->Equipment().PlayEffect = nullptr;
        user.reset();
        ControllerTest::TearDown();
    }
    EquipmentController& Forge() { return game->Equipment(); }
    Model::UserComponents::UserInventoryComponent& Inv() { return user->Inventory(); }
    // Builds the piece a server's answer would carry, with an empty material list. It is returned
    // as a `shared_ptr` because the replies wrap exactly that type in `std::any`.
    std::shared_ptr<EquipmentItem> Item(int32_t id, int32_t quality) {
        return std::make_shared<EquipmentItem>(id, Recipe, quality,
                                               std::make_shared<EquipmentItem::MaterialList>(), 0);
    }
    // Needs a running craft, since the queue is dereferenced. The user keeps a time of its own, so
    // it is set to `now` after the advance; otherwise the craft would still look unfinished.
    void Expire() {
        Advance(user->Equipment().CraftQueue()->EndTime() - user->Time());
        user->SetNow(now);
    }
    // Checks that the action throws this code and sends nothing. The recorder is cleared first, so
    // calls made earlier do not count, and `front->Last()` from before is gone afterwards.
    // `ADD_FAILURE` does not stop the test, so the check for sent calls runs even when nothing was
    // thrown.
    void ExpectCode(ExceptionCode code, const std::function<void()>& action, const std::string& what) {
        front->Clear();
        try {
            action();
            ADD_FAILURE() << what;
        } catch (const SkarvoException& e) {
            EXPECT_EQ(code, e.Code()) << what;
        }
        EXPECT_TRUE(front->Calls().empty()) << what;
    }

    std::shared_ptr<Model::User> user;
    std::vector<std::string> sounds;
};

TEST_F(EquipmentControllerTest, CraftFromStartToCollection) {
    // The ingredients add to the recipe's items: 100 + 5 of the same item.
    const std::vector<CraftMaterial> ingredients{CraftMaterial(0, 2, Material, 5)};
    // 104 held: one short.
    ExpectCode(
        ExceptionCode::GeneralUnsatisfiedCost, [&] { Forge().StartCraft(Recipe, ingredients); },
        "104 of 105");
    EXPECT_FALSE(user->Equipment().CraftQueue());
    Inv().AddItem(Material, 1);
    Forge().StartCraft(Recipe, ingredients);
    // The refused attempt sent nothing, so the one call is the accepted craft.
    ASSERT_EQ(1u, front->Calls().size());
    EXPECT_EQ(Routes::Equipment::Craft.Name, front->Last().route);
    EXPECT_EQ(Recipe, front->Last().Arg<int32_t>(0));
    EXPECT_EQ(ingredients, front->Last().Arg<std::vector<CraftMaterial>>(1));
    // The cost is taken when the craft starts, with no reply yet: 105 - 105 items and 10'000 -
    // 2'500 iron.
    EXPECT_EQ(0, Inv().GetItemCount(Material));
    EXPECT_EQ(7'500, Inv().Resource().iron);
    ASSERT_TRUE(user->Equipment().CraftQueue());
    EXPECT_EQ(Recipe, user->Equipment().RecipeID());

    // No material is left by now, so this craft could not be paid either; the expected code shows
    // that the running craft is checked before the cost.
    ExpectCode(
        ExceptionCode::CraftingQueueAlreadyExist, [&] { Forge().StartCraft(Recipe, {}); }, "second craft");
    ExpectCode(
        ExceptionCode::CraftingQueueAlreadyExist, [&] { Forge().StartCraftFirstEquipment(); },
        "tutorial craft beside it");

    // One second early the collection is refused; at the end it asks the server.
    Advance(user->Equipment().CraftQueue()->EndTime() - user->Time() - 1);
    user->SetNow(now);
    ExpectCode(
        ExceptionCode::CraftingNotFinished, [&] { Forge().CompleteCraft(7); }, "one second early");
    // This lands exactly on the end time, which already counts as finished.
    Advance(1);
    user->SetNow(now);
    Forge().CompleteCraft(7);
    const auto call = front->Last();
    EXPECT_EQ(Routes::Equipment::CompleteCraft.Name, call.route);
    ASSERT_TRUE(call.request);
    // An error answer keeps the job.
    front->ReplyError(call, ExceptionCode::CraftingNotFinished);
    Frame();
    EXPECT_TRUE(user->Equipment().CraftQueue());
    // The first request has had its answer, so the collection is asked again and the new call is
    // the one replied to.
    Forge().CompleteCraft(7);
    front->Reply(front->Last(), std::any(Item(900, 3)));
    Frame();
    EXPECT_FALSE(user->Equipment().CraftQueue());
    EXPECT_TRUE(user->Equipment().Exist(900));
    // Collection was asked twice but counts once: the error answer adds nothing.
    EXPECT_EQ(1, user->Statistics().Get(1200));
    EXPECT_EQ(1, user->Statistics().Get(1203));
}

TEST_F(EquipmentControllerTest, ShorteningEndsTheCraftNowForGold) {
    ExpectCode(
        ExceptionCode::CraftingNotWorking, [&] { Forge().Shorten(7); }, "no craft");
    Forge().StartCraftFirstEquipment();
    EXPECT_EQ(Routes::Equipment::CraftFirstEquipment.Name, front->Last().route);
    EXPECT_EQ(104, Inv().GetItemCount(Material)); // the tutorial's craft is free
    // Read after the craft has started, so the difference below is the price of the shortening
    // alone.
    const int32_t gold = Inv().Gold();
    Forge().Shorten(7);
    EXPECT_EQ(Routes::Equipment::Shorten.Name, front->Last().route);
    EXPECT_EQ(gold - 30, Inv().Gold()); // 600 seconds: 10 started minutes × 3
    // Shortening only moves the end; the job stays in the queue until it is collected.
    EXPECT_LE(user->Equipment().CraftQueue()->EndTime(), user->Time());
}

TEST_F(EquipmentControllerTest, ReinforcementPaysOnlyOnTheAnswer) {
    // Piece 900 comes through the controller at quality 2, which the later reply repeats to stand
    // for a failed try. Piece 901 is put straight into the model as the material to be used up.
    Forge().StartCraftFirstEquipment();
    Expire();
    Forge().CompleteCraft(7);
    front->Reply(front->Last(), std::any(Item(900, 2)));
    Frame();
    user->Equipment().CompleteCraft(901, Item(901, 1));
    // The 104 from the set-up would count as Zuvirurir, so they are removed to make the first
    // refusal certain and the balances below exact.
    Inv().RemoveItem(Material, Inv().GetItemCount(Material)); // the sample's Zuvirurir is this item
    const int32_t needed = user->Equipment().CalcZuvirurirCost(900);
    ExpectCode(
        ExceptionCode::CraftingInsufficientZuvirurir, [&] { Forge().Reinforce(900, {901}, nullptr); },
        "no Zuvirurir");
    // The five extra tell an exact payment from an emptied balance: `needed` + 5 before the reply,
    // 5 after it.
    Inv().AddSubCurrency(Model::ItemCurrencyTrait::Zuvirurir, needed + 5);
    ExpectCode(
        ExceptionCode::ItemInvalidData, [&] { Forge().Reinforce(999, {}, nullptr); }, "not owned");

    std::optional<int32_t> answered;
    Forge().Reinforce(900, {901}, [&](std::optional<int32_t> id) { answered = id; });
    EXPECT_EQ(Routes::Equipment::Reinforce.Name, front->Last().route);
    EXPECT_EQ(needed + 5,
              Inv().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir)); // nothing before the reply
    // The server kept the quality: still paid, a failure sound, only the tried counts.
    front->Reply(front->Last(), std::any(Item(900, 2)));
    Frame();
    EXPECT_EQ(5, Inv().GetSubCurrency(Model::ItemCurrencyTrait::Zuvirurir));
    // The piece given as material is used up even though the quality did not rise.
    EXPECT_FALSE(user->Equipment().Exist(901));
    EXPECT_EQ(std::optional<int32_t>(900), answered);
    EXPECT_EQ(std::vector<std::string>{"UI_EnhanceFail"}, sounds);
    EXPECT_EQ(1, user->Statistics().Get(1223));
    EXPECT_EQ(0, user->Statistics().Get(1210));

    // Two rules are broken at once here: the piece is at its highest quality and only 5 Zuvirurir
    // are left. The code that comes back shows which is checked first.
    user->Equipment().ApplyReinforce(Item(900, EquipmentItem::MaxQuality()));
    ExpectCode(
        ExceptionCode::CraftingInsufficientZuvirurir, [&] { Forge().Reinforce(900, {}, nullptr); },
        "the Zuvirurir is checked before the limit");
    // With 100'005 held the cost is covered, so the quality limit is what refuses.
    Inv().AddSubCurrency(Model::ItemCurrencyTrait::Zuvirurir, 100'000);
    ExpectCode(
        ExceptionCode::CraftingUpgradeQualityLimited, [&] { Forge().Reinforce(900, {}, nullptr); },
        "at the limit");
}

TEST_F(EquipmentControllerTest, EquipUnequipAndPresetsSendTheirArguments) {
    // Placed directly in the model, so no craft call is recorded and the count of three below
    // holds.
    user->Equipment().CompleteCraft(900, Item(900, 1));
    Forge().SetPreset(2);
    Forge().Equip(EquipmentSlot::Helmet, 900); // the preset has no set yet: it is made
    // Nothing was put in this slot, yet the request is still sent rather than refused.
    Forge().UnEquip(EquipmentSlot::Weapon);
    const auto& calls = front->Calls();
    ASSERT_EQ(3u, calls.size());
    EXPECT_EQ(Routes::Equipment::SetPreset.Name, calls[0].route);
    EXPECT_EQ(2, calls[0].Arg<int32_t>(0));
    EXPECT_EQ(Routes::Equipment::Equip.Name, calls[1].route);
    // The slot is sent as a number, and the helmet's is 1.
    EXPECT_EQ(1, calls[1].Arg<int32_t>(0));
    EXPECT_EQ(900, calls[1].Arg<int32_t>(1));
    EXPECT_EQ(Routes::Equipment::UnEquip.Name, calls[2].route);
    // The preset and the worn helmet are already in the client's copy, though no reply was given.
    EXPECT_EQ(2, user->Equipment().PresetNumber());
    ASSERT_TRUE(user->Equipment().GetEquippedEquipmentItem(EquipmentSlot::Helmet));
    Forge().UnEquip(EquipmentSlot::Helmet);
    EXPECT_FALSE(user->Equipment().GetEquippedEquipmentItem(EquipmentSlot::Helmet));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
