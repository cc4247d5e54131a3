"""The intro video: the first street at dusk in three slow camera moves, the title mark, and a fade to black.

Each shot is one still drawn by the kit's rasteriser a little larger than the video; the moves are eased pans and
push-ins over it, so that ten seconds cost three renders rather than two hundred and forty. The job runs the recipe
in a process of its own, so that a crash in the system's video library fails this job alone and cannot stall the
build's pool of workers.
"""

from __future__ import annotations

import math
import subprocess
import sys
import tempfile
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from PIL import Image

CONTENT = Path(__file__).resolve().parent.parent
if str(CONTENT) not in sys.path:  # Run as a program by its job.
    sys.path.insert(0, str(CONTENT))

from kit.job import Job, output  # noqa: E402
from kit.raster import Camera, render  # noqa: E402
from kit.street import street_triangles  # noqa: E402
from kit.video import TheoraWriter  # noqa: E402
from ui.make_interface import make_title  # noqa: E402

STREET = CONTENT / "places" / "streets" / "Outskirts.txt"
SIZE = (1280, 720)
STILL = (1600, 900)  # Room for the moves: the tightest crop is still drawn at about one still pixel a video pixel.
FPS = 24
SECONDS = 10.0
FADE_IN = 1.0
FADE_OUT = (8.8, 10.0)
TITLE_IN = (6.8, 7.8)
CROSSFADE = 0.5


@dataclass(frozen=True)
class Shot:
    """A still seen through a moving window: centre (0..1 of the still) and zoom (1 is the whole still)."""

    eye: tuple
    target: tuple
    fov: float
    start: float  # seconds
    end: float
    centre: tuple  # (from x, from y, to x, to y)
    zoom: tuple  # (from, to)


SHOTS = (
    # Down the empty road from the crossing, pushing in towards the far end.
    Shot((0.0, 1.7, -4.0), (0.0, 2.5, 30.0), 50, 0.0, 3.6, (0.5, 0.5, 0.5, 0.46), (1.0, 1.22)),
    # High over the pavement, drifting along the roofs and the lit windows.
    Shot((-1.0, 8.0, 1.0), (1.5, 1.5, 24.0), 55, 3.1, 6.6, (0.40, 0.5, 0.60, 0.52), (1.18, 1.18)),
    # From the far end back towards the crossing, easing out under the title.
    Shot((-1.5, 1.8, 40.0), (1.0, 2.8, 18.0), 55, 6.1, SECONDS, (0.5, 0.5, 0.5, 0.5), (1.25, 1.02)),
)


def draw_stills() -> list[Image.Image]:
    theme, tris, cols = street_triangles(STREET.read_text(encoding="utf-8"))
    stills = []
    for shot in SHOTS:
        camera = Camera(shot.eye, shot.target, fov=shot.fov, width=STILL[0], height=STILL[1])
        stills.append(render(tris, cols, camera, sky=theme.sky, ground=theme.ground, fog=(theme.fog, theme.fog_far),
                             key=theme.key, fill=theme.fill, supersample=1))
    return stills


def title_mark() -> Image.Image:
    with tempfile.TemporaryDirectory() as folder:
        make_title(Path(folder))
        return Image.open(Path(folder) / "Sprites/UI/TitleMark.png").convert("RGBA").copy()


def ease(u: float) -> float:
    u = min(max(u, 0.0), 1.0)
    return u * u * (3 - 2 * u)


def shot_weight(shot: Shot, t: float) -> float:
    """Rises over the crossfade at a shot's start (but the first) and falls over the one at its end (but the last)."""
    rise = 1.0 if shot.start <= 0 else ease((t - shot.start) / CROSSFADE)
    fall = 1.0 if shot.end >= SECONDS else 1 - ease((t - (shot.end - CROSSFADE)) / CROSSFADE)
    return min(rise, fall) if shot.start <= t < shot.end else 0.0


def window(still: Image.Image, shot: Shot, t: float) -> np.ndarray:
    u = ease((t - shot.start) / (shot.end - shot.start))
    cx = shot.centre[0] + (shot.centre[2] - shot.centre[0]) * u
    cy = shot.centre[1] + (shot.centre[3] - shot.centre[1]) * u
    zoom = shot.zoom[0] + (shot.zoom[1] - shot.zoom[0]) * u
    w, h = still.width / zoom, still.height / zoom
    x0 = min(max(cx * still.width - w / 2, 0), still.width - w)
    y0 = min(max(cy * still.height - h / 2, 0), still.height - h)
    picture = still.resize(SIZE, Image.BILINEAR, box=(x0, y0, x0 + w, y0 + h))
    return np.asarray(picture, np.float32)


def vignette() -> np.ndarray:
    y, x = np.mgrid[0 : SIZE[1], 0 : SIZE[0]].astype(np.float32)
    d = np.hypot((x / SIZE[0] - 0.5) * 2, (y / SIZE[1] - 0.5) * 2) / math.sqrt(2)
    return (1 - 0.35 * d**2)[..., None]


def title_layer(mark: Image.Image, t: float) -> tuple[np.ndarray, tuple[int, int]] | None:
    amount = ease((t - TITLE_IN[0]) / (TITLE_IN[1] - TITLE_IN[0]))
    if amount <= 0:
        return None
    scale = 0.82 * (1.04 - 0.04 * amount)  # Settles as it appears.
    size = (round(mark.width * scale), round(mark.height * scale))
    picture = np.asarray(mark.resize(size, Image.BILINEAR), np.float32)
    picture[..., 3] *= amount
    corner = ((SIZE[0] - size[0]) // 2, round(SIZE[1] * 0.30 - size[1] / 2))
    return picture, corner


def frame(t: float, stills, mark, shade) -> np.ndarray:
    image = np.zeros((SIZE[1], SIZE[0], 3), np.float32)
    total = 0.0
    for shot, still in zip(SHOTS, stills):
        weight = shot_weight(shot, t)
        if weight > 0:
            image += weight * window(still, shot, t)
            total += weight
    image = image / max(total, 1e-6) * shade
    title = title_layer(mark, t)
    if title:
        picture, (x, y) = title
        h, w = picture.shape[:2]
        alpha = picture[..., 3:] / 255
        region = image[y : y + h, x : x + w]
        region[:] = region * (1 - alpha) + picture[..., :3] * alpha
    light = ease(t / FADE_IN) * (1 - ease((t - FADE_OUT[0]) / (FADE_OUT[1] - FADE_OUT[0])))
    return np.clip(np.rint(image * light), 0, 255).astype(np.uint8)


def encode(target: Path) -> None:
    stills, mark, shade = draw_stills(), title_mark(), vignette()
    with TheoraWriter(target, *SIZE, FPS, quality=44) as writer:
        for n in range(round(SECONDS * FPS)):
            writer.write(frame((n + 0.5) / FPS, stills, mark, shade))


def make_intro(out: Path) -> None:
    subprocess.run([sys.executable, __file__, str(output(out, "Videos/Intro.ogv"))], check=True)


def jobs():
    yield Job("intro video", make_intro, inputs=(STREET,), slow=True)


if __name__ == "__main__":
    encode(Path(sys.argv[1]))
