// The jail and the bail lists: which captives are listed and counted, the execution wait, the gem caption,
// the bail cost, and the bail list cache with its reuse, its distrust of stored values and its bound.
#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "controllers/JailController.h"
#include "core/scene/PrefsAssistor.h"
#include "data/ExecutionMessagePreset.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "data/TextKey.h"
#include "data/Translator.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "hud/ContentIcons.h"
#include "hud/UIUserProfile.h"
#include "model/records/ServerRecords.h"
#include "model/user/Captive.h"
#include "model/user/Hero.h"
#include "model/user/User.h"
#include "model/user/UserJailComponent.h"
#include "net/connection/Routes.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Button.h"
#include "ui/controls/Dropdown.h"
#include "ui/controls/InputField.h"
#include "ui/controls/Label.h"
#include "ui/effects/UIHelper.h"
#include "world/features/JailPopups.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::BailListCache;
using Client::JailDetailPopup;
using Client::JailPopup;
using Client::Prefs;
using Client::PrefsAssistor;
using Client::RequestBailPopup;
using Model::Captive;
using Model::ToastTrait;

// Ticks in one second, a tick being 100 nanoseconds. It turns the seconds used in the tests into
// DateTime and TimeSpan values.
constexpr int64_t Second = 10'000'000;

// Keeps the player's time equal to the test clock. It is copied in SetUp and again before each
// frame, so a test that moves the clock without running a frame has to call SetNow itself.
class JailScreensTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // The popups are loaded by asset path, so their templates are registered before a test
        // asks for one. A test that needs a further template adds it itself.
        for (const char* path :
             {JailPopup::AssetPath, Client::JailListItem::AssetPath, JailDetailPopup::AssetPath,
              RequestBailPopup::AssetPath, Client::RequestBailListItem::AssetPath,
              Client::JailAbstractRequestPopup::AssetPath})
            AddSampleTemplate(path);
        Player().SetNow(Clock());
    }
    Model::User& Player() { return *Hub().CurrentUser(); }
    // The time is copied before the base frame runs, so whatever updates in that frame sees the
    // current clock.
    void Frame() override {
        Player().SetNow(Clock());
        ScreenFixture::Frame();
    }
    // Puts a hero of level 10 and rank 2 into the player's jail. The release lies at capture time
    // plus period, so the time left is periodSeconds minus capturedSecondsAgo: 3600 and 100 leave
    // 3500 seconds, 100 and 100 leave none.
    std::shared_ptr<Captive> Hold(int32_t owner, int32_t family, int64_t capturedSecondsAgo,
                                  int64_t periodSeconds) {
        auto hero = std::make_shared<Model::Hero>(family, 10, 2, 0, nullptr);
        auto captive = std::make_shared<Captive>(
            owner, 1, "Owner" + std::to_string(owner), std::nullopt, 7, hero,
            DateTime(Clock().Ticks() - capturedSecondsAgo * Second), TimeSpan(periodSeconds * Second), 0);
        Player().Jail().Add(captive);
        return captive;
    }
    // Looks through the toasts presented so far in the test, so one shown by an earlier step still
    // counts.
    bool Toasted(ToastTrait trait) const {
        for (const auto& [shown, text] : Presented().toasts)
            if (shown == trait) return true;
        return false;
    }
    // A bail list entry whose owner and hero family are the only things that vary. The name is the
    // same for each, so rows have to be told apart by family. No alliance is set; a test that
    // needs one adds it.
    static std::shared_ptr<Model::BailListItemInfo> Entry(int32_t owner, int32_t family) {
        auto info = std::make_shared<Model::BailListItemInfo>();
        info->OwnerID = owner;
        info->Name = "Lord";
        info->HeroFamilyID = family;
        info->CityLocation = Model::World::Coordinate(512, 730);
        auto hero = std::make_shared<Model::Hero>(family, 10, 2, 0, nullptr);
        // The stored status is part of what the cache must give back, so it is set to something
        // the cache test can compare.
        hero->SetStatus(Model::HeroStatus::Captured);
        info->Hero = hero;
        return info;
    }
};

TEST_F(JailScreensTest, ACaptiveWhoseReleaseTimeIsNowIsNeitherListedNorCounted) {
    Hold(20, 7010001, 100, 100);  // released exactly now
    Hold(30, 7010002, 100, 3600); // held an hour more
    auto* jail = UI().LoadUI<JailPopup>(JailPopup::AssetPath, CurrentScene().PopupLayer()->transform());
    ASSERT_NE(jail, nullptr);
    jail->OpenPopupMenu();
    ASSERT_EQ(jail->Rows().size(), 1u);
    EXPECT_EQ(jail->Rows()[0]->Captive->OwnerUserID(), 30);
    // The part before the slash is the number of captives counted; the capacity after it is left
    // unchecked.
    EXPECT_EQ(jail->CountLabel()->Text().value_or("").substr(0, 2), "1/");
    EXPECT_FALSE(jail->Caption()->activeSelf());
    // Opening the jail stores the clock's ticks as decimal text. The clock does not move in this
    // test, so the two can be compared exactly.
    EXPECT_EQ(PrefsAssistor::Read(Prefs::LastJailOpenTimeTicks, ""), std::to_string(Clock().Ticks()));
}

TEST_F(JailScreensTest, ExecutionWaitsTheFirstHourAndAHeroWithoutGemsShowsTheEmptyCaption) {
    // Half of the first hour has passed, so the execution must still be refused.
    auto fresh = Hold(40, 7010001, 30 * 60, 8 * 3600);
    auto* detail = UI().LoadUI<JailDetailPopup>(JailDetailPopup::AssetPath);
    ASSERT_NE(detail, nullptr);
    detail->OpenPopupMenu();
    detail->Init(fresh);
    detail->OnClickExecute();
    EXPECT_TRUE(Toasted(ToastTrait::CantExecuteHeroByTime));
    // The refusal is a toast alone; no question dialog may have been made.
    EXPECT_EQ(detail->Dialog(), nullptr);
    EXPECT_FALSE(detail->HasGem());
    EXPECT_EQ(detail->GemCaption(), ::TextKey::Get("UITextPrisonDetailJewelStatusEmpty"));

    // At exactly the hour the wait is 0 seconds and still refuses; a second later the question opens.
    struct Case {
        int64_t heldSeconds;
        bool opens;
    };
    int32_t owner = 40;
    // Whether the dialog exists decides here, not the toast, because the refusal above is still in
    // the toast list. Each case takes a captive and a popup of its own, so no dialog carries over.
    for (const Case c : {Case{3600, false}, Case{3601, true}}) {
        auto held = Hold(++owner, 7010002, c.heldSeconds, 8 * 3600);
        auto* shown = UI().LoadUI<JailDetailPopup>(JailDetailPopup::AssetPath);
        ASSERT_NE(shown, nullptr);
        shown->OpenPopupMenu();
        shown->Init(held);
        shown->OnClickExecute();
        EXPECT_EQ(shown->Dialog() != nullptr, c.opens) << c.heldSeconds;
    }
}

// What the detail writes is read from its template's nodes, as the player sees them: the title, the
// countdown beside "Execute in", the gem caption and the execution buff with its caption.
TEST_F(JailScreensTest, TheDetailReadsItsTitleItsExecutionCountdownItsGemCaptionAndItsBuffCaption) {
    // 30 minutes held out of the first hour leave 00:30:00 on the countdown, which has nothing to
    // do with the release period of 8 hours.
    auto held = Hold(50, 7010001, 30 * 60, 8 * 3600);
    auto* detail = UI().LoadUI<JailDetailPopup>(JailDetailPopup::AssetPath);
    ASSERT_NE(detail, nullptr);
    detail->OpenPopupMenu();
    detail->Init(held);
    Frame();
    // Reads a node's text only if the node and all its parents are active. A missing node, a node
    // without text and a hidden one give "(not shown)", so comparing with an expected text also
    // proves that it is visible.
    const auto shown = [&](const char* path) {
        Motor::Transform* node = detail->transform()->Find(path);
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr && node->gameObject()->activeInHierarchy() ? text->text() : "(not shown)";
    };
    EXPECT_EQ(shown("Group_Top/Text"), Localization::Translator::Get("$$Jail"));
    EXPECT_EQ(shown("Button_box/timer/Text_Caption"), Localization::Translator::Get("$$Execute in"));
    EXPECT_EQ(shown("Button_box/timer/Label_Timer"), "00:30:00");
    EXPECT_EQ(shown("Group_GemSlot/Caption/Text"), ::TextKey::Get("UITextPrisonDetailJewelStatusEmpty"));
    EXPECT_EQ(shown("Time_Caption"), Localization::Translator::Get("$$Execution buff time"));
    EXPECT_FALSE(shown("Time_Text").empty());
    const auto buff = Model::Item::Get(Client::Controller::JailController::ExecutionBuffItemID);
    // The item is followed below, so the test stops here if the content lacks it.
    ASSERT_TRUE(buff);
    EXPECT_EQ(shown("Group_Buff/Text1"), buff->Name());
    EXPECT_EQ(shown("Group_Buff/Text2"), buff->Desc());
    EXPECT_EQ(shown("Group_Buff/Text"), Localization::Translator::Get("$$No buff"));
    // No buff is running, so its name and description are shown while its timer is not.
    EXPECT_EQ(shown("Group_Buff/Text1/timer/Time_Text"), "(not shown)");

    // Past the hour the countdown goes with its caption.
    auto old = Hold(51, 7010002, 3601, 8 * 3600);
    // The same popup is given a second captive, held one second past the hour, so it has to hide
    // what it showed for the first.
    detail->Init(old);
    Frame();
    EXPECT_EQ(shown("Button_box/timer/Label_Timer"), "(not shown)");
    EXPECT_EQ(shown("Button_box/timer/Text_Caption"), "(not shown)");
}

TEST_F(JailScreensTest, ARowCostsTheBaseAndTwelveIntervalsForLevelTenRankTwo) {
    // BailBase + level × (rank × 0.2 + 0.8) × BailInterval: 100 and 50 give 700; the sample has 1000 and 500.
    const int32_t base = Model::MagicValue::Get("magic.InitValue.BailBase");
    const int32_t interval = Model::MagicValue::Get("magic.InitValue.BailInterval");
    // The arguments are rank, then level. Rank 2 gives 2 × 0.2 + 0.8 = 1.2, and level 10 makes
    // that 12 intervals. With the sample's values the cost is 1000 + 12 × 500 = 7000.
    EXPECT_EQ(Model::UserComponents::UserJailComponent::GetCalculatedBailCost(2, 10), base + 12 * interval);
}

TEST_F(JailScreensTest, TheBailListIsReusedForThirtyMinutesThenAskedAgain) {
    const int32_t me = Player().ID();
    // Clears what may be stored for this player, so the reads below can only find the list written
    // next.
    BailListCache::Delete(me);
    BailListCache::Write(me, Clock(), {Entry(me, 7010001)}, me);
    EXPECT_TRUE(BailListCache::Read(me, DateTime(Clock().Ticks() + 29 * 60 * Second)));
    // The limit itself no longer counts as fresh: 29 minutes are reused, exactly 30 are not. An
    // expired read leaves the stored list in place, which is why the read at the current clock
    // below still succeeds.
    EXPECT_FALSE(BailListCache::Read(me, DateTime(Clock().Ticks() + 30 * 60 * Second)));

    // What the cache gives back is what it was given.
    const auto back = BailListCache::Read(me, Clock());
    // Checks the list and its size together before the first entry is followed.
    ASSERT_TRUE(back && back->size() == 1u);
    EXPECT_EQ((*back)[0]->CityLocation, Model::World::Coordinate(512, 730));
    ASSERT_TRUE((*back)[0]->Hero);
    EXPECT_EQ((*back)[0]->Hero->Rank(), 2);
    EXPECT_EQ((*back)[0]->Hero->StoredStatus(), Model::HeroStatus::Captured);

    auto* popup =
        UI().LoadUI<RequestBailPopup>(RequestBailPopup::AssetPath, CurrentScene().PopupLayer()->transform());
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu();
    // The list was written at the current clock, so opening the popup sends no request.
    EXPECT_EQ(Requests().To(Routes::Jail::RequestBailList).size(), 0u) << "a fresh cached list is shown";
    popup->ClosePopupMenu();
    Clock() = DateTime(Clock().Ticks() + 31 * 60 * Second);
    // No frame runs between moving the clock and opening the popup, so the player's time is set by
    // hand. Otherwise the list would still look fresh.
    Player().SetNow(Clock());
    popup->OpenPopupMenu();
    // The count covers both openings, so the single request belongs to the second one.
    EXPECT_EQ(Requests().To(Routes::Jail::RequestBailList).size(), 1u);
}

// A bail row names the lord's alliance by its tag, shows a star per rank of the hero and its thumbnail.
TEST_F(JailScreensTest, ABailRowShowsTheLordsAllianceTagTheHerosStarsAndThumbnail) {
    // Only alliance 41 has a tag. The lookup returns it bare, and the brackets expected below are
    // added by the row.
    Client::UI::UIHelper::SetAllianceLookups(
        [](int32_t id, std::function<void(const std::string&)>) { return id == 41 ? "RVN" : ""; }, nullptr);
    std::vector<int32_t> thumbnails;
    // Records the hero family for each thumbnail drawn on a node of the expected name. The hook
    // refers to the local vector, so it has to be removed before the vector goes out of scope.
    Client::ContentIcons::Current().HeroThumbnail = [&](Motor::Transform* node, int32_t family, int32_t,
                                                        int32_t, bool) {
        if (node != nullptr && node->gameObject()->name() == "Hero_Thumbnail") thumbnails.push_back(family);
    };
    // Another lord's jail, its list as cached.
    constexpr int32_t Jailer = 5150;
    auto allied = Entry(Jailer, 7010001);
    allied->AllianceID = 41;
    auto loner = Entry(Jailer, 7010002);
    // The other hero keeps rank 2, so the two rows must show different numbers of stars.
    loner->Hero->SetRank(4);
    for (const auto& entry : {allied, loner})
        entry->Hero->SetAvailableTime(DateTime(Clock().Ticks() + 3600 * Second)); // held an hour more
    BailListCache::Delete(Jailer);
    // Stored at the current clock, so the popup takes the rows from the cache. The last argument
    // is the player who looks at the list, not the lord who holds the jail.
    BailListCache::Write(Jailer, Clock(), {allied, loner}, Player().ID());
    AddSampleTemplate(Client::StrangerJailListPopup::AssetPath);
    auto* popup = UI().LoadUI<Client::StrangerJailListPopup>(Client::StrangerJailListPopup::AssetPath,
                                                             CurrentScene().PopupLayer()->transform());
    ASSERT_NE(popup, nullptr);
    popup->OpenPopupMenu(Jailer);
    Frame();
    // The rows are built by now. Deleting the list keeps it from answering a later read for this
    // lord.
    BailListCache::Delete(Jailer);
    std::map<int32_t, Client::RequestBailListItem*> rows;
    // Inactive rows are searched too, and rows without data are passed over. The family is the key
    // because owner and name are the same in both entries.
    for (auto* row : popup->GetComponentsInChildren<Client::RequestBailListItem>(true))
        if (row->Data && row->Data->Info) rows[row->Data->Info->HeroFamilyID] = row;
    // The lookups and icon hooks are shared beyond this test, so both are put back before the
    // fatal check below can leave it.
    Client::UI::UIHelper::SetAllianceLookups(nullptr, nullptr);
    Client::ContentIcons::Current() = Client::ContentIcons{};
    // Must hold before rows is indexed, since operator[] on a missing family would insert a null
    // row.
    ASSERT_EQ(rows.size(), 2u);
    // A missing label gives "(none)", so the empty tag expected for the lord without an alliance
    // cannot come from a missing node.
    auto text = [](Client::RequestBailListItem* row, const std::string& path) {
        Motor::Transform* node = row->transform()->Find(path);
        auto* label = node != nullptr ? node->gameObject()->GetComponent<Client::Label>() : nullptr;
        return label != nullptr ? label->Text().value_or("") : std::string("(none)");
    };
    EXPECT_EQ(text(rows[7010001], "GuildName"), "[RVN]");
    EXPECT_EQ(text(rows[7010002], "GuildName"), "") << "a lord without an alliance";
    // Counts the star nodes img_1 to img_5 that are switched on. The count should equal the hero's
    // rank.
    auto stars = [](Client::RequestBailListItem* row) {
        int shown = 0;
        for (int i = 1; i <= 5; ++i)
            if (Motor::Transform* star = row->transform()->Find("Group_Box/img_" + std::to_string(i)))
                shown += star->gameObject()->activeSelf() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(stars(rows[7010001]), 2);
    EXPECT_EQ(stars(rows[7010002]), 4);
    // Exactly one, so a row that drew its thumbnail twice would fail as well.
    EXPECT_EQ(std::count(thumbnails.begin(), thumbnails.end(), 7010002), 1);
    EXPECT_EQ(std::count(thumbnails.begin(), thumbnails.end(), 7010001), 1);
    // Another lord's rows wear the second tag.
    auto shown = [](Client::RequestBailListItem* row, const char* path) {
        Motor::Transform* node = row->transform()->Find(path);
        return node != nullptr && node->gameObject()->activeSelf();
    };
    for (auto* row : {rows[7010001], rows[7010002]}) {
        // The rows are found by their base type; the cast shows that this popup makes the
        // stranger's kind.
        EXPECT_NE(dynamic_cast<Client::StrangerJailListItem*>(row), nullptr);
        EXPECT_FALSE(shown(row, "Group_Tag1"));
        EXPECT_TRUE(shown(row, "Group_Tag2"));
        // Neither tag is printed over the countdown's gauge.
        const auto area = [row](const char* path) {
            // World rectangles are compared because the tags and the gauge need not share a
            // parent. A missing node gives an empty rectangle.
            auto* node = dynamic_cast<Motor::RectTransform*>(row->transform()->Find(path));
            return node != nullptr ? Motor::RectTransformUtility::WorldRect(*node) : Motor::Rect{};
        };
        // The first tag is measured although it is hidden here, so its place in the template is
        // checked too.
        for (const char* tag : {"Group_Tag1", "Group_Tag2"})
            EXPECT_FALSE(area(tag).Overlaps(area("Slider"))) << tag << " over the gauge";
    }
}

TEST_F(JailScreensTest, UnreadableCachedValuesAreDeletedAndFetchedAgain) {
    const int32_t me = Player().ID();
    // A null time stands for the current clock, so in those rows the list alone is at fault. The
    // first two rows pair an empty, well-formed list with a bad time; "0x10" shows that
    // hexadecimal is refused as well.
    struct Case {
        const char* time;
        const char* list;
    } cases[] = {
        {"not a number", "[]"},
        {"0x10", "[]"},
        {nullptr, "{\"OwnerID\": 1}"},
        {nullptr, "[{\"OwnerID\": \"one\"}]"},
        {nullptr,
         "[{\"OwnerID\":1,\"AllianceID\":0,\"CastleLevel\":1,\"HeroFamilyID\":5,\"CityLocation\":{\"X\":1,"
         "\"Y\":2},\"Hero\":{\"FamilyID\":5,\"Level\":1,\"Rank\":1,\"Exp\":0,\"Status\":99,"
         "\"AvailableTime\":0}}]"},
        {nullptr, "[1, 2"},
    };
    for (const Case& c : cases) {
        // Written straight to the preferences, past BailListCache::Write, because that is the way
        // to store values the cache would not produce itself.
        PrefsAssistor::Write(Prefs::LastBailListSavedTime, me,
                             c.time != nullptr ? std::string(c.time) : std::to_string(Clock().Ticks()));
        PrefsAssistor::Write(Prefs::LastBailList, me, c.list);
        EXPECT_FALSE(BailListCache::Read(me, Clock())) << c.list;
        // "gone" is the default returned for a missing key, so getting it back proves that the
        // failed read deleted the list.
        EXPECT_EQ(PrefsAssistor::Read(Prefs::LastBailList, me, "gone"), "gone") << c.list;
    }
}

TEST_F(JailScreensTest, OtherLordsListsAreKeptForABoundedNumberOfLords) {
    const int32_t me = Player().ID();
    // The loop writes two lists more than the bound, so exactly the first two lords should lose
    // theirs. Were the bound 5, lords 901 to 907 would be written and 903 to 907 kept.
    const auto lords = static_cast<int32_t>(BailListCache::MaxCachedLords);
    for (int32_t lord = 1; lord <= lords + 2; ++lord)
        BailListCache::Write(900 + lord, Clock(), {Entry(900 + lord, 7010001)}, me);
    // All lists carry the same clock time, so the saved time cannot decide which are dropped.
    EXPECT_FALSE(BailListCache::Read(901, Clock())) << "the oldest lord's list was dropped";
    EXPECT_FALSE(BailListCache::Read(902, Clock()));
    EXPECT_TRUE(BailListCache::Read(903, Clock()));
    // The last lord written; making room must not cost the newest list.
    EXPECT_TRUE(BailListCache::Read(900 + lords + 2, Clock()));
}

TEST_F(JailScreensTest, TheDetailShowsTheGemsTheHerosRankOpensAndTheOwnersPortrait) {
    constexpr int32_t Gem = 1630001; // the sample has no gem rows: any item row gives the slot its modifier
    auto held = Hold(50, 7010001, 2 * 3600, 8 * 3600);
    // The rank is raised from 2 to 3 before the detail is opened, since it decides which gem slots
    // are unlocked.
    held->Hero()->SetRank(3);
    // Gem places count from 0 and the slot nodes from 01, so places 0 and 3 appear as "01" and
    // "04".
    held->Hero()->AddGem(Gem, 0);
    held->Hero()->AddGem(Gem, 3);
    auto* detail = UI().LoadUI<JailDetailPopup>(JailDetailPopup::AssetPath);
    ASSERT_NE(detail, nullptr);
    detail->OpenPopupMenu();
    detail->Init(held);
    auto slot = [&](const char* name) {
        return detail->transform()->Find(std::string("Group_GemSlot/Group_Gem/") + name);
    };
    // A missing node counts as not shown, so the helper can take the result of a lookup directly.
    auto shown = [](Motor::Transform* node) { return node != nullptr && node->gameObject()->activeSelf(); };
    // Slot 1 holds its gem; slot 4 is locked at rank 3 and shows its blank; slots without an entry hide.
    ASSERT_NE(slot("01"), nullptr);
    // An open slot with a gem shows its number and icon and hides the blank.
    EXPECT_TRUE(shown(slot("01")));
    EXPECT_FALSE(shown(slot("01")->Find("Text_Blank")));
    EXPECT_TRUE(shown(slot("01")->Find("Num")));
    EXPECT_TRUE(shown(slot("01")->Find("Icon")));
    EXPECT_EQ(slot("01")->Find("Num")->gameObject()->GetComponent<Client::Label>()->Text().value_or(""),
              "+500");
    EXPECT_TRUE(shown(slot("04")));
    // The hero does carry a gem in this place, but the locked slot shows the blank instead of the
    // gem's number.
    EXPECT_TRUE(shown(slot("04")->Find("Text_Blank")));
    EXPECT_FALSE(shown(slot("04")->Find("Num")));
    for (const char* hidden : {"02", "03", "05"})
        EXPECT_FALSE(shown(slot(hidden))) << hidden;
    // The owner's portrait; the figure holder loses its still picture (the sample has no figure asset).
    Motor::Transform* lord = detail->transform()->Find("UserProfileImage");
    // The node must exist before its portrait component is looked up.
    ASSERT_NE(lord, nullptr);
    EXPECT_NE(lord->gameObject()->GetComponent<Client::UserProfileImage>(), nullptr);
    Motor::Transform* figure = detail->transform()->Find("Img_Champion");
    ASSERT_NE(figure, nullptr);
    Frame();
    EXPECT_EQ(figure->childCount(), 0);
}

TEST_F(JailScreensTest, TheDialogsOfferTheirPresetsAndSendTheShownOneWhenNothingIsTyped) {
    int32_t owner = 60;
    // One row per dialog: how to make it, the preset row it offers and the route its confirm uses.
    // The route is a view, so the name it refers to must outlive the loop.
    struct Case {
        std::function<Client::JailAbstractRequestPopup*()> make;
        int32_t preset;
        std::string_view route;
    };
    // The empty type_identity argument carries the dialog's type into the lambda. The result is a
    // function that loads that type when called; both dialogs are built from the same asset, so
    // the type alone makes them differ.
    const auto load = [this]<class Dialog>(std::type_identity<Dialog>) {
        return [this]() -> Client::JailAbstractRequestPopup* {
            return UI().LoadUI<Dialog>(Client::JailAbstractRequestPopup::AssetPath);
        };
    };
    for (const Case& c : {Case{load(std::type_identity<Client::JailReleasePopup>{}),
                               Model::ExecutionMessagePreset::ReleaseID, Routes::Jail::Release.Name},
                          Case{load(std::type_identity<Client::JailExecutePopup>{}),
                               Model::ExecutionMessagePreset::ExecutionID, Routes::Jail::Execute.Name}}) {
        // Each dialog's confirm takes its captive out of the jail: each gets its own.
        auto held = Hold(owner++, 7010001, 2 * 3600, 8 * 3600);
        auto* dialog = c.make();
        ASSERT_NE(dialog, nullptr);
        // The dialog takes its captive here, and the row and the confirm checked below depend on
        // it.
        dialog->InitializeHeroInfo(held);
        // The dialog reads its confirm and the captive's row: name, release countdown, rank, no detail.
        const auto shown = [&](const char* path) {
            Motor::Transform* node = dialog->transform()->Find(path);
            auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
            return text != nullptr && node->gameObject()->activeInHierarchy() ? text->text() : "(not shown)";
        };
        EXPECT_EQ(shown("Group_Btn/02_Release/Text"), ::TextKey::Get(dialog->GetConfirmButtonKey()));
        EXPECT_EQ(shown("Jail_Hero_ListItem/Hero_Name"), held->Hero()->Name());
        // 8 hours less the 2 already held leave 6. Only the hours are compared.
        EXPECT_EQ(shown("Jail_Hero_ListItem/Time_Gauge/Text_Time").substr(0, 2), "06");
        EXPECT_EQ(shown("Jail_Hero_ListItem/Btn/Text"), "(not shown)");
        Motor::Transform* third =
            dialog->transform()->Find("Jail_Hero_ListItem/Group_Contents/Group_Star/img_3");
        ASSERT_NE(third, nullptr);
        EXPECT_FALSE(third->gameObject()->activeSelf()) << "a rank 2 hero shows two stars";
        Client::Dropdown* presets = dialog->PresetDropdown();
        ASSERT_NE(presets, nullptr);
        const auto texts = Model::ExecutionMessagePreset::Texts(c.preset);
        ASSERT_FALSE(texts.empty()) << "the sample holds the preset row " << c.preset;
        // The dropdown must offer the texts of this dialog's own preset row, in the same order.
        EXPECT_EQ(presets->Options(), texts);
        // Nothing typed and nothing chosen: the first preset.
        EXPECT_EQ(dialog->GetText(), texts[0]);
        // A typed text wins; choosing a preset clears it and the caption shows the choice.
        dialog->Input()->SetText("We meet again");
        // The typed text is returned although the dropdown still stands on its first preset.
        EXPECT_EQ(dialog->GetText(), "We meet again");
        auto* tap = presets->gameObject()->GetComponent<Client::Button>();
        ASSERT_NE(tap, nullptr);
        // One click on the dropdown's own button moves the choice from texts[0] to texts[1].
        tap->OnClick();
        // The "?" stands in for a missing text, so only a field that really holds an empty text
        // passes.
        EXPECT_EQ(dialog->Input()->Text().value_or("?"), "");
        EXPECT_TRUE(dialog->PresetLabel()->gameObject()->activeSelf());
        EXPECT_EQ(dialog->GetText(), texts[1]);
        // Focusing the field falls back to the first preset and hides the caption while the player types.
        dialog->OpenPopupMenu();
        // Focus is given through the inner input field, and the frame that follows lets the dialog
        // react to it before the choice is read.
        dialog->Input()->MGUIInputField()->ActivateInputField();
        Frame();
        EXPECT_EQ(presets->Value(), 0);
        EXPECT_FALSE(dialog->PresetLabel()->gameObject()->activeSelf());
        // The focus is released again before the confirm, so the dialog is no longer in its typing
        // state.
        dialog->Input()->MGUIInputField()->DeactivateInputField();
        // The confirm sends the dialog's own request, with the message, and closes the dialog.
        const std::size_t before = Requests().To(c.route).size();
        dialog->OnConfirm();
        EXPECT_EQ(Requests().To(c.route).size(), before + 1) << c.route;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
