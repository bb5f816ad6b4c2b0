"""Patterns that scenery, icons and the interface have in common."""
from .ink import GOLD, PALE, PAPER, at, curl, dot, each, flat, light, line, linear, mix, oval, polygon, taper
from .parts import taiji


def cloud(colour=PAPER, edge='#d08a58', tail=True, width=1.6):
    """An auspicious cloud, 130 units wide round the origin; its tail trails 90 further to the right."""
    def lobe(x, y, radius, way):
        outline = oval(x, y, radius * 1.16, radius)
        return (flat(outline, linear(light(colour, .4), colour, mix(colour, edge, .45)))
                + line(outline, edge, width)
                + at(curl(0, 1, radius * .68, edge, width * 1.35, 200 * way, way), x, y, 1.12, scale_y=1))

    trail = ''
    if tail:
        trail = (flat(taper('-10,10 40,14 80,6 112,10 150,0', 18, 22, 12, 6, 0),
                      linear(colour, mix(colour, edge, .4)))
                 + line('50,15 82,8 112,11 146,1', edge, width * .7)
                 + flat(taper('0,10 -50,13 -92,8', 18, 13, 0), mix(colour, edge, .3)))
    return trail + each(lobe, [(-44, -4, 17, -1), (46, -2, 15, 1), (-16, -22, 23, -1), (20, -16, 21, 1),
                               (-2, 2, 19, 1)])


def gold_cloud():
    """The gilded cloud that flanks plaques and banners."""
    return cloud(GOLD, '#7a3c1c', width=2.6)


def fret(x, y, width, colour=GOLD, unit=2.4, opacity=1):
    """A running key pattern, four units high, centred in `width`."""
    step = 5 * unit
    count = int(width / step)
    left = x + (width - count * step) / 2
    key = f'v{-4 * unit:.1f}h{3.8 * unit:.1f}v{2.7 * unit:.1f}h{-2.4 * unit:.1f}v{-1.3 * unit:.1f}h{unit}'
    starts = [f'M{left + index * step:.1f},{y + 4 * unit:.1f}' for index in range(count)]
    return line(''.join(f'{start}{key}{start}h{step:.1f}' for start in starts), colour, unit * .42, opacity)


def bagua(radius, colour=PALE, opacity=1):
    """The eight trigrams round the yin and yang, as a line drawing."""
    def bar(index, whole):
        start = f'M{-radius * .13:.1f},{-radius * (.6 + index * .08):.1f}'
        half = f'h{radius * .095:.1f}'
        return start + (f'h{radius * .26:.1f}' if whole else f'{half}m{radius * .07:.1f},0{half}')

    def trigram(number):
        bars = ''.join(bar(index, number >> index & 1) for index in range(3))
        return at(line(bars, colour, radius * .036), turn=number * 45)

    rings = each(lambda size, weight: line(oval(0, 0, radius * size), colour, radius * weight),
                 [(1, .02), (.88, .008), (.48, .012)])
    wave = curl(0, -radius * .94, radius * .036, colour, radius * .01)
    return at(rings + each(trigram, range(8)) + each(lambda angle: at(wave, turn=angle), range(0, 360, 8))
              + taiji(radius * .4, 'none', colour) + dot(0, radius * .2, radius * .06, colour),
              opacity=opacity)


def rays(radius, colour=PALE, count=24, opacity=.5):
    """Beams from the origin, long and short in turn, that fade towards their ends."""
    paint = linear((0, colour, 0), (1, colour, opacity))

    def beam(index):
        length = radius * (.74 if index % 2 else 1)
        half = length * 1.7 / count
        return at(flat(polygon([(0, 0), (-half, -length), (half, -length)]), paint), turn=index * 360 / count)

    return each(beam, range(count))


def shadow(x, y, radius, opacity=.3):
    """The shade under something that stands at (x, y)."""
    return flat(oval(x, y, radius, radius * .24), '#1c1028', opacity)
