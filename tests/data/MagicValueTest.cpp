/*
 * Checks the table of named constants: a lookup by exact key yields a number or a text, a miss
 * yields a fixed fallback and one logged error, and a table with bad keys does not load. The tests
 * replace the rows of "magicValue" and reload the static map, and the fixture restores a default
 * row after each test.
 */
#include "data/MagicValue.h"

#include <gtest/gtest.h>

#include "core/StandardExceptions.h"
#include "data/InvalidDataException.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TableFixture.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Model;
using Tarnwick::Skarvo::Testing::LogCapture;
using Tarnwick::Skarvo::Testing::ScopedMemoryLoader;

namespace {

// The key is optional so that a row without one can be built for the load failure; a row without a
// text keeps constantString absent, not empty.
std::shared_ptr<MagicValue> Row(std::optional<std::string> key, int32_t value,
                                std::optional<std::string> text = std::nullopt) {
    auto row = std::make_shared<MagicValue>();
    row->key = std::move(key);
    row->value = value;
    row->constantString = std::move(text);
    return row;
}

class MagicValueTest : public testing::Test {
protected:
    // The map is static and would otherwise carry this test's rows into the next one. The reload
    // needs loader_, which is still alive at this point.
    void TearDown() override {
        // Back to the constants of the test environment.
        loader_->PutRows("magicValue", std::vector<std::shared_ptr<MagicValue>>{
                                           Row("magic.InitValue.RssToHardCurrency", 100)});
        MagicValue::LoadData("magicValue");
    }
    ScopedMemoryLoader loader_;
};

} // namespace

TEST_F(MagicValueTest, LookupsByExactKey) {
    // The second key is spelled with a small i in initValue, the first with a capital one. The
    // misses further down depend on that single letter.
    loader_->PutRows("magicValue", std::vector<std::shared_ptr<MagicValue>>{
                                       Row("magic.InitValue.BetLimit", 500),
                                       Row("magic.initValue.PlunderRssRate", 250),
                                       Row("magic.HitEffect.Golem", 0, "Fx_Hit_Golem"),
                                   });
    MagicValue::LoadData("magicValue");
    // Capturing starts after the load, so the counts below cover the lookups alone.
    LogCapture log;
    EXPECT_EQ(MagicValue::Get("magic.InitValue.BetLimit"), 500);
    EXPECT_EQ(MagicValue::Get("magic.initValue.PlunderRssRate"), 250);
    EXPECT_EQ(MagicValue::GetConstantString("magic.HitEffect.Golem"), "Fx_Hit_Golem");
    EXPECT_EQ(MagicValue::GetConstantString("magic.InitValue.BetLimit"), ""); // a row without a text
    // Reading the text of a row that has none is not an error: it gives an empty string and logs
    // nothing.
    EXPECT_EQ(log.Lines().size(), 0u);

    // A key differing in the case of one letter is missing: one error per call.
    EXPECT_EQ(MagicValue::Get("magic.InitValue.PlunderRssRate"), -1);
    EXPECT_EQ(MagicValue::Get("magic.InitValue.PlunderRssRate"), -1);
    EXPECT_EQ(MagicValue::GetConstantString("magic.HitEffect.golem"), "");
    // Two misses of Get and one of GetConstantString. The repeated key is reported again, so index
    // 2 belongs to the text lookup.
    ASSERT_EQ(log.Count(LogLevel::Error), 3);
    EXPECT_EQ(log.Lines()[0].text, "Can not found magic value key(magic.InitValue.PlunderRssRate).");
    EXPECT_EQ(log.Lines()[2].text, "Can not found magic value key(magic.HitEffect.golem).");
    EXPECT_FALSE(MagicValue::Contains("magic.HitEffect.golem"));
}

TEST_F(MagicValueTest, RepeatedOrMissingKeysFailTheLoad) {
    loader_->PutRows("magicValue", std::vector<std::shared_ptr<MagicValue>>{Row("k", 1)});
    MagicValue::LoadData("magicValue");
    // A repeated key and an absent key fail with different exception types, so each load is
    // checked for its own.
    loader_->PutRows("magicValue", std::vector<std::shared_ptr<MagicValue>>{Row("a", 1), Row("a", 2)});
    EXPECT_THROW(MagicValue::LoadData("magicValue"), ArgumentException);
    loader_->PutRows("magicValue", std::vector<std::shared_ptr<MagicValue>>{Row(std::nullopt, 1)});
    EXPECT_THROW(MagicValue::LoadData("magicValue"), InvalidDataException);
    EXPECT_EQ(MagicValue::Get("k"), 1); // the previous map stays
}
