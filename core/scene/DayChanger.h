#pragma once

#include "engine/Behaviour.h"
#include "engine/Color.h"

// Applies the scene's fog and ambient light every frame, and switches the day and night ambience sounds
// (the switches are called by scene animations).
class DayChanger : public Motor::Behaviour {
public:
    static constexpr const char* DaySounds[] = {"Scene_AmbientBird", "Scene_AmbientLeaf"};
    static constexpr const char* NightSounds[] = {"Scene_AmbientWolf", "Scene_AmbientOwl"};

    void Update() override;

    // Stops the looping ambience, then starts the day's (birds and leaves) or the night's (wolf and owl).
    void PlayDaySound();
    void PlayNightSound();

    Motor::Color fogColor;
    Motor::Color ambientColor;
    float fogStartDistance = 0.0f;
    float fogEndDistance = 300.0f;
    // Scene settings that no code reads.
    float MorningTime = 0.0f;
    float SunetTime = 65.0f;
    float MidnightTime = 80.0f;
};
