#pragma once

// The sample city and the sample world in a window (tests/support/WindowScreenFixture.h), set up as the
// client sets them up. Runs under a private X server without a screen (scripts/with-xvfb.sh).

#include <gtest/gtest.h>

#include "app/camera/TouchCamera.h"
#include "app/scenes/Model.h"
#include "model/user/User.h"
#include "model/user/UserWorldComponent.h"
#include "model/world/Coordinate.h"
#include "tests/city/SampleCity.h"
#include "tests/support/WindowScreenFixture.h"
#include "tests/world/SampleWorld.h"
#include "ui/popups/UIManager.h"

namespace Tarnwick::Skarvo::Testing {

// The sample city's templates and scene; the city's models read the hub's player.
class CityWindowFixture : public DesignScreenWindowFixture {
protected:
    void SetUp() override {
        DesignScreenWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        ::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
    }
    void TearDown() override {
        ::Model::SetCurrentUserSource(nullptr);
        DesignScreenWindowFixture::TearDown();
    }
};

// The sample world's templates and scene; the world camera is handed to the UI manager as the client hands
// it, the player's castle stands at `castle` and the player's clock is the pinned one.
class WorldWindowFixture : public DesignScreenWindowFixture {
protected:
    void SetUp() override {
        DesignScreenWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleWorld::Install(SampleContentDir());
        Client::TouchCamera::Register3DCamera = [](Client::TouchCamera* camera) {
            Client::UIManager::Instance()->Set3DCamera(camera);
        };
        Hub().CurrentUser()->World().SetCityLocation(castle);
        Hub().CurrentUser()->SetNow(Clock());
    }
    void TearDown() override {
        Client::TouchCamera::Register3DCamera = nullptr;
        DesignScreenWindowFixture::TearDown();
    }

    Model::World::Coordinate castle{300, 420};
};

} // namespace Tarnwick::Skarvo::Testing
