/*
 * Routes text messages from the native account SDK to C++ listeners. ReceiveMessage finds the
 * entry point by name; that method usually splits the text into a body and a call id, parses the
 * body where JSON is expected, and looks in kvaListenerTable for a listener of the interface it
 * needs. Notifications and GCM codes carry no call id and go to two separate listener slots. A
 * listener has to be registered before its answer arrives, since an answer without a match is
 * dropped.
 */
#include "platform/KvAccountGameObject.h"

#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "core/Logger.h"
#include "platform/kvajson/JSONArray.h"
#include "platform/kvajson/JSONException.h"
#include "platform/kvajson/JSONObject.h"
#include "platform/kvajson/JsonInterop.h"

namespace Tarnwick::Skarvo::Client {

namespace {
struct Split {
    std::string body;
    std::string callId;
};

// Body and call id: the call id is the text after the LAST "$", so a body may hold dollar signs.
std::optional<Split> SplitAnswer(const std::string& message) {
    // For {"a":"$5"}$12 the body is {"a":"$5"} and the call id is 12. Without a "$" there is no
    // listener to look for, so the callers drop the message silently.
    auto at = message.rfind('$');
    if (at == std::string::npos) return std::nullopt;
    return Split{message.substr(0, at), message.substr(at + 1)};
}

// The call id of a message that carries no body: after the last "$", or the whole text without one.
std::string CallIdOnly(const std::string& message) {
    auto at = message.rfind('$');
    return at == std::string::npos ? message : message.substr(at + 1);
}

// A parse failure becomes an empty optional here, so the JSON exception does not travel out into
// the message dispatch. The entry name serves only the log line.
std::optional<KvAJson::JSONValue> Parse(const std::string& body, std::string_view entry) {
    try {
        return KvAJson::FromJson(KvAJson::ParseText(body));
    } catch (const KvAJson::JSONException&) {
        // The body may hold platform tokens: only its length is logged.
        Logger::Warning("{0}: dropped an answer that is not JSON ({1} characters)", {entry, body.size()});
        return std::nullopt;
    }
}
} // namespace

// The table holds listeners of several kinds under their base type, so the cast decides whether
// the one found can take this answer. An unknown id and a listener of another interface both give
// null.
template <class T> std::shared_ptr<T> KvAccountGameObject::ListenerFor(const std::string& callId) const {
    auto it = kvaListenerTable.find(callId);
    if (it == kvaListenerTable.end()) return nullptr;
    return std::dynamic_pointer_cast<T>(it->second);
}

bool KvAccountGameObject::setListener(std::shared_ptr<IKvListenerType> listener, const std::string& callId) {
    return kvaListenerTable.emplace(callId, std::move(listener)).second;
}

void KvAccountGameObject::OnResult(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    auto node = Parse(split->body, "OnResult");
    if (!node) return;
    if (auto listener = ListenerFor<IKvListener>(split->callId))
        listener->OnResult(KvResult::FromJson(std::move(*node)));
}

void KvAccountGameObject::OnGameServiceClose(const std::string& message) {
    OnResult(message);
}

void KvAccountGameObject::OnClose(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    auto node = Parse(split->body, "OnClose");
    if (!node) return;
    KvCloseResult result;
    // The node is passed without std::move, unlike in OnResult, because screenName is still read
    // from it below. The cast assigns only the base part of the close result.
    static_cast<KvResult&>(result) = KvResult::FromJson(*node);
    if (auto object = node->AsObject())
        if (const auto* name = object->Find("screenName")) result.screenName = name->Text();
    // Only the close of the "notice" screen is passed on; other screens end here even when a
    // listener is registered.
    if (result.screenName != "notice") return;
    if (auto listener = ListenerFor<IKvOnCloseListener>(split->callId)) listener->OnClose(result);
}

void KvAccountGameObject::OnActionPerformedResult(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    // The listener is looked up before parsing, so an answer nobody waits for costs no parse and
    // logs no JSON warning.
    auto listener = ListenerFor<IKvPlateListener>(split->callId);
    if (!listener) return;
    auto node = Parse(split->body, "OnActionPerformedResult");
    if (node) listener->OnActionPerformedResult(KvResult::FromJson(std::move(*node)));
}

void KvAccountGameObject::OnBannerClick(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    // The body goes on as raw text without parsing, so a click is delivered even when its body is
    // not JSON.
    if (auto listener = ListenerFor<IKvBannerListener>(split->callId)) listener->OnBannerClick(split->body);
}

void KvAccountGameObject::OnBannerDismiss(const std::string& message) {
    // A dismissal needs no body, so a bare id such as 12 works as well as a text ending in $12.
    if (auto listener = ListenerFor<IKvBannerListener>(CallIdOnly(message))) listener->OnBannerDismiss();
}

void KvAccountGameObject::OnBannerFailed(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    auto node = Parse(split->body, "OnBannerFailed");
    if (!node) return;
    if (auto listener = ListenerFor<IKvBannerListener>(split->callId))
        listener->OnBannerFailed(KvResult::FromJson(std::move(*node)));
}

void KvAccountGameObject::OnEndingBannerClick(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    if (auto listener = ListenerFor<IKvEndingBannerListener>(split->callId))
        listener->OnEndingBannerClick(split->body);
}

void KvAccountGameObject::OnEndingBannerDismiss(const std::string& message) {
    if (auto listener = ListenerFor<IKvEndingBannerListener>(CallIdOnly(message)))
        listener->OnEndingBannerDismiss();
}

void KvAccountGameObject::OnEndingBannerExit(const std::string& message) {
    if (auto listener = ListenerFor<IKvEndingBannerListener>(CallIdOnly(message)))
        listener->OnEndingBannerExit();
}

void KvAccountGameObject::OnEndingBannerFailed(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    auto node = Parse(split->body, "OnEndingBannerFailed");
    if (!node) return;
    if (auto listener = ListenerFor<IKvEndingBannerListener>(split->callId))
        listener->OnEndingBannerFailed(KvResult::FromJson(std::move(*node)));
}

void KvAccountGameObject::OnRequestPermissionsResult(const std::string& message) {
    auto split = SplitAnswer(message);
    if (!split) return;
    auto listener = ListenerFor<IKvRuntimePermissionListener>(split->callId);
    if (!listener) return;
    auto node = Parse(split->body, "OnRequestPermissionsResult");
    if (!node) return;
    auto object = node->AsObject();
    if (!object) return;
    int32_t requestCode = KvResult::IntMember(*node, "requestCode").value_or(0);
    std::vector<std::string> permissions;
    std::vector<int32_t> grantResults;
    // Both lists are copied in their own order, which keeps permission i beside result i when the
    // lists have equal length. A missing list leaves its vector empty, and the listener is called
    // all the same.
    if (auto list = object->getJSONArray("permissions"))
        for (const auto& p : list->Elements())
            permissions.push_back(p.Text());
    if (auto list = object->getJSONArray("grantResults"))
        for (const auto& g : list->Elements())
            grantResults.push_back(static_cast<int32_t>(g.AsInteger().value_or(0)));
    listener->OnRequestPermissionsResult(requestCode, permissions, grantResults);
}

void KvAccountGameObject::OnReceiveNotification(const std::string& message) {
    // There is no call id to split off, so a "$" in a notification stays part of the JSON.
    auto node = Parse(message, "OnReceiveNotification");
    if (node && pushListener) pushListener->OnRecvNotification(*node);
}

void KvAccountGameObject::OnGCMResult(const std::string& message) {
    if (!gcmListener) return;
    int32_t code = 0;
    const char* first = message.data();
    const char* last = first + message.size();
    auto [end, ec] = std::from_chars(first, last, code);
    // The whole text must be a number that fits int32_t: 12 passes, while an empty text, 12a, +5
    // or a leading space is dropped.
    if (ec != std::errc() || end != last) return;
    gcmListener->OnGCMResult(code);
}

bool KvAccountGameObject::ReceiveMessage(std::string_view method, const std::string& text) {
    using Entry = void (KvAccountGameObject::*)(const std::string&);
    // A new entry point must be added here as well, since a method that is only declared cannot be
    // reached by name. The names are compared exactly, including case.
    static const std::pair<std::string_view, Entry> entries[] = {
        {"OnResult", &KvAccountGameObject::OnResult},
        {"OnGameServiceClose", &KvAccountGameObject::OnGameServiceClose},
        {"OnClose", &KvAccountGameObject::OnClose},
        {"OnActionPerformedResult", &KvAccountGameObject::OnActionPerformedResult},
        {"OnBannerClick", &KvAccountGameObject::OnBannerClick},
        {"OnBannerDismiss", &KvAccountGameObject::OnBannerDismiss},
        {"OnBannerFailed", &KvAccountGameObject::OnBannerFailed},
        {"OnEndingBannerClick", &KvAccountGameObject::OnEndingBannerClick},
        {"OnEndingBannerDismiss", &KvAccountGameObject::OnEndingBannerDismiss},
        {"OnEndingBannerExit", &KvAccountGameObject::OnEndingBannerExit},
        {"OnEndingBannerFailed", &KvAccountGameObject::OnEndingBannerFailed},
        {"OnRequestPermissionsResult", &KvAccountGameObject::OnRequestPermissionsResult},
        {"OnReceiveNotification", &KvAccountGameObject::OnReceiveNotification},
        {"OnGCMResult", &KvAccountGameObject::OnGCMResult},
    };
    for (const auto& [name, entry] : entries) {
        if (name == method) {
            (this->*entry)(text);
            // True means the name was known, not that a listener got the message: the handler may
            // have dropped it.
            return true;
        }
    }
    return false;
}

} // namespace Tarnwick::Skarvo::Client
