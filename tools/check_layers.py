#!/usr/bin/env python3
"""Checks the include layers of the sources: driver -> output -> console -> system, with engine
beside console, using system only, and output off the screen: it uses engine and system, not
console. No folder reaches up or sideways, and no file includes
itself round a circle. Prints each breach and exits 1 when there is one.

Usage: check_layers.py [ROOT]   (ROOT: the source tree, the repository by default)
"""

import pathlib
import re
import sys

# What each folder may include besides itself.
ALLOWED = {
    "system": set(),
    "console": {"system"},
    "engine": {"system"},
    "output": {"engine", "system"},
    "driver": {"output", "console", "engine", "system"},
}
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def sources(root):
    """Every C++ source of the layer folders, by its path from the root."""
    for folder in sorted(ALLOWED):
        for path in sorted((root / folder).glob("*")):
            if path.suffix in (".h", ".cc"):
                yield path.relative_to(root).as_posix()


def includes(root, name):
    """The project files that `name` includes: those with a folder in their path."""
    text = (root / name).read_text(encoding="utf-8")
    return [target for target in INCLUDE.findall(text) if "/" in target]


def layer_breaches(graph):
    for name, targets in graph.items():
        folder = name.split("/")[0]
        for target in targets:
            other = target.split("/")[0]
            if other != folder and other not in ALLOWED[folder]:
                yield f"{name}: includes {target}: {folder}/ may not use {other}/"


def circles(graph):
    """Each circle of includes once, as the files round it."""
    found = []
    state = {}  # name: 1 while on the path, 2 when done

    def visit(name, path):
        state[name] = 1
        path.append(name)
        for target in graph.get(name, []):
            if state.get(target) == 1:
                found.append(path[path.index(target):] + [target])
            elif target in graph and not state.get(target):
                visit(target, path)
        path.pop()
        state[name] = 2

    for name in graph:
        if not state.get(name):
            visit(name, [])
    return found


def main(arguments):
    root = pathlib.Path(arguments[1] if len(arguments) > 1 else pathlib.Path(__file__).parent.parent)
    graph = {name: includes(root, name) for name in sources(root)}
    breaches = list(layer_breaches(graph))
    breaches += ["include circle: " + " -> ".join(circle) for circle in circles(graph)]
    for breach in breaches:
        print(breach)
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
