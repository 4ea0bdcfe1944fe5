"""Where the hero is, read off the minimap's arena dots against the arena places of the game's
data, and the way along the streets to an arena."""
import json
import math
import pathlib

from screen import MAP_RADIUS_M

DATA = pathlib.Path(__file__).resolve().parents[2] / "src" / "content" / "data"


def _plan_fields():
    for obj in json.loads((DATA / "city.json").read_text())["templates"]["City"]["components"]:
        if obj["type"] == "CityPlan":
            return obj["fields"]
    raise RuntimeError("city.json has no CityPlan")


class CityMap:
    def __init__(self):
        plan = _plan_fields()
        self.origin = plan["origin"]
        self.pitch = plan["blockSize"][0] + plan["streetWidth"]
        self.street_half = plan["streetWidth"] / 2
        arenas = json.loads((DATA / "arenas.json").read_text())["templates"]["Arenas"]
        self.places = {c["name"]: (c["position"][0], c["position"][2]) for c in arenas["children"]}

    # --- streets ---
    def street_line(self, v, o):
        """The street line nearest to v on an axis whose crossings start at o."""
        return o + round((v - o) / self.pitch) * self.pitch

    # The traffic keeps to the right. A hero walking down the right-hand side of a street, by the
    # kerb, has the cars behind it or passing; one in the middle of the road is pushed back by
    # the oncoming ones.
    def along_ns(self, sx, dz):
        """The x of a north-south street's right-hand side, walked north (dz > 0) or south."""
        return sx + math.copysign(self.street_half - 1.5, dz)

    def along_ew(self, sz, dx):
        """The z of an east-west street's right-hand side, walked east (dx > 0) or west."""
        return sz - math.copysign(self.street_half - 1.5, dx)

    def route(self, hero, place):
        """Waypoints along the streets' right-hand sides from the hero to an arena place (the
        middle of a block)."""
        hx, hz = hero
        px, pz = self.places[place]
        sx, sz = self.street_line(hx, self.origin[0]), self.street_line(hz, self.origin[2])
        on_ns = abs(hx - sx) <= abs(hz - sz)  # walking a north-south street (else east-west)
        half = self.pitch / 2
        if on_ns:
            if abs(abs(sx - px) - half) < 1:
                x = self.along_ns(sx, pz - hz)
                return [(x, pz), (px, pz)]
            zs = pz - half if hz < pz else pz + half
            x = self.along_ns(sx, zs - hz)
            z = self.along_ew(zs, px - x)
            return [(x, z), (px, z), (px, pz)]
        if abs(abs(sz - pz) - half) < 1:
            z = self.along_ew(sz, px - hx)
            return [(px, z), (px, pz)]
        xs = px - half if hx < px else px + half
        z = self.along_ew(sz, xs - hx)
        x = self.along_ns(xs, pz - z)
        return [(x, z), (x, pz), (px, pz)]


def camera_axes(heading):
    h = math.radians(heading)
    return (math.cos(h), -math.sin(h)), (math.sin(h), math.cos(h))  # right, forward (x, z)


def to_world(v, heading):
    right, fwd = camera_axes(heading)
    return v[0] * right[0] + v[1] * fwd[0], v[0] * right[1] + v[1] * fwd[1]


def to_camera(v, heading):
    right, fwd = camera_axes(heading)
    return v[0] * right[0] + v[1] * right[1], v[0] * fwd[0] + v[1] * fwd[1]


def _angle(a, b):
    d = (a - b + 180) % 360 - 180
    return abs(d)


def _in_range(to_q, heading):
    """Whether a place this far off shows inside the map rather than on its rim."""
    c = to_camera(to_q, heading)
    return max(abs(c[0]), abs(c[1])) <= MAP_RADIUS_M



def _errors(dots, place, hero, heading):
    """How badly a dot fits a place seen from `hero`: degrees off for a dot on the rim,
    metres off for one inside the map, and a large penalty when the place would show the other
    way (inside the map for a rim dot, or the reverse)."""
    rel, rim = dots
    w = to_world(rel, heading)
    to_q = (place[0] - hero[0], place[1] - hero[1])
    penalty = 0 if rim != _in_range(to_q, heading) else 60
    if rim:
        return _angle(math.degrees(math.atan2(w[0], w[1])), math.degrees(math.atan2(to_q[0], to_q[1]))) + penalty
    return 2 * math.hypot(to_q[0] - w[0], to_q[1] - w[1]) + penalty


def _match(dots, places, hero, heading):
    """Each dot with the place it stands for, seen from `hero`."""
    pairs = []
    for dot in dots:
        best = min(places, key=lambda n: _errors(dot, places[n], hero, heading))
        pairs.append((to_world(dot[0], heading), dot[1], best, _errors(dot, places[best], hero, heading)))
    return pairs


def _solve(pairs, places, prior):
    """The hero's position that best fits the dots' directions and offsets (least squares)."""
    a11 = a12 = a22 = b1 = b2 = 0.0
    def add(n, rhs, w):
        nonlocal a11, a12, a22, b1, b2
        a11 += w * n[0] * n[0]
        a12 += w * n[0] * n[1]
        a22 += w * n[1] * n[1]
        b1 += w * n[0] * rhs
        b2 += w * n[1] * rhs
    for w_dir, rim, name, _ in pairs:
        q = places[name]
        if rim:
            length = math.hypot(*w_dir) or 1
            n = (-w_dir[1] / length, w_dir[0] / length)
            add(n, n[0] * q[0] + n[1] * q[1], 1.0)
        else:
            add((1, 0), q[0] - w_dir[0], 4.0)
            add((0, 1), q[1] - w_dir[1], 4.0)
    add((1, 0), prior[0], 1e-3)
    add((0, 1), prior[1], 1e-3)
    det = a11 * a22 - a12 * a12
    return ((b1 * a22 - b2 * a12) / det, (a11 * b2 - a12 * b1) / det)


def locate(city, dots, prior, heading_prior, heading_span=20):
    """(position, heading, residual, [place of each dot]) from one reading of the minimap. Between
    two readings the hero moves a few metres and the camera turns a little, which the search
    prefers over a far-off fit."""
    best = None
    for dh in range(-heading_span, heading_span + 1):
        heading = heading_prior + dh
        hero = prior
        for _ in range(3):
            pairs = _match(dots, city.places, hero, heading)
            hero = _solve(pairs, city.places, hero)
        pairs = _match(dots, city.places, hero, heading)
        res = sum(p[3] for p in pairs) / len(pairs) + 0.1 * abs(dh) + 0.05 * math.dist(hero, prior)
        if best is None or res < best[2]:
            best = (hero, heading, res, pairs)
    hero, heading, res, pairs = best
    return hero, heading, res, [p[2] for p in pairs]
