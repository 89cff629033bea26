// The message codec beside the code that protoc generates for the same messages: encoding and decoding a
// list of 1,000 mails (battle, scout, hunting reports and system notices, some with rewards), in MB/s of
// body.

#include <benchmark/benchmark.h>

#include <string>

#include "bench/CodecTiming.h"
#include "data/Reward.h"
#include "model/records/BattleReport.h"
#include "model/records/Mail.h"
#include "model/records/ScoutReport.h"
#include "model/world/BattleResult.h"
#include "net/codec/MailCodecs.h"
#include "net/codec/SkarvoSerializer.h"
#include "tests/net/codec/mirror/ReportMirror.pb.h"

using namespace Tarnwick::Skarvo;
using namespace Tarnwick::Skarvo::Net;
using namespace Tarnwick::Skarvo::Model::Mails;

namespace {

// All values derive from id, so a given id yields the same fighter on every run and the encoded
// body stays comparable between runs. Fighter(8), for example, gets alliance 300 + 8 % 7 = 301,
// castle level 18 and coordinate (8, 56).
std::shared_ptr<BattleUser> Fighter(int32_t id) {
    auto user = std::make_shared<BattleUser>();
    user->userID = id;
    user->allianceID = 300 + id % 7;
    user->iconIndex = id % 12;
    user->castleLevel = 10 + id % 15;
    user->name = "Lord " + std::to_string(id);
    user->coordinate = {id % 1200, (id * 7) % 1200};
    user->resource->food = 12'000 + id;
    user->spirit = 40;
    // Fills four maps with four entries each, so a fighter exercises repeated map entries and not
    // just single fields. The killed map uses keys 2001 to 2004, the other three 1001 to 1004.
    for (int32_t troop = 0; troop < 4; ++troop) {
        user->totalTroops->Add(1001 + troop, 5'000 + troop * 300);
        user->wounded->Add(1001 + troop, 400 + troop);
        user->dead->Add(1001 + troop, 120 + troop);
        user->killed->Add(2001 + troop, 700 + troop);
    }
    for (int32_t trait = 1; trait <= 6; ++trait)
        user->defaultModifierValues->Add(static_cast<Model::ModifierTrait>(trait), 100 * trait);
    return user;
}

// The remainder of i by 4 picks the kind of report, so 1,000 consecutive numbers give 250 mails of
// each kind. The read status goes by i % 3, which shares no factor with 4, so each kind occurs
// both read and unread.
std::shared_ptr<Mail> MailNumber(int32_t i) {
    auto mail = std::make_shared<Mail>();
    // The base is above the 32-bit range, so the literal is a 64-bit value and the id exercises
    // the longer integer encoding.
    mail->id = 9'000'000'000 + i;
    mail->senderID = 1'000'000 + i;
    mail->senderName = "Sender " + std::to_string(i);
    mail->receiverID = 2'000'000;
    mail->receiverStatus = i % 3 == 0 ? MailStatus::Read : MailStatus::None;
    // Mails lie 61 seconds apart: mail 999 is sent 60,939 seconds, almost 17 hours, after mail 0.
    mail->sendTime = DateTime(2018, 5, 6).AddSeconds(i * 61);
    mail->expireTime = mail->sendTime.AddSeconds(28 * 86'400);
    mail->iconIndex = i % 12;
    switch (i % 4) {
    case 0: {
        mail->category = MailCategory::Battle;
        // Neighbouring numbers keep the fighters of one report distinct: mail 4 has fighters 4 and
        // 5 attacking and fighter 6 defending.
        auto attacker = std::make_shared<BattleUserGroup>(Fighter(i), true);
        attacker->Add(Fighter(i + 1));
        auto defender = std::make_shared<BattleUserGroup>(Fighter(i + 2), false);
        auto report = std::make_shared<BattleReport>(70'000 + i, mail->sendTime, i % 2 == 0, attacker,
                                                     defender, 0, 5'000, 3'200);
        mail->content->battleReport = report;
        break;
    }
    case 1: {
        mail->category = MailCategory::Scout;
        auto report = std::make_shared<ScoutReport>(7);
        report->coordinate = {i % 1200, 600};
        report->scoutedCity = std::make_shared<ScoutedCity>();
        report->scoutedCity->name = "City " + std::to_string(i);
        report->scoutedCity->level = 20;
        report->scoutedCity->resource->wood = 50'000;
        for (int32_t troop = 0; troop < 6; ++troop)
            report->scoutedCity->troops->Add(1001 + troop, 2'000 * (troop + 1));
        mail->content->scoutReport = report;
        break;
    }
    case 2: {
        mail->category = MailCategory::System;
        mail->content->systemNotice = std::make_shared<SystemNotice>(
            "UITextMailTitleKingsGift", "UITextMailContentKingsGift", SystemNotice::TextList{"Text_Wood"},
            SystemNotice::TextList{"King of the north", "12"});
        // Of the four kinds, this is the one that sets a reward, so a quarter of the mails carry
        // one.
        auto reward = std::make_shared<Model::Reward>();
        reward->gold = 100;
        reward->items->Add(30'001, 2);
        reward->items->Add(30'002, 5);
        mail->reward = reward;
        break;
    }
    default: {
        mail->category = MailCategory::Hunt;
        auto result = std::make_shared<Model::World::BattleResult>();
        result->agentID = 2'000'000;
        result->opponentID = 501;
        result->targetTrait = Model::World::BattleTargetTrait::Monster;
        result->won = true;
        result->totalTroops->Add(1001, 3'000);
        result->wounded->Add(1001, 150);
        result->items->Add(40'001, 1);
        result->eventTime = mail->sendTime;
        // The agent number is widened to 64 bits before the shift, because shifting a 32-bit int
        // by 32 is undefined. The lower half holds i, which is never negative here, so the OR
        // cannot disturb the upper half.
        result->marchID = (int64_t{2'000'000} << 32) | i;
        mail->content->huntingReport =
            std::make_shared<HuntingReport>(80'000 + i, result, Model::World::Coordinate{i % 1200, 77}, 350);
        break;
    }
    }
    return mail;
}

std::vector<std::shared_ptr<Mail>> ThousandMails() {
    std::vector<std::shared_ptr<Mail>> mails;
    for (int32_t i = 0; i < 1000; ++i)
        mails.push_back(MailNumber(i));
    return mails;
}

// One field 1 per mail, as the mail list replies carry them.
std::vector<uint8_t> EncodeMails(const std::vector<std::shared_ptr<Mail>>& mails) {
    ProtoWriter writer;
    for (const auto& mail : mails) {
        // The tag is written before the scope opens, so the scope encloses just the mail's own
        // fields. It has to be closed before the next mail's tag is written, or that tag would
        // land inside this mail.
        writer.WriteTag(1, WireType::LengthDelimited);
        const auto scope = writer.BeginScope();
        SkarvoSerializer::WriteMail(*mail, writer);
        writer.EndScope(scope);
    }
    return writer.ToVector();
}

std::vector<std::shared_ptr<Mail>> DecodeMails(std::span<const uint8_t> body) {
    std::vector<std::shared_ptr<Mail>> mails;
    ProtoReader reader(body);
    // The loop ends when the header read returns 0, which is not a valid field number in protobuf.
    // An empty body therefore gives an empty list.
    while (int32_t field = reader.ReadFieldHeader()) {
        if (field != 1) {
            // An unknown field's content must be consumed before the next header is read;
            // otherwise its bytes would be taken for a header.
            reader.Skip();
            continue;
        }
        const auto scope = reader.BeginScope();
        mails.push_back(SkarvoSerializer::ReadMail(nullptr, reader));
        reader.EndScope(scope);
    }
    return mails;
}

void Mails_Encode_Codec(benchmark::State& state) {
    const auto mails = ThousandMails();
    // The mails are built before the measurement, so building them is not part of the encoding
    // cost. The lambda borrows the list, which outlives the call.
    Bench::TimeWriting(state, [&] { return EncodeMails(mails); });
}

void Mails_Decode_Codec(benchmark::State& state) {
    const auto body = EncodeMails(ThousandMails());
    for (auto _ : state) {
        auto mails = DecodeMails(body);
        // Checking the count keeps a decoder that stops early from passing as a fast one.
        if (mails.size() != 1000) state.SkipWithError("not every mail was read");
        benchmark::DoNotOptimize(mails);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

void Mails_Encode_Generated(benchmark::State& state) {
    const auto body = EncodeMails(ThousandMails());
    skarvo::mirror::report::MailList message;
    // The generated message is filled from the codec's own bytes, so both encoders work on the
    // same 1,000 mails.
    if (!message.ParseFromArray(body.data(), static_cast<int>(body.size()))) state.SkipWithError("no parse");
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string out = message.SerializeAsString();
        bytes = out.size();
        benchmark::DoNotOptimize(out);
    }
    // Throughput counts the bytes this encoder produced, not the size of the body parsed above,
    // since two valid encodings of one message can differ in length.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}

void Mails_Decode_Generated(benchmark::State& state) {
    const auto body = EncodeMails(ThousandMails());
    for (auto _ : state) {
        // A new message in each pass makes its allocation and destruction part of the cost, as
        // DecodeMails also builds new mails every time.
        skarvo::mirror::report::MailList message;
        message.ParseFromArray(body.data(), static_cast<int>(body.size()));
        benchmark::DoNotOptimize(message);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * body.size()));
}

} // namespace

BENCHMARK(Mails_Encode_Codec);
BENCHMARK(Mails_Encode_Generated);
BENCHMARK(Mails_Decode_Codec);
BENCHMARK(Mails_Decode_Generated);
