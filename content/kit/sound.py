"""Sound synthesis: seeded noise, oscillators, envelopes, filters in the frequency domain, and a finisher that sets
levels, removes clicks and writes 16-bit WAV.

Signals are float arrays at RATE samples a second, nominally within [-1, 1]. Every recipe gets its own seeded
generator, so a sound is the same on every build.
"""

from __future__ import annotations

import math
import wave
from pathlib import Path

import numpy as np

RATE = 44100


def seconds(n: float) -> int:
    return int(round(n * RATE))


def timeline(duration: float) -> np.ndarray:
    return np.arange(seconds(duration)) / RATE


def rng_for(name: str) -> np.random.Generator:
    value = 2166136261
    for byte in name.encode():
        value = ((value ^ byte) * 16777619) % (1 << 32)
    return np.random.default_rng(value)


# Sources ------------------------------------------------------------------------------------------------------------


def noise(rng, duration: float) -> np.ndarray:
    return rng.uniform(-1, 1, seconds(duration))


def sine(freq, duration: float, phase=0.0) -> np.ndarray:
    """`freq` may be a number or an array (a sweep) as long as the result."""
    n = seconds(duration)
    f = np.broadcast_to(np.asarray(freq, float), (n,))
    return np.sin(phase + 2 * math.pi * np.cumsum(f) / RATE)


def saw(freq, duration: float) -> np.ndarray:
    n = seconds(duration)
    f = np.broadcast_to(np.asarray(freq, float), (n,))
    phase = np.cumsum(f) / RATE
    return 2 * (phase % 1.0) - 1


def square(freq, duration: float, duty=0.5) -> np.ndarray:
    n = seconds(duration)
    f = np.broadcast_to(np.asarray(freq, float), (n,))
    return np.where((np.cumsum(f) / RATE) % 1.0 < duty, 1.0, -1.0)


def sweep(f0: float, f1: float, duration: float, curve=3.0) -> np.ndarray:
    """A frequency that falls (or rises) from f0 to f1, fast at first."""
    t = np.linspace(0, 1, seconds(duration))
    return f1 + (f0 - f1) * np.exp(-curve * t)


# Envelopes ----------------------------------------------------------------------------------------------------------


def decay(duration: float, time_constant: float, attack=0.001) -> np.ndarray:
    t = timeline(duration)
    env = np.exp(-t / time_constant)
    if attack > 0:
        env *= np.clip(t / attack, 0, 1)
    return env


def adsr(duration: float, attack: float, decay_time: float, sustain: float, release: float) -> np.ndarray:
    t = timeline(duration)
    env = np.interp(t, [0, attack, attack + decay_time, max(attack + decay_time, duration - release), duration],
                    [0, 1, sustain, sustain, 0])
    return env


def pad(signal: np.ndarray, duration: float, at: float = 0.0) -> np.ndarray:
    """The signal placed `at` seconds into silence of `duration` (cut if it runs over)."""
    out = np.zeros(seconds(duration))
    start = seconds(at)
    end = min(len(out), start + len(signal))
    if end > start:
        out[start:end] = signal[: end - start]
    return out


def mix_into(target: np.ndarray, signal: np.ndarray, at: float, gain=1.0, wrap=False) -> None:
    start = seconds(at)
    if wrap:
        idx = (start + np.arange(len(signal))) % len(target)
        np.add.at(target, idx, signal * gain)
        return
    end = min(len(target), start + len(signal))
    if end > start:
        target[start:end] += signal[: end - start] * gain


# Filters ------------------------------------------------------------------------------------------------------------


def _shape(signal, response):
    spectrum = np.fft.rfft(signal)
    freqs = np.fft.rfftfreq(len(signal), 1 / RATE)
    return np.fft.irfft(spectrum * response(freqs), len(signal))


def lowpass(signal, cutoff: float, order=2) -> np.ndarray:
    return _shape(signal, lambda f: 1 / np.sqrt(1 + (f / cutoff) ** (2 * order)))


def highpass(signal, cutoff: float, order=2) -> np.ndarray:
    return _shape(signal, lambda f: 1 / np.sqrt(1 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order)))


def bandpass(signal, centre: float, width: float) -> np.ndarray:
    return _shape(signal, lambda f: np.exp(-0.5 * ((f - centre) / width) ** 2))


def formants(signal, peaks) -> np.ndarray:
    """Peaks (centre Hz, width Hz, gain), as a vowel shapes a voice."""
    return _shape(signal, lambda f: sum(g * np.exp(-0.5 * ((f - c) / w) ** 2) for c, w, g in peaks))


def reverb(signal, time=0.6, mix=0.25, rng=None, tail=None) -> np.ndarray:
    """A room: the signal convolved with a decaying noise burst, and `tail` seconds more room to ring."""
    rng = rng or np.random.default_rng(1)
    tail = time if tail is None else tail
    extended = np.concatenate([signal, np.zeros(seconds(tail))])
    impulse = rng.normal(0, 1, seconds(time)) * np.exp(-timeline(time) / (time / 5))
    impulse = lowpass(impulse, 5000)
    impulse /= np.sqrt(np.sum(impulse**2)) + 1e-9
    n = len(extended) + len(impulse)
    wet = np.fft.irfft(np.fft.rfft(extended, n) * np.fft.rfft(impulse, n), n)[: len(extended)]
    return extended * (1 - mix) + wet * mix


def saturate(signal, drive=2.0) -> np.ndarray:
    return np.tanh(signal * drive) / math.tanh(drive)


# Finishing ----------------------------------------------------------------------------------------------------------

# Peak levels by kind, so that a shot is louder than a click and no sound clips.
LEVELS = {"weapon": 0.89, "impact": 0.7, "step": 0.45, "voice": 0.7, "ui": 0.5, "world": 0.6, "music": 0.6}


def finish(signal: np.ndarray, kind: str, fade_in=0.002, fade_out=0.02, loop=False) -> np.ndarray:
    """Removes offset, fades the ends (not for loops, which join), and sets the peak for the kind."""
    signal = np.asarray(signal, float)
    signal = signal - np.mean(signal, axis=0)
    if not loop:
        n_in, n_out = seconds(fade_in), seconds(fade_out)
        ramp = np.ones(len(signal))
        if n_in:
            ramp[:n_in] = np.linspace(0, 1, n_in)
        if n_out:
            ramp[-n_out:] = np.minimum(ramp[-n_out:], np.linspace(1, 0, n_out) ** 2)
        signal = signal * (ramp if signal.ndim == 1 else ramp[:, None])
    peak = np.max(np.abs(signal)) or 1.0
    return signal * (LEVELS[kind] / peak)


def write_wav(path: Path, signal: np.ndarray) -> None:
    data = np.clip(np.round(np.asarray(signal) * 32767), -32768, 32767).astype("<i2")
    channels = 1 if data.ndim == 1 else data.shape[1]
    with wave.open(str(path), "wb") as out:
        out.setnchannels(channels)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(data.tobytes())
