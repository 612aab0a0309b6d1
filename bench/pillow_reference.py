#!/usr/bin/env python3
"""The job orlanvex-cli does, written the way a modder would write it with
Pillow: the yardstick unit_jobs_bench times a whole orlanvex-cli process
against. Frames come from Pillow's own FLI/FLC reader, the box from getbbox
on the green channel, and the colours are fixed pixel by pixel through
load(), the loop such a script would have.

Usage: pillow_reference.py OUT FILE...   (each FILE named after its slot,
e.g. walk.flc or die1.flc; slot s gets the sprite numbers 5 * (s - 1) + 0..4)
Exits 3 with a message when Pillow is not installed.
"""

import os
import sys

try:
    from PIL import Image, ImageSequence
except ImportError:
    sys.stderr.write("pillow_reference.py: Pillow is not installed (python3-pil)\n")
    sys.exit(3)

SPRITES_PER_SLOT = 5
SLOT_NAMES = ("walk", "run", "idle1", "eat", "alert", "attack1", "attack2", "gethit", "die1",
              "idle2", "fidget", "liedown", "die2")
# The direction blocks that become sprite numbers anim + 0, 1, 2, 3, 4.
BLOCKS = (1, 0, 7, 6, 5)
BLACK = (0, 0, 0, 255)
NEAR_BLACK = (8, 8, 8, 255)
NEAR_WHITE = (247, 247, 247, 255)


def read_frames(path):
    with Image.open(path) as animation:
        return [frame.convert("RGBA") for frame in ImageSequence.Iterator(animation)]


def fix_colours(sprite):
    pixels = sprite.load()
    width, height = sprite.size
    for y in range(height):
        for x in range(width):
            r, g, b, a = pixels[x, y]
            if g == 0 or (r == 255 and b == 255 and g < 255):
                pixels[x, y] = BLACK
                continue
            packed = (a << 24) | (r << 16) | (g << 8) | b
            if 0xFF000000 < packed <= 0xFF070707:
                pixels[x, y] = NEAR_BLACK
            elif packed >= 0xFFF8F8F8:
                pixels[x, y] = NEAR_WHITE


def make_sprite(frame):
    box = frame.getchannel("G").getbbox()
    if box is None:
        return Image.new("RGBA", (1, 1), BLACK)
    sprite = frame.crop(box)
    fix_colours(sprite)
    return sprite


def convert_slot(path, anim, out, index):
    frames = read_frames(path)
    n = len(frames) // 8
    for offset, block in enumerate(BLOCKS):
        number = anim + offset
        for i in range(n):
            sprite = make_sprite(frames[block * n + i])
            sprite.save(os.path.join(out, f"{number}_{i}.bmp"))
            index += [f"{number}:{i}", f"CenterX:{sprite.width // 2}", "CenterY:0"]


def main(argv):
    if len(argv) < 3:
        sys.stderr.write("usage: pillow_reference.py OUT FILE...\n")
        return 2
    out = argv[1]
    os.makedirs(out, exist_ok=True)
    slots = {}
    for path in argv[2:]:
        name = os.path.splitext(os.path.basename(path))[0].lower()
        if name not in SLOT_NAMES:
            sys.stderr.write(f"pillow_reference.py: {path}: not named after a slot\n")
            return 2
        slots[SLOT_NAMES.index(name)] = path
    index = []
    for slot in sorted(slots):
        convert_slot(slots[slot], SPRITES_PER_SLOT * slot, out, index)
    with open(os.path.join(out, "liste.txt"), "w", newline="\r\n") as listing:
        listing.writelines(line + "\n" for line in index)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
