"""Draws contact sheets of generated models with the software renderer in kit/raster.py.

    python3 content/preview.py build/Generated Models/Characters/Roles/Assault.glb --out sheet.png
    python3 content/preview.py build/Generated 'Models/Characters/*/*.glb' --clips --out sheets/

Without --clips a sheet shows each model from the front and three-quarters; with --clips, frames across every clip.
"""

import argparse
import math
import sys
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parent))

from kit.raster import Camera, Model, held, label, render, sheet  # noqa: E402


def frame_model(tris):
    low, high = tris.reshape(-1, 3).min(axis=0), tris.reshape(-1, 3).max(axis=0)
    centre = (low + high) / 2
    return centre, float(np.linalg.norm(high - low))


def posed(model: Model, clip, t, gun: Model | None):
    tris, cols = model.triangles(clip, t)
    if gun is not None and clip and not clip.startswith(("Idle", "Walk", "Run", "Hurt", "Death")):
        gt, gc = held(model, gun, clip, t)
        tris, cols = np.concatenate([tris, gt]), np.concatenate([cols, gc])
    return tris, cols


def views(model: Model, clip=None, t=0.0, size=256, angles=(0, 35, 180), distance=None, height=0.25, title=""):
    tris, cols, normals = model.triangles(clip, t, normals=True)
    centre, extent = frame_model(tris)
    images = []
    for angle in angles:
        a = math.radians(angle)
        d = distance or extent * 2.1
        eye = centre + np.array([math.sin(a) * d, extent * height, math.cos(a) * d])
        camera = Camera(eye, centre, fov=30, width=size, height=size)
        picture = render(tris, cols, camera, normals=normals)
        images.append(label(picture, f"{title} {angle}°" if title else f"{angle}°", 12))
    return images


def clip_frames(model: Model, clip: str, count: int, size: int, name: str, gun: Model | None = None):
    duration = model.duration(clip)
    tris0, _ = model.triangles(None)
    centre, extent = frame_model(tris0)
    centre = np.array([0, centre[1], 0])
    images = []
    for i in range(count):
        t = duration * i / max(1, count - 1)
        tris, cols = posed(model, clip, t, gun)
        eye = centre + np.array([extent * 1.6, extent * 0.35, extent * 1.5])
        camera = Camera(eye, centre, fov=32, width=size, height=size)
        images.append(label(render(tris, cols, camera), f"{name} {clip} {t:.2f}s", 11))
    return images


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", type=Path, help="the generated folder")
    parser.add_argument("pattern", help="a resource file, or a glob below the root")
    parser.add_argument("--clips", action="store_true", help="frames across each clip")
    parser.add_argument("--frames", type=int, default=6)
    parser.add_argument("--size", type=int, default=256)
    parser.add_argument("--gun", help="a gun resource to put in the right hand, e.g. Models/Weapons/Rifle.glb")
    parser.add_argument("--out", type=Path, required=True)
    options = parser.parse_args()
    files = sorted(options.root.glob(options.pattern))
    if not files:
        print(f"nothing matches {options.pattern}", file=sys.stderr)
        return 1
    if options.clips:
        options.out.mkdir(parents=True, exist_ok=True)
        gun = Model(options.root / options.gun) if options.gun else None
        for file in files:
            model = Model(file)
            images = []
            for clip in model.clips:
                images += clip_frames(model, clip, options.frames, options.size, file.stem, gun)
            sheet(images, options.frames).save(options.out / f"{file.stem}.png")
        return 0
    images = []
    for file in files:
        images += views(Model(file), size=options.size, title=file.stem)
    sheet(images, 6).save(options.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
