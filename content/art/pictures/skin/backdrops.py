"""The full-screen pictures behind the login, the story, the hub and the feature panels."""
from bake.declare import Atlas, picture
from kit.buildings import balustrade, bridge, pagoda, palace
from kit.ink import GOLD, JADE, PALE, PAPER, PINK, at, box, clip, each, flat, glow, linear
from kit.interface import edged, lacquer
from kit.nature import blossom_tree, crane, lotus, mist, pine, ridge, rock, scatter, water, willow
from kit.ornaments import bagua, fret
from kit.parts import petal
from kit.scenery import AUTUMN, DUSK, MOONLIT, SPRING, cloud_sea, clouds, ground, mountains, sky, vignette

WIDTH, HEIGHT = 1066, 640
MIDDLE = WIDTH / 2


def cranes(*spots):
    """Cranes at (x, y, scale)."""
    return each(lambda x, y, scale: at(crane(), x, y, scale, -10), spots)


@picture('login_bg', WIDTH, HEIGHT, opaque=True)
def login():
    """Kunlun at sunrise. The middle stays open for the logo and the login window."""
    mood = DUSK._replace(sky=('#1c3068', '#3870a8', '#e098a0', '#fcd8a0'))
    cliffs = ridge([(40, 700, 190, 560), (1030, 700, 190, 520), (190, 720, 150, 360), (880, 720, 150, 330)],
                   '#1c4488', '#289080', mood.haze, 12)
    return (sky(WIDTH, HEIGHT, mood._replace(sky=(*mood.sky, mood.haze)), (MIDDLE, 400, 150))
            + mountains(WIDTH, 480, 270, mood._replace(near=('#4068a8', '#68a0a8')), 5)
            + at(palace(), MIDDLE, 468, 1.15) + cloud_sea(WIDTH, 478, 530, mood) + cliffs
            + at(pagoda(3), 190, 372, .9) + at(pine(), 44, 152, .95) + at(pine(), 1026, 192, 1, flip=True)
            + at(pagoda(1), 880, 384, .9)
            + clouds(mood, [(196, 386, .62), (876, 412, -.58), (60, 290, .7), (1010, 310, -.7)])
            + cranes((220, 190, .8), (290, 232, .55), (830, 170, .6)) + mist(620, 90, WIDTH, mood.haze, .9)
            + clouds(mood,
                     [(330, 600, 1.2), (740, 604, -1.2), (90, 580, 1.6), (980, 584, -1.6), (533, 646, 1.4),
                      (220, 650, 1.6), (850, 654, -1.6)])
            + scatter(lambda size: at(petal(PAPER, PINK, 12), scale=size, turn=size * 900), 22,
                      (0, 80, WIDTH, 460))
            + vignette(WIDTH, HEIGHT))


@picture('bg_jiangbian', WIDTH, HEIGHT, opaque=True)
def riverside():
    """The bank of the Wei, where the story opens."""
    return (sky(WIDTH, 330, AUTUMN, (660, 210, 62)) + mountains(WIDTH, 320, 250, AUTUMN, 8)
            + clouds(AUTUMN, [(250, 190, .6), (860, 170, -.55)]) + at(pagoda(4), 800, 322, .7)
            + water(320, 480, WIDTH, '#fcd8a0', '#508898') + glow(660, 370, 70, '#fff0c0', .8, 60)
            + at(bridge(), 430, 340, .9) + each(lambda x: at(rock(cap=JADE), x, 344, .55), (316, 546))
            + cranes((520, 150, .6), (570, 180, .45))
            + each(lambda x, y, scale: at(lotus(), x, y, scale),
                   [(700, 430, .6), (770, 410, .45), (260, 420, .5)])
            + clip('0,440! 200,462 520,474 860,458 1066,436! 1066,640! 0,640!',
                   ground(WIDTH, 430, HEIGHT, SPRING._replace(floor=('#b8b870', '#68885c', '#2c4858')), JADE))
            + at(willow(), 90, 500, 3) + at(rock(cap=JADE), 190, 520, .9) + at(blossom_tree(), 1000, 500, 2.3)
            + vignette(WIDTH, HEIGHT))


@picture('bg_main', WIDTH, HEIGHT, opaque=True)
def hub():
    """A terrace above the clouds; the hero cards stand before the sun."""
    haze = DUSK.haze
    heavens = DUSK._replace(sky=('#182858', '#2c5490', '#b87890', '#fcb478', haze, haze))
    return (sky(WIDTH, HEIGHT, heavens, (MIDDLE, 350, 186))
            + ridge([(x, 500, 90, height) for x,
                     height in [(250, 290), (830, 300), (370, 200), (700, 220), (540, 150)]],
                    *DUSK.far, haze, 1, .5)
            + ridge([(20, 540, 120, 400), (1050, 540, 130, 400), (150, 560, 120, 350), (912, 560, 120, 344)],
                    *DUSK.near, haze, 2)
            + at(pagoda(1), 150, 214, .55) + at(pine(), 912, 222, .5)
            + clouds(DUSK, [(160, 232, .42), (900, 234, -.42)]) + cranes((350, 198, .55), (730, 196, .45))
            + mist(500, 70, WIDTH, '#fcd0a0', .9)
            + clouds(DUSK, [(60, 470, 1.2), (1000, 474, -1.3), (220, 490, .9), (850, 492, -.9)])
            + at(balustrade(WIDTH, '#b888a0'), 0, 522)
            + flat(box(0, 520, WIDTH, 120), linear(*DUSK.floor[1:]))
            + clip(box(0, 520, WIDTH, 120), at(bagua(300, GOLD, .55), MIDDLE, 548, 1.2, scale_y=.16))
            + glow(MIDDLE, 536, 260, PALE, .5, 30) + vignette(WIDTH, HEIGHT, .55))


@Atlas('ui_panel_base', density=1.5).add('panel_base_di', WIDTH, HEIGHT)
def panel_backdrop():
    """Quiet enough for white text anywhere, with a beam for the title and a sill for the buttons."""
    mood = MOONLIT._replace(sky=('#141838', '#202c58', '#384070'), far=('#303c70', '#343f70'),
                            near=('#1c2c60', '#205068'), clouds=('#485488', '#242c58'))
    lintel = edged(box(-9, -9, WIDTH + 18, 39), lacquer(), 2.4) + fret(0, 9, WIDTH, opacity=.3)
    sill = edged(box(-9, 598, WIDTH + 18, 60), lacquer(), 2.4) + fret(0, 615, WIDTH, opacity=.25)
    return (sky(WIDTH, HEIGHT, mood._replace(starry=False)) + at(bagua(230, PALE, .06), MIDDLE, 300)
            + mountains(WIDTH, 540, 380, mood, 3)
            + clouds(mood, [(150, 330, .7), (920, 300, -.7), (300, 586, 1), (770, 588, -1), (70, 570, 1.3),
                            (1000, 572, -1.3), (533, 602, .9)])
            + flat(box(0, 0, WIDTH, HEIGHT), '#1c2450', .4) + vignette(WIDTH, HEIGHT) + lintel + sill)
