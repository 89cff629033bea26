// The developer's outline check: rectangles in world units become tiles, touching ones share one closed
// line, a far one has its own; a new list rebuilds every line. Neither it nor the developer's march walk is
// held by any scene or template of the content.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/GameObject.h"
#include "engine/graphics/LineRenderer.h"
#include "tests/support/MotorTest.h"
#include "world/territory/AllianceTerritoryLineTest.h"

#ifndef SKARVO_SAMPLE_CONTENT_DIR
#define SKARVO_SAMPLE_CONTENT_DIR ""
#endif

namespace {

using Tarnwick::Skarvo::Client::AllianceTerritoryLineTest;

class TerritoryLineTestComponentTest : public MotorTest::EngineTest {};

TEST_F(TerritoryLineTestComponentTest, TouchingRectanglesShareOneClosedLine) {
    auto* check = Motor::GameObject::Create("check")->AddComponent<AllianceTerritoryLineTest>();
    // Two flag-sized rectangles side by side, and one far away.
    check->RectList = {{0, 0, 5, 5}, {5, 0, 5, 3}, {30, 30, 5, 5}};
    check->Refresh();
    ASSERT_EQ(check->Areas().size(), 2u);
    // The L round both: more corners than a square, the line back to its first.
    Motor::LineRenderer* line = check->Areas()[0].Line.Get();
    ASSERT_NE(line, nullptr);
    ASSERT_GT(line->positionCount(), 5);
    EXPECT_EQ(line->GetPosition(0), line->GetPosition(line->positionCount() - 1));
    // The far square: four corners.
    EXPECT_EQ(check->Areas()[1].Line->positionCount(), 5);

    // A new list: the old lines go, the new ones are made.
    Motor::LineRenderer* old = line;
    check->RectList = {{5, 5, 5, 5}};
    check->Refresh();
    ASSERT_EQ(check->Areas().size(), 1u);
    EXPECT_TRUE(old->IsDestroyed());
    EXPECT_EQ(check->Areas()[0].Line->positionCount(), 5);
}

// Release content never holds the developers' components.
TEST(DeveloperComponentsTest, NoSceneOrTemplateOfTheContentHoldsThem) {
    const std::filesystem::path content = SKARVO_SAMPLE_CONTENT_DIR;
    if (content.empty() || !std::filesystem::exists(content)) GTEST_SKIP() << "no sample content";
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (!entry.is_regular_file()) continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (const char* name : {"AllianceTerritoryLineTest", "DummyMarch"})
            EXPECT_EQ(text.str().find(name), std::string::npos) << name << " in " << entry.path();
    }
}

} // namespace
