"""The two icons of the sample CD's marker folder, drawn from shapes and written as .ico files."""
import math
import struct

SIZES = (16, 32, 48)
SUPERSAMPLING = 4


def _render(size, shade):
    """BGRA rows, top first; shade(x, y) on the unit square gives (r, g, b, a) or None."""
    rows = []
    for row in range(size):
        pixels = bytearray()
        for column in range(size):
            total = [0.0, 0.0, 0.0, 0.0]
            for sub_y in range(SUPERSAMPLING):
                for sub_x in range(SUPERSAMPLING):
                    x = (column + (sub_x + 0.5) / SUPERSAMPLING) / size
                    y = (row + (sub_y + 0.5) / SUPERSAMPLING) / size
                    colour = shade(x, y)
                    if colour:
                        alpha = colour[3] / 255
                        for channel in range(3):
                            total[channel] += colour[channel] * alpha
                        total[3] += alpha
            count = SUPERSAMPLING * SUPERSAMPLING
            alpha = total[3] / count
            if alpha > 0:
                r, g, b = (round(total[channel] / total[3]) for channel in range(3))
            else:
                r = g = b = 0
            pixels += bytes((b, g, r, round(alpha * 255)))
        rows.append(bytes(pixels))
    return rows


def _icon_file(shade):
    images = []
    for size in SIZES:
        rows = _render(size, shade)
        mask_row = ((size + 31) // 32) * 4
        header = struct.pack("<IiiHHIIiiII", 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
        images.append(header + b"".join(reversed(rows)) + bytes(mask_row * size))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = len(directory) + 16 * len(images)
    entries = b""
    for size, image in zip(SIZES, images):
        entries += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(image), offset)
        offset += len(image)
    return directory + entries + b"".join(images)


def _rounded_square(x, y, radius):
    dx = max(abs(x - 0.5) - (0.5 - radius), 0)
    dy = max(abs(y - 0.5) - (0.5 - radius), 0)
    return math.hypot(dx, dy) <= radius


def _orvane(x, y):
    """A blue tile with a white ring and an amber dot: the guide's mark."""
    if not _rounded_square(x, y, 0.2):
        return None
    distance = math.hypot(x - 0.5, y - 0.5)
    if 0.22 <= distance <= 0.34:
        return (255, 255, 255, 255)
    if math.hypot(x - 0.74, y - 0.26) <= 0.1:
        return (255, 190, 60, 255)
    shade = int(40 + 60 * (1 - y))
    return (20, shade, 140 + int(60 * (1 - y)), 255)


def _tolmer(x, y):
    """A green globe with meridians and a white T: the provider's mark."""
    distance = math.hypot(x - 0.5, y - 0.5)
    if distance > 0.47:
        return None
    on_t = (0.25 <= x <= 0.75 and 0.24 <= y <= 0.36) or (0.44 <= x <= 0.56 and 0.24 <= y <= 0.78)
    if on_t:
        return (255, 255, 255, 255)
    meridian = abs(math.hypot((x - 0.5) * 2.2, y - 0.5) - 0.4) < 0.025 or abs(y - 0.5) < 0.02
    if meridian or distance > 0.43:
        return (10, 90, 50, 255)
    return (40, 160 + int(50 * (0.5 - distance)), 90, 255)


def orvane_icon():
    return _icon_file(_orvane)


def tolmer_icon():
    return _icon_file(_tolmer)
