"""Pictures of the equipment page: an icon for each gear slot at each star, the pet equipment, and the flat figures
of a man and a woman with the body parts each slot covers, which the page makes blink.

Drawn as SVG, our own shapes, and turned into PNGs with rsvg-convert like the interface icons.
"""

import subprocess
import tempfile
from pathlib import Path

from kit.job import Job, output

ICON = 128
# Body and rim colours of a piece by its star: plain, sturdy, elite.
STARS = {1: ("#79c26b", "#3c6a34"), 2: ("#5aa7e0", "#2c5a80"), 3: ("#c596f0", "#5c3a80")}
RIM = 'stroke-width="1.1" stroke-linejoin="round"'

# Each slot on a 24-unit grid: the piece's fill shapes and the darker detail lines over it.
SLOTS = {
    "Glove": ('<path d="M6 21V12L4.5 8.5a1.3 1.3 0 0 1 2.3-1.2L8 9.5V4.2a1.3 1.3 0 0 1 2.6 0V9V3a1.3 1.3 0 0 1 2.6 0v6'
              'V3.8a1.3 1.3 0 0 1 2.6 0V10V5.5a1.3 1.3 0 0 1 2.6 0V15c0 3-1.5 6-4.5 6z"/>',
              '<path d="M7.5 17.5h9M8 9.5v3.5M10.6 9v4M13.2 9v4M15.8 10v3.5"/>'),
    "Vest": ('<path d="M8 2.5l-4 3v15.5h7V13h2v8h7V5.5l-4-3-2.2 3.5h-3.6z"/>',
             '<path d="M5.5 11h4M14.5 11h4M5.5 15h4M14.5 15h4M12 6.5V21"/>'),
    "Gaiter": ('<path d="M5 3h5l.5 8-1 10H5.5l-1-10zM14 3h5l.5 8-1 10h-3.5l-1-10z"/>',
               '<path d="M5 8.5h5.5M13.5 8.5H19M5.3 13.5h4.4M14.3 13.5h4.4"/><circle cx="7.5" cy="11" r="1.4"/>'
               '<circle cx="16.5" cy="11" r="1.4"/>'),
    "Shoes": ('<path d="M6 3h6v9l7 3.5c1.5.8 2.5 2 2.5 3.5V21H3v-3.5L4.5 12z"/>',
              '<path d="M3 18h18.5M12 12.5l-2 1.5M13.5 13.3l-2 1.5M15 14l-2 1.5M6 6.5h6"/>'),
}

# The pet equipment, one picture each.
PET_GEAR = {
    "Caisson": ("#c8944a", '<path d="M3 8h18v12H3zM3 8l3-4h12l3 4"/>', '<path d="M3 12h18M10 12v3h4v-3"/>'),
    "FirstAidKit": ("#d8413a", '<rect x="3" y="6" width="18" height="14" rx="2"/><path d="M9 6V3.5h6V6"/>',
                    '<path d="M12 9.5v7M8.5 13h7" stroke="#fff" stroke-width="2.4"/>'),
    "Bomb": ("#5a5e66", '<circle cx="11" cy="14" r="7"/><path d="M14 8l2-2 2 2-2 2z"/>',
             '<path d="M17 5l2.5-2.5M19 6.5h2.5M17.5 3V1" stroke="#f2a33a"/>'),
}


def _svg(body: str, box: str, width: int, height: int) -> str:
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{box}" width="{width}" height="{height}">{body}</svg>'


def _render(out: Path, name: str, svg: str, width: int, height: int) -> None:
    with tempfile.TemporaryDirectory() as scratch:
        source = Path(scratch) / "picture.svg"
        source.write_text(svg, encoding="utf-8")
        subprocess.run(["rsvg-convert", "-w", str(width), "-h", str(height), "-o", str(output(out, name)),
                        str(source)], check=True)


def make_slot_icon(out: Path, slot: str, star: int) -> None:
    fill, rim = STARS[star]
    shape, detail = SLOTS[slot]
    body = (f'<g fill="{fill}" stroke="{rim}" {RIM}>{shape}</g>'
            f'<g fill="none" stroke="{rim}" stroke-width="1.1" stroke-linecap="round">{detail}</g>')
    _render(out, f"Sprites/Equipment/{slot}_{star}.png", _svg(body, "0 0 24 24", ICON, ICON), ICON, ICON)


def make_pet_gear_icon(out: Path, name: str) -> None:
    fill, shape, detail = PET_GEAR[name]
    body = (f'<g fill="{fill}" stroke="#1f252d" {RIM}>{shape}</g>'
            f'<g fill="none" stroke="#1f252d" stroke-width="1.1" stroke-linecap="round">{detail}</g>')
    _render(out, f"Sprites/Equipment/Pet_{name}.png", _svg(body, "0 0 24 24", ICON, ICON), ICON, ICON)


# The figures stand on a 100 x 200 grid, drawn 200 x 400. Both share where the slots sit, so that one set of
# highlights would do; each gets its own all the same, shaped to its outline.
FIGURE_W, FIGURE_H = 200, 400
FIGURES = {
    "Man": {
        "body": '<circle cx="50" cy="20" r="13"/><path d="M30 38h40l12 8 8 52-9 2-9-40-2 46H30l-2-46-9 40-9-2 8-52z"/>'
                '<path d="M31 106h17l-2 88H34zM52 106h17l-2 88H54z"/>',
        "Vest": '<path d="M31 40h38l1 54H30z"/>',
        "Glove": '<path d="M8 96l10 2-2 12-10-2zM82 98l10-2 2 12-10 2z"/>',
        "Gaiter": '<path d="M32 140h15l-1 30H33zM53 140h15l-1 30H54z"/>',
        "Shoes": '<path d="M33 180h14l1 14H30zM54 180h14l3 14H52z"/>',
    },
    "Woman": {
        "body": '<circle cx="50" cy="20" r="12"/><path d="M37 12c8-8 20-6 25 4l4 20H62l-2-12-20 0-2 12h-4z"/>'
                '<path d="M33 38h34l11 8 8 52-9 2-9-40 4 46H29l4-46-9 40-9-2 8-52z"/><path d="M32 106h16l-2 88H35z'
                'M52 106h16l-3 88H54z"/>',
        "Vest": '<path d="M34 40h32l2 52H32z"/>',
        "Glove": '<path d="M12 96l10 2-2 12-10-2zM78 98l10-2 2 12-10 2z"/>',
        "Gaiter": '<path d="M33 140h14l-1 30H34zM53 140h14l-1 30H54z"/>',
        "Shoes": '<path d="M34 180h13l1 14H31zM54 180h13l3 14H52z"/>',
    },
}


def make_figure(out: Path, who: str) -> None:
    parts = FIGURES[who]
    body = f'<g fill="#3a424c" stroke="#9aa3ad" stroke-width="1.2">{parts["body"]}</g>'
    for slot in ("Vest", "Glove", "Gaiter", "Shoes"):
        body += f'<g fill="#2a3038" stroke="#5c6570" stroke-width="1">{parts[slot]}</g>'
    _render(out, f"Sprites/Equipment/Figure_{who}.png", _svg(body, "0 0 100 200", FIGURE_W, FIGURE_H), FIGURE_W,
            FIGURE_H)
    for slot in ("Vest", "Glove", "Gaiter", "Shoes"):
        glow = f'<g fill="#f2a33a" fill-opacity="0.85" stroke="#ffd27a" stroke-width="1.5">{parts[slot]}</g>'
        _render(out, f"Sprites/Equipment/Figure_{who}_{slot}.png", _svg(glow, "0 0 100 200", FIGURE_W, FIGURE_H),
                FIGURE_W, FIGURE_H)


def jobs():
    for slot in SLOTS:
        for star in STARS:
            yield Job(f"equipment icon {slot} {star}", make_slot_icon, (slot, star))
    for name in PET_GEAR:
        yield Job(f"pet equipment icon {name}", make_pet_gear_icon, (name,))
    for who in FIGURES:
        yield Job(f"equipment figure {who}", make_figure, (who,))
