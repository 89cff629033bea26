// The hero screens on the screen fixture with their sample templates: the hall order and the hall list
// with its job bar, the detail screen's figure, action area and locked skills, the summon popup's costs and a
// queued start while the last hero waits to be collected, the council picker, the march and dungeon
// pickers, the gem slots, the strengthen popup and the jewel box, the thumbnail's overlays, and the
// battle replay's hooks.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/scenes/SceneServices.h"
#include "controllers/HeroController.h"
#include "core/TriggerManager.h"
#include "data/Cost.h"
#include "data/HeroFamily.h"
#include "data/Item.h"
#include "data/SkillData.h"
#include "data/TextKey.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Toggle.h"
#include "heroes/forge/GemInventory.h"
#include "heroes/forge/HeroGemSlot.h"
#include "heroes/hall/HeroCommonPopups.h"
#include "heroes/hall/HeroDetailMenu.h"
#include "heroes/hall/HeroNomination.h"
#include "heroes/hall/HeroPickers.h"
#include "heroes/hall/HeroPopupMenu.h"
#include "heroes/hall/HeroScreens.h"
#include "heroes/hall/HeroSkillSetter.h"
#include "heroes/hall/HeroThumbnail.h"
#include "hud/HeroHall.h"
#include "hud/HudScreenFactories.h"
#include "hud/MarchHeroPicking.h"
#include "hud/widgets/ItemSliderPopup.h"
#include "model/common/Gem.h"
#include "model/user/CityQueue.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserStatusComponent.h"
#include "model/world/MarchParameter.h"
#include "net/connection/Routes.h"
#include "tests/support/ModelTesting.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/SampleTables.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"
#include "ui/popups/CommonPopupBase.h"
#include "ui/popups/UITooltipMenu.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

// The call runs while the program's globals are initialized, so GoogleTest knows the sample
// tables' environment before any test starts. GoogleTest owns and deletes the object; the pointer
// is kept only so that the call has somewhere to stand.
[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

using Client::HeroJobKind;
using Model::HeroStatus;

// Sample families in table order: 1401001 (order 1), 1401002 (2), 1401003 (3, rare, starts at rank 2),
// 1401007 (4, the event hero). Their skills: 1401001 has 1501001, 1501003, 1501004, 0, 1501005.
constexpr int32_t Aldric = 1401001;
constexpr int32_t Brenna = 1401002;
constexpr int32_t Corvin = 1401003;
constexpr int32_t Velkaran = 1401007;
constexpr int32_t SummonItem = 1700002;
constexpr int32_t HuntGem = 1990101; // next level 1990102, then none
constexpr int32_t HuntGemTop = 1990102;
// The jewel box test counts nine ids up from here, 1990201 to 1990209, which keeps them apart from
// the two hunting gems above.
constexpr int32_t FirstBoxGem = 1990201;

// Builds a gem row in which only the id and the value vary. Every gem made here raises the hunting
// skill, which is why the gem choice test finds them under the Hunting tab.
std::shared_ptr<Model::Item> Gem(int32_t id, int32_t value) {
    auto item = std::make_shared<Model::Item>();
    item->id = id;
    item->trait = Model::ItemTrait::Gem;
    item->icon = "Gem_Hunting";
    item->modifierTrait = Model::ModifierTrait::HuntingSkillUpgrade;
    item->modifierValue = value;
    return item;
}

// The hall as the screens read it, scripted.
class FakeHall : public Client::IHeroHall {
public:
    // Stands in for a running job with two plain fields. Nothing counts remain down, so a time or
    // price read from it stays the same until a test changes the field.
    struct Processor : Client::ICityQueueProcessor {
        bool queueing = false;
        int32_t remain = 0;
        bool IsQueueing() const override { return queueing; }
        int32_t RemainTime() const override { return remain; }
        int32_t FreeSeconds() const override { return 0; }
    };
    // GetQueueProcessor hands out this same object, so a test that changes it after a screen has
    // opened changes what that screen reads next.
    std::shared_ptr<Processor> job = std::make_shared<Processor>();
    bool uncollected = false;
    bool upgrading = false;
    // StartJob only records its arguments here and leaves job->queueing as it was, so the hall
    // still counts as idle after a start.
    std::vector<std::pair<HeroJobKind, int32_t>> started;
    int shortened = 0;

    bool Exists() const override { return true; }
    int32_t BuildingKey() const override { return 91; }
    std::shared_ptr<const Model::Building> Building() const override { return nullptr; }
    // An upgrade of the building counts as queueing too, even when no hero job runs.
    bool IsQueueing() const override { return job->queueing || upgrading; }
    bool IsUpgrading() const override { return upgrading; }
    bool HasUncollectedJob() const override { return uncollected; }
    float Progress() const override { return 0.5f; }
    std::string GetShortenName(int32_t, int32_t) const override { return "now"; }
    std::string GetShortenDesc(int32_t, int32_t) const override { return "for gold"; }
    std::string GetQueueingShortenName() const override { return "now"; }
    std::string GetQueueingShortenDesc() const override { return "for gold"; }
    std::shared_ptr<Client::ICityQueueProcessor> GetQueueProcessor() const override { return job; }
    void StartJob(HeroJobKind kind, int32_t heroID) override { started.emplace_back(kind, heroID); }
    void ShortenQueue() override { ++shortened; }
    void CancelQueue() override {}
};

// Each test gets the hub's user with a scripted hall in place of the city's building. SetUp
// installs hooks and factories that outlive a single test, and TearDown takes them out again, so a
// new hook set here needs its counterpart there.
class HeroScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        // A fatal assertion in the base SetUp only returns from that function. Without this check
        // the lines below would go on with a fixture that is half built.
        if (HasFatalFailure()) return;
        // The gem tests need the two hunting gems as item rows, and the council and march tests
        // set the two modifiers through UpdateValue. They are added before any screen is opened.
        tables.Extend<Model::Item>("Item", {Gem(HuntGem, 5), Gem(HuntGemTop, 12)})
            .Extend<Model::Modifier>(
                "Modifier",
                {ModifierRow(Model::ModifierTrait::UnlockCouncilSlotValue, Model::CalculateUnit::Value),
                 ModifierRow(Model::ModifierTrait::CapacityMarchHeroValue, Model::CalculateUnit::Value)});
        // These are the templates that several tests share. A screen that loads a further path
        // needs it added in its own test, as the council seats and the gem choice do.
        for (const char* path :
             {"UI_Prefabs/Hero/Hero_List", "UI_Prefabs/Hero/Hero_ListItem", "UI_Prefabs/Hero/Hero_Info",
              "UI_Prefabs/Hero/Hero_Item", "UI_Prefabs/Hero/Popup_Hero_Skill",
              "UI_Prefabs/Hero/Popup_HeroSkill_Unlock", "UI_Prefabs/Hero/Hero_Thumbnail",
              "UI_Prefabs/Hero/Tooltip_01_Skill", "UI_Prefabs/Hero/Popup_Hero_List",
              "UI_Prefabs/Hero/Hero_Nomination_Item_Popup", "UI_Prefabs/Hero/Popup_Gem_Strengthen",
              "UI_Prefabs/Hero/JewelBox", "UI_Prefabs/Inventory/InventoryList_ContentItem",
              "UI_Prefabs/Academy/Academy_SkillContent_Group", "UI_Prefabs/Troop/Popup_TroopHero",
              "UI_Prefabs/Troop/Troop_HeroSelect", "UI_Prefabs/Dungeon/Dungeon_HeroList",
              "UI_Prefabs/Common/Popup_Basic", "UI_Prefabs/Academy/Popup_Academy_Skill_GetNow"})
            AddSampleTemplate(path);
        Client::RegisterHeroScreens();
        Client::HudScreenFactories::ConnectSceneServices();
        User().City().SetEffectCastleLevel(User().City().CastleLevel());
        // A hundred thousand of each resource is held from the start; the summon test works its
        // instant price out from this stock.
        User().Inventory().IncreaseResource(Model::Resource(100'000, 100'000, 100'000, 100'000));
        hall = std::make_shared<FakeHall>();
        // The hub takes the hall as a shared_ptr to void, so it is first converted to IHeroHall. A
        // void pointer has to be cast back to the very type it came from, and a direct cast from
        // FakeHall would carry the wrong type. The key 91 is the one that FakeHall::BuildingKey
        // returns.
        Hub().Hero().SetHeroModel(std::static_pointer_cast<void>(std::shared_ptr<Client::IHeroHall>(hall)),
                                  91);
    }
    // The hall, the collector effect, the factories and the popup loader are dropped while the hub
    // still stands, so the base TearDown has to come last.
    void TearDown() override {
        Hub().Hero().SetHeroModel(nullptr, 0);
        Hub().Hero().LoadCollectorEffect = nullptr;
        Client::HudScreenFactories::Current().Clear();
        Client::SceneServices::Current().LoadPopupUI = nullptr;
        ScreenFixture::TearDown();
    }
    Model::User& User() { return *Hub().CurrentUser(); }
    // Adds a hero of the family to the user and returns the one read back from the user's heroes
    // rather than the local pointer. Tests go on to change its status or level and expect the
    // screens, which look heroes up by family, to see the change.
    std::shared_ptr<Model::Hero> Own(int32_t family, HeroStatus status = HeroStatus::Normal,
                                     int32_t level = 1, int32_t rank = 1) {
        auto hero = std::make_shared<Model::Hero>(Model::HeroFamily::Get(family), status, &User());
        hero->SetLevel(level);
        hero->SetRank(rank);
        User().Hero().Add(hero);
        return User().Hero().Get(family);
    }
    // A job has two sides, and both are set here: the user's queue says which family it is for,
    // and the hall's processor says that it runs and for how long. ClearQueue on the user undoes
    // only the first, so hall->job still reports queueing afterwards.
    void QueueFor(int32_t family, int32_t seconds) {
        User().Hero().SetQueue(std::make_shared<Model::CityQueue>(
            1, family, 1, User().Time(), std::make_shared<Model::Cost>(seconds, 0, 0, 0, 0), 0, false));
        hall->job->queueing = true;
        hall->job->remain = seconds;
    }
    // Looks through every toast presented so far, not just the last. Once a trait has been shown
    // the answer stays true, so a second check of the same trait in one test would prove nothing
    // new.
    bool Toasted(Model::ToastTrait trait) const {
        return std::any_of(Presented().toasts.begin(), Presented().toasts.end(),
                           [trait](const auto& toast) { return toast.first == trait; });
    }
    // Loads the popup under the scene's popup layer and returns it without calling its own open or
    // init method. Each test does that next, after checking the pointer.
    template <class T> T* OpenPopup(const char* path) {
        return UI().LoadUI<T>(path, CurrentScene().PopupLayer()->transform());
    }

    ScopedTables tables;
    std::shared_ptr<FakeHall> hall;
};

// Reduces the comparison to its sign, so the tests fix which hero comes first and not how large
// the returned difference is.
int32_t Order(int32_t a, int32_t b) {
    const int32_t result = Client::HeroPopupMenu::Comparison(a, b);
    return result < 0 ? -1 : (result > 0 ? 1 : 0);
}

TEST_F(HeroScreensTest, TheHallOrderPutsTheSummonedFamilyFirstAndOwnedHeroesByStatusKey) {
    // Not owned: the family being summoned leads whatever its order.
    QueueFor(Corvin, 60);
    // Corvin has order 3 and Aldric order 1, so only the running job can put Corvin first. The
    // pair is compared both ways round because a sort needs the two answers to be opposite.
    EXPECT_EQ(Order(Corvin, Aldric), -1);
    EXPECT_EQ(Order(Aldric, Corvin), 1);
    EXPECT_EQ(Order(Aldric, Brenna), -1) << "else by Order";
    User().Hero().ClearQueue();

    // Owned: reviving (3) before idle (4), then dead (5), then releasing (6).
    Own(Aldric, HeroStatus::Dead);
    Own(Brenna, HeroStatus::Normal);
    Own(Corvin, HeroStatus::Dead);
    auto released = Own(Velkaran, HeroStatus::Released);
    released->SetAvailableTime(User().Now());
    // Aldric is dead, which alone would give key 5. The job for his family makes him reviving
    // instead, key 3, and so puts him ahead of the idle Brenna.
    QueueFor(Aldric, 60);
    std::vector<std::shared_ptr<Client::HeroListData>> list;
    // The rows go in as the exact reverse of the expected order, so a sort that moves nothing
    // cannot pass.
    for (int32_t id : {Velkaran, Corvin, Brenna, Aldric})
        list.push_back(std::make_shared<Client::HeroListData>(id));
    Client::SortHallOrder(list);
    std::vector<int32_t> ids;
    for (const auto& row : list)
        ids.push_back(row->HeroID);
    EXPECT_EQ(ids, (std::vector<int32_t>{Aldric, Brenna, Corvin, Velkaran}));
    EXPECT_EQ(Client::HeroPopupMenu::StatusKey(*User().Hero().Get(Aldric)), 3);

    // Same status: level, then rank, then order decide.
    User().Hero().ClearQueue();
    // With the queue cleared Aldric is plainly dead again, so all three heroes now share key 5 and
    // the later criteria decide. Corvin's level 3 against Brenna's 1 outweighs his later place in
    // the table.
    User().Hero().Get(Brenna)->SetStatus(HeroStatus::Dead);
    User().Hero().Get(Corvin)->SetLevel(3);
    EXPECT_EQ(Order(Corvin, Brenna), -1);
    EXPECT_EQ(Order(Aldric, Brenna), -1) << "equal level and rank: by Order";

    // Captured (1) comes before marching (2), whatever the order.
    User().Hero().Get(Aldric)->SetStatus(HeroStatus::Marching);
    User().Hero().Get(Brenna)->SetStatus(HeroStatus::Captured);
    // The time is set an hour ahead so that the captivity is still running when the key is read.
    User().Hero().Get(Brenna)->SetAvailableTime(DateTime(User().Now().Ticks() + TimeSpan::TicksPerHour));
    EXPECT_EQ(Client::HeroPopupMenu::StatusKey(*User().Hero().Get(Brenna)), 1);
    EXPECT_EQ(Client::HeroPopupMenu::StatusKey(*User().Hero().Get(Aldric)), 2);
    EXPECT_EQ(Order(Brenna, Aldric), -1);
}

TEST_F(HeroScreensTest, TheHallListsTheFamiliesAndFinishesItsJobForGoldOnlyWhenThePriceIsHeld) {
    auto* screen = OpenPopup<Client::HeroPopupMenu>(Client::HeroPopupMenu::AssetPath);
    ASSERT_NE(screen, nullptr);
    screen->InitializeLayout();
    screen->OpenPopup();
    ASSERT_EQ(screen->DataList().size(), 3u) << "the event hero only once owned";
    EXPECT_EQ(screen->HeroCount(), "0/3") << "the counter's total is the families listed";
    EXPECT_FALSE(screen->QueueBarShown());
    ASSERT_EQ(screen->Rows().size(), 3u);
    EXPECT_EQ(screen->Rows()[0]->Data()->HeroID, Aldric);

    QueueFor(Aldric, 3600);
    screen->UpdateUI();
    Frame();
    EXPECT_TRUE(screen->QueueBarShown());
    EXPECT_EQ(screen->DataList().front()->HeroID, Aldric) << "the summoned family first";
    EXPECT_EQ(screen->Rows()[0]->State(), "Summoning");
    // The expected price comes from the same 3600 seconds that the scripted hall keeps reporting,
    // so the frames in between do not shift it.
    const int32_t price = Model::Cost::GetShortenCash(3600, 0);
    EXPECT_EQ(screen->QueueCash(), std::to_string(price));

    const int32_t held = User().Inventory().Gold();
    // The deposit makes up the difference between the gold held and one less than the price,
    // whichever is larger. With a price of 50 and 80 held, it would be -31, leaving 49. The single
    // gold added later then tests the exact boundary, where holding just the price is enough.
    User().Inventory().DepositGold(price - 1 - held, 0);
    ASSERT_EQ(User().Inventory().Gold(), price - 1);
    // The stack's size before the tap is the measure for both tries: a refusal must leave it as it
    // is, and an accepted tap must add one popup.
    const std::size_t stacked = UI().StackCount();
    screen->OnClickShortenSummon();
    EXPECT_TRUE(Toasted(Model::ToastTrait::NoResource));
    EXPECT_EQ(UI().StackCount(), stacked);

    User().Inventory().DepositGold(1, 0);
    screen->OnClickShortenSummon();
    EXPECT_EQ(UI().StackCount(), stacked + 1) << "the shorten popup";
    // The counter rises only when ShortenQueue is called, so zero shows that the tap merely asked
    // for confirmation.
    EXPECT_EQ(hall->shortened, 0) << "only its OK finishes the job";

    // A job that ends closes the hall within a second.
    hall->job->queueing = false;
    // Only the hall's processor reports the job as over; the user's queue from QueueFor is still
    // set. The screen therefore has to follow the hall, and 3.5 seconds leave ample room for a
    // check made once a second.
    Advance(3.5);
    EXPECT_FALSE(screen->IsOpen);
}

// A rare hero's row carries its rarity band, and no picture of a row (band, frame, face, mark) is drawn
// out of its own shape: a round frame pulled into a strip at the row's edge reads as a stray half oval.
TEST_F(HeroScreensTest, TheHallsRowsDrawTheRareBandAndEveryPictureInItsOwnShape) {
    // Without the atlas the images would have no sprites, the loop below would skip them all, and
    // the last check would fail for want of pictures.
    LoadSampleAtlas("spriteatlas.ui_hero");
    Own(Corvin, HeroStatus::Dead);
    auto* screen = OpenPopup<Client::HeroPopupMenu>(Client::HeroPopupMenu::AssetPath);
    ASSERT_NE(screen, nullptr);
    screen->InitializeLayout();
    screen->OpenPopup();
    Frame();
    int rare = 0, pictures = 0;
    for (const auto& ref : screen->Rows()) {
        const auto* row = ref.Get();
        ASSERT_NE(row, nullptr);
        const Motor::Transform* band = row->transform()->Find("Bg/Group_RareDeco");
        ASSERT_NE(band, nullptr);
        const bool isRare = Model::HeroFamily::Get(row->Data()->HeroID)->IsRareHero();
        // The band is compared with the family's rarity on every row, so it must show on rare
        // heroes and be hidden on the others.
        EXPECT_EQ(band->gameObject()->activeInHierarchy(), isRare) << row->Data()->HeroID;
        rare += isRare ? 1 : 0;
        for (const Motor::Image* image : row->transform()->GetComponentsInChildren<Motor::Image>(false)) {
            // A picture without a sprite has no shape of its own to compare, and one that
            // preserves its aspect cannot be pulled out of shape.
            if (image->sprite() == nullptr || image->preserveAspect) continue;
            const Motor::Rect cell = image->sprite()->rect();
            const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*image->rectTransform());
            // Empty rectangles are left out because the shapes below are found by dividing by the
            // heights.
            if (cell.width <= 0 || cell.height <= 0 || drawn.width <= 0 || drawn.height <= 0) continue;
            ++pictures;
            const float shape = drawn.width / drawn.height, own = cell.width / cell.height;
            // A picture may be drawn up to twice as wide or twice as narrow as its sprite. A
            // square sprite of 100 by 100 passes when drawn 150 by 100, at 1.5, but fails as a
            // strip of 10 by 100, at 0.1.
            EXPECT_TRUE(shape <= 2.0f * own && shape >= own / 2.0f)
                << image->gameObject()->name() << " of " << row->Data()->HeroID << " drawn " << drawn.width
                << " x " << drawn.height << " from " << image->spriteName();
        }
    }
    // These two counts keep the loop from passing without having checked anything: at least one
    // rare row and one picture must have been met.
    EXPECT_GE(rare, 1) << "a rare family is listed";
    EXPECT_GT(pictures, 0);
}

TEST_F(HeroScreensTest, TheDetailOffersOnlyWhatTheHeroCanDoNow) {
    auto* detail = OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath);
    ASSERT_NE(detail, nullptr);
    // Not owned: summon; a family whose building is short: its lock.
    detail->OpenPopup(Aldric);
    ASSERT_TRUE(detail->CurrentData());
    EXPECT_TRUE(detail->Shows("Btn_Summon"));
    EXPECT_EQ(detail->ActionText(), TextKey::Get("UITextBtnHeroSummon"));
    detail->SelectItem(Corvin);
    EXPECT_TRUE(detail->Shows("Group_Lock"));
    EXPECT_FALSE(detail->Shows("Btn_Summon"));

    // At level 40 and rank 5 there is nothing left to train, so the lock area takes the place of
    // the button and gives that as its reason.
    Own(Aldric, HeroStatus::Normal, 40, 5);
    detail->SelectItem(Aldric);
    detail->UpdateUI();
    EXPECT_TRUE(detail->Shows("Group_Lock"));
    EXPECT_EQ(detail->LockText(), TextKey::Get("NoMoreHeroTrain"));
    EXPECT_FALSE(detail->Shows("Btn_Summon"));

    // Marching below the next rank's level: no action button.
    Own(Brenna, HeroStatus::Marching, 1, 1);
    detail->SelectItem(Brenna);
    EXPECT_FALSE(detail->Shows("Btn_Summon"));
    EXPECT_FALSE(detail->Shows("Group_Lock"));

    // Another family's job: the jump button, which selects the job's family.
    QueueFor(Corvin, 600);
    detail->SelectItem(Aldric);
    EXPECT_TRUE(detail->Shows("Summoning/TextBox/Btn2"));
    EXPECT_FALSE(detail->Shows("Summoning/TextBox/Btn1"));
    // The shortcut alone changes the selection; no SelectItem follows it. Once the job's own
    // family is shown, the jump button gives way to the two buttons that belong to the job.
    detail->OnClickShortcut();
    EXPECT_EQ(detail->CurrentData()->HeroID, Corvin);
    EXPECT_TRUE(detail->Shows("Summoning/TextBox/Btn1"));
    EXPECT_TRUE(detail->Shows("Summoning/TextBox/Btn3"));
    EXPECT_FALSE(detail->Shows("Summoning/TextBox/Btn2"));
}

// A hall row opens the detail with its hero's figure standing on the figure holder's floor and filling its
// width, not from the holder's middle with half the holder bare below it.
TEST_F(HeroScreensTest, AHallRowOpensTheDetailWithItsHerosFigureFillingTheHolder) {
    // The figure's template path is put together from the family's skeleton name, so it is added
    // here for this one hero instead of in SetUp.
    AddSampleTemplate("Skeleton_Prefab/" + Model::HeroFamily::Get(Aldric)->Skeleton());
    // The detail is the scene's, made on first use as the city makes it.
    CurrentScene().DefineLazyPopup<Client::HeroDetailMenu>(
        [this] { return OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath); });
    auto* hallList = OpenPopup<Client::HeroPopupMenu>(Client::HeroPopupMenu::AssetPath);
    ASSERT_NE(hallList, nullptr);
    hallList->InitializeLayout();
    hallList->OpenPopup();
    Frame();
    ASSERT_FALSE(hallList->Rows().empty());
    ASSERT_EQ(hallList->Rows()[0]->Data()->HeroID, Aldric);
    auto* rowButton = dynamic_cast<Motor::RectTransform*>(hallList->Rows()[0]->transform()->Find("Btn"));
    ASSERT_NE(rowButton, nullptr);
    // The tap goes to the middle of the button's drawn area instead of calling the row's handler,
    // so the row's layout and the input path are tested along with the opening.
    TapAt(Motor::RectTransformUtility::WorldRect(*rowButton).center());
    auto* detail = UI().GetScenePopup<Client::HeroDetailMenu>();
    ASSERT_NE(detail, nullptr);
    ASSERT_TRUE(detail->IsOpen);
    ASSERT_EQ(detail->CurrentData()->HeroID, Aldric);
    auto* holder = dynamic_cast<Motor::RectTransform*>(detail->transform()->Find("Img_Champion"));
    ASSERT_NE(holder, nullptr);
    ASSERT_EQ(holder->childCount(), 1);
    auto* figure = dynamic_cast<Motor::RectTransform*>(holder->GetChild(0));
    ASSERT_NE(figure, nullptr);
    const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*holder);
    const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*figure);
    // Both limits are shares of the holder's height. In a holder 400 high the figure must begin
    // less than 40 above the floor and be taller than 300; one that starts at the middle would
    // begin 200 up and fail.
    EXPECT_LT(drawn.yMin() - box.yMin(), box.height * 0.1f) << "the figure stands on the holder's floor";
    EXPECT_GT(drawn.height, box.height * 0.75f) << "the figure fills the holder's height";
    // The margin of one unit absorbs rounding in the layout while still catching a figure that
    // spills over an edge.
    EXPECT_GE(drawn.xMin(), box.xMin() - 1.0f) << "the figure stays inside the holder";
    EXPECT_LE(drawn.xMax(), box.xMax() + 1.0f) << "the figure stays inside the holder";
    EXPECT_LE(drawn.yMax(), box.yMax() + 1.0f) << "the figure stays inside the holder";
}

// Feeding offers every experience potion held on the item slider with the hero's gauge, and feeds the one
// the player picks in the amount chosen, not the first potion held.
TEST_F(HeroScreensTest, FeedingOffersEveryHeldPotionWithTheHeroGaugeAndFeedsTheChosenOne) {
    constexpr int32_t BigPotion = 1790901, SmallPotion = 1790902;
    // The modifier trait is what makes the item an experience potion, and the modifier value is
    // the experience that one potion gives.
    auto potion = [](int32_t id, int32_t value) {
        auto item = std::make_shared<Model::Item>();
        item->id = id;
        item->trait = Model::ItemTrait::Etc;
        item->icon = "Item_Box_Food";
        item->modifierTrait = Model::ModifierTrait::AddHeroXPValue;
        item->modifierValue = value;
        item->usable = 2;
        return item;
    };
    tables.Extend<Model::Item>("Item", {potion(BigPotion, 500), potion(SmallPotion, 50)});
    for (const char* path : {"UI_Prefabs/Common/Popup_ItemMultiSlide", "UI_Prefabs/Common/AmountSlider",
                             "UI_Prefabs/Common/Slot_Item_160"})
        AddSampleTemplate(path);
    // The big potion is put into the inventory first. Feeding whatever is held first would thus
    // send the wrong item id and be caught below.
    User().Inventory().AddItem(BigPotion, 1);
    User().Inventory().AddItem(SmallPotion, 4);
    Own(Aldric, HeroStatus::Normal, 10); // far from the next level: the feeding shows the experience
    auto* detail = OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath);
    ASSERT_NE(detail, nullptr);
    detail->OpenPopup(Aldric);
    // Clears what opening the detail may have sent, so that the count below covers the feeding
    // alone.
    Requests().Clear();

    detail->OnClickLevelUp();
    Frame();
    auto* slider = dynamic_cast<Client::UIItemSliderPopup*>(UI().StackTop());
    ASSERT_NE(slider, nullptr) << "the item slider, not a plain count slider";
    ASSERT_EQ(slider->ListDatas().size(), 2u) << "every potion held";
    EXPECT_NE(slider->Desc(Client::ItemSliderTrait::HeroExp), nullptr) << "the hero-experience gauge";
    // The potion is looked up by its item id because the test does not rely on the list's order.
    // If it is missing, the index stays -1 and the assertion below stops the test.
    int32_t small = -1;
    for (std::size_t i = 0; i < slider->ListDatas().size(); ++i)
        if (slider->ListDatas()[i]->Factor && slider->ListDatas()[i]->Factor->ID() == SmallPotion)
            small = static_cast<int32_t>(i);
    ASSERT_GE(small, 0);
    slider->UpdateTarget(small);
    const int32_t amount = slider->Amount();
    EXPECT_EQ(amount, 4) << "all four held fit under the cap";
    // Confirming is what sends the request, so the amount is read beforehand and then compared
    // with the request's third argument.
    slider->InvokeOkCallback();
    const auto fed = Requests().To(Routes::Hero::FeedExpItem);
    ASSERT_EQ(fed.size(), 1u);
    EXPECT_EQ(fed[0].Arg<int32_t>(0), Aldric);
    EXPECT_EQ(fed[0].Arg<int32_t>(1), SmallPotion);
    EXPECT_EQ(fed[0].Arg<int32_t>(2), amount);
    ASSERT_FALSE(Presented().toasts.empty());
    EXPECT_EQ(Presented().toasts.back().first, Model::ToastTrait::HeroXpUp);
    // Four potions of 50 give 200. The big potion would have given 500, so this figure also shows
    // which potion was fed.
    EXPECT_EQ(Presented().toastNumbers.back(), 50 * amount) << "the experience of every potion fed";
}

// The feeding's preview of a level-1 hero given five potions of 100: the experience it gains within its
// level runs past what the next level needs (500 of 100) while it reaches level 3, and the figures say
// which level their span leads to.
TEST_F(HeroScreensTest, TheFeedingPreviewSaysWhichLevelItsFiguresLeadTo) {
    constexpr int32_t Potion = 1790903;
    auto potion = std::make_shared<Model::Item>();
    potion->id = Potion;
    potion->trait = Model::ItemTrait::Etc;
    potion->icon = "Item_Box_Food";
    potion->modifierTrait = Model::ModifierTrait::AddHeroXPValue;
    potion->modifierValue = 100;
    potion->usable = 2;
    tables.Extend<Model::Item>("Item", {potion});
    for (const char* path : {"UI_Prefabs/Common/Popup_ItemMultiSlide", "UI_Prefabs/Common/AmountSlider",
                             "UI_Prefabs/Common/Slot_Item_160"})
        AddSampleTemplate(path);
    User().Inventory().AddItem(Potion, 5);
    // The hero starts at level 1 without experience, so all 500 of the five potions count toward
    // the figures.
    Own(Aldric, HeroStatus::Normal, 1);
    auto* detail = OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath);
    ASSERT_NE(detail, nullptr);
    detail->OpenPopup(Aldric);

    detail->OnClickLevelUp();
    Frame();
    auto* slider = dynamic_cast<Client::UIItemSliderPopup*>(UI().StackTop());
    ASSERT_NE(slider, nullptr);
    ASSERT_EQ(slider->Amount(), 5) << "the five held, all of them";
    auto* gauge = slider->Desc(Client::ItemSliderTrait::HeroExp);
    ASSERT_NE(gauge, nullptr);
    ASSERT_NE(gauge->GaugeLabel(), nullptr);
    // Level 1 runs from 0 to 100, so the gauge reads 500 of 100 and names level 2, the end of that
    // span. The level reached is a separate figure: 500 is past the 300 of level 3 and short of
    // the 600 of level 4.
    EXPECT_EQ(gauge->GaugeLabel()->Text().value_or(""), "<color=#4daa15>500</color>/100 to Lv.2");
    Motor::Transform* reached = gauge->transform()->Find("TextBg/Load_Lv");
    ASSERT_NE(reached, nullptr);
    auto* level = reached->gameObject()->GetComponent<Client::Label>();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Text().value_or(""), "Lv.3");
}

TEST_F(HeroScreensTest, ALockedSkillOpensThePopupWithTheRankThatOpensIt) {
    auto* detail = OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath);
    ASSERT_NE(detail, nullptr);
    Own(Aldric, HeroStatus::Normal, 10, 2);
    detail->OpenPopup(Aldric);
    // The popup is fetched while it is still closed, so that the first tap can be shown to leave
    // it closed and the second to open it.
    auto* popup = UI().GetScenePopup<Client::UIHeroLockedSkillPopup>();
    ASSERT_NE(popup, nullptr);
    const auto skills = Model::HeroFamily::Get(Aldric)->Skills();
    // The handler is called with the skill's data, as a tap on its cell would do. Index 1 needs
    // rank 2, which the hero has; index 2 needs rank 3.
    detail->HeroDetailMenu_OnClicked(Model::SkillData::Get(skills[1]));
    EXPECT_FALSE(popup->IsOpen) << "skill 2 is open at rank 2";
    ASSERT_NE(detail->Skill(2), nullptr);
    EXPECT_TRUE(detail->Skill(2)->Locked());
    // A locked skill has its tooltip turned off, so that its tap leads to the popup that names the
    // needed rank.
    EXPECT_FALSE(detail->Skill(2)->TooltipEnabled());
    detail->HeroDetailMenu_OnClicked(Model::SkillData::Get(skills[2]));
    EXPECT_TRUE(popup->IsOpen);
    EXPECT_EQ(popup->UnlockText(), TextKey::Get("HeroSkillLockRank3"));
    EXPECT_EQ(popup->TitleText(), Model::SkillData::Get(skills[2])->Name());
    // The open skill shows level 10, the same as the level given to the hero above.
    EXPECT_EQ(detail->Skill(0)->LevelText(), "Lv.10");
}

// A tap on an open skill shows the shared tooltip over that skill: the panel keeps its x, sits on the
// skill's height and its tail points at the skill.
TEST_F(HeroScreensTest, ASkillsTooltipStandsOverTheTappedSkillWithItsTailAtTheSkill) {
    auto* detail = OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath);
    ASSERT_NE(detail, nullptr);
    // At rank 5 the two skills tapped below are open and show a tooltip.
    Own(Aldric, HeroStatus::Normal, 10, 5);
    detail->OpenPopup(Aldric);
    Frame();
    const auto worldRect = [](Motor::Transform* node) {
        return Motor::RectTransformUtility::WorldRect(*dynamic_cast<Motor::RectTransform*>(node));
    };
    // Two neighbouring skills are tried in turn because they share one tooltip: on the second
    // round it has to move away from where the first tap put it.
    for (int index : {0, 1}) {
        Client::HeroSkillSetter* cell = detail->Skill(index);
        ASSERT_NE(cell, nullptr);
        ASSERT_TRUE(cell->TooltipEnabled());
        const Motor::Rect skill = worldRect(cell->transform());
        TapAt(skill.center());
        auto* tooltip = dynamic_cast<Client::UIHeroSkillTooltip*>(UI().HeroSkillTooltip());
        ASSERT_NE(tooltip, nullptr);
        ASSERT_TRUE(tooltip->gameObject()->activeSelf()) << index;
        const Motor::Rect panel = worldRect(tooltip->TooltipPanel.Get());
        Motor::Transform* tailNode = nullptr;
        // The search includes inactive nodes and goes by name, and the tail must be found for the
        // checks on its place to mean anything.
        for (auto* node : tooltip->GetComponentsInChildren<Motor::RectTransform>(true))
            if (node->name() == "Tail_01") tailNode = node;
        ASSERT_NE(tailNode, nullptr);
        const Motor::Rect tail = worldRect(tailNode);
        EXPECT_NEAR(panel.center().x, worldRect(tooltip->transform()).center().x, 0.5f)
            << "the panel keeps its x";
        // The panel's lower edge should meet the middle of the skill, which puts its own middle
        // half a panel higher. For a skill centred at 300 and 80 high with a panel 200 high, that
        // is 400, give or take 40.
        EXPECT_NEAR(panel.center().y, skill.center().y + panel.height / 2, skill.height / 2) << index;
        EXPECT_NEAR(tail.center().x, skill.center().x, 0.5f) << index;
        // The tail has to straddle the panel's lower edge: starting below it, so that it points
        // down, yet reaching up to it, so that no gap shows between the two.
        EXPECT_TRUE(tail.yMin() < panel.yMin() && tail.yMax() >= panel.yMin())
            << "the tail hangs under the panel";
        EXPECT_LT(std::abs(tail.yMin() - skill.center().y), skill.height)
            << "the tail reaches the skill " << index;
        // Puts the shared tooltip away, so the next round's tap is made without it and its checks
        // cannot pass on a leftover.
        tooltip->Detach();
    }
}

TEST_F(HeroScreensTest, TheSummonPopupListsTheUnreducedCostAndShowsTheReducedTime) {
    // The rate is set before InitializeUI, so the popup already finds it when it first fills in
    // its times.
    User().Status().UpdateValue(Model::ModifierTrait::SpeedupHeroRate, 1, 1000);
    auto* popup = OpenPopup<Client::HeroSummonPopup>(Client::HeroAbstractCommonPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->InitializeUI(Aldric);
    ASSERT_TRUE(popup->ListedCost());
    EXPECT_EQ(popup->ListedCost()->Time(), 600) << "listed unreduced";
    const int32_t rate = User().Status().Item(Model::ModifierTrait::SpeedupHeroRate);
    // The expected time is worked out from the listed cost with the user's own rate, so the test
    // does not fix the size of the reduction. The check after it rules out a rate that changes
    // nothing, with which this one would pass as well.
    EXPECT_EQ(popup->RightTimeText(),
              Client::UITextExtension::AsSimpleTime(popup->ListedCost()->AsReduced(rate)->Time()));
    EXPECT_NE(popup->RightTimeText(), Client::UITextExtension::AsSimpleTime(600));
    // The instant price is figured from the unreduced cost and the resources the user holds, not
    // from the shortened time beside it.
    EXPECT_EQ(popup->LeftText(),
              std::to_string(popup->ListedCost()->GetInstantCash(User().Inventory().Resource(), 0)));
    EXPECT_EQ(popup->RowValue(2), "+1");
    EXPECT_EQ(popup->RowValue(3), "");
}

TEST_F(HeroScreensTest, AQueuedStartWhileTheLastHeroWaitsKeepsThePopupAndStartsNothing) {
    // Fifty summon items are held, so a missing item cannot be the reason why nothing starts; only
    // the state of the hall is left to explain it.
    User().Inventory().AddItem(SummonItem, 50);
    int closes = 0;
    auto* popup = OpenPopup<Client::HeroSummonPopup>(Client::HeroAbstractCommonPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    popup->InitializeUI(Aldric);
    popup->OnClose = [&] { ++closes; };
    // The Ref turns null once the popup is destroyed, whereas the raw pointer would keep its old
    // value and tell nothing.
    Motor::Ref<Client::HeroSummonPopup> alive(popup);

    // While a job runs, both choices do nothing.
    hall->job->queueing = true;
    popup->OnRightButtonClick();
    popup->OnLeftButtonClick();
    EXPECT_TRUE(hall->started.empty());

    hall->job->queueing = false;
    // The hall is idle now, but its last hero has not been collected. The queued start must be
    // refused without closing the popup, so the player can try again, as the third tap does.
    hall->uncollected = true;
    popup->OnRightButtonClick();
    EXPECT_TRUE(hall->started.empty());
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(alive.Get() != nullptr) << "the popup stays";

    hall->uncollected = false;
    popup->OnRightButtonClick();
    // Exactly one start is recorded after three taps on the same button, so neither refused tap
    // was kept and carried out later.
    ASSERT_EQ(hall->started.size(), 1u);
    EXPECT_EQ(hall->started[0], std::make_pair(HeroJobKind::Summon, Aldric));
    EXPECT_EQ(closes, 1);
}

TEST_F(HeroScreensTest, TheCouncilPickerListsWhoMayBeNominatedAndNeedsAChoice) {
    Own(Aldric, HeroStatus::Marching);
    // The time an hour ahead keeps Brenna captive while the list is built, so she is left out like
    // the dead Corvin and only Aldric remains.
    Own(Brenna, HeroStatus::Captured)
        ->SetAvailableTime(DateTime(User().Now().Ticks() + TimeSpan::TicksPerHour));
    Own(Corvin, HeroStatus::Dead);
    auto* picker = OpenPopup<Client::SelectNominationHeroPopup>(Client::SelectNominationHeroPopup::AssetPath);
    ASSERT_NE(picker, nullptr);
    std::vector<int32_t> chosen;
    picker->Init(0, [&](std::shared_ptr<Model::Hero> hero) { chosen.push_back(hero->FamilyID()); });
    ASSERT_EQ(picker->Rows().size(), 1u);
    EXPECT_EQ(picker->Rows()[0]->Data()->Hero->FamilyID(), Aldric) << "marching may be nominated";
    EXPECT_FALSE(picker->NoticeShown());

    picker->OnClickConfirm();
    EXPECT_TRUE(Toasted(Model::ToastTrait::NeedToSelectHero));
    EXPECT_TRUE(chosen.empty());

    // The row is chosen twice on purpose: a second tap must not work as a toggle and take the
    // choice back.
    picker->SelectItem(picker->Rows()[0].Get());
    picker->SelectItem(picker->Rows()[0].Get());
    EXPECT_TRUE(picker->Rows()[0]->IsSelected()) << "tapped again, still chosen";
    // The picker was opened for seat 0, and seats open below this value, so 1 is just enough for
    // the nomination to go through.
    User().Status().UpdateValue(Model::ModifierTrait::UnlockCouncilSlotValue, 1, 1);
    picker->OnClickConfirm();
    EXPECT_EQ(chosen, std::vector<int32_t>{Aldric});
    EXPECT_TRUE(User().Hero().IsNominationHero(Aldric));
}

TEST_F(HeroScreensTest, TheCouncilSeatsOpenBelowTheUnlockValueAndTheLevelWalkEnds) {
    AddSampleTemplate("UI_Prefabs/Hero/Hero_Nomination_Item");
    // A value of 1 opens the seats whose index is below 1, which is seat 0 alone. The checks below
    // expect a plus there and a lock on the later seats.
    User().Status().UpdateValue(Model::ModifierTrait::UnlockCouncilSlotValue, 1, 1);
    std::vector<Client::HeroNominationItem*> seats;
    for (int k = 0; k < 6; ++k) {
        auto* seat = OpenPopup<Client::HeroNominationItem>(Client::HeroNominationPopup::SeatPath);
        ASSERT_NE(seat, nullptr);
        // Without a hero a seat shows whether it can be filled: the plus when open, the lock when
        // not.
        seat->Init(nullptr, k);
        seats.push_back(seat);
    }
    EXPECT_TRUE(seats[0]->PlusShown());
    EXPECT_FALSE(seats[0]->LockShown());
    EXPECT_EQ(seats[0]->NoticeText(), TextKey::Get("UITextHeroNominateSlotlock"));
    for (int k : {1, 4, 5})
        EXPECT_TRUE(seats[k]->LockShown()) << "seat " << k;
    EXPECT_EQ(seats[5]->NoticeText(), TextKey::Get("UITextHeroNominateSlotUnlockVIP"));
    // No hall level opens seat 3: the walk ends (at the hall's last level) without a level.
    EXPECT_EQ(Client::HeroNominationItem::UnlockLevel(3), 0);

    // A nominated hero fills its seat with the council badge.
    auto hero = Own(Aldric);
    // The nomination is recorded first and the same seat is then set up again with the hero; the
    // plus has to give way to him.
    User().Hero().SetNomination(Aldric, 0);
    seats[0]->Init(hero, 0);
    EXPECT_TRUE(seats[0]->HeroShown());
    EXPECT_FALSE(seats[0]->PlusShown());
}

// Heroes alike in leadership, rank and level: the higher family id comes first.
TEST_F(HeroScreensTest, ThePickerBreaksATieByTheHigherFamily) {
    constexpr int32_t Twin = Aldric + 900;
    // The copy differs from Aldric's family in its id alone, so level, rank and leadership are
    // bound to tie when both heroes are owned alike.
    auto twin = std::make_shared<Model::HeroFamily>(*Model::HeroFamily::Get(Aldric));
    // The id is written into the copy directly by its field name, before the row joins the table,
    // so that the family can be looked up as 1401901.
    FieldOf<int32_t>(*twin, "ID") = Twin;
    tables.Extend<Model::HeroFamily>("Hero", {twin});
    Own(Aldric, HeroStatus::Normal, 5, 2);
    Own(Twin, HeroStatus::Normal, 5, 2);
    const auto sorted = Client::UIPopupTroopHero::SortedHeroes(false);
    ASSERT_EQ(sorted.size(), 2u);
    // Confirms that the tie is real. With different leadership the order below would come about
    // without the family id ever being compared.
    ASSERT_EQ(sorted[0]->Leadership(), sorted[1]->Leadership());
    EXPECT_EQ(sorted[0]->FamilyID(), Twin);
    EXPECT_EQ(sorted[1]->FamilyID(), Aldric);
}

TEST_F(HeroScreensTest, TheMarchSeatsOpenByCapacityAndThePickerSortsAndNeedsAChoice) {
    // Even a capacity of 0 leaves one seat open, so a march can take one hero from the start.
    User().Status().UpdateValue(Model::ModifierTrait::CapacityMarchHeroValue, 1, 0);
    EXPECT_EQ(Client::UITroopHeroItem::GetOpenHeroSlotCount(), 1);

    Own(Aldric, HeroStatus::Normal, 5, 2);
    Own(Brenna, HeroStatus::Normal, 5, 2);
    Own(Corvin, HeroStatus::Marching, 9, 3);
    auto sorted = Client::UIPopupTroopHero::SortedHeroes(false);
    ASSERT_EQ(sorted.size(), 2u) << "marching heroes are left out";
    // The flag lets marching heroes in, which brings Corvin back and makes three.
    EXPECT_EQ(Client::UIPopupTroopHero::SortedHeroes(true).size(), 3u);

    auto* picker = OpenPopup<Client::UIPopupTroopHero>(Client::UIPopupTroopHero::AssetPath);
    ASSERT_NE(picker, nullptr);
    std::vector<int32_t> confirmed;
    // The list names the heroes to leave out, here Aldric, and the flag leaves out the marching
    // Corvin. Brenna is the only one who can be chosen.
    picker->Init(
        [&](std::shared_ptr<Model::Hero> hero) { confirmed.push_back(hero ? hero->FamilyID() : -1); },
        {Aldric}, false);
    ASSERT_EQ(picker->Items().size(), 1u);
    picker->OnClickConfirm();
    EXPECT_TRUE(confirmed.empty()) << "nothing is passed";
    EXPECT_TRUE(Toasted(Model::ToastTrait::NeedToSelectHero));
    // Nothing is chosen beforehand, even with a single hero in the list, so the choice has to be
    // made before the second confirm passes her on.
    picker->Select(picker->Items()[0]);
    picker->OnClickConfirm();
    EXPECT_EQ(confirmed, std::vector<int32_t>{Brenna});

    // The same picker is set up anew with both idle heroes left out, and the empty list has to
    // show its notice.
    picker->Init([](std::shared_ptr<Model::Hero>) {}, {Aldric, Brenna}, false);
    EXPECT_TRUE(picker->EmptyShown());

    // The march composer reaches the same picker through the HUD's meeting point.
    Client::RegisterHeroScreens();
    std::vector<int32_t> picked;
    // The braces carry the families to leave out, the flag for marching heroes and the callback,
    // which gets a family id here and not a hero. Leaving out Brenna makes Aldric the only choice.
    ASSERT_TRUE(
        Client::MarchHeroPicking::Open({{Brenna}, false, [&](int32_t family) { picked.push_back(family); }}));
    Frame();
    Client::UIPopupTroopHero* marchPicker = nullptr;
    // The picker from the first half of the test still exists and would be found as well, so it is
    // passed over and only an open one is taken.
    for (auto* each : Motor::Object::FindObjectsOfType<Client::UIPopupTroopHero>())
        if (each != picker && each->IsOpen) marchPicker = each;
    ASSERT_NE(marchPicker, nullptr);
    ASSERT_EQ(marchPicker->Items().size(), 1u);
    marchPicker->Select(marchPicker->Items()[0]);
    marchPicker->OnClickConfirm();
    EXPECT_EQ(picked, std::vector<int32_t>{Aldric});
    // The registered opener outlives the fixture unless it is taken out, and TearDown does not do
    // that, so the test removes it here.
    Client::MarchHeroPicking::Register(nullptr);
}

TEST_F(HeroScreensTest, TheDungeonChoiceMovesWhenTheChosenHeroIsCaptured) {
    Own(Aldric, HeroStatus::Normal, 9, 1);
    Own(Brenna, HeroStatus::Normal, 5, 1);
    // Corvin has the highest level of the three but is dead. He must neither be chosen nor stand
    // above the others.
    Own(Corvin, HeroStatus::Dead, 20, 2);
    auto* picker = OpenPopup<Client::UIDungeonHeroListPopup>(Client::UIDungeonHeroListPopup::AssetPath);
    ASSERT_NE(picker, nullptr);
    std::vector<Client::DungeonMarchOrder> orders;
    // The target carries a name, a place and the dungeon's id. The id leads to the row that sets
    // the level required, and the name comes back in the order.
    picker->Open({"Crypt", Model::World::Coordinate(10, 10), 6500001},
                 [&](Client::UIDungeonHeroListPopup*, const Client::DungeonMarchOrder& order) {
                     orders.push_back(order);
                 });
    ASSERT_TRUE(picker->IsOpen);
    EXPECT_EQ(picker->SelectedHeroID(), Aldric) << "the highest qualifying level";
    EXPECT_EQ(picker->HeroLists().back()->HeroID, Corvin) << "a dead hero is listed last";
    EXPECT_EQ(picker->RequirementText(), "Requires Lv.1 or higher Hero");

    auto aldric = User().Hero().Get(Aldric);
    aldric->SetStatus(HeroStatus::Captured);
    aldric->SetAvailableTime(DateTime(User().Now().Ticks() + TimeSpan::TicksPerHour));
    // The hero is changed before the trigger goes out, because the picker answers it by looking at
    // the heroes again. The payload has to be exactly a vector of shared heroes: std::any gives
    // its content back only as the type that was put in.
    Client::TriggerManager::DispatchTrigger(Client::TriggerType::HeroCaptured,
                                            {std::any(std::vector<std::shared_ptr<Model::Hero>>{aldric})});
    EXPECT_EQ(picker->SelectedHeroID(), Brenna);
    // The marks are counted over all rows, so a mark left on Aldric beside the new one on Brenna
    // would give 2.
    int marked = 0;
    for (const auto& row : picker->Rows())
        marked += row->MarkShown() ? 1 : 0;
    EXPECT_EQ(marked, 1);

    picker->OnClickConfirm();
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].TargetName, "Crypt");
    // The order holds Brenna alone: the choice that moved on its own is the one that gets sent,
    // without a further tap.
    ASSERT_EQ(orders[0].Parameter->HeroIds().Count(), 1);
    EXPECT_EQ(orders[0].Parameter->HeroIds()[0], Brenna);
    EXPECT_FALSE(picker->IsOpen);

    // No dungeon row: nobody qualifies and the picker does not open.
    picker->Open({"Nowhere", Model::World::Coordinate(1, 1), 1}, nullptr);
    EXPECT_FALSE(picker->IsOpen);
}

TEST_F(HeroScreensTest, ARankThreeHeroUsesGemSlotsZeroToTwo) {
    auto* detail = OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath);
    ASSERT_NE(detail, nullptr);
    auto hero = Own(Aldric, HeroStatus::Normal, 20, 3);
    // The gem goes into slot index 1, the middle one of the three open slots, so an open slot lies
    // empty on either side of it.
    hero->AddGem(HuntGem, 1);
    detail->OpenPopup(Aldric);
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(detail->GemSlotAt(i), nullptr);
        // Rank 3 opens as many slots, indices 0 to 2, and locks 3 and 4. The blank caption goes by
        // the gem instead of the lock, so it shows on each slot but index 1.
        EXPECT_EQ(detail->GemSlotAt(i)->IsLocked(), i >= 3) << "slot " << i;
        EXPECT_EQ(detail->GemBlankShown(i), i != 1) << "slot " << i;
    }
    EXPECT_TRUE(detail->GemSlotAt(1)->Shows("Image_Gem"));
    EXPECT_TRUE(detail->GemSlotAt(3)->Shows("Lock"));
    // The open empty slot and the locked ones are captioned with what they hold, not a bare dash.
    for (const char* slot : {"01", "04"}) {
        // The node names count from one: "01" is slot 0, open and empty, and "04" is slot 3, which
        // is locked.
        Motor::Transform* blank =
            detail->transform()->Find(std::string("Group_GemSlot/") + slot + "/Text_Blank");
        auto* caption = blank != nullptr ? blank->GetComponent<Motor::Text>() : nullptr;
        ASSERT_NE(caption, nullptr) << slot;
        EXPECT_EQ(caption->text(), "No gem") << slot;
    }
    EXPECT_EQ(detail->Skill(0)->BonusText().value_or(""), "") << "the first skill is a battle skill";

    const std::size_t stacked = UI().StackCount();
    detail->GemSlotAt(3)->OnClickSlot();
    ASSERT_EQ(UI().StackCount(), stacked + 1) << "NoGemSlot";
    // The locked slot is the hero's: it tells what opens it, not of an equipment.
    Client::Label* message = UI().StackTop()->MessageLabel();
    ASSERT_NE(message, nullptr);
    const std::string said = message->Text().value_or("");
    EXPECT_NE(said.find("hero"), std::string::npos) << said;
    EXPECT_EQ(said.find("equipment"), std::string::npos) << said;
    // The message is closed so that the next tap meets the hero screen as it was before.
    UI().StackTop()->Close();

    // A captured hero's open slot answers with its toast.
    hero->SetStatus(HeroStatus::Captured);
    hero->SetAvailableTime(DateTime(User().Now().Ticks() + TimeSpan::TicksPerHour));
    detail->GemSlotAt(0)->OnClickSlot();
    EXPECT_TRUE(Toasted(Model::ToastTrait::NoGemAvailableProsoner));
}

// A filled slot's tap raises its remove-or-strengthen menu over the hero screen; the menu goes when the
// screen closes under it (left, it would stand over every screen after).
TEST_F(HeroScreensTest, AFilledGemSlotsMenuGoesWithTheHeroScreen) {
    AddSampleTemplate(Client::UITooltipMenu::AssetPath);
    auto* detail = OpenPopup<Client::HeroDetailMenu>(Client::HeroDetailMenu::AssetPath);
    ASSERT_NE(detail, nullptr);
    Own(Aldric, HeroStatus::Normal, 20, 3)->AddGem(HuntGem, 1);
    detail->OpenPopup(Aldric);
    Client::HeroGemSlot* slot = detail->GemSlotAt(1);
    ASSERT_NE(slot, nullptr);
    slot->OnClickSlot();
    // The Ref follows the menu's own life and reads null after it is destroyed, which is what the
    // last check needs; a menu that was merely hidden would still be found.
    Motor::Ref<Motor::GameObject> menu(slot->Menu());
    ASSERT_NE(menu.Get(), nullptr);
    EXPECT_TRUE(menu->activeInHierarchy());
    detail->ClosePopupMenu();
    // The menu is looked at after a full frame, since its removal need not be complete when the
    // close call returns.
    Frame();
    EXPECT_EQ(menu.Get(), nullptr);
}

// The gem choice lights the tab of the category it shows, and only that one, as the player switches
// tabs; its cells stand side by side from the list's left edge.
TEST_F(HeroScreensTest, TheGemChoiceLightsOneTabAndLaysItsCellsFromTheLeft) {
    AddSampleTemplate(Client::HeroEquipGemPopup::AssetPath);
    AddSampleTemplate(Client::HeroEquipGemPopup::CellPath);
    User().Inventory().AddItem(HuntGem, 2);
    User().Inventory().AddItem(HuntGemTop, 1);
    auto* popup = OpenPopup<Client::HeroEquipGemPopup>(Client::HeroEquipGemPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    // As an empty gem slot opens it.
    popup->OpenPopupMenu();
    popup->SelectCategory(popup->CurrentCategory());
    Frame();
    // Collects the numbers of the tabs that are switched on, counted from one as in the node
    // names. Returning all of them shows two tabs lit at once as well as none.
    auto lit = [&] {
        std::vector<int> on;
        for (int i = 1; i <= 4; ++i)
            if (auto* tab = popup->transform()->Find("02_Tab/Tab_0" + std::to_string(i)))
                if (tab->gameObject()->GetComponent<Motor::Toggle>()->isOn()) on.push_back(i);
        return on;
    };
    EXPECT_EQ(lit(), std::vector<int>{1}) << "Hunting, the category shown";
    Motor::Transform* content = popup->transform()->Find("Scroll View/Viewport/Content");
    ASSERT_NE(content, nullptr);
    // Two cells for three gems: the list has one cell for each kind held, not for each piece.
    ASSERT_EQ(content->childCount(), 2);
    float left = 0.0f;
    for (int i = 0; i < content->childCount(); ++i) {
        auto* cell = dynamic_cast<Motor::RectTransform*>(content->GetChild(i));
        ASSERT_NE(cell, nullptr);
        const Motor::Rect box = Motor::RectTransformUtility::LocalRect(*cell);
        // The cell's left edge is its anchored position plus the left side of its own rectangle,
        // which holds for any pivot.
        const float x = cell->anchoredPosition().x + box.xMin();
        EXPECT_NEAR(x, left, 0.5f) << "cell " << i << " starts where the one before ends";
        // The next cell must start after this one's width and a gap of 8. With cells 160 wide the
        // left edges would be 0 and 168.
        left = x + box.width + 8.0f;
    }

    // The player switches to Council: it alone is lit, and it takes no second tap.
    auto* council = popup->transform()->Find("02_Tab/Tab_02")->gameObject()->GetComponent<Motor::Toggle>();
    // Switching the toggle on stands for the player's tap; the popup has to follow with its
    // category and turn the first tab off.
    council->SetIsOn(true);
    Frame();
    EXPECT_EQ(popup->CurrentCategory(), Model::SkillCategory::Council);
    EXPECT_EQ(lit(), std::vector<int>{2});
    // The lit tab takes no taps, since a second one would switch it off and leave no tab lit. The
    // first tab becomes usable again, or there would be no way back.
    EXPECT_FALSE(council->interactable());
    EXPECT_TRUE(popup->transform()
                    ->Find("02_Tab/Tab_01")
                    ->gameObject()
                    ->GetComponent<Motor::Toggle>()
                    ->interactable());
}

TEST_F(HeroScreensTest, StrengtheningTakesFiveGemsPerGemOrFourBesideAnEquippedOne) {
    User().Inventory().AddItem(HuntGem, 12);
    auto* popup = OpenPopup<Client::GemStrengthPopup>(Client::GemStrengthPopup::AssetPath);
    ASSERT_NE(popup, nullptr);
    std::vector<int32_t> amounts;
    popup->Init(
        std::make_shared<Model::Gem>(HuntGem, Model::GemState::Installed),
        [&](int32_t amount) {
            amounts.push_back(amount);
            Hub().Item().StrengthenGem(HuntGem, amount);
        },
        false);
    EXPECT_TRUE(popup->SliderShown());
    // Each strengthened gem takes five of its kind, so 12 held allow 2, with 2 left over.
    EXPECT_EQ(popup->MaxAmount(), 2);
    popup->SetAmount(2);
    popup->OnClickConfirm();
    EXPECT_EQ(amounts, std::vector<int32_t>{2});
    // Two strengthened gems used up ten of the twelve.
    EXPECT_EQ(User().Inventory().GetItemCount(HuntGem), 2);
    EXPECT_EQ(User().Inventory().GetItemCount(HuntGemTop), 2);
    EXPECT_TRUE(popup->ShowsResult());

    // An equipped gem: amount 1, four more of its item needed.
    auto* equipped = OpenPopup<Client::GemStrengthPopup>(Client::GemStrengthPopup::AssetPath);
    ASSERT_NE(equipped, nullptr);
    int calls = 0;
    User().Inventory().AddItem(HuntGem, 1); // 3 held
    // The last argument marks the gem as equipped. That gem counts as one of the five, so four
    // more are needed, and the 3 held fall one short.
    equipped->Init(
        std::make_shared<Model::Gem>(HuntGem, Model::GemState::Installed), [&](int32_t) { ++calls; }, true);
    EXPECT_FALSE(equipped->SliderShown());
    EXPECT_EQ(equipped->Amount(), 1);
    equipped->OnClickConfirm();
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Toasted(Model::ToastTrait::NoItem));
    EXPECT_FALSE(equipped->ShowsResult());
    User().Inventory().AddItem(HuntGem, 1);
    // The fourth gem makes the difference, and the same popup accepts the confirm without being
    // set up again. Its callback only counts, so no gems are used up here.
    equipped->OnClickConfirm();
    EXPECT_EQ(calls, 1);
}

TEST_F(HeroScreensTest, TheJewelBoxShowsNineGemsInSevenRows) {
    std::vector<std::shared_ptr<Model::Item>> gems = {Gem(HuntGem, 5), Gem(HuntGemTop, 12)};
    for (int i = 0; i < 9; ++i)
        gems.push_back(Gem(FirstBoxGem + i, 5));
    // These rows are held by a local object, which is destroyed before the fixture's own tables
    // when the test ends.
    ScopedTables more;
    more.Extend<Model::Item>("Item", gems);
    for (int i = 0; i < 9; ++i)
        User().Inventory().AddItem(FirstBoxGem + i, 1);
    const auto rows = Client::UIGemInventoryPopup::GetData(nullptr, nullptr);
    // Nine gems fill only three rows of four, as 4, 4 and 1. The box is still padded to seven, and
    // the cells without a gem hold null, which is what the count below relies on.
    ASSERT_EQ(rows.size(), 7u);
    const auto filled = [](const auto& row) {
        return std::count_if(row->ItemFactors.begin(), row->ItemFactors.end(),
                             [](const auto& f) { return f != nullptr; });
    };
    EXPECT_EQ(filled(rows[0]), 4);
    EXPECT_EQ(filled(rows[1]), 4);
    EXPECT_EQ(filled(rows[2]), 1);
    EXPECT_EQ(filled(rows[3]), 0);

    // Folding: the same cell twice folds, another cell of the row moves the pointer, one row unfolded.
    auto* box = OpenPopup<Client::UIGemInventoryPopup>(Client::UIGemInventoryPopup::AssetPath);
    ASSERT_NE(box, nullptr);
    box->OpenPopupMenu();
    ASSERT_EQ(box->Rows().size(), 7u);
    auto* first = box->Rows()[0].Get();
    auto* second = box->Rows()[1].Get();
    // The steps walk through the folding. Cell 0 unfolds the first row, cell 2 of that row moves
    // the pointer while it stays open, and a cell of the second row folds the first. Tapping that
    // cell again folds the second and sets its pointer back to -1.
    first->TapCell(0);
    EXPECT_TRUE(first->Data()->Foldout());
    first->TapCell(2);
    EXPECT_EQ(first->Data()->TailIndex, 2);
    second->TapCell(1);
    EXPECT_FALSE(first->Data()->Foldout());
    EXPECT_TRUE(second->Data()->Foldout());
    second->TapCell(1);
    EXPECT_FALSE(second->Data()->Foldout());
    EXPECT_EQ(second->Data()->TailIndex, -1);
    // A gem held once that can still be strengthened has the button off.
    first->TapCell(0);
    ASSERT_NE(first->Detail(), nullptr);
    // One gem of a kind is held, and strengthening takes several, so the button is off although
    // the gem has a detail to show.
    EXPECT_FALSE(first->Detail()->StrengthEnabled());
}

TEST_F(HeroScreensTest, TheThumbnailsOverlaysFollowItsCalls) {
    Motor::GameObject* root = Load(Client::HeroThumbnail::AssetPath);
    ASSERT_NE(root, nullptr);
    auto* thumbnail = root->AddComponent<Client::HeroThumbnail>();
    thumbnail->SetData(Aldric);
    // The second argument is the building level to show beside the lock. With 0 the lock stands
    // alone; with 7 the level appears too.
    thumbnail->SetLock(true, 0);
    EXPECT_TRUE(root->transform()->Find("Img_Lock")->gameObject()->activeSelf());
    EXPECT_FALSE(root->transform()->Find("Building_Level")->gameObject()->activeSelf());
    thumbnail->SetLock(true, 7);
    EXPECT_TRUE(root->transform()->Find("Building_Level")->gameObject()->activeSelf());
    // Rank 0 keeps the star group itself visible and turns off the first star in it, so the
    // group's state alone does not tell the rank.
    thumbnail->SetRank(0);
    EXPECT_TRUE(root->transform()->Find("Group_Star")->gameObject()->activeSelf());
    EXPECT_FALSE(root->transform()->Find("Group_Star/img_1")->gameObject()->activeSelf());
    // The rank is one above the fifth star, and the call must still light that star instead of
    // failing on a number too high.
    thumbnail->SetRank(6);
    EXPECT_TRUE(root->transform()->Find("Group_Star/img_5")->gameObject()->activeSelf());

    int finished = 0;
    // The timer asks its first function for the time left. It gets 0 at once, so the next frame
    // ends it, calls the second function a single time and hides the clock.
    thumbnail->SetTimer([] { return 0; }, [&] { ++finished; });
    Frame();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(root->transform()->Find("Time")->gameObject()->activeSelf());

    // This timer always reports 30 seconds left and so cannot run out by itself; if it stops, the
    // change of family has stopped it.
    thumbnail->SetTimer([] { return 30; }, [&] { ++finished; });
    thumbnail->SetData(Brenna);
    EXPECT_FALSE(thumbnail->TimerRunning()) << "a new family stops the timer";
}

TEST_F(HeroScreensTest, TheBattleReplaysHooksDrawThePortraitAndTheSkillTooltip) {
    Motor::GameObject* root = Load(Client::HeroThumbnail::AssetPath);
    ASSERT_NE(root, nullptr);
    // The root was loaded without a thumbnail component, and the hook is expected to put one there
    // and fill it in. Corvin is rare and given rank 3, which the frame and the third star show.
    Client::BindHeroThumbnail(root->transform(), Corvin, 12, 3);
    auto* thumbnail = root->GetComponent<Client::HeroThumbnail>();
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->Family()->ID(), Corvin);
    EXPECT_TRUE(root->transform()->Find("Frame_Rare")->gameObject()->activeSelf());
    EXPECT_TRUE(root->transform()->Find("Group_Star/img_3")->gameObject()->activeSelf());

    const auto skill = Model::SkillData::Get(1501001);
    Client::OpenHeroSkillTooltip(Aldric, skill, root->transform());
    // The hook returns nothing, so the tooltip is searched for in the scene, inactive objects
    // included.
    auto* tooltip = Motor::Object::FindObjectOfType<Client::HeroSkillTooltip>(true);
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->IsOpen);
    EXPECT_EQ(tooltip->Title(), skill->Name());
    // Drawn over the portrait, its tail at the portrait's x.
    Motor::RectTransform *panel = nullptr, *tail = nullptr;
    for (auto* node : tooltip->GetComponentsInChildren<Motor::RectTransform>(true)) {
        if (node->name() == "Tooltip") panel = node;
        if (node->name() == "Tail_01") tail = node;
    }
    // Both nodes are found by name in the loop above, so this check comes before either is
    // measured.
    ASSERT_TRUE(panel != nullptr && tail != nullptr);
    const Motor::Rect portrait =
        Motor::RectTransformUtility::WorldRect(*dynamic_cast<Motor::RectTransform*>(root->transform()));
    const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*panel);
    // The panel's lower edge has to lie within the portrait's height, counted from its middle, so
    // the tooltip stands over the portrait it was opened for.
    EXPECT_NEAR(drawn.yMin(), portrait.center().y, portrait.height / 2);
    EXPECT_NEAR(Motor::RectTransformUtility::WorldRect(*tail).center().x, portrait.center().x, 0.5f);
    Client::CloseHeroSkillTooltip();
    EXPECT_FALSE(tooltip->IsOpen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
