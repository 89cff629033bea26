// The first-time tutorial's overlay drawn in a window under Xvfb: the finger in its colour where the
// tutorial points, over the screen below.

#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/WindowScreenFixture.h"
#include "tutorial/GuidanceFinger.h"
#include "tutorial/GuidanceProcessor.h"
#include "tutorial/IntroTutorialEmcee.h"
#include "tutorial/TutorialSteps.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

class TutorialFingerWindowTest : public WindowScreenFixture {};

TEST_F(TutorialFingerWindowTest, TheFingerShowsWhereTheTutorialPoints) {
    Client::RegisterTutorialSteps();
    LoadSampleAtlas("spriteatlas.ui_hud");
    AddSampleTemplate(Client::TutorialEmcee::FingerPath);
    AddSampleTemplate(Client::IntroTutorialEmcee::AssetPath);
    auto* emcee = Open<Client::TutorialEmcee>(Client::IntroTutorialEmcee::AssetPath);
    ASSERT_NE(emcee, nullptr);
    ASSERT_NE(emcee->Finger(), nullptr);
    auto* root = dynamic_cast<Motor::RectTransform*>(emcee->transform());
    ASSERT_NE(root, nullptr);
    const Motor::Vector2 centre = Motor::RectTransformUtility::WorldRect(*root).center();
    // Upright, the hand hangs below the point and reaches right of it; upside down (over a control whose
    // words lie below the point) above it; mirrored, left of it: each way it is drawn on its side.
    struct Turn {
        const char* name;
        bool upsideDown, mirrored;
    };
    for (const Turn turn :
         {Turn{"upright", false, false}, Turn{"upside down", true, false}, Turn{"mirrored", false, true}}) {
        SCOPED_TRACE(turn.name);
        const bool upsideDown = turn.upsideDown;
        emcee->SetFingerAt(centre, turn.upsideDown, turn.mirrored);
        for (int i = 0; i < 3; ++i)
            Frame();
        auto* button = dynamic_cast<Motor::RectTransform*>(emcee->Finger()->Find("Button"));
        ASSERT_NE(button, nullptr);
        const Motor::Rect drawn = Motor::RectTransformUtility::WorldRect(*button);
        const Motor::Vector2 finger = drawn.center();
        EXPECT_NEAR((emcee->FingerPoint() - centre).magnitude(), 0.0f, 0.5f) << "the tip left the point";
        EXPECT_EQ(finger.y > centre.y, upsideDown) << "the hand hangs on the wrong side of the point";
        EXPECT_EQ(finger.x < centre.x, turn.mirrored) << "the hand reaches the wrong way from the point";
        // The finger is a pointing hand (tools/ui_pictures.py), its palm's skin in its middle.
        auto* hand = button->gameObject()->GetComponent<Motor::Image>();
        ASSERT_NE(hand, nullptr);
        EXPECT_EQ(hand->spriteName(), "UI_HUD/Finger_Hand");
        EXPECT_TRUE(PixelAt(finger).Near({246, 200, 160}, 24)) << "the finger: " << PixelAt(finger);
        // Far from it, the screen below shows through the overlay (no finger colour).
        const Motor::Vector2 away = centre + Motor::Vector2(0, upsideDown ? 250.0f : -250.0f);
        EXPECT_FALSE(PixelAt(away).Near({246, 200, 160}, 24)) << "away: " << PixelAt(away);
    }
}

// A quest's guidance points with the same hand, laid over the control it guides to.
TEST_F(TutorialFingerWindowTest, TheQuestGuidancePointsWithAHand) {
    LoadSampleAtlas("spriteatlas.ui_hud");
    AddSampleTemplate(Client::GuidanceProcessor::FingerPath);
    auto* guidance = Open<Client::GuidanceFinger>(Client::GuidanceProcessor::FingerPath);
    ASSERT_NE(guidance, nullptr);
    // The game's easel draws it on its canvas; the fixture's easel has none.
    guidance->gameObject()->AddComponent<Motor::Canvas>();
    Motor::GameObject* target = Motor::GameObject::CreateUI("Btn_Target");
    target->transform()->SetParent(guidance->transform(), false);
    auto* tracker = target->AddComponent<Client::GuidanceTracker>();
    tracker->IsUI = true;
    guidance->Attach(tracker);
    guidance->UpdatePosition();
    for (int i = 0; i < 3; ++i)
        Frame();
    ASSERT_TRUE(guidance->Showing());
    auto* finger = dynamic_cast<Motor::RectTransform*>(guidance->FingerTransform());
    ASSERT_NE(finger, nullptr);
    auto* hand = finger->gameObject()->GetComponent<Motor::Image>();
    ASSERT_NE(hand, nullptr);
    EXPECT_EQ(hand->spriteName(), "UI_HUD/Finger_Hand");
    const Motor::Vector2 middle = Motor::RectTransformUtility::WorldRect(*finger).center();
    EXPECT_TRUE(PixelAt(middle).Near({246, 200, 160}, 24)) << "the guiding finger: " << PixelAt(middle);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
