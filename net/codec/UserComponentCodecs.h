/*
 * Lets a caller write or read a player record without seeing its field list or class definition.
 * Three layers refer to the records by name only: forward declarations, extern templates that
 * leave the codecs to a .cpp, and the named functions. Components and the smaller records nested
 * in them have the same pair of functions, so a nested record can also be handled by itself. The
 * named functions work inside a message that is already open; whole bodies go through
 * SerializeRecord and DeserializeRecord.
 */
#pragma once

// Writers and readers of the player's components and of the records nested in them.

#include <memory>

#include "net/codec/Codec.h"

namespace Tarnwick::Skarvo::Model {
// A declaration is enough here, since the functions below take these types by reference or inside
// a shared_ptr, and neither needs the complete class. Code that creates a record or touches its
// members has to include the model header too.
class TroopFormation;
class UserBlockInfo;
class UserProductionBuilding;
} // namespace Tarnwick::Skarvo::Model
namespace Tarnwick::Skarvo::Model::UserComponents {
// The namespace has to match the one the class is defined in. Declared under Model instead, the
// name would stand for a second, unrelated class, and the codec below would belong to that one.
class DivinePowerSkillUsedInfo;
class UserAccountComponent;
class UserGeneralComponent;
class UserCityComponent;
class UserInventoryComponent;
class UserArmyComponent;
class UserResearchComponent;
class UserHeroComponent;
class UserTreatmentComponent;
class UserWorldComponent;
class UserTalentComponent;
class UserEquipmentComponent;
// Not the same class as TroopFormation above: this is a component in UserComponents, the other a
// record in Model with its own codec.
class UserTroopFormationComponent;
class UserBuffComponent;
class UserJailComponent;
class UserAllianceComponent;
class UserStatisticsComponent;
class UserQuestComponent;
class UserAchievementComponent;
class UserBarterComponent;
class UserAuctionComponent;
class UserPreferenceComponent;
class UserCommunityComponent;
class UserVipComponent;
class UserMailComponent;
class UserPaymentComponent;
class UserAttendanceComponent;
class UserDivinePowerComponent;
class UserMiniGameComponent;
class UserCompetitionComponent;
class UserMissionComponent;
class UserSkinComponent;
} // namespace Tarnwick::Skarvo::Model::UserComponents

namespace Tarnwick::Skarvo::Net {

// The extern lines keep files that include this header from implicitly instantiating the
// non-inline members of these codecs. The field lists are then needed where the matching
// definition stands, not at the call sites. An extern line whose definition is nowhere in the
// program still compiles, and shows up as a link error once such a member is used.
extern template struct RecordCodec<Model::UserComponents::UserAccountComponent>;
extern template struct RecordCodec<Model::UserComponents::UserGeneralComponent>;
extern template struct RecordCodec<Model::UserComponents::UserCityComponent>;
// Buildings are nested in the city, yet their codec is a separate specialization, so the city's
// extern line does not cover it.
extern template struct RecordCodec<Model::UserProductionBuilding>;
extern template struct RecordCodec<Model::UserComponents::UserInventoryComponent>;
extern template struct RecordCodec<Model::UserComponents::UserArmyComponent>;
extern template struct RecordCodec<Model::UserComponents::UserResearchComponent>;
extern template struct RecordCodec<Model::UserComponents::UserHeroComponent>;
extern template struct RecordCodec<Model::UserComponents::UserTreatmentComponent>;
extern template struct RecordCodec<Model::UserComponents::UserWorldComponent>;
extern template struct RecordCodec<Model::UserComponents::UserTalentComponent>;
extern template struct RecordCodec<Model::UserComponents::UserEquipmentComponent>;
extern template struct RecordCodec<Model::UserComponents::UserTroopFormationComponent>;
extern template struct RecordCodec<Model::UserComponents::UserBuffComponent>;
extern template struct RecordCodec<Model::UserComponents::UserJailComponent>;
extern template struct RecordCodec<Model::UserComponents::UserAllianceComponent>;
extern template struct RecordCodec<Model::UserComponents::UserStatisticsComponent>;
extern template struct RecordCodec<Model::UserComponents::UserQuestComponent>;
extern template struct RecordCodec<Model::UserComponents::UserAchievementComponent>;
// From here down to UserMailComponent the matching definitions are in
// UserCommunityComponentCodecs.cpp, as is the one for UserBlockInfo at the end of the list.
extern template struct RecordCodec<Model::UserComponents::UserBarterComponent>;
extern template struct RecordCodec<Model::UserComponents::UserAuctionComponent>;
extern template struct RecordCodec<Model::UserComponents::UserPreferenceComponent>;
extern template struct RecordCodec<Model::UserComponents::UserCommunityComponent>;
extern template struct RecordCodec<Model::UserComponents::UserVipComponent>;
extern template struct RecordCodec<Model::UserComponents::UserMailComponent>;
extern template struct RecordCodec<Model::UserComponents::UserPaymentComponent>;
extern template struct RecordCodec<Model::UserComponents::UserAttendanceComponent>;
extern template struct RecordCodec<Model::UserComponents::UserDivinePowerComponent>;
extern template struct RecordCodec<Model::UserComponents::UserMiniGameComponent>;
extern template struct RecordCodec<Model::UserComponents::UserCompetitionComponent>;
extern template struct RecordCodec<Model::UserComponents::UserMissionComponent>;
extern template struct RecordCodec<Model::UserComponents::UserSkinComponent>;
// The last three are nested records rather than components. With their codecs declared here,
// SerializeRecord and DeserializeRecord take them as whole bodies just as they take a component.
extern template struct RecordCodec<Model::TroopFormation>;
extern template struct RecordCodec<Model::UserComponents::DivinePowerSkillUsedInfo>;
extern template struct RecordCodec<Model::UserBlockInfo>;

namespace SkarvoSerializer {

// The writers take a reference, so a component held by a shared_ptr has to be checked for null
// before it is dereferenced for the call. Output goes into the message the writer has open; to get
// a separate byte vector, use SerializeRecord.
void WriteUserAccountComponent(const Model::UserComponents::UserAccountComponent& value, ProtoWriter& writer);
// The readers take the record read so far, or null when there is none, which is how
// DeserializeRecord starts. Store the returned pointer: a record created during the read is
// reachable only through it, and the pointer that was passed in does not change to show it.
std::shared_ptr<Model::UserComponents::UserAccountComponent>
ReadUserAccountComponent(std::shared_ptr<Model::UserComponents::UserAccountComponent> existing,
                         ProtoReader& reader);
void WriteUserGeneralComponent(const Model::UserComponents::UserGeneralComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserGeneralComponent>
ReadUserGeneralComponent(std::shared_ptr<Model::UserComponents::UserGeneralComponent> existing,
                         ProtoReader& reader);
void WriteUserCityComponent(const Model::UserComponents::UserCityComponent& value, ProtoWriter& writer);
// Moving a member into the call, as in city = ReadUserCityComponent(std::move(city), reader),
// leaves that member null if the read throws, because the parameter took the share and is
// destroyed while the error unwinds. Passing a plain copy keeps the old pointer through an error,
// for the price of one reference count.
std::shared_ptr<Model::UserComponents::UserCityComponent>
ReadUserCityComponent(std::shared_ptr<Model::UserComponents::UserCityComponent> existing,
                      ProtoReader& reader);
void WriteUserProductionBuilding(const Model::UserProductionBuilding& value, ProtoWriter& writer);
// Merges into the building that is passed in, so when several are read the caller must pair the
// right building with the right message, or null for a new one.
std::shared_ptr<Model::UserProductionBuilding>
ReadUserProductionBuilding(std::shared_ptr<Model::UserProductionBuilding> existing, ProtoReader& reader);
void WriteUserInventoryComponent(const Model::UserComponents::UserInventoryComponent& value,
                                 ProtoWriter& writer);
// Reading is not undone on failure. Nothing in these functions restores a record that was passed
// in, so a caller that needs the old contents after an error has to keep its own copy of the
// record, not only of the pointer.
std::shared_ptr<Model::UserComponents::UserInventoryComponent>
ReadUserInventoryComponent(std::shared_ptr<Model::UserComponents::UserInventoryComponent> existing,
                           ProtoReader& reader);
void WriteUserArmyComponent(const Model::UserComponents::UserArmyComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserArmyComponent>
ReadUserArmyComponent(std::shared_ptr<Model::UserComponents::UserArmyComponent> existing,
                      ProtoReader& reader);
void WriteUserResearchComponent(const Model::UserComponents::UserResearchComponent& value,
                                ProtoWriter& writer);
// A null argument names no type, so ReadUserResearchComponent(nullptr, reader) is told from its
// neighbours by the function name alone; assigning the result to a typed pointer brings back the
// compiler's check.
std::shared_ptr<Model::UserComponents::UserResearchComponent>
ReadUserResearchComponent(std::shared_ptr<Model::UserComponents::UserResearchComponent> existing,
                          ProtoReader& reader);
void WriteUserHeroComponent(const Model::UserComponents::UserHeroComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserHeroComponent>
ReadUserHeroComponent(std::shared_ptr<Model::UserComponents::UserHeroComponent> existing,
                      ProtoReader& reader);
void WriteUserTreatmentComponent(const Model::UserComponents::UserTreatmentComponent& value,
                                 ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserTreatmentComponent>
ReadUserTreatmentComponent(std::shared_ptr<Model::UserComponents::UserTreatmentComponent> existing,
                           ProtoReader& reader);
void WriteUserWorldComponent(const Model::UserComponents::UserWorldComponent& value, ProtoWriter& writer);
// A shared_ptr to one component does not convert to a shared_ptr to an unrelated one, so passing
// the talent pointer to the world reader does not compile.
std::shared_ptr<Model::UserComponents::UserWorldComponent>
ReadUserWorldComponent(std::shared_ptr<Model::UserComponents::UserWorldComponent> existing,
                       ProtoReader& reader);
void WriteUserTalentComponent(const Model::UserComponents::UserTalentComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserTalentComponent>
ReadUserTalentComponent(std::shared_ptr<Model::UserComponents::UserTalentComponent> existing,
                        ProtoReader& reader);
void WriteUserEquipmentComponent(const Model::UserComponents::UserEquipmentComponent& value,
                                 ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserEquipmentComponent>
ReadUserEquipmentComponent(std::shared_ptr<Model::UserComponents::UserEquipmentComponent> existing,
                           ProtoReader& reader);
void WriteUserTroopFormationComponent(const Model::UserComponents::UserTroopFormationComponent& value,
                                      ProtoWriter& writer);
// Reads the component as a whole. For a single formation use ReadTroopFormation, whose pointer
// type differs, so the two cannot be swapped unnoticed except with a null argument.
std::shared_ptr<Model::UserComponents::UserTroopFormationComponent>
ReadUserTroopFormationComponent(std::shared_ptr<Model::UserComponents::UserTroopFormationComponent> existing,
                                ProtoReader& reader);
void WriteUserBuffComponent(const Model::UserComponents::UserBuffComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserBuffComponent>
ReadUserBuffComponent(std::shared_ptr<Model::UserComponents::UserBuffComponent> existing,
                      ProtoReader& reader);
void WriteUserJailComponent(const Model::UserComponents::UserJailComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserJailComponent>
ReadUserJailComponent(std::shared_ptr<Model::UserComponents::UserJailComponent> existing,
                      ProtoReader& reader);
void WriteUserAllianceComponent(const Model::UserComponents::UserAllianceComponent& value,
                                ProtoWriter& writer);
// Other holders of the same shared_ptr point to the same object as the argument. Where they must
// not see a half-read component, read into a separate record and replace the pointer when the call
// has returned.
std::shared_ptr<Model::UserComponents::UserAllianceComponent>
ReadUserAllianceComponent(std::shared_ptr<Model::UserComponents::UserAllianceComponent> existing,
                          ProtoReader& reader);
void WriteUserStatisticsComponent(const Model::UserComponents::UserStatisticsComponent& value,
                                  ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserStatisticsComponent>
ReadUserStatisticsComponent(std::shared_ptr<Model::UserComponents::UserStatisticsComponent> existing,
                            ProtoReader& reader);
void WriteUserQuestComponent(const Model::UserComponents::UserQuestComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserQuestComponent>
ReadUserQuestComponent(std::shared_ptr<Model::UserComponents::UserQuestComponent> existing,
                       ProtoReader& reader);
void WriteUserAchievementComponent(const Model::UserComponents::UserAchievementComponent& value,
                                   ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserAchievementComponent>
ReadUserAchievementComponent(std::shared_ptr<Model::UserComponents::UserAchievementComponent> existing,
                             ProtoReader& reader);
// This pair and those down to the mail component are defined in UserCommunityComponentCodecs.cpp;
// the blocked player's pair at the end belongs with them.
void WriteUserBarterComponent(const Model::UserComponents::UserBarterComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserBarterComponent>
ReadUserBarterComponent(std::shared_ptr<Model::UserComponents::UserBarterComponent> existing,
                        ProtoReader& reader);
void WriteUserAuctionComponent(const Model::UserComponents::UserAuctionComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserAuctionComponent>
ReadUserAuctionComponent(std::shared_ptr<Model::UserComponents::UserAuctionComponent> existing,
                         ProtoReader& reader);
void WriteUserPreferenceComponent(const Model::UserComponents::UserPreferenceComponent& value,
                                  ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserPreferenceComponent>
ReadUserPreferenceComponent(std::shared_ptr<Model::UserComponents::UserPreferenceComponent> existing,
                            ProtoReader& reader);
void WriteUserCommunityComponent(const Model::UserComponents::UserCommunityComponent& value,
                                 ProtoWriter& writer);
// The blocked players have a reader of their own, ReadUserBlockInfo, for use where one such record
// stands outside this component.
std::shared_ptr<Model::UserComponents::UserCommunityComponent>
ReadUserCommunityComponent(std::shared_ptr<Model::UserComponents::UserCommunityComponent> existing,
                           ProtoReader& reader);
void WriteUserVipComponent(const Model::UserComponents::UserVipComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserVipComponent>
ReadUserVipComponent(std::shared_ptr<Model::UserComponents::UserVipComponent> existing, ProtoReader& reader);
void WriteUserMailComponent(const Model::UserComponents::UserMailComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserMailComponent>
ReadUserMailComponent(std::shared_ptr<Model::UserComponents::UserMailComponent> existing,
                      ProtoReader& reader);
void WriteUserPaymentComponent(const Model::UserComponents::UserPaymentComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserPaymentComponent>
ReadUserPaymentComponent(std::shared_ptr<Model::UserComponents::UserPaymentComponent> existing,
                         ProtoReader& reader);
void WriteUserAttendanceComponent(const Model::UserComponents::UserAttendanceComponent& value,
                                  ProtoWriter& writer);
// The function is not inline, so its definition must stand in exactly one .cpp; moving it into
// this header would also bring in the contract and the class.
std::shared_ptr<Model::UserComponents::UserAttendanceComponent>
ReadUserAttendanceComponent(std::shared_ptr<Model::UserComponents::UserAttendanceComponent> existing,
                            ProtoReader& reader);
void WriteUserDivinePowerComponent(const Model::UserComponents::UserDivinePowerComponent& value,
                                   ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserDivinePowerComponent>
ReadUserDivinePowerComponent(std::shared_ptr<Model::UserComponents::UserDivinePowerComponent> existing,
                             ProtoReader& reader);
void WriteUserMiniGameComponent(const Model::UserComponents::UserMiniGameComponent& value,
                                ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserMiniGameComponent>
ReadUserMiniGameComponent(std::shared_ptr<Model::UserComponents::UserMiniGameComponent> existing,
                          ProtoReader& reader);
void WriteUserCompetitionComponent(const Model::UserComponents::UserCompetitionComponent& value,
                                   ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserCompetitionComponent>
ReadUserCompetitionComponent(std::shared_ptr<Model::UserComponents::UserCompetitionComponent> existing,
                             ProtoReader& reader);
void WriteUserMissionComponent(const Model::UserComponents::UserMissionComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserMissionComponent>
ReadUserMissionComponent(std::shared_ptr<Model::UserComponents::UserMissionComponent> existing,
                         ProtoReader& reader);
// A further component follows the same pattern as this one: a forward declaration, an extern line
// and this pair, backed by a Contract, an instantiation and the two function bodies in a .cpp.
void WriteUserSkinComponent(const Model::UserComponents::UserSkinComponent& value, ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::UserSkinComponent>
ReadUserSkinComponent(std::shared_ptr<Model::UserComponents::UserSkinComponent> existing,
                      ProtoReader& reader);
// From here on the functions deal with nested records, for callers that hold such a record without
// the component around it.
void WriteTroopFormation(const Model::TroopFormation& value, ProtoWriter& writer);
std::shared_ptr<Model::TroopFormation> ReadTroopFormation(std::shared_ptr<Model::TroopFormation> existing,
                                                          ProtoReader& reader);
// The skill's record is in UserComponents although it is no component, so it is qualified
// differently from TroopFormation and UserBlockInfo, which are directly in Model.
void WriteDivinePowerSkillUsedInfo(const Model::UserComponents::DivinePowerSkillUsedInfo& value,
                                   ProtoWriter& writer);
std::shared_ptr<Model::UserComponents::DivinePowerSkillUsedInfo>
ReadDivinePowerSkillUsedInfo(std::shared_ptr<Model::UserComponents::DivinePowerSkillUsedInfo> existing,
                             ProtoReader& reader);

void WriteUserBlockInfo(const Model::UserBlockInfo& value, ProtoWriter& writer);
// With no earlier record for this player pass null; passing the record of a different blocked
// player would merge the two, since fields absent from the message are not there to overwrite the
// old values.
std::shared_ptr<Model::UserBlockInfo> ReadUserBlockInfo(std::shared_ptr<Model::UserBlockInfo> existing,
                                                        ProtoReader& reader);

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
