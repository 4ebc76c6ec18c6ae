"""Rasterises the sheets of data/pictures into PNG files and writes their manifest. See docs/pictures.md."""

import argparse
import hashlib
import json
import os
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

from drawing import Drawing
from library import Library, PictureError


def rasterise(name, svg, folder):
    command = ["rsvg-convert", "--output", str(folder / f"{name}.png")]
    result = subprocess.run(command, input=svg, capture_output=True, text=True, check=False)
    if result.returncode != 0:
        raise PictureError(f"{name}: {result.stderr.strip()}")


def build(library, folder):
    """Redraws the pictures whose plain SVG differs from last time, and deletes those that are gone."""
    folder.mkdir(parents=True, exist_ok=True)
    record = folder / "digests.json"
    drawn = json.loads(record.read_text()) if record.exists() else {}
    record.unlink(missing_ok=True)

    digests = {}
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        jobs = []
        for name, picture in library.pictures.items():
            svg = Drawing(library, picture).plain_svg()
            digests[name] = hashlib.sha1(svg.encode()).hexdigest()
            if digests[name] != drawn.get(name) or not (folder / f"{name}.png").exists():
                jobs.append(pool.submit(rasterise, name, svg, folder))
        for job in jobs:
            job.result()

    for file in folder.glob("*.png"):
        if file.stem not in digests:
            file.unlink()
    record.write_text(json.dumps(digests))
    manifest = {name: {"size": picture.size, "border": picture.border} for name, picture in library.pictures.items()}
    (folder / "manifest.json").write_text(json.dumps(manifest, sort_keys=True))


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("data", type=Path, help="the data folder")
    parser.add_argument("glyphs", type=Path, help="icons.json of the glyph set")
    parser.add_argument("output", type=Path, help="the folder to write")
    arguments = parser.parse_args()
    try:
        build(Library(arguments.data, arguments.glyphs), arguments.output)
    except PictureError as error:
        sys.exit(f"error: {error}")


if __name__ == "__main__":
    main()
