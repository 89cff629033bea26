"""Flat pictures that say what a thing is: the HUD's buttons, the resources and currencies, the tutorial's
finger, the lord and the heroes, drawn by code from a few shapes (discs, boxes, polygons, strokes) with a
dark outline, smooth at their edges. The drawing is deterministic: the same name always gives the same
pixels. Used by tools/make-sample-sprites.py (the sprites it draws by name) and tools/make-hud-icons.py.

Coordinates are fractions of the picture (0..1), y downwards."""

import math

OUTLINE = (30, 24, 20)


# ---- shapes: each a signed distance (negative inside) from a point, in picture fractions ----

def disc(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def box(x0, y0, x1, y1, radius=0.0):
    cx, cy, hx, hy = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2 - radius, (y1 - y0) / 2 - radius

    def d(x, y):
        qx, qy = abs(x - cx) - hx, abs(y - cy) - hy
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - radius
    return d


def stroke(x0, y0, x1, y1, width):
    dx, dy = x1 - x0, y1 - y0
    length = dx * dx + dy * dy or 1e-9

    def d(x, y):
        t = max(0.0, min(1.0, ((x - x0) * dx + (y - y0) * dy) / length))
        return math.hypot(x - x0 - t * dx, y - y0 - t * dy) - width / 2
    return d


def polygon(*points):
    n = len(points)

    def d(x, y):
        best, inside = 1e9, False
        for i in range(n):
            ax, ay = points[i]
            bx, by = points[(i + 1) % n]
            ex, ey = bx - ax, by - ay
            t = max(0.0, min(1.0, ((x - ax) * ex + (y - ay) * ey) / ((ex * ex + ey * ey) or 1e-9)))
            best = min(best, math.hypot(x - ax - t * ex, y - ay - t * ey))
            if (ay > y) != (by > y) and x < ax + (y - ay) * ex / (ey or 1e-9):
                inside = not inside
        return -best if inside else best
    return d


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def minus(shape, cut):
    return lambda x, y: max(shape(x, y), -cut(x, y))


def star(cx, cy, outer, inner, points=5):
    pts = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(*pts)


# ---- the pictures: layers of (shape, colour), drawn in order, each outlined ----

GOLD, GOLD_DARK = (245, 196, 60), (190, 130, 30)
PAPER, INK = (240, 226, 190), (110, 80, 50)
SKIN = (246, 200, 160)


def crown(y0, y1, color=GOLD):
    return [(polygon((0.18, y1), (0.18, y0 + 0.12), (0.34, y0 + 0.3), (0.5, y0), (0.66, y0 + 0.3),
                     (0.82, y0 + 0.12), (0.82, y1)), color),
            (disc(0.5, y0 + 0.02, 0.05), (230, 60, 60))]


def person(color, hat=None):
    """A lord's or a hero's bust: a small head over broad shoulders in the figure's colour, which fills
    the picture's middle."""
    layers = [(box(0.12, 0.34, 0.88, 1.06, 0.22), color), (disc(0.5, 0.2, 0.13), SKIN),
              (disc(0.45, 0.19, 0.02), OUTLINE), (disc(0.55, 0.19, 0.02), OUTLINE)]
    if hat == "crown":
        layers += [(polygon((0.36, 0.1), (0.36, 0.0), (0.43, 0.05), (0.5, 0.0), (0.57, 0.05), (0.64, 0.0),
                            (0.64, 0.1)), GOLD)]
    elif hat:
        layers += [(box(0.37, 0.03, 0.63, 0.1, 0.03), hat)]
    return layers


PICTURES = {
    # The tree of life: a trunk under a round green crown with golden fruit.
    "Building_TreeOfLife": [(box(0.43, 0.56, 0.57, 0.94, 0.02), (110, 75, 45)),
                            (disc(0.5, 0.4, 0.3), (50, 130, 60)), (disc(0.3, 0.5, 0.16), (60, 150, 70)),
                            (disc(0.7, 0.5, 0.16), (60, 150, 70)), (disc(0.5, 0.24, 0.17), (80, 170, 80)),
                            (disc(0.4, 0.4, 0.04), GOLD), (disc(0.62, 0.32, 0.04), GOLD),
                            (disc(0.56, 0.5, 0.04), GOLD), (disc(0.3, 0.52, 0.04), GOLD)],
    # The HUD's menu, each its own thing.
    "Hud_Quest": [(box(0.2, 0.12, 0.8, 0.88, 0.04), PAPER), (box(0.14, 0.08, 0.86, 0.18, 0.05), INK),
                  (box(0.14, 0.82, 0.86, 0.92, 0.05), INK), (stroke(0.3, 0.36, 0.7, 0.36, 0.05), INK),
                  (stroke(0.3, 0.5, 0.7, 0.5, 0.05), INK), (stroke(0.3, 0.64, 0.55, 0.64, 0.05), INK),
                  (union(stroke(0.56, 0.66, 0.64, 0.76, 0.08), stroke(0.64, 0.76, 0.86, 0.5, 0.08)),
                   (70, 170, 70))],
    "Hud_Inventory": [(box(0.14, 0.3, 0.86, 0.9, 0.1), (150, 95, 50)),
                      (ring(0.5, 0.3, 0.16, 0.07), (110, 70, 40)),
                      (box(0.14, 0.3, 0.86, 0.55, 0.1), (180, 120, 65)),
                      (box(0.42, 0.48, 0.58, 0.64, 0.03), GOLD)],
    "Hud_Mail": [(box(0.1, 0.24, 0.9, 0.78, 0.04), (245, 245, 240)),
                 (polygon((0.1, 0.26), (0.5, 0.56), (0.9, 0.26), (0.9, 0.34), (0.5, 0.64), (0.1, 0.34)),
                  (200, 70, 60))],
    "Hud_Ranking": [(polygon((0.24, 0.14), (0.76, 0.14), (0.7, 0.46), (0.3, 0.46)), GOLD),
                    (disc(0.5, 0.42, 0.2), GOLD), (ring(0.22, 0.3, 0.1, 0.05), GOLD_DARK),
                    (ring(0.78, 0.3, 0.1, 0.05), GOLD_DARK), (box(0.44, 0.6, 0.56, 0.76), GOLD_DARK),
                    (box(0.28, 0.74, 0.72, 0.88, 0.03), (120, 80, 40)),
                    (star(0.5, 0.36, 0.11, 0.05), (255, 250, 220))],
    "Hud_Alliance": [(polygon((0.16, 0.14), (0.84, 0.14), (0.84, 0.5), (0.5, 0.9), (0.16, 0.5)),
                      (60, 100, 200)),
                     (polygon((0.5, 0.14), (0.84, 0.14), (0.84, 0.5), (0.5, 0.9)), (40, 70, 160)),
                     (star(0.5, 0.44, 0.2, 0.09), (250, 230, 120))],
    "Hud_World": [(disc(0.5, 0.5, 0.38), (60, 130, 220)),
                  (polygon((0.26, 0.3), (0.44, 0.22), (0.5, 0.36), (0.4, 0.5), (0.3, 0.46)), (80, 180, 80)),
                  (polygon((0.56, 0.48), (0.76, 0.44), (0.78, 0.62), (0.62, 0.78), (0.54, 0.64)),
                   (80, 180, 80)),
                  (ring(0.5, 0.5, 0.38, 0.04), (30, 70, 140))],
    "Hud_City": [(box(0.14, 0.4, 0.86, 0.88), (170, 165, 160)), (box(0.1, 0.22, 0.32, 0.88), (150, 145, 140)),
                 (box(0.68, 0.22, 0.9, 0.88), (150, 145, 140)),
                 (polygon((0.06, 0.24), (0.21, 0.06), (0.36, 0.24)), (200, 70, 60)),
                 (polygon((0.64, 0.24), (0.79, 0.06), (0.94, 0.24)), (200, 70, 60)),
                 (box(0.4, 0.58, 0.6, 0.88, 0.1), (90, 60, 40))],
    "Hud_Chat": [(box(0.1, 0.16, 0.9, 0.7, 0.14), (245, 245, 245)),
                 (polygon((0.24, 0.64), (0.44, 0.66), (0.2, 0.88)), (245, 245, 245)),
                 (disc(0.3, 0.43, 0.06), (90, 90, 100)), (disc(0.5, 0.43, 0.06), (90, 90, 100)),
                 (disc(0.7, 0.43, 0.06), (90, 90, 100))],
    "Hud_Event": [(box(0.12, 0.18, 0.88, 0.88, 0.06), (250, 250, 245)),
                  (box(0.12, 0.18, 0.88, 0.38, 0.06), (210, 60, 60)),
                  (stroke(0.32, 0.1, 0.32, 0.26, 0.07), (80, 80, 90)),
                  (stroke(0.68, 0.1, 0.68, 0.26, 0.07), (80, 80, 90)),
                  (star(0.5, 0.62, 0.2, 0.09), GOLD)],
    "Hud_Shop": [(polygon((0.1, 0.22), (0.9, 0.22), (0.8, 0.62), (0.24, 0.62)), (90, 170, 90)),
                 (stroke(0.02, 0.12, 0.14, 0.12, 0.06), (80, 80, 90)),
                 (stroke(0.14, 0.12, 0.26, 0.7, 0.06), (80, 80, 90)),
                 (stroke(0.26, 0.7, 0.8, 0.7, 0.06), (80, 80, 90)),
                 (disc(0.32, 0.84, 0.08), (60, 60, 70)), (disc(0.72, 0.84, 0.08), (60, 60, 70))],
    "Hud_Vip": crown(0.2, 0.7) + [(box(0.18, 0.7, 0.82, 0.82, 0.03), GOLD_DARK)],
    "Hud_Bookmark": [(polygon((0.26, 0.08), (0.74, 0.08), (0.74, 0.92), (0.5, 0.7), (0.26, 0.92)),
                      (210, 60, 70)),
                     (star(0.5, 0.36, 0.15, 0.07), (250, 230, 140))],
    "Hud_Search": [(ring(0.42, 0.42, 0.24, 0.09), (200, 200, 210)), (disc(0.42, 0.42, 0.2), (170, 210, 240)),
                   (stroke(0.6, 0.6, 0.86, 0.86, 0.13), (120, 80, 50))],
    "Hud_Build": [(stroke(0.28, 0.82, 0.62, 0.38, 0.1), (150, 100, 60)),
                  (polygon((0.44, 0.24), (0.62, 0.08), (0.9, 0.36), (0.74, 0.52)), (170, 170, 180))],
    # The second building queue: the gold hammer of the rented builder.
    "Hud_BuildGold": [(stroke(0.28, 0.82, 0.62, 0.38, 0.1), (150, 100, 60)),
                      (polygon((0.44, 0.24), (0.62, 0.08), (0.9, 0.36), (0.74, 0.52)), GOLD),
                      (star(0.24, 0.26, 0.14, 0.06), GOLD)],
    # A building queue at work: an hourglass running.
    "Hud_QueueBusy": [(box(0.22, 0.06, 0.78, 0.16, 0.03), GOLD_DARK), (box(0.22, 0.84, 0.78, 0.94, 0.03), GOLD_DARK),
                      (polygon((0.3, 0.16), (0.7, 0.16), (0.54, 0.5), (0.7, 0.84), (0.3, 0.84), (0.46, 0.5)),
                       (225, 235, 245)),
                      (polygon((0.38, 0.3), (0.62, 0.3), (0.5, 0.48)), (230, 190, 90)),
                      (polygon((0.5, 0.62), (0.66, 0.84), (0.34, 0.84)), (230, 190, 90))],
    # The chapter's story quest: an open book.
    "Hud_Chapter": [(polygon((0.08, 0.24), (0.5, 0.3), (0.5, 0.86), (0.08, 0.8)), PAPER),
                    (polygon((0.92, 0.24), (0.5, 0.3), (0.5, 0.86), (0.92, 0.8)), (250, 240, 210)),
                    (stroke(0.18, 0.42, 0.4, 0.45, 0.04), INK), (stroke(0.18, 0.56, 0.4, 0.59, 0.04), INK),
                    (stroke(0.6, 0.45, 0.82, 0.42, 0.04), INK), (stroke(0.6, 0.59, 0.82, 0.56, 0.04), INK)],
    # The finder of the next monster or site: a target's sight.
    "Hud_Finder": [(ring(0.5, 0.5, 0.3, 0.08), (220, 70, 60)), (stroke(0.5, 0.06, 0.5, 0.3, 0.07), (220, 70, 60)),
                   (stroke(0.5, 0.7, 0.5, 0.94, 0.07), (220, 70, 60)),
                   (stroke(0.06, 0.5, 0.3, 0.5, 0.07), (220, 70, 60)),
                   (stroke(0.7, 0.5, 0.94, 0.5, 0.07), (220, 70, 60)), (disc(0.5, 0.5, 0.08), (220, 70, 60))],
    # The invitation to join an alliance: its shield with a plus.
    "Hud_AllianceJoin": [(polygon((0.16, 0.14), (0.84, 0.14), (0.84, 0.5), (0.5, 0.9), (0.16, 0.5)),
                          (60, 150, 100)),
                         (union(stroke(0.5, 0.3, 0.5, 0.66, 0.12), stroke(0.32, 0.46, 0.68, 0.46, 0.12)),
                          (255, 255, 255))],
    "Hud_Compass": [(disc(0.5, 0.5, 0.4), (235, 225, 200)), (ring(0.5, 0.5, 0.4, 0.05), (120, 90, 50)),
                    (polygon((0.5, 0.14), (0.6, 0.5), (0.4, 0.5)), (210, 60, 60)),
                    (polygon((0.5, 0.86), (0.6, 0.5), (0.4, 0.5)), (90, 90, 100))],
    "Hud_March": [(stroke(0.26, 0.1, 0.26, 0.92, 0.07), (110, 80, 50)),
                  (polygon((0.3, 0.12), (0.86, 0.26), (0.3, 0.48)), (220, 70, 60))],
    "Hud_Prison": [(box(0.14, 0.14, 0.86, 0.86, 0.06), (70, 70, 80)),
                   (stroke(0.32, 0.16, 0.32, 0.84, 0.07), (190, 190, 200)),
                   (stroke(0.5, 0.16, 0.5, 0.84, 0.07), (190, 190, 200)),
                   (stroke(0.68, 0.16, 0.68, 0.84, 0.07), (190, 190, 200))],
    "Hud_Throne": [(box(0.26, 0.1, 0.74, 0.6, 0.08), (170, 40, 60)), (box(0.2, 0.5, 0.8, 0.66, 0.04), GOLD),
                   (box(0.22, 0.64, 0.32, 0.9), GOLD_DARK), (box(0.68, 0.64, 0.78, 0.9), GOLD_DARK)],
    "Hud_Help": [(disc(0.5, 0.5, 0.4), (70, 160, 220)),
                 (union(stroke(0.36, 0.36, 0.5, 0.24, 0.09), stroke(0.5, 0.24, 0.64, 0.36, 0.09),
                        stroke(0.64, 0.36, 0.5, 0.52, 0.09), stroke(0.5, 0.52, 0.5, 0.6, 0.09)),
                  (255, 255, 255)), (disc(0.5, 0.74, 0.055), (255, 255, 255))],
    "Hud_Skill": [(disc(0.5, 0.5, 0.4), (110, 70, 170)),
                  (polygon((0.56, 0.12), (0.3, 0.56), (0.48, 0.56), (0.42, 0.88), (0.7, 0.44), (0.52, 0.44)),
                   (250, 220, 90))],
    "Hud_Alarm": [(polygon((0.5, 0.1), (0.92, 0.86), (0.08, 0.86)), (230, 180, 40)),
                  (stroke(0.5, 0.36, 0.5, 0.62, 0.09), (40, 30, 20)), (disc(0.5, 0.74, 0.05), (40, 30, 20))],
    "Hud_Package": [(box(0.14, 0.34, 0.86, 0.88, 0.04), (200, 70, 70)),
                    (box(0.1, 0.24, 0.9, 0.4, 0.04), (220, 90, 90)),
                    (box(0.44, 0.24, 0.56, 0.88), GOLD),
                    (union(disc(0.38, 0.18, 0.08), disc(0.62, 0.18, 0.08)), GOLD)],
    # The minimap of the world: a folded map with a red mark on its path.
    "Hud_Minimap": [(polygon((0.08, 0.22), (0.36, 0.12), (0.64, 0.22), (0.92, 0.12), (0.92, 0.78), (0.64, 0.88),
                             (0.36, 0.78), (0.08, 0.88)), (230, 215, 170)),
                    (polygon((0.36, 0.12), (0.64, 0.22), (0.64, 0.88), (0.36, 0.78)), (205, 190, 145)),
                    (union(stroke(0.2, 0.7, 0.4, 0.5, 0.05), stroke(0.4, 0.5, 0.6, 0.6, 0.05)), (90, 150, 80)),
                    (union(stroke(0.66, 0.34, 0.82, 0.5, 0.08), stroke(0.82, 0.34, 0.66, 0.5, 0.08)),
                     (210, 60, 60))],
    # The VIP's crown while the VIP is not active: the same crown in grey.
    "Hud_VipOff": crown(0.2, 0.7, (175, 175, 180)) + [(box(0.18, 0.7, 0.82, 0.82, 0.03), (130, 130, 140))],
    # The shop's package offer on the HUD: a treasure chest with gold bands and a gem on its lock.
    "Hud_Chest": [(box(0.1, 0.46, 0.9, 0.88, 0.04), (150, 90, 45)),
                  (polygon((0.1, 0.48), (0.1, 0.34), (0.2, 0.2), (0.8, 0.2), (0.9, 0.34), (0.9, 0.48)),
                   (175, 110, 55)),
                  (box(0.2, 0.2, 0.3, 0.88), GOLD), (box(0.7, 0.2, 0.8, 0.88), GOLD),
                  (box(0.1, 0.44, 0.9, 0.52), GOLD_DARK),
                  (box(0.4, 0.4, 0.6, 0.64, 0.04), GOLD),
                  (polygon((0.5, 0.44), (0.56, 0.52), (0.5, 0.6), (0.44, 0.52)), (220, 60, 150))],
    # The king of the throne: a tall crown on a red cushion.
    "Hud_King": [(box(0.12, 0.66, 0.88, 0.88, 0.1), (180, 40, 60))] + crown(0.12, 0.66)
    + [(disc(0.3, 0.54, 0.045), (90, 150, 230)), (disc(0.7, 0.54, 0.045), (90, 150, 230)),
       (disc(0.5, 0.54, 0.05), (60, 180, 90))],
    # The queen of the throne: a tiara of points over a purple cushion.
    "Hud_Queen": [(box(0.12, 0.66, 0.88, 0.88, 0.1), (120, 60, 160)),
                  (polygon((0.16, 0.66), (0.2, 0.4), (0.32, 0.52), (0.42, 0.3), (0.5, 0.16), (0.58, 0.3),
                           (0.68, 0.52), (0.8, 0.4), (0.84, 0.66)), (220, 220, 235)),
                  (disc(0.5, 0.44, 0.06), (220, 60, 150)), (disc(0.5, 0.14, 0.04), (220, 60, 150))],
    # The war for the throne in the state's colour (the sheet's colour of the sprite): the throne's seat.
    "Hud_ThroneWar": lambda color: [(box(0.26, 0.1, 0.74, 0.6, 0.08), color),
                                    (box(0.2, 0.5, 0.8, 0.66, 0.04), GOLD),
                                    (box(0.22, 0.64, 0.32, 0.9), GOLD_DARK),
                                    (box(0.68, 0.64, 0.78, 0.9), GOLD_DARK),
                                    (star(0.5, 0.34, 0.14, 0.06), GOLD)],
    # The lord: a crowned bust.
    "Hud_Lord": person((60, 90, 170), "crown"),
    # The tutorial's finger: a hand whose raised index finger's tip is the picture's point (30% across,
    # at the top).
    "Finger_Hand": [(box(0.2, 0.02, 0.4, 0.62, 0.1), SKIN), (box(0.16, 0.44, 0.84, 0.96, 0.18), SKIN),
                    (box(0.4, 0.4, 0.58, 0.6, 0.09), SKIN), (box(0.56, 0.44, 0.72, 0.62, 0.08), SKIN),
                    (box(0.7, 0.48, 0.84, 0.66, 0.07), SKIN),
                    (box(0.04, 0.56, 0.24, 0.78, 0.1), SKIN)],
    # A name's edit button: a yellow pencil with its sharpened wood and lead tip, slanted up to the right.
    "Btn_Write": [(polygon((0.2, 0.66), (0.62, 0.24), (0.76, 0.38), (0.34, 0.8)), (245, 196, 60)),
                  (polygon((0.62, 0.24), (0.7, 0.16), (0.84, 0.3), (0.76, 0.38)), (230, 130, 150)),
                  (polygon((0.2, 0.66), (0.34, 0.8), (0.12, 0.88)), (235, 205, 160)),
                  (polygon((0.15, 0.78), (0.22, 0.85), (0.12, 0.88)), (60, 55, 60))],
    # A popup's close button: a white cross on a red plate.
    "Btn_Close": [(box(0.08, 0.08, 0.92, 0.92, 0.18), (190, 55, 50)),
                  (union(stroke(0.3, 0.3, 0.7, 0.7, 0.14), stroke(0.7, 0.3, 0.3, 0.7, 0.14)), (255, 255, 255))],
    # The bubbles over the city's buildings, one a thing ready there.
    # Wounded troops wait at the clinic: a first-aid kit with its red cross.
    "Bubble_Wounded": [(box(0.1, 0.26, 0.9, 0.86, 0.08), (245, 245, 240)),
                       (box(0.36, 0.14, 0.64, 0.3, 0.04), (150, 150, 160)),
                       (union(box(0.42, 0.36, 0.58, 0.78), box(0.28, 0.49, 0.72, 0.65)), (215, 50, 50))],
    # The healing is done: the kit's cross in green with a tick.
    "Bubble_Healed": [(box(0.06, 0.26, 0.82, 0.86, 0.08), (245, 245, 240)),
                      (union(box(0.36, 0.36, 0.52, 0.76), box(0.24, 0.48, 0.64, 0.64)), (60, 170, 80)),
                      (disc(0.72, 0.3, 0.22), (60, 170, 80)),
                      (union(stroke(0.62, 0.3, 0.7, 0.38, 0.07), stroke(0.7, 0.38, 0.84, 0.22, 0.07)),
                       (255, 255, 255))],
    # The forge's craft is done: a sword with a tick.
    "Bubble_Crafted": [(polygon((0.5, 0.04), (0.6, 0.16), (0.6, 0.62), (0.4, 0.62), (0.4, 0.16)), (205, 210, 220)),
                       (box(0.24, 0.6, 0.76, 0.7, 0.03), GOLD), (box(0.44, 0.7, 0.56, 0.9, 0.03), (140, 90, 50)),
                       (disc(0.5, 0.92, 0.06), GOLD),
                       (disc(0.76, 0.3, 0.18), (60, 170, 80)),
                       (union(stroke(0.68, 0.3, 0.75, 0.37, 0.06), stroke(0.75, 0.37, 0.86, 0.23, 0.06)),
                        (255, 255, 255))],
    # A hero is ready at the hall of heroes: a knight's helmet with its plume.
    "Bubble_Hero": [(polygon((0.5, 0.04), (0.64, 0.1), (0.58, 0.26), (0.46, 0.24)), (210, 60, 60)),
                    (box(0.22, 0.22, 0.78, 0.86, 0.2), (190, 195, 205)),
                    (box(0.3, 0.44, 0.7, 0.54, 0.03), OUTLINE),
                    (stroke(0.5, 0.58, 0.5, 0.8, 0.05), (120, 125, 135)),
                    (star(0.8, 0.78, 0.16, 0.07), GOLD)],
    # The gathering reports are waiting: a clipboard with ticked lines.
    "Bubble_Reports": [(box(0.16, 0.12, 0.84, 0.92, 0.06), (170, 120, 70)),
                       (box(0.24, 0.2, 0.76, 0.86, 0.03), PAPER), (box(0.36, 0.06, 0.64, 0.18, 0.04), (150, 150, 160)),
                       (union(stroke(0.3, 0.38, 0.36, 0.44, 0.05), stroke(0.36, 0.44, 0.44, 0.32, 0.05)),
                        (60, 150, 70)),
                       (stroke(0.5, 0.38, 0.7, 0.38, 0.05), INK),
                       (union(stroke(0.3, 0.58, 0.36, 0.64, 0.05), stroke(0.36, 0.64, 0.44, 0.52, 0.05)),
                        (60, 150, 70)),
                       (stroke(0.5, 0.58, 0.7, 0.58, 0.05), INK), (stroke(0.3, 0.76, 0.7, 0.76, 0.05), INK)],
    # A quest's reward is waiting: a scroll with a gold exclamation mark.
    "Bubble_Quest": [(box(0.2, 0.12, 0.8, 0.88, 0.04), PAPER), (box(0.14, 0.08, 0.86, 0.18, 0.05), INK),
                     (box(0.14, 0.82, 0.86, 0.92, 0.05), INK),
                     (polygon((0.42, 0.26), (0.58, 0.26), (0.54, 0.6), (0.46, 0.6)), GOLD),
                     (disc(0.5, 0.7, 0.065), GOLD)],
    # The alliance's gifts are there to open: a blue box with a gold ribbon.
    "Bubble_Gift": [(box(0.14, 0.4, 0.86, 0.9, 0.04), (60, 100, 200)), (box(0.1, 0.28, 0.9, 0.44, 0.04), (80, 125, 220)),
                    (box(0.44, 0.28, 0.56, 0.9), GOLD),
                    (union(polygon((0.5, 0.28), (0.26, 0.08), (0.22, 0.26)), polygon((0.5, 0.28), (0.74, 0.08), (0.78, 0.26))),
                     GOLD)],
    # A council seat is free for a hero: a red chair with a plus.
    "Bubble_Seat": [(box(0.2, 0.08, 0.62, 0.56, 0.08), (170, 40, 60)), (box(0.14, 0.5, 0.7, 0.66, 0.04), GOLD),
                    (box(0.18, 0.64, 0.28, 0.92), GOLD_DARK), (box(0.56, 0.64, 0.66, 0.92), GOLD_DARK),
                    (disc(0.76, 0.3, 0.18), (60, 170, 80)),
                    (union(stroke(0.76, 0.2, 0.76, 0.4, 0.07), stroke(0.66, 0.3, 0.86, 0.3, 0.07)), (255, 255, 255))],
    # The auction gives gold back: a gold coin with a returning arrow.
    "Bubble_GoldBack": [(disc(0.44, 0.56, 0.34), GOLD), (ring(0.44, 0.56, 0.25, 0.05), GOLD_DARK),
                        (box(0.39, 0.4, 0.49, 0.72, 0.03), GOLD_DARK),
                        (ring(0.62, 0.36, 0.22, 0.08), (60, 170, 80)),
                        (polygon((0.88, 0.3), (0.96, 0.46), (0.76, 0.46)), (60, 170, 80))],
    # New captives in the jail: the cell's bars with a prisoner's head behind them.
    "Bubble_Captive": [(box(0.1, 0.1, 0.9, 0.9, 0.06), (70, 70, 80)), (box(0.24, 0.62, 0.76, 0.9, 0.1), (150, 110, 80)),
                       (disc(0.5, 0.44, 0.19), SKIN), (disc(0.44, 0.42, 0.025), OUTLINE),
                       (disc(0.56, 0.42, 0.025), OUTLINE),
                       (stroke(0.24, 0.12, 0.24, 0.88, 0.07), (190, 190, 200)),
                       (stroke(0.76, 0.12, 0.76, 0.88, 0.07), (190, 190, 200)),
                       (stroke(0.12, 0.2, 0.88, 0.2, 0.06), (190, 190, 200))],
    # The world map's bubbles: a rally gathers (crossed swords over a war horn's red ground), and the
    # player's own hero is held in a city's jail (the cell's bars with a helmet behind them).
    "Bubble_Rally": [(disc(0.5, 0.5, 0.42), (200, 60, 60)),
                     (stroke(0.26, 0.76, 0.74, 0.24, 0.09), (220, 220, 230)),
                     (stroke(0.74, 0.76, 0.26, 0.24, 0.09), (220, 220, 230)),
                     (box(0.2, 0.62, 0.4, 0.7, 0.02), GOLD), (box(0.6, 0.62, 0.8, 0.7, 0.02), GOLD)],
    "Bubble_CaptiveHero": [(box(0.1, 0.1, 0.9, 0.9, 0.06), (70, 70, 80)),
                           (box(0.28, 0.3, 0.72, 0.82, 0.16), (190, 195, 205)),
                           (box(0.34, 0.48, 0.66, 0.56, 0.02), OUTLINE),
                           (polygon((0.5, 0.14), (0.6, 0.2), (0.56, 0.32), (0.46, 0.3)), (210, 60, 60)),
                           (stroke(0.24, 0.12, 0.24, 0.88, 0.07), (190, 190, 200)),
                           (stroke(0.76, 0.12, 0.76, 0.88, 0.07), (190, 190, 200)),
                           (stroke(0.12, 0.2, 0.88, 0.2, 0.06), (190, 190, 200))],
    # A construction can finish for free: a green tag with a lightning bolt.
    "Bubble_Free": [(polygon((0.06, 0.3), (0.28, 0.12), (0.94, 0.12), (0.94, 0.88), (0.28, 0.88), (0.06, 0.7)),
                     (80, 180, 80)),
                    (disc(0.24, 0.5, 0.06), (255, 255, 255)),
                    (polygon((0.66, 0.18), (0.42, 0.54), (0.58, 0.54), (0.5, 0.84), (0.78, 0.44), (0.62, 0.44)),
                     (255, 240, 120))],
    # The alliance can help with a job: two hands reaching up to each other.
    "Bubble_Help": [(disc(0.5, 0.5, 0.42), (60, 100, 200)),
                    (polygon((0.2, 0.82), (0.2, 0.5), (0.34, 0.3), (0.46, 0.34), (0.42, 0.56), (0.34, 0.82)),
                     SKIN),
                    (polygon((0.8, 0.82), (0.8, 0.5), (0.66, 0.3), (0.54, 0.34), (0.58, 0.56), (0.66, 0.82)),
                     SKIN),
                    (star(0.5, 0.2, 0.1, 0.045), GOLD)],
    # Alliance members ask for help: the same hands, one raised high, with a plus.
    "Bubble_HelpAll": [(disc(0.5, 0.5, 0.42), (60, 150, 100)),
                       (polygon((0.22, 0.84), (0.22, 0.46), (0.3, 0.16), (0.42, 0.18), (0.4, 0.5), (0.36, 0.84)),
                        SKIN),
                       (polygon((0.78, 0.84), (0.78, 0.56), (0.68, 0.4), (0.56, 0.44), (0.6, 0.62), (0.66, 0.84)),
                        SKIN),
                       (union(stroke(0.6, 0.14, 0.6, 0.34, 0.07), stroke(0.5, 0.24, 0.7, 0.24, 0.07)),
                        (255, 255, 255))],
    # The membership's daily reward: a gold medal on its ribbon.
    "Bubble_Membership": [(polygon((0.3, 0.06), (0.46, 0.06), (0.56, 0.42), (0.4, 0.42)), (200, 60, 80)),
                          (polygon((0.7, 0.06), (0.54, 0.06), (0.44, 0.42), (0.6, 0.42)), (60, 90, 190)),
                          (disc(0.5, 0.64, 0.28), GOLD), (star(0.5, 0.64, 0.17, 0.08), (255, 245, 200))],
    # The lord's health in the forest: a red heart.
    "Bubble_Heart": [(union(disc(0.34, 0.38, 0.2), disc(0.66, 0.38, 0.2),
                            polygon((0.15, 0.46), (0.85, 0.46), (0.5, 0.88))), (220, 50, 70)),
                     (disc(0.3, 0.32, 0.06), (250, 170, 180))],
    # The alliance's contents on its main screen and its manage screen.
    # The alliance's settings: a grey cog.
    "Alliance_Setting": [(minus(union(star(0.5, 0.5, 0.44, 0.3, 8), disc(0.5, 0.5, 0.34)), disc(0.5, 0.5, 0.13)),
                          (160, 165, 175))],
    # The requests to join waiting for approval: a paper with a green tick.
    "Alliance_Approval": [(box(0.18, 0.08, 0.82, 0.92, 0.05), PAPER),
                          (stroke(0.3, 0.26, 0.7, 0.26, 0.05), INK), (stroke(0.3, 0.4, 0.6, 0.4, 0.05), INK),
                          (union(stroke(0.34, 0.64, 0.46, 0.76, 0.1), stroke(0.46, 0.76, 0.74, 0.48, 0.1)),
                           (60, 160, 70))],
    # The relations with other alliances: a blue and a red shield side by side.
    "Alliance_Diplomacy": [(polygon((0.04, 0.2), (0.5, 0.2), (0.5, 0.52), (0.27, 0.84), (0.04, 0.52)), (60, 100, 200)),
                           (polygon((0.5, 0.2), (0.96, 0.2), (0.96, 0.52), (0.73, 0.84), (0.5, 0.52)), (200, 60, 60)),
                           (star(0.27, 0.44, 0.12, 0.05), (250, 230, 120)), (star(0.73, 0.44, 0.12, 0.05), (250, 230, 120))],
    # Leaving the alliance: an open door with an arrow going out.
    "Alliance_Quit": [(box(0.14, 0.08, 0.6, 0.92, 0.03), (120, 80, 50)),
                      (polygon((0.14, 0.08), (0.44, 0.18), (0.44, 0.98), (0.14, 0.92)), (160, 110, 60)),
                      (disc(0.38, 0.56, 0.035), GOLD),
                      (union(stroke(0.56, 0.5, 0.8, 0.5, 0.09), polygon((0.96, 0.5), (0.78, 0.34), (0.78, 0.66))),
                       (210, 60, 60))],
    # The resources and currencies.
    "Res_Food": [(stroke(0.5, 0.92, 0.5, 0.3, 0.06), (150, 120, 40))]
    + [(disc(0.5 + dx, y, 0.09), (235, 200, 80)) for y in (0.22, 0.38, 0.54) for dx in (-0.1, 0.1)]
    + [(disc(0.5, 0.12, 0.08), (235, 200, 80))],
    "Res_Wood": [(box(0.1, 0.52, 0.9, 0.8, 0.14), (150, 95, 50)), (box(0.18, 0.24, 0.82, 0.52, 0.14),
                                                                    (170, 110, 60)),
                 (disc(0.82, 0.66, 0.12), (220, 180, 120)), (disc(0.76, 0.38, 0.12), (220, 180, 120))],
    "Res_Iron": [(polygon((0.08, 0.76), (0.24, 0.44), (0.76, 0.44), (0.92, 0.76)), (150, 160, 175)),
                 (polygon((0.24, 0.44), (0.34, 0.26), (0.66, 0.26), (0.76, 0.44)), (190, 200, 210))],
    "Res_Mana": [(polygon((0.5, 0.06), (0.8, 0.4), (0.5, 0.94), (0.2, 0.4)), (90, 120, 230)),
                 (polygon((0.5, 0.06), (0.8, 0.4), (0.5, 0.5)), (150, 180, 250))],
    "Res_Gold": [(disc(0.5, 0.5, 0.4), GOLD), (ring(0.5, 0.5, 0.3, 0.05), GOLD_DARK),
                 (box(0.44, 0.3, 0.56, 0.7, 0.04), GOLD_DARK)],
    "Res_Gem": [(polygon((0.2, 0.36), (0.34, 0.16), (0.66, 0.16), (0.8, 0.36), (0.5, 0.88)), (220, 60, 150)),
                (polygon((0.2, 0.36), (0.8, 0.36), (0.5, 0.88)), (180, 40, 120))],
    # Items and troops.
    "Item_Box": lambda color: [(box(0.14, 0.34, 0.86, 0.9, 0.05), color),
                               (box(0.1, 0.16, 0.9, 0.34, 0.05), tuple(min(255, c + 30) for c in color)),
                               (box(0.42, 0.22, 0.58, 0.4, 0.03), GOLD)],
    "Item_Shield": [(polygon((0.16, 0.14), (0.84, 0.14), (0.84, 0.5), (0.5, 0.9), (0.16, 0.5)),
                     (120, 170, 220)), (stroke(0.5, 0.2, 0.5, 0.8, 0.08), (240, 240, 250))],
    "Item_Clock": [(disc(0.5, 0.54, 0.36), (245, 245, 240)), (ring(0.5, 0.54, 0.36, 0.07), (80, 150, 220)),
                   (stroke(0.5, 0.54, 0.5, 0.32, 0.06), INK), (stroke(0.5, 0.54, 0.66, 0.62, 0.06), INK),
                   (box(0.42, 0.08, 0.58, 0.18, 0.03), (80, 150, 220))],
    "Item_Scroll": [(box(0.22, 0.14, 0.78, 0.86, 0.04), PAPER), (box(0.16, 0.1, 0.84, 0.2, 0.05), INK),
                    (box(0.16, 0.8, 0.84, 0.9, 0.05), INK), (stroke(0.32, 0.4, 0.68, 0.4, 0.05), INK),
                    (stroke(0.32, 0.56, 0.68, 0.56, 0.05), INK)],
    "Item_Potion": [(disc(0.5, 0.62, 0.28), (200, 60, 200)), (box(0.4, 0.14, 0.6, 0.4, 0.03), (220, 220, 230)),
                    (box(0.36, 0.08, 0.64, 0.16, 0.03), (140, 90, 50))],
    # The headsman's axe: a long haft under a broad steel blade.
    "Item_Axe": [(stroke(0.3, 0.9, 0.6, 0.12, 0.09), (140, 90, 50)),
                 (polygon((0.5, 0.14), (0.84, 0.08), (0.92, 0.3), (0.82, 0.52), (0.44, 0.4)), (200, 200, 210)),
                 (polygon((0.5, 0.14), (0.84, 0.08), (0.86, 0.14), (0.52, 0.2)), (235, 235, 240))],
    "Item_Torch": [(stroke(0.5, 0.42, 0.5, 0.92, 0.12), (140, 90, 50)),
                   (polygon((0.5, 0.06), (0.68, 0.32), (0.6, 0.46), (0.4, 0.46), (0.32, 0.32)), (250, 150, 40))],
    "Troop_Infantry": [(stroke(0.22, 0.86, 0.78, 0.14, 0.08), (190, 190, 200)),
                       (stroke(0.78, 0.86, 0.22, 0.14, 0.08), (190, 190, 200)),
                       (box(0.16, 0.68, 0.4, 0.76, 0.03), (140, 90, 50)),
                       (box(0.6, 0.68, 0.84, 0.76, 0.03), (140, 90, 50))],
    "Troop_Cavalry": [(polygon((0.2, 0.9), (0.24, 0.4), (0.5, 0.12), (0.7, 0.2), (0.86, 0.5), (0.74, 0.56),
                                (0.6, 0.42), (0.56, 0.9)), (150, 100, 60)), (disc(0.62, 0.26, 0.04), OUTLINE)],
    "Troop_Archer": [(ring(0.3, 0.5, 0.4, 0.07), (140, 90, 50)), (stroke(0.2, 0.14, 0.2, 0.86, 0.03),
                                                                  (230, 230, 230)),
                     (stroke(0.2, 0.5, 0.88, 0.5, 0.05), (120, 120, 130)),
                     (polygon((0.94, 0.5), (0.82, 0.42), (0.82, 0.58)), (120, 120, 130))],
    "Troop_Mage": [(stroke(0.3, 0.92, 0.62, 0.3, 0.07), (140, 90, 50)), (star(0.66, 0.24, 0.2, 0.08),
                                                                          (120, 200, 250))],
    # The heroes' portraits.
    "Hero_Red": person((180, 60, 60), (120, 40, 40)),
    "Hero_Blue": person((60, 100, 190), (40, 60, 130)),
    "Hero_Green": person((60, 150, 80), (40, 100, 50)),
    "Hero_Purple": person((130, 70, 170), (90, 50, 120)),
    # A hero's portrait in the hero's own colour (the sheet's colour of the sprite).
    "Hero": lambda color: person(color, tuple(int(c * 0.6) for c in color)),
    # The forge's and the level-up's figures.
    "Figure_Smith": [(box(0.3, 0.5, 0.7, 0.94, 0.1), (120, 80, 50)), (disc(0.5, 0.36, 0.16), SKIN),
                     (box(0.12, 0.78, 0.46, 0.92, 0.03), (80, 80, 90)),
                     (stroke(0.66, 0.7, 0.86, 0.36, 0.06), (140, 90, 50)),
                     (box(0.76, 0.26, 0.96, 0.4, 0.03), (170, 170, 180))],
    "Figure_Herald": person((60, 120, 180), "crown") + [(star(0.84, 0.2, 0.12, 0.05), GOLD),
                                                       (star(0.16, 0.3, 0.09, 0.04), GOLD)],
    # The alliance's buildings on its territory, each in its building's colour (the sheet's colour).
    "Alliance_Capital": lambda color: [
        (box(0.2, 0.4, 0.8, 0.92), color), (box(0.12, 0.28, 0.32, 0.92), tuple(int(c * 0.8) for c in color)),
        (box(0.68, 0.28, 0.88, 0.92), tuple(int(c * 0.8) for c in color)),
        (box(0.42, 0.66, 0.58, 0.92, 0.08), (90, 60, 40)), (stroke(0.5, 0.4, 0.5, 0.08, 0.04), (110, 80, 50)),
        (polygon((0.52, 0.08), (0.82, 0.15), (0.52, 0.23)), (200, 60, 60))],
    "Alliance_Storehouse": lambda color: [
        (polygon((0.08, 0.42), (0.5, 0.12), (0.92, 0.42)), (170, 60, 50)), (box(0.14, 0.42, 0.86, 0.9), color),
        (box(0.36, 0.56, 0.64, 0.9, 0.02), (110, 75, 45)), (stroke(0.36, 0.56, 0.64, 0.9, 0.04), (230, 200, 150)),
        (stroke(0.64, 0.56, 0.36, 0.9, 0.04), (230, 200, 150))],
    "Alliance_Altar": lambda color: [
        (box(0.16, 0.62, 0.84, 0.92, 0.03), (150, 145, 140)), (box(0.26, 0.5, 0.74, 0.64, 0.03), (175, 170, 165)),
        (polygon((0.5, 0.08), (0.66, 0.34), (0.6, 0.5), (0.4, 0.5), (0.34, 0.34)), color),
        (polygon((0.5, 0.24), (0.58, 0.4), (0.5, 0.5), (0.42, 0.4)), (250, 200, 80))],
    "Alliance_Flag": lambda color: [
        (stroke(0.26, 0.08, 0.26, 0.94, 0.07), (110, 80, 50)),
        (polygon((0.29, 0.1), (0.88, 0.16), (0.74, 0.32), (0.88, 0.48), (0.29, 0.5)), color),
        (star(0.5, 0.3, 0.1, 0.04), GOLD), (box(0.14, 0.88, 0.4, 0.96, 0.02), (90, 90, 100))],
    "Alliance_Bank": lambda color: [
        (polygon((0.06, 0.34), (0.5, 0.08), (0.94, 0.34)), color), (box(0.1, 0.82, 0.9, 0.92), color),
        (box(0.18, 0.36, 0.3, 0.82), (235, 230, 220)), (box(0.44, 0.36, 0.56, 0.82), (235, 230, 220)),
        (box(0.7, 0.36, 0.82, 0.82), (235, 230, 220)), (disc(0.5, 0.24, 0.06), GOLD)],
    # The great sites an alliance holds on its territory: the field, the sawmill, the mine, the refinery.
    "Great_Farm": lambda color: [
        (polygon((0.04, 0.92), (0.2, 0.56), (0.8, 0.56), (0.96, 0.92)), color),
        (stroke(0.3, 0.6, 0.2, 0.9, 0.03), (90, 130, 50)), (stroke(0.5, 0.6, 0.5, 0.9, 0.03), (90, 130, 50)),
        (stroke(0.7, 0.6, 0.8, 0.9, 0.03), (90, 130, 50)), (stroke(0.5, 0.54, 0.5, 0.16, 0.05), (150, 120, 40))]
    + [(disc(0.5 + dx, y, 0.07), (235, 200, 80)) for y in (0.16, 0.3, 0.44) for dx in (-0.08, 0.08)],
    "Great_Sawmill": lambda color: [
        (box(0.08, 0.66, 0.92, 0.9, 0.1), color), (disc(0.84, 0.78, 0.1), (220, 180, 120)),
        (box(0.14, 0.42, 0.86, 0.66, 0.1), tuple(min(255, c + 25) for c in color)),
        (disc(0.78, 0.54, 0.1), (220, 180, 120)), (disc(0.36, 0.24, 0.2), (190, 195, 205)),
        (disc(0.36, 0.24, 0.06), (110, 110, 120))],
    "Great_IronMine": lambda color: [
        (polygon((0.04, 0.92), (0.34, 0.22), (0.62, 0.4), (0.78, 0.3), (0.96, 0.92)), color),
        (box(0.34, 0.6, 0.66, 0.92, 0.14), (40, 35, 35)), (stroke(0.3, 0.6, 0.7, 0.6, 0.05), (140, 90, 50)),
        (stroke(0.62, 0.08, 0.92, 0.36, 0.05), (140, 90, 50)),
        (polygon((0.58, 0.18), (0.76, 0.04), (0.86, 0.12), (0.7, 0.26)), (200, 205, 215))],
    "Great_ManaRefinery": lambda color: [
        (box(0.14, 0.7, 0.86, 0.92, 0.04), (150, 145, 140)), (box(0.24, 0.6, 0.76, 0.72, 0.03), (120, 115, 110)),
        (polygon((0.5, 0.04), (0.72, 0.34), (0.5, 0.62), (0.28, 0.34)), color),
        (polygon((0.5, 0.04), (0.72, 0.34), (0.5, 0.38)), tuple(min(255, c + 60) for c in color)),
        (star(0.82, 0.16, 0.08, 0.03), (250, 250, 255))],
    # The marks of a condition met or not met (a requirement, a name check, a material slot).
    "Mark_Check": [(union(stroke(0.18, 0.52, 0.42, 0.76, 0.16), stroke(0.42, 0.76, 0.84, 0.26, 0.16)),
                    (80, 200, 90))],
    "Mark_Cross": [(union(stroke(0.22, 0.22, 0.78, 0.78, 0.16), stroke(0.78, 0.22, 0.22, 0.78, 0.16)),
                    (220, 70, 60))],
    # An amount picker's one less and one more.
    "Mark_Minus": [(stroke(0.2, 0.5, 0.8, 0.5, 0.16), (250, 250, 245))],
    "Mark_Plus": [(union(stroke(0.2, 0.5, 0.8, 0.5, 0.16), stroke(0.5, 0.2, 0.5, 0.8, 0.16)), (250, 250, 245))],
    # A march team's emblem: crossed swords on a shield of the team's colour.
    "Team_Shield": lambda color: [
        (polygon((0.16, 0.1), (0.84, 0.1), (0.84, 0.5), (0.5, 0.92), (0.16, 0.5)), color),
        (stroke(0.3, 0.22, 0.7, 0.68, 0.07), (235, 235, 245)), (stroke(0.7, 0.22, 0.3, 0.68, 0.07), (235, 235, 245)),
        (stroke(0.545, 0.655, 0.695, 0.525, 0.06), GOLD), (stroke(0.305, 0.525, 0.455, 0.655, 0.06), GOLD)],
    # The finder's kinds of world object that no resource picture shows: a monster's horned head, a dungeon's
    # cave in its rock, a hell gate's burning portal.
    "Finder_Monster": [(polygon((0.22, 0.4), (0.06, 0.06), (0.38, 0.28)), (235, 225, 200)),
                       (polygon((0.78, 0.4), (0.94, 0.06), (0.62, 0.28)), (235, 225, 200)),
                       (disc(0.5, 0.56, 0.34), (110, 150, 70)),
                       (polygon((0.3, 0.44), (0.44, 0.5), (0.3, 0.54)), (230, 50, 40)),
                       (polygon((0.7, 0.44), (0.56, 0.5), (0.7, 0.54)), (230, 50, 40)),
                       (box(0.3, 0.66, 0.7, 0.8, 0.05), (50, 30, 30)),
                       (polygon((0.34, 0.66), (0.4, 0.66), (0.37, 0.75)), (250, 250, 240)),
                       (polygon((0.6, 0.66), (0.66, 0.66), (0.63, 0.75)), (250, 250, 240))],
    "Finder_Dungeon": [(polygon((0.04, 0.92), (0.22, 0.34), (0.42, 0.16), (0.64, 0.22), (0.84, 0.4), (0.96, 0.92)),
                        (135, 128, 120)),
                       (union(box(0.3, 0.56, 0.7, 0.92), disc(0.5, 0.56, 0.2)), (35, 30, 32)),
                       (box(0.22, 0.86, 0.78, 0.94, 0.02), (100, 95, 90)),
                       (stroke(0.2, 0.5, 0.2, 0.72, 0.05), (120, 80, 40)), (disc(0.2, 0.46, 0.06), (250, 170, 50))],
    "Finder_HellGate": [(union(box(0.14, 0.4, 0.86, 0.94, 0.02), disc(0.5, 0.4, 0.36)), (95, 85, 90)),
                        (union(box(0.26, 0.42, 0.74, 0.94), disc(0.5, 0.42, 0.24)), (200, 50, 40)),
                        (union(box(0.34, 0.5, 0.66, 0.94), disc(0.5, 0.5, 0.16)), (245, 140, 50)),
                        (polygon((0.42, 0.94), (0.5, 0.56), (0.58, 0.94)), (255, 225, 120))],
    # The events' icons: a contest's medal, a building mission's hammer over its bricks, a training mission's
    # sword and shield.
    "Event_Contest": [(polygon((0.28, 0.04), (0.46, 0.04), (0.58, 0.46), (0.4, 0.46)), (60, 100, 200)),
                      (polygon((0.72, 0.04), (0.54, 0.04), (0.42, 0.46), (0.6, 0.46)), (200, 60, 60)),
                      (disc(0.5, 0.64, 0.3), GOLD), (ring(0.5, 0.64, 0.22, 0.04), GOLD_DARK),
                      (star(0.5, 0.64, 0.15, 0.065), (255, 240, 170))],
    "Mission_Build": [(box(0.08, 0.6, 0.92, 0.92, 0.02), (190, 90, 60)),
                      (stroke(0.08, 0.76, 0.92, 0.76, 0.03), (230, 210, 180)),
                      (stroke(0.5, 0.6, 0.5, 0.76, 0.03), (230, 210, 180)),
                      (stroke(0.3, 0.76, 0.3, 0.92, 0.03), (230, 210, 180)),
                      (stroke(0.7, 0.76, 0.7, 0.92, 0.03), (230, 210, 180)),
                      (stroke(0.28, 0.56, 0.66, 0.16, 0.08), (150, 100, 55)),
                      (box(0.5, 0.05, 0.88, 0.25, 0.03), (165, 170, 180))],
    "Mission_Train": [(stroke(0.16, 0.84, 0.84, 0.16, 0.08), (215, 220, 230)),
                      (stroke(0.12, 0.62, 0.36, 0.86, 0.06), GOLD),
                      (polygon((0.36, 0.26), (0.8, 0.26), (0.8, 0.56), (0.58, 0.88), (0.36, 0.56)), (190, 60, 50)),
                      (stroke(0.58, 0.32, 0.58, 0.78, 0.06), GOLD)],
    # A bookmark's kind: a gold star, a pair of friends, an enemy's crossed swords.
    "Bookmark_Star": [(star(0.5, 0.54, 0.44, 0.19), GOLD), (star(0.5, 0.54, 0.2, 0.09), (255, 230, 130))],
    "Bookmark_Friend": [(disc(0.64, 0.3, 0.13), SKIN), (box(0.42, 0.46, 0.88, 0.94, 0.18), (60, 140, 70)),
                        (disc(0.38, 0.38, 0.14), SKIN), (box(0.12, 0.56, 0.64, 1.02, 0.2), (90, 190, 90))],
    "Bookmark_Enemy": [(disc(0.5, 0.5, 0.44), (200, 60, 50)),
                       (stroke(0.28, 0.28, 0.72, 0.72, 0.08), (230, 230, 240)),
                       (stroke(0.72, 0.28, 0.28, 0.72, 0.08), (230, 230, 240)),
                       (stroke(0.22, 0.62, 0.38, 0.78, 0.07), (120, 80, 40)),
                       (stroke(0.78, 0.62, 0.62, 0.78, 0.07), (120, 80, 40))],
}
# A building queue whose rest may be finished for free shows the free-finish tag of the city's bubble.
PICTURES["Hud_QueueFree"] = PICTURES["Bubble_Free"]

# The sprites of the sample sheets that show a picture above: sprite name -> picture.
SPRITES = {
    "Icon_128_Food": "Res_Food", "Icon_128_Wood": "Res_Wood", "Icon_128_Iron": "Res_Iron",
    "Icon_128_Mana": "Res_Mana", "Icon_128_Gold": "Res_Gold", "Icon_Food": "Res_Food",
    "Zuvirurir_Icon": "Res_Gem", "Spirit_Icon": "Res_Mana",
    "Item_Box_Food": "Item_Box", "Item_Box_Wood": "Item_Box", "Item_Box_Gold": "Item_Box",
    "Item_Shield_8h": "Item_Shield", "Item_BeginnerShield": "Item_Shield", "Item_Shield_3d": "Item_Shield",
    "Item_Speedup_5m": "Item_Clock", "Item_Speedup_1h": "Item_Clock", "Item_Speedup_Build": "Item_Clock",
    "Item_Speedup_1m": "Item_Clock", "Item_SpeedUp_March": "Item_Clock", "Item_Rename": "Item_Scroll",
    "Item_ResetTalent": "Item_Potion", "Item_Zuvirurir": "Res_Gem", "Item_Spirit": "Res_Mana",
    "Item_Torch": "Item_Torch", "Item_ReportSeal": "Item_Scroll",
    "Item_Execution": "Item_Axe",
    "Portrait_01": "Hero", "Portrait_02": "Hero", "Portrait_03": "Hero", "Portrait_04": "Hero", "Profile_Male": "Hud_Lord", "Profile_Female": "Hero_Purple",
    "Icon_Vip": "Hud_Vip", "Btn_Event": "Hud_Event", "HUD_Package_Starter": "Hud_Chest",
    "Icon_256_King": "Hud_King", "Icon_256_Queen": "Hud_Queen", "Crown_Hud_01": "Hud_ThroneWar",
    "Crown_Hud_02": "Hud_ThroneWar", "Crown_Hud_03": "Hud_ThroneWar",
    # The bubbles' icons over the city's buildings.
    "Icon_128_Heal": "Bubble_Wounded", "Icon_128_HealComplete": "Bubble_Healed",
    "Icon_128_EquipmentReady": "Bubble_Crafted", "Icon_128_HallOfHero": "Bubble_Hero",
    "Icon_128_DailyMission": "Bubble_Reports", "Icon_128_Quest": "Bubble_Quest",
    "Icon_Alliance_Gift04": "Bubble_Gift", "Icon_128_Council": "Bubble_Seat", "Icon_Gold_Return": "Bubble_GoldBack",
    "Icon_128_Jail": "Bubble_Captive", "Icon_128_Jail2": "Bubble_CaptiveHero", "Icon_128_Rally": "Bubble_Rally", "Text_Free_2": "Bubble_Free", "Icon_Alliance_Help": "Bubble_Help",
    "Icon_Alliance_Help_Request": "Bubble_HelpAll", "Icon_128_Membership": "Bubble_Membership",
    "Icon_128_LordHP": "Bubble_Heart",
    # The jail ring's captives.
    "Icon_128_CaptiveHero": "Bubble_Captive",
    # The alliance's contents.
    "Battle": "Troop_Infantry", "Help": "Bubble_Help", "Research": "Item_Potion", "Territory": "Hud_Minimap",
    "Gift": "Bubble_Gift", "Setting": "Alliance_Setting", "Invitation": "Hud_Mail", "Approval": "Alliance_Approval",
    "OtherAlliances": "Hud_Alliance", "Diplomacy": "Alliance_Diplomacy", "Flag": "Hud_March",
    "Quit": "Alliance_Quit", "img_02": "Hud_World", "img_02_2": "Hud_City",
    "Hero_Aldric": "Hero", "Hero_Brenna": "Hero", "Hero_Corvin": "Hero", "Hero_Velkaran": "Hero", "Forge_Npc": "Figure_Smith",
    "Icon_Attack": "Troop_Infantry", "Icon_Defense": "Item_Shield", "Icon_Wood": "Res_Wood",
    # The modifiers' icons (the buffs, the buildings' effects, the memberships' rewards).
    "Icon_Iron": "Res_Iron", "Icon_Mana": "Res_Mana", "Icon_Gold": "Res_Gold", "Icon_Spirit": "Res_Mana",
    "Icon_Shield": "Item_Shield", "Icon_Protect": "Item_Shield", "Icon_Speedup": "Item_Clock",
    "Icon_FreeTime": "Item_Clock", "Icon_Rename": "Item_Scroll", "Icon_Prison": "Hud_Prison",
    "Icon_Execution": "Troop_Infantry", "Icon_Stamina": "Bubble_Heart", "Icon_HeroSpeed": "Hud_March",
    "Icon_Durability": "Hud_City", "Icon_Production": "Res_Food",
    "Skin_Icon_8800100": "Hud_City", "Skin_Icon_8800200": "Hud_Throne",
    "Troop_Icon_HumanInfantry_T1": "Troop_Infantry", "Troop_Icon_HumanInfantry_T2": "Troop_Infantry",
    "Troop_Icon_HumanCavalry_T1": "Troop_Cavalry", "Troop_Icon_HumanCavalry_T2": "Troop_Cavalry",
    "Troop_Icon_HumanGunner_T1": "Troop_Archer", "Troop_Icon_HumanGunner_T2": "Troop_Archer",
    "Troop_Icon_HumanMages_T1": "Troop_Mage", "Troop_Icon_HumanMages_T2": "Troop_Mage",
    # The alliance's buildings and great sites.
    "AllianceBuilding_Capital": "Alliance_Capital", "AllianceBuilding_Storehouse": "Alliance_Storehouse",
    "AllianceBuilding_Altar": "Alliance_Altar", "AllianceBuilding_Flag": "Alliance_Flag",
    "AllianceBuilding_Bank": "Alliance_Bank", "Icon_256_GreatFarm": "Great_Farm",
    "Icon_256_GreatSawmill": "Great_Sawmill", "Icon_256_GreatIrommine": "Great_IronMine",
    "Icon_256_GreatManarefinery": "Great_ManaRefinery",
    # The marks of a condition met or not, the finder's kinds of world object, the alliance gift's box, the
    # default team emblem, the events' icons and the bookmarks' kinds.
    "Mark_Check": "Mark_Check", "Mark_Cross": "Mark_Cross", "Icon_Check": "Mark_Check",
    "Icon_AmountMinus": "Mark_Minus", "Icon_AmountPlus": "Mark_Plus",
    "Finder_Monster": "Finder_Monster", "Finder_Dungeon": "Finder_Dungeon", "Finder_HellGate": "Finder_HellGate",
    "Gacha_Alliance": "Bubble_Gift", "Icon_64_Team_01": "Team_Shield",
    "Competition_9100001": "Event_Contest", "Competition_9100002": "Event_Contest",
    "Mission_5000001": "Mission_Build", "Mission_5000002": "Mission_Train",
    "Bookmark_01": "Bookmark_Star", "Bookmark_02": "Bookmark_Friend", "Bookmark_03": "Bookmark_Enemy",
    # The troop families' faces (a soldier's by its tier's parity), as the troops' own faces show them.
    **{f"TroopFamily_{family}{tier}": picture
       for family, picture in (("HumanInfantry", "Troop_Infantry"), ("HumanCavalry", "Troop_Cavalry"),
                               ("HumanGunner", "Troop_Archer"), ("HumanMages", "Troop_Mage"),
                               ("RecruitInfantry", "Troop_Infantry"), ("RecruitCavalry", "Troop_Cavalry"),
                               ("RecruitGunner", "Troop_Archer"), ("RecruitMage", "Troop_Mage"))
       for tier in ("", "_01", "_02")},
}

# A dragon seen from its side, in the colour of its metal: a raised wing behind a long body, the neck
# reaching up to a horned head, a curled tail with its spike and two legs under it.
def dragon(color):
    dark = tuple(max(0, c - 60) for c in color)
    light = tuple(min(255, c + 60) for c in color)
    return [
        (polygon((0.4, 0.52), (0.26, 0.12), (0.4, 0.22), (0.48, 0.04), (0.56, 0.2), (0.7, 0.1), (0.64, 0.52)),
         dark),
        (union(stroke(0.32, 0.64, 0.16, 0.62, 0.09), stroke(0.16, 0.62, 0.08, 0.46, 0.06)), color),
        (polygon((0.02, 0.4), (0.12, 0.38), (0.06, 0.5)), dark),
        (union(stroke(0.38, 0.7, 0.34, 0.9, 0.08), stroke(0.6, 0.7, 0.64, 0.9, 0.08)), dark),
        (polygon((0.26, 0.64), (0.36, 0.52), (0.62, 0.5), (0.72, 0.58), (0.62, 0.74), (0.36, 0.74)), color),
        (stroke(0.64, 0.58, 0.76, 0.38, 0.12), color),
        (polygon((0.7, 0.32), (0.64, 0.14), (0.78, 0.28)), light),
        (polygon((0.7, 0.3), (0.82, 0.24), (0.97, 0.3), (0.84, 0.36), (0.72, 0.42)), color),
        (polygon((0.78, 0.4), (0.95, 0.43), (0.78, 0.46)), color),
        (stroke(0.38, 0.7, 0.62, 0.7, 0.04), light),
        (disc(0.8, 0.3, 0.025), (255, 220, 60)),
    ]


# The barracks' ring button that trains soldiers (a sword over a shield, with a green plus: more troops),
# and the forge's materials, each the piece of equipment it makes, in the material's colour.
PICTURES.update({
    "Ring_TrainTroop": [
        (polygon((0.12, 0.2), (0.62, 0.2), (0.62, 0.56), (0.37, 0.86), (0.12, 0.56)), (120, 150, 200)),
        (stroke(0.26, 0.72, 0.76, 0.14, 0.08), (215, 215, 225)), (stroke(0.2, 0.58, 0.38, 0.78, 0.07), INK),
        (disc(0.72, 0.72, 0.24), (70, 170, 80)),
        (union(stroke(0.72, 0.58, 0.72, 0.86, 0.1), stroke(0.58, 0.72, 0.86, 0.72, 0.1)), (245, 245, 240))],
    "Material_Weapon": lambda color: [
        (polygon((0.72, 0.1), (0.9, 0.1), (0.9, 0.28), (0.4, 0.74), (0.26, 0.6)), color),
        (stroke(0.2, 0.5, 0.5, 0.8, 0.08), (150, 110, 60)), (stroke(0.32, 0.68, 0.14, 0.86, 0.09), INK)],
    "Material_Helmet": lambda color: [
        (polygon((0.14, 0.86), (0.14, 0.46), (0.3, 0.2), (0.5, 0.12), (0.7, 0.2), (0.86, 0.46), (0.86, 0.86),
                 (0.64, 0.86), (0.64, 0.6), (0.36, 0.6), (0.36, 0.86)), color),
        (stroke(0.5, 0.14, 0.5, 0.58, 0.06), tuple(min(255, c + 60) for c in color)),
        (box(0.22, 0.44, 0.78, 0.52, 0.02), OUTLINE)],
    "Material_Armor": lambda color: [
        (polygon((0.14, 0.3), (0.34, 0.12), (0.5, 0.22), (0.66, 0.12), (0.86, 0.3), (0.76, 0.46), (0.74, 0.9),
                 (0.26, 0.9), (0.24, 0.46)), color),
        (stroke(0.5, 0.26, 0.5, 0.86, 0.05), tuple(max(0, c - 50) for c in color)),
        (stroke(0.3, 0.62, 0.7, 0.62, 0.05), tuple(max(0, c - 50) for c in color))],
    "Material_Gauntlet": lambda color: [
        (box(0.26, 0.4, 0.7, 0.76, 0.08), color), (box(0.3, 0.74, 0.68, 0.92, 0.03), (150, 110, 60)),
        (stroke(0.32, 0.42, 0.32, 0.14, 0.09), color), (stroke(0.45, 0.42, 0.45, 0.1, 0.09), color),
        (stroke(0.58, 0.42, 0.58, 0.14, 0.09), color), (stroke(0.68, 0.6, 0.86, 0.42, 0.09), color)],
    "Material_Cape": lambda color: [
        (polygon((0.36, 0.14), (0.64, 0.14), (0.88, 0.9), (0.5, 0.82), (0.12, 0.9)), color),
        (stroke(0.5, 0.2, 0.5, 0.78, 0.04), tuple(max(0, c - 50) for c in color)),
        (box(0.3, 0.08, 0.7, 0.18, 0.04), GOLD)],
    "Material_Tome": lambda color: [
        (box(0.18, 0.12, 0.82, 0.88, 0.05), color), (box(0.18, 0.12, 0.3, 0.88, 0.03), INK),
        (box(0.42, 0.3, 0.72, 0.44, 0.02), PAPER), (star(0.57, 0.66, 0.12, 0.05), GOLD)],
})
PICTURES["Troop_Dragon"] = dragon


def golem(color):
    """A stone golem: a broad block of a body on two thick legs, long arms, a small head with glowing eyes."""
    dark = tuple(max(0, c - 50) for c in color)
    light = tuple(min(255, c + 40) for c in color)
    return [
        (union(box(0.3, 0.66, 0.44, 0.94, 0.03), box(0.56, 0.66, 0.7, 0.94, 0.03)), dark),
        (union(box(0.1, 0.34, 0.24, 0.78, 0.04), box(0.76, 0.34, 0.9, 0.78, 0.04)), dark),
        (box(0.22, 0.3, 0.78, 0.72, 0.06), color),
        (box(0.36, 0.08, 0.64, 0.32, 0.04), light),
        (union(disc(0.44, 0.2, 0.03), disc(0.56, 0.2, 0.03)), (120, 220, 255)),
        (stroke(0.32, 0.48, 0.48, 0.58, 0.03), dark),
    ]


PICTURES["Troop_Golem"] = golem
SPRITES.update({
    "Icon_128_TrainTroop": "Ring_TrainTroop",
    # The four dragons, each in its metal, and the dragons' family face.
    **{f"Troop_Icon_{kind}Dragon": "Troop_Dragon" for kind in ("Copper", "Brass", "Bronze", "Silver")},
    **{f"TroopFamily_Dragon{tier}": "Troop_Dragon" for tier in ("", "_01", "_02")},
    # The golem, its troop icon and its family face.
    "Troop_Icon_Golem": "Troop_Golem",
    **{f"TroopFamily_Golem{tier}": "Troop_Golem" for tier in ("", "_01", "_02")},
    "Item_Material_Weapon": "Material_Weapon", "Item_Material_Helmet": "Material_Helmet",
    "Item_Material_Armor": "Material_Armor", "Item_Material_Gauntlet": "Material_Gauntlet",
    "Item_Material_Cape": "Material_Cape", "Item_Material_Tome": "Material_Tome",
})


# The world map's tile menu: each button's icon ("Icon_128_" + the function's name) shows what the button
# does; an information button carries a blue "i" badge in its corner.
BLUE, GREEN, RED, STEEL = (60, 120, 210), (70, 170, 80), (200, 60, 50), (205, 210, 220)
WHITE = (250, 250, 245)


def info_badge():
    return [(disc(0.74, 0.74, 0.24), BLUE), (box(0.7, 0.7, 0.78, 0.9, 0.02), WHITE), (disc(0.74, 0.6, 0.045), WHITE)]


def sword(x0, y0, x1, y1, width=0.1):
    """A sword from its pommel (x0, y0) to its point (x1, y1): a steel blade, a gold guard, a brown grip."""
    gx, gy = x0 + (x1 - x0) * 0.26, y0 + (y1 - y0) * 0.26
    nx, ny = (y1 - y0) * 0.22, (x0 - x1) * 0.22
    return [(stroke(gx, gy, x1, y1, width), STEEL), (stroke(x0, y0, gx, gy, width * 0.8), (140, 90, 50)),
            (stroke(gx - nx, gy - ny, gx + nx, gy + ny, width * 0.8), GOLD)]


def arrow(points, head, color):
    """A bent arrow: its shaft through `points`, its head a triangle."""
    shaft = union(*(stroke(*points[i], *points[i + 1], 0.12) for i in range(len(points) - 1)))
    return [(shaft, color), (polygon(*head), color)]


def portal(color):
    return [(disc(0.5, 0.5, 0.42), color), (ring(0.5, 0.5, 0.3, 0.06), tuple(min(255, c + 70) for c in color)),
            (ring(0.5, 0.5, 0.16, 0.06), tuple(min(255, c + 110) for c in color)), (disc(0.5, 0.5, 0.06), WHITE)]


def shield(color, rim=None):
    return [(polygon((0.16, 0.1), (0.84, 0.1), (0.84, 0.5), (0.5, 0.92), (0.16, 0.5)), color)] + (
        [(polygon((0.5, 0.1), (0.84, 0.1), (0.84, 0.5), (0.5, 0.92)), rim)] if rim else [])


HOUSE = [(box(0.16, 0.44, 0.76, 0.88), (200, 180, 150)), (polygon((0.08, 0.46), (0.46, 0.1), (0.84, 0.46)), RED),
         (box(0.36, 0.6, 0.54, 0.88, 0.05), (110, 75, 45))]
CAVE = PICTURES["Finder_Dungeon"]
GATE = PICTURES["Finder_HellGate"]
PICTURES.update({
    "Menu_Attack": sword(0.14, 0.86, 0.86, 0.14, 0.13),
    "Menu_Scout": [(polygon((0.04, 0.5), (0.26, 0.28), (0.5, 0.2), (0.74, 0.28), (0.96, 0.5), (0.74, 0.72),
                            (0.5, 0.8), (0.26, 0.72)), WHITE),
                   (disc(0.5, 0.5, 0.22), (70, 140, 220)), (disc(0.5, 0.5, 0.1), OUTLINE),
                   (disc(0.44, 0.43, 0.05), WHITE)],
    "Menu_Gather": [(polygon((0.3, 0.3), (0.7, 0.3), (0.88, 0.7), (0.78, 0.9), (0.22, 0.9), (0.12, 0.7)),
                     (190, 145, 85)),
                    (box(0.34, 0.2, 0.66, 0.32, 0.04), (150, 105, 55)),
                    (polygon((0.5, 0.02), (0.6, 0.2), (0.4, 0.2)), GOLD),
                    (polygon((0.3, 0.06), (0.44, 0.2), (0.28, 0.22)), GOLD),
                    (polygon((0.7, 0.06), (0.72, 0.22), (0.56, 0.2)), GOLD),
                    (disc(0.5, 0.62, 0.12), GOLD)],
    "Menu_Reinforce": shield((60, 110, 200), (40, 80, 160)) + [
        (union(stroke(0.5, 0.28, 0.5, 0.7, 0.14), stroke(0.3, 0.48, 0.7, 0.48, 0.14)), WHITE)],
    "Menu_DefenseAlly": shield((150, 155, 165), (120, 125, 135)) + [
        (disc(0.38, 0.4, 0.1), SKIN), (disc(0.62, 0.4, 0.1), SKIN),
        (box(0.26, 0.52, 0.5, 0.72, 0.08), (60, 110, 200)), (box(0.5, 0.52, 0.74, 0.72, 0.08), (60, 110, 200))],
    "Menu_TroopInfo": PICTURES["Troop_Infantry"] + info_badge(),
    "Menu_MarchReturn": [(minus(ring(0.5, 0.52, 0.3, 0.13), box(0.0, 0.52, 0.5, 1.0)), GREEN),
                         (stroke(0.5, 0.82, 0.2, 0.82, 0.13), GREEN),
                         (polygon((0.06, 0.82), (0.26, 0.64), (0.26, 1.0)), GREEN)],
    "Menu_AutoHuntingCancel": [(disc(0.5, 0.5, 0.42), (110, 150, 70)),
                               (polygon((0.3, 0.42), (0.44, 0.48), (0.3, 0.52)), (230, 50, 40)),
                               (polygon((0.7, 0.42), (0.56, 0.48), (0.7, 0.52)), (230, 50, 40)),
                               (ring(0.5, 0.5, 0.42, 0.1), RED), (stroke(0.2, 0.2, 0.8, 0.8, 0.1), RED)],
    "Menu_TeleportCity": portal((110, 70, 190)) + [(box(0.56, 0.58, 0.92, 0.92), (170, 165, 160)),
                                                   (polygon((0.52, 0.6), (0.74, 0.4), (0.96, 0.6)), RED)],
    "Menu_TerritoryTeleport": portal((60, 140, 160)) + [(stroke(0.66, 0.36, 0.66, 0.94, 0.06), (110, 80, 50)),
                                                        (polygon((0.68, 0.38), (0.96, 0.48), (0.68, 0.6)), RED)],
    "Menu_BuildingInfo": HOUSE + info_badge(),
    "Menu_PlayerInfo": person((170, 70, 60)) + info_badge(),
    "Menu_LordInfo": person((60, 90, 170), "crown") + info_badge(),
    "Menu_Withdraw": [(box(0.5, 0.14, 0.9, 0.86, 0.06), (150, 110, 70)), (box(0.58, 0.24, 0.82, 0.76), (60, 45, 35))]
    + arrow([(0.7, 0.5), (0.22, 0.5)], [(0.04, 0.5), (0.3, 0.26), (0.3, 0.74)], GREEN),
    "Menu_Tip": [(disc(0.5, 0.4, 0.3), (250, 225, 90)), (box(0.36, 0.62, 0.64, 0.8, 0.03), (160, 160, 170)),
                 (box(0.4, 0.8, 0.6, 0.9, 0.04), (120, 120, 130)), (stroke(0.42, 0.4, 0.5, 0.5, 0.05), (220, 150, 40)),
                 (stroke(0.58, 0.4, 0.5, 0.5, 0.05), (220, 150, 40))],
    "Menu_EnterToCity": [(box(0.08, 0.3, 0.92, 0.94), (170, 165, 160)),
                         (union(box(0.3, 0.56, 0.7, 0.94), disc(0.5, 0.56, 0.2)), (60, 45, 35))]
    + arrow([(0.5, 0.04), (0.5, 0.5)], [(0.5, 0.8), (0.3, 0.5), (0.7, 0.5)], GREEN),
    "Menu_Cancel": [(disc(0.5, 0.5, 0.42), RED),
                    (union(stroke(0.32, 0.32, 0.68, 0.68, 0.13), stroke(0.68, 0.32, 0.32, 0.68, 0.13)), WHITE)],
    "Menu_MarchAcc": [(polygon((0.08, 0.16), (0.36, 0.16), (0.62, 0.5), (0.36, 0.84), (0.08, 0.84), (0.34, 0.5)), GREEN),
                      (polygon((0.4, 0.16), (0.68, 0.16), (0.94, 0.5), (0.68, 0.84), (0.4, 0.84), (0.66, 0.5)),
                       (120, 210, 110))],
    "Menu_DungeonInfo": CAVE + info_badge(),
    "Menu_ExploreDungeon": CAVE + sword(0.86, 0.9, 0.4, 0.3, 0.09),
    "Menu_DuringExpedition": CAVE + [
        (box(0.56, 0.5, 0.96, 0.56, 0.02), GOLD_DARK), (box(0.56, 0.92, 0.96, 0.98, 0.02), GOLD_DARK),
        (polygon((0.6, 0.56), (0.92, 0.56), (0.78, 0.74), (0.92, 0.92), (0.6, 0.92), (0.74, 0.74)), (225, 235, 245)),
        (polygon((0.66, 0.62), (0.86, 0.62), (0.76, 0.72)), (230, 190, 90))],
    "Menu_AllianceCity": shield((60, 100, 200), (40, 70, 160)) + [
        (box(0.34, 0.38, 0.66, 0.7), (200, 195, 190)), (polygon((0.3, 0.4), (0.5, 0.2), (0.7, 0.4)), RED)],
    "Menu_Construct": [(box(0.06, 0.6, 0.9, 0.92, 0.02), (190, 90, 60)),
                       (stroke(0.06, 0.76, 0.9, 0.76, 0.03), (230, 210, 180)),
                       (stroke(0.48, 0.6, 0.48, 0.76, 0.03), (230, 210, 180)),
                       (stroke(0.28, 0.76, 0.28, 0.92, 0.03), (230, 210, 180)),
                       (stroke(0.68, 0.76, 0.68, 0.92, 0.03), (230, 210, 180)),
                       (disc(0.74, 0.28, 0.22), GREEN),
                       (union(stroke(0.74, 0.16, 0.74, 0.4, 0.09), stroke(0.62, 0.28, 0.86, 0.28, 0.09)), WHITE),
                       (stroke(0.14, 0.5, 0.46, 0.16, 0.09), (150, 100, 55))],
    "Menu_HellgateInfo": GATE + info_badge(),
    "Menu_PastKings": [(box(0.14, 0.36, 0.86, 0.94, 0.04), PAPER), (stroke(0.26, 0.56, 0.74, 0.56, 0.05), INK),
                       (stroke(0.26, 0.7, 0.74, 0.7, 0.05), INK), (stroke(0.26, 0.84, 0.6, 0.84, 0.05), INK)]
    + crown(0.02, 0.36),
    "Menu_Title": [(polygon((0.3, 0.5), (0.44, 0.5), (0.36, 0.96), (0.22, 0.86)), (60, 100, 200)),
                   (polygon((0.56, 0.5), (0.7, 0.5), (0.78, 0.86), (0.64, 0.96)), (60, 100, 200)),
                   (star(0.5, 0.38, 0.36, 0.24, 10), GOLD), (disc(0.5, 0.38, 0.18), (200, 60, 60))],
    "Menu_Offer": [(disc(0.34, 0.66, 0.26), GOLD), (ring(0.34, 0.66, 0.18, 0.04), GOLD_DARK),
                   (disc(0.66, 0.6, 0.26), GOLD), (ring(0.66, 0.6, 0.18, 0.04), GOLD_DARK),
                   (disc(0.5, 0.34, 0.26), GOLD), (ring(0.5, 0.34, 0.18, 0.04), GOLD_DARK)],
    "Menu_ThroneTip": PICTURES["Hud_Throne"] + [(disc(0.76, 0.74, 0.22), (250, 225, 90)),
                                                (box(0.7, 0.88, 0.82, 0.96, 0.02), (160, 160, 170))],
    "Menu_AppointInfo": [(box(0.16, 0.1, 0.84, 0.84, 0.04), PAPER), (stroke(0.28, 0.3, 0.72, 0.3, 0.05), INK),
                         (stroke(0.28, 0.44, 0.72, 0.44, 0.05), INK), (stroke(0.28, 0.58, 0.56, 0.58, 0.05), INK),
                         (polygon((0.62, 0.76), (0.7, 0.98), (0.76, 0.86), (0.84, 0.98), (0.9, 0.76)), (200, 60, 60)),
                         (disc(0.76, 0.72, 0.14), (200, 50, 50)), (star(0.76, 0.72, 0.08, 0.035), GOLD)],
    # Sharing the tile in the chat: a speech bubble with an arrow leaving it.
    "Menu_Share": [(box(0.06, 0.2, 0.7, 0.7, 0.12), WHITE), (polygon((0.16, 0.64), (0.34, 0.66), (0.12, 0.86)), WHITE),
                   (disc(0.22, 0.45, 0.05), (90, 90, 100)), (disc(0.38, 0.45, 0.05), (90, 90, 100)),
                   (disc(0.54, 0.45, 0.05), (90, 90, 100))]
    + arrow([(0.6, 0.62), (0.72, 0.4)], [(0.8, 0.18), (0.94, 0.48), (0.62, 0.36)], GREEN),
    "Menu_PastKingsMarker": [(disc(0.5, 0.5, 0.44), (200, 50, 50))] + crown(0.22, 0.74),
    # The player's own city on the minimap: a white keep with two towers on a green disc in a gold ring,
    # unlike the plain discs of the alliance's members.
    "Minimap_OwnCity": [(disc(0.5, 0.5, 0.47), GOLD), (disc(0.5, 0.5, 0.38), (60, 200, 90)),
                        (union(box(0.22, 0.52, 0.78, 0.76), box(0.22, 0.4, 0.34, 0.76), box(0.66, 0.4, 0.78, 0.76),
                               box(0.41, 0.3, 0.59, 0.76)), WHITE),
                        (polygon((0.59, 0.3), (0.59, 0.16), (0.72, 0.23)), (220, 60, 60)),
                        (box(0.45, 0.6, 0.55, 0.76), (60, 45, 35))],
    # The world map's tile kinds (the tile table's icons): a farm's sheaf of wheat.
    "Tile_Farm": [(stroke(0.5, 0.4, 0.5, 0.92, 0.08), (200, 160, 60)), (stroke(0.5, 0.6, 0.26, 0.9, 0.07), (200, 160, 60)),
                  (stroke(0.5, 0.6, 0.74, 0.9, 0.07), (200, 160, 60)),
                  (box(0.32, 0.58, 0.68, 0.68, 0.03), (120, 170, 60)),
                  (polygon((0.5, 0.04), (0.62, 0.24), (0.5, 0.46), (0.38, 0.24)), GOLD),
                  (polygon((0.26, 0.14), (0.4, 0.3), (0.34, 0.54), (0.2, 0.36)), GOLD),
                  (polygon((0.74, 0.14), (0.8, 0.36), (0.66, 0.54), (0.6, 0.3)), GOLD)],
    # The alliance battle log's sides: a broad arrow towards the enemy for an attack, one coming back at
    # the alliance for a defence.
    "Battle_Attack": [(polygon((0.08, 0.38), (0.52, 0.38), (0.52, 0.16), (0.92, 0.5), (0.52, 0.84), (0.52, 0.62),
                               (0.08, 0.62)), (235, 150, 40))],
    "Battle_Defend": [(polygon((0.92, 0.38), (0.48, 0.38), (0.48, 0.16), (0.08, 0.5), (0.48, 0.84), (0.48, 0.62),
                               (0.92, 0.62)), RED)],
    # A list group's fold mark: a chevron pointing right, turned down while the group is open.
    "Arrow_Fold": [(polygon((0.3, 0.14), (0.5, 0.14), (0.82, 0.5), (0.5, 0.86), (0.3, 0.86), (0.62, 0.5)),
                    (235, 230, 215))],
    # A place on the map: a red pin with a white eye, its point down.
    "Icon_Location": [(union(disc(0.5, 0.38, 0.3), polygon((0.26, 0.5), (0.74, 0.5), (0.5, 0.94))), (215, 60, 55)),
                      (disc(0.5, 0.38, 0.12), (250, 245, 235))],
    # A count of people (an alliance's members): two heads and shoulders, one behind the other.
    "Icon_Members": [(union(disc(0.66, 0.3, 0.14), box(0.44, 0.5, 0.88, 0.8, 0.14)), (120, 150, 200)),
                     (union(disc(0.38, 0.4, 0.16), box(0.12, 0.62, 0.64, 0.94, 0.16)), (170, 200, 240))],
    # The march teams' emblems: a lion's head in its mane, an eagle with its wings spread, a wolf's head.
    "Team_Lion": [(disc(0.5, 0.52, 0.44), (170, 90, 35)), (disc(0.3, 0.28, 0.09), (235, 180, 70)),
                  (disc(0.7, 0.28, 0.09), (235, 180, 70)), (disc(0.5, 0.55, 0.27), (235, 180, 70)),
                  (box(0.38, 0.6, 0.62, 0.78, 0.08), (250, 225, 170)),
                  (disc(0.4, 0.48, 0.04), OUTLINE), (disc(0.6, 0.48, 0.04), OUTLINE),
                  (polygon((0.44, 0.6), (0.56, 0.6), (0.5, 0.67)), (120, 70, 40))],
    "Team_Eagle": [(polygon((0.5, 0.36), (0.04, 0.2), (0.16, 0.46), (0.34, 0.58), (0.42, 0.86), (0.58, 0.86),
                            (0.66, 0.58), (0.84, 0.46), (0.96, 0.2)), (110, 80, 50)),
                   (disc(0.5, 0.3, 0.12), (245, 245, 240)), (polygon((0.5, 0.3), (0.62, 0.34), (0.5, 0.4)), GOLD)],
    "Team_Wolf": [(polygon((0.18, 0.1), (0.4, 0.3), (0.6, 0.3), (0.82, 0.1), (0.8, 0.52), (0.5, 0.92), (0.2, 0.52)),
                   (150, 150, 165)),
                  (polygon((0.36, 0.6), (0.64, 0.6), (0.5, 0.9)), (225, 225, 230)),
                  (disc(0.38, 0.46, 0.045), (240, 200, 60)), (disc(0.62, 0.46, 0.045), (240, 200, 60)),
                  (disc(0.5, 0.84, 0.05), OUTLINE)],
    # A flag planted on the map: a pole with a red pennant.
    "March_Flag": [(stroke(0.3, 0.1, 0.3, 0.92, 0.07), (120, 90, 60)),
                   (polygon((0.34, 0.12), (0.86, 0.3), (0.34, 0.5)), (210, 60, 50)),
                   (box(0.18, 0.86, 0.46, 0.94, 0.03), (90, 70, 50))],
    # The handle of an amount slider: a round knob with its grip.
    "Slider_Knob": [(disc(0.5, 0.5, 0.42), (235, 230, 215)), (ring(0.5, 0.5, 0.3, 0.05), (180, 170, 150)),
                    (stroke(0.42, 0.36, 0.42, 0.64, 0.06), (120, 110, 95)),
                    (stroke(0.58, 0.36, 0.58, 0.64, 0.06), (120, 110, 95))],
    # The forge's slots: an empty slot to fill (a plus) and a slot not open yet (a padlock).
    "Forge_Plus": [(union(box(0.4, 0.12, 0.6, 0.88, 0.05), box(0.12, 0.4, 0.88, 0.6, 0.05)), (120, 210, 110))],
    "Forge_Lock": [(minus(ring(0.5, 0.38, 0.22, 0.1), box(0.0, 0.42, 1.0, 1.0)), (175, 180, 190)),
                   (stroke(0.28, 0.38, 0.28, 0.5, 0.1), (175, 180, 190)),
                   (stroke(0.72, 0.38, 0.72, 0.5, 0.1), (175, 180, 190)),
                   (box(0.16, 0.46, 0.84, 0.92, 0.06), GOLD), (disc(0.5, 0.62, 0.08), OUTLINE),
                   (polygon((0.46, 0.64), (0.54, 0.64), (0.57, 0.8), (0.43, 0.8)), OUTLINE)],
})
SPRITES.update({
    **{"Icon_128_" + name: "Menu_" + name for name in (
        "Attack", "Scout", "Gather", "Reinforce", "DefenseAlly", "TroopInfo", "MarchReturn", "AutoHuntingCancel",
        "TeleportCity", "TerritoryTeleport", "BuildingInfo", "PlayerInfo", "LordInfo", "Withdraw", "Tip",
        "EnterToCity", "Cancel", "MarchAcc", "DungeonInfo", "ExploreDungeon", "DuringExpedition", "AllianceCity",
        "Construct", "HellgateInfo", "PastKings", "Title", "Offer", "ThroneTip", "AppointInfo", "Share")},
    "Icon_128_Bookmark": "Hud_Bookmark", "Item_Teleport_Territory": "Menu_TerritoryTeleport",
    "Icon_128_pastKings": "Menu_PastKingsMarker", "Marker_01": "Minimap_OwnCity",
    "Tile_Icon_Farm": "Tile_Farm", "Tile_Icon_Monster": "Finder_Monster", "Tile_Icon_HellGate": "Finder_HellGate",
    "Tile_Icon_Dungeon": "Finder_Dungeon",
    "Forge_Plus": "Forge_Plus", "Forge_Lock": "Forge_Lock",
    "Slider_Knob": "Slider_Knob", "Arrow_Fold": "Arrow_Fold", "Icon_Location": "Icon_Location",
    "Icon_Members": "Icon_Members",
    "Team_Lion": "Team_Lion", "Team_Eagle": "Team_Eagle", "Team_Wolf": "Team_Wolf",
    # A march's kind in the march queue: what it went to do.
    "Icon_March_Monster": "Finder_Monster", "Icon_March_Attack": "Menu_Attack", "Icon_March_Scout": "Menu_Scout",
    "Icon_March_Support": "Menu_Reinforce", "Icon_March_Rally": "Hud_Alliance", "Icon_March_Gather": "Menu_Gather",
    "Icon_March_Dungeon": "Finder_Dungeon", "Icon_March_Hero": "Hero", "Icon_March_HellGate": "Finder_HellGate",
    "Icon_March_Flag": "March_Flag",
    # The lord's abilities and the training screen's figures: military power (crossed swords), the economy
    # (gold) and a count of troops (a soldier).
    "Ability_Military": "Ring_TrainTroop", "Ability_Economy": "Res_Gold", "Icon_MilitaryFigure_2": "Troop_Infantry",
})


# ---- the icons of the screens' things: buffs, buildings, events, mail, heroes, items, the lord's screens,
# the contents, the forge, tier badges, modifiers, the card game and the alliance's research ----

def lighter(color, k=60):
    return tuple(min(255, c + k) for c in color)


def darker(color, k=60):
    return tuple(max(0, c - k) for c in color)


def placed(layers, x0, y0, scale):
    """A picture's layers drawn smaller, its top left corner at (x0, y0)."""
    def move(shape):
        return lambda x, y: shape((x - x0) / scale, (y - y0) / scale) * scale
    return [(move(shape), color) for shape, color in layers]


def up_badge(color=GREEN):
    """A boost: a green disc in the lower right corner with a white arrow up."""
    return [(disc(0.76, 0.76, 0.22), color),
            (union(stroke(0.76, 0.88, 0.76, 0.7, 0.09), polygon((0.76, 0.58), (0.88, 0.74), (0.64, 0.74))), WHITE)]


def plus_badge(color=GREEN):
    return [(disc(0.76, 0.76, 0.22), color),
            (union(stroke(0.76, 0.64, 0.76, 0.88, 0.09), stroke(0.64, 0.76, 0.88, 0.76, 0.09)), WHITE)]


def star_badge():
    return [(star(0.76, 0.74, 0.24, 0.11), GOLD)]


def cloud(color):
    return [(union(disc(0.3, 0.58, 0.18), disc(0.5, 0.44, 0.24), disc(0.72, 0.56, 0.2),
                   box(0.14, 0.56, 0.88, 0.78, 0.11)), color),
            (union(disc(0.36, 0.7, 0.1), box(0.22, 0.7, 0.8, 0.8, 0.05)), lighter(color, 30))]


def chest(color, opened=False, band=GOLD):
    """A chest in its colour, shut or open with gold light rising out of it."""
    body = [(box(0.1, 0.5, 0.9, 0.9, 0.04), color), (box(0.1, 0.48, 0.9, 0.56), band),
            (box(0.2, 0.5, 0.3, 0.9), band), (box(0.7, 0.5, 0.8, 0.9), band)]
    if not opened:
        return body[:1] + [(polygon((0.1, 0.5), (0.1, 0.36), (0.2, 0.22), (0.8, 0.22), (0.9, 0.36), (0.9, 0.5)),
                            lighter(color, 25)), (box(0.2, 0.22, 0.3, 0.5), band), (box(0.7, 0.22, 0.8, 0.5), band),
                           (box(0.1, 0.46, 0.9, 0.54), darker(band, 40))] + body[2:] + [
            (box(0.4, 0.4, 0.6, 0.64, 0.04), band), (disc(0.5, 0.52, 0.04), OUTLINE)]
    return [(polygon((0.14, 0.36), (0.24, 0.06), (0.86, 0.06), (0.86, 0.36)), darker(color, 30)),
            (polygon((0.22, 0.5), (0.34, 0.12), (0.66, 0.12), (0.78, 0.5)), (255, 240, 150)),
            (disc(0.5, 0.46, 0.16), GOLD), (disc(0.34, 0.5, 0.1), GOLD), (disc(0.66, 0.5, 0.1), GOLD)] + body + [
        (box(0.42, 0.56, 0.58, 0.72, 0.03), band)]


def flask(color=(90, 150, 230)):
    return [(polygon((0.38, 0.1), (0.62, 0.1), (0.62, 0.38), (0.86, 0.84), (0.8, 0.92), (0.2, 0.92), (0.14, 0.84),
                     (0.38, 0.38)), (225, 235, 245)),
            (polygon((0.3, 0.6), (0.7, 0.6), (0.84, 0.86), (0.78, 0.9), (0.22, 0.9), (0.16, 0.86)), color),
            (box(0.32, 0.06, 0.68, 0.14, 0.03), (150, 150, 160)),
            (disc(0.4, 0.76, 0.05), lighter(color, 80)), (disc(0.56, 0.7, 0.035), lighter(color, 80))]


def potion(color, mark=None):
    layers = [(box(0.4, 0.08, 0.6, 0.36, 0.03), (220, 220, 230)), (box(0.36, 0.04, 0.64, 0.12, 0.03), (140, 90, 50)),
              (disc(0.5, 0.62, 0.32), color), (disc(0.38, 0.52, 0.07), lighter(color, 90))]
    return layers + (mark or [])


def hammer(color=(170, 170, 180)):
    return [(stroke(0.22, 0.86, 0.6, 0.36, 0.11), (150, 100, 60)),
            (polygon((0.4, 0.26), (0.6, 0.06), (0.92, 0.38), (0.72, 0.58)), color)]


def book(color, page=PAPER):
    return [(box(0.14, 0.12, 0.86, 0.88, 0.05), color), (box(0.24, 0.16, 0.86, 0.82, 0.02), page),
            (box(0.14, 0.12, 0.3, 0.88, 0.04), darker(color, 40)),
            (stroke(0.4, 0.34, 0.76, 0.34, 0.05), INK), (stroke(0.4, 0.5, 0.76, 0.5, 0.05), INK),
            (stroke(0.4, 0.66, 0.64, 0.66, 0.05), INK)]


def coin(cx, cy, r):
    return [(disc(cx, cy, r), GOLD), (ring(cx, cy, r * 0.72, 0.04), GOLD_DARK)]


def tree(color=(70, 150, 70)):
    return [(box(0.42, 0.56, 0.58, 0.92, 0.03), (130, 85, 45)),
            (polygon((0.5, 0.04), (0.78, 0.4), (0.66, 0.4), (0.88, 0.66), (0.12, 0.66), (0.34, 0.4), (0.22, 0.4)),
             color)]


def cog(cx, cy, r, color=(160, 165, 175)):
    return [(minus(union(star(cx, cy, r, r * 0.68, 8), disc(cx, cy, r * 0.78)), disc(cx, cy, r * 0.3)), color)]


def eye(iris=(70, 140, 220)):
    return [(polygon((0.04, 0.5), (0.26, 0.28), (0.5, 0.2), (0.74, 0.28), (0.96, 0.5), (0.74, 0.72), (0.5, 0.8),
                     (0.26, 0.72)), WHITE), (disc(0.5, 0.5, 0.22), iris), (disc(0.5, 0.5, 0.1), OUTLINE),
            (disc(0.44, 0.43, 0.05), WHITE)]


def skull(color=(240, 235, 220)):
    return [(union(disc(0.5, 0.42, 0.32), box(0.32, 0.52, 0.68, 0.86, 0.06)), color),
            (disc(0.38, 0.46, 0.09), OUTLINE), (disc(0.62, 0.46, 0.09), OUTLINE),
            (polygon((0.5, 0.58), (0.56, 0.68), (0.44, 0.68)), OUTLINE),
            (stroke(0.44, 0.76, 0.44, 0.86, 0.03), OUTLINE), (stroke(0.56, 0.76, 0.56, 0.86, 0.03), OUTLINE)]


def chevrons(count, color, top=0.16, step=0.2):
    return [(union(stroke(0.2, top + 0.24 + i * step, 0.5, top + i * step, 0.13),
                   stroke(0.5, top + i * step, 0.8, top + 0.24 + i * step, 0.13)), color) for i in range(count)]


def digit(d, cx, cy, h, w):
    """A bold figure 1, 2, 3 or 4, `h` high, its strokes `w` wide, centred on (cx, cy)."""
    t, b, r = cy - h / 2, cy + h / 2, h * 0.25
    if d == 1:
        return union(stroke(cx, t, cx, b, w), stroke(cx, t, cx - r, t + r * 0.8, w), stroke(cx - r, b, cx + r, b, w))
    if d == 2:
        return union(minus(ring(cx, t + r, r, w), box(cx - 2 * r, t + r, cx, t + 3 * r)),
                     stroke(cx + r * 0.7, t + r * 1.7, cx - r, b, w), stroke(cx - r, b, cx + r, b, w))
    if d == 3:
        arcs = union(ring(cx, t + r, r, w), ring(cx, b - r, r, w))
        return minus(arcs, box(cx - 2 * r, t + r * 0.7, cx - r * 0.2, b - r * 0.7))
    return union(stroke(cx + r * 0.4, t, cx + r * 0.4, b, w), stroke(cx + r * 0.4, t, cx - r, cy + r * 0.4, w),
                 stroke(cx - r, cy + r * 0.4, cx + r, cy + r * 0.4, w))


def roman(text, color, plate=None):
    """A tier badge: the Roman numeral, bold, over an optional plate."""
    widths = {"I": 0.14, "V": 0.42}
    gap = 0.05
    total = sum(widths[c] for c in text) + gap * (len(text) - 1)
    scale = min(1.0, 0.8 / total)
    x, top, bottom, w = 0.5 - total * scale / 2, 0.2, 0.8, 0.12 * scale + 0.03
    parts = []
    for c in text:
        cw = widths[c] * scale
        if c == "I":
            parts.append(stroke(x + cw / 2, top, x + cw / 2, bottom, w))
        else:
            parts += [stroke(x + w / 2, top, x + cw / 2, bottom - w / 3, w),
                      stroke(x + cw - w / 2, top, x + cw / 2, bottom - w / 3, w)]
        x += cw + gap * scale
    return ([(box(0.04, 0.04, 0.96, 0.96, 0.14), plate)] if plate else []) + [(union(*parts), color)]


def roman_small(count, color):
    """The tier badges of the small frames (16 pixels): one to three bold bars, a bar and its outline's width
    apart, without a plate so that their outlines keep them apart."""
    step = 0.3125
    return [(union(*(stroke(0.5 + (i - (count - 1) / 2) * step, 0.14, 0.5 + (i - (count - 1) / 2) * step, 0.86, 0.125)
                     for i in range(count))), color)]


def flag_on_pole(stripes):
    return [(stroke(0.14, 0.06, 0.14, 0.94, 0.07), (110, 80, 50))] + stripes


def head(face, body, hat):
    """A lord's bust under a hat of its kind."""
    return [(box(0.12, 0.5, 0.88, 1.06, 0.22), body), (disc(0.5, 0.38, 0.17), face),
            (disc(0.44, 0.38, 0.025), OUTLINE), (disc(0.56, 0.38, 0.025), OUTLINE)] + hat


def monster(color, kind):
    """A monster's head in its colour: a goblin's long ears, a raider's bandana, a troll's tusks, a
    warden's helm, a colossus's crown of stone."""
    layers = []
    if kind in ("scout", "raider"):
        layers += [(polygon((0.26, 0.46), (0.02, 0.24), (0.3, 0.34)), color),
                   (polygon((0.74, 0.46), (0.98, 0.24), (0.7, 0.34)), color)]
    layers += [(disc(0.5, 0.54, 0.34 if kind != "colossus" else 0.38), color)]
    if kind == "raider":
        layers += [(box(0.16, 0.24, 0.84, 0.38, 0.06), RED), (polygon((0.8, 0.3), (0.96, 0.2), (0.94, 0.4)), RED)]
    if kind == "warden":
        layers += [(polygon((0.14, 0.56), (0.2, 0.22), (0.5, 0.1), (0.8, 0.22), (0.86, 0.56)), (150, 155, 170)),
                   (stroke(0.5, 0.1, 0.5, 0.42, 0.06), (110, 115, 130))]
    if kind == "colossus":
        layers += crown(0.0, 0.3, (150, 150, 160))
    eye_c = (250, 220, 60) if kind in ("warden", "colossus") else (230, 50, 40)
    layers += [(polygon((0.28, 0.48), (0.44, 0.54), (0.28, 0.58)), eye_c),
               (polygon((0.72, 0.48), (0.56, 0.54), (0.72, 0.58)), eye_c),
               (box(0.32, 0.68, 0.68, 0.8, 0.04), (50, 30, 30))]
    if kind == "troll":
        layers += [(polygon((0.32, 0.8), (0.38, 0.8), (0.3, 0.58)), (250, 250, 235)),
                   (polygon((0.62, 0.8), (0.68, 0.8), (0.7, 0.58)), (250, 250, 235))]
    elif kind in ("scout", "raider"):
        layers += [(polygon((0.4, 0.68), (0.46, 0.68), (0.43, 0.76)), (250, 250, 240)),
                   (polygon((0.54, 0.68), (0.6, 0.68), (0.57, 0.76)), (250, 250, 240))]
    return layers


def gem(color, cut):
    light, dark = lighter(color, 70), darker(color, 50)
    if cut == "round":
        return [(disc(0.5, 0.5, 0.38), color), (disc(0.5, 0.5, 0.2), light), (disc(0.4, 0.4, 0.06), WHITE)]
    if cut == "hex":
        pts = [(0.5 + 0.4 * math.cos(math.pi / 6 + i * math.pi / 3), 0.5 + 0.4 * math.sin(math.pi / 6 + i * math.pi / 3))
               for i in range(6)]
        inner = [(0.5 + 0.2 * math.cos(math.pi / 6 + i * math.pi / 3), 0.5 + 0.2 * math.sin(math.pi / 6 + i * math.pi / 3))
                 for i in range(6)]
        return [(polygon(*pts), color), (polygon(*inner), light)]
    if cut == "diamond":
        return [(polygon((0.5, 0.06), (0.86, 0.5), (0.5, 0.94), (0.14, 0.5)), color),
                (polygon((0.5, 0.06), (0.86, 0.5), (0.5, 0.5)), light), (polygon((0.14, 0.5), (0.5, 0.94), (0.5, 0.5)), dark)]
    if cut == "triangle":
        return [(polygon((0.5, 0.08), (0.92, 0.86), (0.08, 0.86)), color), (polygon((0.5, 0.36), (0.7, 0.74), (0.3, 0.74)), light)]
    # Every kind at once: a round gem cut in four, one quarter each of the other gems' colours.
    quarters = ((0.0, 0.0, 0.5, 0.5, (80, 200, 90)), (0.5, 0.0, 1.0, 0.5, (170, 90, 220)),
                (0.0, 0.5, 0.5, 1.0, (80, 140, 230)), (0.5, 0.5, 1.0, 1.0, (220, 70, 70)))
    return [(disc(0.5, 0.5, 0.4), color)] + [(minus(disc(0.5, 0.5, 0.32), minus(box(-1, -1, 2, 2), box(x0, y0, x1, y1))), c)
                                             for x0, y0, x1, y1, c in quarters] + [(disc(0.5, 0.5, 0.1), WHITE)]


def plate(color, layers, scale=0.64):
    """A symbol on a round plate of the given colour."""
    return [(disc(0.5, 0.5, 0.46), color), (ring(0.5, 0.5, 0.46, 0.05), darker(color, 50))] + placed(
        layers, (1 - scale) / 2, (1 - scale) / 2, scale)


SWORD_UP = sword(0.2, 0.86, 0.8, 0.14, 0.13)
CROSSED = PICTURES["Troop_Infantry"]
WHEAT = PICTURES["Tile_Farm"]
LOGS = PICTURES["Res_Wood"]
CASTLE = [(box(0.18, 0.36, 0.82, 0.92), (185, 175, 160)),
          (union(box(0.1, 0.2, 0.3, 0.92), box(0.7, 0.2, 0.9, 0.92)), (160, 150, 140)),
          (union(*(box(x, 0.1, x + 0.06, 0.22) for x in (0.1, 0.24, 0.7, 0.84))), (160, 150, 140)),
          (union(box(0.4, 0.62, 0.6, 0.92), disc(0.5, 0.62, 0.1)), (70, 50, 35)),
          (stroke(0.5, 0.04, 0.5, 0.36, 0.05), (110, 80, 50)), (polygon((0.52, 0.04), (0.74, 0.12), (0.52, 0.2)), RED)]
ANVIL = [(polygon((0.06, 0.42), (0.8, 0.42), (0.94, 0.3), (0.94, 0.52), (0.7, 0.6), (0.3, 0.6), (0.14, 0.52)),
          (110, 115, 125)), (box(0.36, 0.58, 0.64, 0.8), (95, 100, 110)), (box(0.22, 0.78, 0.78, 0.92, 0.03), (95, 100, 110))]
GAVEL = [(box(0.1, 0.8, 0.6, 0.92, 0.03), (140, 90, 50)), (stroke(0.36, 0.54, 0.8, 0.1, 0.09), (160, 110, 60)),
         (polygon((0.16, 0.42), (0.34, 0.24), (0.62, 0.52), (0.44, 0.7)), (170, 110, 55)),
         (polygon((0.16, 0.42), (0.22, 0.36), (0.5, 0.64), (0.44, 0.7)), GOLD)]
TENT = [(polygon((0.5, 0.14), (0.94, 0.88), (0.06, 0.88)), (200, 80, 60)),
        (polygon((0.5, 0.14), (0.62, 0.88), (0.38, 0.88)), (240, 225, 200)),
        (polygon((0.5, 0.46), (0.58, 0.88), (0.42, 0.88)), (70, 45, 30)),
        (stroke(0.5, 0.02, 0.5, 0.16, 0.04), (110, 80, 50)), (polygon((0.52, 0.02), (0.7, 0.07), (0.52, 0.12)), GOLD)]

PICTURES.update({
    # The city's buffs: the peace shield, the beginner's shield with its sprout, food and wood boosts, the fog.
    "Buff_PeaceShield": shield((70, 130, 220), (50, 100, 190)) + [(star(0.5, 0.44, 0.2, 0.09), WHITE)],
    "Buff_BeginnerShield": shield((120, 190, 235), (95, 165, 215)) + [
        (stroke(0.5, 0.76, 0.5, 0.44, 0.07), (60, 140, 60)),
        (polygon((0.5, 0.5), (0.3, 0.44), (0.22, 0.26), (0.42, 0.3)), (90, 190, 80)),
        (polygon((0.5, 0.44), (0.66, 0.28), (0.8, 0.24), (0.74, 0.42)), (90, 190, 80))],
    "Buff_Food": PICTURES["Res_Food"] + up_badge(),
    "Buff_Wood": placed(LOGS, 0.0, 0.0, 0.86) + up_badge(),
    "Fog": cloud((185, 190, 205)) + [(stroke(0.16, 0.88, 0.64, 0.88, 0.06), (160, 165, 180))],
    # The buildings, each its own.
    "Building_Castle": CASTLE,
    "Building_Academy": [(polygon((0.04, 0.36), (0.5, 0.14), (0.96, 0.36), (0.5, 0.58)), (60, 80, 170)),
                         (polygon((0.24, 0.48), (0.76, 0.48), (0.76, 0.72), (0.5, 0.82), (0.24, 0.72)), (50, 65, 140)),
                         (stroke(0.86, 0.4, 0.86, 0.74, 0.04), GOLD), (disc(0.86, 0.78, 0.06), GOLD),
                         (disc(0.5, 0.36, 0.05), GOLD)],
    "Building_Barracks": TENT,
    "Building_Sawmill": [(box(0.06, 0.64, 0.94, 0.9, 0.12), (160, 105, 55)), (disc(0.86, 0.77, 0.1), (220, 180, 120)),
                         (star(0.44, 0.4, 0.34, 0.26, 12), (200, 205, 215)), (disc(0.44, 0.4, 0.08), (110, 110, 120))],
    "Building_Podium": [(box(0.12, 0.66, 0.88, 0.92, 0.03), (150, 100, 60)), (box(0.24, 0.54, 0.76, 0.68, 0.03), (175, 120, 70)),
                        (stroke(0.5, 0.06, 0.5, 0.56, 0.06), (110, 80, 50)),
                        (polygon((0.53, 0.08), (0.9, 0.16), (0.8, 0.26), (0.9, 0.36), (0.53, 0.42)), (200, 50, 50)),
                        (star(0.68, 0.25, 0.07, 0.03), GOLD)],
    "Building_Embassy": [(polygon((0.06, 0.4), (0.5, 0.16), (0.94, 0.4)), (70, 100, 180)),
                         (box(0.1, 0.84, 0.9, 0.94), (200, 195, 185)),
                         (box(0.18, 0.42, 0.3, 0.84), (235, 230, 220)), (box(0.44, 0.42, 0.56, 0.84), (235, 230, 220)),
                         (box(0.7, 0.42, 0.82, 0.84), (235, 230, 220)),
                         (stroke(0.5, 0.02, 0.5, 0.2, 0.04), (110, 80, 50)),
                         (polygon((0.52, 0.02), (0.72, 0.06), (0.52, 0.12)), (90, 140, 230))],
    "Building_HolyObelisk": [(box(0.2, 0.84, 0.8, 0.94, 0.02), (150, 145, 140)), (box(0.28, 0.76, 0.72, 0.85, 0.02), (175, 170, 165)),
                             (polygon((0.4, 0.76), (0.6, 0.76), (0.56, 0.18), (0.44, 0.18)), (225, 220, 235)),
                             (polygon((0.44, 0.18), (0.56, 0.18), (0.5, 0.05)), GOLD),
                             (stroke(0.5, 0.3, 0.5, 0.66, 0.05), (150, 120, 200)),
                             (stroke(0.14, 0.2, 0.14, 0.84, 0.04), (110, 80, 50)),
                             (polygon((0.16, 0.22), (0.32, 0.29), (0.16, 0.36)), (200, 50, 50)),
                             (stroke(0.86, 0.2, 0.86, 0.84, 0.04), (110, 80, 50)),
                             (polygon((0.84, 0.22), (0.68, 0.29), (0.84, 0.36)), (200, 50, 50))],
    "Building_NoticeBoard": [(stroke(0.24, 0.5, 0.24, 0.94, 0.08), (120, 80, 45)), (stroke(0.76, 0.5, 0.76, 0.94, 0.08), (120, 80, 45)),
                             (box(0.08, 0.1, 0.92, 0.66, 0.04), (170, 120, 70)),
                             (box(0.16, 0.18, 0.46, 0.56, 0.02), PAPER), (box(0.54, 0.2, 0.84, 0.44, 0.02), (250, 245, 220)),
                             (disc(0.31, 0.2, 0.04), RED), (disc(0.69, 0.22, 0.04), BLUE)],
    "Building_TradingPort": [(union(stroke(0.5, 0.22, 0.5, 0.84, 0.1), stroke(0.3, 0.34, 0.7, 0.34, 0.08),
                                    minus(ring(0.5, 0.56, 0.32, 0.1), box(0.0, 0.0, 1.0, 0.6))), (80, 110, 150)),
                             (polygon((0.1, 0.6), (0.3, 0.62), (0.16, 0.76)), (80, 110, 150)),
                             (polygon((0.9, 0.6), (0.7, 0.62), (0.84, 0.76)), (80, 110, 150)),
                             (ring(0.5, 0.14, 0.08, 0.06), (80, 110, 150))],
    "Building_Watchtower": [(polygon((0.3, 0.94), (0.36, 0.38), (0.64, 0.38), (0.7, 0.94)), (150, 110, 70)),
                            (union(stroke(0.36, 0.5, 0.66, 0.9, 0.04), stroke(0.64, 0.5, 0.34, 0.9, 0.04)), (110, 75, 45)),
                            (box(0.22, 0.3, 0.78, 0.42, 0.02), (170, 125, 80)),
                            (box(0.3, 0.16, 0.7, 0.3), (200, 180, 140)), (polygon((0.18, 0.18), (0.5, 0.0), (0.82, 0.18)), RED),
                            (disc(0.5, 0.24, 0.05), OUTLINE)],
    "Building_Alley": [(polygon((0.1, 0.3), (0.44, 0.2), (0.56, 0.8), (0.22, 0.9)), (245, 240, 225)),
                       (polygon((0.44, 0.16), (0.8, 0.16), (0.8, 0.84), (0.44, 0.84)), WHITE),
                       (polygon((0.62, 0.3), (0.72, 0.46), (0.62, 0.62), (0.52, 0.46)), RED),
                       (disc(0.24, 0.42, 0.05), OUTLINE)] + [(disc(0.84, 0.8, 0.14), (220, 60, 60)),
                                                           (ring(0.84, 0.8, 0.09, 0.03), WHITE)],
    # A building's facts: its level, marches, research, production and rate.
    "Info_Level": [(star(0.5, 0.52, 0.44, 0.2), GOLD)] + [(union(stroke(0.36, 0.6, 0.5, 0.44, 0.08), stroke(0.5, 0.44, 0.64, 0.6, 0.08)), WHITE)],
    "Research": flask(),
    "Info_Production": [(box(0.1, 0.62, 0.9, 0.9, 0.04), (150, 110, 70))] + placed(WHEAT, 0.2, 0.0, 0.64) + up_badge(),
    "Info_Rate": [(minus(disc(0.5, 0.62, 0.42), box(0.0, 0.66, 1.0, 1.0)), (235, 230, 215)),
                  (minus(ring(0.5, 0.62, 0.42, 0.08), box(0.0, 0.66, 1.0, 1.0)), (220, 160, 70)),
                  (stroke(0.5, 0.62, 0.72, 0.34, 0.07), RED), (disc(0.5, 0.62, 0.07), OUTLINE),
                  (box(0.08, 0.66, 0.92, 0.76, 0.03), (150, 110, 70))],
    "Storage": [(box(0.08, 0.5, 0.5, 0.92, 0.03), (170, 125, 75)), (box(0.5, 0.5, 0.92, 0.92, 0.03), (150, 105, 60)),
                (box(0.28, 0.1, 0.72, 0.5, 0.03), (185, 140, 85)),
                (union(stroke(0.12, 0.54, 0.46, 0.88, 0.04), stroke(0.54, 0.54, 0.88, 0.88, 0.04),
                       stroke(0.32, 0.14, 0.68, 0.46, 0.04)), (120, 80, 45))],
    "ViewResources": [(box(0.04, 0.44, 0.62, 0.94, 0.03), (170, 125, 75)),
                      (union(stroke(0.08, 0.48, 0.58, 0.9, 0.05), stroke(0.58, 0.48, 0.08, 0.9, 0.05)), (120, 80, 45))]
    + placed(PICTURES["Hud_Search"], 0.34, 0.0, 0.66),
    "Health": PICTURES["Bubble_Heart"],
    "Details": [(disc(0.5, 0.5, 0.42), BLUE), (box(0.42, 0.42, 0.58, 0.8, 0.03), WHITE), (disc(0.5, 0.28, 0.08), WHITE)],
    "Upgrade": [(union(stroke(0.5, 0.9, 0.5, 0.46, 0.22), polygon((0.5, 0.06), (0.9, 0.5), (0.1, 0.5))), GREEN)],
    "SpeedupCash": placed(PICTURES["Item_Clock"], 0.0, 0.0, 0.84) + coin(0.74, 0.74, 0.22)
    + [(box(0.71, 0.64, 0.77, 0.84, 0.02), GOLD_DARK)],
    "SpeedupItem": placed(PICTURES["Item_Clock"], 0.0, 0.0, 0.84) + [
        (polygon((0.82, 0.44), (0.6, 0.76), (0.74, 0.76), (0.66, 0.98), (0.92, 0.66), (0.78, 0.66)), (250, 220, 60))],
    "FarmUpgrade": placed(WHEAT, 0.0, 0.0, 0.86) + up_badge(),
    "SawmillUpgrade": placed(LOGS, 0.0, 0.0, 0.86) + up_badge(),
    "Skin": [(stroke(0.2, 0.88, 0.56, 0.44, 0.12), (150, 100, 60)), (box(0.48, 0.34, 0.66, 0.52, 0.02), (190, 190, 200)),
             (polygon((0.56, 0.36), (0.7, 0.08), (0.94, 0.12), (0.9, 0.3), (0.66, 0.46)), (220, 90, 140)),
             (disc(0.24, 0.3, 0.14), (90, 150, 230)), (disc(0.76, 0.76, 0.12), GOLD)],
    "Collect": [(polygon((0.3, 0.34), (0.7, 0.34), (0.9, 0.72), (0.8, 0.92), (0.2, 0.92), (0.1, 0.72)), (190, 145, 85)),
                (box(0.34, 0.26, 0.66, 0.36, 0.04), (150, 105, 55))] + coin(0.5, 0.66, 0.16)
    + arrow([(0.5, 0.02), (0.5, 0.12)], [(0.5, 0.26), (0.36, 0.1), (0.64, 0.1)], GREEN),
    "CityBuff": placed(CASTLE, 0.0, 0.0, 0.86) + up_badge(),
    "CityInfo": placed(CASTLE, 0.0, 0.0, 0.86) + info_badge(),
    "Management": [(box(0.16, 0.12, 0.84, 0.92, 0.06), (170, 120, 70)), (box(0.24, 0.2, 0.76, 0.86, 0.03), PAPER),
                   (box(0.36, 0.06, 0.64, 0.18, 0.04), (150, 150, 160)),
                   (stroke(0.32, 0.36, 0.68, 0.36, 0.05), INK), (stroke(0.32, 0.5, 0.6, 0.5, 0.05), INK)]
    + cog(0.7, 0.72, 0.22, (120, 140, 190)),
    "Trading": arrow([(0.14, 0.34), (0.66, 0.34)], [(0.9, 0.34), (0.64, 0.14), (0.64, 0.54)], GREEN)
    + arrow([(0.86, 0.68), (0.34, 0.68)], [(0.1, 0.68), (0.36, 0.48), (0.36, 0.88)], (220, 150, 50)),
    "Auction": GAVEL,
    "Medal": PICTURES["Bubble_Membership"],
    # The reward chests, shut and open.
    "Chest_Closed": chest((150, 95, 50)),
    "Chest_Opened": chest((150, 95, 50), True),
    "Chest_GoldClosed": chest((230, 170, 50), band=(170, 110, 30)),
    "Chest_GoldOpened": chest((230, 170, 50), True, band=(170, 110, 30)),
    "Chest_ColorClosed": lambda color: chest(color),
    "Chest_ColorOpened": lambda color: chest(color, True),
    # The throne's titles and the nations' flags.
    "Title_Builder": PICTURES["Mission_Build"],
    "Title_Slacker": [(minus(disc(0.42, 0.58, 0.34), disc(0.58, 0.46, 0.28)), (240, 220, 110)),
                      (union(stroke(0.56, 0.12, 0.76, 0.12, 0.06), stroke(0.76, 0.12, 0.56, 0.32, 0.06),
                             stroke(0.56, 0.32, 0.76, 0.32, 0.06)), WHITE),
                      (union(stroke(0.8, 0.42, 0.92, 0.42, 0.05), stroke(0.92, 0.42, 0.8, 0.56, 0.05),
                             stroke(0.8, 0.56, 0.92, 0.56, 0.05)), WHITE)],
    "Flag_KR": flag_on_pole([(box(0.2, 0.1, 0.94, 0.62, 0.02), WHITE),
                             (minus(disc(0.57, 0.36, 0.15), box(0.3, 0.36, 0.9, 0.6)), RED),
                             (minus(disc(0.57, 0.36, 0.15), box(0.3, 0.1, 0.9, 0.36)), BLUE)]),
    "Flag_US": flag_on_pole([(box(0.2, 0.1, 0.94, 0.62, 0.02), WHITE)]
                            + [(box(0.2, 0.1 + i * 0.146, 0.94, 0.173 + i * 0.146), (200, 50, 60)) for i in range(4)]
                            + [(box(0.2, 0.1, 0.52, 0.36), (50, 70, 160)), (star(0.36, 0.23, 0.08, 0.035), WHITE)]),
    "Flag_FR": flag_on_pole([(box(0.2, 0.1, 0.45, 0.62), (50, 80, 180)), (box(0.45, 0.1, 0.7, 0.62), WHITE),
                             (box(0.7, 0.1, 0.94, 0.62), (210, 50, 50))]),
    # The shop's packages: the starter's gift, the builder's bundle, the chest of gold.
    "Package_Starter": PICTURES["Hud_Package"],
    "Package_Builder": placed(PICTURES["Bubble_Gift"], 0.0, 0.12, 0.88) + placed(hammer(), 0.46, 0.0, 0.54),
    "Package_Gold": chest((230, 170, 50), True, band=(170, 110, 30)),
})

# The events' ranks: a medal in its metal with its place's figure.
def place_medal(n):
    return lambda color: [(polygon((0.26, 0.02), (0.44, 0.02), (0.56, 0.4), (0.38, 0.4)), (60, 100, 200)),
                          (polygon((0.74, 0.02), (0.56, 0.02), (0.44, 0.4), (0.62, 0.4)), (200, 60, 60)),
                          (disc(0.5, 0.62, 0.34), color), (ring(0.5, 0.62, 0.26, 0.04), darker(color, 50)),
                          (digit(n, 0.5, 0.62, 0.3, 0.09), WHITE)]


PICTURES.update({
    "Medal_1": place_medal(1), "Medal_2": place_medal(2), "Medal_3": place_medal(3),
    "Timer": [(box(0.4, 0.02, 0.6, 0.12, 0.03), (150, 150, 160)), (stroke(0.78, 0.2, 0.86, 0.12, 0.08), (150, 150, 160)),
              (disc(0.5, 0.56, 0.4), (245, 245, 240)), (ring(0.5, 0.56, 0.4, 0.08), (90, 150, 200)),
              (minus(disc(0.5, 0.56, 0.28), polygon((0.5, 0.56), (0.5, 0.0), (0.0, 0.0), (0.0, 1.0), (1.0, 1.0), (1.0, 0.9))),
               (250, 170, 60)),
              (stroke(0.5, 0.56, 0.5, 0.3, 0.06), INK)],
    # The quests' kinds stand alone; the daily missions' kinds sit on a plate of their colour.
    "Quest_Build": hammer(),
    "Quest_Research": flask(),
    "Quest_Train": PICTURES["Mission_Train"],
    "Daily_Build": lambda color: plate(lighter(color, 50), hammer()),
    "Daily_Harvest": lambda color: plate(lighter(color, 50), WHEAT),
    "Daily_Research": lambda color: plate(lighter(color, 50), flask()),
    "Daily_Train": lambda color: plate(lighter(color, 50), PICTURES["Mission_Train"]),
    "Achievement_Castle": placed(CASTLE, 0.0, 0.0, 0.86) + star_badge(),
    "Achievement_Train": placed(CROSSED, 0.0, 0.0, 0.86) + star_badge(),
    # The mail's kinds.
    "Mail_Win": [(polygon((0.2, 0.12), (0.8, 0.12), (0.74, 0.46), (0.26, 0.46)), GOLD), (disc(0.5, 0.42, 0.22), GOLD),
                 (ring(0.18, 0.3, 0.1, 0.06), GOLD_DARK), (ring(0.82, 0.3, 0.1, 0.06), GOLD_DARK),
                 (box(0.44, 0.6, 0.56, 0.76), GOLD_DARK), (box(0.26, 0.74, 0.74, 0.9, 0.03), (80, 160, 80)),
                 (star(0.5, 0.36, 0.12, 0.05), (255, 250, 220))],
    "Mail_Defeat": [(stroke(0.16, 0.86, 0.4, 0.6, 0.13), STEEL), (polygon((0.48, 0.44), (0.86, 0.08), (0.92, 0.16), (0.56, 0.52)), STEEL),
                    (stroke(0.1, 0.68, 0.3, 0.88, 0.08), GOLD), (stroke(0.06, 0.94, 0.16, 0.84, 0.09), (140, 90, 50)),
                    (polygon((0.44, 0.5), (0.5, 0.42), (0.54, 0.56), (0.48, 0.6)), (0, 0, 0)),
                    (union(stroke(0.6, 0.64, 0.88, 0.92, 0.1), stroke(0.88, 0.64, 0.6, 0.92, 0.1)), RED)],
    "Mail_Scout": eye(),
    "Mail_System": cog(0.5, 0.5, 0.42),
    "Mail_Notice": [(polygon((0.12, 0.38), (0.34, 0.38), (0.8, 0.12), (0.8, 0.88), (0.34, 0.62), (0.12, 0.62)), (230, 200, 90)),
                    (box(0.1, 0.36, 0.34, 0.64, 0.04), (200, 80, 60)), (box(0.2, 0.6, 0.34, 0.86, 0.03), (200, 80, 60)),
                    (stroke(0.88, 0.36, 0.96, 0.3, 0.04), WHITE), (stroke(0.88, 0.5, 0.98, 0.5, 0.04), WHITE),
                    (stroke(0.88, 0.64, 0.96, 0.7, 0.04), WHITE)],
    "Mail_Bonus": [(star(0.5, 0.5, 0.46, 0.3, 12), (250, 220, 90))] + coin(0.5, 0.5, 0.26)
    + [(star(0.5, 0.5, 0.14, 0.06), (255, 250, 220))],
    "Dragon_Face": [(disc(0.5, 0.5, 0.46), (70, 50, 80))] + placed(PICTURES["Troop_Dragon"]((200, 70, 50)), 0.06, 0.06, 0.88),
    # A hell gate standing for its side of a report, as a lord's face stands for his.
    "Gate_Face": [(disc(0.5, 0.5, 0.46), (90, 30, 30))] + placed(GATE, 0.14, 0.12, 0.72),
    # The heroes' marks and states.
    "Star": PICTURES["Bookmark_Star"],
    "Death": skull(),
    "RankUp": chevrons(2, (240, 150, 40), 0.18, 0.3),
    "Council": [(box(0.26, 0.06, 0.74, 0.56, 0.1), (130, 80, 190)), (box(0.18, 0.5, 0.82, 0.66, 0.04), GOLD),
                (box(0.22, 0.64, 0.32, 0.94), GOLD_DARK), (box(0.68, 0.64, 0.78, 0.94), GOLD_DARK),
                (star(0.5, 0.3, 0.13, 0.06), GOLD)],
    "SoulShard": [(polygon((0.5, 0.04), (0.76, 0.34), (0.64, 0.94), (0.3, 0.7), (0.26, 0.3)), (150, 90, 220)),
                  (polygon((0.5, 0.04), (0.76, 0.34), (0.52, 0.5)), (200, 160, 250)),
                  (polygon((0.26, 0.3), (0.52, 0.5), (0.3, 0.7)), (110, 60, 180))],
    # The heroes' skills.
    "Skill_ShieldWall": [(polygon((0.02, 0.2), (0.4, 0.2), (0.4, 0.56), (0.21, 0.84), (0.02, 0.56)), (110, 130, 180)),
                         (polygon((0.6, 0.2), (0.98, 0.2), (0.98, 0.56), (0.79, 0.84), (0.6, 0.56)), (110, 130, 180)),
                         (polygon((0.28, 0.14), (0.72, 0.14), (0.72, 0.56), (0.5, 0.9), (0.28, 0.56)), (140, 160, 210)),
                         (stroke(0.5, 0.22, 0.5, 0.74, 0.07), WHITE)],
    "Skill_HuntersEye": eye((90, 170, 70)) + [(ring(0.5, 0.5, 0.34, 0.05), RED), (stroke(0.5, 0.06, 0.5, 0.2, 0.05), RED),
                                              (stroke(0.5, 0.8, 0.5, 0.94, 0.05), RED)],
    "Skill_MasterBuilder": hammer(GOLD) + [(star(0.24, 0.26, 0.16, 0.07), GOLD)],
    "Skill_BattleCry": [(polygon((0.08, 0.4), (0.7, 0.14), (0.9, 0.34), (0.86, 0.6), (0.4, 0.66)), (220, 200, 160)),
                        (ring(0.8, 0.4, 0.17, 0.05), GOLD_DARK), (box(0.28, 0.46, 0.4, 0.66, 0.02), GOLD),
                        (stroke(0.14, 0.2, 0.04, 0.08, 0.05), RED), (stroke(0.1, 0.6, 0.02, 0.72, 0.05), RED),
                        (stroke(0.26, 0.16, 0.24, 0.04, 0.05), RED)],
    "Skill_Charge": [(polygon((0.06, 0.42), (0.3, 0.42), (0.26, 0.5)), WHITE), (polygon((0.04, 0.6), (0.28, 0.6), (0.24, 0.68)), WHITE)]
    + placed(PICTURES["Troop_Cavalry"], 0.2, 0.06, 0.86) + [(stroke(0.46, 0.56, 0.98, 0.08, 0.06), STEEL)],
    "Skill_Scholar": book((100, 120, 210)) + [(stroke(0.6, 0.9, 0.94, 0.3, 0.06), WHITE),
                                              (polygon((0.94, 0.3), (0.98, 0.06), (0.8, 0.26)), WHITE)],
    "Skill_ArcaneBolt": [(disc(0.5, 0.5, 0.42), (80, 40, 140)), (star(0.5, 0.5, 0.34, 0.12, 6), (200, 150, 250)),
                         (polygon((0.56, 0.14), (0.32, 0.56), (0.48, 0.56), (0.42, 0.88), (0.68, 0.44), (0.52, 0.44)), WHITE)],
    "Skill_DragonTamer": lambda color: PICTURES["Troop_Dragon"](color) + [
        (minus(ring(0.18, 0.2, 0.14, 0.05), box(0.18, 0.0, 0.5, 0.2)), (140, 90, 50))],
    # The heroes' gems, each its own cut.
    "Gem_Round": lambda color: gem(color, "round"), "Gem_Hex": lambda color: gem(color, "hex"),
    "Gem_Diamond": lambda color: gem(color, "diamond"), "Gem_Triangle": lambda color: gem(color, "triangle"),
    "Gem_Star": lambda color: gem(color, "star"),
    # Potions by their colour, with their mark: experience (a star), stamina (a bolt).
    "Potion_Exp": lambda color: potion(color, [(star(0.5, 0.64, 0.18, 0.08), WHITE)]),
    "Potion_Stamina": lambda color: potion(color, [(polygon((0.56, 0.36), (0.36, 0.68), (0.5, 0.68), (0.44, 0.92),
                                                             (0.66, 0.58), (0.52, 0.58)), WHITE)]),
    "Potion_Plain": lambda color: potion(color),
    # Items.
    "Chip": lambda color: [(disc(0.5, 0.5, 0.44), color)]
    + [(box(0.5 + 0.36 * math.cos(a) - 0.055, 0.5 + 0.36 * math.sin(a) - 0.055, 0.5 + 0.36 * math.cos(a) + 0.055,
            0.5 + 0.36 * math.sin(a) + 0.055, 0.02), WHITE) for a in [i * math.pi / 3 for i in range(6)]]
    + [(ring(0.5, 0.5, 0.22, 0.05), WHITE), (star(0.5, 0.5, 0.13, 0.06), WHITE)],
    "BattleMedal": [(polygon((0.34, 0.02), (0.66, 0.02), (0.62, 0.3), (0.38, 0.3)), RED),
                    (stroke(0.5, 0.02, 0.5, 0.3, 0.06), WHITE),
                    (star(0.5, 0.6, 0.36, 0.16), GOLD), (star(0.5, 0.6, 0.16, 0.07), (255, 240, 170))],
    "VipActivation": [(box(0.06, 0.26, 0.94, 0.86, 0.06), (120, 60, 160))] + placed(PICTURES["Hud_Vip"], 0.14, 0.14, 0.72),
    "TeleportBeginner": portal((140, 90, 200)) + [(polygon((0.66, 0.96), (0.66, 0.76), (0.5, 0.78), (0.7, 0.56), (0.9, 0.74), (0.76, 0.74), (0.76, 0.96)), GREEN)],
    # The lord's settings.
    "Account": person((70, 120, 200)),
    "System": cog(0.5, 0.5, 0.44),
    "Notice": PICTURES["Bubble_Quest"],
    "Board": [(box(0.04, 0.1, 0.66, 0.56, 0.1), WHITE), (polygon((0.14, 0.5), (0.3, 0.52), (0.1, 0.7)), WHITE),
              (box(0.36, 0.38, 0.96, 0.8, 0.1), (190, 220, 250)), (polygon((0.86, 0.74), (0.7, 0.76), (0.9, 0.94)), (190, 220, 250)),
              (stroke(0.16, 0.26, 0.54, 0.26, 0.05), (120, 120, 130)), (stroke(0.16, 0.38, 0.4, 0.38, 0.05), (120, 120, 130)),
              (stroke(0.48, 0.54, 0.84, 0.54, 0.05), (90, 110, 140)), (stroke(0.48, 0.66, 0.74, 0.66, 0.05), (90, 110, 140))],
    "Block": placed(person((130, 130, 140)), 0.1, 0.1, 0.8) + [(ring(0.5, 0.5, 0.4, 0.1), RED), (stroke(0.22, 0.22, 0.78, 0.78, 0.1), RED)],
    # The lord's talents.
    "Talent_Blades": sword(0.2, 0.86, 0.8, 0.14, 0.14) + [(stroke(0.62, 0.08, 0.96, 0.08, 0.04), WHITE), (stroke(0.92, 0.04, 0.92, 0.38, 0.04), WHITE)],
    "Talent_Hide": PICTURES["Bubble_Heart"] + [(stroke(0.5, 0.52, 0.5, 0.74, 0.08), WHITE), (stroke(0.39, 0.63, 0.61, 0.63, 0.08), WHITE)],
    "Talent_Wall": [(box(0.06, 0.3, 0.94, 0.92, 0.02), (150, 150, 160))]
    + [(union(*(box(x, 0.14, x + 0.16, 0.3) for x in (0.06, 0.42, 0.78))), (150, 150, 160))]
    + [(stroke(0.06, y, 0.94, y, 0.03), (100, 100, 110)) for y in (0.5, 0.7)]
    + [(stroke(x, 0.3 + k * 0.2, x, 0.5 + k * 0.2, 0.03), (100, 100, 110)) for k, xs in ((0, (0.32, 0.68)), (1, (0.5,)), (2, (0.32, 0.68))) for x in xs],
    "Talent_Harvest": WHEAT,
    "Talent_Builders": hammer() + [(polygon((0.08, 0.14), (0.3, 0.14), (0.44, 0.3), (0.3, 0.46), (0.08, 0.46), (0.22, 0.3)), GREEN)],
    "Talent_Lumber": placed(LOGS, 0.0, 0.3, 0.8) + [(stroke(0.64, 0.7, 0.86, 0.06, 0.08), (150, 100, 60)),
                                                   (polygon((0.8, 0.12), (0.56, 0.04), (0.5, 0.24), (0.74, 0.3)), STEEL)],
    # The lords' kinds: a knight's visored helm, a sorceress's pointed hat, a warlord's horned helm.
    "Lord_Knight": head(SKIN, (90, 120, 200), [(minus(box(0.3, 0.12, 0.7, 0.52, 0.14), box(0.36, 0.34, 0.64, 0.42)), (190, 195, 205)),
                                              (polygon((0.5, 0.0), (0.62, 0.04), (0.56, 0.14), (0.46, 0.12)), RED)]),
    "Lord_Sorceress": head(SKIN, (170, 90, 190), [(polygon((0.22, 0.3), (0.78, 0.3), (0.62, 0.2), (0.56, 0.0), (0.4, 0.22)), (110, 50, 140)),
                                                 (box(0.18, 0.26, 0.82, 0.34, 0.03), (110, 50, 140)),
                                                 (star(0.52, 0.22, 0.05, 0.02), GOLD)]),
    "Lord_Warlord": head(SKIN, (190, 80, 60), [(polygon((0.3, 0.24), (0.08, 0.2), (0.0, 0.0), (0.2, 0.1), (0.34, 0.16)), (235, 225, 200)),
                                              (polygon((0.7, 0.24), (0.92, 0.2), (1.0, 0.0), (0.8, 0.1), (0.66, 0.16)), (235, 225, 200)),
                                              (minus(box(0.3, 0.14, 0.7, 0.34, 0.1), box(0.0, 0.3, 1.0, 1.0)), (120, 100, 90))]),
})

SPROUT = [(stroke(0.5, 0.92, 0.5, 0.44, 0.08), (60, 140, 60)),
          (polygon((0.5, 0.6), (0.18, 0.52), (0.06, 0.24), (0.38, 0.3)), (90, 190, 80)),
          (polygon((0.5, 0.5), (0.66, 0.18), (0.94, 0.08), (0.84, 0.4)), (90, 190, 80)),
          (box(0.26, 0.82, 0.74, 0.94, 0.03), (150, 100, 60))]
PICTURES.update({
    # The contents' toasts.
    "Toast_Note": PICTURES["Hud_Chat"],
    "Toast_Shop": PICTURES["Hud_Shop"],
    "Toast_Warning": PICTURES["Hud_Alarm"],
    # The city's happenings: what the finger does (pull, tap again and again, rub).
    # The pull is a drag upwards: the cord hangs from its peg at the foot, the knob above it and the
    # arrow over the knob, pointing up the way the finger goes.
    "Happening_Pull": [(box(0.36, 0.8, 0.64, 0.94, 0.04), (150, 110, 70)), (stroke(0.5, 0.82, 0.5, 0.5, 0.07), (200, 170, 110)),
                       (disc(0.5, 0.44, 0.1), (200, 170, 110))]
    + arrow([(0.5, 0.34), (0.5, 0.26)], [(0.5, 0.04), (0.28, 0.28), (0.72, 0.28)], GREEN),
    "Happening_Repeat": [(minus(ring(0.5, 0.5, 0.32, 0.13), box(0.0, 0.4, 0.5, 0.6)), (230, 170, 70)),
                         (polygon((0.04, 0.44), (0.36, 0.44), (0.2, 0.66)), (230, 170, 70)),
                         (minus(ring(0.5, 0.5, 0.32, 0.13), box(0.5, 0.4, 1.0, 0.6)), (230, 170, 70)),
                         (polygon((0.96, 0.56), (0.64, 0.56), (0.8, 0.34)), (230, 170, 70))],
    "Happening_Rub": [(box(0.14, 0.46, 0.86, 0.8, 0.12), (250, 220, 120)), (box(0.14, 0.62, 0.86, 0.8, 0.1), (220, 180, 90)),
                      (star(0.24, 0.24, 0.14, 0.05, 4), (200, 170, 250)), (star(0.56, 0.14, 0.1, 0.04, 4), (200, 170, 250)),
                      (star(0.82, 0.3, 0.13, 0.05, 4), (200, 170, 250)),
                      (union(stroke(0.1, 0.92, 0.3, 0.86, 0.04), stroke(0.3, 0.86, 0.5, 0.92, 0.04),
                             stroke(0.5, 0.92, 0.7, 0.86, 0.04), stroke(0.7, 0.86, 0.9, 0.92, 0.04)), WHITE)],
    "Equipments": [(polygon((0.14, 0.3), (0.34, 0.12), (0.5, 0.22), (0.66, 0.12), (0.86, 0.3), (0.76, 0.46), (0.74, 0.9),
                            (0.26, 0.9), (0.24, 0.46)), (170, 175, 195)),
                   (stroke(0.5, 0.26, 0.5, 0.86, 0.05), (120, 125, 140))] + sword(0.06, 0.94, 0.6, 0.4, 0.09),
    "MarchingArmy": placed(CROSSED, 0.24, 0.3, 0.7) + [(stroke(0.16, 0.04, 0.16, 0.7, 0.06), (110, 80, 50)),
                                                      (polygon((0.19, 0.06), (0.6, 0.16), (0.19, 0.32)), (180, 90, 200))],
    "LogInReward": [(box(0.08, 0.16, 0.92, 0.9, 0.06), WHITE), (box(0.08, 0.16, 0.92, 0.36, 0.06), (60, 150, 210)),
                    (stroke(0.3, 0.08, 0.3, 0.24, 0.07), (80, 80, 90)), (stroke(0.7, 0.08, 0.7, 0.24, 0.07), (80, 80, 90)),
                    (union(stroke(0.3, 0.62, 0.44, 0.76, 0.1), stroke(0.44, 0.76, 0.72, 0.46, 0.1)), GREEN)],
    # The research categories and the research's topics.
    "Research_Economy": [(polygon((0.3, 0.3), (0.7, 0.3), (0.9, 0.7), (0.8, 0.92), (0.2, 0.92), (0.1, 0.7)), (120, 170, 80)),
                         (box(0.34, 0.2, 0.66, 0.32, 0.04), (90, 130, 60))] + coin(0.5, 0.64, 0.18)
    + [(box(0.47, 0.54, 0.53, 0.74, 0.02), GOLD_DARK)],
    "Research_Military": shield((200, 80, 70), (170, 60, 55)) + placed(CROSSED, 0.22, 0.16, 0.56),
    "Research_Farming": WHEAT,
    "Research_Forestry": tree(),
    "Research_Scholarship": book((90, 150, 140)),
    "Research_Forging": ANVIL + sword(0.24, 0.02, 0.62, 0.4, 0.1)[:1] + [(stroke(0.14, 0.3, 0.4, 0.04, 0.04), GOLD)],
    "Research_PlateArmour": PICTURES["Material_Armor"]((180, 100, 140)),
    "Research_Logistics": [(box(0.06, 0.3, 0.78, 0.7, 0.04), (170, 120, 70)), (stroke(0.78, 0.6, 0.98, 0.6, 0.05), (120, 80, 45)),
                           (box(0.14, 0.16, 0.4, 0.32, 0.03), (200, 160, 100)), (box(0.44, 0.18, 0.7, 0.32, 0.03), (190, 145, 85)),
                           (disc(0.24, 0.76, 0.14), (110, 75, 45)), (disc(0.6, 0.76, 0.14), (110, 75, 45)),
                           (disc(0.24, 0.76, 0.04), GOLD), (disc(0.6, 0.76, 0.04), GOLD)],
    # The world's monsters, each its own head.
    "Monster_GoblinScout": lambda color: monster((110, 160, 70), "scout"),
    "Monster_GoblinRaider": lambda color: monster((90, 140, 60), "raider"),
    "Monster_Troll": lambda color: monster((140, 130, 110), "troll"),
    "Monster_Warden": lambda color: monster((90, 120, 150), "warden"),
    "Monster_Colossus": lambda color: monster((130, 130, 145), "colossus"),
    # The gachas' boxes: the supply crate, the hunter's spoils, the forge's crate.
    "Gacha_Supply": [(box(0.08, 0.2, 0.92, 0.9, 0.04), (200, 160, 90)),
                     (union(stroke(0.12, 0.24, 0.88, 0.86, 0.07), stroke(0.88, 0.24, 0.12, 0.86, 0.07)), (150, 110, 60)),
                     (box(0.08, 0.2, 0.92, 0.3, 0.02), (150, 110, 60)), (box(0.08, 0.8, 0.92, 0.9, 0.02), (150, 110, 60))],
    "Gacha_Hunt": [(polygon((0.28, 0.3), (0.72, 0.3), (0.92, 0.7), (0.8, 0.92), (0.2, 0.92), (0.08, 0.7)), (170, 110, 80)),
                   (box(0.32, 0.2, 0.68, 0.32, 0.04), (130, 80, 55))]
    + [(polygon((0.32 + i * 0.14, 0.46), (0.4 + i * 0.14, 0.46), (0.36 + i * 0.14, 0.8)), (245, 240, 225)) for i in range(3)],
    "Gacha_Forge": [(box(0.08, 0.26, 0.92, 0.9, 0.04), (140, 145, 165)), (box(0.08, 0.26, 0.92, 0.36, 0.02), (100, 105, 120)),
                    (disc(0.16, 0.82, 0.03), OUTLINE), (disc(0.84, 0.82, 0.03), OUTLINE)] + placed(ANVIL, 0.2, 0.26, 0.6),
    # The forge: its anvil and hammer, the equipment it makes.
    "Forge": ANVIL + [(stroke(0.52, 0.36, 0.9, 0.0, 0.08), (150, 100, 60)),
                      (polygon((0.42, 0.16), (0.56, 0.02), (0.78, 0.24), (0.64, 0.38)), (170, 170, 180)),
                      (star(0.3, 0.22, 0.1, 0.04), (250, 200, 60))],
    "Equip_Sword": lambda color: [
        (stroke(0.36, 0.68, 0.86, 0.12, 0.13), color), (stroke(0.18, 0.88, 0.36, 0.68, 0.09), (140, 90, 50)),
        (stroke(0.26, 0.58, 0.46, 0.78, 0.09), GOLD)],
    "Equip_Blade": lambda color: [(polygon((0.34, 0.6), (0.8, 0.06), (0.92, 0.04), (0.9, 0.18), (0.42, 0.68)), color),
                                  (stroke(0.14, 0.86, 0.36, 0.64, 0.09), (90, 50, 40)),
                                  (stroke(0.24, 0.52, 0.5, 0.78, 0.1), (190, 190, 200)), (disc(0.12, 0.88, 0.06), GOLD)],
    "Equip_Champion": lambda color: [(polygon((0.3, 0.58), (0.72, 0.06), (0.96, 0.04), (0.94, 0.28), (0.44, 0.72)), color),
                                     (stroke(0.4, 0.6, 0.88, 0.1, 0.04), lighter(color, 70)),
                                     (stroke(0.12, 0.88, 0.34, 0.66, 0.1), (150, 60, 50)),
                                     (polygon((0.14, 0.52), (0.26, 0.5), (0.52, 0.76), (0.5, 0.88)), GOLD),
                                     (disc(0.1, 0.9, 0.07), (220, 60, 150)), (star(0.8, 0.76, 0.14, 0.06), GOLD)],
    # The tier badges.
    **{f"Roman_0{n}": (lambda n: lambda color: roman_small(n, lighter(color, 30)))(n) for n in (1, 2, 3)},
    **{f"Roman_{n}": (lambda text: lambda color: roman(text, lighter(color, 20), (90, 60, 40)))(text)
       for n, text in (("04", "IV"), ("05", "V"), ("06", "VI"), ("07", "VII"), ("08", "VIII"))},
    # The modifiers' icons.
    "Mod_HeroCapacity": [(box(0.02, 0.22, 0.5, 0.76, 0.14), (170, 175, 190)), (box(0.08, 0.42, 0.44, 0.5), OUTLINE),
                         (box(0.5, 0.22, 0.98, 0.76, 0.14), (190, 195, 205)), (box(0.56, 0.42, 0.92, 0.5), OUTLINE)] + plus_badge(),
    "Mod_MonsterMarch": placed(PICTURES["Finder_Monster"], 0.26, 0.04, 0.74) + [
        (union(stroke(0.04, 0.4, 0.22, 0.4, 0.06), stroke(0.0, 0.56, 0.22, 0.56, 0.06), stroke(0.04, 0.72, 0.22, 0.72, 0.06)), WHITE)],
    "Mod_MarchSpeed": [(polygon((0.3, 0.1), (0.56, 0.1), (0.56, 0.6), (0.9, 0.7), (0.9, 0.88), (0.3, 0.88)), (150, 100, 60)),
                       (box(0.28, 0.82, 0.92, 0.92, 0.03), (90, 60, 40)),
                       (polygon((0.3, 0.3), (0.02, 0.12), (0.12, 0.3), (0.0, 0.36), (0.14, 0.44), (0.3, 0.46)), WHITE)],
    "Mod_Members": [(disc(0.24, 0.34, 0.13), SKIN), (box(0.04, 0.5, 0.44, 0.9, 0.14), (90, 150, 200)),
                    (disc(0.76, 0.34, 0.13), SKIN), (box(0.56, 0.5, 0.96, 0.9, 0.14), (90, 150, 200)),
                    (disc(0.5, 0.28, 0.15), SKIN), (box(0.26, 0.48, 0.74, 0.98, 0.16), (60, 110, 190))],
    **{f"Mod_Rank{n}": (lambda n: [(polygon((0.12, 0.04), (0.88, 0.04), (0.88, 0.6), (0.5, 0.96), (0.12, 0.6)), (60, 90, 170))]
                        + chevrons(n, GOLD, 0.08 if n > 2 else 0.16, 0.18 if n > 2 else 0.22))(n) for n in (2, 3, 4)},
    "Mod_Tax": coin(0.5, 0.56, 0.4) + [(union(disc(0.36, 0.42, 0.07), disc(0.64, 0.7, 0.07), stroke(0.66, 0.36, 0.34, 0.76, 0.07)), GOLD_DARK)],
    "Mod_Flags": PICTURES["Alliance_Flag"]((150, 100, 200)) + plus_badge(),
    "Mod_Leadership": [(box(0.24, 0.3, 0.76, 0.9, 0.2), (190, 195, 205)), (box(0.32, 0.52, 0.68, 0.6), OUTLINE),
                       (polygon((0.5, 0.06), (0.64, 0.12), (0.58, 0.32), (0.44, 0.3)), RED), (star(0.76, 0.26, 0.2, 0.09), GOLD)],
    "Mod_Load": [(polygon((0.3, 0.3), (0.7, 0.3), (0.9, 0.7), (0.8, 0.92), (0.2, 0.92), (0.1, 0.7)), (190, 145, 85)),
                 (box(0.34, 0.2, 0.66, 0.32, 0.04), (150, 105, 55)), (stroke(0.36, 0.2, 0.64, 0.2, 0.05), (110, 75, 45))] + up_badge(),
    # The card game: its suits (white, tinted by the suit's colour), the card's back and the chip pile.
    "Card_Cavalry": lambda color: [(polygon((0.2, 0.9), (0.24, 0.4), (0.5, 0.12), (0.7, 0.2), (0.86, 0.5), (0.74, 0.56),
                                            (0.6, 0.42), (0.56, 0.9)), color), (disc(0.62, 0.26, 0.04), OUTLINE),
                                   (polygon((0.42, 0.2), (0.5, 0.04), (0.54, 0.16)), color)],
    "Card_Gunner": lambda color: [(minus(ring(0.56, 0.5, 0.38, 0.09), box(0.56, 0.0, 1.0, 1.0)), color),
                                  (stroke(0.56, 0.12, 0.56, 0.88, 0.04), darker(color, 50)),
                                  (stroke(0.12, 0.5, 0.86, 0.5, 0.07), color),
                                  (polygon((0.96, 0.5), (0.8, 0.38), (0.8, 0.62)), color)],
    "Card_Infantry": lambda color: [(stroke(0.2, 0.86, 0.8, 0.14, 0.11), color), (stroke(0.8, 0.86, 0.2, 0.14, 0.11), color),
                                    (box(0.12, 0.66, 0.42, 0.76, 0.03), color), (box(0.58, 0.66, 0.88, 0.76, 0.03), color)],
    "Card_Mage": lambda color: [(stroke(0.26, 0.94, 0.58, 0.34, 0.09), color), (star(0.64, 0.26, 0.24, 0.1), color),
                                (disc(0.64, 0.26, 0.06), darker(color, 50))],
    "Card_Back": lambda color: [(box(0.14, 0.04, 0.86, 0.96, 0.08), color), (box(0.22, 0.12, 0.78, 0.88, 0.05), lighter(color, 40)),
                                (polygon((0.5, 0.22), (0.7, 0.5), (0.5, 0.78), (0.3, 0.5)), GOLD),
                                (polygon((0.5, 0.34), (0.6, 0.5), (0.5, 0.66), (0.4, 0.5)), color)],
    "Chip_Pile": lambda color: [(box(0.1, 0.6 - i * 0.14, 0.62, 0.76 - i * 0.14, 0.06), color if i % 2 == 0 else WHITE) for i in range(4)]
    + [(box(0.42, 0.72 - i * 0.14, 0.94, 0.88 - i * 0.14, 0.06), (60, 110, 200) if i % 2 == 0 else WHITE) for i in range(3)],
    # The alliance's research: its categories and topics.
    "AllianceResearch_Development": SPROUT,
    "AllianceResearch_Battle": PICTURES["Bubble_Rally"],
    "AllianceResearch_Production": placed(WHEAT, 0.0, 0.0, 0.8) + cog(0.74, 0.74, 0.22),
    "AllianceResearch_Gates": [(box(0.06, 0.14, 0.94, 0.94, 0.04), (160, 155, 150)),
                               (union(box(0.24, 0.44, 0.76, 0.94), disc(0.5, 0.44, 0.26)), (60, 45, 35)),
                               (polygon((0.24, 0.44), (0.36, 0.5), (0.36, 0.98), (0.24, 0.94)), (160, 110, 60)),
                               (polygon((0.76, 0.44), (0.64, 0.5), (0.64, 0.98), (0.76, 0.94)), (160, 110, 60))] + plus_badge(),
    "AllianceResearch_Command": [(polygon((0.12, 0.04), (0.88, 0.04), (0.88, 0.6), (0.5, 0.96), (0.12, 0.6)), (90, 170, 120))]
    + chevrons(3, GOLD, 0.08, 0.18),
    "AllianceResearch_Council": [(disc(0.5, 0.56, 0.3), (150, 110, 70))]
    + [(disc(0.5 + 0.38 * math.cos(a), 0.56 + 0.36 * math.sin(a), 0.1), (210, 180, 80)) for a in [i * math.pi / 3 - math.pi / 2 for i in range(6)]]
    + [(star(0.5, 0.56, 0.14, 0.06), GOLD)],
    "AllianceResearch_Drills": sword(0.18, 0.88, 0.84, 0.14, 0.14) + plus_badge(),
    # The divine power's development and its skills.
    "Divine_Development": [(star(0.5, 0.5, 0.46, 0.3, 12), (250, 240, 170))] + placed(SPROUT, 0.12, 0.1, 0.76),
    "Divine_War": [(star(0.5, 0.5, 0.46, 0.3, 12), (250, 200, 170))] + sword(0.16, 0.84, 0.84, 0.16, 0.12)
    + sword(0.84, 0.84, 0.16, 0.16, 0.12),
    "Divine_Support": [(star(0.5, 0.5, 0.46, 0.3, 12), (200, 220, 250))] + placed(shield((60, 110, 200), (40, 80, 160)), 0.14, 0.12, 0.72)
    + [(union(stroke(0.5, 0.3, 0.5, 0.62, 0.1), stroke(0.36, 0.46, 0.64, 0.46, 0.1)), WHITE)],
    "Divine_TimeControl": PICTURES["Hud_QueueBusy"] + [(star(0.82, 0.2, 0.14, 0.05, 4), (200, 240, 255))],
    "Divine_WildGrowth": tree((90, 190, 80)) + [(star(0.16, 0.2, 0.12, 0.04, 4), (250, 250, 200)), (star(0.86, 0.62, 0.1, 0.04, 4), (250, 250, 200))],
    "Divine_SwiftHands": hammer() + [(polygon((0.08, 0.14), (0.3, 0.14), (0.44, 0.3), (0.3, 0.46), (0.08, 0.46), (0.22, 0.3)), (120, 180, 240))],
    "Divine_ScholarHaste": book((140, 110, 210)) + [(polygon((0.84, 0.02), (0.62, 0.4), (0.76, 0.4), (0.66, 0.72), (0.96, 0.3), (0.8, 0.3)), (250, 220, 60))],
    "Divine_LongHours": PICTURES["Item_Clock"] + [(star(0.82, 0.82, 0.14, 0.06), (200, 160, 220))],
    "Divine_RichSoil": [(polygon((0.04, 0.94), (0.16, 0.68), (0.84, 0.68), (0.96, 0.94)), (130, 90, 55))] + placed(WHEAT, 0.18, 0.0, 0.68),
    "Divine_OldForests": placed(tree((60, 130, 60)), -0.06, 0.08, 0.8) + placed(tree((80, 160, 70)), 0.3, 0.02, 0.72),
})
SPRITES.update({
    # The city's buffs.
    "Buff_Shield": "Buff_PeaceShield", "Buff_BeginnerShield": "Buff_BeginnerShield", "Buff_Food": "Buff_Food",
    "Buff_Wood": "Buff_Wood", "Buff_Fog": "Fog", "Buff_Vip": "Hud_Vip",
    # The buildings' icons.
    "Icon_Castle": "Building_Castle", "Icon_Academy": "Building_Academy", "Icon_Barracks": "Building_Barracks",
    "Icon_Infirmary": "Bubble_Wounded", "Icon_Farm": "Tile_Farm", "Icon_Sawmill": "Building_Sawmill",
    "Icon_Podium": "Building_Podium", "Icon_Embassy": "Building_Embassy", "Icon_NoticeBoard": "Building_NoticeBoard",
    "Icon_HolyObelisk": "Building_HolyObelisk",
    "Icon_Jail": "Hud_Prison", "Icon_TradingPort": "Building_TradingPort", "Icon_Watchtower": "Building_Watchtower",
    "Icon_Alley": "Building_Alley", "Icon_HallOfHero": "Bubble_Hero", "Icon_TreeOfLife": "Building_TreeOfLife",
    # A building's facts and the city's ring functions.
    "Icon_Info_Level": "Info_Level", "Icon_Info_March": "Hud_March", "Icon_Info_Research": "Research",
    "Icon_Info_Production": "Info_Production", "Icon_Info_Rate": "Info_Rate", "Icon_Info_Attack": "FlagMark_Swords",
    "Icon_Storage": "Storage",
    "Icon_128_ViewRSS": "ViewResources", "Icon_Build": "Hud_Build", "Icon_Research": "Research", "Icon_Health": "Health",
    "Icon_March": "Hud_March", "Icon_128_Details": "Details", "Icon_128_Upgrade": "Upgrade",
    "Icon_128_SpeedupCash": "SpeedupCash", "Icon_128_SpeedupItem": "SpeedupItem",
    "Icon_128_ItemFarmUpgrade": "FarmUpgrade", "Icon_128_Skin": "Skin", "Icon_128_Collect": "Collect",
    "Icon_medal": "Medal", "Icon_128_Trading": "Trading", "Icon_128_Auction": "Auction",
    "Icon_128_CityBuff": "CityBuff", "Icon_128_Management": "Management",
    "RewardBox_Closed": "Chest_Closed", "RewardBox_Opened": "Chest_Opened",
    # The throne's titles, the nations' flags, the shop's packages.
    "Title_King": "Hud_King", "Title_Builder": "Title_Builder", "Title_Slacker": "Title_Slacker",
    "Flag_KR": "Flag_KR", "Flag_US": "Flag_US", "Flag_FR": "Flag_FR",
    "Package_9000001": "Package_Starter", "Package_9000002": "Package_Builder", "Package_9000003": "Package_Gold",
    # The events: the chests, the ranks' medals, the quests' and daily missions' kinds, the achievements.
    "Gold_Closed": "Chest_GoldClosed", "Gold_Opened": "Chest_GoldOpened",
    **{f"DailyBox_{n}_{state}": f"Chest_Color{state}" for n in (1, 2, 3) for state in ("Closed", "Opened")},
    "1st_Medal": "Medal_1", "2st_Medal": "Medal_2", "3st_Medal": "Medal_3", "Timer": "Timer", "Check": "Mark_Check",
    "Quest_Build": "Quest_Build", "Quest_Research": "Quest_Research", "Quest_Train": "Quest_Train", "Quest_Hunt": "Finder_Monster",
    "Daily_Build": "Daily_Build", "Daily_Harvest": "Daily_Harvest", "Daily_Research": "Daily_Research",
    "Daily_Train": "Daily_Train", "Achievement_1": "Achievement_Castle", "Achievement_2": "Achievement_Train",
    "Chapter_Quest": "Hud_Chapter",
    # The mail's kinds.
    "Icon_Mail_Win": "Mail_Win", "Icon_Mail_Defeat": "Mail_Defeat", "Icon_Mail_ScoutResult": "Mail_Scout",
    "Battle_Win": "Mail_Win", "Battle_Lose": "Mail_Defeat", "Battle_Attack": "Battle_Attack",
    "Battle_Defend": "Battle_Defend",
    "Icon_Mail_GiftBox": "Bubble_Gift", "Icon_Mail_Alliance_Flag": "Alliance_Flag",
    "Icon_Mail_Alliance_Invite": "Hud_AllianceJoin", "Icon_Mail_System": "Mail_System",
    "Icon_Mail_System2": "Mail_Notice", "Icon_Mail_Auction": "Auction", "Icon_Mail_DungeonReport": "Finder_Dungeon",
    "Mail_Bonus": "Mail_Bonus", "Profile_Bahamut": "Dragon_Face",
    "Profile_HellGate": "Gate_Face",
    # The heroes' marks, states, skills, gems and potion.
    "Icon_Star": "Star", "Icon_Lock": "Forge_Lock", "Icon_Plus": "Forge_Plus", "Icon_March": "Hud_March",
    "Icon_Death": "Death", "Icon_Prisoner": "Bubble_Captive", "Icon_Return": "Menu_MarchReturn",
    "Icon_Council": "Council", "Icon_RankUp": "RankUp", "Icon_184_HallofHeroes": "Bubble_Hero",
    "iCON_128_SoulShard": "SoulShard",
    **{f"Skill_{name}": f"Skill_{name}" for name in (
        "ShieldWall", "HuntersEye", "MasterBuilder", "BattleCry", "Charge", "Scholar", "ArcaneBolt", "DragonTamer")},
    "Gem_Hunting": "Gem_Round", "Gem_Council": "Gem_Hex", "Gem_Tactics": "Gem_Diamond", "Gem_Battle": "Gem_Triangle",
    "Gem_All": "Gem_Star", "Item_HeroPotion": "Potion_Exp",
    # Items.
    "Item_Chip": "Chip", "Item_Medal": "BattleMedal", "Item_VipActivation": "VipActivation",
    "Item_Teleport_Beginner": "TeleportBeginner", "Item_LordExp": "Potion_Exp", "Item_Stamina": "Potion_Stamina",
    "Item_Stamina_Flask": "Potion_Stamina",
    "Item_HeroExp": "Potion_Exp", "Item_VipPoint": "Hud_Vip", "Item_CastleSkin": "Skin",
    # The lord's settings, talents and kinds.
    "Icon_Account": "Account", "Icon_System": "System", "Icon_Notice": "Notice", "Icon_Board": "Board",
    "Icon_Block": "Block", "Icon_Help": "Hud_Help",
    "Talent_100101": "Talent_Blades", "Talent_100102": "Talent_Hide", "Talent_100201": "Talent_Wall",
    "Talent_200101": "Talent_Harvest", "Talent_200102": "Talent_Builders", "Talent_200201": "Talent_Lumber",
    # The talent tree's category tabs, each its own picture.
    "TalentCategory_War": "Research_Military", "TalentCategory_Development": "Research_Economy",
    **{f"Lord{kind}_{lord}": f"Lord_{lord}" for kind in ("Change", "Face") for lord in ("Knight", "Sorceress", "Warlord")},
    # The contents: toasts, happenings, functions, research, monsters, gachas.
    "Toast_": "Toast_Note", "Toast_Build": "Hud_Build", "Toast_Research": "Research", "Toast_Shop": "Toast_Shop",
    "Toast_Warning": "Toast_Warning", "Icon_Happening_Pull": "Happening_Pull",
    "Icon_Happening_Repeat": "Happening_Repeat", "Icon_Happening_Rub": "Happening_Rub",
    "Icon_128_CityInfo": "CityInfo", "Icon_128_Research": "Research", "Icon_128_Equipments": "Equipments",
    "Icon_128_ItemSawmillUpgrade": "SawmillUpgrade", "Icon_128_MarchingArmy": "MarchingArmy",
    "Icon_128_LogInReward": "LogInReward",
    "ResearchCategory_Economy": "Research_Economy", "ResearchCategory_Military": "Research_Military",
    "Research_101100": "Research_Farming", "Research_101200": "Research_Forestry",
    "Research_102100": "Research_Scholarship", "Research_301100": "Research_Forging",
    "Research_301200": "Research_PlateArmour", "Research_302100": "Research_Logistics",
    "Monster_6000001": "Monster_GoblinScout", "Monster_6000002": "Monster_GoblinRaider",
    "Monster_6000003": "Monster_Troll", "Monster_6100001": "Monster_Warden", "Monster_6100002": "Monster_Colossus",
    "Gacha_Supply": "Gacha_Supply", "Gacha_Hunt": "Gacha_Hunt", "Gacha_Forge": "Gacha_Forge",
    # The forge: its check, its equipment, its slots and kinds, its own icon, the tier badges.
    "Forge_Check": "Mark_Check", "Equip_2610200_0": "Equip_Sword", "Equip_2610201_0": "Material_Helmet",
    "Equip_2610201_1": "Material_Helmet", "Equip_2610202_0": "Material_Armor", "Equip_2610203_0": "Material_Tome",
    "Equip_2610204_0": "Equip_Blade", "Equip_2610205_0": "Equip_Champion",
    **{f"{n}_{kind}{part}": f"Material_{part}" for n, kind in (("01", "Slot"), ("02", "Icon"))
       for part in ("Weapon", "Helmet", "Armor", "Gauntlet", "Cape", "Tome")},
    "Icon_Forge": "Forge", "Icon_128_Forge": "Forge",
    **{f"Roman_0{n}": f"Roman_0{n}" for n in range(1, 9)},
    # The modifiers' icons.
    "Icon_Fog": "Fog", "Icon_Modifier_103": "Mod_HeroCapacity", "Icon_Modifier_107": "Mod_MonsterMarch",
    "Icon_Modifier_108": "Mod_MarchSpeed", "Icon_Modifier_188": "Mod_Members", "Icon_Modifier_189": "Mod_Rank2",
    "Icon_Modifier_190": "Mod_Rank3", "Icon_Modifier_191": "Mod_Rank4", "Icon_Modifier_195": "Mod_Tax",
    "Icon_Modifier_196": "Mod_Flags", "Icon_Modifier_233": "Mod_Leadership", "Icon_Modifier_35": "Mod_Load",
    "Icon_Modifier_48": "Menu_Reinforce", "Icon_Modifier_49": "Bubble_Help", "Icon_Modifier_50": "Bubble_Rally", "Icon_Modifier_51": "Mod_Members",
    "Icon_Modifier_52": "Menu_MarchAcc",
    # The card game.
    "Icon_128_cavalry_Card": "Card_Cavalry", "Icon_128_gunner_Card": "Card_Gunner",
    "Icon_128_infantry_Card": "Card_Infantry", "Icon_128_mage_Card": "Card_Mage", "Card_Back": "Card_Back",
    "Chip_Pile": "Chip_Pile",
    # The alliance's research.
    "Icon_AllianceResearchCategory_1": "AllianceResearch_Development",
    "Icon_AllianceResearchCategory_2": "AllianceResearch_Battle",
    "Icon_AllianceResearchCategory_3": "AllianceResearch_Production",
    "Icon_AllianceResearch_7101100": "AllianceResearch_Gates", "Icon_AllianceResearch_7101200": "AllianceResearch_Command",
    "Icon_AllianceResearch_7102100": "AllianceResearch_Council", "Icon_AllianceResearch_7201100": "AllianceResearch_Drills",
    # The divine power.
    "DivinePower_Development": "Divine_Development", "DivinePower_War": "Divine_War",
    "DivinePower_Support": "Divine_Support", "DivineSkill_4000101": "Divine_TimeControl",
    "DivineSkill_4000102": "Divine_WildGrowth", "DivineSub_4010111": "Divine_SwiftHands",
    "DivineSub_4010112": "Divine_ScholarHaste", "DivineSub_4010121": "Divine_LongHours",
    "DivineSub_4010211": "Divine_RichSoil", "DivineSub_4010212": "Divine_OldForests",
})
# An alliance emblem's marks, laid over its tinted shape: a star, two crossed swords and a crown.
PICTURES.update({
    "FlagMark_Star": [(star(0.5, 0.54, 0.42, 0.18), GOLD)],
    "FlagMark_Swords": sword(0.16, 0.84, 0.84, 0.16, 0.11) + sword(0.84, 0.84, 0.16, 0.16, 0.11),
    "FlagMark_Crown": crown(0.22, 0.78),
})
SPRITES.update({"FlagMark_201": "FlagMark_Star", "FlagMark_202": "FlagMark_Swords", "FlagMark_203": "FlagMark_Crown"})
# A building's framed picture (the construction and skin screens) shows the building as its icon does.
SPRITES.update({"Frame_" + name[len("Icon_"):]: picture for name, picture in list(SPRITES.items())
                if name.startswith("Icon_") and name[len("Icon_"):] in (
                    "Castle", "Academy", "Barracks", "Infirmary", "Farm", "Sawmill", "Podium", "Embassy",
                    "NoticeBoard", "Jail", "TradingPort", "Watchtower", "Alley", "HallOfHero", "HolyObelisk")})


def draw(name, size, color=None):
    """The picture's pixels, `size` rows of `size` RGBA tuples; a picture drawn in its thing's own colour
    takes `color` (the sheet's colour of the sprite)."""
    layers = PICTURES[name]
    if callable(layers):
        layers = layers(tuple(color or (200, 200, 200)))
    edge = 1.0 / size
    width = max(1.5 * edge, 0.035)
    pixels = [[(0, 0, 0, 0)] * size for _ in range(size)]
    for shape, color in layers:
        for row in range(size):
            y = (row + 0.5) / size
            line = pixels[row]
            for col in range(size):
                x = (col + 0.5) / size
                d = shape(x, y)
                if d > width + edge:
                    continue
                # The outline first, then the fill over it, each blended by its coverage.
                for cover, c in ((min(1.0, max(0.0, (width - d) / edge + 0.5)), OUTLINE),
                                 (min(1.0, max(0.0, -d / edge + 0.5)), color)):
                    if cover <= 0:
                        continue
                    r, g, b, a = line[col]
                    na = cover + a / 255.0 * (1 - cover)
                    mix = lambda old, new: int(round((new * cover + old * (a / 255.0) * (1 - cover)) / na))
                    line[col] = (mix(r, c[0]), mix(g, c[1]), mix(b, c[2]), int(round(na * 255)))
    return pixels
