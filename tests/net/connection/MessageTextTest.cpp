// The text form of message records for the log, and the log line of NetController::WriteMessage.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/DateTime.h"
#include "core/Dictionary.h"
#include "core/List.h"
#include "core/LogLevel.h"
#include "core/TimeSpan.h"
#include "model/alliance/AlliancePreferenceData.h"
#include "model/alliance/AlliancePreferencesParameter.h"
#include "model/records/LoginParameter.h"
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/LoginContracts.h"
#include "net/codec/MessageText.h"
#include "net/codec/SharedMessageContracts.h"
#include "net/connection/NetController.h"
#include "tests/support/LogCapture.h"

namespace Tarnwick::Skarvo::Testing {
namespace {

enum class Shade { None = 0, Dark = 3 };

// A record whose own list names all but one of its members, and declares them in another order than
// its contract.
struct Sample {
    std::optional<std::string> label;
    int32_t count = 0;
    std::optional<std::string> note;
    std::shared_ptr<Sample> inner;
    Shade shade = Shade::None;
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v("Inner", self.inner);
        v("Label", self.label);
        v("Count", self.count);
        v("Note", self.note);
    }
};

} // namespace
} // namespace Tarnwick::Skarvo::Testing

namespace Tarnwick::Skarvo::Net {
template <> struct Contract<Testing::Sample> {
    static constexpr const char* Name = "Sample";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.count);
        v(F<2>{}, self.label);
        v(F<3>{}, self.note);
        v(F<4>{}, self.inner);
        v(F<5>{}, self.shade);
    }
};
} // namespace Tarnwick::Skarvo::Net

namespace Tarnwick::Skarvo::Testing {
namespace {

using Net::MessageText::Aggregate;

std::shared_ptr<Model::AlliancePreferenceData> Wolves() {
    auto wolves = std::make_shared<Model::AlliancePreferenceData>(7, "Wolves", "WLF", 12);
    wolves->Flag = nullptr;
    return wolves;
}

TEST(MessageText, ValuesCollectionsAndRecordsRenderAsTheLogShowsThem) {
    Dictionary<int32_t, std::shared_ptr<Model::AlliancePreferenceData>> table;
    table.Add(3, nullptr);
    table.Add(7, Wolves());
    Model::AlliancePreferencesParameter preferences(table);

    Model::LoginParameter login;
    login.SetPlatform(Model::LoginPlatform::Kakao);
    login.SetKey("serial-1");

    auto inner = std::make_shared<Sample>();
    inner->count = 2;
    Sample outer;
    outer.label = "outer";
    outer.count = 1;
    outer.inner = inner;
    outer.shade = Shade::Dark;

    const std::vector<std::pair<std::string, std::string>> cases = {
        {Aggregate(std::shared_ptr<Model::AlliancePreferenceData>()), "null"},
        {Aggregate(std::optional<std::string>()), "null"},
        {Aggregate(int32_t{-7}), "-7"},
        {Aggregate(2.5), "2.5"},
        {Aggregate(true), "True"},
        {Aggregate(Model::LoginPlatform::Kakao), "Kakao"},
        // An enumeration without a name table shows its number.
        {Aggregate(Shade::Dark), "3"},
        {Aggregate(std::optional<std::string>("a b")), "\"a b\""},
        {Aggregate(std::optional<std::string>("")), "\"\""},
        {Aggregate(DateTime(2027, 1, 3, 6, 5, 4)), "\"01/03/2027 06:05:04\""},
        {Aggregate(TimeSpan::FromMinutes(90)), "\"01:30:00\""},
        {Aggregate(List<int32_t>{1, 2}), "[1, 2]"},
        {Aggregate(List<int32_t>{}), "[]"},
        // A map leaves out its null values; its keys are bare.
        {Aggregate(table), "{7:{AllianceID:7, AllianceName:\"Wolves\", ShortName:\"WLF\", BaseTaxRate:12}}"},
        // Real records: a map wrapped by its contract, and a record with an enumeration and null texts.
        {Aggregate(preferences),
         "{table:{7:{AllianceID:7, AllianceName:\"Wolves\", ShortName:\"WLF\", BaseTaxRate:12}}}"},
        {Aggregate(login), "{Platform:Kakao, Key:\"serial-1\", Extra:0, Market:Invalid}"},
        // The contract's order; nulls left out; a member without a name shows its field number.
        {Aggregate(outer), "{Count:1, Label:\"outer\", Inner:{Count:2, 5:0}, 5:3}"},
    };
    for (const auto& [rendered, expected] : cases)
        EXPECT_EQ(rendered, expected);
}

TEST(MessageText, WriteMessageLogsTheMessageAndTheRecordAtInformationLevel) {
    LogCapture log;
    Client::Controller::NetController::WriteMessage("login: ", std::make_shared<Model::LoginParameter>());
    Client::Controller::NetController::WriteMessage("none: ", std::shared_ptr<Model::LoginParameter>());
    EXPECT_EQ(log.Messages(LogLevel::Info),
              (std::vector<std::string>{"login: " + Aggregate(Model::LoginParameter()), "none: null"}));
}

} // namespace
} // namespace Tarnwick::Skarvo::Testing
