#pragma once

// Content tutorials: short tutorials that introduce a feature once it unlocks, one when the lord reaches a
// level and one when a castle level unlocks a city building. The connector ("Connector/
// ContentsTutorialConnector", a data asset) lists them as "condition:tutorial" entries separated by ","
// in its fields "lordLevelUps" and "unlockBuildings"; each tutorial is a template at
// "UI_Prefabs/Introduction/{name}" run by a ContentsTutorialEmcee from phase 0, which keeps nothing and
// destroys itself at its end. Only one runs at a time. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Ref.h"
#include "tutorial/TutorialEmcee.h"

namespace Tarnwick::Skarvo::Client {

enum class ContentsTutorialTrait { Invalide = 0, LordLevelUp = 1, UnlockCityBuilding = 2 };

struct ContentsTutorialFactor {
    std::int32_t condition = 0;
    std::string tutorialPrefabName;
    bool operator==(const ContentsTutorialFactor&) const = default;
};

class ContentsTutorialConnector {
public:
    static constexpr const char* AssetPath = "Connector/ContentsTutorialConnector";

    // Loads the connector (none without its asset) and builds its lists for the player as now.
    static ContentsTutorialConnector* Create(TouchCamera* touchCamera);
    static ContentsTutorialConnector* Instance();
    static void Release();
    // "3:Tutorial_Lord3,12:Tutorial_Forge": malformed entries are left out.
    static std::vector<ContentsTutorialFactor> ParseFactors(std::string_view text);

    void Init(TouchCamera* camera);
    bool HasTutorial() const {
        return !activationLordLevelUpFactors.empty() || !activationUnlockCityFactors.empty();
    }
    bool CheckTutorials() const;
    // After the lord's level-up reward: the first entry above the level rewarded before it and at most the
    // level reached starts.
    static void StartLordLevelUpTutorial(std::int32_t previousRewardedLevel);
    void ShowLordLevelUp(std::int32_t previousRewardedLevel);
    static bool StartUnlockCityBuildingTutorial(std::int32_t unlockBuildingID);
    bool ShowUnlockCityBuilding(std::int32_t unlockBuildingID);

    std::vector<ContentsTutorialFactor> lordLevelUps;
    std::vector<ContentsTutorialFactor> unlockBuildings;
    const std::vector<ContentsTutorialFactor>& ActiveLordLevelUps() const {
        return activationLordLevelUpFactors;
    }
    const std::vector<ContentsTutorialFactor>& ActiveUnlockBuildings() const {
        return activationUnlockCityFactors;
    }
    // The camera the tutorials it starts run with: the camera of the scene that created it.
    TouchCamera* GetCamera() const { return Camera.Get(); }

private:
    std::vector<ContentsTutorialFactor> activationLordLevelUpFactors;
    std::vector<ContentsTutorialFactor> activationUnlockCityFactors;
    Motor::Ref<TouchCamera> Camera;
};

class ContentsTutorialEmcee : public TutorialEmcee {
public:
    static constexpr const char* PathFormat = "UI_Prefabs/Introduction/";

    // Destroys a running one, then loads "UI_Prefabs/Introduction/{emceeName}" and plays it from phase 0.
    static ContentsTutorialEmcee* Start(std::string_view emceeName, TouchCamera* camera);
    static ContentsTutorialEmcee* Instance();
    static bool IsPlaying();

    bool IsFinish() const override;
    void Complete() override;
};

// Connects the content tutorials to the lord's level-up, the city's unlocked buildings and the lord
// information guide.
void ConnectContentsTutorials();
void DisconnectContentsTutorials();

} // namespace Tarnwick::Skarvo::Client
