#include "tools/localserver/LocalKeptItemRoutes.h"

#include <climits>
#include <cstdint>
#include <exception>
#include <memory>
#include <utility>

#include "core/DateTime.h"
#include "core/ExceptionCode.h"
#include "core/SkarvoException.h"
#include "data/CityBuff.h"
#include "data/Gacha.h"
#include "data/Item.h"
#include "data/ModifierTrait.h"
#include "data/Resource.h"
#include "model/alliance/Alliance.h"
#include "model/alliance/AllianceTerritoryComponent.h"
#include "model/common/SimpleQueue.h"
#include "model/user/CityQueue.h"
#include "model/user/ItemEffect.h"
#include "model/user/User.h"
#include "model/user/UserArmyComponent.h"
#include "model/user/UserBuffComponent.h"
#include "model/user/UserCityComponent.h"
#include "model/user/UserEquipmentComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserHeroComponent.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserJailComponent.h"
#include "model/user/UserResearchComponent.h"
#include "model/user/UserSkinComponent.h"
#include "model/user/UserTreatmentComponent.h"
#include "model/user/UserVipComponent.h"
#include "net/connection/Routes.h"
#include "tools/localserver/LocalGameServer.h"
#include "tools/localserver/LocalKeptCityRoutes.h"
#include "tools/localserver/LocalRouteValues.h"

namespace Tarnwick::Skarvo::Tools {

namespace {

using Model::ModifierTrait;
using RouteValues::Required;

// A use the rules refuse, by the code the client's own check of that rule throws.
[[noreturn]] void Refuse(ExceptionCode code) {
    throw SkarvoException(code);
}

// The use being taken (set by OnUse on the server's thread): the server and the player whose alliance an
// effect on the alliance reaches.
struct UseStep {
    const LocalGameServer* server = nullptr;
    int32_t userID = 0;
};
thread_local UseStep currentUse;

// An alliance building's construction sped up, on the player's alliance as the client speeds up its own.
bool ShortenAllianceConstruction(int32_t family, int32_t seconds, bool apply) {
    bool constructing = false;
    if (currentUse.server)
        currentUse.server->WithAllianceOf(currentUse.userID, [&](Model::Alliance* alliance) {
            if (!alliance || !alliance->Territory().IsConstructing(family)) return;
            constructing = true;
            if (apply) alliance->Territory().ShortenConstruction(family, seconds);
        });
    return constructing;
}

// The item's effect by the model's rule, as the client takes it: checked (`apply` false: refused by the
// rule's code when it may not go) or taken.
void Effect(Model::User& user, const Model::Item& item, int32_t count, int64_t targetID, int32_t modifier,
            bool apply) {
    Model::TakeItemEffect(user, item, count, targetID, modifier, apply, ShortenAllianceConstruction);
}

struct Use {
    std::shared_ptr<const Model::Item> item;
    int32_t itemID = 0;
    int32_t count = 0;
    int64_t target = 0;
    int32_t modifier = 0;
};

// The four values of a use (item, count, target, job), by the client's checks of them.
Use ReadUse(const ReceivedRequest& request) {
    Use use;
    use.itemID = Required<int32_t>(request, 0);
    use.count = Required<int32_t>(request, 1);
    use.target = Required<int64_t>(request, 2);
    use.modifier = Required<int32_t>(request, 3);
    use.item = Model::Item::Get(use.itemID);
    if (!use.item) Refuse(ExceptionCode::ItemInvalidID);
    if (use.count < 1) Refuse(ExceptionCode::ItemInvalidCount);
    return use;
}

// A use taken on the asking player's copy, at the step's moment; a refusal answers its code.
template <class Take>
ServerReply OnUse(LocalGameServer& server, const ReceivedRequest& request, const Take& take) {
    const auto player = server.Player(request.UserID);
    if (!player) return RouteValues::Refused(ExceptionCode::GeneralInvalidUserID);
    const UseStep outer = std::exchange(currentUse, UseStep{&server, request.UserID});
    struct Restore {
        UseStep outer;
        ~Restore() { currentUse = outer; }
    } restore{outer};
    return AtStepMoment(*player, request, [&] { return take(*player, ReadUse(request)); });
}

} // namespace

void UseCityBuff(Model::User& user, const Model::Item& item, int32_t count, bool apply) {
    Model::TakeBuffItem(user, item, count, apply);
}

void InstallKeptItemRoutes(LocalGameServer& server) {
    LocalGameServer* const host = &server;
    // A use of held items: the effect and the items go; the route installed before answers a chest.
    server.SetRoute(Routes::Item::UseItem,
                    [host, answer = server.Handler(std::string(Routes::Item::UseItem.Name))](
                        const ReceivedRequest& request) {
                        return OnUse(*host, request, [&](Model::User& user, const Use& use) {
                            if (user.Inventory().GetItemCount(use.itemID) < use.count)
                                Refuse(ExceptionCode::GeneralInsufficientItem);
                            Effect(user, *use.item, use.count, use.target, use.modifier, false);
                            Effect(user, *use.item, use.count, use.target, use.modifier, true);
                            user.Inventory().RemoveItem(use.itemID, use.count);
                            if (use.item->ModifierTrait() == ModifierTrait::OpenChest && answer)
                                return answer(request);
                            return ServerReply::Empty();
                        });
                    });
    // A use of held items, the missing ones bought at the item's gold price each. A march's speed-up is
    // the march routes' (which take a held item): here only the price of the missing ones is paid.
    server.SetRoute(Routes::Item::BuyAndUse,
                    [host, marches = server.Handler(std::string(Routes::Item::BuyAndUse.Name))](
                        const ReceivedRequest& request) {
                        ServerReply reply = ServerReply::Empty();
                        bool march = false;
                        reply = OnUse(*host, request, [&](Model::User& user, const Use& use) {
                            auto& inventory = user.Inventory();
                            auto plan = inventory.PlanBuyAndUse(*use.item, use.count);
                            inventory.CheckBuyAndUse(plan);
                            if (use.item->ModifierTrait() == ModifierTrait::ShortenMarchRate) {
                                plan.used = 0;
                                inventory.TakeBuyAndUse(use.itemID, plan);
                                march = true;
                                return ServerReply::Empty();
                            }
                            Effect(user, *use.item, use.count, use.target, use.modifier, false);
                            Effect(user, *use.item, use.count, use.target, use.modifier, true);
                            inventory.TakeBuyAndUse(use.itemID, plan);
                            return ServerReply::Empty();
                        });
                        if (march && marches) return marches(request);
                        return reply;
                    });
}

} // namespace Tarnwick::Skarvo::Tools
