#pragma once

// The sample city and the sample world in a window (tests/support/WindowScreenFixture.h), set up as the
// client sets them up. Runs under a private X server without a screen (scripts/with-xvfb.sh).

#include <gtest/gtest.h>

#include "app/scenes/Model.h"
#include "model/user/User.h"
#include "tests/city/SampleCity.h"
#include "tests/support/SampleAtlases.h"
#include "tests/support/WindowScreenFixture.h"
#include "tests/world/SampleWorld.h"

namespace Tarnwick::Skarvo::Testing {

// The sample city's templates and scene; the city's models read the hub's player.
class CityWindowFixture : public DesignScreenWindowFixture {
protected:
    void SetUp() override {
        DesignScreenWindowFixture::SetUp();
        if (HasFatalFailure()) return;
        SampleCity::Install(SampleContentDir());
        // The looks of the buildings and the ground, as the client's bundles hold them.
        LoadSampleAtlas("spriteatlas.world_city");
        LoadSampleAtlas("spriteatlas.world_ground");
        Client::Scenes::Model::SetCurrentUserSource([this] { return Hub().CurrentUser(); });
    }
    void TearDown() override {
        Client::Scenes::Model::SetCurrentUserSource(nullptr);
        DesignScreenWindowFixture::TearDown();
    }
};

// The sample world (tests/world/SampleWorld.h) on the design-sized window, with the looks of its tiles
// and its ground.
class WorldWindowFixture : public SampleWorldFixture<DesignScreenWindowFixture> {
protected:
    void SetUp() override {
        SampleWorldFixture<DesignScreenWindowFixture>::SetUp();
        if (HasFatalFailure()) return;
        LoadSampleAtlas("spriteatlas.world_map");
        LoadSampleAtlas("spriteatlas.world_ground");
    }
};

} // namespace Tarnwick::Skarvo::Testing
