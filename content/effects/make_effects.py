"""Particle pictures: flipbook sheets for muzzle flash, impacts, blood, explosion, fire, smoke, poison and stun,
a tracer, a glow and the blob shadow. Sheets.json gives each sheet's frames and rate."""

import json
import math
from pathlib import Path

import numpy as np
from PIL import Image

from kit.job import Job, output

FRAME = 128


def value_noise(rng, size, cells, octaves=4):
    """Smooth noise in [0, 1]: random grids of growing detail, enlarged and summed."""
    total = np.zeros((size, size))
    amplitude, weight = 1.0, 0.0
    for o in range(octaves):
        n = cells * 2**o
        grid = rng.random((n + 1, n + 1))
        grid[-1, :], grid[:, -1] = grid[0, :], grid[:, 0]  # Tiles, so that rolled copies join.
        img = Image.fromarray((grid * 255).astype(np.uint8)).resize((size, size), Image.BICUBIC)
        total += np.asarray(img, float) / 255 * amplitude
        weight += amplitude
        amplitude *= 0.5
    return total / weight


def polar(size=FRAME):
    y, x = np.mgrid[0:size, 0:size] + 0.5
    dx, dy = (x - size / 2) / (size / 2), (y - size / 2) / (size / 2)
    return np.hypot(dx, dy), np.arctan2(dy, dx)


def rgba(color, alpha):
    color = np.asarray(color, float)
    out = np.zeros(alpha.shape + (4,))
    out[..., :3] = color if color.ndim == 1 else color
    out[..., 3] = np.clip(alpha, 0, 1)
    return out


def ramp(t, stops):
    """Colours along t in [0, 1] from [(t, (r, g, b)), ...]."""
    t = np.clip(t, 0, 1)
    xs = [s[0] for s in stops]
    return np.stack([np.interp(t, xs, [s[1][c] for s in stops]) for c in range(3)], axis=-1)


FIRE = [(0.0, (0.2, 0.05, 0.02)), (0.35, (0.85, 0.25, 0.05)), (0.7, (1.0, 0.65, 0.2)), (1.0, (1.0, 0.95, 0.75))]


def muzzle(rng, i):
    r, a = polar()
    spikes = 0.55 + 0.45 * np.abs(np.cos(a * (3 + i % 2) + i)) ** 6
    core = np.exp(-(r / (0.22 + 0.05 * i)) ** 2)
    star = np.clip(1 - r / (spikes * (0.75 + 0.08 * (i % 3))), 0, 1) ** 1.5
    heat = np.clip(core + star * 0.7, 0, 1)
    return rgba(ramp(0.45 + heat * 0.55, FIRE), heat * 1.2)


def sparks(rng, i):
    r, a = polar()
    img = np.zeros((FRAME, FRAME))
    for k in range(14):
        angle = rng.uniform(-math.pi, math.pi)
        length = rng.uniform(0.3, 0.9) * (0.5 + i * 0.2)
        diff = np.abs(np.angle(np.exp(1j * (a - angle))))
        img = np.maximum(img, np.clip(1 - diff * 40 * r, 0, 1) * (r < length) * (r > length * 0.35 * i / 3))
    glow = np.exp(-(r / 0.18) ** 2) * (1 - i / 4)
    heat = np.clip(img + glow, 0, 1)
    return rgba(ramp(0.6 + 0.4 * heat, FIRE), heat)


def puff(rng, i, frames, color_a, color_b, grow=0.5, fade=True, seed_noise=None):
    r, _ = polar()
    n = seed_noise if seed_noise is not None else value_noise(rng, FRAME, 3)
    t = i / max(1, frames - 1)
    radius = 0.35 + grow * t
    shape = np.clip(1 - (r / radius) + (n - 0.5) * 0.9, 0, 1) ** 1.2
    alpha = shape * (1 - t * 0.85 if fade else 1)
    color = np.asarray(color_a) + (np.asarray(color_b) - np.asarray(color_a)) * (n[..., None] * 0.6 + t * 0.4)
    return rgba(color, alpha)


def blood(rng, i):
    r, a = polar()
    n = value_noise(rng, FRAME, 4)
    t = i / 3
    body = np.clip(1 - r / (0.3 + 0.25 * t) + (n - 0.5) * 0.8, 0, 1)
    img = body
    for k in range(12):
        angle, dist = rng.uniform(-math.pi, math.pi), rng.uniform(0.3, 0.85) * (0.6 + 0.5 * t)
        cx, cy = math.cos(angle) * dist, math.sin(angle) * dist
        y, x = np.mgrid[0:FRAME, 0:FRAME] + 0.5
        dx, dy = (x - FRAME / 2) / (FRAME / 2) - cx, (y - FRAME / 2) / (FRAME / 2) - cy
        img = np.maximum(img, np.clip(1 - np.hypot(dx, dy) / rng.uniform(0.03, 0.08), 0, 1))
    alpha = np.clip(img * 3, 0, 1) * (1 - t * 0.5)
    return rgba(ramp(n, [(0, (0.35, 0.02, 0.02)), (1, (0.6, 0.05, 0.04))]), alpha)


def explosion(rng, i, frames=8):
    r, _ = polar()
    n = value_noise(rng, FRAME, 3)
    t = i / (frames - 1)
    radius = 0.3 + 0.6 * t ** 0.6
    shape = np.clip(1 - r / radius + (n - 0.5) * 0.7, 0, 1)
    heat = np.clip(shape * (1.6 - 1.8 * t) + (n - 0.5) * 0.3, 0, 1)
    fire = ramp(heat, FIRE)
    smoke = np.stack([0.18 + 0.15 * n] * 3, axis=-1)
    mixw = np.clip(heat * 2, 0, 1)[..., None]
    color = fire * mixw + smoke * (1 - mixw)
    return rgba(color, np.clip(shape * 2.5, 0, 1) * (1 - max(0, t - 0.6) * 2))


def fire(rng, i, frames, base_noise):
    y, x = np.mgrid[0:FRAME, 0:FRAME] + 0.5
    u, v = (x - FRAME / 2) / (FRAME / 2), 1 - y / FRAME  # v: 0 at the bottom
    shift = int(round(i / frames * FRAME))
    n = np.roll(base_noise, shift, axis=0)  # The noise rises one whole tile per loop, so the loop joins.
    width = 0.55 * (1 - v) ** 0.8 + 0.02
    flame = np.clip(1 - np.abs(u) / width - v * 0.4 + (n - 0.5) * 1.3, 0, 1)
    heat = np.clip(flame * (1.3 - v), 0, 1)
    return rgba(ramp(heat, FIRE), np.clip(flame * 2.2, 0, 1))


def stun(rng, i):
    img = np.zeros((FRAME, FRAME))
    for k in range(5):  # Five stars circling the head, a fifth of a turn apart.
        pos_x, pos_y = np.cos(k * 2 * math.pi / 5 + i * 0.4) * 0.6, np.sin(k * 2 * math.pi / 5 + i * 0.4) * 0.25
        y, x = np.mgrid[0:FRAME, 0:FRAME] + 0.5
        dx, dy = (x - FRAME / 2) / (FRAME / 2) - pos_x, (y - FRAME / 2) / (FRAME / 2) - pos_y
        rr, aa = np.hypot(dx, dy), np.arctan2(dy, dx)
        star = rr < 0.09 * (0.6 + 0.4 * np.abs(np.cos(aa * 2.5)) ** 3)
        img = np.maximum(img, star.astype(float))
    return rgba((1.0, 0.9, 0.35), img)


def sheet_of(frames):
    return np.concatenate(frames, axis=1)


def save(out, name, pixels):
    Image.fromarray((np.clip(pixels, 0, 1) * 255).astype(np.uint8), "RGBA").save(output(out, f"Textures/Effects/{name}.png"))


SHEETS = {  # name: (frames, frames a second, loops)
    "MuzzleFlash": (4, 30, False), "Sparks": (4, 24, False), "Dust": (6, 20, False), "Blood": (4, 20, False),
    "Explosion": (8, 16, False), "Fire": (8, 12, True), "Smoke": (6, 8, False), "Poison": (6, 8, True),
    "Stun": (8, 12, True),
}


def make_effect(out: Path, name: str) -> None:
    rng = np.random.default_rng(sum(map(ord, name)))
    count = SHEETS.get(name, (1, 0, False))[0]
    if name == "MuzzleFlash":
        frames = [muzzle(rng, i) for i in range(count)]
    elif name == "Sparks":
        frames = [sparks(np.random.default_rng(5), i) for i in range(count)]
    elif name == "Dust":
        base = value_noise(rng, FRAME, 3)
        frames = [puff(rng, i, count, (0.55, 0.5, 0.44), (0.75, 0.7, 0.62), 0.55, seed_noise=base) for i in range(count)]
    elif name == "Blood":
        frames = [blood(np.random.default_rng(9), i) for i in range(count)]
    elif name == "Explosion":
        frames = [explosion(np.random.default_rng(3), i, count) for i in range(count)]
    elif name == "Fire":
        base = value_noise(rng, FRAME, 3)
        frames = [fire(rng, i, count, base) for i in range(count)]
    elif name == "Smoke":
        base = value_noise(rng, FRAME, 3)
        frames = [puff(rng, i, count, (0.25, 0.25, 0.27), (0.5, 0.5, 0.52), 0.5, seed_noise=base) for i in range(count)]
    elif name == "Poison":
        base = value_noise(rng, FRAME, 3)
        frames = []
        for i in range(count):  # Breathes in and out, so that it loops.
            k = 0.5 - 0.5 * math.cos(2 * math.pi * i / count)
            frames.append(puff(rng, 0, 1, (0.35, 0.75, 0.2), (0.7, 0.95, 0.35), 0.45, fade=False,
                               seed_noise=np.roll(base, int(i * FRAME / count), axis=1) * (0.9 + 0.2 * k)))
    elif name == "Stun":
        frames = [stun(rng, i) for i in range(count)]
    elif name == "Tracer":
        y, x = np.mgrid[0:256, 0:16] + 0.5
        across = np.exp(-((x - 8) / 3) ** 2)
        along = (y / 256) ** 1.5
        save(out, name, rgba(ramp(0.7 + 0.3 * across, FIRE), across * along))
        return
    elif name == "Glow":
        r, _ = polar()
        save(out, name, rgba((1, 1, 1), np.exp(-(r / 0.45) ** 2) * (r < 1)))
        return
    elif name == "BlobShadow":
        r, _ = polar()
        save(out, name, rgba((0, 0, 0), np.clip(1 - r, 0, 1) ** 1.6 * 0.75))
        return
    elif name == "BloodDecal":
        frame = blood(np.random.default_rng(21), 3)
        frame[..., 3] = np.clip(frame[..., 3] * 1.5, 0, 0.9)
        save(out, name, frame)
        return
    save(out, name, sheet_of(frames))


def make_dissolve_pattern(out: Path) -> None:
    """The grey noise a dying body burns away along: pixels under the rising threshold go first."""
    noise = value_noise(np.random.default_rng(404), 256, 4, octaves=5)
    noise = (noise - noise.min()) / (noise.max() - noise.min())
    grey = (noise * 255).astype(np.uint8)
    Image.fromarray(np.stack([grey, grey, grey, np.full_like(grey, 255)], -1), "RGBA").save(
        output(out, "Texture/DissolveTemplete.png"))


def make_sheet_table(out: Path) -> None:
    table = {name: {"frames": f, "columns": f, "rows": 1, "fps": fps, "loop": loop, "frameSize": FRAME}
             for name, (f, fps, loop) in SHEETS.items()}
    output(out, "Textures/Effects/Sheets.json").write_text(json.dumps(table, indent=1) + "\n")


def jobs():
    for name in [*SHEETS, "Tracer", "Glow", "BlobShadow", "BloodDecal"]:
        yield Job(f"effect {name}", make_effect, (name,))
    yield Job("effect sheets", make_sheet_table)
    yield Job("effect dissolve pattern", make_dissolve_pattern)
