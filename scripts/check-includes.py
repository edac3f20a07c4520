#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Hourwise developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks the includes of the program's sources: no circle among its classes (a header and its
# source are one), and no two folders that include each other. The build already stops a folder
# from including one above it; this keeps a folder's own files in one direction too.
#
#   check-includes.py ROOT FOLDER...
#
# FOLDERs are relative to ROOT; each file belongs to the deepest FOLDER that holds it. An include
# counts where it names a file of these folders (by its file name, as the include paths find it).
import os
import re
import sys


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: check-includes.py ROOT FOLDER...")
    root, folders = sys.argv[1], sorted(sys.argv[2:], key=len, reverse=True)

    def folder_of(path):
        return next(f for f in folders if path == f or path.startswith(f + "/"))

    by_name = {}
    for folder in folders:
        for base, _, names in os.walk(os.path.join(root, folder)):
            for name in names:
                if name.endswith((".h", ".cpp")):
                    path = os.path.relpath(os.path.join(base, name), root)
                    if folder_of(path) == folder:
                        by_name.setdefault(name, []).append(path)

    unit = lambda path: os.path.splitext(path)[0]
    edges, folder_edges = {}, {}
    for paths in by_name.values():
        for path in paths:
            with open(os.path.join(root, path), encoding="utf-8") as source:
                included = re.findall(r'^\s*#\s*include\s+"([^"]+)"', source.read(), re.M)
            for name in included:
                for target in by_name.get(os.path.basename(name), []):
                    if unit(target) != unit(path):
                        edges.setdefault(unit(path), set()).add(unit(target))
                    if folder_of(target) != folder_of(path):
                        folder_edges.setdefault(folder_of(path), set()).add(folder_of(target))

    failed = False
    for a, targets in sorted(folder_edges.items()):
        for b in sorted(targets):
            if a < b and a in folder_edges.get(b, ()):
                print(f"FAIL: {a}/ and {b}/ include each other")
                failed = True
    for circle in circles(edges):
        print("FAIL: include circle: " + " -> ".join(sorted(circle)))
        failed = True
    return 1 if failed else 0


def circles(edges):
    """The strongly connected parts of more than one class (Tarjan's algorithm, without recursion)."""
    index, low, stack, on_stack, found, counter = {}, {}, [], set(), [], 0
    for start in sorted(edges):
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, ()))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    part = []
                    while True:
                        member = stack.pop()
                        on_stack.discard(member)
                        part.append(member)
                        if member == node:
                            break
                    if len(part) > 1:
                        found.append(part)
            elif child not in index:
                index[child] = low[child] = counter
                counter += 1
                stack.append(child)
                on_stack.add(child)
                work.append((child, iter(sorted(edges.get(child, ())))))
            elif child in on_stack:
                low[node] = min(low[node], index[child])
    return found


if __name__ == "__main__":
    sys.exit(main())
