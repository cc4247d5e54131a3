"""The stage pictures of the chapter map's stage panel: each chapter's street at dusk, seen from above a crossing
and along the road, drawn by the kit's rasteriser as a wide banner."""

from pathlib import Path


from kit.job import Job, output
from kit.raster import Camera, render
from kit.street import street_triangles

STREETS = Path(__file__).resolve().parent.parent / "places" / "streets"
THEMES = ("Outskirts", "Harbour", "Industrial", "Hospital", "Farmland", "Winter", "Quarantine")
SIZE = (420, 140)
# Above the pavement at the near end, looking down the road past the first blocks.
EYE = (-2.0, 9.0, -3.0)
TARGET = (1.5, 0.5, 22.0)
FOV = 40


def make_stage_picture(out: Path, theme_name: str) -> None:
    theme, tris, cols = street_triangles((STREETS / f"{theme_name}.txt").read_text(encoding="utf-8"))
    camera = Camera(EYE, TARGET, fov=FOV, width=SIZE[0], height=SIZE[1])
    picture = render(tris, cols, camera, sky=theme.sky, ground=theme.ground, fog=(theme.fog, theme.fog_far),
                     key=theme.key, fill=theme.fill, supersample=2)
    picture.save(output(out, f"Sprites/Stages/{theme_name}.png"))


def jobs():
    for name in THEMES:
        yield Job(f"stage picture {name}", make_stage_picture, (name,), inputs=(STREETS / f"{name}.txt",))
