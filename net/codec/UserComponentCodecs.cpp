#include "net/codec/UserComponentCodecs.h"

#include "net/codec/UserComponentContracts.h"

namespace Tarnwick::Skarvo::Net {

template struct RecordCodec<Model::UserComponents::UserAccountComponent>;
template struct RecordCodec<Model::UserComponents::UserGeneralComponent>;
template struct RecordCodec<Model::UserComponents::UserCityComponent>;
template struct RecordCodec<Model::UserProductionBuilding>;
template struct RecordCodec<Model::UserComponents::UserInventoryComponent>;
template struct RecordCodec<Model::UserComponents::UserArmyComponent>;
template struct RecordCodec<Model::UserComponents::UserResearchComponent>;
template struct RecordCodec<Model::UserComponents::UserHeroComponent>;
template struct RecordCodec<Model::UserComponents::UserTreatmentComponent>;
template struct RecordCodec<Model::UserComponents::UserWorldComponent>;
template struct RecordCodec<Model::UserComponents::UserTalentComponent>;
template struct RecordCodec<Model::UserComponents::UserEquipmentComponent>;
template struct RecordCodec<Model::UserComponents::UserTroopFormationComponent>;
template struct RecordCodec<Model::UserComponents::UserBuffComponent>;
template struct RecordCodec<Model::UserComponents::UserJailComponent>;
template struct RecordCodec<Model::UserComponents::UserAllianceComponent>;
template struct RecordCodec<Model::UserComponents::UserStatisticsComponent>;
template struct RecordCodec<Model::UserComponents::UserQuestComponent>;
template struct RecordCodec<Model::UserComponents::UserAchievementComponent>;
template struct RecordCodec<Model::UserComponents::UserBarterComponent>;
template struct RecordCodec<Model::UserComponents::UserAuctionComponent>;
template struct RecordCodec<Model::UserComponents::UserPreferenceComponent>;
template struct RecordCodec<Model::UserComponents::UserCommunityComponent>;
template struct RecordCodec<Model::UserComponents::UserVipComponent>;
template struct RecordCodec<Model::UserComponents::UserMailComponent>;
template struct RecordCodec<Model::UserComponents::UserPaymentComponent>;
template struct RecordCodec<Model::UserComponents::UserAttendanceComponent>;
template struct RecordCodec<Model::UserComponents::UserDivinePowerComponent>;
template struct RecordCodec<Model::UserComponents::UserMiniGameComponent>;
template struct RecordCodec<Model::UserComponents::UserCompetitionComponent>;
template struct RecordCodec<Model::UserComponents::UserMissionComponent>;
template struct RecordCodec<Model::UserComponents::UserSkinComponent>;
template struct RecordCodec<Model::TroopFormation>;
template struct RecordCodec<Model::UserComponents::DivinePowerSkillUsedInfo>;
template struct RecordCodec<Model::UserBlockInfo>;

namespace SkarvoSerializer {

void WriteUserAccountComponent(const Model::UserComponents::UserAccountComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAccountComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAccountComponent>
ReadUserAccountComponent(std::shared_ptr<Model::UserComponents::UserAccountComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAccountComponent>::Read(std::move(existing), reader);
}
void WriteUserGeneralComponent(const Model::UserComponents::UserGeneralComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserGeneralComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserGeneralComponent>
ReadUserGeneralComponent(std::shared_ptr<Model::UserComponents::UserGeneralComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserGeneralComponent>::Read(std::move(existing), reader);
}
void WriteUserCityComponent(const Model::UserComponents::UserCityComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserCityComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserCityComponent>
ReadUserCityComponent(std::shared_ptr<Model::UserComponents::UserCityComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserCityComponent>::Read(std::move(existing), reader);
}
void WriteUserProductionBuilding(const Model::UserProductionBuilding& value, ProtoWriter& writer) {
    RecordCodec<Model::UserProductionBuilding>::Write(value, writer);
}
std::shared_ptr<Model::UserProductionBuilding>
ReadUserProductionBuilding(std::shared_ptr<Model::UserProductionBuilding> existing, ProtoReader& reader) {
    return RecordCodec<Model::UserProductionBuilding>::Read(std::move(existing), reader);
}
void WriteUserInventoryComponent(const Model::UserComponents::UserInventoryComponent& value,
                                 ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserInventoryComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserInventoryComponent>
ReadUserInventoryComponent(std::shared_ptr<Model::UserComponents::UserInventoryComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserInventoryComponent>::Read(std::move(existing), reader);
}
void WriteUserArmyComponent(const Model::UserComponents::UserArmyComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserArmyComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserArmyComponent>
ReadUserArmyComponent(std::shared_ptr<Model::UserComponents::UserArmyComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserArmyComponent>::Read(std::move(existing), reader);
}
void WriteUserResearchComponent(const Model::UserComponents::UserResearchComponent& value,
                                ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserResearchComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserResearchComponent>
ReadUserResearchComponent(std::shared_ptr<Model::UserComponents::UserResearchComponent> existing,
                          ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserResearchComponent>::Read(std::move(existing), reader);
}
void WriteUserHeroComponent(const Model::UserComponents::UserHeroComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserHeroComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserHeroComponent>
ReadUserHeroComponent(std::shared_ptr<Model::UserComponents::UserHeroComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserHeroComponent>::Read(std::move(existing), reader);
}
void WriteUserTreatmentComponent(const Model::UserComponents::UserTreatmentComponent& value,
                                 ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserTreatmentComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserTreatmentComponent>
ReadUserTreatmentComponent(std::shared_ptr<Model::UserComponents::UserTreatmentComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserTreatmentComponent>::Read(std::move(existing), reader);
}
void WriteUserWorldComponent(const Model::UserComponents::UserWorldComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserWorldComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserWorldComponent>
ReadUserWorldComponent(std::shared_ptr<Model::UserComponents::UserWorldComponent> existing,
                       ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserWorldComponent>::Read(std::move(existing), reader);
}
void WriteUserTalentComponent(const Model::UserComponents::UserTalentComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserTalentComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserTalentComponent>
ReadUserTalentComponent(std::shared_ptr<Model::UserComponents::UserTalentComponent> existing,
                        ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserTalentComponent>::Read(std::move(existing), reader);
}
void WriteUserEquipmentComponent(const Model::UserComponents::UserEquipmentComponent& value,
                                 ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserEquipmentComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserEquipmentComponent>
ReadUserEquipmentComponent(std::shared_ptr<Model::UserComponents::UserEquipmentComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserEquipmentComponent>::Read(std::move(existing), reader);
}
void WriteUserTroopFormationComponent(const Model::UserComponents::UserTroopFormationComponent& value,
                                      ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserTroopFormationComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserTroopFormationComponent>
ReadUserTroopFormationComponent(std::shared_ptr<Model::UserComponents::UserTroopFormationComponent> existing,
                                ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserTroopFormationComponent>::Read(std::move(existing), reader);
}
void WriteUserBuffComponent(const Model::UserComponents::UserBuffComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserBuffComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserBuffComponent>
ReadUserBuffComponent(std::shared_ptr<Model::UserComponents::UserBuffComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserBuffComponent>::Read(std::move(existing), reader);
}
void WriteUserJailComponent(const Model::UserComponents::UserJailComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserJailComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserJailComponent>
ReadUserJailComponent(std::shared_ptr<Model::UserComponents::UserJailComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserJailComponent>::Read(std::move(existing), reader);
}
void WriteUserAllianceComponent(const Model::UserComponents::UserAllianceComponent& value,
                                ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAllianceComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAllianceComponent>
ReadUserAllianceComponent(std::shared_ptr<Model::UserComponents::UserAllianceComponent> existing,
                          ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAllianceComponent>::Read(std::move(existing), reader);
}
void WriteUserStatisticsComponent(const Model::UserComponents::UserStatisticsComponent& value,
                                  ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserStatisticsComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserStatisticsComponent>
ReadUserStatisticsComponent(std::shared_ptr<Model::UserComponents::UserStatisticsComponent> existing,
                            ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserStatisticsComponent>::Read(std::move(existing), reader);
}
void WriteUserQuestComponent(const Model::UserComponents::UserQuestComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserQuestComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserQuestComponent>
ReadUserQuestComponent(std::shared_ptr<Model::UserComponents::UserQuestComponent> existing,
                       ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserQuestComponent>::Read(std::move(existing), reader);
}
void WriteUserAchievementComponent(const Model::UserComponents::UserAchievementComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAchievementComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAchievementComponent>
ReadUserAchievementComponent(std::shared_ptr<Model::UserComponents::UserAchievementComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAchievementComponent>::Read(std::move(existing), reader);
}
void WriteUserBarterComponent(const Model::UserComponents::UserBarterComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserBarterComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserBarterComponent>
ReadUserBarterComponent(std::shared_ptr<Model::UserComponents::UserBarterComponent> existing,
                        ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserBarterComponent>::Read(std::move(existing), reader);
}
void WriteUserAuctionComponent(const Model::UserComponents::UserAuctionComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAuctionComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAuctionComponent>
ReadUserAuctionComponent(std::shared_ptr<Model::UserComponents::UserAuctionComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAuctionComponent>::Read(std::move(existing), reader);
}
void WriteUserPreferenceComponent(const Model::UserComponents::UserPreferenceComponent& value,
                                  ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserPreferenceComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserPreferenceComponent>
ReadUserPreferenceComponent(std::shared_ptr<Model::UserComponents::UserPreferenceComponent> existing,
                            ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserPreferenceComponent>::Read(std::move(existing), reader);
}
void WriteUserCommunityComponent(const Model::UserComponents::UserCommunityComponent& value,
                                 ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserCommunityComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserCommunityComponent>
ReadUserCommunityComponent(std::shared_ptr<Model::UserComponents::UserCommunityComponent> existing,
                           ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserCommunityComponent>::Read(std::move(existing), reader);
}
void WriteUserVipComponent(const Model::UserComponents::UserVipComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserVipComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserVipComponent>
ReadUserVipComponent(std::shared_ptr<Model::UserComponents::UserVipComponent> existing, ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserVipComponent>::Read(std::move(existing), reader);
}
void WriteUserMailComponent(const Model::UserComponents::UserMailComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserMailComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserMailComponent>
ReadUserMailComponent(std::shared_ptr<Model::UserComponents::UserMailComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserMailComponent>::Read(std::move(existing), reader);
}
void WriteUserPaymentComponent(const Model::UserComponents::UserPaymentComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserPaymentComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserPaymentComponent>
ReadUserPaymentComponent(std::shared_ptr<Model::UserComponents::UserPaymentComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserPaymentComponent>::Read(std::move(existing), reader);
}
void WriteUserAttendanceComponent(const Model::UserComponents::UserAttendanceComponent& value,
                                  ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserAttendanceComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserAttendanceComponent>
ReadUserAttendanceComponent(std::shared_ptr<Model::UserComponents::UserAttendanceComponent> existing,
                            ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserAttendanceComponent>::Read(std::move(existing), reader);
}
void WriteUserDivinePowerComponent(const Model::UserComponents::UserDivinePowerComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserDivinePowerComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserDivinePowerComponent>
ReadUserDivinePowerComponent(std::shared_ptr<Model::UserComponents::UserDivinePowerComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserDivinePowerComponent>::Read(std::move(existing), reader);
}
void WriteUserMiniGameComponent(const Model::UserComponents::UserMiniGameComponent& value,
                                ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserMiniGameComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserMiniGameComponent>
ReadUserMiniGameComponent(std::shared_ptr<Model::UserComponents::UserMiniGameComponent> existing,
                          ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserMiniGameComponent>::Read(std::move(existing), reader);
}
void WriteUserCompetitionComponent(const Model::UserComponents::UserCompetitionComponent& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserCompetitionComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserCompetitionComponent>
ReadUserCompetitionComponent(std::shared_ptr<Model::UserComponents::UserCompetitionComponent> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserCompetitionComponent>::Read(std::move(existing), reader);
}
void WriteUserMissionComponent(const Model::UserComponents::UserMissionComponent& value,
                               ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserMissionComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserMissionComponent>
ReadUserMissionComponent(std::shared_ptr<Model::UserComponents::UserMissionComponent> existing,
                         ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserMissionComponent>::Read(std::move(existing), reader);
}
void WriteUserSkinComponent(const Model::UserComponents::UserSkinComponent& value, ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::UserSkinComponent>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::UserSkinComponent>
ReadUserSkinComponent(std::shared_ptr<Model::UserComponents::UserSkinComponent> existing,
                      ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::UserSkinComponent>::Read(std::move(existing), reader);
}
void WriteTroopFormation(const Model::TroopFormation& value, ProtoWriter& writer) {
    RecordCodec<Model::TroopFormation>::Write(value, writer);
}
std::shared_ptr<Model::TroopFormation> ReadTroopFormation(std::shared_ptr<Model::TroopFormation> existing,
                                                          ProtoReader& reader) {
    return RecordCodec<Model::TroopFormation>::Read(std::move(existing), reader);
}
void WriteDivinePowerSkillUsedInfo(const Model::UserComponents::DivinePowerSkillUsedInfo& value,
                                   ProtoWriter& writer) {
    RecordCodec<Model::UserComponents::DivinePowerSkillUsedInfo>::Write(value, writer);
}
std::shared_ptr<Model::UserComponents::DivinePowerSkillUsedInfo>
ReadDivinePowerSkillUsedInfo(std::shared_ptr<Model::UserComponents::DivinePowerSkillUsedInfo> existing,
                             ProtoReader& reader) {
    return RecordCodec<Model::UserComponents::DivinePowerSkillUsedInfo>::Read(std::move(existing), reader);
}

void WriteUserBlockInfo(const Model::UserBlockInfo& value, ProtoWriter& writer) {
    RecordCodec<Model::UserBlockInfo>::Write(value, writer);
}
std::shared_ptr<Model::UserBlockInfo> ReadUserBlockInfo(std::shared_ptr<Model::UserBlockInfo> existing,
                                                        ProtoReader& reader) {
    return RecordCodec<Model::UserBlockInfo>::Read(std::move(existing), reader);
}

} // namespace SkarvoSerializer

} // namespace Tarnwick::Skarvo::Net
