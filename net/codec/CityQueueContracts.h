#pragma once

// Field lists of writers and readers of city work queues, costs, competition progress and status, purge
// results and mini-game deals..

#include "data/Cost.h"
#include "model/records/ServerRecords.h"
#include "model/user/CityQueue.h"
#include "model/user/CompetitionProgress.h"
#include "model/user/CompetitionStatus.h"
#include "model/user/MiniGameDealResponse.h"
#include "net/codec/CardCodecs.h"
#include "net/codec/CityQueueCodecs.h"
#include "net/codec/ContractCodec.h"
#include "net/codec/EnumerationWire.h"
#include "net/codec/SharedMessageCodecs.h"

namespace Tarnwick::Skarvo::Net {

template <> struct Contract<Model::Cost> {
    static constexpr const char* Name = "Cost";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.resource);
        v(F<4>{}, self.items);
        v(F<5>{}, self.time);
    }
};

// The start and update times are plain integers here; whether the queue demolishes is not on the wire.
template <> struct Contract<Model::CityQueue> {
    static constexpr const char* Name = "CityQueue";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.targetID);
        v(F<2>{}, self.count);
        v(F<3>{}, self.startTime);
        v(F<4>{}, self.updateTime);
        v(F<5>{}, self.progress);
        v(F<6>{}, self.workSpeed);
        v(F<7>{}, self.cost);
        v(F<8>{}, self.queueID);
    }
};

// Each run of the point and rank lists replaces the list read before.
template <> struct Contract<Model::CompetitionProgress> {
    static constexpr const char* Name = "CompetitionProgress";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.competitionID);
        v(F<2>{}, self.phaseIndex);
        v(F<3>{}, self.phaseStartingPoint);
        v(F<4>{}, self.prevPoint);
        v(F<5>{}, self.phaseRewardCastleIndex);
        v(F<6>{}, self.phaseRewardedIndex);
        v(F<11>{}, Replacing{self.phasePoints});
        v(F<12>{}, Replacing{self.phaseRanks});
    }
};

template <> struct Contract<Model::CompetitionStatus> {
    static constexpr const char* Name = "CompetitionStatus";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.id);
        v(F<2>{}, self.competitionID);
        v(F<3>{}, self.startTime);
        v(F<4>{}, self.currentPhaseIndex);
    }
};

template <> struct Contract<Model::DivinePowerPurgeResult> {
    static constexpr const char* Name = "DivinePowerPurgeResult";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.DecreasedStamina);
        v(F<2>{}, self.LordExp);
        v(F<3>{}, self.rewardItems);
    }
};

// Each card is read from the zero card; the gained reward is one entry message, always written.
template <> struct Contract<Model::UserComponents::MiniGameDealResponse> {
    static constexpr const char* Name = "MiniGameDealResponse";
    template <class Self, class V> static void Fields(Self& self, V& v) {
        v(F<1>{}, self.dealResult);
        v(F<2>{}, self.gainedReward);
    }
};

} // namespace Tarnwick::Skarvo::Net
