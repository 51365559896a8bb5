"""Text metrics of DejaVu Sans Bold, so labels can be centred on their art.

The loader renders text items with this font; reading its advance widths here
(cmap format 4 and hmtx) gives widths within a pixel or two of the renderer's.
"""

import os
import struct

FONT_PATHS = (
    "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
    "/usr/share/fonts/dejavu/DejaVuSans-Bold.ttf",
)


class _Metrics:
    def __init__(self, data):
        num_tables = struct.unpack(">H", data[4:6])[0]
        tables = {}
        for i in range(num_tables):
            tag, _, off, length = struct.unpack(">4sIII", data[12 + 16 * i:28 + 16 * i])
            tables[tag.decode("latin-1")] = (off, length)
        head = tables["head"][0]
        self.units = struct.unpack(">H", data[head + 18:head + 20])[0]
        hhea = tables["hhea"][0]
        self.ascent, self.descent = struct.unpack(">hh", data[hhea + 4:hhea + 8])
        n_hmetrics = struct.unpack(">H", data[hhea + 34:hhea + 36])[0]
        hmtx = tables["hmtx"][0]
        self.advances = [struct.unpack(">H", data[hmtx + 4 * i:hmtx + 4 * i + 2])[0]
                         for i in range(n_hmetrics)]
        self.cmap = self._read_cmap(data, tables["cmap"][0])

    @staticmethod
    def _read_cmap(data, base):
        count = struct.unpack(">H", data[base + 2:base + 4])[0]
        for i in range(count):
            pid, eid, off = struct.unpack(">HHI", data[base + 4 + 8 * i:base + 12 + 8 * i])
            sub = base + off
            if pid == 3 and eid == 1 and struct.unpack(">H", data[sub:sub + 2])[0] == 4:
                break
        else:
            raise ValueError("no unicode cmap")
        segs = struct.unpack(">H", data[sub + 6:sub + 8])[0] // 2
        ends = struct.unpack(">%dH" % segs, data[sub + 14:sub + 14 + 2 * segs])
        p = sub + 16 + 2 * segs
        starts = struct.unpack(">%dH" % segs, data[p:p + 2 * segs])
        deltas = struct.unpack(">%dh" % segs, data[p + 2 * segs:p + 4 * segs])
        ro_pos = p + 4 * segs
        offsets = struct.unpack(">%dH" % segs, data[ro_pos:ro_pos + 2 * segs])
        cmap = {}
        for s in range(segs):
            for c in range(starts[s], min(ends[s], 0x2FFF) + 1):
                if offsets[s] == 0:
                    g = (c + deltas[s]) & 0xFFFF
                else:
                    gp = ro_pos + 2 * s + offsets[s] + 2 * (c - starts[s])
                    g = struct.unpack(">H", data[gp:gp + 2])[0]
                    if g:
                        g = (g + deltas[s]) & 0xFFFF
                cmap[c] = g
        return cmap

    def width(self, text, size):
        total = 0
        for ch in text:
            g = self.cmap.get(ord(ch), 0)
            total += self.advances[min(g, len(self.advances) - 1)]
        return total * size / self.units

    def height(self, size):
        return (self.ascent - self.descent) * size / self.units


_metrics = None


def _load():
    global _metrics
    if _metrics is None:
        for path in FONT_PATHS:
            if os.path.exists(path):
                with open(path, "rb") as f:
                    _metrics = _Metrics(f.read())
                break
        else:
            _metrics = False
    return _metrics


def text_size(text, size):
    """(width, height) in px of a line rendered at `size` px."""
    m = _load()
    if not m:  # font missing: a fair estimate for bold sans
        return len(text) * size * 0.68, size * 1.17
    return m.width(text, size), m.height(size)
