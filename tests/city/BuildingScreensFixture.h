#pragma once

// The building screens over the sample city: the city fixture's scene, slots and recording queue manager,
// the screens' sample templates, a castle of a chosen level and a player with chosen resources and gold,
// and a finger that taps a screen's node wherever the screen was loaded.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "city/buildings/SlotModels.h"
#include "city/screens/common/BuildingMenuBase.h"
#include "city/screens/common/ConstructBase.h"
#include "data/Cost.h"
#include "engine/RectTransform.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Text.h"
#include "model/user/CityQueue.h"
#include "model/user/UserInventoryComponent.h"
#include "tests/city/CityModelsFixture.h"
#include "ui/controls/Label.h"

namespace Tarnwick::Skarvo::Testing {

class BuildingScreensFixture : public CityModelsFixture {
protected:
    static constexpr std::int32_t Castle = 1100100;
    static constexpr std::int32_t Academy = 1101300;
    static constexpr std::int32_t Infirmary = 1101100; // the City slots' one family
    static constexpr std::int32_t Farm = 1120100;
    static constexpr std::int32_t Sawmill = 1120200;
    static constexpr std::int32_t CastleKey = 501;

    void SetUp() override {
        CityModelsFixture::SetUp();
        if (HasFatalFailure()) return;
        for (const char* path :
             {"UI_Prefabs/Building/Building_Common/Building_Production",
              "UI_Prefabs/Building/Building_Common/Building_Upgrade",
              "UI_Prefabs/Building/Building_Common/Building_Info",
              Client::ConstructionMaterialListItem::AssetPath, Client::BuildingPassiveListItem::AssetPath,
              Client::BuildingInfoListItem::AssetPath})
            AddSampleTemplate(path);
    }

    // The castle at `level`, the player's resources and gold, then the city's slots.
    Client::SlotModels* SampleCity(std::int32_t castleLevel, std::int32_t each, std::int32_t gold) {
        Place(1, CastleKey, Castle + castleLevel);
        auto& stock = Player().Inventory().Resource();
        for (const auto type : {Model::ResourceType::Food, Model::ResourceType::Wood,
                                Model::ResourceType::Iron, Model::ResourceType::Mana})
            stock.SetValue(type, each);
        Player().Inventory().DepositGold(gold, 0);
        slots = MakeCity();
        return slots;
    }
    Client::BuildingModel* ModelOn(std::int32_t slotID) const {
        Client::SlotModel* slot = (*slots)[slotID];
        return slot != nullptr ? slot->GetBuildingModel() : nullptr;
    }
    // A construction running under `key` for `seconds` from now.
    void Constructing(std::int32_t key, std::int32_t seconds) {
        auto cost = std::make_shared<Model::Cost>(seconds, 0, 0, 0, 0);
        City().AddQueue(std::make_shared<Model::CityQueue>(key, key, Player().Time(), cost, 0));
    }
    template <class T> T* Screen(const char* path) {
        auto* screen = UI().LoadPopupUI<T>(path, city->PopupLayer()->transform(), true);
        EXPECT_NE(screen, nullptr) << path;
        return screen;
    }

    // A tap at the centre of `node` (shown, on screen).
    void TapOn(Motor::Transform* node) {
        auto* rect = dynamic_cast<Motor::RectTransform*>(node);
        ASSERT_NE(rect, nullptr);
        TapAt(Motor::RectTransformUtility::WorldRect(*rect).center());
    }
    void TapOn(Client::UIMonoObject* widget) {
        ASSERT_NE(widget, nullptr);
        TapOn(widget->transform());
    }
    static bool Shown(const Client::UIMonoObject* widget) {
        return widget != nullptr && widget->gameObject()->activeInHierarchy();
    }
    static bool Shown(const Motor::Transform* node) {
        return node != nullptr && node->gameObject()->activeInHierarchy();
    }
    static std::string Text(Client::Label* label) {
        return label != nullptr && label->Text() ? *label->Text() : std::string("<none>");
    }
    static std::string TextAt(Motor::Transform* root, std::string_view path) {
        Motor::Transform* node = root != nullptr ? root->Find(path) : nullptr;
        auto* text = node != nullptr ? node->gameObject()->GetComponent<Motor::Text>() : nullptr;
        return text != nullptr ? text->text() : std::string("<none>");
    }
    // The requirement rows under a list's content, in order.
    static std::vector<Client::ConstructionMaterialListItem*> Rows(Motor::Transform* content) {
        std::vector<Client::ConstructionMaterialListItem*> rows;
        if (content == nullptr) return rows;
        for (int i = 0; i < content->childCount(); ++i)
            if (auto* row =
                    content->GetChild(i)->gameObject()->GetComponent<Client::ConstructionMaterialListItem>())
                rows.push_back(row);
        return rows;
    }
    static std::vector<Client::ConstructionMaterialTrait> Traits(Motor::Transform* content) {
        std::vector<Client::ConstructionMaterialTrait> traits;
        for (auto* row : Rows(content))
            traits.push_back(row->Data()->Trait);
        return traits;
    }

    Client::SlotModels* slots = nullptr;
};

} // namespace Tarnwick::Skarvo::Testing
