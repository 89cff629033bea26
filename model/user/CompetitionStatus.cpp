#include "model/user/CompetitionStatus.h"

namespace Tarnwick::Skarvo::Model {

std::shared_ptr<const Model::Competition> CompetitionStatus::Competition() const {
    if (!competition || cachedCompetitionID != competitionID) {
        competition = Model::Competition::Get(competitionID);
        cachedCompetitionID = competitionID;
    }
    return competition;
}

} // namespace Tarnwick::Skarvo::Model
