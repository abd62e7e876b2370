#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed inputs of driver_fuzzer into fuzz/corpus-driver/ (see driver_fuzzer.cpp
for the input layout): one realistic exchange per work mode, plus time-outs and damage."""
import os

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "corpus-driver")

ECHO, FULL = 0x08, 0x10


def setup(mode, flags=0, retries=0, packet=32, write_list=0, size16=0):
    return bytes([mode | flags | (retries << 5), packet, size16, write_list])


def deliver(data):
    out = b""
    for at in range(0, len(data), 32):
        chunk = data[at:at + 32]
        out += bytes([len(chunk) - 1]) + chunk
    return out


def wait(ms):
    out = b""
    while ms > 0:
        steps = min(32, (ms + 49) // 50)
        out += bytes([0x80 | (steps - 1)])
        ms -= steps * 50
    return out


ECHO_LAST = bytes([0xE0])  # kind 7: the echo of the last frame written


def radio(frame_data):
    return b"\xFE\xFE\xEF\xEE" + frame_data + b"\xFD"


def packet(address, data, damage=0):
    body = bytes([address >> 8, address & 0xFF, len(data)]) + data
    checksum = (256 - sum(body) % 256) % 256
    text = (body + bytes([(checksum + damage) % 256])).hex().upper().encode()
    return radio(b"\xE4" + text)


INFO = radio(b"\xE1\x25\x07\x00\x01" + b"HANDHELD TRI-BND" + b"\x01\x10\x01")
END = radio(b"\xE5Velk Inc.")

SEEDS = {
    "info": setup(1, ECHO) + deliver(INFO),
    "info-noise-split": setup(1, ECHO) + deliver(b"\x00\xFD\x12" + INFO[:7]) + deliver(INFO[7:]),
    "info-timeouts-retries": setup(1, 0, retries=5) + ECHO_LAST + wait(1300) + ECHO_LAST
    + wait(1300) + ECHO_LAST + deliver(INFO),
    "read-packets-end": setup(2, ECHO) + deliver(packet(0, bytes(range(32)))
                                                 + packet(0x20, b"\xAA" * 16) + END),
    "read-whole-small-image": setup(2, ECHO, size16=4) + deliver(
        b"".join(packet(a, bytes([a + i for i in range(16)])) for a in (0x30, 0, 0x10, 0x20))
        + END),
    "read-bad-checksum": setup(2, ECHO) + deliver(packet(0x2D30, b"VelkCloneFormat3", 1)),
    "read-outside-image": setup(2, ECHO) + deliver(packet(0x2D38, b"\x55" * 16)),
    "write-short-list": setup(3, 0, packet=16, write_list=1, size16=2) + ECHO_LAST * 4
    + deliver(radio(b"\xE6\x00")),
    "write-refused": setup(3, 0, packet=8, write_list=2) + ECHO_LAST * 6
    + deliver(radio(b"\xE6\x01")),
    "write-buffer-full": setup(3, 0, packet=32, write_list=0) + ECHO_LAST + bytes([0xA1])
    + ECHO_LAST,
    "service": setup(5, ECHO) + deliver(radio(b"\xE8\x25\x07\x00\x01\x44\x00")),
    "mode-switches": setup(0) + bytes([0xC1]) + ECHO_LAST + deliver(INFO) + bytes([0xC2])
    + ECHO_LAST + deliver(packet(0, b"\x01")) + bytes([0xA3, 0xC4]) + wait(2000),
}

os.makedirs(OUT, exist_ok=True)
for name, data in SEEDS.items():
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(data)
print(f"{len(SEEDS)} seeds in {OUT}")
