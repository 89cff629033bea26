// The mail box's unread list drawn in a window under Xvfb with the sample templates and art.

#include <algorithm>
#include <any>
#include <memory>
#include <string>

#include "controllers/MailController.h"
#include "core/TimeSpan.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "model/records/Mail.h"
#include "model/records/MailNotices.h"
#include "model/user/User.h"
#include "social/mail/MailBoxPopupMenu.h"
#include "social/mail/MailBoxUIBind.h"
#include "tests/screens/WidgetFixture.h"
#include "tests/support/WindowScreenFixture.h"

// Runs under a private X server without a screen (scripts/with-xvfb.sh).

namespace Tarnwick::Skarvo::Testing {
namespace {

class MailBoxWindowTest : public WidgetFixtureOn<WindowScreenFixture> {
protected:
    std::pair<int, int> DesignSize() const override { return {1080, 1920}; }
    void SetUp() override {
        WidgetFixtureOn<WindowScreenFixture>::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path : {"UI_Prefabs/Mail/MailBox", "UI_Prefabs/Mail/Mail_Item"})
            AddSampleTemplate(path);
    }
    // A system notice in the player's box, sent `age` ago.
    void AddNotice(int64_t id, TimeSpan age) {
        auto mail = std::make_shared<Model::Mails::Mail>();
        mail->id = id;
        mail->category = Model::Mails::MailCategory::System;
        mail->sendTime = Clock() - age;
        mail->content->systemNotice = std::make_shared<Model::Mails::SystemNotice>(
            std::string("Welcome"), std::string("Body"), std::nullopt, std::nullopt);
        Hub().Mail().Mails()[mail->category][id] = mail;
    }
    // The mail box opened on its unread list, the server's answer given and drawn.
    Client::MailBoxPopupMenu* OpenUnreadList() {
        auto* bind = Client::MailBoxUIBind::Load(CurrentScene().PopupLayer()->transform(), Hub());
        if (bind == nullptr) return nullptr;
        bind->RequestUI();
        auto* box = bind->MailBox();
        if (box == nullptr) return nullptr;
        box->ShowMailList(Model::Mails::MailCategory::Unread);
        Requests().Reply(Requests().Last(),
                         std::any(Hub().Mail().GetCategoryMails(Model::Mails::MailCategory::Unread)));
        Frame();
        Frame();
        Frame();
        return box;
    }
};

TEST_F(MailBoxWindowTest, TheUnreadListDrawsItsRowWithTheNoticeIconAndTheRedDot) {
    AddNotice(1, TimeSpan());
    auto* box = OpenUnreadList();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->MailScrollRect()->Rows().size(), 1u);
    auto* row = box->MailScrollRect()->Rows().front();
    // The notice icon shows its picture; the row's front panel beside it.
    auto* icon = dynamic_cast<Motor::RectTransform*>(row->transform()->Find("Group/Icon"));
    ASSERT_NE(icon, nullptr);
    const Motor::Rect iconBox = Motor::RectTransformUtility::WorldRect(*icon);
    // Left of its middle (a cog's hole is there).
    EXPECT_TRUE(ShowsPictureAt(icon, {iconBox.x + 0.28f * iconBox.width, iconBox.center().y}));
    const Rgb dot = PixelAt(CentreAt(row, "Group/RedDot"));
    EXPECT_TRUE(dot.Near({230, 40, 40}, 12)) << "red dot: " << dot;
    const Rgb front = PixelAt(CentreAt(row, "Group/Title") + Motor::Vector2(0, -20));
    EXPECT_TRUE(front.Near({41, 46, 64}, 10)) << "row: " << front;
}

// Mails of several kinds stand one under the other, newest first, each row drawn where it stands.
TEST_F(MailBoxWindowTest, TheUnreadListStandsItsRowsOneUnderTheOtherNewestFirst) {
    for (int64_t id = 1; id <= 3; ++id)
        AddNotice(id, TimeSpan::FromMinutes(10 * id));
    auto* box = OpenUnreadList();
    ASSERT_NE(box, nullptr);
    const auto rows = box->MailScrollRect()->Rows();
    ASSERT_EQ(rows.size(), 3u);
    float above = 1e9f;
    for (int64_t id = 1; id <= 3; ++id) {
        auto* row = *std::find_if(rows.begin(), rows.end(), [&](auto* r) { return r->Data->MailID() == id; });
        const auto rect =
            Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(row->transform()));
        // Screen coordinates grow upwards: each older mail stands a whole row lower.
        EXPECT_LE(rect.y, above - rect.height + 1.0f) << "mail " << id << " overlaps the row above it";
        above = rect.y;
        const Rgb dot = PixelAt(CentreAt(row, "Group/RedDot"));
        EXPECT_TRUE(dot.Near({230, 40, 40}, 12)) << "mail " << id << "'s red dot: " << dot;
    }
}

// The category column draws a red badge with its count only where something is unread: a category with
// nothing unread (Hunt, Message) shows its plain button there, however its count came to be 0.
TEST_F(MailBoxWindowTest, OnlyACategoryWithSomethingUnreadDrawsItsBadge) {
    using Model::Mails::MailCategory;
    using Model::Mails::UnreadMailCategory;
    auto row = [](MailCategory category, int32_t count) {
        auto r = std::make_shared<UnreadMailCategory>();
        r->MailCategory = category;
        r->Count = count;
        return r;
    };
    Hub().Mail().ApplyUnreadCounts({row(MailCategory::System, 2), row(MailCategory::Battle, 120),
                                    row(MailCategory::Hunt, 0), row(MailCategory::Message, 0)});
    auto* bind = Client::MailBoxUIBind::Load(CurrentScene().PopupLayer()->transform(), Hub());
    ASSERT_NE(bind, nullptr);
    bind->RequestUI();
    auto* box = bind->MailBox();
    ASSERT_NE(box, nullptr);
    Frame();
    Frame();
    const auto& items = box->CategoryItems();
    ASSERT_EQ(items.size(), 9u) << "the unread button and the eight categories";
    const struct {
        std::size_t item;
        const char* name;
        bool shown;
        const char* text;
    } cases[] = {
        {0, "Unread", true, "99+"}, {1, "Battle", true, "99+"}, {2, "Scout", false, ""},
        {3, "Hunt", false, ""},     {7, "Message", false, ""},  {8, "System", true, "2"},
    };
    for (const auto& c : cases) {
        auto* item = items[c.item].Get();
        ASSERT_NE(item, nullptr) << c.name;
        EXPECT_EQ(ShownAt(item, "Group"), c.shown) << c.name;
        EXPECT_EQ(TextOf(item, "Group/Num"), c.text) << c.name;
        // Clear of its text: inside its corner.
        auto* place = dynamic_cast<Motor::RectTransform*>(item->transform()->Find("Group"));
        ASSERT_NE(place, nullptr) << c.name;
        const Motor::Rect box = Motor::RectTransformUtility::WorldRect(*place);
        const Rgb badge = PixelAt({box.x + 0.08f * box.width, box.y + 0.1f * box.height});
        EXPECT_EQ(badge.Near({153, 64, 51}, 16), c.shown) << c.name << "'s badge: " << badge;
    }
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
