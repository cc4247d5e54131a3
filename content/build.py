"""Makes the game's generated resources from the recipes in this folder.

A recipe is a module named make_*.py whose jobs() yields kit.job.Job values. Each job's files are kept in a cache
under a hash of everything they were made from, and copied from there into the output folder.
"""

import os

os.environ["OPENBLAS_NUM_THREADS"] = "1"  # Jobs already run side by side.

import argparse
import ast
import hashlib
import importlib
import json
import multiprocessing
import shutil
import sys
import tempfile
import traceback
from functools import cache
from pathlib import Path

from kit.job import CONTENT, Job

MANIFEST = ".manifest.json"

_jobs: dict[str, Job] = {}  # Filled before the workers fork, so that a job need not be picklable.


@cache
def direct_imports(source: Path) -> list[Path]:
    """The files of this folder that a Python file imports."""
    candidates = []
    for node in ast.walk(ast.parse(source.read_text(encoding="utf-8"))):
        if isinstance(node, ast.Import):
            candidates += [CONTENT.joinpath(*alias.name.split(".")) for alias in node.names]
        elif isinstance(node, ast.ImportFrom):
            base = source.parents[node.level - 1] if node.level else CONTENT
            module = base.joinpath(*(node.module or "").split("."))
            candidates += [module] + [module / alias.name for alias in node.names]
    files = [file for path in candidates for file in (path.with_suffix(".py"), path / "__init__.py")]
    return [file for file in files if file.is_file()]


@cache
def sources_of(module: str) -> list[Path]:
    found, pending = set(), [Path(sys.modules[module].__file__).resolve()]
    while pending:
        source = pending.pop()
        if source not in found:
            found.add(source)
            pending += direct_imports(source)
    return sorted(found)


@cache
def file_digest(path: Path) -> bytes:
    return hashlib.sha256(path.read_bytes()).digest()


def job_key(job: Job) -> str:
    digest = hashlib.sha256(repr((job.name, job.args)).encode())
    for path in [*sources_of(job.make.__module__), *job.inputs]:
        digest.update(file_digest(Path(path)))
    return digest.hexdigest()[:32]


def collect_jobs() -> None:
    for recipe in sorted(CONTENT.rglob("make_*.py")):
        module = importlib.import_module(".".join(recipe.relative_to(CONTENT).with_suffix("").parts))
        for job in module.jobs():
            if _jobs.setdefault(job.name, job) is not job:
                sys.exit(f"{recipe}: a second job is named {job.name}")


def run_job(task: tuple[str, Path]) -> str | None:
    """Runs one job into its cache folder, which appears whole or not at all. Returns the failure, if any."""
    name, folder = task
    scratch = Path(tempfile.mkdtemp(dir=folder.parent, prefix="unfinished-"))
    try:
        _jobs[name].make(scratch, *_jobs[name].args)
        if not folder.exists():
            scratch.rename(folder)
        return None
    except Exception:
        return None if folder.exists() else f"{name} failed:\n{traceback.format_exc()}"
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


def publish(out: Path, folders: dict[str, Path]) -> None:
    """Makes `out` hold exactly the files of these jobs."""
    manifest = out / MANIFEST
    before = json.loads(manifest.read_text()) if manifest.exists() else {}
    after = {}
    for name, folder in folders.items():
        for file in sorted(path for path in folder.rglob("*") if path.is_file()):
            resource = str(file.relative_to(folder))
            if after.setdefault(resource, folder.name) != folder.name:
                sys.exit(f"{name}: another job also makes {resource}")
            target = out / resource
            if before.get(resource) != folder.name or not target.exists():
                target.parent.mkdir(parents=True, exist_ok=True)
                shutil.copyfile(file, target)
    for resource in before.keys() - after.keys():
        (out / resource).unlink(missing_ok=True)
    manifest.write_text(json.dumps(after, indent=0))


def main() -> int:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="folder for the generated resources")
    parser.add_argument("--cache", type=Path, default=os.environ.get("MORTWAKE_CONTENT_CACHE"))
    parser.add_argument("--jobs", type=int, default=os.environ.get("CMAKE_BUILD_PARALLEL_LEVEL", os.cpu_count()))
    options = parser.parse_args()
    store = options.cache or options.out.parent / "content-cache"
    store.mkdir(parents=True, exist_ok=True)
    options.out.mkdir(parents=True, exist_ok=True)

    collect_jobs()
    folders = {name: store / job_key(job) for name, job in _jobs.items()}
    stale = [(name, folder) for name, folder in folders.items() if not folder.exists()]
    stale.sort(key=lambda task: not _jobs[task[0]].slow)  # Stable: the rest keep their order.
    failures = []
    if stale:
        print(f"Running {len(stale)} of {len(folders)} content jobs", flush=True)
        with multiprocessing.get_context("fork").Pool(options.jobs) as pool:
            failures = [failure for failure in pool.imap_unordered(run_job, stale) if failure]
    publish(options.out, folders)
    for failure in failures:
        print(failure, file=sys.stderr)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
