#!/usr/bin/env python3
"""Fails when a source file includes a header of a higher layer.

The layers and their folders are listed once, in layers.txt beside this
script. Only quoted includes that name a file of some layer are checked;
system headers, test support and generated headers are not part of any layer.
"""

import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
SOURCES = {".h", ".hpp", ".cpp", ".cc", ".mm"}


def read_layers(path):
    layers = []  # (rank, name, folder)
    rank = 0
    for line in path.read_text().splitlines():
        line = line.split("#", 1)[0].split()
        if not line:
            continue
        name, folders = line[0], line[1:]
        for folder in folders:
            layers.append((rank, name, folder))
        rank += 1
    # The longest folder wins.
    layers.sort(key=lambda item: len(item[2]), reverse=True)
    return layers


def layer_of(relative, layers):
    for rank, name, folder in layers:
        if relative.startswith(folder):
            return rank, name
    return None


def check(root, layers):
    faults = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in SOURCES or not file.is_file():
            continue
        relative = file.relative_to(root).as_posix()
        own = layer_of(relative, layers)
        if own is None:
            continue
        for number, line in enumerate(file.read_text(errors="replace").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            target = layer_of(match.group(1), layers)
            if target is not None and target[0] > own[0]:
                faults.append(f"{relative}:{number}: layer {own[1]} includes \"{match.group(1)}\" "
                              f"of the higher layer {target[1]}")
    return faults


def main():
    here = pathlib.Path(__file__).resolve().parent
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", type=pathlib.Path, default=here.parent, help="the source tree to check")
    parser.add_argument("--layers", type=pathlib.Path, default=here / "layers.txt", help="the layer list")
    args = parser.parse_args()

    faults = check(args.root.resolve(), read_layers(args.layers))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} include(s) point up the layers", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
