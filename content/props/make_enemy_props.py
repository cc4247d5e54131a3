"""The enemies' carried things and thrown globs, one file each under Models/Props, from kit/enemy_props.py."""

from kit.enemy_props import ENEMY_PROPS
from kit.job import Job
from props.make_props import write_prop


def make_enemy_prop(out, name: str) -> None:
    write_prop(out, name, ENEMY_PROPS[name]())


def jobs():
    for name in ENEMY_PROPS:
        yield Job(f"enemy prop {name}", make_enemy_prop, (name,))
