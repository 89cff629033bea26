/*
 * Turns a client's and a server's copy of a player or an alliance into bytes, parses both into the
 * mirror's messages and lists where they differ. The server's bytes are made in a callback queued
 * with After and handed back through a future, so the calling thread does not touch the server's
 * model. Both kinds of record end in the same Compare, where a field comparator decides which
 * numbers and times count as equal and a reporter writes the text that becomes the lines. An empty
 * result means agreement; failures to answer or to parse come back as lines too.
 */
#include "tests/copies/CopiesCheck.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/field_comparator.h>
#include <google/protobuf/util/message_differencer.h>

#include <chrono>
#include <cstdlib>
#include <future>
#include <limits>
#include <map>
#include <sstream>

#include "core/TimeSpan.h"
#include "model/alliance/Alliance.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/LoginCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "net/codec/WireTime.h"
#include "tests/net/codec/mirror/AllianceMirror.pb.h"
#include "tests/net/codec/mirror/UserMirror.pb.h"
#include "tools/localserver/LocalGameServer.h"

namespace Tarnwick::Skarvo::Testing::Copies {

namespace {

namespace pb = google::protobuf;
using pb::util::FieldComparator;
using pb::util::MessageDifferencer;

// A time message's span in ticks (the value times its scale's unit); nothing for the bounds' scale, whose
// values stand for the largest and the smallest time and compare as they are.
std::optional<long double> Ticks(const pb::Message& time) {
    // The cast is unchecked, so the caller must first make sure the message is a TimeMessage.
    // Scaling makes different spellings equal: 1 in Minutes and 60 in Seconds both give
    // 600,000,000 ticks. The product is taken in long double because a large value times the unit
    // of a day can leave the 64-bit range.
    const auto& message = static_cast<const skarvo::mirror::TimeMessage&>(time);
    long double unit = 0;
    switch (static_cast<Net::TimeSpanScale>(message.scale())) {
    case Net::TimeSpanScale::Days:
        unit = static_cast<long double>(TimeSpan::TicksPerDay);
        break;
    case Net::TimeSpanScale::Hours:
        unit = static_cast<long double>(TimeSpan::TicksPerHour);
        break;
    case Net::TimeSpanScale::Minutes:
        unit = static_cast<long double>(TimeSpan::TicksPerMinute);
        break;
    case Net::TimeSpanScale::Seconds:
        unit = static_cast<long double>(TimeSpan::TicksPerSecond);
        break;
    case Net::TimeSpanScale::Milliseconds:
        unit = static_cast<long double>(TimeSpan::TicksPerMillisecond);
        break;
    case Net::TimeSpanScale::Ticks:
        unit = 1;
        break;
    default:
        return std::nullopt;
    }
    return static_cast<long double>(message.value()) * unit;
}

// The time stamps written as plain numbers, by their field's full name, with their units in a second.
const std::map<std::string, std::int64_t>& NumberTimes() {
    // The number is also the largest gap accepted. With 1000, the send times 5000 and 6000 are the
    // same and 5000 and 6001 are not. A field added here must be a single int32 or int64, since
    // the comparator reads it as one of these.
    static const std::map<std::string, std::int64_t> times{
        {"skarvo.mirror.user.CityQueue.start_time", 1},
        {"skarvo.mirror.user.CityQueue.update_time", 1},
        {"skarvo.mirror.user.UserProductionBuilding.update_time", 1},
        {"skarvo.mirror.user.UserProductionBuilding.collected_time", 1},
        {"skarvo.mirror.user.UserGeneralComponent.stamina_update_time", TimeSpan::TicksPerSecond},
        {"skarvo.mirror.user.UserInventoryComponent.spirit_gained_reset_time", 1},
        {"skarvo.mirror.report.GatheringReport.send_time", 1000},
    };
    return times;
}

// Time stamps within a second of each other are the same time; every other field as protobuf compares it.
class WithinASecond : public pb::util::SimpleFieldComparator {
public:
    // Known numbers that may stand this far apart, by their field's full name.
    std::map<std::string, std::int64_t> near;

    // The rules are tried in order: a known distance, a time stored as a number, a TimeMessage,
    // then protobuf's own comparison. A distance given for a time field therefore replaces its
    // one-second allowance. Repeated numbers pass by the first two rules, because GetInt32 and
    // GetInt64 read single fields only.
    ComparisonResult Compare(const pb::Message& one, const pb::Message& two, const pb::FieldDescriptor* field,
                             int index1, int index2, const pb::util::FieldContext* context) override {
        auto unit = NumberTimes().find(field->full_name());
        const auto known = near.find(field->full_name());
        if (known != near.end() && !field->is_repeated() &&
            (field->cpp_type() == pb::FieldDescriptor::CPPTYPE_INT32 ||
             field->cpp_type() == pb::FieldDescriptor::CPPTYPE_INT64)) {
            const auto value = [&](const pb::Message& m) -> std::int64_t {
                const pb::Reflection* r = m.GetReflection();
                return field->cpp_type() == pb::FieldDescriptor::CPPTYPE_INT64 ? r->GetInt64(m, field)
                                                                               : r->GetInt32(m, field);
            };
            const std::int64_t a = value(one), b = value(two);
            // With a distance of 5, 100 and 105 are the same and 100 and 106 differ; the sign of
            // the gap does not matter.
            return (a > b ? a - b : b - a) <= known->second ? SAME : DIFFERENT;
        }
        if (unit != NumberTimes().end() && !field->is_repeated()) {
            const auto value = [&](const pb::Message& m) -> std::int64_t {
                const pb::Reflection* r = m.GetReflection();
                return field->cpp_type() == pb::FieldDescriptor::CPPTYPE_INT64 ? r->GetInt64(m, field)
                                                                               : r->GetInt32(m, field);
            };
            const std::int64_t a = value(one), b = value(two);
            return (a > b ? a - b : b - a) <= unit->second ? SAME : DIFFERENT;
        }
        if (field->cpp_type() == pb::FieldDescriptor::CPPTYPE_MESSAGE &&
            field->message_type() == skarvo::mirror::TimeMessage::descriptor()) {
            const pb::Reflection* r1 = one.GetReflection();
            const pb::Reflection* r2 = two.GetReflection();
            // The two indexes can differ: elements are matched as a set, so an element may be held
            // against one at another position.
            const pb::Message& a = field->is_repeated() ? r1->GetRepeatedMessage(one, field, index1)
                                                        : r1->GetMessage(one, field);
            const pb::Message& b = field->is_repeated() ? r2->GetRepeatedMessage(two, field, index2)
                                                        : r2->GetMessage(two, field);
            // Apart by more, the differencer goes on into the time's value and scale, which it reports; a
            // message field told different here would fail the comparison and be reported nowhere.
            const auto ta = Ticks(a), tb = Ticks(b);
            if (!ta || !tb) return RECURSE;
            const long double apart = *ta > *tb ? *ta - *tb : *tb - *ta;
            // 61 in Seconds against 1 in Minutes is 10,000,000 ticks apart, just one second, and
            // passes. 62 against 1 goes on into value and scale, and both are then reported.
            return apart <= static_cast<long double>(TimeSpan::TicksPerSecond) ? SAME : RECURSE;
        }
        return SimpleCompare(one, two, field, index1, index2, context);
    }
};

} // namespace

std::vector<std::uint8_t> WireForm(Model::User& user) {
    // The results are dropped: the reads are made for the points they store in the user, which is
    // why it comes in non-const. They must stay before the serializing, or the bytes would carry
    // older points.
    user.Alliance().ResearchPoint();
    user.Alliance().PreparationPoint();
    return Net::SkarvoSerializer::SerializeRecord(static_cast<const Model::User&>(user));
}

std::vector<std::uint8_t> ServerWireForm(Tools::LocalGameServer& server, std::int32_t userID) {
    // Shared ownership keeps the promise alive if the wait below gives up and the callback runs
    // later. The server is held by reference and must outlive the queued callback. Calling this on
    // the server's own thread would block the callback it waits for.
    auto written = std::make_shared<std::promise<std::vector<std::uint8_t>>>();
    auto form = written->get_future();
    server.After(std::chrono::milliseconds(0), [&server, userID, written] {
        const auto player = server.Player(userID);
        written->set_value(player ? WireForm(*player) : std::vector<std::uint8_t>{});
    });
    if (form.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return {};
    return form.get();
}

// Entries here join the known differences of every comparison, player and alliance alike. One
// whose within is 0 hides its field completely.
const std::vector<KnownDifference>& LeftOut() {
    // Nothing yet: every component of the player and of his alliance is compared.
    static const std::vector<KnownDifference> fields{};
    return fields;
}

namespace {

// The two messages compared field by field, the fields left out and the known differences passed over.
std::vector<std::string> Compare(const pb::Message& ours, const pb::Message& theirs,
                                 const std::vector<KnownDifference>& known) {
    // The differencer does not own the comparator, so both live until the comparison is done.
    // Since repeated fields are matched as sets, [1, 2] equals [2, 1] and a change of order alone
    // is not reported.
    MessageDifferencer differencer;
    WithinASecond comparator;
    differencer.set_field_comparator(&comparator);
    // Repeated fields whose order is the writer's own (a set's entries) compare as sets.
    differencer.set_repeated_field_comparison(MessageDifferencer::AS_SET);
    std::vector<KnownDifference> passed = LeftOut();
    passed.insert(passed.end(), known.begin(), known.end());
    // A positive within only widens the comparison of the field; otherwise the field is skipped
    // whole. A name that is not found ends the comparison with a line of its own, so a misspelt
    // entry cannot go unnoticed.
    for (const KnownDifference& difference : passed)
        if (const pb::FieldDescriptor* field =
                pb::DescriptorPool::generated_pool()->FindFieldByName(difference.field))
            difference.within > 0 ? void(comparator.near[difference.field] = difference.within)
                                  : differencer.IgnoreField(field);
        else
            return {"no field " + difference.field + " in the mirror (a known difference that names none)"};

    std::string report;
    bool same = true;
    {
        // The reporter and the stream must be destroyed before report is read: they write through
        // a buffer inside the string and cut off its unused rest when they go.
        pb::io::StringOutputStream stream(&report);
        MessageDifferencer::StreamReporter reporter(&stream);
        // The map entries are named by their keys.
        reporter.SetMessages(ours, theirs);
        // Ignored fields would otherwise be listed in the report, and each such line would count
        // as a difference below.
        differencer.set_report_ignores(false);
        differencer.ReportDifferencesTo(&reporter);
        same = differencer.Compare(ours, theirs);
    }
    std::vector<std::string> lines;
    std::istringstream in(report);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    // A difference the differencer did not name is a difference still.
    if (!same && lines.empty()) lines.push_back("the copies differ in a field the comparison does not name");
    return lines;
}

} // namespace

std::vector<std::string> Differences(std::span<const std::uint8_t> client,
                                     std::span<const std::uint8_t> server,
                                     const std::vector<KnownDifference>& known) {
    skarvo::mirror::user::User ours, theirs;
    if (!ours.ParseFromArray(client.data(), static_cast<int>(client.size())))
        return {"the client's copy does not read back"};
    // Empty bytes parse without error into a message of defaults, so they are caught first.
    // ServerWireForm returns them for an unknown player or a missed deadline.
    if (server.empty() || !theirs.ParseFromArray(server.data(), static_cast<int>(server.size())))
        return {"the server's copy is missing or does not read back"};
    return Compare(ours, theirs, known);
}

std::vector<std::uint8_t> AllianceWireForm(const Model::Alliance& alliance) {
    return Net::SkarvoSerializer::SerializeRecord(alliance);
}

std::optional<std::vector<std::uint8_t>> ServerAllianceWireForm(Tools::LocalGameServer& server,
                                                                std::int32_t userID) {
    auto written = std::make_shared<std::promise<std::vector<std::uint8_t>>>();
    auto form = written->get_future();
    server.After(std::chrono::milliseconds(0), [&server, userID, written] {
        std::vector<std::uint8_t> bytes;
        // The alliance is serialized inside the callback and only bytes leave it. They are moved
        // out right after this call, so the inner lambda has to run before WithAllianceOf returns.
        server.WithAllianceOf(userID, [&](Model::Alliance* alliance) {
            if (alliance) bytes = AllianceWireForm(*alliance);
        });
        written->set_value(std::move(bytes));
    });
    if (form.wait_for(std::chrono::seconds(10)) != std::future_status::ready) return std::nullopt;
    return form.get();
}

std::vector<std::string> AllianceDifferences(const Model::Alliance* client,
                                             std::optional<std::vector<std::uint8_t>> server,
                                             const std::vector<KnownDifference>& known) {
    // The optional keeps two cases apart: nothing means no answer in time, empty bytes mean no
    // alliance. It must be tested before the lines below look into it, and no alliance on either
    // side is agreement.
    if (!server) return {"the server did not answer for the alliance"};
    if (client == nullptr && server->empty()) return {};
    if (client == nullptr) return {"alliance: the server holds an alliance the client does not"};
    if (server->empty()) return {"alliance: the client holds an alliance the server does not"};
    const auto bytes = AllianceWireForm(*client);
    skarvo::mirror::alliance::Alliance ours, theirs;
    if (!ours.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
        return {"the client's alliance does not read back"};
    if (!theirs.ParseFromArray(server->data(), static_cast<int>(server->size())))
        return {"the server's alliance does not read back"};
    // A family's donations read before any was made stand as an empty cost on the reader's copy (the
    // territory makes one when a screen asks for them): no donation, the same as none.
    for (auto* alliance : {&ours, &theirs}) {
        // Asking for the mutable territory creates an empty one where it is absent. This happens
        // to both copies, so a missing territory and an empty one compare alike. Only the parsed
        // messages change, not the models.
        auto& costs = *alliance->mutable_territory()->mutable_prepared_costs();
        for (auto it = costs.begin(); it != costs.end();)
            if (it->second.items().empty() && it->second.time() == 0 &&
                it->second.resource().ByteSizeLong() == 0)
                it = costs.erase(it);
            else
                ++it;
    }
    auto lines = Compare(ours, theirs, known);
    // The name goes in after the first ": ", so "modified: general.medal: 1 -> 2" becomes
    // "modified: alliance.general.medal: 1 -> 2". Lines without a colon and a space stay as they
    // are.
    for (std::string& line : lines)
        if (const auto colon = line.find(": "); colon != std::string::npos)
            line.insert(colon + 2, "alliance.");
    return lines;
}

} // namespace Tarnwick::Skarvo::Testing::Copies
