/*
 * Runs in-app purchases through the account bridge and keeps the price table the game reads. Each
 * request passes this object as listener, and the answer comes back later through OnResult, which
 * picks a handler by tag. Prices start from the IAP rows and are replaced by those in a product
 * answer. One payment may be open at a time, and the game's callbacks are held here until payment
 * or restore answers arrive.
 */
#include "platform/KvAccountBillingListener.h"

#include "core/Logger.h"
#include "core/StringFormat.h"
#include "data/IAP.h"
#include "engine/PlayerPrefs.h"
#include "model/user/UserAccountComponent.h"
#include "model/user/UserGeneralComponent.h"
#include "model/user/UserPreferenceComponent.h"
#include "platform/KvAccount.h"
#include "platform/LumoManager.h"
#include "platform/PlatformServices.h"
#include "platform/VxAds.h"
#include "platform/VxPPaymentInfo.h"
#include "platform/kvajson/JSONArray.h"
#include "platform/kvajson/JSONException.h"
#include "platform/kvajson/JSONObject.h"

namespace Tarnwick::Skarvo::Client {

namespace {
std::shared_ptr<KvAJson::JSONObject> ResultOf(const KvResult& result) {
    auto top = result.resultJson.AsObject();
    return top ? top->getJSONObject("result") : nullptr;
}

// A missing object, a missing member and a JSON null all read as empty text, so callers cannot
// tell them apart.
std::string Text(const std::shared_ptr<KvAJson::JSONObject>& object, std::string_view name) {
    if (!object) return {};
    const auto* v = object->Find(name);
    return v == nullptr || v->IsNullMarker() ? std::string() : v->Text();
}

// An absent member gives nullopt, which makes a test such as state == 35 false instead of
// throwing.
std::optional<int64_t> Integer(const std::shared_ptr<KvAJson::JSONObject>& object, std::string_view name) {
    if (!object) return std::nullopt;
    const auto* v = object->Find(name);
    return v == nullptr ? std::nullopt : v->AsInteger();
}
} // namespace

KvAccountBillingListener::KvAccountBillingListener() {
    // These defaults let BillingGetProductPrice answer before a product answer has arrived, or
    // when none comes.
    for (const auto& row : Model::IAP::All())
        prices.Add(row->PID(), PriceInfo(row->DefaultCurrencyCode(), row->DefaultAmountMicros(),
                                         row->DefaultLocalizedPrice()));
}

void KvAccountBillingListener::BillingRequestProducts() {
    std::vector<std::string> productIds;
    for (const auto& row : Model::IAP::All())
        productIds.push_back(row->PID());
    KvAccount::Instance().BillingRequestProducts(productIds, shared_from_this());
    Logger::Info("* BillingRequestProducts");
}

bool KvAccountBillingListener::BillingPayment(const std::string& productID, const std::string& type,
                                              int32_t id, ActionBillingPaymentResult callback) {
    // A refusal leaves the open purchase and its stored callback untouched; the callback passed
    // here is dropped without being called.
    if (paymentOpen_) {
        Logger::Warning("** BillingPayment refused: the previous purchase has not been answered yet ({0})",
                        {productID});
        return false;
    }
    auto user = PlatformServices::CurrentUser();
    KvAJson::TextMap meta;
    meta.Add("KVSN", user ? user->Account().Kvsn() : std::nullopt);
    KvAJson::TextMap payload;
    // OnRestore looks for these same two names in a transaction's servicePayload, so both places
    // must change together. The id travels as text, for example 12 as "12", and is read there with
    // getInt.
    payload.Add("type", type);
    payload.Add("id", std::to_string(id));
    VxPPaymentInfo info(productID);
    info.SetMeta(std::move(meta));
    info.SetServicePayload(std::move(payload));
    KvAccount::Instance().BillingPayment(&info, shared_from_this());
    // Callback and flag are set only after the bridge call returns, so an exception from it does
    // not block the next attempt. This relies on the answer arriving later, not during the call.
    actionPaymentResult = std::move(callback);
    // Without a native side no answer will come, so nothing stays open.
    paymentOpen_ = KvAccount::Instance().HasNativeObject();
    return true;
}

void KvAccountBillingListener::BillingRestore(ActionBillingRestoreResult callback) {
    // Restores have no open flag: a second request replaces the callback that an earlier one
    // stored.
    actionRestoreResult = std::move(callback);
    KvAccount::Instance().BillingRestore(shared_from_this());
}

PriceInfo KvAccountBillingListener::BillingGetProductPrice(const std::string& productID) const {
    const PriceInfo* found = prices.TryGet(productID);
    // An unknown product gets a default-constructed PriceInfo, so callers need no null check.
    return found != nullptr ? *found : PriceInfo();
}

void KvAccountBillingListener::OnResult(const KvResult& result) {
    // Tags without a case are ignored, among them 20001, the tag BillingFinish answers with.
    switch (result.Tag()) {
    case 20000:
        OnPayment(result);
        break;
    case 20002:
        OnRestore(result);
        break;
    case 20003:
        OnProducts(result);
        break;
    default:
        break;
    }
}

void KvAccountBillingListener::ShowErrorPayment(const std::string& argument) {
    std::string message;
    // If the localized text cannot be formatted with the argument, the raw text is shown, so the
    // player still sees a message.
    try {
        message = StringFormat::Format(PlatformServices::Text("ErrorPayment"), {argument});
    } catch (const std::exception&) {
        message = PlatformServices::Text("ErrorPayment");
    }
    if (PlatformServices::Get().createBasicPopup)
        PlatformServices::Get().createBasicPopup("ErrorPayment", message);
    else
        Logger::Error("Platform: no popup is installed for ErrorPayment");
}

void KvAccountBillingListener::OnPayment(const KvResult& result) {
    // Cleared before the error code is read, so success, cancellation and failure alike allow the
    // next purchase.
    paymentOpen_ = false;
    // A missing errorCode counts as 0, but success also needs a first transaction whose state is
    // 35; otherwise the popup shows "trs".
    int32_t errorCode = KvResult::IntMember(result.resultJson, "errorCode").value_or(0);
    if (errorCode == 0) {
        auto data = ResultOf(result);
        auto transactions = data ? data->getJSONArray("billingTransactions") : nullptr;
        auto first = transactions && transactions->length() > 0 ? transactions->getJSONObject(0) : nullptr;
        if (first && Integer(first, "state") == 35) {
            std::string productId = Text(first, "productId");
            std::string stampToken = Text(first, "stampToken");
            std::string servicePayload = Text(first, "servicePayload");
            if (actionPaymentResult) {
                actionPaymentResult(stampToken);
                Logger::Info("** BillingPayment Request Success");
            } else {
                Logger::Info("** BillingPayment Request Fail(no callback)");
            }
            TrackingPurchase(productId, servicePayload);
        } else {
            Logger::Info("** BillingPayment Request Fail(invalid transaction)");
            ShowErrorPayment("trs");
        }
    } else if (errorCode == 100200) {
        // This branch and the next only log. Any other nonzero code, say 5, also opens the popup
        // with "5" as its argument.
        Logger::Info("** BillingPayment Request Fail(CODE_BILLING_VENDOR_PURCHASE_USER_CANCEL)");
    } else if (errorCode == 24001 || errorCode == 100201) {
        Logger::Info("** BillingPayment Request Fail(CODE_BILLING_NEED_TO_RESTORE_ERR)");
    } else {
        Logger::Info("** BillingPayment Request Fail (" + std::to_string(errorCode) + ")");
        ShowErrorPayment(std::to_string(errorCode));
    }
}

void KvAccountBillingListener::OnRestore(const KvResult& result) {
    if (KvResult::IntMember(result.resultJson, "errorCode").value_or(0) != 0) return;
    auto data = ResultOf(result);
    auto transactions = data ? data->getJSONArray("billingTransactions") : nullptr;
    if (!transactions) return;
    // Delivers the first usable transaction and stops. With states 35 (unreadable payload), 20 and
    // 35 (good payload), the first logs a failure, the second is skipped silently and the third
    // reaches the callback.
    for (int i = 0; i < transactions->length(); ++i) {
        auto transaction = transactions->getJSONObject(i);
        if (!transaction || Integer(transaction, "state") != 35) continue;
        std::string productId = Text(transaction, "productId");
        std::string stampToken = Text(transaction, "stampToken");
        std::shared_ptr<KvAJson::JSONObject> payload;
        // Text that does not parse leaves the payload null, so this transaction fails the test
        // below and the loop goes on.
        try {
            payload = std::make_shared<KvAJson::JSONObject>(Text(transaction, "servicePayload"));
        } catch (const KvAJson::JSONException&) {
            payload.reset();
        }
        const KvAJson::JSONValue* type = payload ? payload->Find("type") : nullptr;
        const KvAJson::JSONValue* id = payload ? payload->Find("id") : nullptr;
        std::optional<int32_t> idValue;
        if (id != nullptr) {
            // An id that getInt rejects counts as missing, so one bad entry does not end the whole
            // restore.
            try {
                idValue = payload->getInt("id");
            } catch (const std::exception&) {
                idValue.reset();
            }
        }
        if (type != nullptr && idValue && actionRestoreResult) {
            actionRestoreResult(productId, stampToken, type->Text(), *idValue);
            Logger::Info("** BillingRestore Request Success");
            return;
        }
        Logger::Info("** BillingRestore Request Fail");
    }
}

void KvAccountBillingListener::OnProducts(const KvResult& result) {
    // A failed lookup returns before the table is touched, so earlier prices stay in use.
    if (KvResult::IntMember(result.resultJson, "errorCode").value_or(0) != 0) {
        Logger::Info("** failed to look up products : " + std::to_string(result.errorCode));
        Logger::Info("{0}", {result.LogText()});
        return;
    }
    auto data = ResultOf(result);
    auto products = data ? data->getJSONArray("products") : nullptr;
    if (!products) return;
    for (int i = 0; i < products->length(); ++i) {
        auto product = products->getJSONObject(i);
        if (!product) continue;
        std::string productId = Text(product, "productId");
        std::string localizedPrice = Text(product, "localizedPrice");
        std::string currencyCode = Text(product, "priceCurrencyCode");
        // A missing amount is stored as 0. Products absent from the answer keep the price they
        // had.
        prices.Set(productId, PriceInfo(currencyCode, Integer(product, "priceAmountMicros").value_or(0),
                                        localizedPrice));
        Logger::Info("Product : {0} {1} {2}", {productId, localizedPrice, currencyCode});
    }
}

void KvAccountBillingListener::TrackingPurchase(const std::string&, const std::string&) {
    std::string code = LumoManager::Instance()->GetKvACode().value_or("");
    // Sends the event once while the stored code stays the same: two purchases under "A" send one
    // event, and a following one under "B" sends another. HasKey separates a stored empty code
    // from nothing stored, since a missing code becomes empty text.
    if (Motor::PlayerPrefs::HasKey("PURCHASE") && Motor::PlayerPrefs::GetString("PURCHASE") == code) return;
    Motor::PlayerPrefs::SetString("PURCHASE", code);
    Motor::PlayerPrefs::Save();
    VxAds::Instance().trackingEvent("FIRST PURCHASE");
}

} // namespace Tarnwick::Skarvo::Client
