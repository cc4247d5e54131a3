"""Checks on what the recipes make: the skeleton contract, planted feet, seamless loops, levels, repeatable output."""

import json
import sys
import tempfile
import unittest
import wave
from pathlib import Path

import numpy as np
from PIL import Image

CONTENT = Path(__file__).resolve().parent.parent
sys.path.insert(0, str(CONTENT))

from characters.make_characters import DAROVES, ROLES, SOLDIERS, make_person  # noqa: E402
from kit import clip as clips  # noqa: E402
from kit.body import build_body  # noqa: E402
from kit.gltf import read  # noqa: E402
from kit.moves import Moves  # noqa: E402
from kit.raster import Model  # noqa: E402
from kit.skeleton import HUMANOID, Build, humanoid, identity_rotations  # noqa: E402
from kit import place, rooms, street, winter  # noqa: E402
from places.make_places import LEVELS, STREETS, make_level, make_street  # noqa: E402
from sounds.make_sounds import make_sound  # noqa: E402
from weapons.make_weapons import GUNS, make_gun  # noqa: E402
from videos import make_intro as intro  # noqa: E402

EXPECTED_BONES = ["Hips", "LeftUpperLeg", "RightUpperLeg", "LeftLowerLeg", "RightLowerLeg", "LeftFoot", "RightFoot",
                  "Spine", "Chest", "Neck", "Head", "LeftShoulder", "RightShoulder", "LeftUpperArm", "RightUpperArm",
                  "LeftLowerArm", "RightLowerArm", "LeftHand", "RightHand", "LeftToes", "RightToes", "LeftEye",
                  "RightEye", "Jaw"]


class Made(unittest.TestCase):
    """Builds a few resources once into a scratch folder."""

    @classmethod
    def setUpClass(cls):
        cls.scratch = tempfile.TemporaryDirectory()
        cls.out = Path(cls.scratch.name)
        make_person(cls.out, "Assault", ROLES["Assault"], "Roles")
        make_person(cls.out, "Walker", DAROVES["Walker"], "Daroves")

    @classmethod
    def tearDownClass(cls):
        cls.scratch.cleanup()


class SkeletonContract(Made):
    def test_bones_are_the_first_nodes_in_id_order_and_skinned_with_rest_inverses(self):
        for path in ("Roles/Assault", "Daroves/Walker"):
            doc, _ = read(self.out / f"Models/Characters/{path}.glb")
            self.assertEqual([n["name"] for n in doc["nodes"][:24]], EXPECTED_BONES)
            self.assertEqual(doc["skins"][0]["joints"], list(range(24)))
            model = Model(self.out / f"Models/Characters/{path}.glb")
            rest = model.world()
            joints, inverse = model.skins[0]
            for j in joints:  # A bone's world matrix times its inverse bind is the identity at rest.
                np.testing.assert_allclose(rest[j] @ inverse[j], np.eye(4), atol=1e-5)

    def test_model_faces_plus_z_with_its_left_at_plus_x(self):
        rest = humanoid(Build()).rest_positions()
        names = [n for n, _ in HUMANOID]
        self.assertGreater(rest[names.index("LeftHand")][0], 0)
        self.assertLess(rest[names.index("RightHand")][0], 0)
        self.assertGreater(rest[names.index("LeftToes")][2], rest[names.index("LeftFoot")][2])

    def test_clips_are_named_after_states_and_carry_loop_and_speed(self):
        doc, _ = read(self.out / "Models/Characters/Roles/Assault.glb")
        anims = {a["name"]: a.get("extras", {}) for a in doc["animations"]}
        for name in ("Idle", "Walk", "Run", "Rifle_Aim", "Rifle_Fire", "Rifle_Reload", "Hurt", "Death"):
            self.assertIn(name, anims)
        self.assertTrue(anims["Walk"]["loop"])
        self.assertFalse(anims["Death"]["loop"])
        self.assertGreater(anims["Run"]["speed"], anims["Walk"]["speed"])
        doc, _ = read(self.out / "Models/Characters/Daroves/Walker.glb")
        self.assertIn("Shamble", {a["name"] for a in doc["animations"]})
        self.assertIn("Attack", {a["name"] for a in doc["animations"]})

    def test_people_keep_to_the_triangle_budget(self):
        for look in (*ROLES.values(), *SOLDIERS.values(), *DAROVES.values()):
            self.assertLess(build_body(look).triangles(), 1800)

    def test_a_smooth_limb_shades_round_along_its_sides_and_flat_on_its_caps(self):
        from kit.mesh import tube

        limb = tube((0, 0, 0), (0, 0.3, 0), 0.05, 0.04, sides=8, smooth=True).moved(0.2, 1.0, 0)
        normals, positions = limb.corner_normals(), limb.positions
        sides = limb.smooth
        self.assertTrue(sides.any() and not sides.all())
        # A side corner's normal points out from the limb's axis, the same for every face that meets there.
        outward = positions[sides] - np.array([0.2, 0, 0]) * [1, 0, 1]
        outward[..., 1] = 0
        outward /= np.linalg.norm(outward, axis=-1, keepdims=True)
        corners = np.concatenate([positions[sides].reshape(-1, 3), normals[sides].reshape(-1, 3)], axis=1)
        self.assertEqual(16, len(np.unique(np.round(corners, 6), axis=0)))  # one normal at each of 2 x 8 corners
        self.assertGreater(np.min(np.sum(normals[sides] * outward, axis=-1)), 0.98)
        np.testing.assert_allclose(np.abs(normals[~sides][..., 1]), 1.0, atol=1e-6)  # the caps face along it


class WellFormed(Made):
    def test_accessors_indices_weights_and_times_are_consistent(self):
        from kit.gltf import accessor_data

        make_gun(self.out, "Shotgun", GUNS["Shotgun"])
        for file in sorted(self.out.rglob("*.glb")):
            doc, blob = read(file)
            for accessor in doc["accessors"]:
                view = doc["bufferViews"][accessor["bufferView"]]
                self.assertLessEqual(view["byteOffset"] + view["byteLength"], len(blob), file.name)
            for mesh in doc["meshes"]:
                for primitive in mesh["primitives"]:
                    count = doc["accessors"][primitive["attributes"]["POSITION"]]["count"]
                    indices = accessor_data(doc, blob, primitive["indices"])
                    self.assertLess(indices.max(), count, file.name)
                    self.assertEqual(len(indices) % 3, 0)
                    if "WEIGHTS_0" in primitive["attributes"]:
                        weights = accessor_data(doc, blob, primitive["attributes"]["WEIGHTS_0"])
                        np.testing.assert_allclose(weights.sum(axis=1), 1.0, atol=1e-6)
                        joints = accessor_data(doc, blob, primitive["attributes"]["JOINTS_0"])
                        self.assertLess(joints.max(), len(doc["skins"][0]["joints"]))
            for animation in doc.get("animations", []):
                for sampler in animation["samplers"]:
                    times = accessor_data(doc, blob, sampler["input"]).reshape(-1)
                    self.assertTrue(np.all(np.diff(times) > 0), f"{file.name} {animation['name']}")
                    values = accessor_data(doc, blob, sampler["output"])
                    self.assertEqual(len(values), len(times))


class Feet(unittest.TestCase):
    def test_a_planted_foot_stays_put_while_the_body_moves_at_the_clip_speed(self):
        skeleton = humanoid(Build())
        moves = Moves(skeleton)
        for clip in (moves.walk(), moves.run(), moves.shamble()):
            baked = clips.bake(skeleton, clip)
            foot = skeleton.index("LeftFoot")
            ground = []
            for t, rotations, root in zip(baked.times, baked.rotations, baked.root):
                _, positions = skeleton.world(rotations, root - skeleton.offsets[0])
                ground.append(positions[foot] + np.array([0, 0, clip.speed * t]))
            ground = np.array(ground)
            low = ground[:, 1] < ground[:, 1].min() + 0.002  # Frames with the foot down.
            self.assertGreater(low.sum(), 3, clip.name)
            spans = np.split(ground[low], np.where(np.diff(np.where(low)[0]) > 1)[0] + 1)
            for span in spans:
                self.assertLess(np.ptp(span[:, 2]), 0.01, f"{clip.name} foot slides")

    def test_two_bone_solver_reaches_a_target_within_reach(self):
        skeleton = humanoid(Build())
        rotations = identity_rotations(skeleton.count)
        target = np.array([0.3, 1.1, 0.35])
        hand = skeleton.index("LeftHand")
        skeleton.solve_two_bone(rotations, (0, 0, 0), hand, target, (0.5, -0.4, -1),
                                (0.5, -0.4, -1))
        _, positions = skeleton.world(rotations)
        np.testing.assert_allclose(positions[hand], target, atol=1e-4)

    def test_a_looping_clip_ends_where_it_starts(self):
        skeleton = humanoid(Build())
        baked = clips.bake(skeleton, Moves(skeleton).walk())
        np.testing.assert_allclose(baked.rotations[0], baked.rotations[-1], atol=1e-9)
        np.testing.assert_allclose(baked.root[0], baked.root[-1], atol=1e-9)


class Output(unittest.TestCase):
    def test_a_job_makes_the_same_bytes_every_time(self):
        with tempfile.TemporaryDirectory() as a, tempfile.TemporaryDirectory() as b:
            for folder in (a, b):
                make_gun(Path(folder), "Rifle", GUNS["Rifle"])
                make_street(Path(folder), "Winter", STREETS / "Winter.txt")
                make_sound(Path(folder), "Sounds/Weapons/Rifle_Shot", "weapon", "shot", "Rifle")
            for resource in ("Models/Weapons/Rifle.glb", "Models/Places/Winter/Street.glb", "Sounds/Weapons/Rifle_Shot.wav"):
                self.assertEqual((Path(a) / resource).read_bytes(), (Path(b) / resource).read_bytes(), resource)

    def test_sounds_do_not_clip_and_start_and_end_in_silence(self):
        with tempfile.TemporaryDirectory() as folder:
            for resource, recipe, argument in (("Sounds/Weapons/Shotgun_Shot", "shot", "Shotgun"),
                                               ("Sounds/Impacts/Metal", "impact", "Metal")):
                make_sound(Path(folder), resource, "weapon", recipe, argument)
                with wave.open(str(Path(folder) / f"{resource}.wav")) as w:
                    self.assertEqual(w.getsampwidth(), 2)
                    data = np.frombuffer(w.readframes(w.getnframes()), "<i2").astype(float) / 32768
                self.assertLess(np.abs(data).max(), 0.9)
                self.assertLess(abs(data[0]), 1e-3)
                self.assertLess(abs(data[-1]), 1e-3)

    def test_video_decodes_to_the_frames_it_was_given(self):
        from kit.video import read_theora, write_theora

        frames = [np.full((32, 48, 3), value, np.uint8) for value in (20, 120, 230)]
        with tempfile.TemporaryDirectory() as folder:
            path = Path(folder) / "clip.ogv"
            write_theora(path, frames, 48, 32, fps=12)
            write_theora(Path(folder) / "again.ogv", frames, 48, 32, fps=12)
            self.assertEqual(path.read_bytes(), (Path(folder) / "again.ogv").read_bytes())
            (width, height, fps), lumas = read_theora(path)
        self.assertEqual((width, height, fps, len(lumas)), (48, 32, 12, 3))
        expected = [16 + 219 * v / 255 for v in (20, 120, 230)]  # Studio-range luma of grey.
        for luma, want in zip(lumas, expected):
            self.assertLess(abs(float(luma.mean()) - want), 3)
        with self.assertRaises(ValueError):
            write_theora(Path("unused.ogv"), frames, 50, 32)

    def test_street_blocks_have_box_colliders(self):
        with tempfile.TemporaryDirectory() as folder:
            make_street(Path(folder), "Outskirts", STREETS / "Outskirts.txt")
            doc, _ = read(Path(folder) / "Models/Places/Outskirts/Street.glb")
            colliders = [n for n in doc["nodes"] if n.get("extras", {}).get("collider") == "box"]
            self.assertGreater(len(colliders), 20)
            self.assertTrue(all(len(n["extras"]["size"]) == 3 for n in colliders))
            self.assertLess(doc["nodes"][0]["extras"]["triangles"], 100_000)

    def test_a_themes_further_layouts_compose_with_colliders_of_their_own_blocks(self):
        for layout in sorted(STREETS.glob("*_*.txt")):
            theme, shape = layout.stem.split("_", 1)
            with tempfile.TemporaryDirectory() as folder:
                make_street(Path(folder), theme, layout, shape)
                doc, _ = read(Path(folder) / f"Models/Places/{theme}/{shape}.glb")
            names = {n["name"].split("_")[0] for n in doc["nodes"][1:] if "mesh" in n}
            self.assertTrue(names & {"Warehouse", "Containers", "Container", "Quay", "Hall", "Tank", "Pipes", "Wagon",
                                     "House", "Shop", "Garage", "Room"}, layout.name)
            colliders = [n for n in doc["nodes"] if n.get("extras", {}).get("collider") == "box"]
            self.assertGreater(len(colliders), 20, layout.name)
            self.assertLess(doc["nodes"][0]["extras"]["triangles"], 100_000)

    def test_an_open_near_end_goes_on_behind_the_start_as_scenery_only(self):
        text = "theme Farmland\nlength 30\nleft barn:12 silo:14\nright crops:10 gap:2 field:16\nclose far farm\n"
        made = street.compose(text)
        behind = [p for p in made.placements if p.position[2] < 0]
        self.assertTrue({"Approach_Road", "Approach_Barn_left0", "Approach_Crops_right0", "Approach_Barn_approach1"}
                        <= {p.block for p in behind})
        # Nothing there to walk on, bump into or shoot: the walkable street is the one in front of the start.
        self.assertEqual([p.block for p in behind if made.blocks[p.block].colliders], [])
        self.assertFalse(any(p.block.startswith(street.FLOOR_BLOCKS) for p in behind))
        # Closed at the near end, or both, nothing stands behind the start but that row.
        closed = street.compose(text.replace("close far farm", "close both"))
        self.assertEqual({p.block for p in closed.placements if p.position[2] < 0}, {"House_near0", "House_near1", "House_near2"})
        # A farm's buildings stop people; its fields are open ground, as an empty lot is.
        for kind in ("barn", "silo", "farmhouse", "field", "crops", "pump", "hay"):
            measure, build = street.farm.SIDES[kind]
            self.assertEqual(bool(build(place.THEMES["Farmland"], 12, 1).colliders), kind not in ("field", "crops"), kind)

    def test_a_run_of_rooms_is_walled_in_down_both_sides_and_at_both_ends(self):
        text = "theme Hospital\nrooms 20\nleft wall door\nright window\nacross 8\nbeds 4L\nlockers 6R\n"
        run = rooms.compose(text)
        walls = [p for p in run.placements if p.block.startswith("Room_Wall")]
        for x in (rooms.HALF_WIDTH, -rooms.HALF_WIDTH):
            side = sorted(p.position[2] for p in walls if abs(p.position[0] - x) < 1e-6)
            self.assertEqual(side, [2.0, 6.0, 10.0, 14.0, 18.0], x)
        ends = sorted(p.position[2] for p in walls if p.yaw in (0.0, 180.0) and abs(p.position[2] - 8.0) > 1e-6)
        self.assertEqual(ends, [0.0] * 3 + [20.0] * 3)
        self.assertEqual(len([p for p in walls if abs(p.position[2] - 8.0) < 1e-6]), 2)  # open in the middle
        floors = [p for p in run.placements if p.block == "Room_Floor"]
        self.assertEqual(len(floors), 3 * 5)
        self.assertTrue(all(abs(p.position[0]) < rooms.HALF_WIDTH for p in floors))
        # Furniture backs onto its wall, inside the run.
        bed = next(p for p in run.placements if p.block == "Room_Bed")
        locker = next(p for p in run.placements if p.block.startswith("Room_Locker"))
        self.assertTrue(0 < bed.position[0] < rooms.HALF_WIDTH and -rooms.HALF_WIDTH < locker.position[0] < 0)


class Levels(unittest.TestCase):
    def test_every_stage_text_makes_a_record_whose_task_and_links_name_its_points(self):
        for description in sorted(LEVELS.glob("*.txt")):
            with tempfile.TemporaryDirectory() as folder:
                make_level(Path(folder), description.stem, description)
                record = json.loads((Path(folder) / f"SceneData/Level/{description.stem}.level").read_text())
            names = [point["name"] for point in record["waveSpawns"]]
            if record["process"].get("randomMission"):
                # An endless stage: mission i clears point i by its node's own kill task.
                nodes = record["process"]["Nodes"]
                self.assertEqual([node["Task"]["MonterControllers"] for node in nodes], [[n] for n in names])
                self.assertEqual(record["process"]["missionIndex"], [str(i) for i in range(len(nodes))])
                task = None
            else:
                task = record["process"]["MainTask"]
            if task is None:
                pass
            elif task["Type"] == street.TASK_KILL_TARGET:
                self.assertEqual(task["MonterControllers"], names, description.name)
                self.assertTrue(any(task["ControlKey"]), description.name)
            else:
                # The other tasks watch process objects of the level and steer its survivors.
                objects = {entry["nameInScene"] for entry in record["processPrefabs"]}
                for path in [task.get("TargetArea", "")] + task.get("TargetObjects", []) + task.get("ConfuseObjects", []) + task.get("TargetAreas", []):
                    if path:
                        self.assertIn(path, objects, description.name)
                survivors = {npc["ID"] for npc in record["process"].get("Npcs", [])}
                for control in task.get("NpcControlDatas", []):
                    self.assertIn(control["ID"], survivors, description.name)
            for point in record["waveSpawns"]:
                if point["linkInfo"]["linked"]:
                    self.assertIn(point["linkInfo"]["linkedSpawnName"], names)
                for wave in point["spawnInfo"]:
                    weights = [kind["weight"] for kind in wave["waveInfos"]]
                    self.assertEqual(weights, sorted(weights))  # cumulative
                    self.assertGreater(wave["num"], 0)

    def test_what_a_stage_text_places_has_a_template_in_its_themes_folder(self):
        # The level builder looks a building up in the stage scene's folder for the theme, and a process object under
        # Prefabs/ProcessObject/; a missing one is only a warning in play.
        prefabs = CONTENT.parent / "Resources" / "Prefabs"
        for description in sorted(LEVELS.glob("*.txt")):
            design = street.parse_level(description.read_text(encoding="utf-8"))
            record = street.level_record(design, place.THEMES[design.street])
            for entry in record["prefabInfo"]:
                template = prefabs / "Places" / design.street / f"{entry['prefabName']}.json"
                self.assertTrue(template.exists(), f"{description.name}: {template}")
            for entry in record["processPrefabs"]:
                template = prefabs / "ProcessObject" / f"{entry['prefabName']}.json"
                self.assertTrue(template.exists(), f"{description.name}: {template}")

    def test_layouts_props_and_volumes_reach_the_record(self):
        base = "street Harbour Yard\ntask kill TASK_CLEAR_STREET\nwaves Front task at 30\n  2 E_MAN1\n"
        record = street.level_record(street.parse_level(base + "props chest:20L trap:28C\nvolume front 28 44\n"),
                                     place.THEMES["Harbour"])
        self.assertEqual(record["prefabInfo"][0]["prefabName"], "Yard")
        chest, trap = record["prefabInfo"][1:]
        self.assertEqual((chest["prefabName"], chest["localPos"][2]), ("Chest_Wood", 20.0))
        self.assertGreater(chest["localPos"][0], 0)  # on the left pavement
        self.assertEqual((trap["prefabName"], trap["localPos"][0]), ("Trap_Clamp", 0.0))
        volume = record["processPrefabs"][0]
        self.assertEqual(volume["prefabName"], "Volume_Front")
        self.assertEqual((volume["localPos"][2], volume["localScale"][2]), (36.0, 16.0))
        for broken in ("props barrel:20L\n", "volume aside 28 44\n", "volume front 44 28\n"):
            with self.assertRaises(ValueError, msg=broken):
                street.level_record(street.parse_level(base + broken), place.THEMES["Harbour"])

    def test_a_level_that_would_leave_its_kill_task_waiting_is_refused(self):
        base = "street Outskirts\ntask kill TASK_CLEAR_STREET\nwaves Front task at 30\n  2 E_MAN1\n"
        for broken in (base + "waves Front box 20 at 40\n  2 E_MAN1\n",  # two points of one name
                       base + "waves Lost at 40\n  2 E_MAN1\n",  # nothing starts it
                       base.replace("at 30", "at 30 then Nowhere 2"),  # a link to no point
                       base + "waves Empty box 20 at 40\n",  # no wave
                       base.replace("task kill TASK_CLEAR_STREET", "task escort TASK_ESCORT_MECHANIC at 50"),  # no one
                       base.replace("task kill TASK_CLEAR_STREET", "task lock latch 2 TASK_PICK_LOCK at 30"),
                       base.replace("task kill TASK_CLEAR_STREET", "task search TASK_SEARCH_CARS time 0 at 20R")):
            with self.assertRaises(ValueError, msg=broken):
                street.level_record(street.parse_level(broken), place.THEMES["Outskirts"])


    def test_a_station_ends_the_opening_path_as_the_game_reads_it(self):
        base = "street Outskirts\ntask kill TASK_CLEAR_STREET\nwaves Front task at 30\n  2 E_MAN1\n"
        cases = [("station sniper end 8 turn -30 30 -8 15\n",
                  {"snipeMode": True, "minAngleH": -30.0, "maxAngleV": 15.0, "useSnipeDefaultZDis": False}),
                 ("station cannon at 6\n", {"cannonMode": True, "onlyStart": True}),
                 ("station truck route Route_Convoy_1 at 3 cannon\ncarrier start 3\n",
                  {"inContainer": True, "cannonMode": True, "pathName": "Route_Convoy_1"}),
                 ("helicopter route Route_Copter_Works at 10 height 9 cannon ignore\n",
                  {"inContainer": True, "containerType": 1, "cannonMode": True, "ignorPointMoveType": True})]
        for line, wanted in cases:
            record = street.level_record(street.parse_level(base + line), place.THEMES["Outskirts"])
            path = record["playerSpawnPoint"]["paths"][0]
            for key, value in wanted.items():
                self.assertEqual(path[key], value, line)
            plots = record["process"]["Plots"]
            self.assertEqual(len(plots), 1 if "carrier" in line else 0, line)
        truck = street.level_record(street.parse_level(base + cases[2][0]), place.THEMES["Outskirts"])
        self.assertEqual(truck["playerSpawnPoint"]["paths"][0]["startPoint"]["position"], [0.0, 1.2, 3.0])
        copter = street.level_record(street.parse_level(base + cases[3][0]), place.THEMES["Outskirts"])
        deck = copter["playerSpawnPoint"]["paths"][0]["startPoint"]["position"]
        self.assertEqual(deck, [0.0, 9.0 + street.HELICOPTER_DECK, 10.0], "the rider boards on the deck in the air")
        for broken in ("station boat at 3\n", "station truck at 3\n", "carrier go 3\n",
                       "helicopter route Route_Copter_Works at 10\n", "helicopter at 10 height 9\n",
                       "station truck route Route_Convoy_1 at 3 ignore\n"):
            with self.assertRaises(ValueError, msg=broken):
                street.parse_level(base + broken)


    def test_held_tasks_and_plot_lines_reach_the_record(self):
        base = "street Farmland\nwaves Road box 16 at 30\n  2 E_MAN1\n"
        theme = place.THEMES["Farmland"]
        cases = [("task survive TASK_HOLD time 80\n", {"Type": street.TASK_SURVIVAL, "ActionTime": 80.0}, None),
                 ("task defend TASK_HOLD time 30 at 40\n", {"Type": street.TASK_DEFEND_AREA, "TargetArea": "Hold"}, 40.0),
                 ("task arrive TASK_GO at 55\n", {"Type": street.TASK_ARRIVE_AREA, "TargetArea": "Goal"}, 55.0),
                 ("task guard TASK_GATE time 60 count 5 at 36\n",
                  {"Type": street.TASK_CHECK_MONSTER, "TargetArea": "Gate", "TargetMonsterCount": 5}, 36.0),
                 ("task cull TASK_CULL count 3 kinds E_MAN1\n",
                  {"Type": street.TASK_KILL_NUMBER, "TargetMonsters": ["E_MAN1"], "ControlKey": [False]}, None),
                 ("task collect TASK_GET at 18L 30R\n",
                  {"Type": street.TASK_COLLECT_OBJECT, "TargetObjects": ["Crate0", "Crate1"]}, None),
                 ("task open TASK_OPEN time 3 at 20R\n", {"Type": street.TASK_OPEN_OBJECT, "ActionTime": 3.0}, None),
                 ("task place TASK_SET time 2 at 22L 34R\n",
                  {"Type": street.TASK_PLACE_OBJECT, "TargetAreas": ["Spot0", "Spot1"],
                   "TargetObjects": ["Charge0", "Charge1"]}, None),
                 ("task arm TASK_ARM at 22L:Gun_M60\n",
                  {"Type": street.TASK_CHANGE_GUN, "TargetObjects": ["GunCase0"], "GunNames": ["Gun_M60"]}, None),
                 ("task destroy TASK_NESTS at 20L 34R:RelayBox\n",
                  {"Type": street.TASK_DESTROY_OBJECT, "TargetObjects": ["Nest0", "RelayBox1"]}, None)]
        for line, wanted, area in cases:
            record = street.level_record(street.parse_level(base + line), theme)
            for key, value in wanted.items():
                self.assertEqual(record["process"]["MainTask"][key], value, line)
            objects = {o["nameInScene"]: o["localPos"][2] for o in record["processPrefabs"]}
            self.assertEqual(objects.get(wanted.get("TargetArea")), area, line)
        plots = ("plot SHAKE_CAMERA at 20\n"
                 "plot BG_MUSIC during delay 55 bgMusic=Music/Menu\n"
                 "plot BLACK_MASK before wait for 1.5\n"
                 "plot MONSTER_TRIGGER after for 10 MonsterCollider=Late MonsterColliderMode=1\n")
        text = base + "task survive TASK_HOLD time 80\nwaves Late at 50\n  2 E_MAN1\n" + plots
        shake, music, mask, trigger = street.level_record(street.parse_level(text), theme)["process"]["Plots"]
        self.assertEqual((shake["Position"], shake["PlotPosition"][2], shake["ShakeArgs"]["Type"]), ("TRIGGER", 20.0, 2))
        self.assertEqual((music["Position"], music["Delay"], music["bgMusic"]), (street.PLOT_DURING_TASK, 55.0, "Music/Menu"))
        self.assertEqual((mask["Position"], mask["InfluenceMission"], mask["Duration"]), (street.PLOT_BEFORE_TASK, True, 1.5))
        self.assertEqual((trigger["MonsterCollider"], trigger["MonsterColliderMode"]), (["Late"], 1))
        destroy = street.level_record(street.parse_level(base + cases[-1][0]), theme)
        self.assertEqual([(o["nameInScene"], o["prefabName"], o["localPos"][0]) for o in destroy["processPrefabs"]],
                         [("Nest0", "Nest", 3.5), ("RelayBox1", "RelayBox", -3.5)])
        for broken in ("task survive TASK_HOLD\n", "task defend TASK_HOLD time 0 at 40\n",
                       "task destroy TASK_NESTS at 20L:Piano\n", "task destroy TASK_NESTS\n",
                       "task cull TASK_CULL count 3 kinds E_NOBODY\n",  # a kind no wave sends
                       "task open TASK_OPEN at 20R\n", "task arm TASK_ARM at 22L\n", "task guard TASK_G time 9 at 3\n",
                       "task survive TASK_HOLD time 80\nplot FIREWORKS at 20\n",
                       "task survive TASK_HOLD time 80\nplot BLACK_MASK later\n",
                       "task survive TASK_HOLD time 80\nplot BLACK_MASK before wait\n",  # awaited for ever
                       "task survive TASK_HOLD time 80\nwaves Late at 50\n  2 E_MAN1\n"):  # nothing starts Late
            with self.assertRaises(ValueError, msg=broken):
                street.level_record(street.parse_level(base + broken), theme)

    def test_switch_and_cut_scene_plots_address_objects_the_level_stands(self):
        theme = place.THEMES["Quarantine"]
        base = "street Quarantine\ntask arrive TASK_GO at 55\nobject Gate0 Gate at 40C\nobject View0 CutScene at 0C\n"
        text = base + ("plot ENABLE_DISABLE at 30 isTargetEnable=false SwitchAbleObjects=Gate0/Bar\n"
                       "plot CG before wait for 6 NeedBlackScreen=true TargetAnimator=View0/Crane AnimatorName=Pan\n")
        record = street.level_record(street.parse_level(text), theme)
        gate, view = (o for o in record["processPrefabs"] if o["nameInScene"] in ("Gate0", "View0"))
        self.assertEqual((gate["prefabName"], gate["localPos"]), ("Gate", [0.0, 0.0, 40.0]))
        switch, cut = record["process"]["Plots"]
        self.assertEqual((switch["SwitchAbleObjects"], switch["isTargetEnable"]), (["Gate0/Bar"], False))
        self.assertEqual((cut["TargetAnimator"], cut["InfluenceMission"], cut["Duration"]), ("View0/Crane", True, 6.0))
        for broken in ("plot ENABLE_DISABLE at 30 SwitchAbleObjects=Gone0/Bar\n",  # no such object
                       "plot ENABLE_DISABLE at 30 isTargetEnable=true\n",  # switches nothing
                       "plot CG before wait for 6 TargetAnimator=View0/Crane\n",  # would leave the view hidden
                       "plot CG after for 6\n",
                       "object Gate0 Gate 40C\n", "object Gate0 Gate at 41C\n"):  # malformed; a second Gate0
            with self.assertRaises(ValueError, msg=broken):
                street.level_record(street.parse_level(base + broken), theme)

    def test_a_carried_load_and_a_climbed_ledge_reach_the_record(self):
        base = "street Winter Yard\nclimb 26L\nwaves Yard box 16 at 50\n  2 E_MAN1\n"
        theme = place.THEMES["Winter"]
        record = street.level_record(street.parse_level(base + "task carry TASK_CARRY at 20R 30L to 32L\n"), theme)
        task = record["process"]["MainTask"]
        self.assertEqual((task["Type"], task["TargetArea"], task["TargetObjects"]),
                         (street.TASK_TRANSPORT_OBJECT, "DropOff", ["Cargo0", "Cargo1"]))
        objects = {o["nameInScene"]: o for o in record["processPrefabs"]}
        self.assertEqual(objects["Cargo1"]["localPos"], [street.COVER_X["L"], 0.0, 30.0])
        # The drop-off at 32L is on the ledge's deck, which the ledge's ladder at 26 m reaches.
        self.assertEqual(objects["DropOff"]["localPos"], [street.LEDGE_X["L"], winter.LEDGE_HEIGHT, 32.0])
        self.assertEqual((objects["Climb_Ledge0"]["prefabName"], objects["Climb_Ledge0"]["localPos"]),
                         ("Climb_Ledge", [street.LEDGE_X["L"], 0.0, 26.0]))
        low = street.level_record(street.parse_level(base + "task carry TASK_CARRY at 20R to 12R\n"), theme)
        drop = next(o for o in low["processPrefabs"] if o["nameInScene"] == "DropOff")
        self.assertEqual(drop["localPos"], [street.DROP_OFF_X["R"], 0.0, 12.0])  # on the road: no ledge there
        held = street.level_record(street.parse_level(base + "task defend TASK_HOLD time 40 at 32L\n"), theme)
        hold = next(o for o in held["processPrefabs"] if o["nameInScene"] == "Hold")
        self.assertEqual(hold["localPos"], [street.LEDGE_X["L"], winter.LEDGE_HEIGHT, 32.0])
        self.assertLess(hold["localScale"][0], 2 * (street.LEDGE_X["L"] - place.ROAD_WIDTH / 2))  # clear of the road
        for broken in ("task carry TASK_CARRY at 20R\n", "task carry TASK_CARRY to 32L\n",
                       "task carry TASK_CARRY at 20R to 32L 40L\n",
                       "task defend TASK_HOLD time 40 at 32R\n",  # no ledge on the right
                       "task defend TASK_HOLD time 40 at 50L\n",  # past the ledge's deck
                       "task kill TASK_K\nclimb 30C\n"):
            with self.assertRaises(ValueError, msg=broken):
                street.level_record(street.parse_level(base + broken), theme)

    def test_the_climbed_ledge_template_matches_its_block(self):
        # The game's climb ends on the template's Top and bakes its Deck as floor; both must sit on the block's deck.
        text = (CONTENT.parent / "Resources/Prefabs/ProcessObject/Climb_Ledge.json").read_text(encoding="utf-8")
        template = json.loads("\n".join(line.split("//")[0] for line in text.splitlines()))
        children = template["children"]
        self.assertEqual(children["Deck"]["BoxCollider"]["size"], [winter.LEDGE_WIDTH, winter.LEDGE_HEIGHT, winter.LEDGE_LENGTH])
        self.assertEqual(children["Deck"]["layer"], street.FLOOR_LAYER)
        self.assertEqual(children["Top"]["position"][1], winter.LEDGE_HEIGHT)
        self.assertEqual(children["Link"]["NavLink"]["area"], 9)  # the player's climb


class Video(unittest.TestCase):
    def test_the_intro_fades_in_from_black_shows_its_shots_and_ends_black(self):
        grey = Image.new("RGB", intro.STILL, (128, 128, 128))
        stills, mark, shade = [grey] * len(intro.SHOTS), Image.new("RGBA", (64, 16), (255, 0, 0, 255)), intro.vignette()
        first, middle, last = (intro.frame(t, stills, mark, shade) for t in (0.01, 5.0, intro.SECONDS - 0.01))
        self.assertEqual(middle.shape, (intro.SIZE[1], intro.SIZE[0], 3))
        self.assertLess(first.max(), 4)
        self.assertLess(last.max(), 4)
        self.assertEqual(tuple(middle[intro.SIZE[1] // 2, intro.SIZE[0] // 2]), (128, 128, 128))
        titled = intro.frame(intro.TITLE_IN[1] + 0.5, stills, mark, shade)
        self.assertGreater(int(titled[..., 0].max()) - int(titled[..., 1].max()), 100)  # The red mark is in.


if __name__ == "__main__":
    unittest.main()
