#!/usr/bin/env python3
"""Writes assets/textures/Vignette.png: white, clear in the middle and opaque towards the edges.

Stretched over the screen and tinted by its image's colour it makes the glow at the screen's edges
(fire mode, near-miss flash). Run from anywhere: python3 tools/make_vignette.py
"""
import os
import struct
import zlib

SIZE = 64
OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets", "textures", "Vignette.png")


def alpha(x, y):
    # A rounded-square distance from the centre, so the glow hugs all four edges of a tall screen.
    u = abs((x + 0.5) / SIZE * 2 - 1)
    v = abs((y + 0.5) / SIZE * 2 - 1)
    d = (u ** 4 + v ** 4) ** 0.25
    t = min(1.0, max(0.0, (d - 0.55) / 0.45))
    return int(255 * t * t * (3 - 2 * t) + 0.5)


def chunk(kind, data):
    body = kind + data
    return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)


def main():
    rows = b"".join(b"\0" + b"".join(bytes((255, 255, 255, alpha(x, y))) for x in range(SIZE)) for y in range(SIZE))
    png = (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)) +
           chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))
    with open(OUT, "wb") as f:
        f.write(png)
    print("wrote", OUT)


if __name__ == "__main__":
    main()
