/*
 * Writes to screen controls and edits lists, letting a null control or node pass without effect.
 * The node and component forms of Show both end in the game object form, which compares and
 * switches the state. Removing rows does not lay the list out again; the caller runs Relayout once
 * its changes are done.
 */
#include "events/EventUi.h"

#include "app/assets/AssetAssist.h"
#include "controllers/GameController.h"
#include "controllers/RunningGame.h"
#include "data/Reward.h"
#include "data/Translator.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/ui/LayoutGroup.h"
#include "ui/controls/Image.h"
#include "ui/controls/Label.h"
#include "ui/effects/UITextExtension.h"

namespace Tarnwick::Skarvo::Client::EventUi {

void Show(Motor::GameObject* object, bool shown) {
    // activeSelf is the object's own flag, not its visibility: under a hidden parent it can
    // already be true, and then showing it changes nothing.
    if (object != nullptr && object->activeSelf() != shown) object->SetActive(shown);
}

void Show(Motor::Transform* node, bool shown) {
    if (node != nullptr) Show(node->gameObject(), shown);
}

void Show(Motor::Component* component, bool shown) {
    if (component != nullptr) Show(component->gameObject(), shown);
}

void SetText(Label* label, std::string_view text) {
    if (label != nullptr) label->SetLabel(text);
}

void SetIcon(Image* image, std::string_view iconName) {
    if (image != nullptr) image->SetImage(AssetAssist::LoadIcon(iconName));
}

std::string RankText(std::int32_t rank, std::int32_t maxRankingEntry) {
    // Zero and negative ranks count as unranked: with a maximum of 100, rank 3 gives "3" and rank
    // 0 the text filled with 100.
    if (rank >= 1) return std::to_string(rank);
    return Localization::Translator::Get("$${0}위 밖", {FormatArg(maxRankingEntry)});
}

std::string SimpleTime(TimeSpan remaining) {
    return UITextExtension::AsSimpleTime(remaining < TimeSpan::Zero ? TimeSpan::Zero : remaining);
}

std::vector<std::pair<std::int32_t, std::int32_t>>
RewardItems(const std::shared_ptr<const Model::Reward>& reward) {
    std::vector<std::pair<std::int32_t, std::int32_t>> items;
    if (!reward) return items;
    for (const auto& [id, count] : reward->Items())
        items.emplace_back(id, count);
    return items;
}

void ClearChildren(Motor::Transform* content) {
    if (content == nullptr) return;
    // Counting down works whether or not a destroyed child leaves the list at once: three children
    // are visited as 2, 1, 0.
    for (int i = content->childCount() - 1; i >= 0; --i) {
        Motor::GameObject* child = content->GetChild(i)->gameObject();
        child->SetActive(false);
        Motor::Object::Destroy(child);
    }
}

void DestroyRow(Motor::Component* row) {
    if (row == nullptr) return;
    row->gameObject()->SetActive(false);
    Motor::Object::Destroy(row->gameObject());
}

void Relayout(Motor::Transform* content) {
    // The cast also yields null for null content, so that and a plain Transform are ignored.
    if (auto* rect = dynamic_cast<Motor::RectTransform*>(content))
        Motor::LayoutRebuilder::ForceRebuildLayoutImmediate(rect);
}

Controller::GameController* Game() {
    return Controller::RunningGame();
}

} // namespace Tarnwick::Skarvo::Client::EventUi
