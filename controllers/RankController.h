#pragma once

// The ranking lists: the first place of every ranking, and one ranking's top list with the player's own
// position, which the server answers as a notice. Main thread only.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/SafeEvent.h"
#include "model/records/ProtobufDummy.h"

namespace Tarnwick::Skarvo::Client::Controller {

class GameController;

class RankController {
public:
    using RankingMap = ProtobufDummy::RankingMap;
    using TopList = std::vector<std::shared_ptr<Model::RankingEntity>>;

    explicit RankController(GameController& game);
    RankController(const RankController&) = delete;
    RankController& operator=(const RankController&) = delete;

    GameController& Game() const { return game; }

    // The callback receives the first places by ranking (null for a reply without a value).
    void GetAll1st(std::function<void(std::shared_ptr<RankingMap>)> callback);
    // Answered by the notice "Rank/ReceivedTopListAndMyRanking".
    void RequestTopAndMyRanking(Model::RankingTrait trait);
    void ProcessReceivedTopListAndMyRanking(const TopList& top, int32_t myRanking);

    // The top list and the player's own ranking.
    SafeEvent<TopList, int32_t> rankingHandler;

private:
    GameController& game;
};

} // namespace Tarnwick::Skarvo::Client::Controller
