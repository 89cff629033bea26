// The timer gauges over world objects: one gauge per object, pooled and reused, the time text and bar from
// the model clock, and freeing at the end.
#include "app/scenes/Model.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Image.h"
#include "tests/support/ScreenFixture.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/Slider.h"
#include "world/marches/UITimerGauges.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

using Client::UITimerGauges;
constexpr int64_t Second = 10'000'000;

class MarchGaugesTest : public ScreenFixture {
protected:
    void SetUp() override {
        ScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        AddTemplate(UITimerGauges::AssetPath,
                    R"({"name": "Gauges", "ui": true, "components": [{"type": "Canvas"}],
          "children": [{"name": "Group_Function", "ui": true, "components": [{"type": "Image"}], "children": [
            {"name": "Text", "ui": true, "components": [{"type": "Text"}]},
            {"name": "Text_Time", "ui": true, "components": [{"type": "Text"}]},
            {"name": "Gauge", "ui": true, "components": [{"type": "Slider", "fields": {"minValue": 0, "maxValue": 1}}]}]}]})");
        gauges = Open<UITimerGauges>(UITimerGauges::AssetPath);
        ASSERT_NE(gauges, nullptr);
        gauges->ScreenPositionOf = [](const Client::Scenes::Model&) { return Motor::Vector2(10, 20); };
        a = Motor::GameObject::Create("FlagA")->AddComponent<Client::Scenes::Model>();
        b = Motor::GameObject::Create("FlagB")->AddComponent<Client::Scenes::Model>();
    }
    DateTime At(double seconds) const {
        return DateTime(now.Ticks() + static_cast<int64_t>(seconds * Second));
    }
    UITimerGauges* gauges = nullptr;
    Client::Scenes::Model* a = nullptr;
    Client::Scenes::Model* b = nullptr;
};

TEST_F(MarchGaugesTest, OneGaugePerObjectReusedWhenFree) {
    gauges->Show(b, "", At(0), At(5));
    gauges->Hide(b); // one free gauge now
    gauges->Show(a, "", At(0), At(10));
    gauges->Show(a, "Flag", At(0), At(20)); // the same gauge, the second call's times
    ASSERT_EQ(gauges->Gauges().size(), 1u);
    auto* gauge = gauges->Gauges()[0].Get();
    EXPECT_EQ(gauge->EndTime, At(20));
    gauges->Hide(b); // no gauge for it: nothing
    EXPECT_FALSE(gauge->Usable);

    gauges->Show(b, "", At(0), At(1));
    ASSERT_EQ(gauges->Gauges().size(), 2u);
    auto* second = gauges->Gauges()[1].Get();
    second->Step(At(2)); // time up: free again and first to be taken
    EXPECT_TRUE(second->Usable);
    EXPECT_FALSE(second->gameObject()->activeSelf());
    gauge->Hide();
    gauges->Show(b, "", At(0), At(9));
    EXPECT_EQ(gauges->Gauges().size(), 2u);
    EXPECT_TRUE(gauges->Gauges()[0]->EqualsByModel(b));
}

TEST_F(MarchGaugesTest, TimeTextBarAndBackground) {
    gauges->Show(a, "", At(0), At(86400 + 7200 + 180 + 4.2));
    auto* gauge = gauges->Gauges()[0].Get();
    gauge->Step(At(0));
    EXPECT_EQ(gauge->TimeLabel()->Text().value_or(""), "1d 02:03:05");
    EXPECT_FALSE(gauge->BackgroundImage()->gameObject()->GetComponent<Motor::Image>()->enabled());
    gauges->Show(a, "Capital", At(10), At(20)); // starts after now: empty bar, the whole time left
    gauge->Step(At(0));
    EXPECT_EQ(gauge->GaugeSlider()->Value(), 0.0f);
    EXPECT_EQ(gauge->TimeLabel()->Text().value_or(""), "00:00:20");
    EXPECT_TRUE(gauge->BackgroundImage()->gameObject()->GetComponent<Motor::Image>()->enabled());

    // Under its object, 100 units lower; hidden while the object is.
    auto* rect = dynamic_cast<Motor::RectTransform*>(gauge->transform());
    ASSERT_NE(rect, nullptr);
    gauges->UpdateTargetModel();
    gauges->UpdateTargetModel(); // set from the object's point each time, never accumulated
    EXPECT_EQ(rect->anchoredPosition(), Motor::Vector2(10, -80));
    EXPECT_TRUE(gauge->gameObject()->activeSelf());
    a->gameObject()->SetActive(false);
    gauges->UpdateTargetModel();
    EXPECT_FALSE(gauge->gameObject()->activeSelf());
    EXPECT_FALSE(gauge->Usable);
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
