"""Draws every contact sheet of the generated content into one folder, to look at without the engine:

    python3 content/contact_sheets.py build/Generated --out build/sheets [--only streets,guns]

characters.png, clips-<Model>.png (frames across each clip), guns.png, props.png, streets.png (two views of each
theme's street), widgets.png (icons, sliced sprites, the title mark), portraits.png and effects.png.
"""

import argparse
import math
import sys
from pathlib import Path

import numpy as np
from PIL import Image

sys.path.insert(0, str(Path(__file__).resolve().parent))

import preview  # noqa: E402
from kit.raster import Camera, Model, label, render, sheet  # noqa: E402

SLATE = (31, 37, 45, 255)


def characters(root: Path, out: Path):
    images = []
    for file in sorted(root.glob("Models/Characters/*/*.glb")):
        images += preview.views(Model(file), size=220, title=file.stem)
    sheet(images, 6).save(out / "characters.png")


def clips(root: Path, out: Path):
    guns = {"Roles": "Rifle", "Soldiers": "Rifle", "Survivors": "Pistol"}
    for file in sorted(root.glob("Models/Characters/*/*.glb")):
        folder = file.parent.name
        if folder == "Survivors" and file.stem != "Nurse":
            continue
        gun = Model(root / f"Models/Weapons/{guns[folder]}.glb") if folder in guns else None
        model = Model(file)
        images = []
        for clip in model.clips:
            held = gun
            if gun is not None and clip.startswith(("Pistol_", "Heavy_")):
                held = Model(root / f"Models/Weapons/{'Pistol' if clip.startswith('Pistol') else 'MachineGun'}.glb")
            images += preview.clip_frames(model, clip, 6, 200, file.stem, held)
        sheet(images, 6).save(out / f"clips-{file.stem}.png")


def _frame(model, width, height, direction, fov=30, floor=False):
    tris, cols = model.triangles()
    low, high = tris.reshape(-1, 3).min(axis=0), tris.reshape(-1, 3).max(axis=0)
    centre, extent = (low + high) / 2, float(np.linalg.norm(high - low))
    eye = centre + np.asarray(direction) / np.linalg.norm(direction) * extent * 1.5
    return render(tris, cols, Camera(eye, centre, fov=fov, width=width, height=height), floor=floor)


def guns(root: Path, out: Path):
    images = []
    for file in sorted(root.glob("Models/Weapons/*.glb")):
        model = Model(file)
        for direction in ((-1, 0.3, 0.15), (-0.7, 0.35, -0.7)):
            images.append(label(_frame(model, 480, 300, direction, 35), f"{file.stem} {len(model.triangles()[0])} triangles"))
    sheet(images, 4).save(out / "guns.png")


def props(root: Path, out: Path):
    images = []
    for file in sorted([*root.glob("Models/Props/*.glb"), *root.glob("Models/Pickups/*.glb")]):
        model = Model(file)
        if not len(model.triangles()[0]):  # an empty carrier of points, such as a cut scene's crane
            continue
        images.append(label(_frame(model, 300, 240, (0.6, 0.45, 0.8), 30, floor=True), file.stem))
    sheet(images, 4).save(out / "props.png")


def streets(root: Path, out: Path):
    images = []
    for file in sorted(root.glob("Models/Places/*/Street.glb")):
        model = Model(file)
        info = model.nodes[0]["extras"]
        tris, cols = model.triangles()
        # From over the start (inside the street, which a row may close behind it) and back from further along.
        for eye, target in (((0.5, 7.5, 0.5), (0, 1.5, 22)), ((-1.5, 1.8, 40), (1, 2.8, 18))):
            camera = Camera(eye, target, fov=55, width=640, height=360)
            picture = render(tris, cols, camera, sky=info["sky"], ground=info["ground"],
                             fog=(info["fog"], info["fogFar"]), key=info["key"], fill=info["fill"], supersample=1)
            images.append(label(picture, f"{info['theme']}  {info['triangles']} triangles"))
    sheet(images, 2).save(out / "streets.png")


def widgets(root: Path, out: Path):
    icons = sorted((root / "Sprites/Icons").glob("*.png"))
    sprites = [f for f in sorted((root / "Sprites/UI").glob("*.png")) if f.stem != "TitleMark"]
    width = 1400
    title = Image.open(root / "Sprites/UI/TitleMark.png")
    # Tall enough for every row; the picture is cropped to what was drawn at the end.
    tall = 40 + ((len(icons) + 17) // 18) * 76 + sum(Image.open(f).size[1] + 12 for f in sprites) + title.size[1]
    canvas = Image.new("RGBA", (width, tall), SLATE)
    for i, file in enumerate(icons):
        icon = Image.open(file).resize((64, 64))
        tint = Image.new("RGBA", icon.size, (242, 163, 58, 255) if i % 6 == 0 else (232, 228, 220, 255))
        canvas.paste(tint, (10 + (i % 18) * 76, 10 + (i // 18) * 76), icon)
    x, y = 10, 20 + ((len(icons) + 17) // 18) * 76
    row = 0
    for file in sprites:
        picture = Image.open(file).convert("RGBA")
        if x + picture.size[0] > width:
            x, y = 10, y + row + 12
            row = 0
        canvas.alpha_composite(picture, (x, y))
        x += picture.size[0] + 12
        row = max(row, picture.size[1])
    canvas.alpha_composite(title, (10, y + row + 20))
    canvas.crop((0, 0, width, y + row + 40 + title.size[1])).save(out / "widgets.png")


def portraits(root: Path, out: Path):
    faces = sorted((root / "Sprites/Portraits").glob("*.png"))
    items = sorted((root / "Sprites/Items").glob("*.png"))
    canvas = Image.new("RGBA", (8 * 132, 132 * math.ceil(len(faces) / 8) + 140 * math.ceil(len(items) / 4)), SLATE)
    for i, file in enumerate(faces):
        canvas.alpha_composite(Image.open(file).resize((128, 128)), ((i % 8) * 132, (i // 8) * 132))
    top = 132 * math.ceil(len(faces) / 8)
    for i, file in enumerate(items):
        canvas.alpha_composite(Image.open(file), ((i % 4) * 262, top + (i // 4) * 140))
    canvas.save(out / "portraits.png")


def effects(root: Path, out: Path):
    files = sorted((root / "Textures/Effects").glob("*.png"))
    pictures = [Image.open(f).convert("RGBA") for f in files]
    width = max(p.size[0] for p in pictures)
    canvas = Image.new("RGBA", (width, sum(max(p.size[1], 40) + 6 for p in pictures)), (50, 56, 66, 255))
    y = 0
    for picture in pictures:
        canvas.alpha_composite(picture, (0, y))
        y += max(picture.size[1], 40) + 6
    canvas.save(out / "effects.png")


SHEETS = {"characters": characters, "clips": clips, "guns": guns, "props": props, "streets": streets,
          "widgets": widgets, "portraits": portraits, "effects": effects}


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("root", type=Path, help="the generated folder")
    parser.add_argument("--out", type=Path, required=True)
    parser.add_argument("--only", help="a comma-separated choice of " + ", ".join(SHEETS))
    options = parser.parse_args()
    options.out.mkdir(parents=True, exist_ok=True)
    for name in options.only.split(",") if options.only else SHEETS:
        SHEETS[name](options.root, options.out)
        print(f"drew {name}", flush=True)
    return 0


if __name__ == "__main__":
    sys.exit(main())
