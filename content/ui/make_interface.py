"""The interface's pictures: the icons (from ui/icon_shapes.py through rsvg-convert), the theme's sliced sprites and
their borders, and the title mark."""

import json
import subprocess
import tempfile
from pathlib import Path

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from kit.job import Job, output
from kit.palette import AMBER, AMBER_DARK, DANGER, POSITIVE, SLATE, SLATE_EDGE, SLATE_LIGHT, TEXT, rgba, shade

from .icon_shapes import ICONS

ICON_SIZE = 128
HEADING_FONT = "/usr/share/fonts/opentype/bebas-neue/BebasNeue-Bold.otf"
BODY_FONT = "/usr/share/fonts/truetype/roboto/unhinted/RobotoCondensed-Bold.ttf"
SCALE = 4  # Sprites are drawn this much larger and reduced, for smooth edges.


def make_icon(out: Path, name: str, body: str) -> None:
    svg = f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" width="{ICON_SIZE}" height="{ICON_SIZE}">{body}</svg>'
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch) / f"{name}.svg"
        source.write_text(svg, encoding="utf-8")
        subprocess.run(["rsvg-convert", "-w", str(ICON_SIZE), "-h", str(ICON_SIZE), "-o",
                        str(output(out, f"Sprites/Icons/{name}.png")), str(source)], check=True)


# Sliced sprites -----------------------------------------------------------------------------------------------------


def _rgb(color, alpha=1.0):
    r, g, b, a = rgba(color)
    return (round(r * 255), round(g * 255), round(b * 255), round(a * alpha * 255))


def _panel(size, radius, fill, edge=None, edge_width=2, top=None, bottom=None, shadow=0, highlight=0.0, inner=None):
    """A rounded box: a vertical gradient from `top` to `bottom`, an edge line, a light upper rim."""
    w, h = size
    big = (w * SCALE, h * SCALE)
    image = Image.new("RGBA", big, (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    inset = shadow * SCALE
    r = radius * SCALE
    box = (0, 0, big[0] - 1, big[1] - 1 - inset)
    if shadow:
        draw.rounded_rectangle((0, inset, big[0] - 1, big[1] - 1), r, fill=(0, 0, 0, 110))
    mask = Image.new("L", big, 0)
    ImageDraw.Draw(mask).rounded_rectangle(box, r, fill=255)
    top_c, bottom_c = np.array(_rgb(top or fill), float), np.array(_rgb(bottom or fill), float)
    ramp = np.linspace(0, 1, big[1])[:, None, None]
    gradient = Image.fromarray((top_c + (bottom_c - top_c) * ramp).repeat(big[0], axis=1).astype(np.uint8), "RGBA")
    image.paste(gradient, (0, 0), mask)
    if highlight:
        rim = Image.new("L", big, 0)
        ImageDraw.Draw(rim).rounded_rectangle((edge_width * SCALE, edge_width * SCALE, big[0] - 1 - edge_width * SCALE,
                                               big[1] * 0.42), max(1, r - edge_width * SCALE), fill=round(255 * highlight))
        white = Image.new("RGBA", big, (255, 255, 255, 255))
        image.paste(white, (0, 0), Image.fromarray((np.array(rim, float) * (np.array(mask, float) / 255)).astype(np.uint8)))
    if inner:
        draw.rounded_rectangle((edge_width * SCALE * 2, edge_width * SCALE * 2, big[0] - 1 - edge_width * SCALE * 2,
                                big[1] - 1 - inset - edge_width * SCALE * 2), max(1, r - edge_width * SCALE * 2),
                               outline=_rgb(inner), width=SCALE)
    if edge:
        draw.rounded_rectangle(box, r, outline=_rgb(edge), width=edge_width * SCALE)
    return image.resize(size, Image.LANCZOS)


def _button(color, label_color=None):
    return _panel((96, 96), 14, color, edge=shade(color, 0.55), top=shade(color, 1.12), bottom=shade(color, 0.88),
                  shadow=4, highlight=0.08)


def _cell(frame, glow=False):
    size = 128
    image = _panel((size, size), 12, SLATE, edge=frame, edge_width=3, top=shade(SLATE_LIGHT, 1.1), bottom=SLATE,
                   inner=shade(frame, 0.6))
    if glow:
        halo = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        ImageDraw.Draw(halo).rounded_rectangle((2, 2, size - 3, size - 3), 12, outline=_rgb(AMBER), width=6)
        halo = halo.filter(ImageFilter.GaussianBlur(3))
        image = Image.alpha_composite(halo, image)
        ImageDraw.Draw(image).rounded_rectangle((1, 1, size - 2, size - 2), 12, outline=_rgb(AMBER), width=3)
    # A corner wedge in the frame's colour tells rarity at a glance.
    draw = ImageDraw.Draw(image)
    draw.polygon([(size - 34, size - 4), (size - 4, size - 34), (size - 4, size - 4)], fill=_rgb(frame, 0.9))
    return image


def _bar(fill, back=False):
    w, h = 64, 24
    if back:
        return _panel((w, h), 6, "#0f1317", edge="#000000", edge_width=2, top="#0c0f12", bottom="#1a2026")
    return _panel((w, h), 5, fill, top=shade(fill, 1.25), bottom=shade(fill, 0.8), highlight=0.2)


def _circle(size, fill, alpha, edge=None, edge_alpha=1.0, width=3):
    big = size * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.ellipse((0, 0, big - 1, big - 1), fill=_rgb(fill, alpha))
    if edge:
        draw.ellipse((0, 0, big - 1, big - 1), outline=_rgb(edge, edge_alpha), width=width * SCALE)
    return image.resize((size, size), Image.LANCZOS)


def _popup():
    w = h = 192
    image = _panel((w, h), 18, SLATE, edge=SLATE_EDGE, edge_width=3, top=SLATE_LIGHT, bottom=shade(SLATE, 0.85),
                   shadow=6)
    draw = ImageDraw.Draw(image)
    draw.rectangle((3, 54, w - 4, 57), fill=_rgb(AMBER))
    header = _panel((w - 6, 52), 15, shade(SLATE, 0.8), top=shade(SLATE_LIGHT, 0.9), bottom=shade(SLATE, 0.75))
    image.alpha_composite(header.crop((0, 0, w - 6, 51)), (3, 3))
    return image


def _bar_mark(size, color):
    """A reticle arm or dot: a solid rounded bar with a dark rim, so it reads over bright and dark scenes."""
    w, h = size
    image = Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.rounded_rectangle((0, 0, w * SCALE - 1, h * SCALE - 1), radius=SCALE, fill=_rgb("#101418", 0.6))
    draw.rounded_rectangle((SCALE, SCALE, (w - 1) * SCALE - 1, (h - 1) * SCALE - 1), radius=SCALE,
                           fill=_rgb(color))
    return image.resize((w, h), Image.LANCZOS)


def _vignette(size, color):
    """A frame of colour that is strongest at the edges and clear over the middle, for flashes over the screen."""
    grid = (np.arange(size) + 0.5) / size * 2 - 1
    x, y = np.meshgrid(grid, grid)
    edge = np.clip((np.maximum(np.abs(x), np.abs(y)) ** 2 * 0.6 + (x * x + y * y) * 0.25 - 0.35) / 0.65, 0, 1)
    r, g, b, _ = _rgb(color)
    pixels = np.zeros((size, size, 4), np.uint8)
    pixels[..., 0], pixels[..., 1], pixels[..., 2] = r, g, b
    pixels[..., 3] = (edge ** 1.5 * 255).astype(np.uint8)
    return Image.fromarray(pixels, "RGBA")


def _wedge(size, color):
    """An arrowhead pointing up with a dark rim, for the markers that point from the centre towards a danger."""
    w, h = size
    image = Image.new("RGBA", (w * SCALE, h * SCALE), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    tip, left, right, notch = (w * SCALE / 2, 0), (0, h * SCALE - 1), (w * SCALE - 1, h * SCALE - 1), (w * SCALE / 2, h * SCALE * 0.62)
    draw.polygon([tip, right, notch, left], fill=_rgb("#101418", 0.55))
    inset = 3 * SCALE
    draw.polygon([(tip[0], inset * 1.6), (right[0] - inset, right[1] - inset), (notch[0], notch[1] - inset * 0.6),
                  (left[0] + inset, left[1] - inset)], fill=_rgb(color))
    return image.resize((w, h), Image.LANCZOS)


def _corner(corner, color, size=16, width=3):
    """One corner of the hit marker: an L whose bend is at corner 0 top-left, 1 top-right, 2 bottom-right or
    3 bottom-left."""
    s, w = size * SCALE, width * SCALE
    image = Image.new("RGBA", (s, s), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    x = 0 if corner in (0, 3) else s - w
    y = 0 if corner in (0, 1) else s - w
    draw.rectangle((0, y, s - 1, y + w - 1), fill=_rgb(color))
    draw.rectangle((x, 0, x + w - 1, s - 1), fill=_rgb(color))
    return image.resize((size, size), Image.LANCZOS)


def _scope_mirror(size):
    """The sniper scope's glass: black all round a clear circle that touches the square's middle band, with a dark
    rim and a soft inner shadow, so the view looks through a tube."""
    grid = (np.arange(size) + 0.5) / size * 2 - 1
    x, y = np.meshgrid(grid, grid)
    radius = np.sqrt(x * x + y * y)
    hole = 0.72
    alpha = np.clip((radius - hole) / 0.006, 0, 1)
    shadow = np.clip((radius - (hole - 0.08)) / 0.08, 0, 1) ** 2 * 0.55
    pixels = np.zeros((size, size, 4), np.uint8)
    rim = np.clip(1 - np.abs(radius - hole - 0.012) / 0.012, 0, 1)
    pixels[..., 0] = pixels[..., 1] = pixels[..., 2] = (rim * 40).astype(np.uint8)
    pixels[..., 3] = (np.maximum(alpha, shadow) * 255).astype(np.uint8)
    return Image.fromarray(pixels, "RGBA")


def _scope_sight(size):
    """The scope's cross-hair: thin black lines with a gap at the centre, thicker posts towards the rim and mil dots
    along both lines."""
    big = size * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    c, ink = big / 2, (12, 14, 16, 235)
    thin, post, gap = 1.5 * SCALE, 5 * SCALE, 10 * SCALE
    draw.rectangle((c - thin, 0, c + thin, c - gap), fill=ink)
    draw.rectangle((c - thin, c + gap, c + thin, big), fill=ink)
    draw.rectangle((0, c - thin, c - gap, c + thin), fill=ink)
    draw.rectangle((c + gap, c - thin, big, c + thin), fill=ink)
    edge = big * 0.32
    draw.rectangle((c - post, 0, c + post, c - edge), fill=ink)
    draw.rectangle((c - post, c + edge, c + post, big), fill=ink)
    draw.rectangle((0, c - post, c - edge, c + post), fill=ink)
    draw.rectangle((c + edge, c - post, big, c + post), fill=ink)
    dot = 2.5 * SCALE
    for step in range(1, 5):
        d = step * big * 0.06
        for px, py in ((c + d, c), (c - d, c), (c, c + d), (c, c - d)):
            draw.ellipse((px - dot, py - dot, px + dot, py + dot), fill=ink)
    draw.ellipse((c - dot * 0.8, c - dot * 0.8, c + dot * 0.8, c + dot * 0.8), fill=_rgb(DANGER))
    return image.resize((size, size), Image.LANCZOS)


def _wheel_disk(size, slots):
    """The lucky wheel: `slots` wedges in two alternating slates, clockwise from the top, on an amber rim with studs
    between the wedges and a hub in the middle."""
    big = size * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    rim = big * 0.045
    draw.ellipse((0, 0, big - 1, big - 1), fill=_rgb(AMBER_DARK))
    draw.ellipse((rim * 0.35, rim * 0.35, big - 1 - rim * 0.35, big - 1 - rim * 0.35), fill=_rgb(AMBER))
    face = (rim, rim, big - 1 - rim, big - 1 - rim)
    step = 360 / slots
    for i in range(slots):
        # The picture's angles run clockwise from three o'clock: the top is -90.
        start = -90 + step * i
        color = SLATE_LIGHT if i % 2 == 0 else shade(SLATE, 0.85)
        draw.pieslice(face, start, start + step, fill=_rgb(color), outline=_rgb(AMBER_DARK), width=SCALE * 2)
    centre = big / 2
    for i in range(slots):
        angle = np.radians(-90 + step * i)
        r = centre - rim / 2
        x, y = centre + r * np.cos(angle), centre + r * np.sin(angle)
        d = rim * 0.32
        draw.ellipse((x - d, y - d, x + d, y + d), fill=_rgb("#fff1d6"))
    hub = big * 0.09
    draw.ellipse((centre - hub, centre - hub, centre + hub, centre + hub), fill=_rgb(AMBER), outline=_rgb(AMBER_DARK),
                 width=SCALE * 3)
    return image.resize((size, size), Image.LANCZOS)


def _wheel_pointer(size):
    """The wheel's pointer: an amber wedge pointing down with a dark rim."""
    w, h = size
    big = (w * SCALE, h * SCALE)
    image = Image.new("RGBA", big, (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    draw.polygon([(0, 0), (big[0] - 1, 0), (big[0] / 2, big[1] - 1)], fill=_rgb("#14181d"))
    inset = 4 * SCALE
    draw.polygon([(inset * 1.6, inset), (big[0] - 1 - inset * 1.6, inset), (big[0] / 2, big[1] - 1 - inset * 2.2)],
                 fill=_rgb(AMBER))
    return image.resize(size, Image.LANCZOS)


def _prize(gems):
    """A prize of diamonds by its size: one gem, a few, or a heap with a glow behind it."""
    size = 128
    big = size * SCALE
    image = Image.new("RGBA", (big, big), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    if gems > 3:
        glow = Image.new("RGBA", (big, big), (0, 0, 0, 0))
        ImageDraw.Draw(glow).ellipse((big * 0.1, big * 0.1, big * 0.9, big * 0.9), fill=_rgb(AMBER, 0.55))
        image.alpha_composite(glow.filter(ImageFilter.GaussianBlur(big * 0.08)))
        draw = ImageDraw.Draw(image)
    places = {1: [(0.5, 0.5, 0.7)], 3: [(0.3, 0.62, 0.45), (0.7, 0.62, 0.45), (0.5, 0.38, 0.5)],
              6: [(0.22, 0.7, 0.36), (0.5, 0.72, 0.38), (0.78, 0.7, 0.36), (0.36, 0.46, 0.38), (0.64, 0.46, 0.38),
                  (0.5, 0.24, 0.36)]}[gems]
    for cx, cy, scale in places:
        w, h = big * scale, big * scale * 0.8
        x0, y0 = big * cx - w / 2, big * cy - h / 2
        outline = [(x0 + w * 0.2, y0), (x0 + w * 0.8, y0), (x0 + w, y0 + h * 0.32), (x0 + w / 2, y0 + h),
                   (x0, y0 + h * 0.32)]
        draw.polygon(outline, fill=_rgb("#1b5f8f"))
        inner = [(x0 + w * 0.25, y0 + h * 0.08), (x0 + w * 0.75, y0 + h * 0.08), (x0 + w * 0.9, y0 + h * 0.34),
                 (x0 + w / 2, y0 + h * 0.9), (x0 + w * 0.1, y0 + h * 0.34)]
        draw.polygon(inner, fill=_rgb("#5ec8f2"))
        draw.polygon([(x0 + w * 0.25, y0 + h * 0.08), (x0 + w * 0.5, y0 + h * 0.08), (x0 + w * 0.4, y0 + h * 0.34),
                      (x0 + w * 0.1, y0 + h * 0.34)], fill=_rgb("#c8f0ff"))
    return image.resize((size, size), Image.LANCZOS)


# name: (picture, borders left, top, right, bottom in pixels)
def sprites() -> dict:
    return {
        "Button_Primary": (_button(AMBER), (28, 28, 28, 32)),
        "Button_Secondary": (_button(SLATE_LIGHT), (28, 28, 28, 32)),
        "Button_Danger": (_button(DANGER), (28, 28, 28, 32)),
        "Button_Positive": (_button(POSITIVE), (28, 28, 28, 32)),
        "Button_Disabled": (_button("#4a4f55"), (28, 28, 28, 32)),
        "Panel": (_panel((128, 128), 16, SLATE, edge=SLATE_EDGE, top=SLATE_LIGHT, bottom=shade(SLATE, 0.9)), (32, 32, 32, 32)),
        "Panel_Inset": (_panel((96, 96), 10, "#161b21", edge="#0c0f12", top="#12161b", bottom="#1b2128"), (20, 20, 20, 20)),
        "Panel_Header": (_panel((96, 64), 12, shade(SLATE, 0.8), top=SLATE_LIGHT, bottom=shade(SLATE, 0.8), edge=SLATE_EDGE), (24, 24, 24, 24)),
        "Tab_On": (_tab(True), (24, 20, 24, 20)),
        "Tab_Off": (_tab(False), (24, 20, 24, 20)),
        "Cell_Common": (_cell("#8a9096"), (32, 32, 32, 32)),
        "Cell_Rare": (_cell("#3f8fd8"), (32, 32, 32, 32)),
        "Cell_Epic": (_cell("#a05ad8"), (32, 32, 32, 32)),
        "Cell_Legendary": (_cell(AMBER), (32, 32, 32, 32)),
        "Cell_Selected": (_cell(AMBER, glow=True), (32, 32, 32, 32)),
        "Bar_Back": (_bar(None, back=True), (10, 10, 10, 10)),
        "Bar_Fill": (_bar("#d8d8d8"), (8, 8, 8, 8)),
        "Bar_Health": (_bar(DANGER), (8, 8, 8, 8)),
        "Bar_Armour": (_bar("#4a9ad8"), (8, 8, 8, 8)),
        "Bar_Progress": (_bar(AMBER), (8, 8, 8, 8)),
        "Popup": (_popup(), (48, 64, 48, 48)),
        "Badge": (_circle(32, DANGER, 1.0, "#ffffff", 0.9, 2), (0, 0, 0, 0)),
        "Stick_Base": (_circle(192, "#000000", 0.28, "#ffffff", 0.35, 4), (0, 0, 0, 0)),
        "Stick_Knob": (_circle(96, "#ffffff", 0.45, "#ffffff", 0.8, 3), (0, 0, 0, 0)),
        "Switch_Knob": (_circle(64, "#f4f1ea", 1.0, "#c9c2b4", 1.0, 3), (0, 0, 0, 0)),
        "Action_Fire": (_circle(160, DANGER, 0.75, "#ffffff", 0.6, 4), (0, 0, 0, 0)),
        "Action_Round": (_circle(112, SLATE, 0.7, AMBER, 0.9, 4), (0, 0, 0, 0)),
        "Action_Primary": (_circle(160, AMBER, 0.92, "#fff1d6", 0.8, 4), (0, 0, 0, 0)),
        "Hurt_Vignette": (_vignette(256, "#ffffff"), (0, 0, 0, 0)),
        "Hit_Arrow": (_wedge((64, 48), DANGER), (0, 0, 0, 0)),
        "Divider": (_panel((32, 4), 1, SLATE_EDGE), (4, 0, 4, 0)),
        # The sniper scope: the glass round the view and its cross-hair.
        "Scope_Mirror": (_scope_mirror(512), (0, 0, 0, 0)),
        "Scope_Sight": (_scope_sight(512), (0, 0, 0, 0)),
        # The battle reticle: arms across and along, the centre dot, in white and in the on-target red.
        "Reticle_ArmH": (_bar_mark((14, 4), "#ffffff"), (0, 0, 0, 0)),
        "Reticle_ArmH_Red": (_bar_mark((14, 4), DANGER), (0, 0, 0, 0)),
        "Reticle_ArmV": (_bar_mark((4, 14), "#ffffff"), (0, 0, 0, 0)),
        "Reticle_ArmV_Red": (_bar_mark((4, 14), DANGER), (0, 0, 0, 0)),
        "Reticle_Dot": (_bar_mark((5, 5), "#ffffff"), (0, 0, 0, 0)),
        "Reticle_Dot_Red": (_bar_mark((5, 5), DANGER), (0, 0, 0, 0)),
        **{f"HitCorner_{i}": (_corner(i, "#ffffff"), (0, 0, 0, 0)) for i in range(4)},
        **{f"HitCorner_Red_{i}": (_corner(i, DANGER), (0, 0, 0, 0)) for i in range(4)},
        # The lucky wheel: its disk of eight slots, the pointer over it, and the prize pictures by size.
        "Wheel_Disk": (_wheel_disk(512, 8), (0, 0, 0, 0)),
        "Wheel_Pointer": (_wheel_pointer((64, 80)), (0, 0, 0, 0)),
        "Prize_Small": (_prize(1), (0, 0, 0, 0)),
        "Prize_Medium": (_prize(3), (0, 0, 0, 0)),
        "Prize_Large": (_prize(6), (0, 0, 0, 0)),
    }


def _tab(on: bool):
    w, h = 96, 56
    color = SLATE_LIGHT if on else shade(SLATE, 0.8)
    image = _panel((w, h), 10, color, top=shade(color, 1.15) if on else color, bottom=color,
                   edge=SLATE_EDGE if on else None)
    if on:
        ImageDraw.Draw(image).rectangle((6, h - 6, w - 7, h - 2), fill=_rgb(AMBER))
    return image


def make_sprites(out: Path) -> None:
    borders = {}
    for name, (image, border) in sprites().items():
        image.save(output(out, f"Sprites/UI/{name}.png"), optimize=False)
        borders[name] = {"size": list(image.size), "border": list(border)}
    output(out, "Sprites/UI/Slices.json").write_text(json.dumps(borders, indent=1) + "\n")


def make_title(out: Path) -> None:
    """The title mark: the name in a condensed face, amber over a dark cut, with a red slash."""
    w, h = 1024, 250
    big = (w * 2, h * 2)
    image = Image.new("RGBA", big, (0, 0, 0, 0))
    font = ImageFont.truetype(HEADING_FONT, 380)
    text = "MORTWAKE"
    draw = ImageDraw.Draw(image)
    bbox = draw.textbbox((0, 0), text, font=font)
    x = (big[0] - (bbox[2] - bbox[0])) // 2 - bbox[0]
    y = 40 - bbox[1] + 20
    shadow = Image.new("RGBA", big, (0, 0, 0, 0))
    ImageDraw.Draw(shadow).text((x + 10, y + 16), text, font=font, fill=(0, 0, 0, 200), stroke_width=14, stroke_fill=(0, 0, 0, 200))
    image.alpha_composite(shadow.filter(ImageFilter.GaussianBlur(8)))
    draw.text((x, y), text, font=font, fill=_rgb("#14181d"), stroke_width=14, stroke_fill=_rgb("#14181d"))
    letters = Image.new("L", big, 0)
    ImageDraw.Draw(letters).text((x, y), text, font=font, fill=255)
    top, bottom = np.array(_rgb("#ffd27a"), float), np.array(_rgb(AMBER_DARK), float)
    ramp = np.clip((np.arange(big[1]) - y - 60) / 320, 0, 1)[:, None, None]
    fill = Image.fromarray((top + (bottom - top) * ramp).repeat(big[0], axis=1).astype(np.uint8), "RGBA")
    # A scratch across the letters, as if clawed.
    cut = Image.new("L", big, 0)
    ImageDraw.Draw(cut).polygon([(big[0] * 0.2, y + 300), (big[0] * 0.82, y + 140), (big[0] * 0.83, y + 158), (big[0] * 0.21, y + 322)], fill=255)
    letters_cut = Image.fromarray(np.clip(np.array(letters, int) - np.array(cut, int), 0, 255).astype(np.uint8))
    image.paste(fill, (0, 0), letters_cut)
    slash = Image.new("RGBA", big, (0, 0, 0, 0))
    ImageDraw.Draw(slash).polygon([(big[0] * 0.16, y + 318), (big[0] * 0.86, y + 130), (big[0] * 0.865, y + 142), (big[0] * 0.17, y + 334)], fill=_rgb(DANGER))
    image.alpha_composite(slash)
    small = ImageFont.truetype(BODY_FONT, 54)
    tagline = "THE TOWN WENT QUIET AT DUSK"
    tb = draw.textbbox((0, 0), tagline, font=small)
    tx = (big[0] - (tb[2] - tb[0])) // 2
    ty = y + bbox[3] - bbox[1] + 70
    draw.rectangle((tx - 40, ty + 30, tx - 14, ty + 36), fill=_rgb(AMBER))
    draw.rectangle((tx + tb[2] - tb[0] + 14, ty + 30, tx + tb[2] - tb[0] + 40, ty + 36), fill=_rgb(AMBER))
    draw.text((tx, ty), tagline, font=small, fill=_rgb(TEXT))
    image.resize((w, h), Image.LANCZOS).save(output(out, "Sprites/UI/TitleMark.png"))


def jobs():
    for name, body in ICONS.items():
        yield Job(f"icon {name}", make_icon, (name, body))
    yield Job("interface sprites", make_sprites)
    yield Job("title mark", make_title)
