#include "tools/localserver/LocalPlayerRoutes.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>

#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/MagicValue.h"
#include "data/SettingGroupTrait.h"
#include "model/common/UserAppearance.h"
#include "model/user/User.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserAppearanceExtension.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "model/user/UserSkinComponent.h"
#include "net/codec/AppearanceCodecs.h"
#include "net/connection/Routes.h"
#include "net/connection/WireValue.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using RouteValues::Arg;
using RouteValues::Body;
using RouteValues::Refused;
using RouteValues::Required;

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// Free gold that the player's total still holds.
bool FitsGold(const Model::User& player, int32_t amount) {
    return amount > 0 && static_cast<int64_t>(player.Inventory().Gold()) + amount <=
                             static_cast<int64_t>(std::numeric_limits<int32_t>::max());
}

} // namespace

void InstallPlayerRoutes(LocalGameServer& server) {
    LocalGameServer* self = &server;
    // A handler on the asking player's copy; a refusal is the game's code, anything else a general one
    // the client shows.
    const auto guarded = [self](RouteValues::PlayerHandler handler) {
        return RouteValues::OnPlayer(*self, std::move(handler), LocalGameServer::UnknownRouteCode);
    };
    namespace Preference = Routes::Preference;
    namespace Skin = Routes::Skin;
    namespace Account = Routes::Account;

    // ---- settings: each switch as the client set it; one without its arguments is refused ----
    server.SetRoute(Preference::SetEntirePush,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        player.Preference().SetEntirePush(Required<bool>(request, 0));
                        return ServerReply::None();
                    }));
    // A group without a switch of its own changes nothing, on the client's copy as here.
    server.SetRoute(Preference::SetGroupPush,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto group = Required<int32_t>(request, 0);
                        const bool on = Required<bool>(request, 1);
                        player.Preference().SetGroupPush(static_cast<Model::SettingGroupTrait>(group), on);
                        return ServerReply::None();
                    }));
    server.SetRoute(Preference::SetBattleNumberValue,
                    guarded([](Model::User& player, const ReceivedRequest& request) {
                        player.Preference().SetBattleNumberValue(Required<int32_t>(request, 0));
                        return ServerReply::None();
                    }));

    // ---- castle skins: the family's skin of the castle's level, or the switch off ----
    server.SetRoute(Skin::ActivateCastle, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const auto family = Arg<int32_t>(request, 0);
                        if (!family) return Refused(ExceptionCode::CityInvalidCastleSkinID);
                        player.Skin().ActivateCastleSkin(*family);
                        return ServerReply::None();
                    }));
    server.SetRoute(Skin::DeactivateCastle, guarded([](Model::User& player, const ReceivedRequest&) {
                        player.Skin().DeactivateCastle();
                        return ServerReply::None();
                    }));

    // ---- others ----
    // The logged-in player of that name, in any case; none: no player.
    server.SetRoute(Routes::Search::FindUser, [self](const ReceivedRequest& request) {
        const auto name = Arg<std::string>(request, 0);
        if (!name || name->empty()) return ServerReply::Empty();
        const std::string wanted = Lower(*name);
        for (const auto& player : self->ReadPlayers())
            if (Lower(player->General().Name().value_or("")) == wanted)
                return ServerReply::Value(Body(
                    std::make_shared<Model::UserAppearance>(Model::UserAppearanceExtension::From(*player))));
        return ServerReply::Empty();
    });

    // ---- the account ----
    // A linked account that another player of the local world is bound to is his: the answer (true) has
    // the client restart into it. A guest account binds to the linked one and earns the binding gift once,
    // as the client shows it (false). An account bound before changes its link without a second gift: the
    // answer (true) has the client restart into it as kept, since a false answer would have it count the
    // gift again.
    server.SetRoute(Account::ConnectOrChange,
                    guarded([self](Model::User& player, const ReceivedRequest& request) {
                        const auto serial = Arg<std::string>(request, 0);
                        const auto type = Arg<int32_t>(request, 2);
                        if (!serial || serial->empty() || serial->size() > 256 || !type ||
                            *type <= static_cast<int32_t>(Model::AccountType::Guest) ||
                            *type > static_cast<int32_t>(Model::AccountType::Twitter))
                            return Refused(ExceptionCode::GeneralInvalidKvsnOrKvToken);
                        for (const auto& other : self->ReadPlayers())
                            if (other && other->ID() != player.ID() && other->Account().Kvsn() == *serial &&
                                other->Account().AccountType() != Model::AccountType::Guest)
                                return ServerReply::Value(Body(true));
                        const bool firstBinding = player.Account().AccountType() == Model::AccountType::Guest;
                        player.Account().SetKvsn(*serial);
                        player.Account().SetAccountType(static_cast<Model::AccountType>(*type));
                        if (!firstBinding) return ServerReply::Value(Body(true));
                        const int32_t gift = Model::MagicValue::Get("magic.InitValue.AccountBindGift");
                        if (FitsGold(player, gift)) player.Inventory().DepositGold(gift, 0);
                        return ServerReply::Value(Body(false));
                    }));
    // The client restarts whatever the answer.
    server.SetRoute(Account::LumoLogout,
                    [](const ReceivedRequest&) { return ServerReply::Value(Body(true)); });
#if SKARVO_DEVELOPER_BUILD
    // The developer's gold, as free gold: a developer build's route, as the test panel's are (elsewhere the
    // route is unknown, refused as any unknown route is).
    server.SetRoute(Account::AddCash, guarded([](Model::User& player, const ReceivedRequest& request) {
                        const int32_t amount = Arg<int32_t>(request, 0).value_or(0);
                        if (FitsGold(player, amount)) player.Inventory().DepositGold(amount, 0);
                        return ServerReply::None();
                    }));
#endif
}

} // namespace Tarnwick::Skarvo::Tools
