"""The quarantine's stage objects, one file each under Models/Props, from kit/quarantine.py."""

from kit.job import Job
from kit.quarantine import PROPS
from props.make_props import write_prop


def make_quarantine_prop(out, name: str) -> None:
    write_prop(out, name, PROPS[name]())


def jobs():
    for name in PROPS:
        yield Job(f"quarantine prop {name}", make_quarantine_prop, (name,))
