// The world HUD's march list: rows made, refreshed and retired from the player's marches, speed-ups taken,
// older updates ignored, the count and the collapsing, the time and bar of a row, and the table's layout.
#include <memory>

#include "data/TableRegistry.h"
#include "engine/GameObject.h"
#include "engine/Sprite.h"
#include "engine/ui/Image.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/March.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"
#include "world/marches/UIMarchQueue.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::MarchButtonType;
using Client::MarchQueue;
using Client::UIMarchQueueFactor;
using Client::UIMarchQueueList;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchStatus;
using Model::World::MarchTrait;

constexpr int64_t Second = 10'000'000;

// Tests store marches with the logged-in user first and then tell the list their IDs, as the list
// is given nothing but the ID.
class MarchQueueTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // The table is static and outlives a test, so it is emptied here and again in TearDown;
        // otherwise the entries one test loads would be found by the next.
        MarchQueue::Clear();
        AddSampleTemplate(Client::UIMarchQueue::AssetPath);
        AddTemplate("UI_Prefabs/Test/MarchQueue", R"({"name": "MarchQueue", "ui": true, "children": [
            {"name": "Btn", "ui": true, "components": [{"type": "Image"}, {"type": "Button"}], "children": [
              {"name": "Text", "ui": true, "components": [{"type": "Text"}]},
              {"name": "Num_Count", "ui": true, "children": [
                {"name": "Text", "ui": true, "components": [{"type": "Text"}]}]}]},
            {"name": "On", "ui": true, "children": [{"name": "Content", "ui": true}]}]})");
        list = Load("UI_Prefabs/Test/MarchQueue")->AddComponent<UIMarchQueueList>();
    }
    void TearDown() override {
        MarchQueue::Clear();
        ScreenFixture::TearDown();
    }
    // Makes a march of the logged-in user that starts now and ends endIn seconds later, and stores
    // it with the user. It does not tell the list: a row appears after list->UpdateMarch with the
    // ID. The object number has to differ between the marches of one test, as the ID is built from
    // it.
    std::shared_ptr<March> Mine(int32_t object, MarchTrait trait, MarchStatus status, int64_t endIn) {
        Model::User& user = Hub().LoggedInUser();
        auto march = std::make_shared<March>();
        march->SetID(March::GetMarchID(user.ID(), object));
        march->SetTrait(trait);
        march->SetStatus(status);
        march->SetDestination(Coordinate(3, 4));
        march->SetUpdateTime(Clock());
        // This is the end before any speed-up; the first test takes 40 s off 100 and finds the
        // row's end at 60.
        march->SetOriginalEndTime(DateTime(Clock().Ticks() + endIn * Second));
        user.World().UpdateMarch(march);
        return march;
    }
    // Counts from now while Mine counts from Clock(), so the comparisons hold as long as both
    // stand at the same instant when the march is made.
    DateTime At(int64_t seconds) const { return DateTime(now.Ticks() + seconds * Second); }
    UIMarchQueueList* list = nullptr;
};

TEST_F(MarchQueueTest, RowsFollowTheMarchesAndTakeSpeedUpsButNotOlderUpdates) {
    auto march = Mine(1, MarchTrait::AttackUser, MarchStatus::Marching, 100);
    march->SetTargetName(std::string("Ilse"));
    list->UpdateMarch(march->ID());
    list->UpdateMarch(12345); // not the player's: ignored
    ASSERT_EQ(list->Factors().size(), 1u);
    EXPECT_EQ(list->CountLabel()->Text().value_or(""), "1");
    EXPECT_TRUE(list->ListParent()->activeSelf()); // a new row opens the list
    // Held across the updates below: the list changes this same object, so the later checks see
    // new values without fetching it again.
    const auto factor = list->Factors()[0];
    EXPECT_EQ(factor->TargetName.value_or(""), "Ilse");
    EXPECT_EQ(factor->ButtonType(), MarchButtonType::Speed);

    // Same update time, new end: a speed-up, taken.
    march->SetShortenTime(TimeSpan(40 * Second));
    list->UpdateMarch(march->ID());
    EXPECT_EQ(factor->EndTime, DateTime(now.Ticks() + 60 * Second));
    EXPECT_EQ(factor->shortenTime.Ticks(), 40 * Second);
    // No time has passed, yet 40 of the original 100 s are taken off, so the bar stands at 40 /
    // 100 = 0.4.
    EXPECT_NEAR(factor->Progress(now), 0.4f, 1e-5f); // the bar jumps forward

    // An older update after a newer one: ignored.
    auto newer = std::make_shared<March>(*march);
    newer->SetUpdateTime(At(10));
    newer->SetStatus(MarchStatus::Battle);
    Hub().LoggedInUser().World().UpdateMarch(newer);
    list->UpdateMarch(march->ID());
    EXPECT_EQ(factor->Status(), MarchStatus::Battle);
    auto older = std::make_shared<March>(*march);
    // 5 s is later than the first record but earlier than the 10 s one, so the comparison has to
    // be with the last update taken. This copy still says Marching, which would show in the status
    // if it got through.
    older->SetUpdateTime(At(5));
    Hub().LoggedInUser().World().UpdateMarch(older);
    list->UpdateMarch(march->ID());
    EXPECT_EQ(factor->Status(), MarchStatus::Battle);

    list->ToggleList();
    EXPECT_FALSE(list->ListParent()->activeSelf());
    list->ToggleList();
    EXPECT_TRUE(list->ListParent()->activeSelf());
}

TEST_F(MarchQueueTest, OnlyAFinishedWithdrawalOrAnInstantReturnRetiresARow) {
    auto home = Mine(1, MarchTrait::Gathering, MarchStatus::Withdrawing, 10);
    auto gathering = Mine(2, MarchTrait::Gathering, MarchStatus::Gathering, 10);
    auto staying = Mine(3, MarchTrait::SupportUser, MarchStatus::Reinforcing, 10);
    for (auto& m : {home, gathering, staying})
        list->UpdateMarch(m->ID());
    ASSERT_EQ(list->Factors().size(), 3u);
    // All three end at 10 s, so one second later the status alone decides which row goes.
    list->Step(At(11), At(11));
    EXPECT_EQ(list->Factors().size(), 2u); // the withdrawing one left; the others stay past their end
    EXPECT_EQ(list->CountLabel()->Text().value_or(""), "2");
    // The list is copied, and retired rows stay in it hidden, so these indexes keep to the order
    // the marches came in: home, gathering, staying.
    const auto rows = list->Rows();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[2]->TimeLabel()->gameObject()->activeSelf()); // reinforcing: no time

    list->ForceFinishQueue(999); // untracked: nothing
    EXPECT_EQ(list->Factors().size(), 2u);
    list->ForceFinishQueue(gathering->ID());
    // The row is looked at after the next step: Gathering, which running out of time did not
    // retire, now goes.
    list->Step(At(12), At(12));
    EXPECT_EQ(list->Factors().size(), 1u);
    EXPECT_FALSE(rows[1]->gameObject()->activeSelf());

    // A retired row is reused by the next march; a collapsed list's rows are not.
    list->ToggleList();
    ASSERT_FALSE(list->ListParent()->activeSelf());
    auto next = Mine(4, MarchTrait::AttackMonster, MarchStatus::Marching, 30);
    list->UpdateMarch(next->ID());
    EXPECT_EQ(list->Rows().size(), 3u);
    // Under a collapsed parent no row is visible, so a free row must be told by its own active
    // flag. Going by visibility could hand the staying march's row to the new one.
    EXPECT_EQ(rows[2]->MarchID(), staying->ID()); // the live row kept its march
    EXPECT_EQ(rows[0]->MarchID(), next->ID());
}

TEST_F(MarchQueueTest, TimeShowsTheNextWholeSecondAndAnUnknownTargetSaysSo) {
    auto march = Mine(1, MarchTrait::AttackUser, MarchStatus::Marching, 100);
    list->UpdateMarch(march->ID());
    const auto& factor = *list->Factors()[0];
    // 59.4 s are left, rounded up to 60 and shown as one minute; rounding down would give
    // 00:00:59. Multiplying before dividing by 10 keeps the ticks exact.
    EXPECT_EQ(factor.RemainTimeText(DateTime(march->EndTime().Ticks() - 594 * Second / 10)), "00:01:00");
    EXPECT_EQ(factor.TargetName.value_or(""), "$$Unknown");
    UIMarchQueueFactor zero;
    zero.UpdateTime = now;
    zero.EndTime = now;
    // Start and end coincide, so elapsed over span would be 0 / 0; the bar has to be full instead.
    EXPECT_EQ(zero.Progress(now), 1.0f);
}

TEST_F(MarchQueueTest, ARowShowsTheIconAndTextTheLoadedTableGivesItsKindAndStatus) {
    // The table as the data manager loads it, through its entry in the client's table list.
    const auto* entry = Model::TableRegistry::ClientDataFiles().FindFile("MarchQueue");
    ASSERT_NE(entry, nullptr);
    const auto* type = Model::TableRegistry::Standard().FindLoadingType(entry->loadingType);
    ASSERT_TRUE(type != nullptr && type->loadData) << "the table has no loader";
    // Loading through the registered entry also checks its file name and loader, which calling
    // MarchQueue::LoadData directly would pass by.
    type->loadData(entry->fileName);
    LoadSampleAtlas("spriteatlas.ui_worldmenu");

    auto march = Mine(1, MarchTrait::ScoutUser, MarchStatus::Marching, 100);
    list->UpdateMarch(march->ID());
    Frame();
    ASSERT_EQ(list->Rows().size(), 1u);
    Client::UIMarchQueue* row = list->Rows()[0];
    EXPECT_EQ(row->Factor->ButtonType(), MarchButtonType::Speed);
    Motor::Transform* image = row->transform()->Find("Image");
    ASSERT_NE(image, nullptr);
    const auto& sprite = image->gameObject()->GetComponent<Motor::Image>()->sprite();
    ASSERT_NE(sprite, nullptr) << "the row shows no icon";
    EXPECT_EQ(sprite->name(), "Icon_March_Scout");
    ASSERT_NE(row->Desc(), nullptr);
    EXPECT_EQ(row->Factor->data->Desc, "Marching");

    // A status the kind's family does not list has no entry, so no row shows it.
    EXPECT_EQ(MarchQueue::Get(MarchTrait::ScoutUser, MarchStatus::Gathering), nullptr);
}

TEST_F(MarchQueueTest, TheTableFileGivesEntriesByKindAndStatus) {
    // One family (Gathering, icon "G", two entries) and a null row.
    std::vector<uint8_t> bytes = {1, 6, 0, 0, 0, 1, 1, 'G', 1, 2, 0, 0, 0,   1, 1, 0, 0, 0,
                                  0, 2, 0, 0, 0, 1, 6, 0,   0, 0, 1, 1, 'x', 3, 0, 0, 0, 0};
    MarchQueue::LoadData(bytes);
    const auto entry = MarchQueue::Get(MarchTrait::Gathering, MarchStatus::Gathering);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->Desc, "x");
    EXPECT_EQ(entry->ButtonType, MarchButtonType::Return);
    EXPECT_EQ(entry->ID(), MarchTrait::Gathering);
    EXPECT_EQ(entry->Icon(), "G");
    // The kind has a family but not this status; the next line asks for a kind with no family at
    // all. Both give null, so callers must test before reading.
    EXPECT_EQ(MarchQueue::Get(MarchTrait::Gathering, MarchStatus::Battle), nullptr);
    EXPECT_EQ(MarchQueue::Get(MarchTrait::AttackUser, MarchStatus::Marching), nullptr);
    std::vector<uint8_t> broken = {1, 6, 0, 0, 0, 0, 1, 0x7f, 0x7f, 0x7f, 0x7f};
    EXPECT_ANY_THROW(MarchQueue::LoadData(broken));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
