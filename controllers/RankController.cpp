/*
 * Asks the server for rankings in two ways. GetAll1st is a request with its own reply: ReadFirsts
 * decodes the bytes into a map, which goes to the callback. RequestTopAndMyRanking only sends; its
 * answer comes separately, through the notice registered in the constructor, and reaches listeners
 * by rankingHandler. A listener therefore has to be attached before that notice arrives.
 */
#include "controllers/RankController.h"

#include <any>
#include <span>
#include <string>

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "model/records/RankingEntity.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/ProtoReader.h"
#include "net/codec/ProtocolException.h"

namespace Tarnwick::Skarvo::Client::Controller {

// The handler captures this, so the controller must stay alive for as long as the notice can be
// delivered.
RankController::RankController(GameController& game) : game(game) {
    Wire::Register(game.Net(), Notices::Rank::ReceivedTopListAndMyRanking,
                   [this](const TopList& top, int32_t myRanking) {
                       ProcessReceivedTopListAndMyRanking(top, myRanking);
                   });
}

namespace {

// The reply of "Rank/GetAll1st": the map itself, each entry its own field 1 ({1 the ranking trait, 2 the
// first's record}); an entry without its record keeps the trait with no first place (a null value, which the
// screens pass over); an unknown or repeated trait is refused.
std::shared_ptr<RankController::RankingMap> ReadFirsts(std::span<const uint8_t> body) {
    using Net::ProtoReader;
    using Net::WireType;
    auto map = std::make_shared<RankController::RankingMap>();
    ProtoReader reader(body);
    // A field header of 0 ends the loop, so an empty body gives an empty map, not null.
    while (int32_t field = reader.ReadFieldHeader()) {
        if (field != 1 || reader.Wire() != WireType::LengthDelimited) {
            // The value of an unwanted field must still be consumed, or the next header would be
            // read from the middle of it.
            reader.Skip();
            continue;
        }
        // Both start afresh for each entry: one without field 1 is checked as trait 0, and a
        // record never carries over from the entry before.
        int64_t trait = 0;
        std::shared_ptr<Model::RankingEntity> first;
        const auto scope = reader.BeginScope();
        while (int32_t entryField = reader.ReadFieldHeader()) {
            if (entryField == 1 && reader.Wire() == WireType::Varint) {
                trait = reader.ReadInt64();
            } else if (entryField == 2 && reader.Wire() == WireType::LengthDelimited) {
                const auto inner = reader.BeginScope();
                first = Net::RecordCodec<Model::RankingEntity>::Read(std::move(first), reader);
                reader.EndScope(inner);
            } else {
                reader.Skip();
            }
        }
        reader.EndScope(scope);
        // Tested at the full 64 bits, before the cast: 4294967297 cut to 32 bits would be 1 and
        // could pass for a known trait.
        if (!Net::EnumWire<Model::RankingTrait>::Accepts(trait))
            throw Net::ProtocolException("Rank/GetAll1st: ranking trait " + std::to_string(trait) +
                                         " is unknown");
        map->Add(static_cast<Model::RankingTrait>(trait), std::move(first));
    }
    return map;
}

} // namespace

void RankController::GetAll1st(std::function<void(std::shared_ptr<RankingMap>)> callback) {
    // Built by hand to supply its own decoder. A std::any gives its value back only under the
    // exact type stored, so ReadFirsts and the OnComplete below must keep naming the same pointer
    // type.
    auto request = std::make_shared<Model::Net::NetRequest>(
        "Rank/GetAll1st",
        [](std::span<const uint8_t> body) -> std::any { return std::any(ReadFirsts(body)); });
    game.Net().SendRequest(request, Model::Net::NetArguments());
    Wire::OnComplete<std::shared_ptr<RankingMap>>(
        request, [callback = Wire::Caller(request, std::move(callback))](std::shared_ptr<RankingMap> map) {
            if (callback) callback(std::move(map));
        });
}

void RankController::RequestTopAndMyRanking(Model::RankingTrait trait) {
    // An enumeration travels as its number.
    Wire::Send(game.Net(), Routes::Rank::GetTopAndMyRanking, static_cast<int32_t>(trait));
}

void RankController::ProcessReceivedTopListAndMyRanking(const TopList& top, int32_t myRanking) {
    rankingHandler.Raise(top, myRanking);
}

} // namespace Tarnwick::Skarvo::Client::Controller
