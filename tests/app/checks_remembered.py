"""Usage: checks_remembered.py BIN_FOLDER

The game's start remembers a version of data/ that passed its checks, in the user's cache, and skips them next time.
On a copy of data/, expects that a pass is remembered, that any changed file is checked again, and that a file that the
checks refuse is refused at every start and never remembered.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

from broken_data import edit, make_install, remove, run_check, setitem

SKIPPED = "they are not run again"


def start(install, cache):
    """Whether the start skipped the checks, and the error that refused it, if any."""
    with tempfile.TemporaryDirectory() as saves:
        result = subprocess.run([install / "bin/playtest", "--saves", saves], input="launch\nquit\n",
                                capture_output=True, text=True, timeout=120,
                                env=dict(os.environ, XDG_CACHE_HOME=str(cache)))
    answer = json.loads(next(line for line in result.stdout.splitlines() if line.startswith("{")))
    return SKIPPED in result.stderr, answer.get("error")


def main():
    bin_folder = Path(sys.argv[1]).resolve()
    failures = []

    def expect(what, condition):
        print(("ok   " if condition else "FAIL ") + what)
        if not condition:
            failures.append(what)

    with tempfile.TemporaryDirectory() as folder:
        install, cache = Path(folder), Path(folder) / "cache"
        data = install / "data"
        shutil.copytree(make_install(bin_folder, install), data, symlinks=False)
        marks = lambda: sorted((cache / "musterfield/checked").glob("*"))
        original = (data / "sieges.json").read_text()

        expect("the first start checks and starts", start(install, cache) == (False, None))
        expect("it remembers one pass", len(marks()) == 1)
        expect("the next start skips the checks", start(install, cache) == (True, None))

        for name, breakage in [
            ("a castle that names no model", edit("sieges.json", setitem(["sieges", 0, "castle"], "castles/Nowhere_9"))),
            ("a camp without its model", remove("models/camps/Giants_1.json")),
        ]:
            saved = {path: path.read_bytes() for path in data.rglob("*.json")}
            breakage(data)
            _, errors = run_check(install)
            for attempt in ("first", "second"):
                skipped, refusal = start(install, cache)
                expect(f"{name}: the {attempt} start checks again and refuses it as content check does",
                       not skipped and refusal is not None and refusal in errors)
            expect(f"{name}: no refusal is remembered", len(marks()) == 1)
            for path, contents in saved.items():
                path.write_bytes(contents)

        expect("the data as it was is still remembered", start(install, cache) == (True, None))
        (data / "sieges.json").write_text(original + "\n")
        expect("a file changed in any way is checked again", start(install, cache) == (False, None))
        expect("and that version is remembered too", len(marks()) == 2)

    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
