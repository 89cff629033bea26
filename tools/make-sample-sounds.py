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
