#!/usr/bin/env python3
"""Makes the program's icons from nexolar-config.svg: a PNG for each size and
the Windows .ico. Needs rsvg-convert (Debian: librsvg2-bin). The results are
committed, so only a changed drawing calls for running this again."""

import struct
import subprocess
from pathlib import Path

HERE = Path(__file__).resolve().parent
SOURCE = HERE / "nexolar-config.svg"
SIZES = [16, 32, 48, 64, 128, 256]


def png_path(size: int) -> Path:
    return HERE / f"nexolar-config-{size}.png"


def render_png(size: int) -> bytes:
    subprocess.run(
        ["rsvg-convert", "--width", str(size), "--height", str(size),
         "--output", str(png_path(size)), str(SOURCE)],
        check=True)
    return png_path(size).read_bytes()


def ico_from_pngs(pngs: dict[int, bytes]) -> bytes:
    """An .ico whose entries are whole PNG files, as Windows Vista and later
    read them. A width or height of 256 is written as 0."""
    header = struct.pack("<HHH", 0, 1, len(pngs))
    directory = b""
    offset = len(header) + 16 * len(pngs)
    for size, data in pngs.items():
        side = size % 256
        directory += struct.pack("<BBBBHHII", side, side, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return header + directory + b"".join(pngs.values())


def main() -> None:
    pngs = {size: render_png(size) for size in SIZES}
    (HERE / "nexolar-config.ico").write_bytes(ico_from_pngs(pngs))


if __name__ == "__main__":
    main()
