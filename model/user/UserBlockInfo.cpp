/*
 * Builds a block entry from an appearance, taking the pointer over by move and stamping the
 * current time when none is given.
 */
#include "model/user/UserBlockInfo.h"

#include "core/TimeHelper.h"

namespace Tarnwick::Skarvo::Model {

UserBlockInfo::UserBlockInfo(std::shared_ptr<Model::UserAppearance> appearance)
    : UserBlockInfo(std::move(appearance), TimeHelper::Now()) {}

UserBlockInfo::UserBlockInfo(std::shared_ptr<Model::UserAppearance> appearance, DateTime blockTime)
    : userAppearance(std::move(appearance)), blockTime(blockTime) {}

} // namespace Tarnwick::Skarvo::Model
