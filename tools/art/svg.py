"""A tiny SVG writer limited to what nanosvg (SDL_image) draws well.

Only paths, basic shapes, groups with transforms, fills, strokes, opacity and
linear/radial gradients: no text, filters, masks, clips, images or CSS.
A drawing is authored in its symbol's coordinates; `Svg` crops it to a box
and may scale it, so the same drawing serves a close-up and a small figure.
"""

import math


def _num(v):
    if isinstance(v, float):
        s = "%.2f" % v
        s = s.rstrip("0").rstrip(".")
        return "0" if s == "-0" else s
    return str(v)


def _pc(v):
    # nanosvg reads a bare number in a bounding-box gradient as user units,
    # so fractions of the box are written as percentages.
    return _num(float(v) * 100) + "%"


def _attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        name = k.rstrip("_").replace("_", "-")
        out.append('%s="%s"' % (name, _num(v) if isinstance(v, (int, float)) else v))
    return " ".join(out)


def style(fill="none", stroke=None, sw=None, op=None, cap=None, join=None, fop=None,
          rule=None):
    return _attrs(fill=fill, stroke=stroke, stroke_width=sw, opacity=op,
                  stroke_linecap=cap, stroke_linejoin=join, fill_opacity=fop,
                  fill_rule=rule)


def pts(points):
    return " ".join("%s,%s" % (_num(float(x)), _num(float(y))) for x, y in points)


class Svg:
    """One SVG file: a box (x0, y0, x1, y1) of symbol coordinates at a scale."""

    def __init__(self, box, scale=1.0, pre=None):
        """pre: (sx, sy, tx, ty), an affine map applied to the drawing before
        the crop and scale; the box is given in the mapped coordinates."""
        x0, y0, x1, y1 = box
        self.scale = scale
        self.pre = pre
        self.X0 = math.floor(x0 * scale)
        self.Y0 = math.floor(y0 * scale)
        self.W = max(1, math.ceil(x1 * scale) - self.X0)
        self.H = max(1, math.ceil(y1 * scale) - self.Y0)
        self.defs = []
        self.body = []
        self._ids = 0

    # ---- paint servers ----
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1):
        """Gradient over the shape's box; stops: [(offset, colour[, opacity])]."""
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s'
                         '</linearGradient>' % (gid, _pc(x1), _pc(y1), _pc(x2), _pc(y2), s))
        return "url(#%s)" % gid

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None):
        self._ids += 1
        gid = "g%d" % self._ids
        s = "".join(self._stop(st) for st in stops)
        self.defs.append('<radialGradient id="%s" cx="%s" cy="%s" r="%s" fx="%s" fy="%s">%s'
                         '</radialGradient>' % (gid, _pc(cx), _pc(cy), _pc(r),
                                                _pc(cx if fx is None else fx),
                                                _pc(cy if fy is None else fy), s))
        return "url(#%s)" % gid

    @staticmethod
    def _stop(st):
        op = st[2] if len(st) > 2 else 1
        return '<stop offset="%s" stop-color="%s" stop-opacity="%s"/>' % (
            _num(float(st[0])), st[1], _num(float(op)))

    # ---- shapes ----
    def add(self, raw):
        self.body.append(raw)
        return self

    def rect(self, x, y, w, h, rx=0, **st):
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s"%s %s/>' % (
            _num(float(x)), _num(float(y)), _num(float(w)), _num(float(h)),
            (' rx="%s"' % _num(float(rx))) if rx else "", style(**st)))
        return self

    def circle(self, cx, cy, r, **st):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            _num(float(cx)), _num(float(cy)), _num(float(r)), style(**st)))
        return self

    def ellipse(self, cx, cy, rx, ry, **st):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            _num(float(cx)), _num(float(cy)), _num(float(rx)), _num(float(ry)), style(**st)))
        return self

    def path(self, d, **st):
        self.body.append('<path d="%s" %s/>' % (d, style(**st)))
        return self

    def polygon(self, points, **st):
        self.body.append('<polygon points="%s" %s/>' % (pts(points), style(**st)))
        return self

    def polyline(self, points, **st):
        self.body.append('<polyline points="%s" %s/>' % (pts(points), style(**st)))
        return self

    def line(self, x1, y1, x2, y2, **st):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" %s/>' % (
            _num(float(x1)), _num(float(y1)), _num(float(x2)), _num(float(y2)), style(**st)))
        return self

    def group(self, transform, op=None):
        """Opens a group; close it with end()."""
        self.body.append('<g transform="%s"%s>' % (transform, (' opacity="%s"' % _num(op)) if op is not None else ""))
        return self

    def end(self):
        self.body.append("</g>")
        return self

    # ---- output ----
    def text(self):
        s = self.scale
        body = "".join(self.body)
        if self.pre:
            body = '<g transform="matrix(%s 0 0 %s %s %s)">%s</g>' % (
                tuple(_num(float(v)) for v in self.pre) + (body,))
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%dpx" height="%dpx" '
                'viewBox="0 0 %d %d">%s<g transform="translate(%d %d) scale(%s)">%s</g></svg>\n' % (
                    self.W, self.H, self.W, self.H,
                    ("<defs>%s</defs>" % "".join(self.defs)) if self.defs else "",
                    -self.X0, -self.Y0, _num(float(s)), body))


# ---- geometry helpers ----

def star_points(cx, cy, r_out, r_in, n=5, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180.0 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


def heart_path(cx, cy, s):
    """A heart of width about 2*s centred on (cx, cy)."""
    return ("M%s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s C%s,%s %s,%s %s,%s "
            "C%s,%s %s,%s %s,%sZ" % tuple(_num(float(v)) for v in (
                cx, cy + 0.9 * s,
                cx - 0.2 * s, cy + 0.65 * s, cx - 1.0 * s, cy + 0.2 * s, cx - 1.0 * s, cy - 0.3 * s,
                cx - 1.0 * s, cy - 0.85 * s, cx - 0.25 * s, cy - 1.0 * s, cx, cy - 0.45 * s,
                cx + 0.25 * s, cy - 1.0 * s, cx + 1.0 * s, cy - 0.85 * s, cx + 1.0 * s, cy - 0.3 * s,
                cx + 1.0 * s, cy + 0.2 * s, cx + 0.2 * s, cy + 0.65 * s, cx, cy + 0.9 * s)))


def rounded_star_path(cx, cy, r_out, r_in, n=5):
    return "M" + " L".join("%s,%s" % (_num(x), _num(y)) for x, y in star_points(cx, cy, r_out, r_in, n)) + "Z"


def flower(svg, cx, cy, r, petal, centre, n=5, rot=0):
    for i in range(n):
        a = math.radians(rot + i * 360.0 / n)
        svg.circle(cx + r * math.cos(a), cy + r * math.sin(a), r * 0.85, fill=petal)
    svg.circle(cx, cy, r * 0.7, fill=centre)
    return svg


def f(v):
    return _num(float(v))


def d(*parts):
    """Path data from mixed commands and numbers: d('M', 1, 2, 'L', 3, 4)."""
    return " ".join(p if isinstance(p, str) else _num(float(p)) for p in parts)
