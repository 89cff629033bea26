#pragma once

// The living props of the 3D city: the citizens walking their paths in named groups, the guard and golem
// groups that come out while enemies stand at the castle, the castle wall's animator, the defeat fire and
// smoke, and the speakers and lines of the random dialogues. No game rules. The city finds it on the scene
// object "CitySceneResources" (whose child "Citizen" holds one child per group, each holding its walkers)
// while it sets up its special effects. Main thread only.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "core/scene/MonoObject.h"
#include "engine/Ref.h"
#include "engine/Transform.h"
#include "engine/Vector3.h"

namespace Tarnwick::Skarvo::Client {

class AnimationAssist;
class ObjectRoamingPath;

class CitySceneResources : public MonoObject {
public:
    static constexpr const char* ObjectName = "CitySceneResources";
    static constexpr const char* RandomDialogueKeyworld = "RandomDialogue_";
    static constexpr const char* RandomDialogAnchorName = "[random_dialogue]";
    static constexpr const char* defeatFireFxName = "DefeatFire";
    static constexpr const char* defeatSmokeFxName = "DefeatSmoke";
    static inline const Motor::Vector3 RandomDialogAnchorPosition{0.0f, 2.5f, 0.0f};

    struct GuardCastleResources {
        std::string GuardGroupName;
        std::string GuardGolemName;
    };
    struct CharacterResource {
        std::string GroupName;
        std::vector<Motor::Ref<Motor::GameObject>> Model;
    };
    class CharacterLinker {
    public:
        Motor::Ref<Motor::GameObject> Model;
        Motor::Ref<ObjectRoamingPath> Path;
        Motor::Ref<AnimationAssist> Animation;
        bool IsAppear = true;
        void Appear(bool enablePath);
        void Disappear();
    };

    GuardCastleResources GuardCastleResource;
    std::vector<CharacterResource> Citizen;

    // Reads the groups from the "Citizen" child when none are set (the guard names from the child names
    // "Guard" and "Golem" when present).
    void Awake() override;
    void Initialize();
    void InitializeRandomDialogue();

    void AppearCitizen(const std::string& groupName);
    void DisappearCitizen(const std::string& groupName);
    void AppearAllCitizen();
    void DisappearAllCitizen();
    void AppearPvpGroup(int32_t golemAmount);
    void DisappearPvpGroup();
    void SetCastleWall(Motor::Transform* castleWallModel);
    void PlayCastleWallTrigger(const std::string& triggerName);
    void ShowDefeatFire();
    void HideDefeatFire();
    void ShowDefeatSmoke();
    void HideDefeatSmoke();
    void SetupHpEffects(int32_t hpCase);
    // The anchor of the next speaker among the two or three citizens nearest the camera; null without any.
    Motor::Transform* GetActor(Motor::Vector3 cameraPosition);
    std::string GetDialogue() const;

    std::vector<std::string> RandomDialogues;
    const std::vector<Motor::Ref<Motor::Transform>>& CitizenModels() const { return citizenModels; }
    const std::vector<Motor::Ref<Motor::Transform>>& UsedCitizenModels() const { return usedCitizenModels; }
    const std::map<std::string, std::vector<CharacterLinker>>& CitizenLinker() const { return citizenLinker; }
    Motor::GameObject* DefeatFireFx() const { return defeatFireFx.Get(); }
    Motor::GameObject* DefeatSmokeFx() const { return defeatSmokeFx.Get(); }

private:
    std::map<std::string, std::vector<CharacterLinker>> citizenLinker;
    Motor::Ref<AnimationAssist> castleWallAnimatorAssist;
    std::vector<Motor::Ref<Motor::Transform>> citizenModels;
    std::vector<Motor::Ref<Motor::Transform>> usedCitizenModels;
    Motor::Ref<Motor::GameObject> defeatFireFx;
    Motor::Ref<Motor::GameObject> defeatSmokeFx;
    bool initialized = false;
};

} // namespace Tarnwick::Skarvo::Client
