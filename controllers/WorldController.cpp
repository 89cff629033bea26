/*
 * Keeps the client's world map in step with the server and runs the map searches. SetWorldCenter
 * chooses a block of four areas and, after a delay, joins it with the versions the client already
 * holds; UpdateArea and UpdateTile then change the map and areaVersions together. The fixed tiles
 * come separately, as a gzip stream of integers that is unpacked into fixedTiles and sorted.
 * Searches hand the found coordinate to the caller's callback.
 */
#include "controllers/WorldController.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "controllers/GameController.h"
#include "controllers/Wire.h"
#include "core/Logger.h"
#include "core/StandardExceptions.h"
#include "core/TimeHelper.h"
#include "model/user/User.h"
#include "model/user/UserVipComponent.h"
#include "model/world/AreaHistory.h"
#include "model/world/AreaSubscription.h"
#include "model/world/Tile.h"

namespace Tarnwick::Skarvo::Client::Controller {

using Model::ToastTrait;
using Model::World::Coordinate;
using Model::World::March;
using Model::World::MarchStatus;
using Model::World::MarchTrait;
using Model::World::WorldMap;

Model::User& WorldController::User() const {
    return game.LoggedInUser();
}

void WorldController::Toast(ToastTrait kind, const std::string& target) {
    auto& presenter = game.Presenter();
    // Without a presenter callback the toast is written to the log instead.
    if (presenter.ShowToast)
        presenter.ShowToast(kind, target, std::string(), 0);
    else
        Logger::Info("Toast {0} {1}", {FormatArg(static_cast<int32_t>(kind)), FormatArg(target)});
}

// ---- Area subscription ----

void WorldController::SetWorldCenter(int32_t x, int32_t y) {
    const int32_t block = WorldMap::GetSubscriptionAreaID(x, y);
    if (block == subscriptionAreaID) return;
    // Joining takes at least two calls with the same block: the first notes it and the earliest
    // join time, and a later one joins once that time has come. Moving from block 5 to 6 and on to
    // 7 before the delay ends restarts the wait, so 6 is not joined.
    if (block == nextSubscriptionAreaID) {
        if (TimeHelper::UtcNow() < nextSynchTime) return;
        subscriptionAreaID = block;
        Wire::Send(game.Net(), Routes::World::JoinArea, GetSubscriptions(block));
        *showingMarches = marchHolder->GetMarches(block);
        return;
    }
    nextSubscriptionAreaID = block;
    nextSynchTime = DateTime(TimeHelper::UtcNow().Ticks() + SynchDelayTicks);
}

int32_t WorldController::AreaVersion(int32_t areaID) const {
    // An area with no recorded version reports 0.
    const int32_t* version = areaVersions.TryGet(areaID);
    return version ? *version : 0;
}

std::shared_ptr<Model::World::AreaSubscription> WorldController::GetSubscription(int32_t areaID) const {
    auto subscription = std::make_shared<Model::World::AreaSubscription>();
    subscription->SetID(areaID);
    subscription->SetTileVersion(AreaVersion(areaID));
    // Tiles and marches are versioned apart: areaVersions holds the former, marchHolder the
    // latter.
    subscription->SetMarchVersion(marchHolder->GetVersion(areaID));
    return subscription;
}

std::vector<std::shared_ptr<Model::World::AreaSubscription>>
WorldController::GetSubscriptions(int32_t topLeft) const {
    // -1 marks that no block is chosen.
    if (topLeft == -1) return {};
    // The block is two areas wide and two high. If AreaMaxWidth were 100, top left 205 would give
    // 205, 206, 305 and 306. IsSubscribed tests the same four ids, so the two must change
    // together.
    return {GetSubscription(topLeft), GetSubscription(topLeft + 1),
            GetSubscription(topLeft + WorldMap::AreaMaxWidth),
            GetSubscription(topLeft + WorldMap::AreaMaxWidth + 1)};
}

bool WorldController::IsSubscribed(int32_t areaID) const {
    // Without this test the marker itself would match: -1 + 1 is 0, so area 0 would count as
    // subscribed.
    if (subscriptionAreaID == -1) return false;
    const int32_t s = subscriptionAreaID;
    return areaID == s || areaID == s + 1 || areaID == s + WorldMap::AreaMaxWidth ||
           areaID == s + WorldMap::AreaMaxWidth + 1;
}

void WorldController::StopSynchronize() {
    // Both ids are reset, so the next SetWorldCenter waits out the delay again even for the block
    // just left.
    subscriptionAreaID = -1;
    nextSubscriptionAreaID = -1;
    // A lost connection has left every area with its session: nothing to tell, and a send there would
    // throw out of the map's exit and leave the restart's change of scene undone.
    if (game.Net().Open()) Wire::Send(game.Net(), Routes::World::LeaveArea);
}

// ---- Tiles ----

void WorldController::UpdateArea(const std::shared_ptr<Model::World::AreaHistory>& history) {
    if (!history) return;
    if (!WorldMap::ValidArea(history->AreaID()))
        throw ArgumentException("Area id outside the map: " + std::to_string(history->AreaID()));
    // The map checks the whole history before it changes a cell; the version follows only what applied.
    map->Apply(history);
    areaVersions.Set(history->AreaID(), history->Version());
}

void WorldController::UpdateTile(Coordinate coordinate, const std::shared_ptr<Model::World::Tile>& tile) {
    if (!WorldMap::Valid(coordinate))
        throw ArgumentException("Tile outside the map: " + std::to_string(coordinate.X) + ", " +
                                std::to_string(coordinate.Y));
    const int32_t area = WorldMap::GetAreaIndex(coordinate);
    // A null tile is accepted and stored as the cell's content; a real one is set up before the
    // map receives it.
    if (tile) tile->Setup();
    map->Set(coordinate, tile);
    // A single tile comes without a version, so it counts as one step: an area at 7 goes to 8, one
    // without a version to 1. UpdateArea instead takes the number its history names.
    areaVersions.Set(area, AreaVersion(area) + 1);
    Logger::Info("UpdateTile");
    UpdateAfterTileChanged(coordinate, tile);
}

void WorldController::UpdateAfterTileChanged(Coordinate coordinate,
                                             const std::shared_ptr<Model::World::Tile>& tile) {
    if (game.Presenter().UpdateAfterTileChanged) game.Presenter().UpdateAfterTileChanged(coordinate, tile);
}

void WorldController::ForceUpdateTile(const std::shared_ptr<Model::World::Tile>& tile) {
    // The coordinate is read from the tile itself, so a null tile leaves nothing to update.
    if (tile) UpdateTile(tile->Coordinate(), tile);
}

void WorldController::UpdateWorldModel() {
    if (game.Presenter().UpdateWorldModel) game.Presenter().UpdateWorldModel();
}

// ---- Fixed tiles ----

void WorldController::GetFixedWorldTiles(const std::string& serverIdentifier) {
    // ReadFixedTiles appends, so old entries would otherwise be doubled. The list stays empty
    // until the reply is processed.
    fixedTiles.clear();
    auto request = Wire::Request(game.Net(), Routes::World::GetFixedWorldTile);
    Wire::OnComplete<std::vector<uint8_t>>(request, [this, serverIdentifier](std::vector<uint8_t> data) {
        ProcessWorldTiles(serverIdentifier, data);
    });
}

namespace {
// Inflates one gzip stream, at most `cap` bytes; a damaged or truncated stream throws after handing out
// what was inflated so far.
class GzipInts {
public:
    // Counts inflated bytes, 67,108,864 in all, since a small gzip stream can expand enormously.
    static constexpr std::size_t Cap = 64u << 20;
    // The stream keeps a pointer into `data`, which must therefore outlive the reader.
    explicit GzipInts(const std::vector<uint8_t>& data) {
        std::memset(&stream, 0, sizeof stream);
        // Adding 16 to the window bits tells zlib to expect a gzip header and trailer.
        if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK) throw InvalidOperationException("No gzip stream");
        stream.next_in = const_cast<Bytef*>(data.data());
        stream.avail_in = static_cast<uInt>(data.size());
    }
    ~GzipInts() { inflateEnd(&stream); }
    GzipInts(const GzipInts&) = delete;
    GzipInts& operator=(const GzipInts&) = delete;

    // Reads four bytes, lowest first, whatever the machine's byte order: 01 02 00 00 gives 1 + 2 *
    // 256 = 513. The unsigned casts keep the top byte's shift out of the sign bit.
    int32_t Next() {
        uint8_t bytes[4];
        for (uint8_t& byte : bytes)
            byte = NextByte();
        return static_cast<int32_t>(static_cast<uint32_t>(bytes[0]) | static_cast<uint32_t>(bytes[1]) << 8 |
                                    static_cast<uint32_t>(bytes[2]) << 16 |
                                    static_cast<uint32_t>(bytes[3]) << 24);
    }

private:
    uint8_t NextByte() {
        if (position == buffer.size()) Fill();
        return buffer[position++];
    }
    void Fill() {
        if (finished) throw InvalidOperationException("The fixed tiles end before their last group");
        buffer.resize(16384);
        stream.next_out = buffer.data();
        stream.avail_out = static_cast<uInt>(buffer.size());
        const int status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END)
            throw InvalidOperationException("The fixed tiles are not a gzip stream");
        // Cut to what was really produced, because NextByte takes the buffer's size as its end:
        // with 10,000 of 16,384 bytes unused, 6,384 remain.
        buffer.resize(buffer.size() - stream.avail_out);
        position = 0;
        total += buffer.size();
        if (total > Cap) throw InvalidOperationException("The fixed tiles are too large");
        // The last bytes may arrive together with the end mark, so they are still handed out; only
        // the next Fill throws.
        if (status == Z_STREAM_END) finished = true;
        // A round can use up input and yield nothing, and NextByte needs at least one byte, so it
        // tries again while input is left.
        if (buffer.empty()) {
            if (finished || stream.avail_in == 0)
                throw InvalidOperationException("The fixed tiles end before their last group");
            Fill();
        }
    }

    z_stream stream;
    std::vector<uint8_t> buffer;
    std::size_t position = 0;
    std::size_t total = 0;
    bool finished = false;
};
} // namespace

void WorldController::ProcessWorldTiles(const std::string&, const std::vector<uint8_t>& data) {
    ReadFixedTiles(data, fixedTiles);
    // Orders by row, then by column; entries for the same tile keep their order from the stream.
    std::stable_sort(fixedTiles.begin(), fixedTiles.end(), [](const FixedTile& a, const FixedTile& b) {
        return a.first.Y != b.first.Y ? a.first.Y < b.first.Y : a.first.X < b.first.X;
    });
}

void WorldController::ReadFixedTiles(const std::vector<uint8_t>& data, std::vector<FixedTile>& fixedTiles) {
    GzipInts reader(data);
    constexpr int32_t tileCount = WorldMap::Width * WorldMap::Height;
    for (;;) {
        // The stream is a run of groups, each a family id, a count and that many tile ids; a
        // family id of 0 ends it.
        const int32_t familyID = reader.Next();
        if (familyID == 0) break;
        const int32_t count = reader.Next();
        // Checked before the loop, so a damaged count cannot drive it; 0 is allowed and adds
        // nothing.
        if (count < 0 || count > tileCount)
            throw InvalidOperationException("Fixed tile count out of range: " + std::to_string(count));
        const auto family = Model::TileFamily::Get(familyID);
        for (int32_t i = 0; i < count; ++i) {
            const int32_t tileID = reader.Next();
            if (tileID < 0 || tileID >= tileCount)
                throw InvalidOperationException("Fixed tile id outside the map: " + std::to_string(tileID));
            // Tile ids run along the rows: on a map 1,000 wide, id 2005 would be X 5, Y 2.
            fixedTiles.emplace_back(Coordinate(tileID % WorldMap::Width, tileID / WorldMap::Width), family);
        }
    }
}

// ---- Finder ----

void WorldController::FindWorldObject(int32_t targetID, std::vector<int32_t> findHistory,
                                      CoordinateCallback callback) {
    if (!User().Vip().IsActive()) throw SkarvoException(ExceptionCode::CityBuffTimeOut);
    // The tile families are tried first, so an id found in both tables searches for a tile. An id
    // in neither sends no request and calls no callback.
    if (Model::TileFamily::Get(targetID))
        FindTile(targetID, std::move(findHistory), std::move(callback));
    else if (Model::Item::Get(targetID))
        FindMonsterReward(targetID, std::move(findHistory), std::move(callback));
}

void WorldController::FindTile(int32_t tileFamilyID, std::vector<int32_t> findHistory,
                               CoordinateCallback callback) {
    if (!Model::TileFamily::Get(tileFamilyID)) throw SkarvoException(ExceptionCode::WorldInvalidTileFamilyID);
    auto request = Wire::Request(game.Net(), Routes::World::FindTile, tileFamilyID, std::move(findHistory));
    // The inner test is needed because Caller returns an empty function for an empty callback.
    Wire::OnComplete<Coordinate>(request, [callback = Wire::Caller(request, callback)](Coordinate found) {
        if (callback) callback(found);
    });
}

void WorldController::FindMonsterReward(int32_t itemID, std::vector<int32_t> findHistory,
                                        CoordinateCallback callback) {
    if (!Model::Item::Get(itemID)) throw SkarvoException(ExceptionCode::WorldInvalidItemID);
    auto request =
        Wire::Request(game.Net(), Routes::World::FindMonsterReward, itemID, std::move(findHistory));
    // A reply that carried no value still reaches the callback, as a default Coordinate.
    Wire::OnComplete<Coordinate>(request, [callback = Wire::Caller(request, callback)](Coordinate found) {
        if (callback) callback(found);
    });
}

} // namespace Tarnwick::Skarvo::Client::Controller
