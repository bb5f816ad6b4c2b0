"""What the kits hand to the baker: `atlas.add(name, *piece)`, `atlas.frames(prefix, *clip)`."""
from typing import Callable, NamedTuple

from .ink import at, filtered


class Piece(NamedTuple):
    """A picture with its size; `draw()` gives its SVG, with the origin at the top left."""

    width: int
    height: int
    draw: Callable

    def at(self, x, y, scale=1):
        """The SVG of this piece centred on (x, y), for use inside another drawing."""
        return at(self.draw(), x - self.width * scale / 2, y - self.height * scale / 2, scale)

    def topped(self, body):
        """This piece with a fragment, drawn round the origin, laid on its middle."""
        return self._replace(draw=lambda: self.draw() + at(body, self.width / 2, self.height / 2))

    def dimmed(self):
        """This piece in greys: locked or disabled."""
        greys = '<feColorMatrix values=".2 .4 .1 0 0 .2 .4 .1 0 0 .22 .44 .12 0 0 0 0 0 1 0"/>'
        return self._replace(draw=lambda: filtered(greys, self.draw()))

    def mirrored(self):
        """This piece with left and right exchanged."""
        return self._replace(draw=lambda: at(self.draw(), self.width, 0, flip=True))


class Clip(NamedTuple):
    """An animation with its canvas; `draw(index)` gives the SVG of one frame."""

    width: int
    height: int
    count: int
    draw: Callable

    def topped(self, other):
        """This clip with another played over its middle, stretched to the same number of frames."""
        def draw(index):
            frame = other.draw(index * other.count // self.count)
            return (self.draw(index)
                    + at(frame, (self.width - other.width) / 2, (self.height - other.height) / 2))

        return self._replace(draw=draw)


def piece(width, height, body):
    """A piece from a fragment whose origin is at the top left."""
    return Piece(width, height, lambda: body)


def centred(width, height, body):
    """A piece from a fragment drawn round the origin."""
    return piece(width, height, at(body, width / 2, height / 2))
