// The research upgrade popup's state over the sample research tables: a job running elsewhere in the
// academy, the instant price of the reduced time, and the colours of the tree's nodes.

#include <gtest/gtest.h>

#include <memory>

#include "city/screens/research/AcademyUpgradeState.h"
#include "controllers/GameController.h"
#include "data/ResourceType.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserResearchComponent.h"
#include "tests/support/ScreenFixture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// Runs AcademyUpgrade over one research family while the player's state changes step by step. The
// fixture supplies the current user and a way to put buildings in the city. The test evaluates the
// family with an idle academy, then with a busy one, then with its levels held. Evaluate takes the
// queue helper as an argument and NodeColor does not, so the busy case can change one and leave
// the other alone.
class AcademyUpgradeStateTest : public ScreenFixture {
protected:
    Model::User& Player() { return *Hub().CurrentUser(); }
    // An occupied slot is cleared before it is set again. The key joins slot and building, so two
    // placed buildings need different keys, as 501 and 502 below.
    void Place(std::int32_t slotID, std::int32_t key, std::int32_t buildingID) {
        auto& city = Player().City();
        if (city.Slots().TryGet(slotID) != nullptr) city.ClearSlot(slotID);
        city.SetSlot(slotID, key);
        city.SetBuilding(key, buildingID);
    }
};

// The academy busy with another family.
struct BusyAcademy : Client::ICityQueueHelper {
    void InitializeQueue() override {}
    bool IsQueueing() const override { return true; }
    // Evaluate has to build its queue row from IsQueueing alone, as there is no processor to ask.
    std::shared_ptr<Client::ICityQueueProcessor> GetQueueProcessor() const override { return nullptr; }
};

TEST_F(AcademyUpgradeStateTest, AnotherRunningResearchComesFirstAndGreysBothButtonsButNotTheNode) {
    Place(1, 501, 1100103); // the castle
    Place(2, 502, 1101303); // the academy at level 3
    for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood, Model::ResourceType::Iron,
                            Model::ResourceType::Mana})
        Player().Inventory().Resource().SetValue(type, 1000000);
    const Client::ResearchFactor family(101100);

    const auto idle = Client::AcademyUpgrade::Evaluate(family, nullptr);
    ASSERT_TRUE(idle.valid);
    EXPECT_TRUE(idle.isSatisfied);
    EXPECT_TRUE(idle.isInstantable);
    EXPECT_EQ(idle.instantCash, Client::ResearchRules::FinishNowPrice(idle.researchTime))
        << "every resource held: the price of the reduced time";

    // Stock and buildings are as before, so any difference from idle comes from the helper.
    const auto busy = Client::AcademyUpgrade::Evaluate(family, std::make_shared<BusyAcademy>());
    ASSERT_FALSE(busy.rows.empty());
    EXPECT_NE(std::dynamic_pointer_cast<Client::RequirementQueueData>(busy.rows.front()), nullptr)
        << "the queue row first";
    EXPECT_FALSE(busy.isSatisfied);
    EXPECT_FALSE(busy.isInstantable);
    EXPECT_EQ(Client::AcademyUpgrade::NodeColor(family), Client::StringColor::Green)
        << "a job elsewhere does not colour the node";

    // The family object predates these levels, so both calls below must read the user's research
    // when called.
    for (const std::int32_t id : {101101, 101102, 101103})
        Player().Research().AddResearch(id);
    EXPECT_EQ(Client::AcademyUpgrade::NodeColor(family), Client::StringColor::Beige);
    EXPECT_FALSE(Client::AcademyUpgrade::Evaluate(family, nullptr).valid) << "nothing past the last level";
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
