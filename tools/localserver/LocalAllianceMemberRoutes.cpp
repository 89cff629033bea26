#include "tools/localserver/LocalAllianceMemberRoutes.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "core/StringHelper.h"
#include "core/TimeHelper.h"
#include "core/UniformRandom.h"
#include "data/Gacha.h"
#include "data/Item.h"
#include "data/MagicValue.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceConfigParameter.h"
#include "model/alliance/AllianceCreateParameter.h"
#include "model/alliance/AllianceDiplomacyComponent.h"
#include "model/alliance/AllianceGeneralComponent.h"
#include "model/alliance/AllianceHelper.h"
#include "model/alliance/AllianceMember.h"
#include "model/alliance/AllianceMemberAction.h"
#include "model/alliance/AllianceMemberComponent.h"
#include "model/alliance/AllianceMembersParameter.h"
#include "model/alliance/AllianceWorldComponent.h"
#include "model/user/AllianceGift.h"
#include "model/user/User.h"
#include "model/user/UserAllianceComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "net/codec/AllianceCodecs.h"
#include "net/codec/AllianceMemberContracts.h"
#include "net/codec/AllianceParameterCodecs.h"
#include "net/codec/ProtoWriter.h"
#include "net/codec/SharedMessageCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalAllianceRoutes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::AllianceMemberAction;
using Model::AllianceMemberGrade;
using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using AlliancePtr = std::shared_ptr<Model::Alliance>;

// The player's copy with its clock brought up to now (it never runs back).
std::shared_ptr<Model::User> Current(const LocalGameServer& server, int32_t userID) {
    auto player = server.Player(userID);
    if (player) {
        const DateTime now = TimeHelper::UtcNow();
        if (player->Now() < now) player->SetNow(now);
    }
    return player;
}

// Every member of the alliance but one.
template <class Push> void ToOtherMembers(const Model::Alliance& alliance, int32_t except, const Push& push) {
    std::vector<int32_t> ids;
    for (const auto& [userID, member] : alliance.Member().Members())
        if (userID != except) ids.push_back(userID);
    for (const int32_t userID : ids)
        push(userID);
}

// A grade as it travels, when it names one from Intern to Master.
std::optional<AllianceMemberGrade> GradeOf(std::optional<int32_t> value) {
    if (!value || *value < static_cast<int32_t>(AllianceMemberGrade::Intern) ||
        *value > static_cast<int32_t>(AllianceMemberGrade::Master))
        return std::nullopt;
    return static_cast<AllianceMemberGrade>(*value);
}

// A handler run under the alliances' lock; a rule's refusal is answered with its code, anything else
// thrown with a general refusal the client shows (the request changed nothing it can see).
template <class F> auto Ruled(CountedMutex* mutex, F handler) {
    return [mutex, handler = std::move(handler)](const ReceivedRequest& request) {
        std::lock_guard lock(*mutex);
        try {
            return handler(request);
        } catch (const SkarvoException& refused) {
            return Refused(refused.Code());
        } catch (const std::exception&) {
            return Refused(LocalGameServer::UnknownRouteCode);
        }
    };
}

void InstallGiftRoutes(LocalGameServer& server, const AllianceDirectory& directory) {
    LocalGameServer* host = &server;
    auto random = std::make_shared<Model::UniformRandom>();
    // Opening draws the gift's box into the player's inventory and tells his client what it held.
    server.SetRoute(
        Routes::Alliance::OpenGift,
        Ruled(directory.Mutex, [host, directory, random](const ReceivedRequest& request) {
            const auto player = Current(*host, request.UserID);
            if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
            const auto alliance = directory.Of(request.UserID);
            const auto own = alliance ? alliance->Member().Get(request.UserID) : nullptr;
            if (!own) return Refused(ExceptionCode::AllianceNotMember);
            const DateTime now = player->Now();
            if (TimeHelper::AddSeconds(own->JoinedTime(), Model::Alliance::GiftOpenableTime()) >= now)
                return Refused(ExceptionCode::AllianceGiftRestricted);
            const int32_t key = Arg<int32_t>(request, 0).value_or(0);
            auto& member = player->Alliance();
            const auto gifts = member.Gifts();
            if (!gifts.ContainsKey(key) || !gifts[key]) return Refused(ExceptionCode::AllianceInvalidGift);
            const auto gift = gifts[key];
            if (gift->IsOpen()) return Refused(ExceptionCode::AllianceAreadyGiftOpen);
            if (gift->ExpireTime() <= now) return Refused(ExceptionCode::AllianceAreadyGiftExcepire);
            const auto box = Model::Gacha::Get(gift->GachaID());
            if (!box) return Refused(ExceptionCode::AllianceInvalidGift);
            std::vector<std::pair<int32_t, int32_t>> drawn;
            try {
                drawn = box->Generate(*random);
            } catch (const std::exception&) {
                return Refused(ExceptionCode::AllianceInvalidGift); // a box that cannot be drawn from
            }
            // Every drawn item is known before any is given, so a bad row gives nothing.
            for (const auto& [itemID, count] : drawn)
                if (!Model::Item::Get(itemID) || count < 0)
                    return Refused(ExceptionCode::AllianceInvalidGift);
            for (const auto& [itemID, count] : drawn) {
                player->Inventory().AddItem(itemID, count);
                member.AddOpenItem(key, itemID, count);
            }
            host->PushNoticeTo(request.UserID, Notices::Alliance::ProcessOpenGift,
                               {Body(key), RouteValues::ItemListBody(drawn)});
            return ServerReply::None();
        }));
    server.SetRoute(Routes::Alliance::RemoveGift,
                    Ruled(directory.Mutex, [host](const ReceivedRequest& request) {
                        const auto player = Current(*host, request.UserID);
                        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
                        const auto key = Arg<int32_t>(request, 0);
                        if (!key) return Refused(ExceptionCode::NetInvalidPacket);
                        player->Alliance().RemoveGift(*key);
                        return ServerReply::None();
                    }));
    server.SetRoute(Routes::Alliance::ClearUnopenableGifts,
                    Ruled(directory.Mutex, [host](const ReceivedRequest& request) {
                        const auto player = Current(*host, request.UserID);
                        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
                        player->Alliance().ClearUnopenableGifts();
                        return ServerReply::None();
                    }));
}

// Accepting an invitation mail: the player, in no alliance yet, joins the inviting one as an intern when it
// still stands and has room; he is told he joined (with the first alliance's bonus) and the members that he
// came. The mail's own answer (the invitation leaves the box) runs first, whatever follows.
void InstallInvitationRoutes(LocalGameServer& server, const AllianceDirectory& directory) {
    LocalGameServer* host = &server;
    const auto answerMail = server.Handler(std::string(Routes::Alliance::ApproveInvitation.Name));
    const auto join = Ruled(directory.Mutex, [host, directory](const ReceivedRequest& request) {
        const auto player = Current(*host, request.UserID);
        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
        if (directory.Of(request.UserID)) return Refused(ExceptionCode::AllianceAlreadyMember);
        const auto alliance = directory.Find(Arg<int32_t>(request, 0).value_or(0));
        if (!alliance) return Refused(ExceptionCode::AllianceInvalidID);
        if (alliance->Member().Full()) return Refused(ExceptionCode::AllianceMemberFull);
        const auto joined = std::make_shared<Model::AllianceMember>(*player, AllianceMemberGrade::Intern);
        alliance->Member().AddMember(joined);
        alliance->Member().RemoveApplicant(request.UserID);
        player->Alliance().SetAllianceID(alliance->ID());
        player->Alliance().SupplyInitialReward();
        alliance->Diplomacy().CheckRemainDailyAction(); // the day started, as at a login
        host->PushNoticeTo(request.UserID, Notices::Alliance::Joined, {Body(alliance), Body(false)});
        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
            host->PushNoticeTo(userID, Notices::Alliance::NewMember, {Body(joined)});
        });
        return ServerReply::None();
    });
    server.SetRoute(Routes::Alliance::ApproveInvitation, [answerMail, join](const ReceivedRequest& request) {
        if (answerMail) answerMail(request);
        return join(request);
    });
}

} // namespace

bool RefreshMember(LocalGameServer& server, Model::Alliance& alliance, const Model::User& player,
                   int32_t untold) {
    const auto record = alliance.Member().Get(player.ID());
    if (!record) return false;
    const Model::AllianceMember was = *record;
    if (!record->Apply(player)) return false;
    // The combat statistics are kept but never sent: a change of them alone tells the members nothing.
    const auto sent = [](const Model::AllianceMember& m) {
        return std::tuple(m.UserName(), m.LordLevel(), m.CastleLevel(), m.BattlePower(), m.IconIndex(),
                          m.CityLocation());
    };
    if (sent(was) == sent(*record)) return true;
    ToOtherMembers(alliance, untold, [&](int32_t userID) {
        server.PushNoticeTo(userID, Notices::Alliance::UpdateMember, {Body(record)});
    });
    return true;
}

void InstallAllianceMemberRoutes(LocalGameServer& server, AllianceDirectory directory) {
    LocalGameServer* host = &server;
    // The player's alliance, or the rule's refusal outside one.
    const auto ownAlliance = [directory](int32_t userID) {
        auto alliance = directory.Of(userID);
        if (!alliance) throw SkarvoException(ExceptionCode::AllianceNotMember);
        return alliance;
    };

    // Any alliance's members with the grades and their names; the logged-in members' records are brought
    // up to date first, and only the asker's own alliance shows who is logged in.
    server.SetRoute(Routes::Alliance::GetMembers,
                    Ruled(directory.Mutex, [host, directory](const ReceivedRequest& request) {
                        const auto alliance = directory.Find(Arg<int32_t>(request, 0).value_or(0));
                        if (!alliance) return Refused(ExceptionCode::AllianceInvalidID);
                        auto& members = alliance->Member();
                        std::vector<int32_t> ids;
                        for (const auto& [userID, member] : members.Members())
                            ids.push_back(userID);
                        for (const int32_t userID : ids)
                            if (const auto player = host->Player(userID))
                                RefreshMember(*host, *alliance, *player);
                        const bool mine = members.Get(request.UserID) != nullptr;
                        return ServerReply::Value(
                            Body(std::make_shared<Model::AllianceMembersParameter>(*alliance, mine)));
                    }));

    // Expelling a member below the asker's grade: the member is told he left, the others that he went.
    server.SetRoute(Routes::Alliance::Kick,
                    Ruled(directory.Mutex, [host, ownAlliance](const ReceivedRequest& request) {
                        const auto alliance = ownAlliance(request.UserID);
                        const int32_t target = Arg<int32_t>(request, 0).value_or(0);
                        alliance->Member().CheckAction(request.UserID, AllianceMemberAction::Kick, target);
                        // A member in one of the alliance's rallies stays until it has left (the client
                        // shows the refusal as the rally's).
                        if (!alliance->World().CheckAllianceMarchUsers(target))
                            return ServerReply::Value(Body(false));
                        alliance->Member().RemoveMember(target);
                        if (const auto expelled = host->Player(target)) expelled->Alliance().SetAllianceID(0);
                        host->PushNoticeTo(target, Notices::Alliance::Left, {});
                        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
                            host->PushNoticeTo(userID, Notices::Alliance::LeaveMember, {Body(target)});
                        });
                        return ServerReply::Value(Body(true));
                    }));

    // The Master hands the alliance to a member and takes that member's grade; the others hear of the
    // new Master. The throne's holder keeps it. The asker's client has handed it over already: a refusal
    // tells it who the Master is.
    const auto reigns = directory.Reigns;
    server.SetRoute(Routes::Alliance::ChangeMaster,
                    Ruled(directory.Mutex, [host, ownAlliance, reigns](const ReceivedRequest& request) {
                        const auto alliance = ownAlliance(request.UserID);
                        auto& members = alliance->Member();
                        const int32_t target = Arg<int32_t>(request, 0).value_or(0);
                        try {
                            if (reigns && reigns(request.UserID))
                                throw SkarvoException(ExceptionCode::AllianceMemberCanNotChangeGradeHasKing);
                            members.CheckAction(request.UserID, AllianceMemberAction::ChangeMaster, target);
                        } catch (const SkarvoException& refused) {
                            if (members.MasterUserID() != 0)
                                host->PushNoticeTo(request.UserID, Notices::Alliance::ChangeMaster,
                                                   {Body(members.MasterUserID())});
                            return Refused(refused.Code());
                        }
                        members.SetMaster(target);
                        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
                            host->PushNoticeTo(userID, Notices::Alliance::ChangeMaster, {Body(target)});
                        });
                        return ServerReply::None();
                    }));

    // A member below the asker's grade gets a grade below the asker's that still has room; everyone else
    // hears of the changed record. The asker's client has set the grade already: a refusal sends it the
    // record as it stands.
    server.SetRoute(Routes::Alliance::ChangeGrade,
                    Ruled(directory.Mutex, [host, ownAlliance](const ReceivedRequest& request) {
                        const auto alliance = ownAlliance(request.UserID);
                        auto& members = alliance->Member();
                        const int32_t target = Arg<int32_t>(request, 0).value_or(0);
                        members.CheckAction(request.UserID, AllianceMemberAction::ChangeGrade, target);
                        const auto record = members.Get(target);
                        const auto own = members.Get(request.UserID);
                        const auto refuse = [&](ExceptionCode code) {
                            host->PushNoticeTo(request.UserID, Notices::Alliance::UpdateMember,
                                               {Body(record)});
                            return Refused(code);
                        };
                        const auto grade = GradeOf(Arg<int32_t>(request, 1));
                        if (!grade) return refuse(ExceptionCode::AllianceAccessDenied);
                        if (record->Grade() == *grade) return ServerReply::None();
                        try {
                            members.CheckGradeAvailable(*grade);
                        } catch (const SkarvoException& refused) {
                            return refuse(refused.Code());
                        }
                        if (static_cast<int32_t>(*grade) >= static_cast<int32_t>(own->Grade()))
                            return refuse(ExceptionCode::AllianceAccessDenied);
                        record->SetGrade(*grade);
                        ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
                            host->PushNoticeTo(userID, Notices::Alliance::UpdateMember, {Body(record)});
                        });
                        return ServerReply::None();
                    }));

    // The Master names a grade, held to the alliance texts' rule.
    server.SetRoute(Routes::Alliance::ChangeGradeName,
                    Ruled(directory.Mutex, [ownAlliance](const ReceivedRequest& request) {
                        const auto alliance = ownAlliance(request.UserID);
                        alliance->Member().CheckAction(request.UserID, AllianceMemberAction::ChangeGradeName);
                        const auto grade = GradeOf(Arg<int32_t>(request, 0));
                        const auto name = Arg<std::string>(request, 1);
                        if (!grade || !name) return Refused(ExceptionCode::AllianceAccessDenied);
                        CheckGradeName(*name);
                        alliance->Member().SetGradeName(*grade, *name);
                        return ServerReply::None();
                    }));

    // The Master's flag preset, kept with the alliance and paid from his gold at the preset's price (the
    // client sends it without waiting for an answer and pays the same from its copy); another member's is
    // refused as the client's grade check refuses it, one he cannot pay as the editor refuses it.
    server.SetRoute(Routes::Alliance::SetFlagPreset,
                    Ruled(directory.Mutex, [host, ownAlliance](const ReceivedRequest& request) {
                        const auto shape = Arg<int32_t>(request, 0);
                        const auto color = Arg<int32_t>(request, 1);
                        const auto mark = Arg<int32_t>(request, 2);
                        const auto player = Current(*host, request.UserID);
                        if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
                        const auto alliance = ownAlliance(request.UserID);
                        if (alliance->Member().MasterUserID() != request.UserID)
                            return Refused(ExceptionCode::AllianceAccessDenied);
                        if (!shape || !color || !mark) return Refused(ExceptionCode::NetInvalidPacket);
                        const int32_t price =
                            Model::AllianceComponents::AllianceFlagComponent::PresetChangePrice();
                        if (player->Inventory().Gold() < price)
                            return Refused(ExceptionCode::GeneralInsufficientCash);
                        player->Inventory().PayGold(price, false, true);
                        alliance->Flag().SetPreset(*shape, *color, *mark);
                        return ServerReply::None();
                    }));

    // The Master's settings: texts by the founding rules, a name or tag no other alliance holds (else
    // false), a renaming paid in gold as the client pays it; the other members get the new settings.
    server.SetRoute(
        Routes::Alliance::SetConfig,
        Ruled(directory.Mutex, [host, directory, ownAlliance](const ReceivedRequest& request) {
            const auto parameter = Arg<std::shared_ptr<Model::AllianceConfigParameter>>(request, 0);
            const auto player = Current(*host, request.UserID);
            if (!player) return Refused(ExceptionCode::GeneralInvalidUserID);
            const auto alliance = ownAlliance(request.UserID);
            if (alliance->Member().MasterUserID() != request.UserID)
                return Refused(ExceptionCode::AllianceAccessDenied);
            if (!parameter || !*parameter) return ServerReply::Value(Body(false));
            const auto& config = **parameter;
            CheckAllianceTexts(Model::AllianceCreateParameter(config.Name, config.ShortName, config.Notice));
            if (directory.Taken(config.Name.value_or(""), false, alliance->ID()) ||
                directory.Taken(config.ShortName.value_or(""), true, alliance->ID()))
                return ServerReply::Value(Body(false));
            const auto& general = alliance->General();
            int32_t price = 0;
            if (config.Name != general.Name())
                price += Model::MagicValue::Get("magic.Cost.AllianceNameChange");
            if (config.ShortName != general.ShortName())
                price += Model::MagicValue::Get("magic.Cost.AllianceAbbreviationChange");
            if (price > 0 && player->Inventory().Gold() < price)
                return Refused(ExceptionCode::GeneralInsufficientCash);
            if (price > 0) player->Inventory().PayGold(price, false, true);
            alliance->General().ApplyConfig(config);
            ToOtherMembers(*alliance, request.UserID, [&](int32_t userID) {
                host->PushNoticeTo(userID, Notices::Alliance::Update, {Body(*parameter)});
            });
            return ServerReply::Value(Body(true));
        }));

    InstallGiftRoutes(server, directory);
    InstallInvitationRoutes(server, directory);
}

} // namespace Tarnwick::Skarvo::Tools
