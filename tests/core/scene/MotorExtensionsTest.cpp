#include "core/scene/MotorExtensions.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Lazy.h"
#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "core/scene/MotorLogger.h"
#include "tests/support/MotorTest.h"

using Tarnwick::Skarvo::Lazy;

namespace {

class Host : public MonoObject {
public:
    std::function<void()> inUpdate;
    void Update() override {
        if (inUpdate) std::exchange(inUpdate, nullptr)();
    }
};

struct Popup {
    bool IsOpen = false;
};
class PopupComponent : public Motor::Behaviour {
public:
    bool open = false;
    bool IsOpen() const { return open; }
};

template <class Seq> std::vector<std::string> Walk(Seq&& sequence) {
    std::vector<std::string> out;
    for (const auto& value : sequence)
        out.push_back(value);
    return out;
}

class MotorExtensionsTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        host = Motor::GameObject::Create("host")->AddComponent<Host>();
    }
    std::function<void()> Record(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(Motor::Time::frameCount())); };
    }
    Host* host = nullptr;
    std::vector<std::string> events;
};

using Texts = std::vector<std::string>;

} // namespace

TEST_F(MotorExtensionsTest, HighlightColorCodesAndTexts) {
    EXPECT_EQ(MotorExtensions::GetHighlightLogColorCode(HighlightLogColors::Blue), "#0000ffff");
    EXPECT_EQ(MotorExtensions::GetHighlightLogColorCode(HighlightLogColors::Red), "#a52a2aff");
    EXPECT_EQ(MotorExtensions::GetHighlightLogColorCode(HighlightLogColors::Magenta), "#ff00ffff");
    EXPECT_EQ(MotorExtensions::GetHighlightLogColorCode(HighlightLogColors::Yellow), "#ffff00ff");
    EXPECT_EQ(MotorExtensions::GetHighlightLogColorCode(static_cast<HighlightLogColors>(7)), "#0000ffff");
    EXPECT_EQ(MotorExtensions::GetHighlightLogColorCode(static_cast<HighlightLogColors>(-1)), "#0000ffff");
    EXPECT_EQ(MotorExtensions::ToHighlightLog("UpdateTile", HighlightLogColors::Yellow),
              "<color=#ffff00ff><b>UpdateTile</b></color>");
    EXPECT_EQ(MotorExtensions::ToHighlightLog("{0} {x}", HighlightLogColors::Blue),
              "<color=#0000ffff><b>{0} {x}</b></color>")
        << "the message is an argument, never a format";
}

TEST_F(MotorExtensionsTest, ConcatAndExceptAreComputedWhenWalked) {
    std::vector<std::string> source{"a"};
    auto concat = MotorExtensions::Concat(source, "a");
    auto except = MotorExtensions::Except(source, "b");
    source = {"a", "b", "a", "c"}; // changed after the calls
    EXPECT_EQ(Walk(concat), (Texts{"a", "b", "a", "c", "a"}));
    EXPECT_EQ(Walk(except), (Texts{"a", "c"}));
    EXPECT_EQ(Walk(except), (Texts{"a", "c"})) << "a second walk starts afresh";

    source.clear();
    EXPECT_EQ(Walk(concat), (Texts{"a"}));
    EXPECT_TRUE(Walk(except).empty());

    EXPECT_EQ(Walk(MotorExtensions::Concat(std::vector<std::string>{"a"}, "a")), (Texts{"a", "a"}))
        << "a temporary source is kept by the sequence; the operand is no set member";
    EXPECT_EQ(Walk(MotorExtensions::Except(std::vector<std::string>{"b", "b", "d", "b", "d"}, "a")),
              (Texts{"b", "d"}));
}

TEST_F(MotorExtensionsTest, ExceptWorksForTypesWithoutAHash) {
    struct Point {
        int x;
        bool operator==(const Point&) const = default;
    };
    std::vector<Point> points{{1}, {2}, {1}, {3}};
    std::vector<int> xs;
    for (const Point& p : MotorExtensions::Except(points, Point{3}))
        xs.push_back(p.x);
    EXPECT_EQ(xs, (std::vector<int>{1, 2}));
}

TEST_F(MotorExtensionsTest, WaitForFrameCountsTheStartingFrameAsTheFirst) {
    MotorExtensions::WaitForFrame(host, 0, Record("zero"));
    EXPECT_EQ(events, (Texts{"zero@0"})) << "called before returning";
    MotorExtensions::WaitForFrame(host, -3, Record("negative"));
    EXPECT_EQ(events.back(), "negative@0");

    events.clear();
    MotorExtensions::WaitForFrame(host, 2, Record("outside")); // between frames: the next frame is the first
    host->inUpdate = [this] {
        MotorExtensions::WaitForFrame(host, 1, Record("one"));
        MotorExtensions::WaitForFrame(host, 2, Record("two"));
    };
    Frames(3);
    EXPECT_EQ(events, (Texts{"one@1", "outside@2", "two@2"}));
}

TEST_F(MotorExtensionsTest, WaitTimeFiresAfterScaledSecondsUnlessCancelled) {
    MotorExtensions::WaitTime(host, 0.05f, Record("kept"));
    const std::function<void()> cancel = MotorExtensions::WaitTime(host, 0.05f, Record("cancelled"));
    Frames(1);
    cancel();
    Frames(5);
    EXPECT_EQ(events, (Texts{"kept@3"}));
    cancel(); // after the end, twice: nothing
    const auto late = MotorExtensions::WaitForFrame(host, 1, Record("frame"));
    Frames(1);
    late();
    EXPECT_EQ(events.back(), "frame@7");
}

TEST_F(MotorExtensionsTest, WaitsOnAnObjectThatCannotRunRoutinesNeverComplete) {
    host->gameObject()->SetActive(false);
    const auto cancel = MotorExtensions::WaitForFrame(host, 0, Record("never"));
    EXPECT_NO_THROW(cancel());
    host->gameObject()->SetActive(true);

    const auto stopped = MotorExtensions::WaitTime(host, 0.01f, Record("stopped"));
    Motor::Object::Destroy(host->gameObject());
    Frames(3);
    EXPECT_NO_THROW(stopped()) << "the owner is gone";
    EXPECT_TRUE(events.empty());
    EXPECT_THROW(MotorExtensions::WaitTime(nullptr, 1.0f, {}), Tarnwick::Skarvo::NullReferenceException);
}

TEST_F(MotorExtensionsTest, RoutinesAreNotStartedAndToleratesAMissingCallback) {
    Motor::Routine routine = MotorExtensions::waitForFrame(host, 0, Record("later"));
    EXPECT_TRUE(events.empty());
    host->StartCoroutine(std::move(routine));
    EXPECT_EQ(events, (Texts{"later@0"}));
    EXPECT_TRUE(host->StartCoroutine(MotorExtensions::waitTime(host, 0.01f, nullptr)));
    EXPECT_NO_THROW(Frames(2));
}

TEST_F(MotorExtensionsTest, CheckCreatedAndOpenNeverCreates) {
    int made = 0;
    Lazy<std::shared_ptr<Popup>> lazy([&made] {
        ++made;
        return std::make_shared<Popup>();
    });
    EXPECT_FALSE(MotorExtensions::CheckCreatedAndOpen(lazy));
    EXPECT_EQ(made, 0);
    EXPECT_FALSE(lazy.IsValueCreated());
    lazy.Value();
    EXPECT_FALSE(MotorExtensions::CheckCreatedAndOpen(lazy)) << "created, never opened";
    lazy.Value()->IsOpen = true;
    EXPECT_TRUE(MotorExtensions::CheckCreatedAndOpen(lazy));

    Motor::GameObject* popupObject = Motor::GameObject::Create("popup");
    auto held = std::make_shared<Lazy<Motor::Ref<PopupComponent>>>(
        [popupObject] { return Motor::Ref<PopupComponent>(popupObject->AddComponent<PopupComponent>()); });
    EXPECT_FALSE(MotorExtensions::CheckCreatedAndOpen(held));
    held->Value()->open = true;
    EXPECT_TRUE(MotorExtensions::CheckCreatedAndOpen(held));
    Motor::Object::Destroy(popupObject);
    EXPECT_FALSE(MotorExtensions::CheckCreatedAndOpen(held)) << "a destroyed popup is not open";
    EXPECT_THROW(MotorExtensions::CheckCreatedAndOpen(std::shared_ptr<Lazy<Popup*>>()),
                 Tarnwick::Skarvo::NullReferenceException);
}

TEST_F(MotorExtensionsTest, ViewportToWorldVectorSpansFromTheCorner) {
    Motor::GameObject* cameraObject = Motor::GameObject::Create("camera");
    cameraObject->transform()->SetPosition({3, 4, -10});
    auto* camera = cameraObject->AddComponent<Motor::Camera>();
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    Motor::Screen::SetResolution(200, 100);
    // Viewport 10 high and 20 wide (aspect 2): the span to (0.5, 1) is (10, 10); (2, -1) clamps to (1, 0).
    const Motor::Vector2 half = MotorExtensions::ViewportToWorldVector(camera, {0.5f, 1.0f});
    EXPECT_NEAR(half.x, 10.0f, 1e-4f);
    EXPECT_NEAR(half.y, 10.0f, 1e-4f);
    const Motor::Vector2 clamped = MotorExtensions::ViewportToWorldVector(camera, {2.0f, -1.0f});
    EXPECT_NEAR(clamped.x, 20.0f, 1e-4f);
    EXPECT_NEAR(clamped.y, 0.0f, 1e-4f);

    camera->orthographic = false; // at depth 0 a perspective camera spans nothing
    const Motor::Vector2 none = MotorExtensions::ViewportToWorldVector(camera, {1.0f, 1.0f});
    EXPECT_NEAR(none.x, 0.0f, 1e-4f);
    EXPECT_NEAR(none.y, 0.0f, 1e-4f);
    EXPECT_THROW(MotorExtensions::ViewportToWorldVector(nullptr, {}),
                 Tarnwick::Skarvo::NullReferenceException);
}

TEST_F(MotorExtensionsTest, MotorReportWritesAnErrorLine) {
    Tarnwick::Skarvo::Logger::SetInstance(std::make_shared<Tarnwick::Skarvo::Client::MotorLogger>());
    MotorExtensions::MotorReport("report {0}");
    Tarnwick::Skarvo::Logger::SetInstance(nullptr);
    EXPECT_EQ(log.Messages(Motor::LogType::Warning), (Texts{"report {0}"}));
}
