"""What a recipe tells the content build."""

from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Sequence

CONTENT = Path(__file__).resolve().parent.parent
PROJECT = CONTENT.parent


@dataclass(frozen=True)
class Job:
    """One unit of work: `make(out, *args)` writes files below the folder `out` and reads no other job's output.

    It runs again when its arguments, one of its `inputs`, or a Python file that `make`'s module imports changes.
    Arguments must have a repr() that is the same in every run. A `slow` job (one that takes many times longer than
    the rest) starts before the others, so that the build does not wait for it at the end.
    """

    name: str
    make: Callable[..., None]
    args: tuple = ()
    inputs: Sequence[Path] = ()
    slow: bool = False


def output(out: Path, resource: str) -> Path:
    """The file for a resource path with its extension, with the folders above it made."""
    path = out / resource
    path.parent.mkdir(parents=True, exist_ok=True)
    return path
