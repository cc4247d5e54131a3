"""The two music loops, sequenced and synthesised. Every note's tail wraps round to the start, so a loop joins."""

from pathlib import Path

import numpy as np

from kit.job import Job, output
from kit.sound import (adsr, decay, finish, highpass, lowpass, mix_into, noise, rng_for, saturate, saw, seconds,
                       sine, sweep, write_wav)

A4 = 440.0
NOTES = {"C": -9, "C#": -8, "D": -7, "Eb": -6, "E": -5, "F": -4, "F#": -3, "G": -2, "Ab": -1, "A": 0, "Bb": 1, "B": 2}


def freq(name: str, octave: int) -> float:
    return A4 * 2 ** ((NOTES[name] + 12 * (octave - 4)) / 12)


CHORDS = {"Am": ("A", "C", "E"), "F": ("F", "A", "C"), "C": ("C", "E", "G"), "G": ("G", "B", "D"),
          "Dm": ("D", "F", "A"), "E": ("E", "Ab", "B")}


def pad_voice(f, duration, rng):
    left = sum(saw(f * d, duration) for d in (1.0, 1.004, 0.996))
    right = sum(saw(f * d, duration) for d in (1.0, 1.006, 0.994))
    env = adsr(duration, duration * 0.3, duration * 0.2, 0.8, duration * 0.35)
    return np.stack([lowpass(left, 900) * env, lowpass(right, 900) * env], axis=1) / 3


def pluck(f, duration):
    tone = sine(f, duration) + 0.4 * sine(2 * f, duration) + 0.15 * sine(3 * f, duration)
    return tone * decay(duration, duration / 4, 0.003)


def kick(duration=0.4):
    return sine(sweep(150, 45, duration, 8), duration) * decay(duration, 0.12, 0.001)


def snare(rng, duration=0.25):
    body = lowpass(highpass(noise(rng, duration), 1500), 7000) * decay(duration, 0.05) * 0.45
    return body + sine(190, duration) * decay(duration, 0.04) * 0.5


def hat(rng, duration=0.06):
    return highpass(noise(rng, duration), 7000) * decay(duration, 0.015)


def stereo(mono, pan=0.0):
    return np.stack([mono * np.sqrt(0.5 - pan / 2), mono * np.sqrt(0.5 + pan / 2)], axis=1)


def menu(rng) -> np.ndarray:
    bpm, bars = 72, 8
    beat = 60 / bpm
    length = bars * 4 * beat
    out = np.zeros((seconds(length), 2))
    progression = ["Am", "Am", "F", "F", "C", "C", "G", "E"]
    for bar, chord in enumerate(progression):
        start = bar * 4 * beat
        for k, note in enumerate(CHORDS[chord]):
            mix_into(out, pad_voice(freq(note, 3), 4 * beat * 1.1, rng) * 0.5, start, wrap=True)
        mix_into(out, stereo(sine(freq(CHORDS[chord][0], 2), 4 * beat) * adsr(4 * beat, 0.3, 1.0, 0.7, 1.0) * 0.6), start, wrap=True)
        pattern = [0, 1, 2, 1, 0, 2, 1, 2]
        for i, p in enumerate(pattern):
            note = CHORDS[chord][p]
            octave = 5 if p else 4
            if rng.random() < 0.85:
                mix_into(out, stereo(pluck(freq(note, octave), 1.2) * 0.22, 0.4 * np.sin(i)), start + i * beat / 2, wrap=True)
    wind = lowpass(noise(rng, length), 400) * (0.5 + 0.5 * np.sin(np.linspace(0, 2 * np.pi, seconds(length)))) * 0.08
    out += stereo(wind)
    return out


def battle(rng) -> np.ndarray:
    bpm, bars = 126, 8
    beat = 60 / bpm
    length = bars * 4 * beat
    out = np.zeros((seconds(length), 2))
    progression = ["Am", "Am", "F", "G", "Am", "Am", "Dm", "E"]
    for bar, chord in enumerate(progression):
        start = bar * 4 * beat
        root = CHORDS[chord][0]
        for step in range(16):  # Sixteenths.
            at = start + step * beat / 4
            if step in (0, 6, 8, 11):
                mix_into(out, stereo(kick() * 0.9), at, wrap=True)
            if step in (4, 12):
                mix_into(out, stereo(snare(rng) * 0.7, 0.1), at, wrap=True)
            if step % 2 == 0:
                mix_into(out, stereo(hat(rng) * (0.08 if step % 4 else 0.12), -0.3), at, wrap=True)
            if step % 2 == 0:  # Driving bass in eighths.
                f = freq(root, 2) * (2 if step in (6, 14) else 1)
                bass = lowpass(saw(f, beat / 2 * 0.9), 700) * adsr(beat / 2 * 0.9, 0.005, 0.1, 0.6, 0.05)
                mix_into(out, stereo(saturate(bass, 1.5) * 0.45), at, wrap=True)
        for k, note in enumerate(CHORDS[chord]):  # Stabs on the off-beats.
            for hit in (1.5, 3.5):
                stab = lowpass(saw(freq(note, 4), 0.18) + saw(freq(note, 4) * 1.005, 0.18), 2200) * adsr(0.18, 0.005, 0.05, 0.4, 0.08)
                mix_into(out, stereo(stab * 0.12, -0.4 + 0.4 * k), start + hit * beat, wrap=True)
        if bar % 2 == 1:  # A rising line at the end of each pair of bars.
            for i, note in enumerate(CHORDS[chord] + (CHORDS[chord][0],)):
                lead = lowpass(saw(freq(note, 5), beat / 2), 3000) * adsr(beat / 2, 0.01, 0.1, 0.6, 0.1)
                mix_into(out, stereo(lead * 0.12, 0.3), start + (2 + i / 2) * beat, wrap=True)
    return out


def make_music(out: Path, name: str) -> None:
    rng = rng_for(name)
    signal = {"Menu": menu, "Battle": battle}[name](rng)
    write_wav(output(out, f"Music/{name}.wav"), finish(signal, "music", loop=True))


def jobs():
    for name in ("Menu", "Battle"):
        yield Job(f"music {name}", make_music, (name,))
