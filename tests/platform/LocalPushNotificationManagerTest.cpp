#include <gtest/gtest.h>

#include "core/TimeSpan.h"
#include "data/PushNotification.h"
#include "platform/LocalPushNotificationManager.h"
#include "tests/platform/PlatformFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Client;
using Model::SettingGroupTrait;

class LocalPushTest : public Testing::PlatformFixture {
protected:
    void SetUp() override {
        PlatformFixture::SetUp();
        std::vector<std::shared_ptr<Model::PushNotification>> rows;
        int order = 0;
        auto row = [&](const char* key, SettingGroupTrait group) {
            auto r = std::make_shared<Model::PushNotification>();
            r->order = ++order;
            r->key = key;
            r->settingGroup = group;
            r->desc = Model::TranslatedText::Of(std::string(key), std::string(key) + " text");
            rows.push_back(r);
        };
        row("Push_AlarmLordStaminaFull", SettingGroupTrait::Stamina);
        row("Push_AlarmShieldRemoveNow", SettingGroupTrait::Shield);
        row("Push_AlarmShieldRemove5Minago", SettingGroupTrait::Shield);
        row("Push_AlarmShieldRemove10Minago", SettingGroupTrait::Shield);
        Model::GameData<Model::PushNotification>::LoadData(std::move(rows),
                                                           [](const auto& r) { return r.Order(); });
        now = Testing::UserBuilder::DefaultNow();
        // Both clocks read now at call time and capture the fixture, so a test can move time by
        // assigning the field, and the base TearDown has to reset them before the object goes
        // away.
        TimeHelper::SetUtcClock([this] { return now; });
        LocalPushNotificationManager::Clock = [this] { return now; };
        user->SetNow(now);
        // At 100 the stamina alarm is not queued, which keeps it out of the lists the other tests
        // compare.
        user->General().SetLastUpdatedStamina(100);
        user->Preference().SetEntirePush(true);
        for (int g = 1; g <= 16; ++g)
            user->Preference().SetGroupPush(static_cast<SettingGroupTrait>(g), true);
        installed = InstallStandIn();
    }

    std::vector<std::pair<int32_t, int64_t>> Scheduled() {
        std::vector<std::pair<int32_t, int64_t>> list;
        // Folds the recorded parts back into seconds: 1 day, 1 hour, 1 minute and 1 second give
        // 90061.
        for (const auto& n : installed.record->Notifications())
            list.emplace_back(n.id, ((n.day * 24LL + n.hour) * 60 + n.minute) * 60 + n.sec);
        return list;
    }

    DateTime now;
    StandIn::StandInPlatform::Installed installed;
};

TEST_F(LocalPushTest, ShieldMomentsDependOnTheTimeLeft) {
    auto* manager = LocalPushNotificationManager::Instance();
    struct Case {
        int32_t shield;
        std::vector<std::pair<int32_t, int64_t>> scheduled;
    };
    // With 450 seconds left, the end is due at 450 and the five-minute warning at 450 - 300 = 150;
    // the ten-minute one would lie 150 seconds in the past and is left out.
    const Case cases[] = {{250, {{9900003, 250}}},
                          {450, {{9900003, 450}, {9900004, 150}}},
                          {900, {{9900003, 900}, {9900004, 600}, {9900005, 300}}}};
    for (const Case& c : cases) {
        host.shieldSeconds = c.shield;
        // Drops the warnings an earlier case may have queued, so that a stale one cannot pass for
        // this case's result.
        manager->RemoveLocalPush(9900004);
        manager->RemoveLocalPush(9900005);
        installed.record->CancelAllNotifications();
        manager->OnApplicationPause(true);
        EXPECT_EQ(Scheduled(), c.scheduled) << c.shield;
    }
    host.shieldSeconds = 0;
    manager->StartLocalPush();
    EXPECT_TRUE(manager->Pending().IsEmpty());
}

TEST_F(LocalPushTest, StaminaMomentOnlyBelowAHundred) {
    auto* manager = LocalPushNotificationManager::Instance();
    user->General().SetLastUpdatedStamina(99);
    user->General().SetStaminaUpdateTime(now);
    manager->StartLocalPush();
    ASSERT_NE(manager->Pending().TryGet(9900002), nullptr);
    EXPECT_EQ(manager->Pending().TryGet(9900002)->message, "[Aldric] Push_AlarmLordStaminaFull text");
    // Removed by hand first, so the last check shows that nothing was queued at 100, not that an
    // old entry was cleared.
    manager->RemoveLocalPush(9900002);
    user->General().SetLastUpdatedStamina(100);
    manager->StartLocalPush();
    EXPECT_EQ(manager->Pending().TryGet(9900002), nullptr);
}

TEST_F(LocalPushTest, PassedAndSwitchedOffEntriesAreNotScheduled) {
    Testing::LogCapture log;
    auto* manager = LocalPushNotificationManager::Instance();
    manager->SendLocalPush(1, now.AddSeconds(-1), "gone", "k", SettingGroupTrait::Building);
    manager->SendLocalPush(2, now.AddSeconds(60), "first", "k", SettingGroupTrait::Building);
    // Reusing id 2 replaces the earlier entry, so only the later time and text are scheduled.
    manager->SendLocalPush(2, now.AddSeconds(90061), "second", "k", SettingGroupTrait::Building);
    manager->SendLocalPush(3, now.AddSeconds(60), "auction", "k", SettingGroupTrait::Auction);
    user->Preference().SetGroupPush(SettingGroupTrait::Research, false);
    manager->SendLocalPush(4, now.AddSeconds(60), "off", "k", SettingGroupTrait::Research);
    manager->StartLocalPush();
    EXPECT_EQ(manager->Pending().TryGet(1), nullptr);
    // Id 1 had passed, id 3 has a group that the switch check reports as invalid, and id 4 is
    // switched off, which leaves id 2.
    EXPECT_EQ(Scheduled(), (std::vector<std::pair<int32_t, int64_t>>{{2, 90061}}));
    EXPECT_EQ(installed.record->Notifications()[0].message, "[Aldric] second");
    EXPECT_EQ(installed.record->Notifications()[0].day, 1);
    EXPECT_NE(manager->Pending().TryGet(4), nullptr) << "switched off stays pending";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Invalid SettingGroupTrait at CheckGroupPush method"));
    EXPECT_EQ(manager->GetPushKey(2), "k");
    EXPECT_EQ(manager->GetPushKey(9), std::nullopt);

    manager->OnApplicationPause(false);
    EXPECT_TRUE(installed.record->Notifications().empty())
        << "back in the foreground everything is cancelled";
    // The overall switch wins over the group switches: the Building group is still on, yet
    // quitting schedules nothing.
    user->Preference().SetEntirePush(false);
    manager->OnApplicationQuit();
    EXPECT_TRUE(installed.record->Notifications().empty());
}
