#!/usr/bin/env python3
"""The whole game played through its real window, as a player plays it: only key presses,
mouse moves and clicks (xdotool), checked only from outside the game: pictures of its window
taken from the X server, its save file read with SQLite, and the state it writes on exit.

  play_through.py --vorn build/src/app/vorn --out DIR [--scene FILE] [--until purchase]

First launch on a fresh save: the consent panel, the main menu, the shop and back, play through
the loading screen; along the streets (and on a web) to the nearest arena; the fight until
"Mission Passed" and the money rises; the menu again (settings, MENU), a rewarded video if the
money is short of the cheapest suit, the suit bought and worn in play; the window closed. Then a
second launch must show the suit worn and the balance as it was. Each step re-reads the screen
until what it waits for shows, or fails naming the step. On failure the pictures and the log
stay in DIR; on success DIR is emptied."""
import argparse
import json
import math
import pathlib
import shutil
import sqlite3
import sys
import time

sys.dont_write_bytecode = True  # nothing written into the source tree
sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import city_map  # noqa: E402
import screen as ui  # noqa: E402
import xsession  # noqa: E402

WIDTH, HEIGHT = 960, 540
FPS = 20           # the window's fixed frame time: 1/20 s a frame
SEED = 1
STARTING_BALANCE = 990  # the money counter's text in the scene
# The main colour of each suit the test may buy, as lit in the street, and of the hero's own.
SUIT_COLOURS = {"Crimson": (150, 20, 25)}
CLASSIC_BLUE = (30, 45, 150)


class StepFailed(Exception):
    pass


class Player:
    def __init__(self, args):
        self.args = args
        self.out = pathlib.Path(args.out)
        if self.out.exists():
            shutil.rmtree(self.out)
        self.out.mkdir(parents=True)
        self.save_dir = self.out / "save"
        self.log_path = self.out / "game.log"
        self.display = xsession.Display(WIDTH, HEIGHT)
        self.game = None
        self.step_name = "start"
        self.shots = 0
        self.city = city_map.CityMap()
        self.shop_items = shop_items()
        self.started = time.monotonic()

    # --- the game's process ---
    def launch(self, dump):
        argv = [self.args.vorn, "--save-dir", str(self.save_dir), "--seed", str(SEED), "--fps", str(FPS),
                "--size", "%dx%d" % (WIDTH, HEIGHT), "--dump", str(dump)]
        if self.args.scene:
            argv += ["--scene", self.args.scene]
        self.game = xsession.Game(self.display, argv, self.log_path)
        self.dump = dump
        self.window = self.game.wait_window(60)

    def close(self, dump):
        code = self.game.close_window(30)
        self.game.kill()
        if code != 0:
            self.fail("the game ended with exit code %d after its window was closed" % code)
        try:
            return json.loads(pathlib.Path(dump).read_text())
        except (OSError, ValueError) as e:
            self.fail("no state written on exit (--dump): %s" % e)

    # --- looking and pressing ---
    def look(self, tag=None):
        self.last = self.display.grab(self.window)
        if tag:
            self.keep(tag)
        return ui.Screen(self.last)

    def keep(self, tag):
        self.shots += 1
        xsession.save_png(self.last, self.out / ("%02d-%s.png" % (self.shots, tag)))

    def click(self, p):
        s = WIDTH / 1920.0
        self.display.xdotool("mousemove", "--window", self.window, int(p[0] * s), int(p[1] * s), "click", 1)

    def key(self, name):
        self.display.xdotool("key", name)

    def hold(self, keys):
        for k in keys:
            self.display.xdotool("keydown", k)

    def let_go(self, keys):
        for k in keys:
            self.display.xdotool("keyup", k)

    def wait_for(self, what, test, timeout, tag, every=0.25, retry=None, wants_ad=False):
        """Re-reads the screen until test(screen) holds; `retry` is pressed again now and then."""
        deadline = time.monotonic() + timeout
        last_retry = time.monotonic()
        if retry:
            retry()
        while True:
            scr = self.look()
            if test(scr):
                self.keep(tag)
                return scr
            if not wants_ad and self.close_interstitial(scr):
                continue
            if self.game.proc.poll() is not None:
                self.keep(tag + "-gone")
                self.fail("the game ended (exit code %d) while waiting for %s" % (self.game.proc.returncode, what))
            if time.monotonic() > deadline:
                self.keep(tag + "-timeout")
                self.fail("%s did not show within %d s" % (what, timeout))
            if retry and time.monotonic() - last_retry > 4:
                retry()
                last_retry = time.monotonic()
            time.sleep(every)

    def keep_state(self):
        """After a failure, the game's state as it stood, written as its window closes."""
        if not self.game or self.game.proc.poll() is not None or self.game.window is None:
            return
        try:
            self.game.close_window(30)
            print("e2e: the game's state at the failure: %s" % self.dump, flush=True)
        except (RuntimeError, OSError) as e:
            print("e2e: no state kept at the failure: %s" % e, flush=True)

    def fail(self, message):
        raise StepFailed("step '%s' failed: %s" % (self.step_name, message))

    def step(self, name):
        self.step_name = name
        print("e2e: %6.1f s  %s" % (time.monotonic() - self.started, name), flush=True)

    # --- the save file ---
    def saved(self):
        db = self.save_dir / "vorn.db"
        if not db.exists():
            return {}
        con = sqlite3.connect("file:%s?mode=ro" % db, uri=True, timeout=5)
        try:
            return {k: (v == "1" if kind == 1 else v) for k, kind, v in con.execute("SELECT key, kind, value FROM save_keys")}
        finally:
            con.close()

    def money(self):
        v = self.saved().get("money")
        return int(v) if v is not None else None

    def money_or_start(self):
        """The saved balance; before anything is saved, the first launch's (the counter's text)."""
        m = self.money()
        return STARTING_BALANCE if m is None else m

    # --- ads that come on their own ---
    def close_interstitial(self, scr):
        if scr.ad() == "interstitial":
            self.keep("interstitial")
            self.click(ui.AD_CLOSE)
            time.sleep(0.5)
            return True
        return False

    def wait_play(self, tag, timeout=60):
        return self.wait_for("the game in play (HUD)", ui.Screen.in_play, timeout, tag)

    # --- the steps ---
    def first_launch(self, play=True):
        self.step("first launch: the consent panel")
        self.launch(self.out / "dump-1.json")
        self.wait_for("the consent panel", ui.Screen.consent, 60, "consent")
        self.step("accept the consent")
        self.wait_for("the main menu", ui.Screen.main_menu, 30, "menu", retry=lambda: self.click(ui.ACCEPT))
        self.step("open the shop and go back")
        self.open_shop()
        self.wait_for("the main menu again", ui.Screen.main_menu, 30, "menu-again", retry=lambda: self.click(ui.SHOP_BACK))
        if not play:
            return
        self.step("play: the loading screen")
        self.wait_for("the loading screen", lambda s: s.loading() or s.in_play(), 30, "loading",
                      retry=lambda: self.click(ui.PLAY))
        self.wait_play("play")
        # The overlay's badge sits over the middle of the mission banner: H makes it a small mark.
        self.key("h")

    def open_shop(self):
        return self.wait_for("the shop", ui.Screen.shop, 30, "shop",
                             retry=lambda: self.click(ui.SHOP))

    def where(self, prior, heading):
        """The hero's position and the camera's heading from the minimap, or None."""
        dots = self.look().arena_dots()
        if not dots:
            return None
        hero, heading, res, names = city_map.locate(self.city, dots, prior, heading)
        return hero, heading, res, names, dots

    def walk_to_arena(self):
        self.step("walk and swing to the nearest arena")
        fix = self.where((0.0, 0.0), 0.0)
        if not fix:
            self.keep("no-map")
            self.fail("no arena dots on the minimap")
        hero, heading, res, names, _ = fix
        target = min(set(names), key=lambda n: math.dist(hero, self.city.places[n]))
        print("e2e:          arenas %s; the nearest is %s" % (sorted(set(names)), target), flush=True)
        route = self.city.route(hero, target)
        swung = replan = False
        held = []
        # A slow machine slows the game's clock, not the test's: the walk fails only once it stops
        # getting nearer (a minute without 2 m less to go), or at the end of a long bound.
        deadline = time.monotonic() + 240
        kept = nearer_at = time.monotonic()
        last_seen = hero
        nearest = way_left(hero, route)
        try:
            while route:
                now = time.monotonic()
                if now > deadline or now - nearer_at > 60:
                    self.keep("lost")
                    self.fail("did not reach %s: %s (last seen at %.0f, %.0f)"
                              % (target, "no nearer for 60 s" if now <= deadline else "not within 240 s", *hero))
                fix = self.where(hero, heading)
                if fix is None:
                    scr = ui.Screen(self.last)
                    if not self.close_interstitial(scr):
                        time.sleep(0.2)
                    continue
                hero, heading, res, names, dots = fix
                if replan:  # the swing carried the hero along (or not): the way on from where it landed
                    route = self.city.route(hero, target)
                    replan = False
                if time.monotonic() - kept > 3:
                    self.keep("walk-%.0f-%.0f" % hero)
                    kept = time.monotonic()
                    if math.dist(hero, last_seen) < 1.5:  # held up (a car, a wall): a new way, and a hop
                        route = self.city.route(hero, target)
                        self.key("space")
                    last_seen = hero
                left = way_left(hero, route)
                if left < nearest - 2:
                    nearest, nearer_at = left, time.monotonic()
                arena = math.dist(hero, self.city.places[target])
                if arena < 5 or (len(dots) == 1 and not dots[0][1] and math.hypot(*dots[0][0]) < 12):
                    break  # inside: the other arenas hide as its fight begins
                goal = route[0]
                last = len(route) == 1
                gap = math.dist(hero, goal)
                if gap < (3.0 if last else 4.0):
                    route.pop(0)
                    continue
                v = ((goal[0] - hero[0]) / gap, (goal[1] - hero[1]) / gap)
                want = movement_keys(city_map.to_camera(v, heading))
                if not swung and not last and gap > 45:
                    self.let_go(held)
                    held = self.swing(want)
                    swung = replan = True
                    continue
                if want != held:
                    self.let_go([k for k in held if k not in want])
                    self.hold([k for k in want if k not in held])
                    held = want
                time.sleep(0.1)
        finally:
            self.let_go(held)
        self.target = target
        self.keep("arena-reached")

    def swing(self, keys):
        """A jump and a swing on a web along the street, the walking keys held the while."""
        self.hold(keys)
        time.sleep(0.3)
        self.hold(["space"])
        time.sleep(0.05)
        self.hold(["Shift_L"])
        time.sleep(0.2)
        self.let_go(["space"])
        time.sleep(0.5)
        up = self.look("swing").swinging()
        print("e2e:          a swing: %s" % ("in the air" if up else "did not leave the ground"), flush=True)
        time.sleep(0.8)
        self.let_go(["Shift_L"])
        time.sleep(0.8)
        return keys

    def fight(self):
        self.step("fight the gang until \"Mission Passed\"")
        before = self.money_or_start()
        counter = ui.Screen(self.last).money_digits()
        self.beat_the_gang(before)
        scr = self.wait_for("the banner's words", lambda s: s.banner() > 0.9 and s.banner_text_width() > 0, 10,
                            "mission-passed")
        width = scr.banner_text_width()
        # "Mission Passed" is shorter than "Fight the Enemies", the countdown's words far longer.
        if not 0.6 * self.entry_width < width < 0.95 * self.entry_width:
            self.fail("the banner's words are %d px wide against the entry's %d: not \"Mission Passed\""
                      % (width, self.entry_width))
        self.step("the money counter rises")
        # The won arena pays while the hero stays in it, until it removes itself (its dot goes).
        self.wait_for("the won arena to go from the minimap", lambda s: not any(
            not rim and math.hypot(*rel) < 15 for rel, rim in s.arena_dots() or []), 20, "arena-gone")
        self.earned = self.money()
        print("e2e:          balance %d -> %d" % (before, self.earned), flush=True)
        if self.earned <= before:
            self.fail("the saved balance did not rise (%d -> %d)" % (before, self.earned))
        shown = self.look("money").money_digits()
        if len(counter ^ shown) < 0.1 * max(len(counter), 1):
            self.fail("the money counter on screen did not change from the fight's start")

    def beat_the_gang(self, before):
        """Blows until the arena pays; notes the entry banner's words on the way."""
        deadline = time.monotonic() + 120
        blows = ["j", "k", "j", "j", "k", "l"]
        n = 0
        self.entry_width = 0
        kept = time.monotonic()
        while True:
            if time.monotonic() - kept > 5:
                self.keep("fight")
                kept = time.monotonic()
            for _ in range(4):
                self.key(blows[n % len(blows)])
                n += 1
                time.sleep(0.1)
            scr = self.look()
            if self.close_interstitial(scr):
                continue
            if scr.banner() > 0.9 and not self.entry_width:
                self.entry_width = scr.banner_text_width()
                if self.entry_width:
                    self.keep("fight-the-enemies")
            if self.money_or_start() > before:
                break
            # In the air (a blow taken, a kerb) the fight buttons hide: still in play.
            if scr.died():
                self.keep("died")
                self.fail("the hero died in the fight")
            if not scr.hud():
                self.keep("not-in-play")
                self.fail("the game left play during the fight")
            if time.monotonic() > deadline:
                self.keep("fight-timeout")
                self.fail("the gang was not beaten within 120 s")
            self.keep_to_the_middle(scr)
        if not self.entry_width:
            self.fail("the arena's banner (\"Fight the Enemies\") never showed")

    def keep_to_the_middle(self, scr):
        """Back towards the arena's middle when the fight has pushed the hero away from it."""
        inside = [d for d in scr.arena_dots() or [] if not d[1]]
        if not inside:
            return
        rel = inside[0][0]
        gap = math.hypot(*rel)
        if gap > 6:
            want = movement_keys((rel[0] / gap, rel[1] / gap))
            self.hold(want)
            time.sleep(0.3)
            self.let_go(want)

    def back_to_menu(self):
        self.step("the settings, MENU: back to the main menu")
        self.wait_play("play-after-fight")
        self.wait_for("the settings dialog", ui.Screen.settings, 20, "settings", retry=lambda: self.key("Escape"))
        self.wait_for("the main menu after MENU", ui.Screen.main_menu, 40, "menu-reloaded",
                      retry=lambda: self.click(ui.SETTINGS_MENU))

    def cheapest_suit(self):
        priced = [it for it in self.shop_items if it["price"] > 0]
        suit = min(priced, key=lambda it: it["price"])
        if suit["name"] not in SUIT_COLOURS:
            self.fail("the cheapest suit is now %s: put its colour in SUIT_COLOURS" % suit["name"])
        return suit

    def buy_suit(self):
        suit = self.cheapest_suit()
        self.suit = suit
        balance = self.money_or_start()
        if balance < suit["price"]:
            self.step("a rewarded video for the money short of %s (%d < %d)" % (suit["name"], balance, suit["price"]))
            self.watch_video()
            balance = self.money()
            if balance < suit["price"]:
                self.fail("still short of %s after the video (%d)" % (suit["name"], balance))
        self.step("open the shop")
        scr = self.open_shop()
        i = suit["index"]
        if scr.card_face(i) != "buy":
            self.fail("the %s card does not offer itself for sale (shows %s)" % (suit["name"], scr.card_face(i)))
        self.step("purchase: buy %s for %d" % (suit["name"], suit["price"]))
        self.click((ui.CARD_X[i], ui.CARD_PORTRAIT_Y))
        try:
            self.wait_for("the %s card's WEARING face" % suit["name"], lambda s: s.card_face(i) == "wearing", 15,
                          "bought")
        except StepFailed:
            self.fail("tapping the %s card bought nothing: the card still shows %s, the balance is %s, saved %s"
                      % (suit["name"], ui.Screen(self.last).card_face(i), self.money(),
                         self.saved().get(suit["name"], "nothing")))
        keys = self.saved()
        if int(keys.get("money", -1)) != balance - suit["price"]:
            self.fail("the saved balance is %s after paying %d from %d" % (keys.get("money"), suit["price"], balance))
        if keys.get(suit["name"]) is not True or keys.get("tick") != suit["name"]:
            self.fail("the purchase was not saved: %s=%s, tick=%s" % (suit["name"], keys.get(suit["name"]), keys.get("tick")))
        self.balance = balance - suit["price"]

    def watch_video(self):
        before = self.money_or_start()
        self.wait_for("the reward dialog", ui.Screen.reward_dialog, 20, "reward-dialog", retry=lambda: self.click(ui.FREE_COINS))
        self.click(ui.WATCH)
        self.wait_for("the rewarded video", lambda s: s.ad() == "rewarded", 40, "video", wants_ad=True)
        self.wait_for("the video's end", lambda s: s.ad() == "rewarded" and s.reward_earned(), 60, "video-end",
                      wants_ad=True)
        self.wait_for("the menu after the video", ui.Screen.main_menu, 20, "after-video",
                      retry=lambda: self.click(ui.AD_CLOSE))
        deadline = time.monotonic() + 10
        while self.money_or_start() == before and time.monotonic() < deadline:
            time.sleep(0.2)
        paid = self.money_or_start() - before
        print("e2e:          the video paid %d" % paid, flush=True)
        if not 300 <= paid <= 399:
            self.fail("the rewarded video paid %d, not 300 to 399" % paid)

    def play_in_suit(self, tag):
        self.step("play on in %s" % self.suit["name"])
        self.wait_for("the main menu", ui.Screen.main_menu, 30, tag + "-menu", retry=lambda: self.click(ui.SHOP_BACK))
        self.wait_for("the game in play", lambda s: s.in_play(), 60, tag + "-play", retry=lambda: self.click(ui.PLAY))
        self.check_suit(tag + "-suit")
        self.hold(["w"])
        time.sleep(1.5)
        self.let_go(["w"])
        self.check_suit(tag + "-walked")

    def check_suit(self, tag):
        deadline = time.monotonic() + 10
        while True:
            scr = self.look()
            red, blue = scr.hero_colours([SUIT_COLOURS[self.suit["name"]], CLASSIC_BLUE])
            if red > 0.06 and red > 3 * blue:
                self.keep(tag)
                return
            if time.monotonic() > deadline:
                self.keep(tag + "-wrong")
                self.fail("the hero does not wear %s (its colour %.3f, the hero's own %.3f of the hero's box)"
                          % (self.suit["name"], red, blue))
            time.sleep(0.3)

    def check_exit_dump(self, dump):
        money = text_of(dump, "MoneyUI")
        if money != str(self.balance):
            self.fail("the money counter read %s on exit, the balance is %d" % (money, self.balance))
        if dump.get("saveStore", {}).get("tick") != self.suit["name"]:
            self.fail("the save store held tick=%s on exit" % dump.get("saveStore", {}).get("tick"))
        model = self.suit["model"]
        if not any(o["path"] == "Player/PlayerData/" + model and o["activeInHierarchy"] for o in dump["objects"]):
            self.fail("no %s playing under Player/PlayerData on exit" % model)

    def second_launch(self):
        self.step("second launch: the suit and the balance kept")
        self.launch(self.out / "dump-2.json")
        self.wait_for("the main menu (no consent panel)", ui.Screen.main_menu, 60, "relaunch-menu")
        if self.money() != self.balance:
            self.fail("the saved balance is %s after the restart, was %d" % (self.money(), self.balance))
        scr = self.open_shop()
        if scr.card_face(self.suit["index"]) != "wearing":
            self.fail("the shop shows the %s card as %s after the restart" % (self.suit["name"], scr.card_face(self.suit["index"])))
        self.play_in_suit("relaunch")
        self.step("close the window")
        self.check_exit_dump(self.close(self.out / "dump-2.json"))

    def run(self):
        self.first_launch(play=self.args.until != "purchase")
        if self.args.until != "purchase":
            self.walk_to_arena()
            self.fight()
            self.back_to_menu()
        self.buy_suit()
        if self.args.until == "purchase":
            return
        self.play_in_suit("bought")
        self.step("close the window")
        self.check_exit_dump(self.close(self.out / "dump-1.json"))
        self.second_launch()


def way_left(hero, route):
    """The metres from the hero along the route's waypoints to its end."""
    points = [hero] + route
    return sum(math.dist(a, b) for a, b in zip(points, points[1:]))


def movement_keys(v):
    """The keys that walk along a direction in the camera's frame (right, up)."""
    keys = []
    if v[1] > 0.38:
        keys.append("w")
    elif v[1] < -0.38:
        keys.append("s")
    if v[0] > 0.38:
        keys.append("d")
    elif v[0] < -0.38:
        keys.append("a")
    return keys


def text_of(dump, tag):
    for o in dump["objects"]:
        if o["tag"] == tag:
            for c in o["components"]:
                if c["type"] == "Text":
                    return c["fields"]["text"]
    return None


def shop_items():
    """The shop's suits from the game's data: name, price, card index and model."""
    data = json.loads((city_map.DATA / "shop.json").read_text())
    items = []
    for i, child in enumerate(data["templates"]["Shop/Characters"]["children"]):
        fields = next(c["fields"] for c in child["components"] if c["type"] == "CharacterBuying")
        items.append({"name": child["name"], "price": fields["buy_point"], "index": i,
                      "model": fields["VornSkin"].split("/")[1] + "Model"})
    return items


def main():
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--vorn", required=True)
    ap.add_argument("--out", required=True)
    ap.add_argument("--scene")
    ap.add_argument("--until", choices=["purchase"], help="stop after the purchase (no fight first)")
    ap.add_argument("--keep", action="store_true", help="keep the pictures and the log after a pass too")
    args = ap.parse_args()
    missing = xsession.tools_missing()
    if missing:
        print("e2e: needs %s (scripts/install-deps.sh installs them)" % " ".join(missing))
        return 1
    player = Player(args)
    ok = False
    try:
        player.run()
        ok = True
    except (StepFailed, RuntimeError, OSError, ValueError) as e:
        print("e2e: FAILED: %s" % e, flush=True)
        player.keep_state()
    finally:
        if player.game:
            player.game.kill()
        player.display.close()
    took = time.monotonic() - player.started
    if ok:
        if not args.keep:
            shutil.rmtree(player.out)
        print("e2e: passed in %.0f s" % took)
        return 0
    print("e2e: pictures and the game's log kept in %s" % player.out)
    return 1


if __name__ == "__main__":
    sys.exit(main())
