"""The loading page's pictures: each chapter's street at dusk, seen down the road, darker towards the bottom where
the page writes its tip and bar."""

from pathlib import Path

import numpy as np
from PIL import Image

from kit.job import CONTENT, Job, output
from kit.raster import Camera, render
from kit.street import street_triangles

SIZE = (1280, 720)
STREETS = CONTENT / "places" / "streets"
THEMES = ("Outskirts",)  # the chapters whose stages are built so far
EYE = (1.5, 2.2, -3.0)
TARGET = (-0.5, 3.0, 30.0)
FOV = 52
SHADE_FROM = 0.5  # share of the height below which the picture darkens
SHADE_DEPTH = 0.85  # how dark its bottom row becomes


def make_loading(out: Path, theme_name: str, description: Path) -> None:
    theme, tris, cols = street_triangles(description.read_text(encoding="utf-8"))
    camera = Camera(EYE, TARGET, fov=FOV, width=SIZE[0], height=SIZE[1])
    still = render(tris, cols, camera, sky=theme.sky, ground=theme.ground, fog=(theme.fog, theme.fog_far),
                   key=theme.key, fill=theme.fill, supersample=1)
    pixels = np.asarray(still.convert("RGB"), dtype=np.float32)
    rows = np.linspace(0.0, 1.0, SIZE[1])[:, None, None]
    shade = 1.0 - SHADE_DEPTH * np.clip((rows - SHADE_FROM) / (1.0 - SHADE_FROM), 0.0, 1.0)
    Image.fromarray(np.clip(pixels * shade, 0, 255).astype(np.uint8)).save(
        output(out, f"Textures/Loading/{theme_name}.png"))


def jobs():
    for name in THEMES:
        description = STREETS / f"{name}.txt"
        yield Job(f"loading picture {name}", make_loading, (name, description), inputs=(description,))
