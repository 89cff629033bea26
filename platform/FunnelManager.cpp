#include "platform/FunnelManager.h"

#include <algorithm>
#include <memory>

#include "core/LogText.h"
#include "core/Logger.h"
#include "engine/PlayerPrefs.h"
#include "platform/KvAccount.h"
#include "platform/kvajson/JSONArray.h"
#include "platform/kvajson/JSONException.h"

namespace Tarnwick::Skarvo::Client {

namespace {
std::unique_ptr<FunnelManager>& Slot() {
    static std::unique_ptr<FunnelManager> slot;
    return slot;
}
} // namespace

FunnelManager& FunnelManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new FunnelManager());
    return *slot;
}

void FunnelManager::Release() {
    Slot().reset();
}

FunnelManager::FunnelManager() {
    if (!Motor::PlayerPrefs::HasKey("FunnelInfo")) {
        Logger::Info("<color=red>DeviceFunnelInfo : no record</color>");
        return;
    }
    std::string text = Motor::PlayerPrefs::GetString("FunnelInfo");
    Logger::Info("<color=blue>FunnelInfo : </color>{0}", {LogQuote(text)});
    if (text.size() > MaxRecordSize) {
        Logger::Warning(
            "FunnelInfo holds {0} bytes, more than a list of steps takes; every step will be sent",
            {static_cast<int64_t>(text.size())});
        return;
    }
    try {
        KvAJson::JSONArray list(text);
        for (const auto& element : list.Elements())
            if (auto name = element.AsText()) sendFunnelList.push_back(*name);
    } catch (const KvAJson::JSONException&) {
        // A damaged record suppresses nothing.
        Logger::Warning("FunnelInfo is not a JSON array; every step will be sent");
        sendFunnelList.clear();
    }
}

bool FunnelManager::AlreadySent(const std::string& name) const {
    return std::find(sendFunnelList.begin(), sendFunnelList.end(), name) != sendFunnelList.end();
}

void FunnelManager::SendFunnel(const std::string& funnelName) {
    if (AlreadySent(funnelName)) return;
    Logger::Info("<color=green>SendFunnel : </color>{0}", {funnelName});
    KvAccount::Instance().SendFunnel(funnelName);
    sendFunnelList.push_back(funnelName);
}

void FunnelManager::SendFunnel(const std::string& funnelName, const std::optional<std::string>& funnelInfo) {
    if (AlreadySent(funnelName)) return;
    Logger::Info("<color=green>SendFunnel : </color>{0} // {1}", {funnelName, funnelInfo.value_or("")});
    KvAccount::Instance().SendFunnel(funnelName, funnelInfo);
    sendFunnelList.push_back(funnelName);
}

void FunnelManager::SendFunnelCastle(int level) {
    if (level > 5) return;
    SendFunnel("Castle " + std::to_string(level) + "Lv");
}

} // namespace Tarnwick::Skarvo::Client
