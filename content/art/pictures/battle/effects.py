"""The effects of skills, buffs and blows.

An effect's canvas is centred on the feet of a fighter who is about 140 tall, and its attacker is to the left.
Effects are drawn over their target, so they keep to its sides and feet or are quickly gone.
"""
from math import pi, sin

from bake.declare import Atlas
from kit.effects import (FIRE, FROST, HOLY, POISON, animate, beam, burst, ease, lightning, magic_circle,
                         orbit, shining, shockwave, slash, sparks, swell)
from kit.icons import icon
from kit.ink import (AZURE, GOLD, JADE, OCHRE, PALE, PINK, RED, STEEL, WHITE, at, both, box, brush, dot, each,
                     flame, flat, glow, light, line, linear, mix, oval, polar, polygon, rod, shape, spark,
                     star)
from kit.ornaments import bagua, cloud

CHEST = -66
LEAF = '#70e878'
VIOLET = '#c070ff'


def during(time, start, end):
    """How far a phase from `start` to `end` has come: below 0 before it, above 1 after it."""
    return (time - start) / (end - start)


def playing(clip, age, x=0, y=0):
    """The frame of a clip at an age from 0 to 1, centred on (x, y); nothing outside that span."""
    if not 0 <= age < 1:
        return ''
    return at(clip.draw(int(age * clip.count)), x - clip.width / 2, y - clip.height / 2)


def on_floor(body):
    """A fragment laid flat round the feet."""
    return at(body, scale_y=.34)


def seal(time, colour, radius=78):
    """The trigrams that open under a target."""
    ring = glow(0, 0, radius * 1.25, colour, .8) + at(bagua(radius, light(colour, .7)), turn=time * 70)
    return on_floor(at(ring, scale=.5 + .5 * ease(time * 3), opacity=swell(time)))


def embers(time, colour, width=130, height=150, count=9, mote=None):
    """Glints, or copies of `mote`, floating up from the floor; loops."""
    def one(index):
        age = (time + index / count) % 1
        speck = mote or glow(0, 0, 9, colour, .7) + spark(0, 0, 6.5, light(colour, .8))
        return at(speck, (index * 4 % count / (count - 1) - .5) * width, -age * height, 1.1 - age * .5,
                  opacity=round(sin(age * pi), 3))

    return each(one, range(count))


def skill(number, count=10):
    """Declares the decorated function of time as the effect of that id."""
    def declare(draw):
        Atlas(str(number), density=1.5).frames('effect', *animate(380, 560, count, draw))
        return draw

    return declare


def looping(name, draw, width=180, height=340):
    """Declares an effect that repeats for as long as a state lasts."""
    Atlas(name, density=1.5).frames('effect', *animate(width, height, 8, draw, loop=True))


def tongues(time, spots, outer=FIRE, core='#ffe36a'):
    """Flickering flames at (x, y, scale), leaning outwards."""
    def tongue(x, y, scale):
        tall = scale * (1.15 + .2 * sin(time * 4 * pi + x))
        return (at(flame(outer, mix(outer, core, .55), 0), x, y, scale, x * .36, x < 0, tall)
                + at(flame(mix(outer, core, .75), '#fff8e0', 0), x, y, scale * .6, x * .36, x < 0,
                     tall * .62))

    return each(tongue, spots)


# ---- skills

@skill(8021)
def blaze(time):
    """A fireball flies in, and a lotus of flame opens round the target."""
    flight, bloom = during(time, 0, .26), during(time, .18, 1)
    fireball = glow(0, -14, 44, FIRE, .9) + flame(FIRE, '#fff4b0', 0)
    ball = at(fireball, 150 * (flight - 1), CHEST + 40 * (flight - 1), 1.3, -72) if flight < 1 else ''
    growth = .4 + .6 * ease(bloom * 3)
    petals = [(side * x, y, scale * growth) for x, y, scale in ((60, -4, 1.9), (72, 6, 1.3), (42, 16, .9),
                                                                (15, 22, .65)) for side in (-1, 1)]
    lotus = at(glow(0, -10, 120, FIRE, .3) + tongues(time, petals) + embers(time, HOLY, 190, 210, 13),
               opacity=swell(bloom))
    return seal(time, FIRE, 92) + ball + lotus


@skill(8022)
def thunder(time):
    """A storm cloud gathers and strikes."""
    storm = (at(cloud('#6858a8', '#282050', False), -34, 0, .8)
             + at(cloud('#8878c8', '#282050', False), 30, 6, .9))
    return (seal(time, FROST) + playing(shockwave(FROST, 300), during(time, .25, 1))
            + playing(lightning('#68b8ff', 220, 290), during(time, .1, .85), y=-96)
            + at(glow(0, 10, 110, FROST, .6, 46) + storm, 0, -226, .6 + .4 * ease(time * 4),
                 opacity=swell(time)))


@skill(8023)
def wave(time):
    """A breaker rolls in from the left and bursts into spray."""
    outline = [(-120, 16, True), (-74, -34), (-40, -112), (18, -140), (66, -108), (54, -78, True), (30, -96),
               (6, -70), (22, -18), (70, 16, True)]
    streaks = each(lambda shift: brush([(-96 + shift, 14), (-52 + shift * .8, -40),
                                        (-26 + shift * .5, -100 + shift * .5),
                                        (14, -122 + shift * .5)], WHITE, 0, 3, 4, 0, opacity=.7), (0, 30, 58))
    foam = each(lambda x, y, radius: shape(oval(x, y, radius), WHITE, depth=2, width=1, shade='#b8e0f8'),
                [(-22, -126, 11), (-2, -138, 14), (22, -140, 15), (46, -128, 14), (62, -108, 12),
                 (60, -88, 9)])
    breaker = shape(outline, '#58d0f0', streaks, 0, 1.6, to=AZURE) + foam
    roll, splash = during(time, 0, .72), during(time, .25, 1)
    drops = each(lambda index: at(icon('droplet', size=24, colour=FROST),
                                  *polar(130 * ease(splash), index * 24 - 84, 10, -40 + 50 * splash ** 2),
                                  turn=index * 24 + 96), range(8))
    return (playing(shockwave(FROST, 300), during(time, .1, 1))
            + at(breaker, -76 + 130 * roll, 0, .6 + .5 * ease(roll * 2), opacity=swell(roll) * .9)
            + at(drops, opacity=swell(splash)))


@skill(8024, 8)
def cross_cut(time):
    """Two cuts that cross on the target."""
    return (playing(shockwave(HOLY, 240), during(time, .25, 1))
            + playing(slash(HOLY, 270, turn=38), during(time, 0, .7), y=CHEST)
            + playing(slash(FIRE, 270, turn=-38), during(time, .2, .95), y=CHEST)
            + playing(sparks(HOLY, 260), during(time, .28, 1), y=CHEST))


def volley(time, missile, colour, slant, spots):
    """Missiles, drawn pointing down with their tip at the origin, fall in turn and stay standing."""
    def one(index):
        age = during(time, index * .045, index * .045 + .3)
        if age < 0:
            return ''
        trail = brush('0,-40 0,-90 0,-150', colour, 9, 5, 0, opacity=.7) if age < 1 else ''
        return (at(at(trail + glow(0, -34, 18, colour, .7, 54) + missile, 0, -120 * max(0, 1 - age)),
                   *spots[index], turn=slant)
                + playing(burst(colour, 96), (age - 1) * 1.1, *spots[index]))

    return at(each(one, range(len(spots))), opacity=swell(.15 + time * .82))


@skill(8025)
def falling_swords(time):
    """Swords of light rain down in a ring."""
    sword = (shape(polygon([(0, 0), (7, -14), (7, -72), (-7, -72), (-7, -14)]), WHITE,
                   line('M0,-8V-70', AZURE, 1.4),
                   0, 1.4, to=STEEL)
             + rod('M0,-76V-96', RED, 5) + shape(box(-15, -79, 30, 7, 3), GOLD, depth=1, width=1.2)
             + dot(0, -98, 4.4, GOLD))
    spots = [(-44, -8), (48, -10), (-78, 4), (80, 4), (-52, 20), (56, 22), (-8, 28)]
    return seal(time, FROST, 96) + volley(time, sword, FROST, -6, spots)


@skill(8026)
def rock_spikes(time):
    """The ground splits and stone teeth shoot up."""
    def spike(x, y, height):
        tall = height * ease(during(time, .05, .35)) * min(1, (1.02 - time) * 5)
        facet = flat(polygon([(0, -tall), (22, 0), (4, 6)]), '#f0c888', .55)
        return at(shape(polygon([(-22, 0), (-13, -tall * .55), (0, -tall), (15, -tall * .45), (22, 0),
                                 (2, 7)]),
                        '#c08850', facet, 5, 1.8, to='#784830'), x, y, turn=x * .22)

    dust = both(at(cloud('#ecd8b0', OCHRE, False), 66 + 44 * ease(time), 10, .3 + .25 * time))
    stones = each(lambda index: at(shape(star(9, 7, 3), '#c08850', depth=2, width=1.2),
                                   *polar(170 * ease(time), index * 22 - 66, 0, 70 * time ** 2),
                                   turn=time * 300),
                  range(7))
    return (on_floor(at(glow(0, 0, 130, FIRE, .7) + flat(star(120, 26, 9), '#402020', .7),
                        opacity=swell(time)))
            + playing(shockwave(HOLY, 340), during(time, .2, 1))
            + each(spike, [(-54, -4, 138), (56, -4, 150), (-82, 8, 84), (84, 8, 92), (-30, 18, 62),
                           (26, 20, 54)])
            + at(dust + stones, opacity=swell(during(time, .15, 1))))


@skill(8027)
def five_lights(time):
    """Five coloured rays sweep down like a peacock's tail."""
    def ray(index, colour):
        age = during(time, index * .04, 1)
        length = 205 * ease(age * 2.4)
        paint = linear((0, colour, 0), (.25, colour, .8), (.7, light(colour, .6), .3), (1, WHITE, .1))
        return at(flat(polygon([(-17, -length), (17, -length), (5, 0), (-5, 0)]), paint)
                  + glow(0, -length * .8, 24, colour, .9) + spark(0, -length * .8, 17),
                  0, 8, turn=(index - 2) * 19 * ease(age * 2), opacity=swell(age))

    return (seal(time, HOLY, 90) + each(ray, list(enumerate(('#ff4848', HOLY, LEAF, FROST, VIOLET))))
            + playing(sparks(PALE, 270), during(time, .35, 1), y=CHEST))


@skill(8028)
def arcane_burst(time):
    """A sigil closes on the target and bursts."""
    closing = during(time, 0, .42)
    sigil = at(glow(0, 0, 80, VIOLET, .5) + shining(oval(0, 0, 74), VIOLET, 3) + bagua(68, light(VIOLET, .7)),
               0, CHEST, 1.5 - closing, time * 260, opacity=min(1, closing * 3)) if closing < 1 else ''
    return (seal(time, VIOLET) + sigil + playing(burst(VIOLET, 230), during(time, .34, .85), y=CHEST)
            + playing(shockwave(PINK, 220, squash=1), during(time, .4, 1), y=CHEST))


@skill(8029)
def fox_fire(time):
    """Ghostly lights circle in and flare up."""
    wisp = glow(0, -16, 34, PINK, .8) + flame('#f050b0', '#d8f8ff', 0)

    def circling(index):
        x, y = polar(128 - 62 * ease(time * 2.4), index * 72 + time * 420)
        return at(wisp, x, CHEST + 40 + y * .36 - 70 * max(0, time - .4), .85 + y / 420)

    flare = during(time, .32, 1)
    ring = tongues(time, [(-52, 6, 1.5), (52, 6, 1.5), (-22, 18, .8), (22, 18, .8)], POISON, '#ffc8f0')
    return (seal(time, PINK) + at(ring, opacity=swell(flare))
            + at(each(circling, range(5)), opacity=swell(time)))


@skill(8030)
def arrows(time):
    """A flight of golden arrows from the upper left."""
    arrow = (rod('M0,-12V-84', GOLD, 3)
             + shape(polygon([(0, 2), (7, -18), (-7, -18)]), STEEL, depth=1, width=1.2)
             + both(shape(polygon([(1, -64), (9, -74), (9, -92), (1, -82)]), RED, depth=0, width=1)))
    spots = [(6, -76), (-14, -44), (50, 6), (20, -100), (-40, 12), (76, -6), (10, 20)]
    return playing(shockwave(HOLY, 260), during(time, .25, 1)) + volley(time, arrow, HOLY, -36, spots)


@skill(8031)
def sweet_dew(time):
    """A healing light."""
    return playing(beam(LEAF, mote='plus'), time, y=-104)


# ---- states

def burning(time):
    return at(tongues(time, [(-34, 0, .8), (34, 0, .85), (0, 10, .5)]) + embers(time, FIRE, 80, 120, 5),
              opacity=.9)


def regenerating(time):
    return (on_floor(glow(0, 0, 66, LEAF, .8) + shining(oval(0, 0, 52), LEAF, 3))
            + embers(time, LEAF, 120, 90, 7, icon('leaf', size=20, colour=LEAF)))


def chilled(time):
    def crystal(x, y, height):
        return at(shape(polygon([(-7, 0), (-8, -height * .7), (0, -height), (8, -height * .7), (7, 0)]),
                        '#e0f8ff',
                        depth=2, width=1.2, to=FROST)
                  + spark(0, -height, 5 + 4 * sin(time * 2 * pi + x)), x, y, turn=x * .5)

    return (on_floor(glow(0, 0, 70, FROST, .9) + flat(star(64, 34, 8), WHITE, .6))
            + each(crystal, [(-40, 2, 38), (42, 2, 42), (-54, 8, 22), (56, 8, 24)]))


def warlike(time):
    return on_floor(glow(0, 0, 72, RED, .9) + at(shining(star(60, 40, 8), FIRE, 3), turn=time * 45))


def shielded(time):
    rim = oval(0, CHEST, 64, 80)
    return (flat(rim, HOLY, round(.1 + .04 * sin(time * 2 * pi), 3)) + at(shining(rim, HOLY, 1.8), opacity=.8)
            + each(lambda turn: at(spark(*polar(64, turn + time * 120), 8, PALE), 0, CHEST, scale_y=1.25),
                   (0, 120, 240)))


def enraged(time):
    """Drawn 10 above the feet, over the fighter."""
    return (at(on_floor(shining('M-46,0A46,46 0 0 0 46,0', HOLY, 3.4)), 0, 10)
            + at(tongues(time, [(-44, 12, .5), (44, 12, .5)], '#ffb020', '#fff8c0'), opacity=.9)
            + embers(time, HOLY, 96, 100, 5))


def over_head(name, art):
    """The game centres these on the fighter's name; they circle above its bars."""
    circle = orbit(art, 72)
    looping(name, lambda time: playing(circle, time, y=-42), 72, 132)


looping('6501', burning)
looping('6502', regenerating)
looping('6504', chilled)
over_head('6505', icon('heart', size=19, colour=PINK))
looping('6506', warlike)
looping('6507', shielded)
over_head('6512', shape(star(10, 5, 5), '#ffe050', depth=1, width=1.2))
looping('nuqi_effect', enraged)
looping('nvpu_jiaodi', lambda time: playing(magic_circle(JADE, 190), time, y=-14), 200, 110)


# ---- lights

def buff_light(name, colour, way):
    """Chevrons and a hoop that pass up (`way` 1) or down (-1) the fighter."""
    chevron = shining(polygon([(-11, 6 * way), (0, -6 * way), (11, 6 * way)])[:-1], colour, 3.4)

    def draw(time):
        height = 120 * (time if way > 0 else 1 - time)
        marks = each(lambda x, lead: at(chevron, x, -height - lead),
                     [(-48, 4), (48, 10), (-30, -18), (32, -14)])
        return at(on_floor(glow(0, 0, 70, colour, .8)) + shining(oval(0, -height, 52, 15), colour, 2.4)
                  + marks,
                  opacity=swell(time))

    Atlas(name, density=1.5).frames('effect', *animate(160, 320, 7, draw))


buff_light('buff_light_plus', HOLY, 1)
buff_light('buff_light_substract', POISON, -1)
Atlas('beAttacked', density=1.5).frames('effect', *burst('#ffb030', 116))
Atlas('newFunction', density=1.5).frames('effect', *burst(HOLY, 200, 8).topped(sparks(size=200)))
