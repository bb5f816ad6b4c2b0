"""The lights and celebrations that several screens share."""
from bake.declare import Atlas, picture
from kit.effects import announcement, beam, burst, ease, fireworks, running_light, sparks
from kit.icons import icon
from kit.ink import GOLD, at, box, flat, linear, spark
from kit.interface import band, lettering, sunburst


def sparing_the_caption(ring):
    """The ring fades at its foot, where it would cross a round button's name."""
    fade = flat(box(0, 0, ring.width, ring.height), linear('#fff', '#fff', '#fff', '#fff', '#222', '#111'))
    mask = f'<mask id="foot">{fade}</mask>'
    return ring._replace(draw=lambda index: f'{mask}<g mask="url(#foot)">{ring.draw(index)}</g>')


picture('xunbao_guang', *sunburst(620), density=1)

Atlas('huan_btn_light').frames('huan_btn_light', *sparing_the_caption(running_light(120)))
Atlas('task_success', density=1.5).frames('taskfinish', *announcement('任务完成'))
Atlas('equip_up', density=1.5).frames('a', *burst(size=220, count=8).topped(sparks(size=220)))
RISING = beam(width=240, height=320).topped(announcement('升级', 40, count=10))
Atlas('level_up', density=1.5).frames('level_up', *RISING)
Atlas('level_up_new_fire', density=1.5).frames('level_up_new_fire', *fireworks(420, 12))

LEVEL_BANNER_FRAMES = 6


@Atlas('level_up_new_zi').frames('level_up_new_zi', 560, 88, LEVEL_BANNER_FRAMES)
def level_banner(index):
    """The game writes the level into the gap at (398, 43) and leaves the last frame standing."""
    time = (index + 1) / LEVEL_BANNER_FRAMES
    words = at(lettering('恭喜升到', 50), 238, 43) + at(lettering('级', 50), 468, 43)
    glint = spark(120 + 330 * time, 22, 18) if time < 1 else ''
    return (at(band(560, 76).at(0, 0), 280, 44, .4 + .6 * ease(time * 2), scale_y=1)
            + at(icon('rise', 92, 43, 54, GOLD) + words, opacity=ease(time * 2)) + glint)
