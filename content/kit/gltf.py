"""Writes and reads binary glTF 2.0 (.glb): nodes, flat-shaded meshes with vertex colours, skins and clips.

Colours are written in linear light, as glTF wants COLOR_0; the recipes give them in sRGB.
"""

from __future__ import annotations

import json
import struct
from pathlib import Path

import numpy as np

from .mesh import Mesh

FLOAT, UNSIGNED_BYTE, UNSIGNED_SHORT, UNSIGNED_INT = 5126, 5121, 5123, 5125
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_DTYPES = {FLOAT: np.float32, UNSIGNED_BYTE: np.uint8, UNSIGNED_SHORT: np.uint16, UNSIGNED_INT: np.uint32}


def srgb_to_linear(c: np.ndarray) -> np.ndarray:
    return np.where(c <= 0.04045, c / 12.92, ((c + 0.055) / 1.055) ** 2.4)


def linear_to_srgb(c: np.ndarray) -> np.ndarray:
    c = np.clip(c, 0, 1)
    return np.where(c <= 0.0031308, c * 12.92, 1.055 * c ** (1 / 2.4) - 0.055)


def _clean(value):
    """Rounds floats so that the JSON is short and the same on every machine."""
    if isinstance(value, float):
        return round(value, 6) + 0.0
    if isinstance(value, dict):
        return {k: _clean(v) for k, v in value.items()}
    if isinstance(value, (list, tuple)):
        return [_clean(v) for v in value]
    if isinstance(value, np.generic):
        return _clean(value.item())
    return value


class Gltf:
    """One glTF document being built; `write` makes the .glb."""

    def __init__(self):
        self.doc = {"asset": {"version": "2.0", "generator": "Mortwake content build"}, "scene": 0,
                    "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "accessors": [], "bufferViews": [],
                    "buffers": [{"byteLength": 0}]}
        self._blob = bytearray()
        self._parents: dict[int, int] = {}

    # Low level ------------------------------------------------------------------------------------------------------

    def _view(self, data: bytes, target=None) -> int:
        while len(self._blob) % 4:
            self._blob.append(0)
        view = {"buffer": 0, "byteOffset": len(self._blob), "byteLength": len(data)}
        if target:
            view["target"] = target
        self._blob += data
        self.doc["bufferViews"].append(view)
        return len(self.doc["bufferViews"]) - 1

    def accessor(self, array, component=FLOAT, normalized=False, target=None, bounds=False) -> int:
        array = np.asarray(array)
        width = 1 if array.ndim == 1 else int(np.prod(array.shape[1:]))
        data = np.ascontiguousarray(array.reshape(len(array), width).astype(_DTYPES[component]))
        accessor = {"bufferView": self._view(data.tobytes(), target), "componentType": component,
                    "count": len(array), "type": _TYPES[width]}
        if normalized:
            accessor["normalized"] = True
        if bounds:
            accessor["min"] = [float(v) for v in data.min(axis=0)]
            accessor["max"] = [float(v) for v in data.max(axis=0)]
        self.doc["accessors"].append(accessor)
        return len(self.doc["accessors"]) - 1

    # Scene ----------------------------------------------------------------------------------------------------------

    def node(self, name, parent=None, translation=None, rotation=None, scale=None, mesh=None, skin=None,
             extras=None) -> int:
        node = {"name": name}
        if translation is not None and any(abs(v) > 1e-9 for v in translation):
            node["translation"] = [float(v) for v in translation]
        if rotation is not None and abs(rotation[3] - 1) > 1e-9:
            node["rotation"] = [float(v) for v in rotation]
        if scale is not None and any(abs(v - 1) > 1e-9 for v in scale):
            node["scale"] = [float(v) for v in scale]
        if mesh is not None:
            node["mesh"] = mesh
        if skin is not None:
            node["skin"] = skin
        if extras:
            node["extras"] = extras
        self.doc["nodes"].append(node)
        index = len(self.doc["nodes"]) - 1
        if parent is None:
            self.doc["scenes"][0]["nodes"].append(index)
        else:
            self.doc["nodes"][parent].setdefault("children", []).append(index)
            self._parents[index] = parent
        return index

    def material(self, name: str, glow=None) -> int:
        """A matte "Surface", or with `glow` (a linear RGB colour) an unlit one that also emits that colour, which
        is how a renderer without the unlit extension still shows it shining."""
        materials = self.doc.setdefault("materials", [])
        for index, material in enumerate(materials):
            if material["name"] == name:
                return index
        material = {"name": name, "pbrMetallicRoughness": {"metallicFactor": 0.0, "roughnessFactor": 1.0}}
        if glow is not None:
            material["emissiveFactor"] = [round(float(c), 4) for c in glow]
            material["extensions"] = {"KHR_materials_unlit": {}}
            used = self.doc.setdefault("extensionsUsed", [])
            if "KHR_materials_unlit" not in used:
                used.append("KHR_materials_unlit")
        materials.append(material)
        return len(materials) - 1

    def mesh(self, name, mesh: Mesh, skinned=False) -> int:
        """Adds a mesh: a "Surface" primitive, and one "Glow_<rrggbb>" primitive for each glowing colour."""
        primitives = []
        groups = [("Surface", None, ~mesh.glows)]
        if mesh.glows.any():
            keys = np.round(mesh.colors[:, :3] * 255).astype(int) @ np.array([65536, 256, 1])
            for key in sorted(set(keys[mesh.glows].tolist())):
                srgb = np.array([(key >> 16) & 255, (key >> 8) & 255, key & 255]) / 255.0
                groups.append((f"Glow_{key:06x}", srgb_to_linear(srgb), mesh.glows & (keys == key)))
        for material, glow, keep in groups:
            if keep.any():
                part = Mesh(mesh.positions[keep], mesh.colors[keep], mesh.bones[keep], smooth=mesh.smooth[keep])
                primitives.append(self._primitive(part, skinned, self.material(material, glow)))
        self.doc["meshes"].append({"name": name, "primitives": primitives})
        return len(self.doc["meshes"]) - 1

    def _primitive(self, mesh: Mesh, skinned: bool, material: int) -> dict:
        """Corners that share position, normal, colour and bone are merged."""
        count = len(mesh)
        positions = mesh.positions.reshape(-1, 3).astype(np.float32)
        normals = mesh.corner_normals().reshape(-1, 3).astype(np.float32)
        linear = srgb_to_linear(np.asarray(mesh.colors[:, :3]))
        colors = np.column_stack([linear, mesh.colors[:, 3:4]])
        colors = np.repeat(np.round(np.clip(colors, 0, 1) * 255), 3, axis=0).astype(np.uint8)
        bones = mesh.bones.reshape(-1).astype(np.uint8)
        rows = np.concatenate([positions.view(np.uint8).reshape(count * 3, -1),
                               normals.view(np.uint8).reshape(count * 3, -1), colors, bones[:, None]], axis=1)
        unique, first, inverse = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        order = np.argsort(first)  # Keep the vertices in the order they were first met.
        rank = np.empty_like(order)
        rank[order] = np.arange(len(order))
        indices = rank[inverse.reshape(-1)]
        keep = first[order]
        attributes = {"POSITION": self.accessor(positions[keep], target=ARRAY_BUFFER, bounds=True),
                      "NORMAL": self.accessor(normals[keep], target=ARRAY_BUFFER),
                      "COLOR_0": self.accessor(colors[keep], UNSIGNED_BYTE, normalized=True, target=ARRAY_BUFFER)}
        if skinned:
            joints = np.zeros((len(keep), 4), np.uint8)
            joints[:, 0] = bones[keep]
            weights = np.zeros((len(keep), 4), np.float32)
            weights[:, 0] = 1
            attributes["JOINTS_0"] = self.accessor(joints, UNSIGNED_BYTE, target=ARRAY_BUFFER)
            attributes["WEIGHTS_0"] = self.accessor(weights, target=ARRAY_BUFFER)
        kind = UNSIGNED_SHORT if len(keep) < 65536 else UNSIGNED_INT
        return {"attributes": attributes, "indices": self.accessor(indices, kind, target=ELEMENT_ARRAY_BUFFER),
                "material": material, "mode": 4}

    def skin(self, joints: list[int], inverse_binds: np.ndarray, skeleton: int) -> int:
        matrices = np.asarray(inverse_binds, np.float32).transpose(0, 2, 1).reshape(-1, 16)  # Column-major.
        skin = {"joints": joints, "inverseBindMatrices": self.accessor(matrices), "skeleton": skeleton}
        self.doc.setdefault("skins", []).append(skin)
        return len(self.doc["skins"]) - 1

    def animation(self, name, channels, extras=None) -> int:
        """channels: (node, "rotation" | "translation" | "scale", times, values)."""
        samplers, targets = [], []
        for node, path, times, values in channels:
            sampler = {"input": self.accessor(np.asarray(times, np.float32), bounds=True),
                       "output": self.accessor(np.asarray(values, np.float32)), "interpolation": "LINEAR"}
            samplers.append(sampler)
            targets.append({"sampler": len(samplers) - 1, "target": {"node": node, "path": path}})
        animation = {"name": name, "channels": targets, "samplers": samplers}
        if extras:
            animation["extras"] = extras
        self.doc.setdefault("animations", []).append(animation)
        return len(self.doc["animations"]) - 1

    def write(self, path: Path) -> None:
        while len(self._blob) % 4:
            self._blob.append(0)
        self.doc["buffers"][0]["byteLength"] = len(self._blob)
        text = json.dumps(_clean(self.doc), separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<II", len(text), 0x4E4F534A) + text + struct.pack("<II", len(self._blob), 0x004E4942)
        body += bytes(self._blob)
        path.write_bytes(struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)  # The length counts it all.


def read(path: Path) -> tuple[dict, bytes]:
    """The JSON and binary chunk of a .glb."""
    data = Path(path).read_bytes()
    magic, version, total = struct.unpack_from("<III", data, 0)
    if magic != 0x46546C67 or version != 2 or total != len(data):
        raise ValueError(f"{path}: not a whole binary glTF 2.0 file")
    length = struct.unpack_from("<I", data, 12)[0]
    doc = json.loads(data[20 : 20 + length])
    blob_length = struct.unpack_from("<I", data, 20 + length)[0]
    blob = data[20 + length + 8 : 20 + length + 8 + blob_length]
    return doc, blob


def accessor_data(doc: dict, blob: bytes, index: int) -> np.ndarray:
    accessor = doc["accessors"][index]
    view = doc["bufferViews"][accessor["bufferView"]]
    width = {v: k for k, v in _TYPES.items()}[accessor["type"]]
    dtype = _DTYPES[accessor["componentType"]]
    start = view.get("byteOffset", 0) + accessor.get("byteOffset", 0)
    array = np.frombuffer(blob, dtype, accessor["count"] * width, start).reshape(accessor["count"], width)
    if accessor.get("normalized"):
        array = array / float(np.iinfo(dtype).max)
    return array.astype(np.float64) if dtype == np.float32 or accessor.get("normalized") else array
