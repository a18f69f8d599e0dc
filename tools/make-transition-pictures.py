#!/usr/bin/env python3
"""Draws the thumbnails of the 25 transition types into data/transitions/.

Each picture shows the transition half-way: the outgoing clip (blue) and the
incoming clip (orange) split by the transition's own shape. Standard library only;
run it again after changing a shape and commit the pictures.
"""
import math
import os
import struct
import sys
import zlib

WIDTH, HEIGHT = 64, 48
OUTGOING = (46, 84, 150)
INCOMING = (236, 150, 52)
HALF = 0.5


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def iris(distance):
    return lambda x, y: 1.0 if distance(x - 0.5, y - 0.5) < 0.35 else 0.0


def slide(dx, dy):
    # The incoming clip covers the half it has slid over.
    return lambda x, y: 1.0 if (dx and (x - 0.5) * dx < 0) or (dy and (y - 0.5) * dy < 0) else 0.0


def push(dx, dy):
    # Like a slide, with a thin dark line where the two clips meet.
    def shape(x, y):
        edge = abs(x - 0.5) if dx else abs(y - 0.5)
        if edge < 0.02:
            return -1.0
        return slide(dx, dy)(x, y)
    return shape


# How much of the incoming clip shows at (x, y), both in 0..1; -1 draws a seam.
SHAPES = {
    "fade": lambda x, y: HALF,
    "cross-fade": lambda x, y: min(1.0, max(0.0, x + y - 0.5)),
    "wipe-left": lambda x, y: 1.0 if x > 0.5 else 0.0,
    "wipe-right": lambda x, y: 1.0 if x < 0.5 else 0.0,
    "wipe-up": lambda x, y: 1.0 if y > 0.5 else 0.0,
    "wipe-down": lambda x, y: 1.0 if y < 0.5 else 0.0,
    "barn-door-horizontal": lambda x, y: 1.0 if abs(x - 0.5) < 0.25 else 0.0,
    "barn-door-vertical": lambda x, y: 1.0 if abs(y - 0.5) < 0.25 else 0.0,
    "iris-box": iris(lambda dx, dy: max(abs(dx), abs(dy))),
    "iris-circle": iris(lambda dx, dy: math.hypot(dx, dy)),
    "iris-diamond": iris(lambda dx, dy: (abs(dx) + abs(dy)) * 0.75),
    "iris-cross": iris(lambda dx, dy: min(abs(dx), abs(dy)) * 3.0),
    "clock-wipe": lambda x, y: 1.0 if (math.atan2(x - 0.5, 0.5 - y) % (2 * math.pi)) < 1.5 * math.pi else 0.0,
    "blinds-horizontal": lambda x, y: 1.0 if (y * 6) % 1 < HALF else 0.0,
    "blinds-vertical": lambda x, y: 1.0 if (x * 8) % 1 < HALF else 0.0,
    "checkerboard": lambda x, y: 1.0 if (int(x * 8) + int(y * 6)) % 2 else 0.0,
    "slide-left": slide(-1, 0),
    "slide-right": slide(1, 0),
    "slide-up": slide(0, -1),
    "slide-down": slide(0, 1),
    "push-left": push(-1, 0),
    "push-right": push(1, 0),
    "push-up": push(0, -1),
    "push-down": push(0, 1),
    "zoom-in": lambda x, y: 1.0 if abs(x - 0.5) < 0.3 and abs(y - 0.5) < 0.3 else 0.0,
}


def pixel(shape, column, row):
    amount = shape((column + 0.5) / WIDTH, (row + 0.5) / HEIGHT)
    if amount < 0:
        return (24, 24, 24)
    return mix(OUTGOING, INCOMING, amount)


def png(rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    raw = b"".join(b"\x00" + bytes(channel for colour in row for channel in colour) for row in rows)
    header = struct.pack(">IIBBBBB", WIDTH, HEIGHT, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data", "transitions")
    folder = sys.argv[1] if len(sys.argv) > 1 else root
    os.makedirs(folder, exist_ok=True)
    for name, shape in SHAPES.items():
        rows = [[pixel(shape, column, row) for column in range(WIDTH)] for row in range(HEIGHT)]
        with open(os.path.join(folder, name + ".png"), "wb") as out:
            out.write(png(rows))


if __name__ == "__main__":
    main()
