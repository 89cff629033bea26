// The throne manager's setting tab drawn in a window under Xvfb with the sample templates: the flag's
// change button in its green, the ruler buttons' check mark in gold on the king's side only.

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/records/GameStates.h"
#include "tests/support/SampleContent.h"
#include "tests/support/SampleTables.h"
#include "tests/support/WindowScreenFixture.h"
#include "world/features/ThroneManager.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

[[maybe_unused]] auto* const sampleTables =
    ::testing::AddGlobalTestEnvironment(new SampleTables::Environment);

class ThroneManagerWindowTest : public WindowScreenFixture {
protected:
    void SetUp() override {
        WindowScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        Client::AssetAssist::InstallDataSources();
        SampleContent::AddFolder(SampleContentDir(), "UI_Prefabs/World");
    }
    // Near the left end of a node, clear of its caption.
    Motor::Vector2 LeftOf(std::string_view path) {
        Motor::Transform* node = Node(path);
        if (node == nullptr) return {};
        const auto rect = Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node));
        return {rect.x + rect.width * 0.08f, rect.center().y};
    }
    // The manager on its settings tab, drawn, for a king; false when it did not open.
    bool OpenSettingsOfAKing() {
        Hub().GameStates()->SetKingGender(true);
        auto* manager = UI().LoadUI<Client::UIThroneManager>(Client::UIThroneManager::AssetPath,
                                                             CurrentScene().PopupLayer()->transform());
        if (manager == nullptr) return false;
        manager->Open(Client::HudScreens::IThroneManager::SettingTab);
        Frame();
        Frame();
        return true;
    }
    // The centre of the node `child` under the node `parent`.
    Motor::Vector2 CentreOfNode(std::string_view parent, const char* child) {
        Motor::Transform* holder = Node(parent);
        Motor::Transform* node = holder != nullptr ? holder->Find(child) : nullptr;
        if (node == nullptr) return {};
        return Motor::RectTransformUtility::WorldRect(*static_cast<Motor::RectTransform*>(node)).center();
    }
};

// The ruler reads as a switch between king and queen: two faces side by side, each with its crown and its
// word, the chosen one lit gold and the other dark on the row's band (not a lone square on an unseen
// button); a tap on the queen's face moves the light to her side.
TEST_F(ThroneManagerWindowTest, TheRulerIsASwitchBetweenKingAndQueen) {
    ASSERT_TRUE(OpenSettingsOfAKing());
    const Rgb gold{217, 179, 77}, dark{20, 18, 26}, band = PixelAt(LeftOf("Group_List_2"));
    EXPECT_FALSE(band.Near(dark)) << "the row's band: " << band;
    for (const auto& [side, crown] :
         {std::pair{"Btn_King", "UI_Icon/Icon_256_King"}, std::pair{"Btn_Queen", "UI_Icon/Icon_256_Queen"}}) {
        Motor::Transform* face = Node(std::string("Group_List_2/") + side);
        ASSERT_NE(face, nullptr) << side;
        Motor::Transform* picture = face->Find("Crown");
        ASSERT_NE(picture, nullptr) << side;
        EXPECT_TRUE(picture->gameObject()->activeInHierarchy()) << side;
        EXPECT_EQ(picture->gameObject()->GetComponent<Motor::Image>()->spriteName(), crown);
        Motor::Transform* word = face->Find("Text");
        ASSERT_NE(word, nullptr) << side;
        EXPECT_FALSE(word->gameObject()->GetComponent<Motor::Text>()->text().empty()) << side;
    }
    EXPECT_TRUE(PixelAt(CentreOfNode("Btn_King", "Check")).Near(gold));
    EXPECT_TRUE(PixelAt(CentreOfNode("Btn_Queen", "Check")).Near(dark))
        << "the queen's face, dark beside the lit king: " << PixelAt(CentreOfNode("Btn_Queen", "Check"));

    Tap("Group_List_2/Btn_Queen");
    Frame();
    EXPECT_TRUE(PixelAt(CentreOfNode("Btn_Queen", "Check")).Near(gold))
        << "the queen's side lit: " << PixelAt(CentreOfNode("Btn_Queen", "Check"));
    EXPECT_TRUE(PixelAt(CentreOfNode("Btn_King", "Check")).Near(dark))
        << "the king's side dark: " << PixelAt(CentreOfNode("Btn_King", "Check"));
}

TEST_F(ThroneManagerWindowTest, TheSettingTabShowsTheFlagButtonAndTheKingsCheckMark) {
    ASSERT_TRUE(OpenSettingsOfAKing());
    const auto flag = LeftOf("Group_List_3/Btn_Flag");
    EXPECT_TRUE(PixelAt(flag).Near({64, 115, 77})) << "the flag's button: " << PixelAt(flag);
    const auto king = CentreOfNode("Btn_King", "Check");
    EXPECT_TRUE(PixelAt(king).Near({217, 179, 77})) << "the king's check mark: " << PixelAt(king);
    const auto queen = CentreOfNode("Btn_Queen", "Check");
    EXPECT_FALSE(PixelAt(queen).Near({217, 179, 77})) << "no check on the queen: " << PixelAt(queen);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
