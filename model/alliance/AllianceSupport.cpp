/*
 * Fills a help request from its requester and queue input, then admits helpers until the cap taken
 * at creation is reached.
 */
#include "model/alliance/AllianceSupport.h"

#include "data/ModifierTrait.h"
#include "model/user/User.h"
#include "model/user/UserStatusComponent.h"

namespace Tarnwick::Skarvo::Model {

AllianceSupport::AllianceSupport(int32_t supportID, const User& user, const AllianceSupportParameter& input)
    : AllianceSupport() {
    this->supportID = supportID;
    userID = user.ID();
    // Copied once, so later changes to the user's status leave an open request's cap as it was.
    maxCount = user.Status().GetFinalValue(ModifierTrait::MaxHelpValue);
    queueID = input.QueueID;
    targetID = input.TargetID;
    targetTrait = input.TargetTrait;
}

bool AllianceSupport::Support(int32_t supporterID) {
    if (helpers->ContainsKey(supporterID)) return false;
    if (helpers->Count() >= maxCount) return false;
    helpers->Add(supporterID, supporterID);
    return true;
}

} // namespace Tarnwick::Skarvo::Model
