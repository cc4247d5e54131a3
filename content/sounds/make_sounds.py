"""Every sound, synthesised: shots for each gun kind, reload parts, impacts, steps, voices, interface sounds, the
world's loops. One job a sound."""

from dataclasses import dataclass
from pathlib import Path

import numpy as np

from kit.job import Job, output
from kit.sound import (RATE, adsr, bandpass, decay, finish, formants, highpass, lowpass, mix_into, noise, pad,
                       reverb, rng_for, saturate, saw, seconds, sine, square, sweep, timeline, write_wav)


@dataclass(frozen=True)
class Shot:
    crack: float  # loudness of the supersonic crack
    body: float  # cutoff of the blast, Hz
    boom: float  # starting pitch of the low thump, Hz
    length: float  # seconds of blast
    tail: float  # seconds of echo
    mech: float  # the action's click
    drive: float = 2.5


SHOTS = {
    "Rifle": Shot(crack=0.8, body=2600, boom=150, length=0.12, tail=0.7, mech=0.25),
    "SMG": Shot(crack=0.45, body=3200, boom=180, length=0.07, tail=0.45, mech=0.35),
    "MachineGun": Shot(crack=0.9, body=2000, boom=120, length=0.14, tail=0.8, mech=0.3, drive=3.0),
    "Shotgun": Shot(crack=0.3, body=1400, boom=90, length=0.22, tail=1.0, mech=0.2, drive=3.0),
    "Sniper": Shot(crack=1.0, body=2200, boom=80, length=0.18, tail=1.4, mech=0.15, drive=3.5),
    "Pistol": Shot(crack=0.5, body=3000, boom=200, length=0.06, tail=0.5, mech=0.3),
    "Cannon": Shot(crack=1.0, body=1600, boom=60, length=0.2, tail=1.2, mech=0.4, drive=4.0),
}


def shot(rng, s: Shot) -> np.ndarray:
    d = s.length + 0.05
    crack = highpass(noise(rng, 0.012), 3000) * decay(0.012, 0.003) * s.crack
    blast = lowpass(noise(rng, d), s.body) * decay(d, s.length / 3.5, attack=0.0005)
    boom = sine(sweep(s.boom, 40, d, 6), d) * decay(d, s.length / 2.5, attack=0.0008) * 0.9
    mech = bandpass(noise(rng, 0.03), 4200, 900) * decay(0.03, 0.006) * s.mech
    out = pad(blast, d) + pad(boom, d) + pad(crack, d) + pad(mech, d, at=0.02)
    out = saturate(out, s.drive)
    return reverb(out, time=s.tail, mix=0.22, rng=rng, tail=s.tail * 0.8)


def ping(freqs, duration, decay_time, rng, amount=1.0):
    """A struck bit of metal: a few inharmonic partials."""
    out = np.zeros(seconds(duration))
    for k, f in enumerate(freqs):
        out += sine(f * (1 + rng.uniform(-0.01, 0.01)), duration) * decay(duration, decay_time / (1 + k * 0.6)) / (1 + k)
    return out * amount


def click(rng, centre, width, length=0.02, amount=1.0):
    return bandpass(noise(rng, length), centre, width) * decay(length, length / 5) * amount


def reload_part(rng, kind: str) -> np.ndarray:
    d = 0.35
    out = np.zeros(seconds(d))
    if kind == "MagOut":
        mix_into(out, click(rng, 2500, 800, 0.03), 0.0)
        mix_into(out, ping([1800, 3100, 4700], 0.2, 0.05, rng, 0.4), 0.01)
        mix_into(out, lowpass(noise(rng, 0.12), 900) * decay(0.12, 0.04) * 0.6, 0.04)
    elif kind == "MagIn":
        mix_into(out, lowpass(noise(rng, 0.05), 1200) * decay(0.05, 0.015), 0.0)
        mix_into(out, click(rng, 3400, 900, 0.03, 1.4), 0.05)
        mix_into(out, ping([2200, 3900], 0.15, 0.04, rng, 0.5), 0.05)
    elif kind == "Bolt":
        mix_into(out, click(rng, 2800, 1000, 0.04), 0.0)
        mix_into(out, highpass(noise(rng, 0.08), 2000) * adsr(0.08, 0.01, 0.05, 0.3, 0.02) * 0.4, 0.03)
        mix_into(out, click(rng, 3600, 900, 0.03, 1.5), 0.14)
        mix_into(out, ping([2600, 4100, 5900], 0.2, 0.05, rng, 0.5), 0.14)
    elif kind == "Pump":
        mix_into(out, lowpass(noise(rng, 0.1), 2500) * adsr(0.1, 0.005, 0.06, 0.4, 0.03), 0.0)
        mix_into(out, click(rng, 2200, 700, 0.04, 1.4), 0.08)
        mix_into(out, lowpass(noise(rng, 0.1), 2500) * adsr(0.1, 0.005, 0.06, 0.4, 0.03), 0.16)
        mix_into(out, click(rng, 2600, 800, 0.04, 1.6), 0.24)
    elif kind == "Slide":
        mix_into(out, highpass(noise(rng, 0.07), 1800) * adsr(0.07, 0.005, 0.04, 0.4, 0.02) * 0.6, 0.0)
        mix_into(out, click(rng, 3800, 1000, 0.03, 1.5), 0.08)
        mix_into(out, ping([3000, 4800], 0.15, 0.04, rng, 0.4), 0.08)
    elif kind == "Empty":
        mix_into(out, click(rng, 4200, 900, 0.02, 1.0), 0.0)
    return reverb(out, 0.25, 0.12, rng, tail=0.05)


def impact(rng, kind: str) -> np.ndarray:
    d = 0.5
    out = np.zeros(seconds(d))
    if kind == "Flesh":
        mix_into(out, lowpass(noise(rng, 0.12), 700) * decay(0.12, 0.03), 0.0)
        mix_into(out, sine(sweep(120, 50, 0.12), 0.12) * decay(0.12, 0.04) * 0.8, 0.0)
        mix_into(out, bandpass(noise(rng, 0.15), 900, 400) * decay(0.15, 0.05) * 0.3, 0.02)
    elif kind == "Metal":
        mix_into(out, click(rng, 5000, 1500, 0.01, 1.2), 0.0)
        mix_into(out, ping([1250, 2790, 4330, 6120], 0.45, 0.12, rng, 0.7), 0.0)
    elif kind == "Concrete":
        mix_into(out, highpass(noise(rng, 0.02), 2500) * decay(0.02, 0.004), 0.0)
        mix_into(out, lowpass(noise(rng, 0.15), 1800) * decay(0.15, 0.03) * 0.8, 0.0)
        for k in range(6):  # Grit falling.
            mix_into(out, click(rng, rng.uniform(2500, 6000), 1200, 0.01, 0.25), 0.04 + k * rng.uniform(0.02, 0.05))
    elif kind == "Wood":
        mix_into(out, bandpass(noise(rng, 0.08), 600, 250) * decay(0.08, 0.02) * 1.3, 0.0)
        mix_into(out, ping([420, 980], 0.2, 0.03, rng, 0.5), 0.0)
    elif kind == "Glass":
        mix_into(out, highpass(noise(rng, 0.03), 4000) * decay(0.03, 0.008), 0.0)
        for k in range(10):
            mix_into(out, ping([rng.uniform(3000, 7000), rng.uniform(5000, 9000)], 0.12, 0.03, rng, 0.3), 0.01 + k * rng.uniform(0.01, 0.04))
    return reverb(out, 0.3, 0.15, rng, tail=0.05)


def step(rng, surface: str) -> np.ndarray:
    d = 0.25
    out = np.zeros(seconds(d))
    if surface == "Concrete":
        mix_into(out, lowpass(noise(rng, 0.05), 1500) * decay(0.05, 0.012), 0.0)
        mix_into(out, bandpass(noise(rng, 0.04), 3200, 1000) * decay(0.04, 0.01) * 0.3, 0.03)  # The scuff.
    elif surface == "Grass":
        mix_into(out, bandpass(noise(rng, 0.12), 2500, 1500) * adsr(0.12, 0.01, 0.05, 0.4, 0.05) * 0.6, 0.0)
        mix_into(out, lowpass(noise(rng, 0.04), 500) * decay(0.04, 0.01), 0.0)
    elif surface == "Snow":
        for k in range(8):
            mix_into(out, bandpass(noise(rng, 0.02), 1800, 800) * decay(0.02, 0.006) * 0.6, k * 0.012)
        mix_into(out, lowpass(noise(rng, 0.06), 600) * decay(0.06, 0.02), 0.0)
    elif surface == "Metal":
        mix_into(out, lowpass(noise(rng, 0.04), 1200) * decay(0.04, 0.01), 0.0)
        mix_into(out, ping([310, 740, 1210], 0.2, 0.06, rng, 0.35), 0.0)
    return out


# Voices -------------------------------------------------------------------------------------------------------------

VOWELS = {"a": [(800, 80, 1.0), (1150, 90, 0.6), (2900, 120, 0.25)], "o": [(450, 70, 1.0), (800, 80, 0.5), (2830, 120, 0.15)],
          "u": [(325, 60, 1.0), (700, 70, 0.3), (2530, 120, 0.1)], "e": [(400, 60, 1.0), (1700, 90, 0.5), (2600, 120, 0.3)],
          "h": [(600, 300, 0.6), (1500, 500, 0.4), (3000, 800, 0.3)]}


def voice(rng, pitch, pitch_end, duration, vowel, rough=0.0, breath=0.1, growl=0.0) -> np.ndarray:
    """A vocal sound: a buzzing source with jitter, rough and growling on demand, shaped by vowel formants."""
    t = timeline(duration)
    contour = pitch + (pitch_end - pitch) * (t / duration) ** 0.7
    jitter = 1 + 0.02 * lowpass(rng.normal(0, 1, len(t)), 30) * 8
    source = saw(contour * jitter, duration)
    if growl:
        source += growl * saw(contour * jitter / 2, duration) * (0.5 + 0.5 * sine(31, duration))
    if rough:
        source *= 1 + rough * lowpass(rng.normal(0, 1, len(t)), 80) * 3
    source += breath * noise(rng, duration)
    env = adsr(duration, 0.03, duration * 0.3, 0.7, duration * 0.4)
    return saturate(formants(source, VOWELS[vowel]) * env, 1.5)


VOICES = {
    # name: (pitch, pitch_end, duration, vowel, rough, breath, growl)
    "Player_Hurt": (180, 140, 0.3, "a", 0.1, 0.15, 0.0),
    "Player_Hurt2": (200, 150, 0.25, "e", 0.1, 0.2, 0.0),
    "Player_Death": (170, 90, 0.9, "a", 0.2, 0.2, 0.0),
    "Player_Effort": (150, 130, 0.2, "h", 0.0, 0.5, 0.0),
    "Darove_Groan": (85, 70, 1.2, "o", 0.6, 0.25, 0.6),
    "Darove_Groan2": (95, 80, 0.9, "u", 0.7, 0.25, 0.5),
    "Darove_Attack": (120, 160, 0.6, "a", 0.8, 0.3, 0.8),
    "Darove_Hurt": (130, 90, 0.35, "e", 0.6, 0.25, 0.6),
    "Darove_Death": (110, 50, 1.1, "o", 0.8, 0.3, 0.9),
    "Soldier_Alert": (140, 170, 0.35, "a", 0.1, 0.1, 0.0),
    "Soldier_Hurt": (150, 110, 0.3, "u", 0.15, 0.2, 0.0),
    "Brute_Roar": (65, 55, 1.6, "a", 0.9, 0.3, 1.0),
    "Brute_Grunt": (80, 60, 0.5, "o", 0.9, 0.4, 1.0),
}


def animal(rng, kind: str) -> np.ndarray:
    if kind == "Dog_Bark":
        out = np.zeros(seconds(0.6))
        for at in (0.0, 0.28):
            mix_into(out, voice(rng, 420, 300, 0.14, "a", 0.4, 0.3, 0.2), at)
        return out
    if kind == "Dog_Growl":
        return voice(rng, 75, 70, 1.0, "u", 0.9, 0.2, 1.0)
    if kind == "Crow_Caw":
        out = np.zeros(seconds(0.9))
        for at in (0.0, 0.35):
            mix_into(out, voice(rng, 800, 650, 0.22, "a", 0.9, 0.4, 0.0), at)
        return out
    raise ValueError(kind)


# Interface ----------------------------------------------------------------------------------------------------------


def tone(freq, duration, decay_time, harmonics=(1.0, 0.3, 0.1)):
    return sum(a * sine(freq * (k + 1), duration) for k, a in enumerate(harmonics)) * decay(duration, decay_time, 0.002)


def ui(rng, kind: str) -> np.ndarray:
    d = 0.5
    out = np.zeros(seconds(d))
    if kind == "Click":
        mix_into(out, tone(1400, 0.06, 0.012), 0.0)
        mix_into(out, click(rng, 3000, 1200, 0.01, 0.3), 0.0)
        return out[: seconds(0.08)]
    if kind == "Tab":
        mix_into(out, tone(1000, 0.06, 0.015), 0.0)
        return out[: seconds(0.08)]
    if kind == "Confirm":
        mix_into(out, tone(880, 0.2, 0.06), 0.0)
        mix_into(out, tone(1320, 0.25, 0.08), 0.07)
        return out[: seconds(0.35)]
    if kind == "Back":
        mix_into(out, tone(990, 0.15, 0.04), 0.0)
        mix_into(out, tone(660, 0.2, 0.06), 0.06)
        return out[: seconds(0.3)]
    if kind == "Error":
        buzz = lowpass(square(180, 0.3, 0.4), 2500) * adsr(0.3, 0.005, 0.1, 0.6, 0.08) * 0.5
        mix_into(out, buzz, 0.0)
        return out[: seconds(0.32)]
    if kind == "Purchase":
        for k in range(6):
            mix_into(out, tone(2100 + rng.uniform(-200, 300), 0.15, 0.04, (1.0, 0.5, 0.25)) * 0.5, k * 0.04)
        mix_into(out, tone(523, 0.3, 0.12), 0.0)
        return out
    if kind in ("Reward", "LevelUp"):
        notes = [523.3, 659.3, 784.0, 1046.5] if kind == "Reward" else [392.0, 523.3, 659.3, 784.0, 1046.5]
        out = np.zeros(seconds(1.2))
        for k, f in enumerate(notes):
            mix_into(out, tone(f, 0.6, 0.25, (1.0, 0.4, 0.2, 0.1)), k * 0.08)
        mix_into(out, highpass(noise(rng, 0.8), 6000) * decay(0.8, 0.25) * 0.08, len(notes) * 0.08)
        return reverb(out, 0.8, 0.25, rng, tail=0.2)
    if kind == "Popup":
        sweep_up = sine(np.linspace(400, 900, seconds(0.12)), 0.12) * adsr(0.12, 0.01, 0.05, 0.5, 0.05)
        mix_into(out, sweep_up * 0.6, 0.0)
        return out[: seconds(0.15)]
    raise ValueError(kind)


# The world ----------------------------------------------------------------------------------------------------------


def world(rng, kind: str) -> np.ndarray:
    if kind == "Explosion":
        d = 2.5
        body = lowpass(noise(rng, d), 900) * decay(d, 0.35, 0.003)
        boom = sine(sweep(90, 28, d, 4), d) * decay(d, 0.5, 0.004)
        crack = highpass(noise(rng, 0.05), 2000) * decay(0.05, 0.01)
        out = pad(body, d) + pad(boom, d) * 1.2 + pad(crack, d) * 0.8
        for k in range(14):  # Debris.
            mix_into(out, click(rng, rng.uniform(1500, 4000), 1000, 0.03, 0.12), 0.2 + rng.uniform(0, 1.4))
        return lowpass(reverb(saturate(out, 3.0), 1.5, 0.3, rng, tail=0.5), 5000)
    if kind == "Helicopter":
        # A loop: 12 blade passes a second, so that the joined loop repeats without a seam.
        d = 2.0
        n = seconds(d)
        t = np.arange(n) / RATE
        blade = 12.0
        thump = np.zeros(n)
        pulse = lowpass(noise(rng, 0.06), 350) * decay(0.06, 0.015, 0.004)
        for k in range(int(blade * d)):
            mix_into(thump, pulse * (0.9 + 0.1 * rng.random()), k / blade, wrap=True)
        whine = (sine(1850, d) * 0.08 + sine(3700, d) * 0.03) * (1 + 0.2 * np.sin(2 * np.pi * 0.5 * t))
        wash = lowpass(noise(rng, d), 1200) * 0.2
        wash = wash * (0.7 + 0.3 * np.sin(2 * np.pi * blade * t) ** 2)
        return _loopable(thump * 1.4 + whine + wash)  # 1.75 s: still a whole number of blade passes.
    if kind == "Fire":
        d = 3.0
        n = seconds(d)
        base = lowpass(noise(rng, d), 600) * 0.5
        crackle = np.zeros(n)
        for k in range(70):
            mix_into(crackle, click(rng, rng.uniform(1500, 6000), 1500, 0.008, rng.uniform(0.1, 0.6)), rng.uniform(0, d), wrap=True)
        return _loopable(base + crackle)
    if kind == "Chest_Open":
        out = np.zeros(seconds(1.0))
        creak = bandpass(saw(np.linspace(180, 260, seconds(0.45)) * (1 + 0.05 * np.sin(np.linspace(0, 60, seconds(0.45)))), 0.45), 900, 400)
        mix_into(out, creak * adsr(0.45, 0.05, 0.2, 0.6, 0.1) * 0.5, 0.0)
        mix_into(out, impact(rng, "Wood")[: seconds(0.3)], 0.45)
        for k, f in enumerate((784, 1046.5, 1318.5)):
            mix_into(out, tone(f, 0.4, 0.15) * 0.3, 0.5 + k * 0.06)
        return out
    if kind == "Pickup":
        out = np.zeros(seconds(0.35))
        mix_into(out, tone(1318.5, 0.2, 0.06), 0.0)
        mix_into(out, tone(1975.5, 0.25, 0.08), 0.06)
        return out
    if kind == "Stun":
        d = 0.8
        warble = sine(900 + 300 * np.sin(2 * np.pi * 9 * timeline(d)), d) * decay(d, 0.3, 0.01)
        return warble + highpass(noise(rng, d), 5000) * decay(d, 0.2) * 0.2
    if kind == "Poison":
        d = 1.2
        hiss = bandpass(noise(rng, d), 2500, 1500) * adsr(d, 0.1, 0.3, 0.6, 0.5)
        bubbles = np.zeros(seconds(d))
        for k in range(12):
            mix_into(bubbles, sine(np.linspace(300, 700, seconds(0.05)), 0.05) * decay(0.05, 0.015) * 0.3, rng.uniform(0, d - 0.05))
        return hiss * 0.6 + bubbles
    raise ValueError(kind)


def _loopable(signal: np.ndarray, overlap=0.25) -> np.ndarray:
    """Folds the last `overlap` seconds over the start with equal-power fades, so the end joins the start."""
    n = seconds(overlap)
    head, body, tail = signal[:n], signal[n:-n] if n else signal, signal[-n:]
    fade = np.linspace(0, 1, n)
    joined = head * np.sqrt(fade) + tail * np.sqrt(1 - fade)
    return np.concatenate([body, joined])


# Recipes ------------------------------------------------------------------------------------------------------------


def make_sound(out: Path, resource: str, kind: str, recipe: str, argument) -> None:
    rng = rng_for(resource)
    loop = recipe == "world" and argument in ("Helicopter", "Fire")
    if recipe == "shot":
        signal = shot(rng, SHOTS[argument])
    elif recipe == "reload":
        signal = reload_part(rng, argument)
    elif recipe == "impact":
        signal = impact(rng, argument)
    elif recipe == "step":
        signal = step(rng, argument)
    elif recipe == "voice":
        signal = voice(rng, *VOICES[argument])
        signal = reverb(signal, 0.3, 0.1, rng, tail=0.1)
    elif recipe == "animal":
        signal = animal(rng, argument)
    elif recipe == "ui":
        signal = ui(rng, argument)
    else:
        signal = world(rng, argument)
    write_wav(output(out, resource + ".wav"), finish(signal, kind, loop=loop))


def sound_table():
    table = []
    for gun in SHOTS:
        table.append((f"Sounds/Weapons/{gun}_Shot", "weapon", "shot", gun))
    for part in ("MagOut", "MagIn", "Bolt", "Pump", "Slide", "Empty"):
        table.append((f"Sounds/Weapons/Reload_{part}", "weapon", "reload", part))
    for surface in ("Flesh", "Metal", "Concrete", "Wood", "Glass"):
        table.append((f"Sounds/Impacts/{surface}", "impact", "impact", surface))
    for surface in ("Concrete", "Grass", "Snow", "Metal"):
        for n in range(1, 4):
            table.append((f"Sounds/Steps/{surface}_{n}", "step", "step", surface))
    for name in VOICES:
        table.append((f"Sounds/Voices/{name}", "voice", "voice", name))
    for name in ("Dog_Bark", "Dog_Growl", "Crow_Caw"):
        table.append((f"Sounds/Voices/{name}", "voice", "animal", name))
    for name in ("Click", "Tab", "Confirm", "Back", "Error", "Purchase", "Reward", "LevelUp", "Popup"):
        table.append((f"Sounds/UI/{name}", "ui", "ui", name))
    for name in ("Explosion", "Helicopter", "Fire", "Chest_Open", "Pickup", "Stun", "Poison"):
        table.append((f"Sounds/World/{name}", "world", "world", name))
    return table


def jobs():
    for resource, kind, recipe, argument in sound_table():
        yield Job(f"sound {resource}", make_sound, (resource, kind, recipe, argument))
