/*
 * Sells packages, memberships and special deals, and credits what the server confirms. Packages
 * and memberships are paid in the platform store first: the store returns a stamp token, the token
 * goes to the server, and gold and items are added locally only when the answer carries error code
 * 0. Purchases the store restores enter at the same confirmation step, past the checks made before
 * paying. Special deals skip the store and cost gold the player already holds. The timestamps of
 * unanswered requests are the shared state that blocks a second purchase, and they expire after
 * ConfirmationTimeout so that a lost answer cannot block forever.
 */
#include "controllers/PaymentController.h"

#include <algorithm>
#include <string>
#include <utility>

#include "app/scenes/SceneHelper.h"
#include "controllers/GameController.h"
#include "controllers/ItemController.h"
#include "controllers/Wire.h"
#include "core/ExceptionCode.h"
#include "core/Logger.h"
#include "core/SkarvoException.h"
#include "core/TimeHelper.h"
#include "data/Item.h"
#include "data/Membership.h"
#include "data/MembershipReward.h"
#include "data/Package.h"
#include "data/Resource.h"
#include "data/Reward.h"
#include "data/SpecialDeal.h"
#include "data/Translator.h"
#include "engine/Time.h"
#include "model/records/ServerRecords.h"
#include "model/user/User.h"
#include "model/user/UserInventoryComponent.h"
#include "model/user/UserPaymentComponent.h"
#include "model/user/UserStatisticsComponent.h"
#include "platform/LumoManager.h"
#include "platform/PlatformServices.h"
#include "platform/VxAds.h"

namespace Tarnwick::Skarvo::Client::Controller {

namespace {

// These two words go to the store with a payment, and RestorePackage compares the type of a
// restored purchase with them. Changing one would leave purchases stored under the old word
// unmatched there.
constexpr const char* kPackageType = "package";
constexpr const char* kMembershipType = "membership";

// Adds a reward's parts to `into` (a part the row leaves out adds nothing).
void AddReward(Model::Reward& into, const Model::Reward& part) {
    into.lordXP += part.lordXP;
    into.gold += part.gold;
    into.medal += part.medal;
    // The sum is kept in an object created for `into`, so the part, which is often a data row
    // shared by the whole game, is only read and never changed.
    if (part.resource) {
        if (!into.resource) into.resource = std::make_shared<Model::Resource>();
        into.resource = *into.resource + *part.resource;
    }
    if (part.items) {
        if (!into.items) into.items = std::make_shared<Model::Reward::ItemMap>();
        for (const auto& [itemID, count] : *part.items) {
            // Items already present are summed instead of replaced: 3 held and a part with 2 more
            // give 5.
            if (const int32_t* held = into.items->TryGet(itemID))
                into.items->Set(itemID, *held + count);
            else
                into.items->Add(itemID, count);
        }
    }
}

// Does for one item what AddReward does for a whole map: creates the map on first use and adds to
// a count already there.
void AddItem(Model::Reward& into, int32_t itemID, int32_t count) {
    if (!into.items) into.items = std::make_shared<Model::Reward::ItemMap>();
    if (const int32_t* held = into.items->TryGet(itemID))
        into.items->Set(itemID, *held + count);
    else
        into.items->Add(itemID, count);
}

std::shared_ptr<Model::Reward> FreshReward() {
    return std::make_shared<Model::Reward>();
}

} // namespace

// ---- MembershipFactor ----

MembershipFactor::MembershipFactor(int32_t id) : id(id), data(Model::Membership::Get(id)) {}

// This and the plain getters below answer with an empty text, 0 or false when the id has no
// membership row, so a factor can be built for any id and read without a check.
std::string MembershipFactor::ProductID() const {
    return data ? data->ProductID() : std::string();
}
std::string MembershipFactor::Name() const {
    return data ? data->Name() : std::string();
}
std::string MembershipFactor::Desc() const {
    return data ? data->Desc() : std::string();
}
std::string MembershipFactor::Comment() const {
    return data ? data->Comment() : std::string();
}
int32_t MembershipFactor::AdvantageRate() const {
    return data ? data->AdvantageRate() : 0;
}
int32_t MembershipFactor::FirstPaidGold() const {
    return data ? data->FirstPaidGold() : 0;
}
int32_t MembershipFactor::Order() const {
    return data ? data->Order() : 0;
}
bool MembershipFactor::EnableButtonEffect() const {
    return data && data->EnableButtonEffect();
}
bool MembershipFactor::IsShow() const {
    return data && data->IsShow();
}
DateTime MembershipFactor::EndTime() const {
    if (!GameController::Verify() || !GameController::Instance()->CurrentUser()) return DateTime();
    // `ends` is a local copy, and the pointer from TryGet points into it. It has to stay a named
    // variable until the date has been copied out by the return.
    const auto ends = GameController::Instance()->CurrentUser()->Payment().Memberships();
    const DateTime* end = ends.TryGet(id);
    return end != nullptr ? *end : DateTime();
}
bool MembershipFactor::Purchased() const {
    if (!GameController::Verify() || !GameController::Instance()->CurrentUser()) return false;
    const auto& user = *GameController::Instance()->CurrentUser();
    // The purchase is judged at the user's own clock, the same one CheckMembership uses before a
    // payment.
    return user.Payment().PurchasedMembership(id, user.Now());
}

// Looks for a membership that ends strictly after the user's current time and returns whether one
// was found. The listener gets the opposite value, so it hears true when none runs, which includes
// the case that nobody is logged in.
bool MembershipRecommendationEvent::UpdateExpire() {
    bool running = false;
    if (GameController::Verify())
        if (const auto& user = GameController::Instance()->CurrentUser())
            for (const auto& [id, end] : user->Payment().Memberships())
                if (end > user->Now()) running = true;
    if (changedRewardable) changedRewardable(!running);
    return running;
}

// The discount is in thousandths and is taken from the unit price, rounded down, before
// multiplying by the count. Cash 333 at rate 150 gives 333 - 49 = 284, and three of them cost 852;
// discounting the total of 999 would give 850. The order of the steps therefore matters for the
// price. An unknown item costs 0.
int32_t SpecialDealPrice(const Model::SpecialDeal& deal) {
    const auto item = Model::Item::Get(deal.ItemID());
    if (!item) return 0;
    // 64-bit arithmetic keeps the products from overflowing 32 bits before the result is clamped.
    // A rate above 1000 makes the unit price of a positive cash value negative, which ends as 0.
    const int64_t cash = item->Cash();
    const int64_t unit = cash - cash * deal.DiscountRate() / 1000;
    const int64_t price = unit * deal.ItemCount();
    return price < 0 ? 0 : (price > INT32_MAX ? INT32_MAX : static_cast<int32_t>(price));
}

// ---- PaymentController ----

PaymentController::PaymentController(GameController& game) : game(game) {
    // The store is reached through replaceable functions, and their users test them for being set
    // before calling. The defaults fetch the platform manager at each call instead of keeping a
    // pointer from construction time.
    store.GetProductPrice = [](const std::string& productID) {
        return LumoManager::Instance()->BillingGetProductPrice(productID);
    };
    store.Payment = [](const std::string& productID, const std::string& type, int32_t id,
                       ActionBillingPaymentResult paid) {
        return LumoManager::Instance()->BillingPayment(productID, type, id, std::move(paid));
    };
    store.Restore = [](ActionBillingRestoreResult restored) {
        LumoManager::Instance()->BillingRestore(std::move(restored));
    };
    store.TrackPurchase = [](const std::string& productID, double price, const std::string& currency) {
        VxAds::Instance().trackingPurchase(productID, price, currency);
    };
    // Asked on every purchase check, so it tolerates a platform manager or a billing listener that
    // does not exist and then reports that no payment is open.
    store.PaymentOpen = [] {
        if (!LumoManager::Verify()) return false;
        auto billing = LumoManager::Instance()->BillingListener();
        return billing && billing->PaymentOpen();
    };
}

Model::User& PaymentController::User() const {
    return game.LoggedInUser();
}

// Replaces the whole payment state. A null parameter leaves nothing on offer, but the two date
// maps still exist, which UpdateRecommend and the lookups rely on because they dereference them
// without a check.
void PaymentController::Initialize(const std::shared_ptr<Model::PaymentParameter>& parameter) {
    packages = std::make_shared<DateMap>();
    memberships = std::make_shared<DateMap>();
    specialDeals.clear();
    SpecialDealEndTime = DateTime();
    // Pending marks are dropped too, so a request sent before this call no longer holds back
    // purchases made after it.
    confirming.clear();
    dealSent.reset();
    if (parameter) {
        for (const auto& [id, date] : parameter->Packages)
            packages->Set(id, date);
        for (const auto& [id, date] : parameter->Memberships)
            memberships->Set(id, date);
        specialDeals = parameter->SpecialDeals;
        SpecialDealEndTime = parameter->SpecialDealEndTime;
    }
    // Has to come last, since it chooses from the packages filled in above.
    UpdateRecommend();
}

// Picks the offered package with the smallest Order among those that have a row and an icon and
// are on sale now. The comparison is strict, so the first one met wins a tie: orders 5, 3, 3 give
// the second package. The screen is refreshed even when nothing qualifies, which lets an old
// recommendation disappear.
void PaymentController::UpdateRecommend() {
    RecommendedFactor.reset();
    for (const auto& [id, date] : *packages) {
        PackageFactor factor(id);
        if (!factor.Valid() || !factor.HasIcon() || !factor.IsOkay()) continue;
        if (!RecommendedFactor || factor.Order() < RecommendedFactor->Order()) RecommendedFactor = factor;
    }
    SceneHelper::Content::UpdatePackage();
}

// Fetches the offered packages again and then asks the store for unfinished purchases. `init` runs
// once, as soon as the new list is in place. `update` is handed to the restore and runs for each
// restored purchase that is granted, so it may run several times or not at all.
void PaymentController::GetPackages(Callback init, Callback update) {
    const auto request = Wire::Request(game.Net(), Routes::Payment::GetPackages);
    Wire::OnComplete<std::shared_ptr<Model::PaymentParameter>>(
        request, [this, init = Wire::Caller(request, std::move(init)),
                  update = Wire::Caller(request, std::move(update))](
                     std::shared_ptr<Model::PaymentParameter> parameter) {
            auto offered = std::make_shared<DateMap>();
            if (parameter)
                for (const auto& [id, date] : parameter->Packages)
                    offered->Set(id, date);
            // The new map is swapped in before BillingRestore, because PurchasePackage reads the
            // offer date to send from it. A null answer empties the offer; memberships stay as
            // they were.
            packages = std::move(offered);
            UpdateRecommend();
            if (init) init();
            BillingRestore(update);
        });
}

// A purchase counts as in flight while a token waits for the server for less than
// ConfirmationTimeout, or while the store itself has a payment open. Expired tokens are passed
// over here but stay in the map.
bool PaymentController::PurchaseInFlight() const {
    const double now = Motor::Time::realtimeSinceStartupAsDouble();
    for (const auto& [token, sent] : confirming)
        if (now - sent < ConfirmationTimeout) return true;
    return store.PaymentOpen && store.PaymentOpen();
}

void PaymentController::CheckPurchasable() const {
    if (PurchaseInFlight()) {
        Logger::Warning("BillingPayment refused: the previous purchase has not been answered yet");
        throw SkarvoException(ExceptionCode::Payment);
    }
}

// Throws for a membership without a row, for one that is not offered, and for one the player
// already has. An offer whose date is the default DateTime counts as not offered.
void PaymentController::CheckMembership(int32_t membershipID) const {
    if (!Model::Membership::Get(membershipID)) throw SkarvoException(ExceptionCode::PaymentInvalidMembership);
    const DateTime* offered = memberships->TryGet(membershipID);
    if (offered == nullptr || *offered == DateTime())
        throw SkarvoException(ExceptionCode::PaymentInvalidMembership);
    const auto& user = User();
    if (user.Payment().PurchasedMembership(membershipID, user.Now()))
        throw SkarvoException(ExceptionCode::PaymentPurchasedMembership);
}

// Starts the store payment and returns what the store says about starting it; nothing is granted
// yet. An unknown package or a running purchase throws, while a missing payment function returns
// false. The stamp token arrives later and leads to PurchasePackage.
bool PaymentController::BillingPaymentPackage(int32_t packageID, Callback callback) {
    const auto row = Model::Package::Get(packageID);
    if (!row) throw SkarvoException(ExceptionCode::PaymentInvalidPackage);
    CheckPurchasable();
    if (!store.Payment) return false;
    return store.Payment(row->ProductID(), kPackageType, packageID,
                         [this, packageID, callback = std::move(callback)](const std::string& stampToken) {
                             PurchasePackage(packageID, stampToken, callback);
                         });
}

bool PaymentController::BillingPaymentMembership(int32_t membershipID, Callback callback) {
    // Must run before the row is used below: it throws when the row is missing, which is why `row`
    // is dereferenced without a test.
    CheckMembership(membershipID);
    CheckPurchasable();
    const auto row = Model::Membership::Get(membershipID);
    if (!store.Payment) return false;
    return store.Payment(row->ProductID(), kMembershipType, membershipID,
                         [this, membershipID, callback = std::move(callback)](const std::string& stampToken) {
                             PurchaseMembership(membershipID, stampToken, callback);
                         });
}

// Claims a token for one confirmation. The same token can arrive from the payment callback and
// from a restore, and the second arrival gets false so that the purchase is not sent twice at
// once. Once ConfirmationTimeout has passed, the token may be claimed again and its time starts
// anew.
bool PaymentController::BeginConfirmation(const std::string& stampToken) {
    const double now = Motor::Time::realtimeSinceStartupAsDouble();
    auto found = confirming.find(stampToken);
    if (found != confirming.end() && now - found->second < ConfirmationTimeout) {
        Logger::Info("Payment: that purchase is being confirmed already");
        return false;
    }
    confirming[stampToken] = now;
    return true;
}

void PaymentController::EndConfirmation(const std::string& stampToken) {
    confirming.erase(stampToken);
}

// Tries the platform's popup first, then the game's, and writes to the log when neither exists.
// The game's popup receives only the text key, so the error code is shown by the other two ways
// only.
void PaymentController::ShowPaymentError(int32_t code) {
    std::string message;
    // Formatting the code into the text can throw. The plain text is taken then, so the player
    // still gets a message.
    try {
        message = Localization::Translator::Get("ErrorPayment", {FormatArg(std::to_string(code))});
    } catch (const std::exception&) {
        message = Localization::Translator::Get("ErrorPayment");
    }
    if (PlatformServices::Get().createBasicPopup)
        PlatformServices::Get().createBasicPopup("ErrorPayment", message);
    else if (game.Presenter().CreateBasicPopup)
        game.Presenter().CreateBasicPopup("ErrorPayment", nullptr);
    else
        Logger::Error("Payment: {0}", {message});
}

namespace {
// The completion of a confirmation: the reply, or the end of the request by an error answer.
template <class R, class OnReply>
void WhenAnswered(GameController& game, const R& request, std::string stampToken,
                  std::function<void(const std::string&)> end, OnReply onReply) {
    // Both ways of being answered release the token first, before any popup or grant runs, so an
    // exception in the later work cannot leave it claimed. If neither way is taken, the token
    // becomes free again only through the timeout.
    request->AddExceptionOccur(
        [&game, stampToken, end](Model::Net::NetRequest&, const SkarvoException& error) {
            end(stampToken);
            game.ProcessServerException(error.Code());
        });
    Wire::OnComplete<std::shared_ptr<Model::PaymentPurchaseResponse>>(
        request, [stampToken, end,
                  onReply = std::move(onReply)](std::shared_ptr<Model::PaymentPurchaseResponse> response) {
            end(stampToken);
            onReply(response);
        });
}
} // namespace

// Sends the stamp token of a paid package to the server, for new payments and restored ones alike.
// A missing row, price or offer date does not stop it: an empty text or a default value is sent in
// its place.
void PaymentController::PurchasePackage(int32_t packageID, const std::string& stampToken, Callback callback) {
    // Paid in the store: from here on the server decides, so nothing refuses locally.
    if (!BeginConfirmation(stampToken)) return;
    const auto row = Model::Package::Get(packageID);
    const std::string productID = row ? row->ProductID() : std::string();
    const PriceInfo price = store.GetProductPrice ? store.GetProductPrice(productID) : PriceInfo();
    const DateTime* offered = packages->TryGet(packageID);
    const auto request = Wire::Request(game.Net(), Routes::Payment::PurchasePackage, packageID,
                                       offered ? *offered : DateTime(), stampToken,
                                       price.CurrencyCode.value_or(std::string()), price.AmountMicros);
    WhenAnswered(
        game, request, stampToken, [this](const std::string& token) { EndConfirmation(token); },
        [this, packageID, productID, price, callback = Wire::Caller(request, std::move(callback))](
            const std::shared_ptr<Model::PaymentPurchaseResponse>& response) {
            // OnPurchaseAnswered calls the grant before it returns, which is what allows this
            // inner lambda to capture by reference. Storing it for later would leave the
            // references dangling.
            OnPurchaseAnswered(response, productID, price, [&](DateTime buyTime) {
                const auto row = Model::Package::Get(packageID);
                // Time has passed since the request, so row and user are looked up again. This
                // test also stops the grant when the player has logged out meanwhile, since
                // GrantPackage needs a user.
                if (!row || !game.CurrentUser()) {
                    Logger::Error("Payment: package {0} was confirmed but has no row",
                                  {std::to_string(packageID)});
                    return;
                }
                GrantPackage(*row, buyTime, callback);
            });
        });
}

// The step shared by packages and memberships: a non-zero code shows the error and ends, code 0
// tracks the purchase and runs `grant`. The tracking comes first, so a confirmed purchase is
// reported even when the grant finds no row or user.
void PaymentController::OnPurchaseAnswered(const std::shared_ptr<Model::PaymentPurchaseResponse>& response,
                                           const std::string& productID, const PriceInfo& price,
                                           const std::function<void(DateTime buyTime)>& grant) {
    // A null response is turned into NoAnswer. That constant has to differ from 0, because the
    // code below dereferences the response once the code is 0.
    const int32_t code = response ? response->ErrorCode : Model::PaymentPurchaseResponse::NoAnswer;
    Logger::Info("PaymentPurchaseResponded: {0}", {std::to_string(code)});
    if (code != 0) {
        ShowPaymentError(code);
        return;
    }
    if (store.TrackPurchase)
        store.TrackPurchase(productID, price.Price, price.CurrencyCode.value_or(std::string()));
    grant(response->BuyTime);
}

void PaymentController::GrantPackage(const Model::Package& package, DateTime buyTime,
                                     const Callback& callback) {
    auto& user = User();
    auto& payment = user.Payment();
    // Read before the purchase is recorded on the next line; afterwards the package would count as
    // bought and the first-time bonus would never be given.
    const bool firstTime = !payment.PurchasedPackage(package.ID());
    payment.PurchasePackage(package.ID(), buyTime);
    auto reward = FreshReward();
    if (firstTime && package.BonusReward()) AddReward(*reward, *package.BonusReward());
    if (package.Reward() && package.Reward()->items) AddReward(*reward, *package.Reward());
    reward->gold += package.Gold().Free();
    const int32_t paid = package.Gold().Paid();
    // Paid gold is deposited on its own and joins the reward only after Reward has credited the
    // rest, so it is not credited twice and the popup still shows the full sum. With 100 paid, 20
    // free and a bonus of 5 gold, 100 is deposited, 25 is rewarded and 125 is shown.
    user.Inventory().DepositGold(0, paid);
    user.Inventory().Reward(*reward);
    reward->gold += paid;
    // The purchase just recorded can change which packages are still on sale, so the
    // recommendation is chosen again.
    UpdateRecommend();
    SceneHelper::Content::UpdateResource();
    SceneHelper::Payment::UpdatePopup();
    ShowReward(reward);
    if (callback) callback();
}

// The membership counterpart of PurchasePackage, with the offer date taken from `memberships`.
// CheckMembership is not repeated here, because the money has already been paid and a restored
// purchase never passed it.
void PaymentController::PurchaseMembership(int32_t membershipID, const std::string& stampToken,
                                           Callback callback) {
    if (!BeginConfirmation(stampToken)) return;
    const auto row = Model::Membership::Get(membershipID);
    const std::string productID = row ? row->ProductID() : std::string();
    const PriceInfo price = store.GetProductPrice ? store.GetProductPrice(productID) : PriceInfo();
    const DateTime* offered = memberships->TryGet(membershipID);
    const auto request = Wire::Request(game.Net(), Routes::Payment::PurchaseMembership, membershipID,
                                       offered ? *offered : DateTime(), stampToken,
                                       price.CurrencyCode.value_or(std::string()), price.AmountMicros);
    WhenAnswered(
        game, request, stampToken, [this](const std::string& token) { EndConfirmation(token); },
        [this, membershipID, productID, price, callback = Wire::Caller(request, std::move(callback))](
            const std::shared_ptr<Model::PaymentPurchaseResponse>& response) {
            OnPurchaseAnswered(response, productID, price, [&](DateTime buyTime) {
                const auto row = Model::Membership::Get(membershipID);
                if (!row || !game.CurrentUser()) {
                    Logger::Error("Payment: membership {0} was confirmed but has no row",
                                  {std::to_string(membershipID)});
                    return;
                }
                GrantMembership(*row, buyTime, callback);
            });
        });
}

// Adds up all first rewards into one reward and one popup. Gold of an entry counts even when its
// item count is 0, and null entries are skipped.
void PaymentController::GrantMembership(const Model::Membership& membership, DateTime buyTime,
                                        const Callback& callback) {
    auto& user = User();
    user.Payment().PurchaseMembership(membership.ID(), buyTime, user.Now());
    auto reward = FreshReward();
    SortedDictionary<int32_t, int32_t> consume;
    int32_t paid = 0;
    if (membership.FirstRewards())
        for (const auto& entry : *membership.FirstRewards()) {
            if (!entry) continue;
            paid += entry->Gold().Paid();
            reward->gold += entry->Gold().Free();
            if (entry->ItemCount() > 0) {
                AddItem(*reward, entry->ItemID(), entry->ItemCount());
                if (entry->Consume()) {
                    // Items marked for consumption are also summed by id, so two entries of item 7
                    // with counts 2 and 3 lead to a single consumption of 5.
                    const int32_t* held = consume.TryGet(entry->ItemID());
                    consume.Set(entry->ItemID(), (held ? *held : 0) + entry->ItemCount());
                }
            }
        }
    user.Inventory().DepositGold(0, paid);
    user.Inventory().Reward(*reward);
    reward->gold += paid;
    // Runs after Reward has put the items into the inventory, since they are taken out again here.
    // `reward` itself is not reduced, so the popup lists the consumed items as well.
    if (consume.Count() > 0) {
        for (const auto& [itemID, count] : consume)
            game.Item().ConsumeMembershipReward(itemID, count);
        auto copy = std::make_shared<SortedDictionary<int32_t, int32_t>>(consume);
        user.Inventory().Consume(Model::UserComponents::UserInventoryComponent::CountView(copy));
    }
    SceneHelper::Content::UpdateResource();
    SceneHelper::Payment::UpdatePopup();
    ShowReward(reward);
    if (callback) callback();
}

// Display only: the reward has been credited before this is called, and without a popup function
// nothing is shown.
void PaymentController::ShowReward(const std::shared_ptr<Model::Reward>& reward) {
    if (game.Presenter().CreateRewardPopup)
        game.Presenter().CreateRewardPopup("Reward", reward, std::string(), 0);
}

void PaymentController::BillingRestore(Callback callback) {
    if (!store.Restore) return;
    // The store may report several purchases, and each one goes through RestorePackage with its
    // own copy of the callback.
    store.Restore([this, callback = std::move(callback)](
                      const std::string& productID, const std::string& stampToken, const std::string& type,
                      int32_t id) { RestorePackage(productID, stampToken, type, id, callback); });
}

// Sends a restored purchase into the normal confirmation by its type. The product id is not
// needed, as it is read again from the row; a purchase of another type is ignored and its token is
// not claimed.
void PaymentController::RestorePackage(const std::string&, const std::string& stampToken,
                                       const std::string& type, int32_t id, Callback callback) {
    if (type == kPackageType)
        PurchasePackage(id, stampToken, std::move(callback));
    else if (type == kMembershipType)
        PurchaseMembership(id, stampToken, std::move(callback));
}

void PaymentController::PurchaseSpecialDeal(int32_t dealID, Callback callback) {
    // A second OK before the answer would buy it again (the server refuses that with 7010).
    const double now = Motor::Time::realtimeSinceStartupAsDouble();
    // One timestamp covers all deals, so while one purchase is unanswered a different deal is held
    // back as well, without an exception.
    if (dealSent && now - *dealSent < ConfirmationTimeout) {
        Logger::Info("Payment: a special deal purchase is being answered already");
        return;
    }
    const auto deal = Model::SpecialDeal::Get(dealID);
    if (!deal) throw SkarvoException(ExceptionCode::PaymentInvalidSpecialDeal);
    const auto item = Model::Item::Get(deal->ItemID());
    if (!item) throw SkarvoException(ExceptionCode::ItemInvalidID);
    const int32_t price = SpecialDealPrice(*deal);
    // Refuses early what the player cannot pay. The request carries the deal and its end time but
    // no price.
    if (User().Inventory().Gold() < price) throw SkarvoException(ExceptionCode::GeneralInsufficientCash);
    const auto request =
        Wire::Request(game.Net(), Routes::Payment::PurchaseSpecialDeal, dealID, SpecialDealEndTime);
    // Set only after every check that throws, so a refused attempt does not block the next one.
    dealSent = now;
    request->AddExceptionOccur([this](Model::Net::NetRequest&, const SkarvoException& error) {
        dealSent.reset();
        game.ProcessServerException(error.Code());
    });
    Wire::OnComplete<DateTime>(
        request,
        [this, dealID, price, callback = Wire::Caller(request, std::move(callback))](DateTime endTime) {
            dealSent.reset();
            if (!game.CurrentUser()) return;
            // The rows are looked up again for the answer, but `price` is the value computed and
            // checked when the request was sent.
            const auto deal = Model::SpecialDeal::Get(dealID);
            const auto item = deal ? Model::Item::Get(deal->ItemID()) : nullptr;
            if (!item) return;
            auto& user = *game.CurrentUser();
            // The server has taken the gold: its answer stands even when the local gold fell below the
            // price meanwhile, which then goes to 0, never below (the spending counts the whole price).
            const int32_t held = std::max(0, user.Inventory().Gold());
            // With a price of 100 and only 80 gold left, 80 is paid and the gold ends at 0, while
            // the spending statistic below still grows by 100.
            user.Inventory().PayGold(std::min(price, held), true, false);
            user.Statistics().Increase(Model::GameStatistics::UsedGold, price);
            user.Payment().PurchaseSpecialDeal(dealID, endTime);
            user.Inventory().AddItem(item->ID(), deal->ItemCount());
            if (game.Presenter().ShowToast)
                game.Presenter().ShowToast(Model::ToastTrait::ItemBuy, item->Name(), std::string(),
                                           deal->ItemCount());
            SceneHelper::Content::UpdateResource();
            SceneHelper::Payment::UpdatePopup();
            if (callback) callback();
        });
}

// Collects the daily rewards of all memberships in one request. The time in the server's answer,
// not the local clock, decides which of them are due.
void PaymentController::RewardMembership() {
    const auto request = Wire::Request(game.Net(), Routes::Payment::RewardMembership);
    Wire::OnComplete<DateTime>(request, [this](DateTime t) {
        if (!game.CurrentUser()) return;
        auto& user = *game.CurrentUser();
        auto reward = FreshReward();
        int32_t paid = 0;
        // The ids are copied first because the loop below marks memberships in the same user data,
        // and iterating over it while it changes could break the iteration.
        std::vector<int32_t> ids;
        for (const auto& [id, end] : user.Payment().Memberships())
            ids.push_back(id);
        for (int32_t id : ids) {
            if (!user.Payment().RewardableMembership(id, t)) continue;
            const auto row = Model::Membership::Get(id);
            // A membership without a row gets nothing and is not marked either, so its reward is
            // not used up.
            if (!row) continue;
            paid += row->DailyGold().Paid();
            reward->gold += row->DailyGold().Free();
            if (row->DailyReward()) AddReward(*reward, *row->DailyReward());
            user.Payment().MarkMembershipReward(id, t);
        }
        // The same split as for packages: memberships paying 10 and 20 paid gold plus 5 free
        // deposit 30, reward 5 and show 35.
        user.Inventory().DepositGold(0, paid);
        user.Inventory().Reward(*reward);
        reward->gold += paid;
        ShowReward(reward);
    });
}

} // namespace Tarnwick::Skarvo::Client::Controller
