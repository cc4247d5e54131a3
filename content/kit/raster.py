"""A small software renderer for looking at our glTF files without the engine: poses a model at a clip time and
draws it flat-shaded, lit by a warm key light against a cool sky, with its shadow on the ground."""

from __future__ import annotations

import math
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFont

from .gltf import accessor_data, linear_to_srgb, read
from .skeleton import quat_matrix, slerp

FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"


class Model:
    """A loaded .glb: its nodes, meshes and clips."""

    def __init__(self, path: Path):
        self.doc, blob = read(path)
        doc = self.doc
        self.nodes = doc["nodes"]
        self.parents = [-1] * len(self.nodes)
        for i, node in enumerate(self.nodes):
            for child in node.get("children", []):
                self.parents[child] = i
        self.meshes = []
        for mesh in doc.get("meshes", []):
            prims = []
            for prim in mesh["primitives"]:
                attrs = prim["attributes"]
                idx = accessor_data(doc, blob, prim["indices"]).reshape(-1).astype(int)
                data = {k: accessor_data(doc, blob, v) for k, v in attrs.items()}
                material = doc["materials"][prim["material"]] if "material" in prim else {}
                prims.append((idx, data, "KHR_materials_unlit" in material.get("extensions", {})))
            self.meshes.append(prims)
        self.skins = []
        for skin in doc.get("skins", []):
            ibm = accessor_data(doc, blob, skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
            self.skins.append((skin["joints"], ibm))
        self.clips = {}
        for anim in doc.get("animations", []):
            chans = []
            for ch in anim["channels"]:
                sampler = anim["samplers"][ch["sampler"]]
                times = accessor_data(doc, blob, sampler["input"]).reshape(-1)
                values = accessor_data(doc, blob, sampler["output"])
                chans.append((ch["target"]["node"], ch["target"]["path"], times, values))
            self.clips[anim["name"]] = (chans, anim.get("extras", {}))

    def duration(self, clip: str) -> float:
        return max(float(c[2][-1]) for c in self.clips[clip][0])

    def local(self, clip: str | None, t: float):
        trs = []
        for node in self.nodes:
            trs.append([np.array(node.get("translation", [0, 0, 0]), float),
                        np.array(node.get("rotation", [0, 0, 0, 1]), float), np.array(node.get("scale", [1, 1, 1]), float)])
        if clip:
            for node, path, times, values in self.clips[clip][0]:
                i = int(np.clip(np.searchsorted(times, t) - 1, 0, len(times) - 1))
                j = min(i + 1, len(times) - 1)
                u = 0.0 if j == i else float(np.clip((t - times[i]) / (times[j] - times[i]), 0, 1))
                slot = {"translation": 0, "rotation": 1, "scale": 2}[path]
                if path == "rotation":
                    trs[node][1] = slerp(values[i], values[j], u)
                else:
                    trs[node][slot] = values[i] + (values[j] - values[i]) * u
        return trs

    def world(self, clip: str | None = None, t: float = 0.0) -> np.ndarray:
        trs = self.local(clip, t)
        worlds = [None] * len(self.nodes)

        def of(i):
            if worlds[i] is None:
                tr, rot, sc = trs[i]
                m = np.eye(4)
                m[:3, :3] = quat_matrix(rot) * sc
                m[:3, 3] = tr
                worlds[i] = m if self.parents[i] < 0 else of(self.parents[i]) @ m
            return worlds[i]

        return np.array([of(i) for i in range(len(self.nodes))])

    def triangles(self, clip: str | None = None, t: float = 0.0, hidden=(), normals=False):
        """World-space triangles (T, 3, 3) and their sRGB colours with a fourth column, 1 where they glow (T, 4);
        with `normals`, also each corner's world-space normal (T, 3, 3), so that smooth parts shade smooth."""
        worlds = self.world(clip, t)
        tris, cols, norms = [], [], []
        for i, node in enumerate(self.nodes):
            if "mesh" not in node or node.get("name") in hidden:
                continue
            for idx, data, glow in self.meshes[node["mesh"]]:
                pos = data["POSITION"]
                if "skin" in node:
                    joints, ibm = self.skins[node["skin"]]
                    mats = worlds[joints] @ ibm
                    j = data["JOINTS_0"].astype(int)
                    wts = data["WEIGHTS_0"]
                    p4 = np.column_stack([pos, np.ones(len(pos))])
                    out = np.zeros((len(pos), 3))
                    for k in range(4):
                        out += wts[:, k : k + 1] * np.einsum("nij,nj->ni", mats[j[:, k]], p4)[:, :3]
                    if normals:  # each corner follows one bone, so its bone's turn turns its normal
                        nrm = np.einsum("nij,nj->ni", mats[j[:, 0]][:, :3, :3], data["NORMAL"])
                else:
                    out = pos @ worlds[i][:3, :3].T + worlds[i][:3, 3]
                    if normals:
                        nrm = data["NORMAL"] @ worlds[i][:3, :3].T
                if normals:
                    nrm = nrm / np.maximum(np.linalg.norm(nrm, axis=1, keepdims=True), 1e-12)
                    norms.append(nrm[idx].reshape(-1, 3, 3))
                color = data.get("COLOR_0", np.ones((len(pos), 4)))[:, :3]
                tri = out[idx].reshape(-1, 3, 3)
                tris.append(tri)
                srgb = linear_to_srgb(color[idx].reshape(-1, 3, 3)[:, 0])
                cols.append(np.column_stack([srgb, np.full(len(srgb), float(glow))]))
        if not tris:
            empty = (np.zeros((0, 3, 3)), np.zeros((0, 4)))
            return (*empty, np.zeros((0, 3, 3))) if normals else empty
        if normals:
            return np.concatenate(tris), np.concatenate(cols), np.concatenate(norms)
        return np.concatenate(tris), np.concatenate(cols)


def held(holder: Model, thing: Model, clip=None, t=0.0, socket="Grip", hand="RightHand"):
    """The triangles of `thing` placed at a holder's socket (the one under `hand`) in a clip."""
    worlds = holder.world(clip, t)
    names = [n.get("name") for n in holder.nodes]
    index = next(i for i, n in enumerate(names) if n == socket and names[holder.parents[i]] == hand)
    tris, cols = thing.triangles()
    m = worlds[index]
    return tris @ m[:3, :3].T + m[:3, 3], cols


def look_at(eye, target, up=(0, 1, 0)) -> np.ndarray:
    eye, target = np.asarray(eye, float), np.asarray(target, float)
    f = target - eye
    f /= np.linalg.norm(f)
    r = np.cross(f, up)
    r /= np.linalg.norm(r)
    u = np.cross(r, f)
    m = np.eye(4)
    m[0, :3], m[1, :3], m[2, :3] = r, u, -f
    m[:3, 3] = -m[:3, :3] @ eye
    return m


class Camera:
    def __init__(self, eye, target, fov=30.0, width=256, height=256, ortho=0.0):
        self.view = look_at(eye, target)
        self.fov, self.width, self.height, self.ortho = fov, width, height, ortho
        self.eye = np.asarray(eye, float)

    def project(self, points: np.ndarray) -> np.ndarray:
        """Pixels (x right, y down) and view depth."""
        p = points @ self.view[:3, :3].T + self.view[:3, 3]
        depth = -p[..., 2]
        if self.ortho:
            scale = self.height / self.ortho
            x, y = p[..., 0] * scale, p[..., 1] * scale
        else:
            f = self.height / 2 / math.tan(math.radians(self.fov) / 2)
            d = np.maximum(depth, 1e-3)
            x, y = p[..., 0] * f / d, p[..., 1] * f / d
        return np.stack([self.width / 2 + x, self.height / 2 - y, depth], axis=-1)


KEY = np.array([-0.45, 0.75, 0.5])  # Towards the low warm sun, from the front left of the viewer.
KEY /= np.linalg.norm(KEY)


def render(tris, colors, camera: Camera, sky=("#3b4a66", "#d89a6a"), ground="#4a4e48", fog=("#8c8a94", 40.0),
           key=(1.0, 0.86, 0.7), fill=(0.42, 0.48, 0.62), floor=True, shadows=True, supersample=2,
           transparent=False, normals=None) -> Image.Image:
    """With `transparent`, the picture is RGBA and clear where no triangle was drawn (no sky, no floor). With
    `normals` (a normal for each corner of `tris`), each corner is lit by its own and the light is blended across
    the triangle; without, each triangle is lit by its face."""
    from .palette import rgba

    w, h = camera.width * supersample, camera.height * supersample
    cam = Camera.__new__(Camera)
    cam.__dict__.update(camera.__dict__)
    cam.width, cam.height = w, h
    top, bottom = np.array(rgba(sky[0])[:3]), np.array(rgba(sky[1])[:3])
    grad = np.linspace(0, 1, h)[:, None, None]
    image = np.broadcast_to(top + (bottom - top) * grad, (h, w, 3)).copy()
    zbuf = np.full((h, w), np.inf)
    fog_color, fog_far = np.array(rgba(fog[0])[:3]), fog[1]

    colors = np.asarray(colors, float)
    glows = colors[:, 3] > 0.5 if colors.shape[1] > 3 else np.zeros(len(colors), bool)
    colors = colors[:, :3]
    all_tris, all_cols, all_glows = [tris], [colors], [glows]
    floor_count = 0
    if floor:
        # Small tiles, so that those behind the camera can be dropped whole.
        g = np.array(rgba(ground)[:3])
        quads = []
        for tile, count, hole in ((1.0, 24, 0.0), (6.0, 50, 12.0)):  # Fine near the camera, coarse beyond.
            centre = np.round(camera.eye[[0, 2]] / 6.0) * 6.0
            for x in centre[0] + (np.arange(count) - count / 2) * tile:
                for z in centre[1] + (np.arange(count) - count / 2) * tile:
                    if hole and abs(x + tile / 2 - centre[0]) < hole and abs(z + tile / 2 - centre[1]) < hole:
                        continue
                    y = -0.03
                    quads += [[[x, y, z], [x + tile, y, z + tile], [x + tile, y, z]],
                              [[x, y, z], [x, y, z + tile], [x + tile, y, z + tile]]]
        quads = np.array(quads, float)
        floor_count = len(quads)
        all_tris.insert(0, quads)
        all_cols.insert(0, np.tile(g, (floor_count, 1)))
        all_glows.insert(0, np.zeros(floor_count, bool))
    tris_all = np.concatenate(all_tris)
    cols_all = np.concatenate(all_cols)
    faces = np.cross(tris_all[:, 1] - tris_all[:, 0], tris_all[:, 2] - tris_all[:, 0])
    faces /= np.maximum(np.linalg.norm(faces, axis=1, keepdims=True), 1e-12)
    glow = np.concatenate(all_glows)  # Glowing triangles ignore the light.
    if normals is None:
        diffuse = np.clip(faces @ KEY, 0, 1)
        sky_term = 0.55 + 0.45 * faces[:, 1]
        lit = cols_all * (np.array(fill) * sky_term[:, None] + np.array(key) * diffuse[:, None] * 0.95)
        lit = np.clip(lit, 0, 1)
        lit[glow] = cols_all[glow]
    else:
        corners = np.concatenate([np.repeat(faces[:floor_count, None, :], 3, axis=1), np.asarray(normals, float)])
        diffuse = np.clip(corners @ KEY, 0, 1)
        sky_term = 0.55 + 0.45 * corners[..., 1]
        lit = cols_all[:, None, :] * (np.array(fill) * sky_term[..., None] + np.array(key) * diffuse[..., None] * 0.95)
        lit = np.clip(lit, 0, 1)
        lit[glow] = cols_all[glow][:, None, :]

    screen = cam.project(tris_all)
    shade_map = None
    if shadows and len(tris):
        # Flatten the model onto the ground along the light and draw it as a mask.
        flat = tris - KEY * (tris[..., 1:2] / KEY[1])
        flat[..., 1] = 0.002
        shade_map = np.zeros((h, w), bool)
        fs = cam.project(flat)
        for tri in fs:
            _fill(tri, shade_map, w, h)

    order = range(len(tris_all))
    for i in order:
        tri = screen[i]
        if (tri[:, 2] <= 0.05).any():
            continue
        # Back faces are skipped: our models are closed.
        e = (tri[1, 0] - tri[0, 0]) * (tri[2, 1] - tri[0, 1]) - (tri[1, 1] - tri[0, 1]) * (tri[2, 0] - tri[0, 0])
        if e >= 0:
            continue
        _draw(tri, lit[i], image, zbuf, w, h, shade_map if i < floor_count else None, fog_color, fog_far)
    pixels = (np.clip(image, 0, 1) * 255).astype(np.uint8)
    if transparent:
        alpha = np.where(np.isinf(zbuf), 0, 255).astype(np.uint8)
        pixels = np.dstack([pixels, alpha])
    result = Image.fromarray(pixels)
    return result.resize((camera.width, camera.height), Image.LANCZOS) if supersample > 1 else result


def _bbox(tri, w, h):
    x0, x1 = int(max(0, math.floor(tri[:, 0].min()))), int(min(w - 1, math.ceil(tri[:, 0].max())))
    y0, y1 = int(max(0, math.floor(tri[:, 1].min()))), int(min(h - 1, math.ceil(tri[:, 1].max())))
    return x0, x1, y0, y1


def _weights(tri, x0, x1, y0, y1):
    xs, ys = np.meshgrid(np.arange(x0, x1 + 1) + 0.5, np.arange(y0, y1 + 1) + 0.5)
    (ax, ay), (bx, by), (cx, cy) = tri[0, :2], tri[1, :2], tri[2, :2]
    area = (bx - ax) * (cy - ay) - (by - ay) * (cx - ax)
    if abs(area) < 1e-12:
        return None
    w0 = ((bx - xs) * (cy - ys) - (by - ys) * (cx - xs)) / area
    w1 = ((cx - xs) * (ay - ys) - (cy - ys) * (ax - xs)) / area
    w2 = 1 - w0 - w1
    return w0, w1, w2


def _fill(tri, mask, w, h):
    x0, x1, y0, y1 = _bbox(tri, w, h)
    if x1 < x0 or y1 < y0:
        return
    ws = _weights(tri, x0, x1, y0, y1)
    if ws is None:
        return
    inside = (ws[0] >= 0) & (ws[1] >= 0) & (ws[2] >= 0)
    mask[y0 : y1 + 1, x0 : x1 + 1] |= inside


def _draw(tri, color, image, zbuf, w, h, shadow, fog_color, fog_far):
    x0, x1, y0, y1 = _bbox(tri, w, h)
    if x1 < x0 or y1 < y0:
        return
    ws = _weights(tri, x0, x1, y0, y1)
    if ws is None:
        return
    w0, w1, w2 = ws
    inside = (w0 >= 0) & (w1 >= 0) & (w2 >= 0)
    if not inside.any():
        return
    inv = w0 / tri[0, 2] + w1 / tri[1, 2] + w2 / tri[2, 2]
    depth = 1 / np.maximum(inv, 1e-9)
    region = zbuf[y0 : y1 + 1, x0 : x1 + 1]
    visible = inside & (depth < region)
    if not visible.any():
        return
    region[visible] = depth[visible]
    target = image[y0 : y1 + 1, x0 : x1 + 1]
    amount = np.clip(depth / fog_far, 0, 1)[..., None] ** 1.3
    if color.ndim == 2:  # a colour at each corner, blended across the triangle
        color = w0[..., None] * color[0] + w1[..., None] * color[1] + w2[..., None] * color[2]
    else:
        color = color[None, None, :]
    pixel = color * (1 - amount) + fog_color * amount
    if shadow is not None:
        dark = shadow[y0 : y1 + 1, x0 : x1 + 1][..., None]
        pixel = np.where(dark, pixel * np.array([0.55, 0.58, 0.7]), pixel)
    target[visible] = np.broadcast_to(pixel, target.shape)[visible]


def label(image: Image.Image, text: str, size=14, color=(240, 236, 228)) -> Image.Image:
    draw = ImageDraw.Draw(image)
    font = ImageFont.truetype(FONT, size)
    draw.text((6, 4), text, font=font, fill=color)
    return image


def sheet(images: list[Image.Image], columns: int, background=(24, 28, 34)) -> Image.Image:
    if not images:
        return Image.new("RGB", (16, 16), background)
    w, h = images[0].size
    rows = (len(images) + columns - 1) // columns
    out = Image.new("RGB", (columns * w, rows * h), background)
    for i, im in enumerate(images):
        out.paste(im, ((i % columns) * w, (i // columns) * h))
    return out
