"""The short intro: the town's skyline at dusk drifting by, a crow crossing, the title mark rising out of the haze.

The encoder runs in a process of its own, so that a fault in the system's video library fails this job alone.
"""

import math
import subprocess
import sys
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw

CONTENT = Path(__file__).resolve().parent.parent
if str(CONTENT) not in sys.path:
    sys.path.insert(0, str(CONTENT))

from kit.job import Job, output  # noqa: E402
from kit.palette import rgba  # noqa: E402
from kit.video import write_theora  # noqa: E402
from ui.make_interface import make_title  # noqa: E402

WIDTH, HEIGHT, FPS, SECONDS = 768, 432, 24, 6.0


def _rgb(color):
    return tuple(round(c * 255) for c in rgba(color)[:3])


def skyline(rng, width, height, base, color, lit, tall, windows=True):
    """A strip of rooftops, wider than the screen so it can drift; lit windows in warm light."""
    layer = Image.new("RGBA", (width, height), (0, 0, 0, 0))
    draw = ImageDraw.Draw(layer)
    x = 0
    while x < width:
        w = int(rng.integers(40, 110))
        h = int(rng.integers(tall // 3, tall))
        top = base - h
        draw.rectangle((x, top, x + w, height), fill=color)
        if rng.random() < 0.4:  # A pitched roof.
            draw.polygon([(x - 4, top), (x + w // 2, top - w // 3), (x + w + 4, top)], fill=color)
        elif rng.random() < 0.4:  # A chimney or a water tank.
            draw.rectangle((x + w // 4, top - 14, x + w // 4 + 8, top), fill=color)
        if windows:
            for wy in range(top + 10, base - 8, 18):
                for wx in range(x + 8, x + w - 10, 16):
                    if rng.random() < 0.12:
                        draw.rectangle((wx, wy, wx + 6, wy + 8), fill=lit)
        x += w + int(rng.integers(0, 12))
    return layer


def frames():
    rng = np.random.default_rng(5)
    sky_top, sky_low = np.array(_rgb("#2a3554"), float), np.array(_rgb("#e8955a"), float)
    ramp = np.clip(np.linspace(-0.1, 1.05, HEIGHT), 0, 1)[:, None, None] ** 1.4
    sky = (sky_top + (sky_low - sky_top) * ramp).repeat(WIDTH, axis=1)
    horizon = int(HEIGHT * 0.72)
    far = skyline(rng, WIDTH * 2, HEIGHT, horizon - 10, _rgb("#6a5a66"), (0, 0, 0, 0), 120, windows=False)
    mid = skyline(rng, WIDTH * 2, HEIGHT, horizon + 25, _rgb("#3a3040"), _rgb("#ffc870"), 130)
    near = skyline(rng, WIDTH * 2, HEIGHT, HEIGHT + 10, _rgb("#1a161e"), _rgb("#ffb050"), 150)
    hz = np.zeros((HEIGHT, WIDTH, 4))
    band = np.exp(-((np.arange(HEIGHT) - horizon) / 40.0) ** 2)[:, None]
    hz[..., :3] = _rgb("#d8a080")
    hz[..., 3] = band * 150
    haze = Image.fromarray(hz.astype(np.uint8), "RGBA")
    count = int(SECONDS * FPS)
    for i in range(count):
        t = i / FPS
        frame = Image.fromarray(sky.astype(np.uint8), "RGB").convert("RGBA")
        draw = ImageDraw.Draw(frame)
        sun_y = horizon - 95 + t * 9  # Setting.
        draw.ellipse((WIDTH * 0.3 - 34, sun_y - 34, WIDTH * 0.3 + 34, sun_y + 34), fill=_rgb("#ffd9a0"))
        frame.alpha_composite(far, (-int(t * 6), 0))
        frame.alpha_composite(haze)
        frame.alpha_composite(mid, (-int(t * 14), 0))
        frame.alpha_composite(near, (-int(t * 30), 0))
        # A crow crossing the sky, its wings beating.
        cx = WIDTH * (1.1 - t / 4.5)
        cy = HEIGHT * 0.3 + 12 * math.sin(t * 1.3)
        flap = 7 * math.sin(t * 14)
        draw.line([(cx - 11, cy - flap), (cx, cy), (cx + 11, cy - flap)], fill=(20, 18, 22), width=3)
        yield frame


def render_title(scratch: Path) -> Image.Image:
    make_title(scratch)
    return Image.open(scratch / "Sprites/UI/TitleMark.png").convert("RGBA")


def compose(scratch: Path) -> list:
    title = render_title(scratch)
    scale = WIDTH * 0.7 / title.size[0]
    title = title.resize((int(title.size[0] * scale), int(title.size[1] * scale)), Image.LANCZOS)
    out = []
    count = int(SECONDS * FPS)
    for i, frame in enumerate(frames()):
        t = i / FPS
        appear = min(1.0, max(0.0, (t - 1.5) / 1.2))
        if appear > 0:
            mark = title.copy()
            alpha = np.asarray(mark.split()[3], float) * (appear ** 2)
            mark.putalpha(Image.fromarray(alpha.astype(np.uint8)))
            lift = int((1 - appear) * 18)
            frame.alpha_composite(mark, ((WIDTH - mark.size[0]) // 2, int(HEIGHT * 0.2) + lift))
        rgb = np.asarray(frame.convert("RGB"), float)
        fade = min(1.0, t / 0.6, (SECONDS - t) / 0.8)  # In from black, out to black.
        out.append((rgb * max(0.0, fade)).astype(np.uint8))
    assert len(out) == count
    return out


def encode(target: Path) -> None:
    import tempfile

    with tempfile.TemporaryDirectory() as scratch:
        write_theora(target, compose(Path(scratch)), WIDTH, HEIGHT, FPS)


def make_intro(out: Path) -> None:
    target = output(out, "Video/Intro.ogv")
    subprocess.run([sys.executable, __file__, str(target)], check=True)


def jobs():
    yield Job("intro video", make_intro)


if __name__ == "__main__":
    encode(Path(sys.argv[1]))
