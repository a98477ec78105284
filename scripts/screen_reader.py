#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Zendrix developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The game as a screen reader meets it over AT-SPI (run by scripts/screen-reader.sh).

Starts the game, deals with Ctrl+N and checks the accessible tree: the board named and focused,
saying its five sticks; one button per card in the hand, saying its place and its shape; each
counter one label with its value; nothing hidden in the tree; the changes announced. With
--whole-game it then plays a whole game from the words alone: it reads the board's and the cards'
descriptions, works out a move, sends the keys with xdotool, steers the keyboard target by what
the board says, and prints every announcement as a reader would speak it. With --orca FILE the
screen reader Orca runs beside it (where installed), its log goes to FILE and what it spoke is
printed at the end.
"""

import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM, SETTINGS = sys.argv[1], sys.argv[2]
WHOLE_GAME = "--whole-game" in sys.argv[3:]
ORCA_LOG = sys.argv[sys.argv.index("--orca") + 1] if "--orca" in sys.argv[3:] else None
VERBOSE = WHOLE_GAME or "--verbose" in sys.argv[3:]

STICK = re.compile(r"Stick (\d+)(?:, [^:]*)?: (lying|upright) from column (\d+), row (\d+) to column (\d+), row (\d+)")
TARGET = re.compile(r"Target: (lying|upright) from column (\d+), row (\d+) to column (\d+), row (\d+)(, where the stick cannot go)?")
CARD = re.compile(r"Your card (\d+) of (\d+)")
YOUR_TURN = "Select a stick to move or match a shape."
GAME_OVER = ("You're so good!", "OH BABY! OH BABY!")

announcements = []
failures = []


def say(kind, text):
    announcements.append((kind, text))
    if VERBOSE:
        print(f"  [{kind}] {text}", flush=True)


def on_event(event):
    try:
        source = event.source
        if event.type.startswith("object:property-change:accessible-name"):
            say("name", source.name)
        elif event.type.startswith("object:property-change:accessible-description"):
            say("description", f"{source.name}: {source.description}")
        elif event.type.startswith("focus"):
            say("focus", f"{source.name}, {source.getRoleName()}. {source.description}")
    except Exception:  # an object gone before its event was read
        pass


def pump(seconds):
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while True:
        while context.pending():
            context.iteration(False)
        if time.monotonic() >= end:
            return
        time.sleep(0.02)


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        found = condition()
        if found:
            return found
    raise SystemExit(f"FAIL: {what} did not come within {seconds} s")


def check(condition, what):
    if not condition:
        failures.append(what)
        print(f"FAIL: {what}", flush=True)


def key(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.15)


def find_application():
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and "zendrix" in (application.name or "").lower():
            return application
    return None


def descendants(root, menus=False):
    """Every object below root; of the menu bar only its titles."""
    found = []
    for child in root:
        if child is None:
            continue
        found.append(child)
        if menus or child.getRole() != pyatspi.ROLE_MENU_BAR:
            found.extend(descendants(child))
        else:
            found.extend(c for c in child if c is not None)
    return found


def main_window(application):
    for window in application:
        if window is not None and window.name == "Zendrix" and window.getRole() == pyatspi.ROLE_FRAME:
            return window
    return None


def board(window):
    return next(o for o in descendants(window) if o.getRole() == pyatspi.ROLE_CANVAS and o.name == "Board")


def labelled(window, description):
    return next(o for o in descendants(window) if o.getRole() == pyatspi.ROLE_LABEL and o.description == description)


def cards(window):
    """(slot, description, playable) of each card in the row."""
    row = []
    for o in descendants(window):
        match = CARD.fullmatch(o.name or "")
        if o.getRole() == pyatspi.ROLE_PUSH_BUTTON and match:
            row.append((int(match.group(1)) - 1, o.description, o.getState().contains(pyatspi.STATE_SENSITIVE)))
    return sorted(row)


# ---- Figures in words -------------------------------------------------------------------------

def sticks_of(words):
    """{number: ((x1, y1), (x2, y2))} in grid points, from a board's or a card's words."""
    sticks = {}
    for number, _, c1, r1, c2, r2 in STICK.findall(words):
        sticks.setdefault(int(number), ((int(c1), int(r1)), (int(c2), int(r2))))
    return sticks


def normal(segments):
    xs = [p[0] for s in segments for p in s]
    ys = [p[1] for s in segments for p in s]
    dx, dy = min(xs), min(ys)
    return frozenset(tuple(sorted(((a - dx, b - dy), (c - dx, d - dy)))) for (a, b), (c, d) in segments)


def transformed(segments, point):
    return [tuple(sorted((point(*a), point(*b)))) for a, b in segments]


TURN = lambda x, y: (-y, x)          # a quarter turn clockwise on a board whose rows go down
LEFT_RIGHT = lambda x, y: (-x, y)    # H-flip
ORIENTATIONS = [[], ["r"], ["r", "r"], ["r", "r", "r"], ["h"], ["h", "r"], ["h", "r", "r"], ["h", "r", "r", "r"]]


def oriented(segments, keys):
    for k in keys:
        segments = transformed(segments, TURN if k == "r" else LEFT_RIGHT)
    return segments


def connected(segments):
    ends = {}
    for i, (a, b) in enumerate(segments):
        ends.setdefault(a, set()).add(i)
        ends.setdefault(b, set()).add(i)
    seen, todo = {0}, [0]
    while todo:
        i = todo.pop()
        for point in segments[i]:
            for j in ends[point]:
                if j not in seen:
                    seen.add(j)
                    todo.append(j)
    return len(seen) == len(segments)


def places():
    for x in range(1, 12):
        for y in range(1, 12):
            if x < 11:
                yield ((x, y), (x + 1, y))
            if y < 11:
                yield ((x, y), (x, y + 1))


def matching(segments, shapes):
    for keys in ORIENTATIONS:
        shape = normal(oriented(segments, keys))
        for slot, card in shapes:
            if shape == card:
                return keys, slot
    return None


def plan(sticks, shapes, may_move):
    """(stick number or None, place or None, orientation keys, card slot or None) to play."""
    figure = [sticks[n] for n in sorted(sticks)]
    found = matching(figure, shapes)
    if found:
        return None, None, found[0], found[1]
    if not may_move:
        return None, None, [], None
    taken = set(figure)
    moves = []
    for number in sorted(sticks):
        rest = [s for n, s in sticks.items() if n != number]
        for place in places():
            if place in taken or not connected(rest + [place]):
                continue
            found = matching(rest + [place], shapes)
            if found:
                return number, place, found[0], found[1]
            moves.append((number, place))
    number, place = moves[0]
    return number, place, [], None


# ---- Playing by ear ---------------------------------------------------------------------------

def target_of(words, sticks, number):
    match = TARGET.search(words)
    if not match:  # no target said: it stands on the stick's own place
        return sticks[number], False
    _, c1, r1, c2, r2, refused = match.groups()
    return ((int(c1), int(r1)), (int(c2), int(r2))), bool(refused)


def move_stick(window, number, place):
    """Selects the stick by Tab, steers the target by the arrows and Space as the board tells
    where it is, and places it with Enter. False when the board refuses the place."""
    the_board = board(window)
    for _ in range(6):
        if the_board.description.startswith(f"Stick {number}, selected"):
            break
        key("Tab")
    sticks = sticks_of(the_board.description)
    for _ in range(30):
        at, refused = target_of(the_board.description, sticks, number)
        if at == place:
            break
        upright = at[0][0] == at[1][0]
        wanted_upright = place[0][0] == place[1][0]
        if upright != wanted_upright:
            key("space")
            continue
        (x, y), (wx, wy) = at[0], place[0]
        key("Right" if wx > x else "Left" if wx < x else "Down" if wy > y else "Up")
    at, refused = target_of(the_board.description, sticks, number)
    if at != place or refused:
        key("Escape")
        return False
    key("Return")
    return not the_board.description.startswith(f"Stick {number}, selected")


def our_turn(window):
    comment = labelled(window, "Comments").name
    if any(comment.startswith(over) for over in GAME_OVER):
        return "over"
    row = cards(window)
    if comment.endswith(YOUR_TURN) and row and all(playable for _, _, playable in row):
        return "turn"
    return None


def play_turn(window):
    the_board = board(window)
    sticks = sticks_of(the_board.description)
    shapes = [(slot, normal(list(sticks_of(words).values()))) for slot, words, _ in cards(window)]
    number, place, keys, slot = plan(sticks, shapes, True)
    if number is not None and not move_stick(window, number, place):
        return f"the board refused stick {number} at {place}"
    if slot is None:
        if number is None:  # the figure matches nothing and no place was tried
            return "no move found"
        key("p")
        return "passed"
    key(*keys)
    key(str((slot + 1) % 10))
    return f"played card {slot + 1}" + (f" after moving stick {number}" if number else "") + \
        (f" and pressing {' '.join(keys)}" if keys else "")


def whole_game(window):
    turns = 0
    while True:
        state = wait_for(lambda: our_turn(window), 60, "the player's turn")
        if state == "over":
            break
        turns += 1
        print(f"turn {turns}: {play_turn(window)}", flush=True)
        pump(1.0)
        if turns > 200:
            raise SystemExit("FAIL: the game did not end in 200 turns")
    comment = labelled(window, "Comments").name
    print(f"the game ended after {turns} turns: {comment}", flush=True)
    check(any(text.startswith(over) for kind, text in announcements for over in GAME_OVER), "the end was announced")


# ---- The tree after a deal --------------------------------------------------------------------

def check_windows(application):
    """Only the windows on screen are in the tree: the splash has gone with its window."""
    hidden = [w.name or w.getRoleName() for w in application
              if w is not None and not w.getState().contains(pyatspi.STATE_SHOWING)]
    check(not hidden, f"no window off screen in the tree: {hidden}")


def check_tree(window):
    the_board = board(window)
    check(the_board.getState().contains(pyatspi.STATE_FOCUSED), "the board has the focus")
    check(the_board.description.startswith("No stick is selected. Stick 1: "), "the board says its figure")
    check(sorted(sticks_of(the_board.description)) == [1, 2, 3, 4, 5], "the board says five sticks")
    row = cards(window)
    check([slot for slot, _, _ in row] == [0, 1, 2, 3, 4], f"five cards in the tree, not {len(row)}")
    for slot, words, playable in row:
        check(len(sticks_of(words)) == 5 and playable, f"card {slot + 1} says its five sticks and can be pressed")
    names = [o.name for o in descendants(window)]
    for counter in ("In deck: 45", "Your hand: 5", "My hand: 5", "Discards: 0"):
        check(counter in names, f"the counter {counter!r}")
    check(not any(n.startswith("In deck..") for n in names), "the counters' captions are said with their counts")
    hidden = [o.name or o.getRoleName() for o in descendants(window) if not o.getState().contains(pyatspi.STATE_SHOWING)]
    check(not hidden, f"nothing hidden in the tree: {hidden}")
    check(any(kind == "name" and text == YOUR_TURN for kind, text in announcements),
          "the comment line's new text is announced")
    check(any(kind == "focus" and text.startswith("Board,") for kind, text in announcements)
          or the_board.getState().contains(pyatspi.STATE_FOCUSED), "the board's focus")


def check_speech():
    """Speech Dispatcher, which Orca speaks through, answers (it starts on the first call)."""
    try:
        import speechd
    except ImportError:
        raise SystemExit("FAIL: speech cannot start: python3-speechd is missing (apt-get install orca)")
    try:
        client = speechd.SSIPClient("zendrix-screen-reader")
        client.close()
    except Exception as problem:  # the dispatcher did not start or does not answer
        raise SystemExit(f"FAIL: speech cannot start: Speech Dispatcher does not answer ({problem})")


def start_orca():
    if not ORCA_LOG:
        return None
    check_speech()
    try:
        orca = subprocess.Popen(["orca", "--replace", f"--debug-file={ORCA_LOG}"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    except OSError as problem:
        raise SystemExit(f"FAIL: Orca cannot start: {problem.strerror} (apt-get install orca)")
    pump(4.0)  # Orca registers its listeners before the game starts
    if orca.poll() is not None:
        raise SystemExit(f"FAIL: Orca stopped at its start with exit code {orca.returncode}; its log is {ORCA_LOG}")
    return orca


def print_orca_speech():
    if not ORCA_LOG:
        return
    try:
        with open(ORCA_LOG, encoding="utf-8", errors="replace") as log:
            spoken = [line.split("SPEECH OUTPUT: ", 1)[1].rstrip() for line in log if "SPEECH OUTPUT: " in line]
    except OSError as problem:
        raise SystemExit(f"FAIL: Orca wrote no log to {ORCA_LOG}: {problem.strerror}")
    print(f"Orca spoke {len(spoken)} times:")
    for line in spoken:
        print(f"  ORCA {line}")
    if not spoken:
        raise SystemExit(f"FAIL: Orca said nothing: speech did not start; its log is {ORCA_LOG}")
    check(not any("notification" in line.lower() for line in spoken), "no announcement is said as a notification")


def main():
    orca = start_orca()
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-name",
                                           "object:property-change:accessible-description", "focus:")
    game = subprocess.Popen([PROGRAM, "--settings", SETTINGS], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        application = wait_for(find_application, 20, "the game on the accessibility bus")
        window = wait_for(lambda: main_window(application), 20, "the main window")
        subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Zendrix$", "windowactivate", "--sync"],
                       check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        pump(0.5)
        key("ctrl+n")
        wait_for(lambda: our_turn(window) == "turn", 20, "the deal")
        check_tree(window)
        check_windows(application)
        if WHOLE_GAME:
            whole_game(window)
    finally:
        game.terminate()
        game.wait(10)
        if orca:
            orca.terminate()
            orca.wait(10)
    print_orca_speech()
    if failures:
        raise SystemExit(f"{len(failures)} checks failed")
    print("ok: the tree after a deal" + (" and a whole game by ear" if WHOLE_GAME else ""))


main()
