"""What the game's screen shows, read from pictures of it: where its controls are (on the
1920x1080 reference canvas the UI is laid out on, y from the top), which colours mark each
screen, and the minimap's arena dots."""
import math

# Colours of the UI as drawn (8-bit RGB).
GOLD = (255, 199, 56)
BLUE = (51, 128, 242)
GREEN = (51, 184, 92)
GREY = (92, 99, 117)
RED_BUTTON = (219, 71, 56)
ARENA_DOT = (255, 77, 38)
HERO_ARROW = (77, 204, 255)
AD_BACKDROP = (15, 18, 26)
BANNER_STRIP = (140, 18, 23)

# Places on the reference canvas.
ACCEPT = (960, 800)
PLAY, SHOP, FREE_COINS = (960, 630), (710, 840), (1210, 840)
SHOP_BACK, SHOP_HEADING = (190, 90), (640, 90)
CARD_X = (240, 600, 960, 1320, 1680)  # the shop's cards, in the data's order
CARD_FACE_Y, CARD_PORTRAIT_Y = 834, 480
WATCH, CANCEL = (730, 750), (1190, 750)
SETTINGS_GEAR, SETTINGS_MENU = (1175, 84), (750, 874)
AD_CLOSE = (1814, 76)
# The heart at the health bar's left end shows whatever the health; the bar's fill, from x 45 to
# 635 as health goes from none to full, does not read as being in play.
HEART, HEART_RED, PUNCH_BUTTON = (36, 64), (242, 51, 64), (1490, 930)
RESTART = (960, 650)                   # the dead dialog's button
MONEY_BOX = (1350, 45, 1545, 125)      # the money counter's digits
BANNER_BOX = (410, 185, 1510, 315)     # the mission banner's strip
MAP_CENTRE, MAP_HALF, MAP_RADIUS_M = (1746, 174), 150, 60.0
HERO_BOX = (620, 520, 900, 880)        # where the third-person camera keeps the hero


def near(c, target, tol=40):
    return all(abs(a - b) <= tol for a, b in zip(c, target))


class Screen:
    """One picture of the game's window, read in reference-canvas coordinates."""

    def __init__(self, picture):
        self.pic = picture
        self.s = picture.width / 1920.0

    def at(self, p):
        return self.pic.pixel(p[0] * self.s, p[1] * self.s)

    def box(self, b):
        return tuple(v * self.s for v in b)

    def around(self, p, r):
        return self.box((p[0] - r, p[1] - r, p[0] + r, p[1] + r))

    def share(self, b, test):
        return self.pic.share(self.box(b), test)

    def is_colour(self, p, colour, r=12, tol=40, need=0.6):
        return self.pic.share(self.around(p, r), lambda c: near(c, colour, tol)) >= need

    # --- the screens ---
    def consent(self):
        return self.is_colour(ACCEPT, GOLD) and self.share((400, 250, 600, 600), lambda c: near(c, (18, 24, 42), 25)) > 0.5

    def main_menu(self):
        # Sampled above the buttons' words.
        return (self.is_colour((PLAY[0], PLAY[1] - 65), GOLD, r=8) and self.is_colour((SHOP[0], SHOP[1] - 48), BLUE, r=8)
                and self.is_colour((FREE_COINS[0], FREE_COINS[1] - 48), GREEN, r=8) and not self.consent())

    def shop(self):
        return self.is_colour((SHOP_BACK[0], SHOP_BACK[1] - 46), GREY, r=5) and all(self.card_face(i) for i in range(len(CARD_X)))

    def card_face(self, i):
        """'buy', 'wear' or 'wearing': the face a shop card shows, or None."""
        p = (CARD_X[i], CARD_FACE_Y)
        for face, colour in (("buy", GOLD), ("wear", BLUE), ("wearing", GREEN)):
            if self.is_colour((p[0] - 110, p[1]), colour, r=6) and self.is_colour((p[0] + 120, p[1]), colour, r=6):
                return face
        return None

    def loading(self):
        return (self.share((0, 0, 1920, 200), lambda c: near(c, (9, 11, 20), 14)) > 0.9
                and self.share((600, 300, 1300, 500), lambda c: near(c, GOLD, 50)) > 0.1)

    def hud(self):
        """The game in play (its HUD), the hero on the ground or in the air."""
        return self.is_colour(HEART, HEART_RED, r=4) and not self.ad()

    def in_play(self):
        """In play with the hero on the ground: the fight buttons show."""
        return self.hud() and not self.swinging()

    def died(self):
        """The dead dialog: its restart button, sampled above the word."""
        return self.is_colour((RESTART[0], RESTART[1] - 45), (230, 153, 31), r=8, tol=40)

    def reward_dialog(self):
        return (self.is_colour((WATCH[0], WATCH[1] - 48), GREEN, r=8)
                and self.is_colour((CANCEL[0], CANCEL[1] - 48), GREY, r=8))

    def settings(self):
        return (self.is_colour((SETTINGS_MENU[0], SETTINGS_MENU[1] - 45), RED_BUTTON, r=8)
                and self.is_colour((SETTINGS_MENU[0] + 420, SETTINGS_MENU[1] - 45), GOLD, r=8))

    def ad(self):
        """'interstitial' or 'rewarded' while a full-screen ad covers the game, else None."""
        dark = self.share((0, 140, 1920, 300), lambda c: near(c, AD_BACKDROP, 14))
        if dark < 0.9 or not self.is_colour(AD_CLOSE, (240, 240, 240), r=18, tol=40, need=0.4):
            return None
        return "rewarded" if self.share((0, 1070, 1920, 1080), lambda c: c[0] > 40) > 0.3 else "interstitial"

    def reward_earned(self):
        """The rewarded video's progress bar has run to its end."""
        return self.is_colour((1900, 1076), (250, 191, 51), r=3, tol=50)

    def banner(self):
        """The mission banner: 0 hidden, else how full its strip is (0..1)."""
        y = (BANNER_BOX[1] + BANNER_BOX[3]) / 2
        filled = 0
        for k in range(20):
            x = BANNER_BOX[0] + (k + 0.5) * (BANNER_BOX[2] - BANNER_BOX[0]) / 20
            if self.is_colour((x, y - 40), BANNER_STRIP, r=4, tol=45, need=0.5):
                filled += 1
        return filled / 20

    def banner_text_width(self):
        """How wide the banner's words are, in reference pixels (0 when it shows none)."""
        xs = [x for x, _, c in self.pic.pixels(*self.box(BANNER_BOX), step=1) if min(c) > 200]
        return (max(xs) - min(xs)) / self.s if len(xs) > 20 else 0

    # --- the minimap ---
    def hero_on_map(self):
        pts = [(x, y) for x, y, c in self.pic.pixels(*self.around(MAP_CENTRE, 30)) if near(c, HERO_ARROW, 45)]
        if len(pts) < 4:
            return None
        return sum(p[0] for p in pts) / len(pts), sum(p[1] for p in pts) / len(pts)

    def arena_dots(self):
        """Every arena dot on the minimap as (right, up) metres from the hero in the camera's frame
        and whether it sits on the rim (out of range: then only its direction is known)."""
        centre = self.hero_on_map()
        if centre is None:
            return None
        half = MAP_HALF * self.s
        pts = {(x, y) for x, y, c in self.pic.pixels(*self.around(MAP_CENTRE, MAP_HALF + 20)) if near(c, ARENA_DOT, 50)}
        blobs = []
        while pts:  # the dots: groups of touching dot pixels
            todo = [pts.pop()]
            sx = sy = n = 0
            while todo:
                x, y = todo.pop()
                sx, sy, n = sx + x, sy + y, n + 1
                for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if q in pts:
                        pts.remove(q)
                        todo.append(q)
            blobs.append((sx, sy, n))
        dots = []
        one = math.pi * (17 * self.s) ** 2  # the pixels of one dot
        singles = sum(1 for b in blobs if 0.4 * one < b[2] < 1.4 * one)
        for bx, by, n in blobs:
            # Specks, and dots that overlap (their middle is no arena's direction) while others are clear.
            if n < 0.4 * one or (n > 1.4 * one and singles >= 3):
                continue
            px, py = bx / n - centre[0], centre[1] - by / n
            rim = max(abs(px), abs(py)) > half - 14 * self.s
            k = MAP_RADIUS_M / half
            dots.append(((px * k, py * k), rim))
        return dots

    def money_digits(self):
        """The money counter's bright (gold) pixels, to tell whether its number changed."""
        return {(x, y) for x, y, c in self.pic.pixels(*self.box(MONEY_BOX)) if c[0] > 180 and c[1] > 140}

    def swinging(self):
        """In the air: the fight buttons give way to the swing button."""
        return not self.is_colour((PUNCH_BUTTON[0], PUNCH_BUTTON[1] - 50), RED_BUTTON, r=8, tol=60)

    def hero_colours(self, colours, tol=45):
        """The share of the hero's pixels near each of the given colours."""
        return [self.share(HERO_BOX, lambda c, t=t: near(c, t, tol)) for t in colours]

