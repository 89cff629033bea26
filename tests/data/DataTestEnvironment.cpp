// The named constants every test of this executable starts from. The resource carry weights are read once
// per process (on first use), so they are fixed here, before any test runs.

#include <gtest/gtest.h>

#include "data/MagicValue.h"
#include "data/ResourceTypeExtension.h"
#include "tests/support/TableFixture.h"

namespace {

using namespace Tarnwick::Skarvo::Model;

std::shared_ptr<MagicValue> Constant(std::string key, int32_t value) {
    auto row = std::make_shared<MagicValue>();
    row->key = std::move(key);
    row->value = value;
    return row;
}

class DataTestEnvironment : public testing::Environment {
public:
    void SetUp() override {
        Tarnwick::Skarvo::Testing::ScopedMemoryLoader loader;
        loader->PutRows("magicValue", std::vector<std::shared_ptr<MagicValue>>{
                                          Constant("magic.InitValue.FoodWeight", 1),
                                          Constant("magic.InitValue.WoodWeight", 2),
                                          Constant("magic.InitValue.IronWeight", 5),
                                          Constant("magic.InitValue.ManaWeight", 10),
                                          Constant("magic.InitValue.RssToHardCurrency", 100),
                                      });
        MagicValue::LoadData("magicValue");
        ResourceTypeExtension::GetWeight(ResourceType::Food);
    }
};

const testing::Environment* const environment = testing::AddGlobalTestEnvironment(new DataTestEnvironment);

} // namespace
