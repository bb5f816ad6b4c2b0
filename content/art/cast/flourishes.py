"""The light of a blow or a spell, drawn with the figure but outside its ink contour."""
from kit.ink import WHITE, at, brush, each, flat, glow, light, line, oval, polar, spark, star
from .poses import Flourish


def _arc(colour):
    spine = [polar(176, angle, -56, -6) for angle in range(-6, 115, 20)]
    return (brush(spine, colour, 0, 14, 32, 40, 0, opacity=.75)
            + brush(spine, WHITE, 0, 4, 13, 17, 0, opacity=.9))


def _streak(colour):
    def ray(y, start, end, width):
        return brush([(start, y), (end, y)], colour, 0, width, 0, opacity=.85)

    rays = each(ray, [(-26, 20, 140, 6), (22, 10, 130, 6), (-42, 30, 100, 3), (36, 30, 96, 3)])
    return rays + glow(118, -2, 46, colour, .9) + flat(star(32, 9, 6, 118, -2), WHITE, .95)


def _aura(colour, strength):
    motes = [(-86, -60, 8), (92, -96, 10), (-70, -190, 9), (104, -30, 6), (-98, -128, 6), (66, -230, 7)]
    ring = oval(0, 0, 92 * strength, 20 * strength)
    return (glow(0, -116, 126 * strength, colour, .75, 140 * strength) + line(ring, colour, 7, .7)
            + line(ring, WHITE, 2.4, .9)
            + each(lambda x, y, size: spark(x, y * strength, size * 1.4, light(colour, .6)), motes))


def with_flourish(body, pose, hand, colour):
    """The drawn figure with its pose's flourish; `hand` is where the blow or spell comes from."""
    if pose.flourish is Flourish.ARC:
        return at(_arc(light(colour, .2)), *hand) + body
    if pose.flourish is Flourish.STREAK:
        return body + at(_streak(light(colour, .2)), *hand)
    if pose.flourish is Flourish.GATHERING:
        return _aura(colour, .72 + pose.lift / 80) + body
    if pose.flourish is Flourish.RELEASE:
        flash = glow(0, 0, 62, colour, .95) + flat(star(44, 8, 4), WHITE) + at(spark(0, 0, 26), turn=45)
        return _aura(colour, 1) + body + at(flash, hand[0] + 22, hand[1] - 14)
    return body
