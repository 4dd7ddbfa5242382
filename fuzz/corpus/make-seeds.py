#!/usr/bin/env python3
"""Makes the fuzzers' seed corpora, one folder per fuzz target, from the
kinds of input the tests use: configuration records (full and reduced
firmware, blank, the tests' byte pattern, texts with zero bytes and Latin-1
bytes), version texts on both sides of every rule, and mount table lines.
The results are committed, so only a change of the inputs calls for running
this again."""

from pathlib import Path

HERE = Path(__file__).resolve().parent
RECORD_SIZE = 2048


def text(record: bytearray, offset: int, width: int, value: bytes) -> None:
    record[offset:offset + width] = (value + b" " * width)[:width]


def named_record(name: bytes, firmware: bytes) -> bytearray:
    record = bytearray(RECORD_SIZE)
    text(record, 0, 32, name)
    for n in range(6):
        text(record, 32 + 4 * n, 4, b"SRC%d" % (n + 1))
        text(record, 56 + 13 * n, 13, b"Source %d" % (n + 1))
        text(record, 134 + 4 * n, 4, b"ZN%d" % (n + 1))
        text(record, 158 + 13 * n, 13, b"Zone %d" % (n + 1))
        record[236 + 9 * n] = 0x5A ^ n      # wallplates 0..7 of the zone
        record[236 + 9 * n + 4] = 0x0F      # wallplates 32..35
    for k in range(4):
        text(record, 290 + 30 * k, 30, b"Installer line %d" % (k + 1))
    record[410] = 0b010101                  # main output zones
    record[411] = 0b11111000                # every option
    record[416:420] = firmware
    record[420:424] = b" 102"
    record[441] = 0b101010                  # main output restrictions
    for w in range(36):
        record[442 + w] = w % 64
    return record


def write(folder: str, name: str, data: bytes) -> None:
    path = HERE / folder
    path.mkdir(exist_ok=True)
    (path / name).write_bytes(data)


def record_seeds() -> None:
    write("record-window", "full-functionality.cfg", named_record(b"Main House", b" 3 0"))
    write("record-window", "reduced-firmware.cfg", named_record(b"Old Unit", b" 2 5"))
    blank = bytearray(RECORD_SIZE)
    blank[0:32] = b"\xff" + b" " * 31
    write("record-window", "blank.cfg", blank)
    write("record-window", "pattern.cfg", bytes(i % 251 for i in range(RECORD_SIZE)))
    odd = named_record(b"Caf\xe9 \xa9\x01\x7f", b"$A0x")
    odd[5] = 0                              # a zero byte inside the name
    odd[290 + 40] = 0                       # and inside the installer text
    odd[500:510] = b"\xffreserved"
    write("record-window", "zero-and-latin1-bytes.cfg", odd)


def version_seeds() -> None:
    for n, value in enumerate([b" 3", b"02", b"  12", b"+7", b"-0", b"$1F", b"x7f", b"X10",
                               b"0x1A", b"-0X80000000", b"2147483647", b"-2147483648",
                               b"2147483648", b"0x", b"$", b"+", b" ", b"1 ", b"\t1",
                               b"12a", b"00000000000000000042", b" 3 0"]):
        write("version-number", "seed-%02d" % n, value)


def mount_seeds() -> None:
    lines = [
        b"36 25 8:17 / /media/user/CARD rw,relatime shared:1 - vfat /dev/sdb1 rw\n",
        b"22 28 0:21 / /proc rw,nosuid,relatime - proc proc rw\n",
        b"40 1 259:1 / /boot/efi rw shared:7 master:2 propagate_from:3 unbindable - vfat "
        b"/dev/nvme0n1p1 rw,fmask=0077\n",
        b"36 25 8:17 / /m/MY\\040CARD\\011a\\012b\\134c rw - vfat /dev/sdb1 rw\n",
        b"61 22 0:60 / /mnt/x rw - fuse.my\\040fs src rw\n",
        b"36 25 179:1 / /media/sd rw - vfat /dev/mmcblk0p1 rw\n"
        b"37 25 179:1 / /media/sd rw - exfat /dev/mmcblk0p1 rw\n",
    ]
    for n, line in enumerate(lines):
        write("drive-layer", "mountinfo-%02d" % n, line)
    write("drive-layer", "mountinfo-all", b"".join(lines))


if __name__ == "__main__":
    record_seeds()
    version_seeds()
    mount_seeds()
