#!/usr/bin/env python3
"""Sweeps the sickle and the seeds over a row of five plots with the mouse, in the real game on a virtual display, at
the pace of a hand and faster, and fails unless every sweep acts on every plot.

Usage: sweeps.py GAME PLAYTEST
The display's number is the first free one from CLOVER_TEST_DISPLAY on, or from 99.
"""
import json
import math
import os
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time

SIZE = (1280, 720)
PLOTS = range(1, 6)
# Five ripe plots of wheat in a row, and a silo with room for all that they give.
SAVE = f"""set IsTutorial 1
set stepTutorial 10
set IsFirtOpen 1
set LevelGame 5
set Coin 1000
set isNewUnlock_harbor 1
set MaxStoreSilo 2000
set FirstGame 1
set TotalObject {len(PLOTS)}
""" + "".join(f"""set TypeObject{plot} 0
set AreaX{plot} 2
set AreaY{plot} {2 * plot - 4}
set Seed:{plot} "Wheat"
set timeisComplete{plot}Wheat 1
""" for plot in PLOTS)
# Where everything is once the farm has been restored, after a tap on the first plot while it is ripe, after a sweep,
# and after a tap on it while it is bare.
SURVEY = """until Btn_Shop_Click
wait 6
see
tap building:1
wait 1.5
see
drag ItemDrag building:1 building:5
wait 2.5
see
tap building:1
wait 1.5
see
"""
# Mouse reports a second, as a common mouse sends them.
REPORTS_PER_SECOND = 125
# Pixels a second: a hand's sweep, a brisk one, a fast one and a flick.
SWEEPS = [("sickle", 1000), ("seeds", 10000), ("sickle", 3000), ("seeds", 6000)]
WHEAT_SECONDS = 20
WHEAT_YIELD = 2


def playtest(program, save, script):
    """The answers of the play script that print, one object a line."""
    run = subprocess.run([program, "--variant", "Farm", "--size", "x".join(map(str, SIZE)), "--save", save],
                         input=script, capture_output=True, text=True, check=True)
    return [json.loads(line) for line in run.stdout.splitlines()]


def centres(answer, name):
    """The middles of the visible objects with this name, in pixels from the top left, lowest on the screen first: so
    the plots from the first of the row, and the entries of the picker, which stand in one line, in their order."""
    found = [(o["box"][0] + o["box"][2] / 2, o["box"][1] + o["box"][3] / 2) for o in answer["objects"] if o["name"] == name]
    return sorted(found, key=lambda centre: (-centre[1], centre[0]))


def path(points, speed):
    """The places that the mouse reports on the way through `points`: every point itself, and steps between them."""
    step = speed / REPORTS_PER_SECOND
    places = [points[0]]
    for start, end in zip(points, points[1:]):
        count = max(1, math.ceil(math.dist(start, end) / step))
        places += [(start[0] + (end[0] - start[0]) * k / count, start[1] + (end[1] - start[1]) * k / count)
                   for k in range(1, count + 1)]
    return places


class Farm:
    """The real game in its window, the mouse that plays it, and the store that it keeps."""

    def __init__(self, game, save, framebuffer):
        self.save = save
        self.framebuffer = framebuffer
        self.process = subprocess.Popen(
            [game, "--variant", "Farm", "--size", "x".join(map(str, SIZE)), "--save", save],
            env=dict(os.environ, ASAN_OPTIONS="detect_leaks=0", SDL_VIDEODRIVER="x11", ALSOFT_DRIVERS="null"))

    def await_farm(self):
        grass, cream = bytes.fromhex("44cb8c"), bytes.fromhex("dff6ff")
        deadline = time.monotonic() + 60
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                sys.exit("The game ended before it drew the farm.")
            picture = open(self.framebuffer, "rb").read()
            if picture.count(grass) > 150000 and picture.count(cream) > 4000:
                # The buildings are placed a second after the farm appears, and the camera settles.
                time.sleep(6)
                return
            time.sleep(0.5)
        sys.exit("No farm was drawn.")

    @staticmethod
    def mouse(*commands):
        subprocess.run(["xdotool", *map(str, commands)], check=True)

    def tap(self, place):
        self.mouse("mousemove", round(place[0]), round(place[1]), "sleep", 0.1, "click", 1)
        time.sleep(1.5)

    def sweep(self, places):
        commands = ["mousemove", round(places[0][0]), round(places[0][1]), "sleep", 0.2, "mousedown", 1]
        for x, y in places[1:]:
            commands += ["mousemove", round(x), round(y), "sleep", 1 / REPORTS_PER_SECOND]
        self.mouse(*commands, "mouseup", 1)
        time.sleep(0.5)

    def plots(self):
        """The seed of each plot, and the wheat in the silo, as the game has stored them."""
        store = sqlite3.connect(f"file:{self.save}/save.db?mode=ro", uri=True)
        values = dict(store.execute("SELECT key, value FROM prefs"))
        store.close()
        return [values.get(f"Seed:{plot}") for plot in PLOTS], values.get("totalProductWheat", 0)

    def quit(self):
        self.process.send_signal(signal.SIGTERM)
        self.process.wait(30)


def main(game, program, folder):
    save = os.path.join(folder, "save")
    playtest(program, save, SAVE + "until Btn_Shop_Click\nquit\n")
    survey = os.path.join(folder, "survey")
    shutil.copytree(save, survey)
    opening, ripe, after, bare = [answer for answer in playtest(program, survey, SURVEY) if "objects" in answer]
    first = centres(opening, "Land")[0]
    # Over a ripe plot the picker offers the sickle alone, and over a bare one the seeds, wheat first.
    tools = {"sickle": centres(ripe, "ItemDrag")[0], "seeds": centres(bare, "ItemDrag")[0]}
    row = centres(ripe, "Land")
    again = centres(after, "Land")[0]

    farm = Farm(game, save, os.path.join(folder, "Xvfb_screen0"))
    faults = []
    try:
        farm.await_farm()
        farm.tap(first)
        for number, (tool, speed) in enumerate(SWEEPS):
            if number > 0:
                farm.tap(again)
            wheat = farm.plots()[1]
            farm.sweep(path([tools[tool], *row], speed))
            now, gathered = farm.plots()
            missed = [plot for plot, seed in zip(PLOTS, now) if seed != ("" if tool == "sickle" else "Wheat")]
            print(f"The {tool} at {speed} pixels a second: plots {missed or 'none'} left, {gathered - wheat} wheat.")
            # A plot that the seeds missed is bare after the sickle too, and only the silo tells.
            if missed or (tool == "sickle" and gathered - wheat != WHEAT_YIELD * len(PLOTS)):
                faults.append(f"the {tool} at {speed} pixels a second missed plots {missed}, or gave too little")
            if tool == "seeds" and number + 1 < len(SWEEPS):
                time.sleep(WHEAT_SECONDS + 1)
    finally:
        farm.quit()
    if faults:
        sys.exit("A sweep missed a plot on its path: " + "; ".join(faults) + ".")


if __name__ == "__main__":
    if len(sys.argv) == 3:
        with tempfile.TemporaryDirectory() as folder:
            display = os.environ.get("CLOVER_TEST_DISPLAY", "99")
            server = f"-screen 0 {SIZE[0]}x{SIZE[1]}x24 -fbdir {folder}"
            command = ["xvfb-run", "--auto-servernum", f"--server-num={display}", f"--server-args={server}"]
            sys.exit(subprocess.run([*command, sys.executable, *sys.argv, folder]).returncode)
    main(*sys.argv[1:])
