"""Flat-shaded triangle soups with a colour and a bone for every corner, and the shapes they are built from.

Every triangle owns its three corners, so a face has one normal and one colour: the low-poly look comes from the data,
not from the shader. The sides of a rounded part (a limb) may be marked smooth: their corners then take the normal
averaged over the smooth faces that meet there, so a few sides read as round while the caps keep their edges. Lengths are metres; glTF axes (y up, the front of a model towards +z, its left towards +x).
"""

from __future__ import annotations

import math

import numpy as np

from .palette import rgba


class Mesh:
    """Triangles as arrays: positions (T, 3, 3), colours (T, 4), one bone index per corner (T, 3), and whether each
    triangle glows (T,): eyes, embers, lit windows and lamps are drawn unlit, at full colour; and whether it is shaded
    smooth (T,)."""

    def __init__(self, positions=None, colors=None, bones=None, glows=None, smooth=None):
        self.positions = np.zeros((0, 3, 3)) if positions is None else np.asarray(positions, float).reshape(-1, 3, 3)
        count = len(self.positions)
        self.colors = np.zeros((count, 4)) if colors is None else np.asarray(colors, float).reshape(count, 4)
        self.bones = np.zeros((count, 3), int) if bones is None else np.asarray(bones, int).reshape(count, 3)
        self.glows = np.zeros(count, bool) if glows is None else np.asarray(glows, bool).reshape(count)
        self.smooth = np.zeros(count, bool) if smooth is None else np.asarray(smooth, bool).reshape(count)

    def __len__(self) -> int:
        return len(self.positions)

    def add(self, *others: "Mesh") -> "Mesh":
        for other in others:
            self.positions = np.concatenate([self.positions, other.positions])
            self.colors = np.concatenate([self.colors, other.colors])
            self.bones = np.concatenate([self.bones, other.bones])
            self.glows = np.concatenate([self.glows, other.glows])
            self.smooth = np.concatenate([self.smooth, other.smooth])
        return self

    def copy(self) -> "Mesh":
        return Mesh(self.positions.copy(), self.colors.copy(), self.bones.copy(), self.glows.copy(), self.smooth.copy())

    def transformed(self, matrix) -> "Mesh":
        matrix = np.asarray(matrix, float)
        flat = self.positions.reshape(-1, 3) @ matrix[:3, :3].T + matrix[:3, 3]
        result = Mesh(flat.reshape(-1, 3, 3), self.colors.copy(), self.bones.copy(), self.glows.copy(), self.smooth.copy())
        if np.linalg.det(matrix[:3, :3]) < 0:  # A mirror turns the winding inside out.
            result.positions = result.positions[:, ::-1]
        return result

    def moved(self, x=0.0, y=0.0, z=0.0) -> "Mesh":
        return self.transformed(translation(x, y, z))

    def bone(self, index: int) -> "Mesh":
        self.bones[:] = index
        return self

    def glowing(self) -> "Mesh":
        self.glows[:] = True
        return self

    def smoothed(self) -> "Mesh":
        self.smooth[:] = True
        return self

    def tint(self, color) -> "Mesh":
        self.colors[:] = rgba(color)
        return self

    def normals(self) -> np.ndarray:
        p = self.positions
        n = np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0])
        length = np.linalg.norm(n, axis=1, keepdims=True)
        return n / np.maximum(length, 1e-12)

    def corner_normals(self) -> np.ndarray:
        """A normal for each corner (T, 3, 3): the face's own, or on a smooth face the mean of the smooth faces that
        share the corner's place and bone, weighted by their areas."""
        p = self.positions
        face = np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0])  # length: twice the area
        flat = face / np.maximum(np.linalg.norm(face, axis=1, keepdims=True), 1e-12)
        corners = np.repeat(flat[:, None, :], 3, axis=1)
        if not self.smooth.any():
            return corners
        which = np.nonzero(self.smooth)[0]
        keys = np.concatenate([np.round(p[which].reshape(-1, 3) * 1e5), self.bones[which].reshape(-1, 1)], axis=1)
        _, group = np.unique(keys, axis=0, return_inverse=True)
        group = group.reshape(-1)
        sums = np.zeros((group.max() + 1, 3))
        np.add.at(sums, group, np.repeat(face[which], 3, axis=0))
        mean = sums[group]
        mean /= np.maximum(np.linalg.norm(mean, axis=1, keepdims=True), 1e-12)
        corners[which] = mean.reshape(-1, 3, 3)
        return corners

    def drop_degenerate(self) -> "Mesh":
        p = self.positions
        area = np.linalg.norm(np.cross(p[:, 1] - p[:, 0], p[:, 2] - p[:, 0]), axis=1)
        keep = area > 1e-10
        return Mesh(p[keep], self.colors[keep], self.bones[keep], self.glows[keep], self.smooth[keep])

    def bounds(self) -> tuple[np.ndarray, np.ndarray]:
        flat = self.positions.reshape(-1, 3)
        return flat.min(axis=0), flat.max(axis=0)


def merge(*meshes: Mesh) -> Mesh:
    return Mesh().add(*meshes)


# Matrices -----------------------------------------------------------------------------------------------------------


def translation(x=0.0, y=0.0, z=0.0) -> np.ndarray:
    m = np.eye(4)
    m[:3, 3] = (x, y, z)
    return m


def scaling(x=1.0, y=None, z=None) -> np.ndarray:
    return np.diag([x, x if y is None else y, x if z is None else z, 1.0])


def rotation(x=0.0, y=0.0, z=0.0) -> np.ndarray:
    """Degrees about x, then y, then z (each about the fixed axes)."""
    rx, ry, rz = (math.radians(a) for a in (x, y, z))
    cx, sx, cy, sy, cz, sz = math.cos(rx), math.sin(rx), math.cos(ry), math.sin(ry), math.cos(rz), math.sin(rz)
    mx = np.array([[1, 0, 0], [0, cx, -sx], [0, sx, cx]])
    my = np.array([[cy, 0, sy], [0, 1, 0], [-sy, 0, cy]])
    mz = np.array([[cz, -sz, 0], [sz, cz, 0], [0, 0, 1]])
    m = np.eye(4)
    m[:3, :3] = mz @ my @ mx
    return m


def place(x=0.0, y=0.0, z=0.0, rx=0.0, ry=0.0, rz=0.0, s=1.0) -> np.ndarray:
    scale = scaling(*s) if isinstance(s, (tuple, list)) else scaling(s)
    return translation(x, y, z) @ rotation(rx, ry, rz) @ scale


# Shapes -------------------------------------------------------------------------------------------------------------


def _ring(sides: int, rx: float, rz: float, square: float, phase: float) -> np.ndarray:
    """Corners of a cross-section: an ellipse at square=2, towards a rectangle as square grows."""
    angles = phase + np.arange(sides) * 2 * math.pi / sides
    c, s = np.cos(angles), np.sin(angles)
    e = 2.0 / square
    x = np.sign(c) * np.abs(c) ** e * rx
    z = np.sign(s) * np.abs(s) ** e * rz
    return np.stack([x, z], axis=1)


def loft(rings, sides=8, color="#808080", square=2.0, phase=None, caps=(True, True), colors=None, smooth=False) -> Mesh:
    """A solid swept along y through rings (y, half-width x, half-depth z[, offset x, offset z]).

    A ring of zero size closes the solid in a point. `colors` gives one colour for each band between rings. `smooth`
    shades the bands round, the caps flat.
    """
    if phase is None:
        phase = math.pi / sides if sides % 2 == 0 else math.pi / 2
    loops = []
    for ring in rings:
        y, rx, rz, ox, oz = (*ring, 0.0, 0.0)[:5] if len(ring) < 5 else ring
        corners = _ring(sides, rx, rz, square, phase)
        loops.append(np.column_stack([corners[:, 0] + ox, np.full(sides, y), corners[:, 1] + oz]))
    triangles, band_colors = [], []
    for band in range(len(loops) - 1):
        a, b = loops[band], loops[band + 1]
        color_here = colors[band] if colors is not None else color
        for k in range(sides):
            k1 = (k + 1) % sides
            triangles += [(a[k], b[k], b[k1]), (a[k], b[k1], a[k1])]
            band_colors += [color_here, color_here]
    for end, (loop, closed) in enumerate(zip((loops[0], loops[-1]), caps)):
        if not closed:
            continue
        color_here = colors[0 if end == 0 else -1] if colors is not None else color
        for k in range(1, sides - 1):  # The rings are convex, so a fan from one corner covers them.
            triangles.append((loop[0], loop[k], loop[k + 1]) if end == 0 else (loop[0], loop[k + 1], loop[k]))
            band_colors.append(color_here)
    mesh = Mesh(np.array(triangles), np.array([rgba(c) for c in band_colors]))
    if smooth:
        mesh.smooth[:(len(loops) - 1) * sides * 2] = True
    return mesh.drop_degenerate()


def box(sx, sy, sz, color="#808080", bevel=0.0) -> Mesh:
    """A box centred on the origin; with a bevel its four vertical edges are cut."""
    hx, hy, hz = sx / 2, sy / 2, sz / 2
    if bevel <= 0:
        return loft([(-hy, hx, hz), (hy, hx, hz)], sides=4, square=1e9, phase=math.pi / 4, color=color)
    b = min(bevel, hx * 0.9, hz * 0.9)
    return _chamfer_loft([(-hy, hx, hz), (hy, hx, hz)], b, color)


def _chamfer_loft(rings, bevel, color) -> Mesh:
    """Octagonal rings with 45-degree corners, the cross-section of a box with cut vertical edges."""
    loops = []
    for y, hx, hz in rings:
        c = min(bevel, hx * 0.9, hz * 0.9)
        pts = [(hx, -hz + c), (hx, hz - c), (hx - c, hz), (-hx + c, hz), (-hx, hz - c), (-hx, -hz + c),
               (-hx + c, -hz), (hx - c, -hz)]
        loops.append([(px, y, pz) for px, pz in pts])
    return _from_loops(np.array(loops), color)


def _from_loops(loops: np.ndarray, color, caps=(True, True)) -> Mesh:
    triangles = []
    sides = loops.shape[1]
    for band in range(len(loops) - 1):
        a, b = loops[band], loops[band + 1]
        for k in range(sides):
            k1 = (k + 1) % sides
            triangles += [(a[k], b[k], b[k1]), (a[k], b[k1], a[k1])]
    if caps[0]:
        triangles += [(loops[0][0], loops[0][k], loops[0][k + 1]) for k in range(1, sides - 1)]
    if caps[1]:
        triangles += [(loops[-1][0], loops[-1][k + 1], loops[-1][k]) for k in range(1, sides - 1)]
    mesh = Mesh(np.array(triangles))
    mesh.colors[:] = rgba(color)
    return mesh.drop_degenerate()


def ball(rx, ry=None, rz=None, color="#808080", sides=8, rings=5, smooth=False) -> Mesh:
    """A low-poly ellipsoid centred on the origin."""
    ry = rx if ry is None else ry
    rz = rx if rz is None else rz
    steps = [(-ry * math.cos(math.pi * i / rings), math.sin(math.pi * i / rings)) for i in range(rings + 1)]
    return loft([(y, rx * r, rz * r) for y, r in steps], sides=sides, color=color, smooth=smooth)


def tube(p0, p1, r0, r1=None, color="#808080", sides=6, square=2.0, depth=None, smooth=False) -> Mesh:
    """A tapered prism from point p0 to p1 (radius r0 at p0, r1 at p1); `depth` flattens it front to back."""
    r1 = r0 if r1 is None else r1
    p0, p1 = np.asarray(p0, float), np.asarray(p1, float)
    axis = p1 - p0
    length = float(np.linalg.norm(axis))
    d = 1.0 if depth is None else depth
    mesh = loft([(0, r0, r0 * d), (length, r1, r1 * d)], sides=sides, color=color, square=square, smooth=smooth)
    return mesh.transformed(translation(*p0) @ align_y(axis))


def align_y(direction) -> np.ndarray:
    """The rotation that takes +y to `direction`, keeping +z as near to +z as it can."""
    y = np.asarray(direction, float)
    y = y / np.linalg.norm(y)
    reference = np.array([0.0, 0.0, 1.0]) if abs(y[2]) < 0.9 else np.array([1.0, 0.0, 0.0])
    x = np.cross(y, reference)
    x /= np.linalg.norm(x)
    z = np.cross(x, y)
    m = np.eye(4)
    m[:3, 0], m[:3, 1], m[:3, 2] = x, y, z
    return m


def wedge(sx, sy, sz, color="#808080") -> Mesh:
    """A ramp: full height at -z, nothing at +z, centred on the origin in x and z, standing on y=0."""
    hx, hz = sx / 2, sz / 2
    a, b, c, d = (-hx, 0, -hz), (hx, 0, -hz), (hx, 0, hz), (-hx, 0, hz)
    e, f = (-hx, sy, -hz), (hx, sy, -hz)
    triangles = [(a, b, c), (a, c, d), (a, f, b), (a, e, f), (d, f, e), (d, c, f), (a, d, e), (b, f, c)]
    mesh = Mesh(np.array(triangles, float))
    mesh.colors[:] = rgba(color)
    return mesh


def quad(width, height, color="#808080") -> Mesh:
    """A one-sided rectangle in the xy plane facing +z, centred on the origin."""
    hx, hy = width / 2, height / 2
    a, b, c, d = (-hx, -hy, 0), (hx, -hy, 0), (hx, hy, 0), (-hx, hy, 0)
    mesh = Mesh(np.array([(a, b, c), (a, c, d)], float))
    mesh.colors[:] = rgba(color)
    return mesh


def extrude(outline, depth, color="#808080") -> Mesh:
    """A convex outline [(x, y), ...] anticlockwise in the xy plane, made solid from z=-depth/2 to z=+depth/2."""
    pts = np.asarray(outline, float)
    hz = depth / 2
    front = np.column_stack([pts, np.full(len(pts), hz)])
    back = np.column_stack([pts, np.full(len(pts), -hz)])
    triangles = []
    for k in range(1, len(pts) - 1):
        triangles.append((front[0], front[k], front[k + 1]))
        triangles.append((back[0], back[k + 1], back[k]))
    for k in range(len(pts)):
        k1 = (k + 1) % len(pts)
        triangles += [(back[k], back[k1], front[k1]), (back[k], front[k1], front[k])]
    mesh = Mesh(np.array(triangles))
    mesh.colors[:] = rgba(color)
    return mesh.drop_degenerate()
