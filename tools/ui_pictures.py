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
    "Item_Shield_8h": "Item_Shield", "Item_BeginnerShield": "Item_Shield",
    "Item_Speedup_5m": "Item_Clock", "Item_Speedup_1h": "Item_Clock", "Item_Speedup_Build": "Item_Clock",
    "Item_Speedup_1m": "Item_Clock", "Item_SpeedUp_March": "Item_Clock", "Item_Rename": "Item_Scroll", "Item_Rename_Free": "Item_Scroll",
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
SPRITES.update({
    "Icon_128_TrainTroop": "Ring_TrainTroop",
    # The four dragons, each in its metal, and the dragons' family face.
    **{f"Troop_Icon_{kind}Dragon": "Troop_Dragon" for kind in ("Copper", "Brass", "Bronze", "Silver")},
    **{f"TroopFamily_Dragon{tier}": "Troop_Dragon" for tier in ("", "_01", "_02")},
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
    # The world map's tile kinds (the tile table's icons): a farm's sheaf of wheat.
    "Tile_Farm": [(stroke(0.5, 0.4, 0.5, 0.92, 0.08), (200, 160, 60)), (stroke(0.5, 0.6, 0.26, 0.9, 0.07), (200, 160, 60)),
                  (stroke(0.5, 0.6, 0.74, 0.9, 0.07), (200, 160, 60)),
                  (box(0.32, 0.58, 0.68, 0.68, 0.03), (120, 170, 60)),
                  (polygon((0.5, 0.04), (0.62, 0.24), (0.5, 0.46), (0.38, 0.24)), GOLD),
                  (polygon((0.26, 0.14), (0.4, 0.3), (0.34, 0.54), (0.2, 0.36)), GOLD),
                  (polygon((0.74, 0.14), (0.8, 0.36), (0.66, 0.54), (0.6, 0.3)), GOLD)],
    # A list group's fold mark: a chevron pointing right, turned down while the group is open.
    "Arrow_Fold": [(polygon((0.3, 0.14), (0.5, 0.14), (0.82, 0.5), (0.5, 0.86), (0.3, 0.86), (0.62, 0.5)),
                    (235, 230, 215))],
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
    "Icon_128_pastKings": "Menu_PastKingsMarker",
    "Tile_Icon_Farm": "Tile_Farm", "Tile_Icon_Monster": "Finder_Monster", "Tile_Icon_HellGate": "Finder_HellGate",
    "Tile_Icon_Dungeon": "Finder_Dungeon",
    "Forge_Plus": "Forge_Plus", "Forge_Lock": "Forge_Lock",
    "Slider_Knob": "Slider_Knob", "Arrow_Fold": "Arrow_Fold",
    # The lord's abilities and the training screen's figures: military power (crossed swords), the economy
    # (gold) and a count of troops (a soldier).
    "Ability_Military": "Ring_TrainTroop", "Ability_Economy": "Res_Gold", "Icon_MilitaryFigure_2": "Troop_Infantry",
})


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
