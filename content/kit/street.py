"""The street composer: a few readable lines become a scene of kit blocks.

    theme Outskirts
    length 60                       # metres of road, along +z from 0
    left  house:2 shop:1 gap:3 house:3 garage:1
    right shop:2 house:2 house:1
    lamps 12                        # one every 12 m on both sides
    wrecks 8L 26R 41C burnt:52R     # a place along the street and a side: L, R or C(entre)
    debris 18L 35C
    trees 5R 30L
    rocks 44L
    fences 55R
    barriers 58C
    props crate:14R barrel:15R barrel:33L
    close far                       # a row of buildings across the far end ("both": the near end too; "farm":
                                    # a farmhouse, a barn and silos in place of the town's houses)
    tractors 16L                    # tractors left on the road, as wrecks are
    poles 15                        # wooden poles down the left side, each with its lamp, wired one to the next
    containers 22L 38R              # loose shipping containers on the road, lying along it
    rails L                         # a siding along the whole road on that side
    wagons 18L 40L                  # goods wagons standing on it
    gantries 24 46                  # pipe bridges across the road, six metres up

A building token is kind:floors (gap:width leaves an empty lot of that many metres); warehouse:width is a wide shed
that many metres long, containers:levels a stack of shipping containers, hall:width a works hall, pipes:width a
pipe rack, tank:height a storage tank, chimney:height a brick stack on its boiler house, tent:width a field tent, lab:width a block
of the research campus, chalet a timber chalet 9 m wide under a snowed roof, and quay makes the rest of that side the water's edge (lake: the frozen lake's shore). On a farm road a side may hold barn:width, silo:height (two silos, 8 m), farmhouse (9 m), field:width (stubble
and hay bales behind a rail fence), crops:width (drills of a green crop), pump (a wind pump, 4 m) and hay (stacked bales). The blocks are written once and placed by nodes, so the scene repeats meshes rather than copies them.
"""

from __future__ import annotations

import json
import math
from dataclasses import dataclass, field

import numpy as np

from . import farm
from . import place as kit
from . import quarantine
from . import winter
from .gltf import Gltf
from .skeleton import quat_euler, quat_matrix

WIDTHS = {"house": 8.0, "shop": 10.0, "garage": 7.0}
SIDE_X = {"L": kit.ROAD_WIDTH / 2 + kit.WALK_WIDTH - 0.6, "R": -(kit.ROAD_WIDTH / 2 + kit.WALK_WIDTH - 0.6), "C": 0.0}


@dataclass
class Placement:
    block: str
    position: tuple
    yaw: float = 0.0


@dataclass
class Street:
    theme: kit.Theme
    length: float
    blocks: dict = field(default_factory=dict)  # name -> Block
    placements: list = field(default_factory=list)

    def put(self, name: str, make, position, yaw=0.0):
        if name not in self.blocks:
            self.blocks[name] = make()
        self.placements.append(Placement(name, tuple(float(v) for v in position), float(yaw)))


def parse(text: str) -> dict:
    lines = {}
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].strip()
        if line:
            word, *rest = line.split()
            lines[word] = rest
    return lines


def _spot(token: str) -> tuple[float, str]:
    side = token[-1] if token[-1] in "LRC" else "C"
    return float(token.rstrip("LRC")), side


def _side_block(t: kit.Theme, kind: str, amount: int, seed: int):
    """A side token's metres along the side and the maker of its block."""
    if kind == "warehouse":
        width = float(amount)
        make = lambda w=width, s=seed: kit.warehouse(t, w, s)
    elif kind == "containers":
        width = kit.CONTAINER[0] + 0.3
        make = lambda f=amount, s=seed: kit.container_stack(t, f, s)
    elif kind == "tank":
        width = 2 * kit.TANK_RADIUS + 1.0
        make = lambda h=float(amount), s=seed: kit.tank(t, h, s)
    elif kind == "chimney":
        width = 4.6
        make = lambda h=float(amount), s=seed: kit.chimney(t, h, s)
    elif kind in ("tent", "lab"):
        width = float(amount)
        make = (lambda w=width, s=seed: quarantine.tent(t, w, s)) if kind == "tent" else (lambda w=width, s=seed: quarantine.lab(t, w, s))
    elif kind == "chalet":
        width = 9.0
        make = lambda s=seed: winter.chalet(t, s)
    elif kind in farm.SIDES:
        measure, build = farm.SIDES[kind]
        width = measure(amount)
        make = lambda b=build, a=amount, s=seed: b(t, a, s)
    elif kind in ("hall", "pipes"):
        width = float(amount)
        make = (lambda w=width, s=seed: kit.hall(t, w, s)) if kind == "hall" else (lambda w=width, s=seed: kit.pipes(t, w, s))
    else:
        width = WIDTHS[kind]
        make = lambda k=kind, w=width, f=amount, s=seed: kit.building(t, w, f, k, s)
    return width, make


def compose(text: str) -> Street:
    design = parse(text)
    theme = kit.THEMES[design["theme"][0]]
    length = float(design.get("length", ["60"])[0])
    street = Street(theme, length)
    t = theme
    for i in range(int(math.ceil(length / kit.TILE))):
        kind = "cross" if i == 0 else "straight"
        street.put(f"Road_{kind.title()}", lambda k=kind: kit.road(t, k), (0, 0, i * kit.TILE))
    # Buildings: the left side faces -x (towards the road at x=0), the right side faces +x.
    for side, yaw in (("left", -90.0), ("right", 90.0)):
        z = 2.0
        edge = kit.ROAD_WIDTH / 2 + kit.WALK_WIDTH
        x = edge if side == "left" else -edge
        for n, token in enumerate(design.get(side, [])):
            kind, _, amount = token.partition(":")
            amount = int(amount or 1)
            if kind == "gap":
                z += amount
                continue
            seed = hash_seed(theme.name, side, n)
            name = f"{kind.title()}_{side}{n}"
            if kind == "quay":
                # The water's edge along the whole side, from here on: nothing else stands on that side.
                # Its water lies towards the block's +x: outwards on the left as it stands, turned round on the right.
                at, turn = ((x, 0, 0), 0.0) if side == "left" else ((x, 0, length), 180.0)
                street.put(name, lambda: kit.quay(t, length), at, turn)
                break
            if kind == "lake":
                # The frozen lake's shore, laid along the rest of the side as a quay is.
                at, turn = ((x, 0, 0), 0.0) if side == "left" else ((x, 0, length), 180.0)
                street.put(name, lambda: winter.lake_shore(t, length), at, turn)
                break
            width, make = _side_block(t, kind, amount, seed)
            street.put(name, make, (x, 0, z + width / 2), yaw)
            z += width + 0.2
    # Closed ends: a row of buildings across the road, so that the street reads as a place and not a strip.
    ends = design.get("close", [])
    if "both" not in ends and "near" not in ends:
        _approach(street, design)
    for end in ("far", "near") if "both" in ends else [e for e in ends if e in ("far", "near")]:
        z, yaw = (length + 7.2, 180.0) if end == "far" else (-7.2, 0.0)
        for n, x in enumerate((-8.1, 0.0, 8.1)):
            kind = "shop" if n == 1 and end == "far" else "house"
            floors = 2 + (n + len(theme.name)) % 2
            seed = hash_seed(theme.name, end, n)
            make = lambda k=kind, f=floors, s=seed: kit.building(t, 8.0, f, k, s)
            if "farm" in ends:  # A farmyard closes the road instead of a town's row.
                kind = farm.FAR_ROW[n]
                make = lambda n=n, s=seed: farm.far_block(t, n, s)
            name = f"{kind.title()}_{end}{n}"
            # A building's front is at its origin, so the row stands back from the end by its depth.
            street.put(name, make, (x, -0.15, z - 7.0 if end == "far" else z + 7.0), yaw)  # No pavement here.
    every = float(design.get("lamps", ["0"])[0])
    if every:
        for k, z in enumerate(np.arange(every / 2, length, every)):
            side = "L" if k % 2 == 0 else "R"
            x = SIDE_X[side] * 0.62
            street.put("Lamp", lambda: kit.lamp(t), (x, 0.15, z), 90 if side == "L" else -90)
    every = float(design.get("poles", ["0"])[0])
    if every:
        # A country road's wooden poles down its left side, the lamp over the road, wired one to the next.
        for z in np.arange(every / 2, length, every):
            street.put("Pole", lambda: farm.pole(t, every), (SIDE_X["L"] * 0.95, 0.15, z), -90)
    for n, token in enumerate(design.get("wrecks", [])):
        burnt = token.startswith("burnt:")
        z, side = _spot(token.split(":")[-1])
        x = WRECK_X[side]
        yaw = 180 * (n % 2) + (n * 37 % 50 - 25)
        name = f"Wreck_{'Burnt' if burnt else n % 3}"
        street.put(name, lambda s=n % 3, b=burnt: kit.car(t, 100 + s, b), (x, 0, z), yaw)
    for n, token in enumerate(design.get("tractors", [])):
        z, side = _spot(token)
        street.put(f"Tractor_{n % 2}", lambda s=n % 2: farm.tractor(t, 700 + s), (WRECK_X[side], 0, z), 180 * (n % 2) + (n * 37 % 50 - 25))
    for n, token in enumerate(design.get("containers", [])):
        # A loose container on the road, lying along it: the yard's lanes go round it.
        z, side = _spot(token)
        street.put(f"Container_{n % 3}", lambda s=n % 3: kit.container(t, 500 + s), (WRECK_X[side], 0, z), (n * 7 % 9) - 4)
    for token in design.get("rails", []):
        # A siding along the whole road on that side: rails to walk over, where the wagons stand.
        x = WRECK_X[token[-1]]
        for i in range(int(math.ceil(length / kit.TILE))):
            street.put("Siding", lambda: kit.siding(t), (x, 0, i * kit.TILE))
    for n, token in enumerate(design.get("wagons", [])):
        z, side = _spot(token)
        street.put(f"Wagon_{n % 3}", lambda s=n % 3: kit.wagon(t, 600 + s), (WRECK_X[side], 0, z), 0)
    for token in design.get("gantries", []):
        street.put("Gantry", lambda: kit.gantry(t), (0, 0, float(token)), 0)
    simple = {"debris": ("Debris", lambda s: kit.debris(t, s)), "trees": ("Tree", lambda s: kit.tree(t, s)),
              "rocks": ("Rock", lambda s: kit.rock(t, s, 1.1))}
    for word, (stem, make) in simple.items():
        for n, token in enumerate(design.get(word, [])):
            z, side = _spot(token)
            x = SIDE_X[side] if word != "debris" else SIDE_X[side] * 0.6
            street.put(f"{stem}_{n % 3}", lambda s=n % 3, m=make: m(200 + s), (x, 0.15 if side != "C" else 0, z), n * 53 % 360)
    for token in design.get("fences", []):
        z, side = _spot(token)
        street.put("Fence", lambda: kit.fence(t), (SIDE_X[side] + (1.0 if side == "L" else -1.0), 0.15, z), 90)
    for token in design.get("barriers", []):
        z, side = _spot(token)
        street.put("Barrier", lambda: kit.barrier(t), (SIDE_X[side] * 0.3, 0, z), 0)
    for n, token in enumerate(design.get("props", [])):
        kind, _, where = token.partition(":")
        z, side = _spot(where)
        make = {"crate": kit.crate, "barrel": kit.barrel}[kind]
        street.put(f"{kind.title()}_{n % 2}", lambda m=make, s=n % 2: m(t, 300 + s), (SIDE_X[side] * 0.8, 0.15, z), n * 29 % 90)
    return street


APPROACH = 20.0  # metres of street drawn behind an open near end, past the ground anyone walks on


def _scenery(block: kit.Block) -> kit.Block:
    """A block only to be seen: its colliders dropped."""
    return kit.Block(block.mesh, [])


def _approach(street: Street, design: dict):
    """Behind an open near end the street goes on: road without colliders, each side's first blocks again walking
    back from the start, and a row across at APPROACH metres back, so that a view back down the road shows a place.
    It is only to be seen: no collider, so what anyone may walk on, shoot at or hide behind is the street's alone."""
    t = street.theme
    road = kit.road(t, "straight")
    for i in range(1, int(APPROACH // kit.TILE) + 1):
        street.put("Approach_Road", lambda: _scenery(road), (0, 0, -i * kit.TILE))
    edge = kit.ROAD_WIDTH / 2 + kit.WALK_WIDTH
    for side, yaw, x in (("left", -90.0, edge), ("right", 90.0, -edge)):
        z = -0.2
        for n, token in enumerate(design.get(side, [])):
            kind, _, amount = token.partition(":")
            amount = int(amount or 1)
            if kind in ("quay", "lake") or z < -APPROACH:
                break
            if kind == "gap":
                z -= amount
                continue
            width, make = _side_block(t, kind, amount, hash_seed(t.name, side, n))
            street.put(f"Approach_{kind.title()}_{side}{n}", lambda m=make: _scenery(m()), (x, 0, z - width / 2), yaw)
            z -= width + 0.2
    farmyard = "farm" in design.get("close", [])
    for n, x in enumerate((-8.1, 0.0, 8.1)):
        seed = hash_seed(t.name, "approach", n)
        if farmyard:
            make, name = (lambda n=n, s=seed: farm.far_block(t, n, s)), f"{farm.FAR_ROW[n].title()}_approach{n}"
        else:
            floors = 1 + (n + len(t.name)) % 3
            make, name = (lambda f=floors, s=seed: kit.building(t, 8.0, f, "house", s)), f"House_approach{n}"
        street.put(f"Approach_{name}", lambda m=make: _scenery(m()), (x, -0.15, -APPROACH - 0.2), 0.0)


def street_triangles(text: str):
    """The street a description makes, as one soup for the rasteriser: its theme, triangle corners (n, 3, 3) and
    per-triangle colours with glow (n, 4)."""
    street = compose(text)
    tris, cols = [], []
    for placement in street.placements:
        block = street.blocks[placement.block]
        matrix = np.eye(4)
        matrix[:3, :3] = quat_matrix(quat_euler(y=placement.yaw))
        matrix[:3, 3] = placement.position
        mesh = block.mesh.transformed(matrix)
        tris.append(mesh.positions)
        cols.append(np.column_stack([mesh.colors[:, :3], mesh.glows]))
    return street.theme, np.concatenate(tris), np.concatenate(cols)


def hash_seed(*parts) -> int:
    """A seed from text that is the same in every run (Python's hash() is not)."""
    value = 2166136261
    for byte in "|".join(map(str, parts)).encode():
        value = ((value ^ byte) * 16777619) % (1 << 32)
    return value


def write_block(g: Gltf, name: str, block: kit.Block, parent=None, translation=None, yaw=0.0) -> int:
    mesh = g.mesh(name, block.mesh)
    return _placed(g, name, mesh, block, parent, translation, yaw)


# The game's physics layers of a street's colliders: the road and floors are walked on, the rest stops people,
# shots and sight. A block file alone names no layer, so a template that extends it sets its own colliders.
FLOOR_LAYER = 29
WALL_LAYER = 28
FLOOR_BLOCKS = ("Road_", "Room_Floor")


def _placed(g: Gltf, name, mesh, block, parent, translation, yaw, layer=None):
    node = g.node(name, parent=parent, translation=translation, rotation=quat_euler(y=yaw) if yaw else None, mesh=mesh)
    for k, (centre, size) in enumerate(block.colliders):
        extras = {"collider": "box", "size": list(size)}
        if layer is not None:
            extras["layer"] = layer
        g.node(f"Collider{k}", parent=node, translation=centre, extras=extras)
    return node


def write_street(path, street: Street, name: str) -> int:
    """Writes the scene; returns its triangle count."""
    g = Gltf()
    theme = street.theme
    root = g.node(name, extras={"theme": theme.name, "sky": list(theme.sky), "fog": theme.fog,
                                "fogFar": theme.fog_far, "key": list(theme.key), "fill": list(theme.fill),
                                "ground": theme.ground, "length": street.length})
    meshes = {block: g.mesh(block, p.mesh) for block, p in street.blocks.items()}
    triangles = 0
    for n, placement in enumerate(street.placements):
        block = street.blocks[placement.block]
        layer = FLOOR_LAYER if placement.block.startswith(FLOOR_BLOCKS) else WALL_LAYER
        _placed(g, f"{placement.block}_{n}", meshes[placement.block], block, root, placement.position, placement.yaw,
                layer)
        triangles += len(block.mesh)
    g.doc["nodes"][root]["extras"]["triangles"] = triangles
    g.write(path)
    return triangles


# The level record: what the game's level builder places into a stage scene, written from a short stage text:
#
#     street Outskirts               # the composed street the stage is played in (the one building)
#     start 4                        # metres along the road where the player stands
#     walk 12                        # the opening walk ends here
#     gun Gun_AK47                   # a gun forced into the first slot (optional)
#     task kill TASK_CLEAR_STREET    # the main task: kill what every wave point sends; its text key
#     close 2                        # seconds between the last kill and the result
#     cover 8R 26L                   # cover points: metres along and a side (L, R or C), each behind a low wall
#     jump 44 C                      # a jump link over something on the road
#     waves Front task at 32         # a wave point started by the task, its places 32 m along
#       3 E_MAN1 delay 1 every 1.5 break
#     waves Street box 22 at 50 then Behind 4   # started by a box across the road; 4 s after its last enemy it
#       4 E_MAN1,E_MAN2 every 1                 # starts the point Behind ("cleared Behind 4": 4 s after its
#                                               # last enemy died)
#     teach move 12                  # a lesson box across the road, 12 m along: move, then shoot
#     props chest:20L ammo:34R       # hand-placed props: chest, locked (chest), ammo (station), grenade, trap
#     volume front 30 44             # a box across the road from 30 to 44 m telling a boss the player is in
#                                    # front of it ("behind": hiding further back; "arrive": the boss has
#                                    # got where it was going once it comes into it)
#     helicopter route Route_Copter_Works at 10 height 14 cannon turn -120 120 -5 65
#                                    # the stage is ridden in the helicopter along that route template (under
#                                    # Prefabs/ProcessObject), whose first node hangs 14 m over the road at 10 m; a
#                                    # boss's set-up 3 fights it at the route's marked nodes ("ignore": it never halts)
#     waves Twins at 44 across -5    # one place, 5 m right of the road's middle ("centre": in the middle)
#
# Other main tasks: `task survive KEY time S` (live through S seconds of what the boxes send), `task defend KEY
# time S at Z` (stand S seconds in the area at Z), `task arrive KEY at Z` (reach the area at Z), `task cull KEY
# count N kinds A,B` (kill N enemies of those kinds, whatever else the boxes send), `task collect KEY at SPOT...`
# (walk into each crate), `task open KEY time S at SPOT...` (open each crate, S seconds at it) and `task place KEY
# time S at SPOT...` (set a charge at each spot, S seconds each), `task guard KEY time S count N at Z` (for S
# seconds let fewer than N enemies into the area at Z) and `task arm KEY at SPOT:GUN...` (take up each gun lying
# there, which replaces the one in hand), `task destroy KEY at SPOT[:TEMPLATE]...` (shoot down each target standing
# there, a template under Prefabs/ProcessObject: a nest by default, or a relay box or a barricade, each with its own
# endurance), `task carry KEY at SPOT... to SPOT` (walk into each thing to take it up, one at a time, and
# carry it into the drop-off).
#
# `object NAME TEMPLATE at SPOT` stands a process object of that template there, for plots to address by name: a
# checkpoint's gate that an ENABLE_DISABLE plot takes away (`SwitchAbleObjects=Gate0/Bar`), a searchlight it
# switches on, or the camera of a CG plot's cut-scene (`TargetAnimator=View0/Crane`).
#
# `climb 28L` puts a loading ledge 1 m high on that side's pavement, its ladder at 28 m and its deck along the next
# 12 m; the player takes the ladder with the climb button. A task's area written with a side (`task defend KEY time
# 40 at 34L`) stands on the ledge's deck there, as does a carry's drop-off on a ledge.
#
# A plot line runs one plot of the stage: `plot KIND before|during|after [wait]` (around the main task; "wait":
# the task waits for it) or `plot KIND at Z` (once the player walks into a box across the road at Z), then
# `delay S` (seconds before it acts), `for S` (seconds it lasts) and Field=value pairs passed to the plot as they
# stand (true, false, numbers, names; commas make a list). A camera shake without ShakeArgs is a blast's.
#
#     plot SHAKE_CAMERA at 40                       # the bridge blows as the player crosses
#     plot BG_MUSIC during delay 60 bgMusic=Music/Menu
#     plot MONSTER_TRIGGER at 30 for 20 MonsterCollider=Barn
#
# In place of the kill task, `task waves KEY` makes an endless stage's waves: each wave point below is one
# mission, played in the order written, each cleared by a kill task of its own (KEY its text); the stage is won
# when the last is cleared. A wave point of such a stage is started by its mission, so it needs no box.
#
# A wave line is a count, the kinds (equally likely), and its delay, the seconds between enemies, and whether the
# next wave waits until the point has no living enemy.

ROAD_ACROSS = kit.ROAD_WIDTH + 2 * kit.WALK_WIDTH  # kerb to kerb with the pavements, metres
PLACES_X = (-3.0, -1.0, 1.0, 3.0)  # where a wave point's four places stand across the road
COVER_X = {"L": 3.5, "R": -3.5, "C": 0.0}
COVER_WALL_GAP = 0.9  # metres from a cover point to the low wall before it, towards the player
WRECK_X = {"L": 2.2, "R": -2.2, "C": 0.0}  # where compose puts a wreck across the road
BOX_HEIGHT = 3.0
UNUSED_BOX_DEPTH = -20.0  # a spawn box that nothing enters: the point waits for its task or a link
STATE_MOVE = 6  # the state keys as the game stores them
STATES = {"IDLE": 0, "APPEAR": 1, "MOVE": STATE_MOVE, "WAIT": 9}
JUMP_AREA = 7
JUMP_REACH = 3.0  # metres from the middle of a jump link to either end
LINK_ALL_SPAWN, LINK_ALL_DIE, LINK_SPAWN = 2, 3, 1
TASK_KILL_TARGET = 3
SNIPER_EYE = 1.6  # metres above the road of a sniper post's camera
SNIPER_SHOULDER = (0.55, 0.35, -1.2)  # the scope's camera from the rig: right, up, back (metres)
TRUCK_BED_HEIGHT = 1.2  # metres: the open truck's bed (Prefabs/ProcessObject/Truck's Platform)
TRUCK_BED_AHEAD = 1.9  # metres from the bed to the truck's middle, where its route starts
HELICOPTER_DECK = 0.0  # metres: the helicopter's deck over its route (Prefabs/ProcessObject/Copter's Deck)
PLOT_DURING_TASK = 0
PLOT_BEFORE_TASK = -1
PLOT_WHEN = {"before": PLOT_BEFORE_TASK, "during": PLOT_DURING_TASK, "after": 1}
PLOT_KINDS = ("ANIMATION", "SOUND", "PARTICLE", "DIALOGUE", "DISPLAY", "MONSTER_TRIGGER", "BLACK_MASK", "PLAYER_MOVE",
              "DESTROY_MONSTERS", "CARRIER_CONTROL", "CG", "ENABLE_DISABLE", "SHAKE_CAMERA", "BG_MUSIC")
PLOT_LISTS = ("TargetObjects", "MonsterCollider", "SwitchAbleObjects")  # plot fields that always hold a list
# A blast's shake: the view tilts and rolls, swinging four times as it dies away (degrees, seconds).
BLAST_SHAKE = {"Type": 2, "ExplodeAmplitude": [2.5, 2.5, 4.0], "ExplodeShakePeriod": 0.12, "ExplodeShakeCounts": 4}
PLOT_PLAYER_MOVE = 7
PLOT_CARRIER_CONTROL = 9
TASK_ARRIVE_AREA = 1
TASK_DEFEND_AREA = 2
TASK_KILL_NUMBER = 4
TASK_OPEN_OBJECT = 7
TASK_PLACE_OBJECT = 8
TASK_CHECK_MONSTER = 11
TASK_CHANGE_GUN = 12
GUN_CASE_PREFAB = "GunCase"
TASK_COLLECT_OBJECT = 9
CHARGE_SPOT_PREFAB, CHARGE_PREFAB = "ChargeSpot", "Charge"
TASK_SURVIVAL = 13
TASK_OPEN_LOCK = 14
TASK_SEARCH_OBJECT = 5
TASK_DESTROY_OBJECT = 10
DESTROY_TARGETS = ("Nest", "RelayBox", "Barricade")  # what a destroy task's targets may be (process templates)
TASK_TRANSPORT_OBJECT = 6
CARGO_PREFAB, DROP_OFF_PREFAB = "Cargo", "DropOff"
CLIMB_PREFAB = "Climb_Ledge"  # a loading ledge climbed by its ladder (Prefabs/ProcessObject)
LEDGE_X = {"L": kit.ROAD_WIDTH / 2 + winter.LEDGE_WIDTH / 2, "R": -(kit.ROAD_WIDTH / 2 + winter.LEDGE_WIDTH / 2)}
DROP_OFF_X = {"L": 2.0, "R": -2.0, "C": 0.0}  # on the road beside a vehicle parked on the pavement there
LEDGE_AREA_ACROSS = 2.6  # metres: a task area on a ledge's deck, clear of the road below it
LEDGE_AREA_DEPTH = 0.8  # of the area template's 10 m, so that it stays short of the ledge's hut
CRATE_PREFAB = "Crate"
LOCK_KINDS = {"none": 0, "wires": 1, "key": 2}  # the lock task's puzzles
NPC_TYPES = {"man": "NPC_MAN", "woman": "NPC_WOMAN", "girl": "NPC_GIRL"}
NPC_WALK = "NORMAL_MOVE"
PLOT_TRIGGER, PLOT_DIALOGUE = "TRIGGER", "DIALOGUE"
LESSONS = {"move": "TeachTrigger_Move", "shoot": "TeachTrigger_Shoot"}  # templates under Prefabs/ProcessObject
AREA_PREFAB, LOCK_PREFAB = "Area", "Lock_Door"  # the task objects under Prefabs/ProcessObject
# Hand-placed props, templates of the theme's folder (Prefabs/Places/<Theme>/) that extend Prefabs/SceneProps/.
SCENE_PROPS = {"chest": "Chest_Wood", "locked": "Chest_Metal_Locked", "ammo": "AmmoStation",
               "grenade": "WeaponProp_Grenade", "trap": "Trap_Clamp", "gate": "Gate_Yard", "snowcat": "Snowcat"}
PROP_X = {"L": 5.0, "R": -5.0, "C": 0.0}  # on the pavement, clear of the buildings' fronts
# Where-is-the-player volumes (Prefabs/ProcessObject/), by the message they send: 21 in front of, 22 behind a boss;
# "arrive" sends 11 once the boss comes into it (the twins' blows kill from then on).
VOLUMES = {"front": "Volume_Front", "behind": "Volume_Behind", "arrive": "Volume_BossArrive"}


@dataclass
class WavePointDesign:
    name: str
    at: float
    by_task: bool = False
    box: float | None = None
    then: tuple | None = None  # (link condition, name, seconds)
    waves: list = field(default_factory=list)
    state: int = 6  # the first state of what it sends (a StateKey)
    action: int = 0  # that state's variant (a boss's set-up)
    centre: bool = False  # one place in the middle of the road instead of four across it
    across: float = 0.0  # where that one place stands across the road, metres left (+) or right (-) of the middle


@dataclass
class LevelDesign:
    street: str
    layout: str = "Street"  # which of the theme's streets (Prefabs/Places/<Theme>/<Layout>)
    start: float = 4.0
    walk: float = 10.0
    gun: str = ""
    task: tuple = ("kill", "")
    close: float = 2.0
    cover: list = field(default_factory=list)
    jumps: list = field(default_factory=list)
    points: list = field(default_factory=list)
    lessons: list = field(default_factory=list)  # (kind, metres along)
    station: dict | None = None  # where the opening path ends: a sniper post, a mounted cannon or a truck ride
    carrier: list = field(default_factory=list)  # (start or stop, seconds into the task)
    task_at: float = 0.0  # where an escort's goal or a lock stands, metres along
    task_side: str = ""  # L or R: the task's area stands on the ledge on that side, not across the road
    climbs: list = field(default_factory=list)  # (metres along of the ladder, side) of each ledge
    drop_off: tuple | None = None  # where a carry task's things are set down: metres along and a side
    lock: tuple = ("none", 1)  # a lock task's puzzle and its pins
    npcs: list = field(default_factory=list)  # (id, look, metres along, gun)
    dialogues: list = field(default_factory=list)  # (tag, metres along, seconds a line)
    search: tuple = (0.0, [], [])  # a search's seconds a crate, and where its crates and decoys stand
    props: list = field(default_factory=list)  # (template in the theme's folder, metres along, side)
    volumes: list = field(default_factory=list)  # (message, from metres, to metres)
    task_time: float = 0.0  # seconds a survive or defend task lasts
    cull: tuple = (0, [])  # a cull's count and the enemy kinds that count
    plots: list = field(default_factory=list)  # plot records of the stage's own plot lines
    objects: list = field(default_factory=list)  # (name, template, metres along, side): process objects for plots


def parse_level(text: str) -> LevelDesign:
    design = None
    point = None
    for raw in text.splitlines():
        line = raw.split("#", 1)[0].rstrip()
        if not line.strip():
            continue
        word, *rest = line.split()
        if raw[:1].isspace() and point is not None:
            point.waves.append(_wave(line.split()))
            continue
        if word == "street":
            design = LevelDesign(rest[0], rest[1] if len(rest) > 1 else "Street")
        elif word in ("start", "walk", "close"):
            setattr(design, word, float(rest[0]))
        elif word == "gun":
            design.gun = rest[0]
        elif word == "task":
            # task kill KEY | task escort KEY at Z | task lock PUZZLE PINS KEY at Z
            if rest[0] == "lock":
                design.lock = (rest[1], int(rest[2]))
                rest = [rest[0]] + rest[3:]
            elif rest[0] == "search":
                # task search KEY time SECONDS at SPOT... [decoys SPOT...]
                words = rest[2:]
                seconds = float(words[1])
                spots = words[3:]
                decoys = spots[spots.index("decoys") + 1:] if "decoys" in spots else []
                crates = spots[:spots.index("decoys")] if "decoys" in spots else spots
                design.search = (seconds, [_spot(t) for t in crates], [_spot(t) for t in decoys])
                rest = rest[:2]
            elif rest[0] in ("collect", "open", "place"):
                # task collect KEY at SPOT... | task open/place KEY time S at SPOT...
                timed = rest[0] != "collect"
                seconds = float(rest[3]) if timed and len(rest) > 3 and rest[2] == "time" else 0.0
                spots = rest[5:] if timed else rest[3:]
                if timed and seconds <= 0:
                    raise ValueError(f"an open task gives the seconds each crate takes: {line!r}")
                design.search = (seconds, [_spot(t) for t in spots], [])
                rest = rest[:2]
            elif rest[0] == "destroy":
                # task destroy KEY at SPOT[:TEMPLATE]...
                pairs = [token.partition(":") for token in rest[3:]]
                if len(rest) < 4 or rest[2] != "at" or any(t and t not in DESTROY_TARGETS for _, _, t in pairs):
                    raise ValueError(f"a destroy task names its targets' spots (and kinds: {DESTROY_TARGETS}): {line!r}")
                design.search = (0.0, [_spot(spot) for spot, _, _ in pairs], [t or DESTROY_TARGETS[0] for _, _, t in pairs])
                rest = rest[:2]
            elif rest[0] == "carry":
                # task carry KEY at SPOT... to SPOT: carry each thing to the drop-off, one at a time
                if "to" not in rest or rest.index("to") != len(rest) - 2 or len(rest) < 6 or rest[2] != "at":
                    raise ValueError(f"a carry task names where its things lie and where they go: {line!r}")
                design.search = (0.0, [_spot(t) for t in rest[3:-2]], [])
                design.drop_off = _spot(rest[-1])
                rest = rest[:2]
            elif rest[0] == "arm":
                # task arm KEY at SPOT:GUN...
                pairs = [token.partition(":") for token in rest[3:]]
                if not pairs or any(not gun for _, _, gun in pairs):
                    raise ValueError(f"an arm task names a gun at each spot: {line!r}")
                design.search = (0.0, [_spot(spot) for spot, _, _ in pairs], [gun for _, _, gun in pairs])
                rest = rest[:2]
            elif rest[0] == "cull":
                # task cull KEY count N kinds A,B
                if len(rest) != 6 or rest[2] != "count" or rest[4] != "kinds":
                    raise ValueError(f"a cull gives its count and kinds: {line!r}")
                design.cull = (int(rest[3]), rest[5].split(","))
                rest = rest[:2]
            elif rest[0] in ("survive", "defend", "guard"):
                # task survive KEY time S | task defend KEY time S at Z | task guard KEY time S count N at Z
                if len(rest) < 4 or rest[2] != "time":
                    raise ValueError(f"a {rest[0]} task gives its time: {line!r}")
                design.task_time = float(rest[3])
                rest = rest[:2] + rest[4:]
                if rest[0] == "guard":
                    if len(rest) < 4 or rest[2] != "count":
                        raise ValueError(f"a guard task gives how many may get in: {line!r}")
                    design.cull = (int(rest[3]), [])
                    rest = rest[:2] + rest[4:]
            design.task = (rest[0], rest[1])
            if len(rest) > 3 and rest[2] == "at":
                # A side after the metres puts the task's area on the ledge there (a climb line's).
                design.task_at, design.task_side = _spot(rest[3]) if rest[3][-1] in "LR" else (float(rest[3]), "")
        elif word == "plot":
            design.plots.append(_plot(rest))
        elif word == "object":
            # object NAME TEMPLATE at SPOT: a process object that plots address by its name
            if len(rest) != 4 or rest[2] != "at":
                raise ValueError(f"an object line gives its name, template and spot: {line!r}")
            design.objects.append((rest[0], rest[1], *_spot(rest[3])))
        elif word == "npc":
            # npc ID LOOK at Z [gun NAME]: a survivor the escort takes along
            gun = rest[rest.index("gun") + 1] if "gun" in rest else "Gun_AK47"
            design.npcs.append((int(rest[0]), NPC_TYPES[rest[1]], float(rest[3]), gun))
        elif word == "dialogue":
            # dialogue TAG at Z every SECONDS: the lines of that tag once the player walks in at Z
            design.dialogues.append((int(rest[0]), float(rest[2]), float(rest[4])))
        elif word == "props":
            # props chest:20L ammo:34R: hand-placed props, each a template of the theme's folder
            for token in rest:
                kind, _, where = token.partition(":")
                if kind not in SCENE_PROPS:
                    raise ValueError(f"unknown prop {kind!r}")
                design.props.append((SCENE_PROPS[kind], *_spot(where)))
        elif word == "volume":
            # volume front 30 44: a box across the street from 30 to 44 m that tells the stage where the player is
            if rest[0] not in VOLUMES:
                raise ValueError(f"unknown volume {rest[0]!r}")
            design.volumes.append((VOLUMES[rest[0]], float(rest[1]), float(rest[2])))
        elif word == "cover":
            design.cover = [_spot(token) for token in rest]
        elif word == "climb":
            # climb 28L: a loading ledge on that side's pavement, its ladder at 28 m and its deck on from there
            for token in rest:
                z, side = _spot(token)
                if side not in LEDGE_X:
                    raise ValueError(f"a ledge stands on the left or right pavement, not {token!r}")
                design.climbs.append((z, side))
        elif word == "jump":
            design.jumps.append((float(rest[0]), rest[1]))
        elif word == "teach":
            if rest[0] not in LESSONS:
                raise ValueError(f"unknown lesson {rest[0]!r}")
            design.lessons.append((rest[0], float(rest[1])))
        elif word == "station":
            design.station = _station(rest)
        elif word == "helicopter":
            # helicopter route NAME at M [cannon] [ignore] turn ...: the stage is ridden in the helicopter
            design.station = _station([word] + rest)
        elif word == "carrier":
            if rest[0] not in ("start", "stop"):
                raise ValueError(f"a carrier plot starts or stops, not {rest[0]!r}")
            design.carrier.append((rest[0] == "start", float(rest[1])))
        elif word == "waves":
            point = WavePointDesign(rest[0], at=0.0)
            words = rest[1:]
            while words:
                key = words.pop(0)
                if key == "task":
                    point.by_task = True
                elif key == "box":
                    point.box = float(words.pop(0))
                elif key == "at":
                    point.at = float(words.pop(0))
                elif key == "state":
                    point.state = STATES[words.pop(0)]
                elif key == "action":
                    point.action = int(words.pop(0))
                elif key == "centre":
                    point.centre = True
                elif key == "across":
                    point.centre = True
                    point.across = float(words.pop(0))
                elif key in ("then", "cleared"):
                    condition = LINK_ALL_SPAWN if key == "then" else LINK_ALL_DIE
                    point.then = (condition, words.pop(0), float(words.pop(0)))
                else:
                    raise ValueError(f"unknown word {key!r} in a wave point")
            design.points.append(point)
        else:
            raise ValueError(f"unknown line {line!r}")
    return design


def _plot_value(text: str):
    if text in ("true", "false"):
        return text == "true"
    try:
        number = float(text)
    except ValueError:
        return text
    return int(number) if number.is_integer() and "." not in text else number


def _plot(words: list) -> dict:
    """`KIND before|during|after [wait] | KIND at Z`, then `delay S`, `for S` and Field=value pairs."""
    if len(words) < 2 or words[0] not in PLOT_KINDS:
        raise ValueError(f"a plot line names a plot kind and when it runs: {words}")
    kind, when, rest = words[0], words[1], words[2:]
    plot = {"Type": kind, "Delay": 0.0, "Duration": 0.0, "InfluenceMission": False}
    if when == "at":
        plot.update({"Position": PLOT_TRIGGER, "PlotPosition": [0.0, 0.0, float(rest.pop(0))],
                     "TriggerCenter": [0.0, BOX_HEIGHT / 2, 0.0], "TriggerSize": [ROAD_ACROSS, BOX_HEIGHT, 2.0]})
    elif when in PLOT_WHEN:
        plot["Position"] = PLOT_WHEN[when]
    else:
        raise ValueError(f"a plot runs before, during or after the task, or at a place, not {when!r}")
    while rest:
        key = rest.pop(0)
        if key in ("delay", "for"):
            plot["Delay" if key == "delay" else "Duration"] = float(rest.pop(0))
        elif key == "wait" and when != "at":
            plot["InfluenceMission"] = True
        elif "=" in key:
            name, _, value = key.partition("=")
            parts = [_plot_value(v) for v in value.split(",")] if "," in value or name in PLOT_LISTS else None
            plot[name] = parts if parts is not None else _plot_value(value)
        else:
            raise ValueError(f"unknown word {key!r} in a plot")
    if plot["InfluenceMission"] and plot["Duration"] <= 0 and kind != "PLAYER_MOVE":
        raise ValueError(f"a {kind} plot the task waits for needs a time ('for S'), or it never ends")
    if kind == "SHAKE_CAMERA" and "ShakeArgs" not in plot:
        plot["ShakeArgs"] = dict(BLAST_SHAKE)
    return plot


def _station(words: list) -> dict:
    """`sniper end M`, `cannon at M`, `truck route NAME at M [cannon]` or `helicopter route NAME at M [cannon]
    [ignore]`, each with `turn minH maxH minV maxV`."""
    kind, rest = words[0], words[1:]
    if kind not in ("sniper", "cannon", "truck", "helicopter"):
        raise ValueError(f"unknown station {kind!r}")
    station = {"kind": kind, "at": 0.0, "turn": (-45.0, 45.0, -15.0, 20.0), "cannon": kind == "cannon", "route": "",
               "ignore": False, "height": 0.0}
    while rest:
        key = rest.pop(0)
        if key in ("at", "end"):
            station["at"] = float(rest.pop(0))
        elif key == "turn":
            station["turn"] = tuple(float(rest.pop(0)) for _ in range(4))
        elif key == "route":
            station["route"] = rest.pop(0)
        elif key == "cannon":
            station["cannon"] = True
        elif key == "ignore" and kind == "helicopter":
            station["ignore"] = True
        elif key == "height" and kind == "helicopter":
            station["height"] = float(rest.pop(0))
        else:
            raise ValueError(f"unknown word {key!r} in a station")
    if kind in ("truck", "helicopter") and not station["route"]:
        raise ValueError(f"a {kind} station names its route template")
    if kind == "helicopter" and station["height"] <= 0:
        raise ValueError("a helicopter station gives the height of its route's first node")
    return station


def _opening_path(design: LevelDesign) -> dict:
    """Path 0, which the battle starts: the opening walk, ending at a station when the stage has one."""
    path = {"index": 0, "startPoint": _trans((0.0, 0.5, design.start)), "endPoint": _trans((0.0, 0.0, design.walk)),
            "recoverControl": 2.0, "delayToChangePlayerPos": 0.0}
    station = design.station
    if not station:
        return path
    min_h, max_h, min_v, max_v = station["turn"]
    path.update({"minAngleH": min_h, "maxAngleH": max_h, "minAngleV": min_v, "maxAngleV": max_v})
    if station["kind"] == "sniper":
        # The player walks to the post and takes the scope there, looking down the road.
        # The scope sits over the right shoulder, so that the rifleman's head is not in its middle.
        path.update({"snipeMode": True, "endPoint": _trans((0.0, 0.0, station["at"])),
                     "camerAnchor": _trans((0.0, SNIPER_EYE, station["at"])), "useSnipeDefaultZDis": False,
                     "snipeCameraDistance": list(SNIPER_SHOULDER)})
    else:
        # The player is put at the cannon (or on the truck's bed) at once and works it when the hold ends.
        path.update({"onlyStart": True, "startPoint": _trans((0.0, 0.0, station["at"])),
                     "cannonMode": station["cannon"]})
        if station["kind"] == "truck":
            # The station is the truck's bed where the truck is parked: its route starts TRUCK_BED_AHEAD further on.
            path.update({"inContainer": True, "containerType": 0, "pathName": station["route"],
                         "startPoint": _trans((0.0, TRUCK_BED_HEIGHT, station["at"]))})
        elif station["kind"] == "helicopter":
            # The rider boards in the air: the route's first node hangs over the road at the station, that high,
            # and the rider and the door's cannon stand on the deck there. "ignore" flies on past the nodes marked
            # for a boss's attack.
            deck = station["height"] + HELICOPTER_DECK
            path.update({"inContainer": True, "containerType": 1, "pathName": station["route"],
                         "ignorPointMoveType": station["ignore"], "startPoint": _trans((0.0, deck, station["at"]))})
    return path


def _wave(words: list) -> dict:
    wave = {"num": int(words[0]), "kinds": words[1].split(","), "delay": 0.0, "every": 0.0, "break": False,
            "level": None}
    rest = words[2:]
    while rest:
        key = rest.pop(0)
        if key == "break":
            wave["break"] = True
        elif key in ("delay", "every"):
            wave[key] = float(rest.pop(0))
        elif key == "level":
            wave["level"] = int(rest.pop(0))
        else:
            raise ValueError(f"unknown word {key!r} in a wave")
    return wave


def _facing(z: float, start: float) -> float:
    """1 for a cover point ahead of the player's start, whose wall stands on the start's side; -1 behind it."""
    return 1.0 if z > start else -1.0


def _trans(position, rotation=(0.0, 0.0, 0.0), scale=(1.0, 1.0, 1.0)) -> dict:
    return {"position": [float(v) for v in position], "rotation": [float(v) for v in rotation],
            "localScale": [float(v) for v in scale]}


def _box(position, size) -> dict:
    return {"rootTrans": _trans(position), "center": [0.0, 0.0, 0.0], "size": [float(v) for v in size]}


def _wave_point(point: WavePointDesign, start: float) -> dict:
    # Places face the player: down the road from ahead, up it from behind.
    yaw = 180.0 if point.at > start else 0.0
    spots = (point.across,) if point.centre else PLACES_X
    places = [{"info": _trans((x, 0.0, point.at + (1.5 if n % 2 else 0.0)), (0.0, yaw, 0.0)),
               "pointState": point.state, "pointActionID": point.action} for n, x in enumerate(spots)]
    waves = []
    for wave in point.waves:
        kinds = [{"type": kind, "weight": float(n + 1)} for n, kind in enumerate(wave["kinds"])]
        if wave["level"] is not None:  # the table's level of what it sends, in place of the stage's
            for kind in kinds:
                kind["level"] = wave["level"]
        waves.append({"num": wave["num"], "interval": wave["every"], "waveDelay": wave["delay"],
                      "needBreak": wave["break"], "waveInfos": kinds})
    if point.box is not None:
        spawn_box = _box((0.0, BOX_HEIGHT / 2, point.box), (ROAD_ACROSS, BOX_HEIGHT, 2.0))
    else:
        spawn_box = _box((0.0, UNUSED_BOX_DEPTH, point.at), (1.0, 1.0, 1.0))
    link = {"linked": False}
    if point.then:
        condition, name, delay = point.then
        link = {"linked": True, "linkedSpawnName": name, "linkCondition": condition, "linkEvnt": LINK_SPAWN,
                "delay": delay}
    return {"name": point.name, "rootTrans": _trans((0.0, 0.0, point.at)), "createSpawnCollider": True,
            "linkInfo": link, "spawnCollider": spawn_box, "spawnPoints": places, "spawnInfo": waves}


def check_level(design: LevelDesign) -> None:
    """The rules a level must keep that the game cannot mend in play: spawn points found by unique names, links
    and the task naming points that exist, and no point or wave without enemies."""
    names = [point.name for point in design.points]
    if len(set(names)) != len(names):
        raise ValueError(f"wave points share a name: {names}")
    for point in design.points:
        if not point.waves:
            raise ValueError(f"wave point {point.name} has no wave")
        if any(wave["num"] <= 0 or not wave["kinds"] for wave in point.waves):
            raise ValueError(f"wave point {point.name} has a wave that never ends or sends nobody")
        if point.then and point.then[1] not in names:
            raise ValueError(f"wave point {point.name} starts {point.then[1]}, which is no wave point")
    if design.task[0] == "waves":
        if not design.points:
            raise ValueError("an endless stage needs a wave point for each of its missions")
        return  # each point is started by its own mission
    killing = design.task[0] == "kill"
    if not killing and any(p.by_task for p in design.points):
        raise ValueError("only a kill task starts wave points; give the others a box")
    starters = {p.name for p in design.points if (p.by_task and killing) or p.box is not None}
    starters |= {p.then[1] for p in design.points if p.then}
    starters |= {name for plot in design.plots if plot["Type"] == "MONSTER_TRIGGER" for name in plot.get("MonsterCollider", [])}
    for point in design.points:
        if point.name not in starters:
            raise ValueError(f"nothing starts wave point {point.name}, so the kill task would wait for ever")


def level_record(design: LevelDesign, theme: kit.Theme) -> dict:
    """The level record as the game reads it (SceneData/Level/<id>.level)."""
    check_level(design)
    spawn = {"defineFog": True, "fogColor": theme.fog, "fogStart": 25.0, "fogEnd": float(theme.fog_far),
             "root": _trans((0.0, 0.0, design.start)),
             "paths": [_opening_path(design)]}
    if design.gun:
        spawn["forceWeapon1"] = design.gun
    task, task_objects = _main_task(design) if design.task[0] != "waves" else (None, [])
    links = [{"rootTrans": _trans((WRECK_X[side], 0.0, z)),
              "startPos": _trans((0.0, 0.0, -JUMP_REACH)), "endPos": _trans((0.0, 0.0, JUMP_REACH)),
              "area": JUMP_AREA, "biDirectional": True} for z, side in design.jumps]
    walls = [{"nameInScene": f"CoverWall{n}", "prefabName": "CoverWall",
              "localPos": [COVER_X[side], 0.0, z - COVER_WALL_GAP * _facing(z, design.start)],
              "rotation": [0.0, 0.0, 0.0], "localScale": [1.0, 1.0, 1.0], "visible": True, "isStatic": True}
             for n, (z, side) in enumerate(design.cover)]
    process = {"DelayTime": design.close, "isCanRelive": True, "MainTask": task,
               "Npcs": [_npc(npc) for npc in design.npcs],
               "Plots": [{"Type": PLOT_CARRIER_CONTROL, "Position": PLOT_DURING_TASK, "Delay": delay,
                          "isStartCarrier": start} for start, delay in design.carrier]
               + [_dialogue(*line) for line in design.dialogues] + design.plots}
    if design.task[0] == "waves":
        del process["MainTask"]
        process.update(_missions(design))
    objects = [_process_object(f"Teach_{kind}", LESSONS[kind], z, ROAD_ACROSS) for kind, z in design.lessons] + task_objects
    objects += [_volume(n, *volume) for n, volume in enumerate(design.volumes)]
    objects += [_crate(name, (z, side), template) for name, template, z, side in design.objects]
    objects += [_climb(n, z, side) for n, (z, side) in enumerate(design.climbs)]
    _check_plot_paths(design.plots, [o["nameInScene"] for o in objects],
                      [f"{prefab}{n}" for n, (prefab, _, _) in enumerate(design.props)])
    return {
        "playerSpawnPoint": spawn,
        "prefabInfo": [{"nameInScene": "Street", "prefabName": design.layout, "localPos": [0.0, 0.0, 0.0],
                        "rotation": [0.0, 0.0, 0.0], "localScale": [1.0, 1.0, 1.0], "visible": True,
                        "isStatic": True}] + walls + [_scene_prop(n, *prop) for n, prop in enumerate(design.props)],
        "waveSpawns": [_wave_point(p, design.start) for p in design.points],
        "process": process,
        "processPrefabs": objects,
        "offmeshlinkInfo": links,
        "hidePointInfo": [{"position": [COVER_X[side], 0.0, z], "rot": [0.0, 90.0 + 90.0 * _facing(z, design.start), 0.0]}
                          for z, side in design.cover],
    }


def _check_plot_paths(plots: list, objects: list, scenery: list) -> None:
    """A plot that switches objects or plays a cut-scene addresses them through a process object of the level, whose
    children may be hidden, or a prop of its scenery (a gate whose clip it plays): a path that names none finds
    nothing in play, and the plot silently does nothing."""
    if len(set(objects)) != len(objects):
        raise ValueError(f"process objects share a name: {objects}")
    for plot in plots:
        paths = list(plot.get("SwitchAbleObjects", []))
        if plot["Type"] in ("CG", "ANIMATION") and "TargetAnimator" in plot:
            paths.append(plot["TargetAnimator"])
        if plot["Type"] == "ENABLE_DISABLE" and not paths:
            raise ValueError("an ENABLE_DISABLE plot names the objects it switches (SwitchAbleObjects=...)")
        if plot["Type"] == "CG" and not plot.get("TargetAnimator"):
            raise ValueError("a CG plot names the animator of its cut-scene (TargetAnimator=...)")
        if plot["Type"] == "CG" and not plot.get("NeedBlackScreen") and plot["Position"] != PLOT_WHEN["after"]:
            # Without the black screen the battle's view is not given back at its end.
            raise ValueError("a CG plot without NeedBlackScreen=true may only close the stage (after)")
        for path in paths:
            if str(path).split("/")[0] not in objects + scenery:
                raise ValueError(f"a {plot['Type']} plot's {path!r} names no object of the level")


def _missions(design: LevelDesign) -> dict:
    """An endless stage's missions: mission i plays node i, whose kill task starts and clears wave point i. The
    nodes' boxes lie under the road, since a mission is started by the one before it, not by walking in."""
    describe = design.task[1]
    nodes = [{"NodeID": n + 1, "Position": [0.0, UNUSED_BOX_DEPTH, point.at], "Scale": [1.0, 1.0, 1.0],
              "NodeTrigger": {"IsTrigger": True, "TriggerCenter": [0.0, 0.0, 0.0], "TriggerSize": [1.0, 1.0, 1.0]},
              "Task": {"Type": TASK_KILL_TARGET, "Describe": describe, "MonterControllers": [point.name],
                       "ControlKey": [True]}}
             for n, point in enumerate(design.points)]
    # Missions skip the opening walk, which is what hands the player the controls: the first mission walks it.
    nodes[0]["Plots"] = [{"Type": PLOT_PLAYER_MOVE, "Position": PLOT_BEFORE_TASK, "PlayMoveIndex": 0,
                          "InfluenceMission": True}]
    return {"randomMission": True, "totalMissions": len(nodes), "missionIndex": [str(n) for n in range(len(nodes))],
            "Nodes": nodes}


def _process_object(name: str, prefab: str, z: float, across: float = 1.0) -> dict:
    return {"nameInScene": name, "prefabName": prefab, "localPos": [0.0, 0.0, z], "rotation": [0.0, 0.0, 0.0],
            "localScale": [across, 1.0, 1.0], "visible": True}


def _main_task(design: LevelDesign) -> tuple:
    """The main task's record and the process objects it watches."""
    kind, describe = design.task
    if kind == "kill":
        return ({"Type": TASK_KILL_TARGET, "Describe": describe, "MonterControllers": [p.name for p in design.points],
                 "ControlKey": [p.by_task for p in design.points]}, [])
    if kind == "escort":
        if not design.npcs:
            raise ValueError("an escort needs a survivor (an npc line)")
        # Each survivor follows the player and must reach the area itself; enemies go for it.
        controls = [{"ID": npc[0], "IsActivateNpc": True, "IsNpcFollow": True, "IsNpcConvoy": True,
                     "IsNpcAttackTarget": True, "MoveAction": NPC_WALK} for npc in design.npcs]
        return ({"Type": TASK_ARRIVE_AREA, "Describe": describe, "TargetArea": "Exit", "NpcControlDatas": controls},
                [_process_object("Exit", AREA_PREFAB, design.task_at, ROAD_ACROSS)])
    if kind == "lock":
        puzzle, pins = design.lock
        if puzzle not in LOCK_KINDS:
            raise ValueError(f"unknown lock {puzzle!r}")
        return ({"Type": TASK_OPEN_LOCK, "Describe": describe, "TargetArea": "Lock", "LockType": LOCK_KINDS[puzzle],
                 "LockLength": pins}, [_process_object("Lock", LOCK_PREFAB, design.task_at)])
    if kind == "search":
        seconds, crates, decoys = design.search
        if not crates or seconds <= 0:
            raise ValueError("a search needs crates and a time to search each")
        objects = [_crate(f"Crate{n}", spot) for n, spot in enumerate(crates)]
        objects += [_crate(f"Decoy{n}", spot) for n, spot in enumerate(decoys)]
        return ({"Type": TASK_SEARCH_OBJECT, "Describe": describe, "ActionTime": seconds,
                 "TargetObjects": [f"Crate{n}" for n in range(len(crates))],
                 "ConfuseObjects": [f"Decoy{n}" for n in range(len(decoys))]}, objects)
    if kind == "survive":
        if design.task_time <= 0:
            raise ValueError("a survive task lasts some time")
        return ({"Type": TASK_SURVIVAL, "Describe": describe, "ActionTime": design.task_time}, [])
    if kind == "defend":
        if design.task_time <= 0:
            raise ValueError("a defend task holds its area some time")
        return ({"Type": TASK_DEFEND_AREA, "Describe": describe, "TargetArea": "Hold", "ActionTime": design.task_time},
                [_task_area("Hold", design)])
    if kind in ("collect", "open"):
        seconds, crates, _ = design.search
        if not crates:
            raise ValueError(f"a {kind} task needs crates")
        task = {"Type": TASK_COLLECT_OBJECT if kind == "collect" else TASK_OPEN_OBJECT, "Describe": describe,
                "TargetObjects": [f"Crate{n}" for n in range(len(crates))]}
        if kind == "open":
            task["ActionTime"] = seconds
        return task, [_crate(f"Crate{n}", spot) for n, spot in enumerate(crates)]
    if kind == "carry":
        _, spots, _ = design.search
        if not spots or design.drop_off is None:
            raise ValueError("a carry task needs things to carry and a place to set them down")
        drop = _process_object("DropOff", DROP_OFF_PREFAB, design.drop_off[0])
        drop["localPos"] = list(_drop_off_spot(design, *design.drop_off))
        return ({"Type": TASK_TRANSPORT_OBJECT, "Describe": describe, "TargetArea": "DropOff",
                 "TargetObjects": [f"Cargo{n}" for n in range(len(spots))]},
                [_crate(f"Cargo{n}", spot, CARGO_PREFAB) for n, spot in enumerate(spots)] + [drop])
    if kind == "arm":
        _, spots, guns = design.search
        return ({"Type": TASK_CHANGE_GUN, "Describe": describe,
                 "TargetObjects": [f"GunCase{n}" for n in range(len(spots))], "GunNames": guns},
                [_crate(f"GunCase{n}", spot, GUN_CASE_PREFAB) for n, spot in enumerate(spots)])
    if kind == "place":
        seconds, spots, _ = design.search
        if not spots:
            raise ValueError("a place task needs spots")
        objects = []
        for n, spot in enumerate(spots):
            objects += [_crate(f"Spot{n}", spot, CHARGE_SPOT_PREFAB), _crate(f"Charge{n}", spot, CHARGE_PREFAB)]
        return ({"Type": TASK_PLACE_OBJECT, "Describe": describe, "ActionTime": seconds,
                 "TargetObjects": [f"Charge{n}" for n in range(len(spots))],
                 "TargetAreas": [f"Spot{n}" for n in range(len(spots))]}, objects)
    if kind == "destroy":
        _, spots, templates = design.search
        # Named after their kind: a bare "Target0" is also a row of the battle page's star list, found first.
        names = [f"{template}{n}" for n, template in enumerate(templates)]
        return ({"Type": TASK_DESTROY_OBJECT, "Describe": describe, "TargetObjects": names},
                [_crate(name, spot, template) for name, spot, template in zip(names, spots, templates)])
    if kind == "cull":
        count, kinds = design.cull
        sent = {k for p in design.points for wave in p.waves for k in wave["kinds"]}
        if count <= 0 or not set(kinds) <= sent:
            raise ValueError(f"a cull counts enemies its waves send, not {kinds}")
        return ({"Type": TASK_KILL_NUMBER, "Describe": describe, "TargetMonsters": kinds, "TargetMonsterCount": count,
                 "MonterControllers": [p.name for p in design.points], "ControlKey": [False] * len(design.points)}, [])
    if kind == "guard":
        count = design.cull[0]
        if design.task_time <= 0 or count <= 0:
            raise ValueError("a guard task lasts some time and lets some enemies in")
        return ({"Type": TASK_CHECK_MONSTER, "Describe": describe, "TargetArea": "Gate", "ActionTime": design.task_time,
                 "TargetMonsterCount": count},
                [_process_object("Gate", AREA_PREFAB, design.task_at, ROAD_ACROSS)])
    if kind == "arrive":
        return ({"Type": TASK_ARRIVE_AREA, "Describe": describe, "TargetArea": "Goal"},
                [_task_area("Goal", design)])
    raise ValueError(f"unknown task {kind!r}")


def _ledge_at(design: LevelDesign, z: float, side: str):
    """The ladder's metres along of the ledge on that side whose deck holds `z`, or None."""
    for at, ledge_side in design.climbs:
        if ledge_side == side and at + 1.0 <= z <= at + winter.LEDGE_LENGTH - 3.0:
            return at
    return None


def _drop_off_spot(design: LevelDesign, z: float, side: str) -> tuple:
    """A drop-off on the road by the pavement, or on the deck of a ledge when one stands there."""
    if side in LEDGE_X and _ledge_at(design, z, side) is not None:
        return (LEDGE_X[side], winter.LEDGE_HEIGHT, z)
    return (DROP_OFF_X[side], 0.0, z)


def _task_area(name: str, design: LevelDesign) -> dict:
    """A task's area: across the road at its metres along, or on the deck of the ledge on its side."""
    if not design.task_side:
        return _process_object(name, AREA_PREFAB, design.task_at, ROAD_ACROSS)
    if _ledge_at(design, design.task_at, design.task_side) is None:
        raise ValueError(f"the task's area at {design.task_at}{design.task_side} needs a ledge there (a climb line)")
    record = _process_object(name, AREA_PREFAB, design.task_at, LEDGE_AREA_ACROSS)
    record["localPos"] = [LEDGE_X[design.task_side], winter.LEDGE_HEIGHT, design.task_at]
    record["localScale"][2] = LEDGE_AREA_DEPTH
    return record


def _climb(n: int, z: float, side: str) -> dict:
    record = _process_object(f"{CLIMB_PREFAB}{n}", CLIMB_PREFAB, z)
    record["localPos"][0] = LEDGE_X[side]
    return record


def _scene_prop(n: int, prefab: str, z: float, side: str) -> dict:
    # Props turn to face the road, so that the player walking up it sees their front.
    yaw = {"L": -90.0, "R": 90.0, "C": 180.0}[side]
    return {"nameInScene": f"{prefab}{n}", "prefabName": prefab, "localPos": [PROP_X[side], 0.15 if side != "C" else 0.0, z],
            "rotation": [0.0, yaw, 0.0], "localScale": [1.0, 1.0, 1.0], "visible": True, "isStatic": False}


def _volume(n: int, prefab: str, start: float, end: float) -> dict:
    # The template is a 1 m box; the record stretches it across the street and along it.
    if end <= start:
        raise ValueError(f"a volume runs forwards along the street, not from {start} to {end}")
    record = _process_object(f"{prefab}{n}", prefab, (start + end) / 2, ROAD_ACROSS)
    record["localScale"][2] = end - start
    return record


def _crate(name: str, spot: tuple, prefab: str = CRATE_PREFAB) -> dict:
    z, side = spot
    record = _process_object(name, prefab, z)
    record["localPos"][0] = COVER_X[side]
    return record


def _npc(npc: tuple) -> dict:
    ident, look, z, gun = npc
    return {"ID": ident, "Type": look, "Gun": gun, "BirthPosition": [0.0, 0.0, z],
            "DefaultAciton": NPC_WALK}


def _dialogue(tag: int, z: float, seconds: float) -> dict:
    # A box across the road that starts the lines once; it asks for nothing more of the task.
    return {"PlotPosition": [0.0, 0.0, z], "TriggerCenter": [0.0, BOX_HEIGHT / 2, 0.0],
            "TriggerSize": [ROAD_ACROSS, BOX_HEIGHT, 2.0], "Position": PLOT_TRIGGER, "Type": PLOT_DIALOGUE,
            "DialogueTag": tag, "DialogueTime": seconds, "Duration": seconds * 4, "InfluenceMission": False}


def write_level_record(path, design_text: str) -> None:
    design = parse_level(design_text)
    record = level_record(design, kit.THEMES[design.street])
    path.write_text(json.dumps(record, indent=1) + "\n", encoding="utf-8")
