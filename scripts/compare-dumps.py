#!/usr/bin/env python3
"""Compares two folders of headless dumps (--dump JSON) field by field.

usage: scripts/compare-dumps.py BEFORE_DIR AFTER_DIR

Prints a Markdown row per dump whose numbers differ: how many, and the largest difference of an
object's position, of an Euler angle (degrees) and of any other number (with its field). Every
difference that is not in a float (a count, a state, an event, a name, a list's length, a key)
is listed after the table; the exit status is 1 if there is any.
"""
import json
import os
import re
import sys


def compare(before, after, path, found, hard):
    if isinstance(before, float) or isinstance(after, float):
        if isinstance(before, bool) or isinstance(after, bool) or before is None or after is None:
            hard.append((path, before, after))
            return
        d = abs(before - after)
        if d == 0:
            return
        kind = "position" if re.search(r"/position\[\d\]$", path) else "euler" if re.search(r"/euler\[\d\]$", path) else "other"
        found["count"] += 1
        if d > found[kind][0]:
            found[kind] = (d, path)
    elif type(before) is not type(after):
        hard.append((path, before, after))
    elif isinstance(before, dict):
        if before.keys() != after.keys():
            hard.append((path, sorted(before.keys() ^ after.keys()), ""))
            return
        for k in before:
            compare(before[k], after[k], f"{path}/{k}", found, hard)
    elif isinstance(before, list):
        if len(before) != len(after):
            hard.append((path, len(before), len(after)))
            return
        for i, (b, a) in enumerate(zip(before, after)):
            compare(b, a, f"{path}[{i}]", found, hard)
    elif before != after:
        hard.append((path, before, after))


def main(before_dir, after_dir):
    hard = []
    same = 0
    print("| dump | numbers | largest position | largest Euler angle | largest other (field) |")
    print("|---|---|---|---|---|")
    for name in sorted(os.listdir(before_dir)):
        found = {"count": 0, "position": (0, ""), "euler": (0, ""), "other": (0, "")}
        with open(os.path.join(before_dir, name)) as b, open(os.path.join(after_dir, name)) as a:
            compare(json.load(b), json.load(a), name, found, hard)
        if not found["count"]:
            same += 1
            continue
        other, where = found["other"]
        field = re.sub(r".*/", "", re.sub(r"(\[\d+\])+$", "", where))
        print(f"| {name} | {found['count']} | {found['position'][0]:.2g} m | {found['euler'][0]:.2g}° | "
              f"{other:.2g} ({field or '-'}) |")
    print(f"\n{same} dumps the same; differences that are not in a float: {len(hard)}")
    for path, b, a in hard:
        print(f"  {path}: {b!r} -> {a!r}")
    return 1 if hard else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
