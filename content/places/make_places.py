"""The place kit for every chapter theme, and its streets: places/streets/<Theme>.txt is the theme's Street, and
<Theme>_<Layout>.txt each further layout of it, Models/Places/<Theme>/<Layout>: a street, or a run of rooms when
its text has a `rooms` line."""

from pathlib import Path

from kit import place as kit
from kit.gltf import Gltf
from kit.job import Job, output
from kit import rooms
from kit.street import compose, write_block, write_level_record, write_street

STREETS = Path(__file__).resolve().parent / "streets"
LEVELS = Path(__file__).resolve().parent / "levels"


def kit_blocks(theme: kit.Theme) -> dict:
    t = theme
    blocks = {"Road_Straight": kit.road(t, "straight"), "Road_Cross": kit.road(t, "cross"), "Lamp": kit.lamp(t),
              "Fence": kit.fence(t), "Barrier": kit.barrier(t), "Wreck_Burnt": kit.car(t, 7, burnt=True)}
    for floors in (1, 2, 3):
        blocks[f"House_{floors}"] = kit.building(t, 8.0, floors, "house", 10 + floors)
        blocks[f"Shop_{floors}"] = kit.building(t, 10.0, floors, "shop", 20 + floors)
    blocks["Garage"] = kit.building(t, 7.0, 1, "garage", 30)
    for n in range(3):
        blocks[f"Wreck_{n}"] = kit.car(t, 100 + n)
        blocks[f"Tree_{n}"] = kit.tree(t, 200 + n)
        blocks[f"Rock_{n}"] = kit.rock(t, 200 + n, 0.6 + 0.4 * n)
        blocks[f"Debris_{n}"] = kit.debris(t, 200 + n)
    for n in range(2):
        blocks[f"Crate_{n}"] = kit.crate(t, 300 + n)
        blocks[f"Barrel_{n}"] = kit.barrel(t, 300 + n)
    blocks["Room_Floor"] = kit.floor_tile(t)
    blocks["Room_Wall"] = kit.interior_wall(t, "", 400)
    blocks["Room_Wall_Window"] = kit.interior_wall(t, "window", 401)
    blocks["Room_Wall_Door"] = kit.interior_wall(t, "door", 402)
    blocks["Room_Shelf"] = kit.shelf(t, 403)
    blocks["Room_Counter"] = kit.counter(t)
    blocks["Room_Table"] = kit.table(t, 404)
    blocks["Room_Chair"] = kit.chair(t, 405)
    blocks["Room_Locker"] = kit.locker(t, 406)
    blocks["Room_Bed"] = kit.bed(t)
    return blocks


def make_kit(out: Path, theme_name: str) -> None:
    for name, block in kit_blocks(kit.THEMES[theme_name]).items():
        g = Gltf()
        write_block(g, name, block)
        g.write(output(out, f"Models/Places/{theme_name}/{name}.glb"))


def make_street(out: Path, theme_name: str, description: Path, layout: str = "Street") -> None:
    text = description.read_text(encoding="utf-8")
    street = rooms.compose(text) if rooms.is_rooms(text) else compose(text)
    write_street(output(out, f"Models/Places/{theme_name}/{layout}.glb"), street, f"{layout}_{theme_name}")


def make_level(out: Path, level_id: str, description: Path) -> None:
    write_level_record(output(out, f"SceneData/Level/{level_id}.level"), description.read_text(encoding="utf-8"))


def jobs():
    for name in kit.THEMES:
        yield Job(f"place kit {name}", make_kit, (name,))
        description = STREETS / f"{name}.txt"
        yield Job(f"street {name}", make_street, (name, description), inputs=(description,))
        for layout in sorted(STREETS.glob(f"{name}_*.txt")):
            shape = layout.stem.split("_", 1)[1]
            yield Job(f"street {name} {shape}", make_street, (name, layout, shape), inputs=(layout,))
    for description in sorted(LEVELS.glob("*.txt")):
        yield Job(f"level {description.stem}", make_level, (description.stem, description), inputs=(description,))
