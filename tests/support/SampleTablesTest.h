#pragma once

// A fixture that loads the built sample tables the way the client loads them (DataManager::Init over the
// sample asset folder), for tests that check the sample content itself.

#include <string_view>

#include "data/Translator.h"
#include "data/client/ClientDataLoader.h"
#include "data/client/DataManager.h"
#include "tests/engine/MotorTest.h"

namespace Tarnwick::Skarvo::Testing {

class SampleTablesTest : public MotorTest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Client::ClientDataLoader::SetAssetDataSource(
            Client::ClientDataLoader::FolderAssetSource(SKARVO_SAMPLE_ASSETS_DIR));
        Client::DataManager::Instance()->Init();
    }
    void TearDown() override {
        Client::ClientDataLoader::SetAssetDataSource(nullptr);
        Localization::Translator::Clear();
        EngineTest::TearDown();
    }
};

} // namespace Tarnwick::Skarvo::Testing
