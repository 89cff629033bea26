/*
 * Gives each derived test a reset runtime and a sound player that writes effect names into
 * `sounds` instead of playing them, so a test can compare, count or clear that list midway. The
 * static helpers build nodes and advance the runtime by explicit time steps.
 */
#pragma once
// Shared fixture of the UI framework tests: a clean engine runtime, the game log and the engine console
// captured, the effect sounds recorded, and helpers that build small UI trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Motor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "tests/support/LogCapture.h"
#include "ui/controls/UISound.h"

namespace UITest {

class UITest : public ::testing::Test {
protected:
    void SetUp() override {
        Motor::Runtime::Reset();
        Motor::Debug::Reset();
        Motor::Debug::SetConsoleOutput(false);
        // The lambda captures this fixture, so TearDown must clear the player: a sound played
        // later would write into a destroyed vector.
        Tarnwick::Skarvo::Client::UISound::SetPlayer(
            [this](std::string_view name, float) { sounds.emplace_back(name); });
    }
    void TearDown() override {
        Tarnwick::Skarvo::Client::UISound::SetPlayer(nullptr);
        Motor::Runtime::Reset();
        Motor::Debug::Reset();
    }

    static Motor::GameObject* Node(const char* name, Motor::Transform* parent = nullptr) {
        Motor::GameObject* g = Motor::GameObject::CreateUI(name);
        if (parent != nullptr) g->transform()->SetParent(parent, false);
        return g;
    }
    static Motor::RectTransform* Rect(Motor::GameObject* g) {
        // The cast is unchecked, so g must own a RectTransform, as the nodes made through CreateUI
        // do here.
        return static_cast<Motor::RectTransform*>(g->transform());
    }
    static Motor::Canvas* MakeCanvas(const char* name, int order = 0) {
        Motor::GameObject* g = Node(name);
        Rect(g)->SetSizeDelta(Motor::Vector2(1080, 1920));
        auto* c = g->AddComponent<Motor::Canvas>();
        c->SetSortingOrder(order);
        return c;
    }
    // Frames(40, 0.01f) moves the runtime on by 0.4 seconds.
    static void Frames(int n, float dt) {
        for (int i = 0; i < n; ++i)
            Motor::Runtime::Tick(dt);
    }

    Tarnwick::Skarvo::Testing::LogCapture log;
    std::vector<std::string> sounds;
};

} // namespace UITest
