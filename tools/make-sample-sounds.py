#!/usr/bin/env python3
"""Writes the sample sound clips of the built-in resources: short sine tones, 8 kHz mono 16-bit PCM.

Usage: tools/make-sample-sounds.py [resources dir]   (default: assets/Resources)
"""
import math
import pathlib
import struct
import sys
import wave

# (path under the resources dir, seconds, tone in Hz)
CLIPS = [
    ("Sound/BGM/BGM_Loading.wav", 1.0, 220.0),
    ("Sound/BGM/BGM_City.wav", 1.0, 165.0),
    ("Sound/BGM/BGM_Title.wav", 1.0, 196.0),
    ("Sound/SoundEffect/UI_Tarnwick.wav", 0.25, 880.0),
    ("Sound/SoundEffect/SE_Click.wav", 0.05, 1320.0),
    ("Sound/SoundEffect/Scene_AmbientBird.wav", 0.3, 1760.0),
    ("Sound/SoundEffect/Scene_AmbientLeaf.wav", 0.3, 587.0),
    ("Sound/SoundEffect/Scene_AmbientWolf.wav", 0.5, 330.0),
    ("Sound/SoundEffect/Scene_AmbientOwl.wav", 0.4, 392.0),
    # The rest of the clips the client and its tables name.
    ("Sound/BGM/BGM_World.wav", 1.0, 147.0),
    ("Sound/BGM/BGM_Alert.wav", 1.0, 233.0),
    ("Sound/BGM/BGM_Battle.wav", 1.0, 262.0),
    ("Sound/SoundEffect/UI_AlertConfirm.wav", 0.1, 440.0),
    ("Sound/SoundEffect/UI_PopupOpen.wav", 0.1, 480.0),
    ("Sound/SoundEffect/UI_PopupClose.wav", 0.1, 520.0),
    ("Sound/SoundEffect/UI_Confirm.wav", 0.1, 560.0),
    ("Sound/SoundEffect/UI_Cancel.wav", 0.1, 600.0),
    ("Sound/SoundEffect/UI_Select.wav", 0.1, 640.0),
    ("Sound/SoundEffect/UI_Reward.wav", 0.1, 680.0),
    ("Sound/SoundEffect/UI_Fail.wav", 0.1, 720.0),
    ("Sound/SoundEffect/UI_Fanfare.wav", 0.1, 760.0),
    ("Sound/SoundEffect/UI_FanfareBig.wav", 0.1, 800.0),
    ("Sound/SoundEffect/UI_HeroStar.wav", 0.1, 840.0),
    ("Sound/SoundEffect/UI_Equip.wav", 0.1, 880.0),
    ("Sound/SoundEffect/UI_EquipGem.wav", 0.1, 920.0),
    ("Sound/SoundEffect/UI_Takeoff.wav", 0.1, 960.0),
    ("Sound/SoundEffect/UI_CardOpen.wav", 0.1, 1000.0),
    ("Sound/SoundEffect/UI_CardSetting.wav", 0.1, 1040.0),
    ("Sound/SoundEffect/UI_Skin_Select.wav", 0.1, 1080.0),
    ("Sound/SoundEffect/Building_Select.wav", 0.1, 1120.0),
    ("Sound/SoundEffect/Battle_Buff.wav", 0.1, 1160.0),
    ("Sound/SoundEffect/Scene_DragonHowling.wav", 0.1, 1200.0),
    ("Sound/SoundEffect/Scene_March.wav", 0.1, 1240.0),
    ("Sound/SoundEffect/Scene_SelectUpgradeBuilding.wav", 0.1, 1280.0),
    ("Sound/SoundEffect/Scene_TeleportArrival.wav", 0.1, 1320.0),
    ("Sound/SoundEffect/Scene_UpgradeCastle.wav", 0.1, 1360.0),
    ("Sound/SoundEffect/Sfx_Attack_Monster.wav", 0.1, 1400.0),
    ("Sound/SoundEffect/Sfx_Select_Farm.wav", 0.1, 1440.0),
    ("Sound/SoundEffect/Sfx_Select_HellGate.wav", 0.1, 1480.0),
    ("Sound/SoundEffect/SE_Bolt.wav", 0.1, 1520.0),
    ("Sound/SoundEffect/SE_Charge.wav", 0.1, 1560.0),
    ("Sound/SoundEffect/SE_Cry.wav", 0.1, 1600.0),
    ("Sound/SoundEffect/SE_Shield.wav", 0.1, 1640.0),
    ("Sound/SoundEffect/Scene_Battle.wav", 0.1, 1700.0),
    ("Sound/SoundEffect/Scene_BattleStart.wav", 0.1, 1740.0),
    ("Sound/SoundEffect/Scene_QueueComplete.wav", 0.1, 1780.0),
    ("Sound/SoundEffect/Scene_SelectWorldObject.wav", 0.1, 1820.0),
    ("Sound/SoundEffect/Scene_UpgradeBuilding.wav", 0.1, 1860.0),
    ("Sound/SoundEffect/UI_Error.wav", 0.1, 1900.0),
    ("Sound/SoundEffect/UI_Execute.wav", 0.1, 1940.0),
    ("Sound/SoundEffect/UI_Release.wav", 0.1, 1980.0),
    ("Sound/SoundEffect/Scene_Fire.wav", 0.5, 300.0),
    ("Sound/SoundEffect/Scene_AmbientRiver.wav", 0.5, 200.0),
    ("Sound/SoundEffect/Scene_AmbientWaterfall.wav", 0.5, 250.0),
    # The forge's enhancement: a rising tone for a success, a falling one for a failure.
    ("Sound/SoundEffect/UI_EnhanceSuccess.wav", 0.15, 1100.0),
    ("Sound/SoundEffect/UI_EnhanceFail.wav", 0.15, 370.0),
    # The city dragon's wing beat.
    ("Sound/SoundEffect/Scene_DragonFlap.wav", 0.1, 140.0),
]
RATE = 8000


def write(path: pathlib.Path, seconds: float, tone: float) -> None:
    path.parent.mkdir(parents=True, exist_ok=True)
    frames = int(RATE * seconds)
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        samples = (int(8000 * math.sin(2 * math.pi * tone * i / RATE)) for i in range(frames))
        out.writeframes(b"".join(struct.pack("<h", s) for s in samples))


def main() -> None:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/Resources")
    for name, seconds, tone in CLIPS:
        write(root / name, seconds, tone)


if __name__ == "__main__":
    main()
