"""Usage: broken_data.py BIN_FOLDER [--report]

BIN_FOLDER holds content, playtest and musterfield, beside the build's data/ and assets/.

Breaks a copy of data/ in many ways, one at a time, and expects `content check` and the game's start (playtest's
`launch`) both to refuse it with the same message, naming the file and the field, and `content check` to say each
complaint once. The breakages that only an artist's
budget cares about are refused by `content check` alone, and the game starts on them. With --report it only counts
what each of the two refuses, and fails on nothing.
"""

import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

GAME = "game"  # the game's start and `content check` both refuse it
ART = "art"  # `content check` alone refuses it, and the game starts


def edit(file, change):
    """A breakage that loads `file`, lets `change` alter it, and writes it back."""

    def apply(data):
        path = data / file
        value = json.loads(path.read_text())
        change(value)
        path.write_text(json.dumps(value, indent=1))

    return apply


def text(file, old, new):
    """A breakage that replaces the first `old` in `file` with `new`, for what JSON objects cannot hold."""

    def apply(data):
        path = data / file
        content = path.read_text()
        assert old in content, f"{file} has no {old}"
        path.write_text(content.replace(old, new, 1))

    return apply


def remove(file):
    return lambda data: (data / file).unlink()


def setitem(keys, value):
    def change(document):
        for key in keys[:-1]:
            document = document.setdefault(key, {}) if isinstance(document, dict) else document[key]
        document[keys[-1]] = value

    return change


def delitem(keys):
    def change(document):
        for key in keys[:-1]:
            document = document[key]
        del document[keys[-1]]

    return change


def same_spot(document):
    grid = document["Camps_Grid6"]
    grid["Camp_Melee_Knight"] = grid["Camp_Melee_Gladiator"]


# Each: a name, what it refuses, the breakage, and the words that the message must hold.
CASES = [
    ("a castle that names no model", GAME, edit("sieges.json", setitem(["sieges", 0, "castle"], "castles/Nowhere_9")),
     ["sieges.json", "sieges[0].castle", "Nowhere_9"]),
    ("a troop's sound that is none", GAME, edit("troops/Knight.json", setitem(["effects", "localAudio"], "nowhere")),
     ["troops/Knight.json", "effects.localAudio", "nowhere"]),
    ("an animator without its attack clip", GAME, edit("animators/troops/Knight.json", delitem(["clips", "attack"])),
     ["animators/troops/Knight.json", "\"attack\""]),
    ("an attack whose clip the animator lacks", GAME,
     edit("troops/Knight.json", setitem(["clientStats", "attackInfo_Melee", 0, "specialAnimID"], 2)),
     ["animators/troops/Knight.json", "\"attack2\""]),
    ("a key given twice in a troop", GAME, text("troops/Knight.json", '"armyCost": 3,', '"armyCost": 3, "armyCost": 300,'),
     ["troops/Knight.json", "armyCost", "twice"]),
    ("a kind given twice in a level's army", GAME,
     text("levels/desert.json", '"army": {"Archer": 6,', '"army": {"Archer": 6, "Archer": 9,'),
     ["levels/desert.json", "levels[0].army.Archer", "twice"]),
    ("a key given twice in a model", GAME, text("models/troops/Knight.json", '"palette": {"sleeve"', '"palette": {"eye": "black", "sleeve"'),
     ["models/troops/Knight.json", "palette.eye", "twice"]),
    ("a power that overflows the army's sum", GAME, edit("troops/Knight.json", setitem(["armyCost"], 2147483647)),
     ["troops/Knight.json", "armyCost", "must be from"]),
    ("a growth that overflows the top level", GAME, edit("troops/Knight.json", setitem(["growth"], 1000)),
     ["troops/Knight.json", "growth", "must be from"]),
    ("a health beyond what the game sums", GAME, edit("troops/Knight.json", setitem(["firstLevel", "_health"], 1e30)),
     ["troops/Knight.json", "firstLevel._health"]),
    ("a model part far away", GAME, edit("models/troops/Knight.json", setitem(["parts", 1, "at"], [1e30, 0, 0])),
     ["models/troops/Knight.json", "parts[1].at"]),
    ("a model part scaled far up", GAME, edit("models/troops/Knight.json", setitem(["parts", 1, "scale"], 1e30)),
     ["models/troops/Knight.json", "parts[1].scale"]),
    ("a troop model far from its place", GAME, edit("models/troops/Knight.json", setitem(["parts", 1, "at"], [400, 0, 0])),
     ["models/troops/Knight.json", "reaches 400"]),
    ("a test scene troop of an unknown level", GAME, edit("battle/test_scene.json", setitem([0, "customLevel"], 99)),
     ["battle/test_scene.json", "[0].customLevel"]),
    ("an unknown chest in the sequence", GAME, edit("chests.json", setitem(["sequence", "Chest_9"], 2)),
     ["chests.json", "sequence.Chest_9"]),
    ("a kind unlocked twice", GAME, edit("unlocks.json", setitem(["LevelTroops", "Knight"], 3)),
     ["unlocks.json", "Knight"]),
    ("camps on one spot", GAME, edit("camp_layouts.json", same_spot),
     ["camp_layouts.json", "Camps_Grid6", "Camp_Melee_Knight"]),
    ("a portrait of a clip that is none", GAME, edit("portraits.json", setitem(["usual", "Bust", "state"], "nowhere")),
     ["portraits.json", "usual.Bust.state", "nowhere"]),
    ("a portrait of a kind that is none", GAME, edit("portraits.json", setitem(["kinds", "Horseman"], {})),
     ["portraits.json", "kinds.Horseman", "is no troop kind"]),
    ("a prop that names no model", GAME, edit("places/Forest.json", setitem(["props", 0, "models", 0], "nowhere")),
     ["places/Forest.json", "props[0].models[0]", "nowhere"]),
    ("a place's effect that is none", GAME, edit("places/Forest.json", setitem(["effects", 0, "effect"], "ambient/nowhere")),
     ["places/Forest.json", "effects[0].effect", "ambient/nowhere"]),
    ("a troop's particle that is none", GAME,
     edit("troops/Dragon.json", setitem(["effects", "onEventParticle", "particle"], "nowhere")),
     ["troops/Dragon.json", "effects.onEventParticle.particle", "nowhere"]),
    ("a shot's trail that is none", GAME,
     edit("battle/pools.json", setitem(["projectiles", "ARCHER_ARROW", "particleToStopEmit", 0], "nowhere")),
     ["battle/pools.json", "projectiles.ARCHER_ARROW.particleToStopEmit[0]", "nowhere"]),
    ("a campaign map short of a level", GAME, edit("maps/campaign.json", lambda map: map["nodes"].pop()),
     ["maps/campaign.json", "nodes"]),
    ("a model that includes no model", GAME, edit("models/troops/Knight.json", setitem(["parts", 0, "include"], "figures/nowhere")),
     ["models/troops/Knight.json", "parts[0].include", "figures/nowhere"]),
    ("a troop without its model", GAME, remove("models/troops/Knight.json"), ["models/troops/Knight.json"]),
    ("a troop without its animator", GAME, remove("animators/troops/Knight.json"), ["animators/troops/Knight.json"]),
    ("a camp without its model", GAME, remove("models/camps/Giants_1.json"), ["models/camps/Giants_1.json"]),
    ("a shot without its model", GAME, remove("models/projectiles/archer_arrow.json"),
     ["models/projectiles/archer_arrow.json"]),
    ("the bleeding without its effect", GAME, remove("effects/bleed.json"), ["effects/bleed.json"]),
    ("a file that is not JSON", GAME, text("camp.json", "{", "{,"), ["camp.json"]),
    ("a screen's animation that is not JSON", GAME, text("gui/animations/hand.json", "{", "{,"),
     ["gui/animations/hand.json", "is not JSON"]),
    ("a screen's animation without its file", GAME, remove("gui/animations/countdown.json"),
     ["gui/animations/countdown.json", "cannot be read"]),
    ("a screen's animation of a picture that is none", GAME,
     text("gui/animations/hand.json", '"sprite": "hand"', '"sprite": "nowhere"'),
     ["gui/animations/hand.json", "parts[1].sprite", "nowhere"]),
    ("the camp's marker without its model", GAME, remove("models/markers/selection_arrow.json"),
     ["models/markers/selection_arrow.json"]),
    ("the camp's floor that is not JSON", GAME, text("models/scenery/parade_ground.json", "{", "{,"),
     ["models/scenery/parade_ground.json", "is not JSON"]),
    ("the opponents' names that are not JSON", GAME, text("online/nicknames.json", "{", "{,"),
     ["online/nicknames.json", "is not JSON"]),
    ("an attack so quick that it stalls the battle", GAME,
     edit("troops/Knight.json", setitem(["clientStats", "_attackSpeed"], 1e-9)),
     ["troops/Knight.json", "clientStats._attackSpeed", "at least"]),
    ("an ability that makes the attacks so quick that they stall the battle", GAME,
     edit("troops/Grenadier.json", setitem(["firstLevel", "mobilityAttackSpeedAnimMultBoost"], 1e6)),
     ["troops/Grenadier.json", "firstLevel.mobilityAttackSpeedAnimMultBoost", "at most"]),
    ("an animator that extends no animator", GAME,
     edit("animators/troops/Hero_Archer.json", setitem(["extends"], "biped_nowhere")),
     ["animators/troops/Hero_Archer.json", "extends", "biped_nowhere"]),
    ("a campaign that names no land", GAME, edit("levels/campaign.json", setitem(["lands", 1], "nowhere")),
     ["levels/campaign.json", "lands[1]", "nowhere"]),
    ("a map of a picture that is none", GAME, edit("maps/campaign.json", setitem(["sections", 1], "nowhere")),
     ["maps/campaign.json", "sections[1]", "nowhere"]),
    ("a store that is none", GAME, edit("settings.json", setitem(["whichStore"], "Googl")),
     ["settings.json", "whichStore", '"Googl" is none of Amazon, Google, IOS']),
    ("a region that is none", GAME, edit("settings.json", setitem(["region"], "Asia")), ["settings.json", "region", "Asia"]),
    ("a video's length that is no number", GAME, edit("settings.json", setitem(["video_seconds"], {})),
     ["settings.json", "video_seconds", "must be a number"]),
    ("a time site that is no text, which playtest overrides", GAME, edit("settings.json", setitem(["time_url"], {})),
     ["settings.json", "time_url", "must be a text"]),
    ("a port out of range", GAME, edit("settings.json", setitem(["local_server_port"], 70000)),
     ["settings.json", "local_server_port", "from 1 to 65535"]),
    ("a wait below 0 seconds", GAME, edit("settings.json", setitem(["opponent_timeout"], -1)),
     ["settings.json", "opponent_timeout", "above 0"]),
    ("a level to edit that is none", GAME, edit("settings.json", setitem(["editLevel"], 999)),
     ["settings.json", "editLevel", "level's number"]),
    ("a cipher key of the wrong length, which the saves need first", GAME,
     edit("settings.json", setitem(["cipher_key"], "short")), ["settings.json", "cipher_key", "32 bytes"]),
    ("a setting left out", GAME, edit("settings.json", delitem(["game_server_host"])),
     ["settings.json", "game_server_host"]),
    ("a setting that the game does not know", GAME, edit("settings.json", setitem(["whichstore"], "Google")),
     ["settings.json", "whichstore", "is not a setting"]),
    ("a camp over its triangles", ART,
     edit("models/camps/Giants_1.json", lambda model: model["parts"].append({"sphere": 1, "sides": 64, "rings": 32, "color": "#808080"})),
     ["models/camps/Giants_1.json", "triangles"]),
    ("a shared part without the default of a colour that it names", ART,
     edit("models/building/bailey.json", lambda model: model["palette"].pop("paving")),
     ["models/building/bailey.json", "paving"]),
]


# The cases that the game itself starts on too, as a player would.
GAME_ITSELF = {"a castle that names no model", "a key given twice in a troop", "a store that is none"}


def run_check(install):
    result = subprocess.run([install / "bin/content", "check"], capture_output=True, text=True, timeout=120)
    errors = [line[len("error: "):] for line in result.stderr.splitlines() if line.startswith("error: ")]
    return result.returncode != 0, errors


def run_start(install, saves):
    """The message with which the game's start refuses, or None if it starts."""
    result = subprocess.run([install / "bin/playtest", "--saves", saves], input="launch\nwait 0.5\nquit\n",
                            capture_output=True, text=True, timeout=120)
    answers = [json.loads(line) for line in result.stdout.splitlines() if line.startswith("{")]
    if answers and not answers[0]["ok"]:
        return answers[0]["error"], True
    if result.returncode != 0 and not answers:
        errors = [line[len("error: "):] for line in result.stderr.splitlines() if line.startswith("error: ")]
        return (errors[-1] if errors else result.stderr), False
    return None, bool(answers)


def run_game(install, saves):
    """The game itself, where no desktop can show its message box: its status and what it said on standard error."""
    environment = dict(os.environ, SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
    result = subprocess.run([install / "bin/musterfield", "--saves", saves], capture_output=True, text=True,
                            timeout=60, env=environment)
    return result.returncode, result.stderr


def make_install(bin_folder, root):
    """A folder laid out as the build's, so that the programs in it read the data beside them."""
    (root / "bin").mkdir()
    for program in ("content", "playtest", "musterfield"):
        source = bin_folder / program
        try:
            os.link(source, root / "bin" / program)
        except OSError:
            shutil.copy2(source, root / "bin" / program)
    os.symlink((bin_folder / "../assets").resolve(), root / "assets")
    return (bin_folder / "../data").resolve()


def main():
    bin_folder = Path(sys.argv[1]).resolve()
    report = "--report" in sys.argv
    failures = []
    counts = {"check": 0, "start": 0, "both_same": 0}
    with tempfile.TemporaryDirectory() as folder:
        install = Path(folder)
        # The passes that the starts remember stay out of the user's cache.
        os.environ["XDG_CACHE_HOME"] = str(install / "cache")
        data = make_install(bin_folder, install)
        for name, refuser, breakage, words in CASES:
            shutil.rmtree(install / "data", ignore_errors=True)
            shutil.copytree(data, install / "data", symlinks=False)
            breakage(install / "data")
            saves = tempfile.mkdtemp(dir=folder)
            check_refuses, errors = run_check(install)
            start_error, answered = run_start(install, saves)
            counts["check"] += check_refuses
            counts["start"] += start_error is not None
            same = start_error is not None and start_error in errors
            counts["both_same"] += same
            problems = []
            if not check_refuses:
                problems.append("content check passes it")
            repeated = sorted({error for error in errors if errors.count(error) > 1})
            if repeated:
                problems.append(f"content check says more than once: {repeated!r}")
            if refuser == GAME:
                if start_error is None:
                    problems.append("the game starts")
                elif not answered:
                    problems.append("playtest stops before it can answer launch: " + start_error)
                elif not same:
                    problems.append(f"the game says {start_error!r}, content check {errors!r}")
                missing = [word for word in words if start_error is None or word not in start_error]
                if missing:
                    problems.append(f"the message lacks {missing}")
            else:
                if start_error is not None:
                    problems.append("the game refuses an artist's budget: " + start_error)
                if not any(all(word in error for word in words) for error in errors):
                    problems.append(f"content check does not name {words}: {errors!r}")
            if refuser == GAME and start_error is not None and name in GAME_ITSELF:
                status, said = run_game(install, saves)
                if status != 1 or "error: " + start_error not in said:
                    problems.append(f"musterfield ends with status {status} and says {said!r}")
            mark = "ok  " if not problems else "FAIL"
            print(f"{mark} {name}: check {'refuses' if check_refuses else 'passes'}, "
                  f"start {'refuses' if start_error else 'starts'}"
                  f"{': ' + start_error if start_error else ''}")
            for problem in problems:
                print("       " + problem)
            if problems:
                failures.append(name)
    print(f"{len(CASES)} breakages: content check refuses {counts['check']}, the game's start refuses "
          f"{counts['start']}, both with the same message {counts['both_same']}")
    return 0 if report or not failures else 1


if __name__ == "__main__":
    sys.exit(main())
