"""Pictures and atlases."""

import itertools
import random
import struct
import unittest

from bake.bitmap import Bitmap, png_geometry
from bake.packing import pack
from bake.sheet import contact_sheet, select_drawings
from fixture import BLUE, CLEAR, RED, BakeTestCase

FILL = """lambda: '<rect width="100%" height="100%" fill="{}"/>'"""
ALL_RED, ALL_BLUE = FILL.format("red"), FILL.format("blue")


class PictureTest(BakeTestCase):
    def test_files_carry_their_density_and_straight_alpha(self):
        self.write_module(
            "art/pictures/deep/er/things.py",
            f"""
            picture("veil", 10, 6, {FILL.format("#ff000080")})
            picture("sky", 16, 8, {ALL_BLUE}, density=1, opaque=True)
            """,
        )
        self.bake()
        self.assertEqual(png_geometry((self.baked / "image/PLOV_veil.png").read_bytes()), (20, 12, 2))
        self.assertEqual(self.pixel("veil", 3, 3), (255, 0, 0, 128))
        jpeg = (self.baked / "image/PLOV_sky.jpg").read_bytes()
        self.assertEqual(struct.unpack_from(">BHH", jpeg, jpeg.index(b"JFIF") + 7), (1, 72, 72))

    def test_frames_are_trimmed_on_their_canvas_and_stored_once(self):
        self.write_module(
            "art/pictures/hero.py",
            """
            @Atlas("hero").frames("SR", 100, 80, 2)
            def stand(index):
                return f'<rect x="{10 + index * 20}" y="30" width="8" height="5" fill="red"/>'
            """,
        )
        self.bake()
        first, second = self.regions("hero")["SR000"], self.regions("hero")["SR001"]
        geometry = dict(width=20, height=14, offsetX=18, offsetY=58, canvasWidth=200, canvasHeight=160)
        self.assertEqual(first, first | geometry)
        self.assertEqual(second, first | {"offsetX": 58})
        self.assertEqual(self.pixel("hero", first["x"] + 1, first["y"] + 1), CLEAR)
        self.assertEqual(self.pixel("hero", first["x"] + 2, first["y"] + 2), RED)

    def test_modules_and_files_share_an_atlas_without_bleeding(self):
        self.write_module("art/pictures/one.py", f'Atlas("ui").add("red", 8, 8, {ALL_RED})')
        self.write_module(
            "art/pictures/two.py", f'import pictures.one\nAtlas("ui").add("blue", 8, 8, {ALL_BLUE})'
        )
        self.write(
            "art/pictures/ui.atlas/file.svg",
            '<?xml version="1.0"?><svg xmlns="http://www.w3.org/2000/svg" width="8" height="8" '
            'viewBox="0 0 1 1"><rect width="1" height="1" fill="lime"/></svg>',
        )
        self.bake()
        for name, colour in {"red": RED, "blue": BLUE, "file": (0, 255, 0, 255)}.items():
            region = self.regions("ui")[name]
            for across, down in itertools.product((-1, 16), repeat=2):
                self.assertEqual(self.pixel("ui", region["x"] + across, region["y"] + down), colour, name)

    def test_a_region_tells_where_it_is_wholly_opaque_when_that_is_large_or_shown_stretched(self):
        framed = """lambda: '<rect width="100%" height="100%" fill="#ff000080"/>'
                    '<rect x="5" y="5" width="{0}" height="{0}" fill="red"/>'"""
        self.write_module(
            "art/pictures/windows.py",
            f'Atlas("ui").add("window", 150, 150, {framed.format(140)})\n'
            f'Atlas("ui").add("badge", 150, 150, {framed.format(100)})\n'
            f'Atlas("ui").add("frame", 150, 150, {framed.format(100)}, stretched=True)\n'
            f'Atlas("ui").add("wall", 150, 150, {ALL_RED})',
        )
        self.bake()
        opaque = dict(opaqueX=10, opaqueY=10, opaqueWidth=280, opaqueHeight=280)
        self.assertEqual(self.regions("ui")["window"], self.regions("ui")["window"] | opaque)
        self.assertNotIn("opaqueX", self.regions("ui")["badge"])
        stretched = dict(opaqueX=10, opaqueY=10, opaqueWidth=200, opaqueHeight=200)
        self.assertEqual(self.regions("ui")["frame"], self.regions("ui")["frame"] | stretched)
        # Opaque to its edges, it is so in the copies of its edges around it too.
        edged = dict(opaqueX=-2, opaqueY=-2, opaqueWidth=304, opaqueHeight=304)
        self.assertEqual(self.regions("ui")["wall"], self.regions("ui")["wall"] | edged)

    def test_a_png_replaces_a_drawing_and_keeps_its_size(self):
        self.write_module("art/pictures/things.py", f'picture("flag", 10, 10, {ALL_RED})')
        self.write("art/pictures/flag.png", Bitmap(40, 40, bytes(BLUE) * 1600).png())
        self.bake()
        self.assertEqual(png_geometry((self.baked / "image/PLOV_flag.png").read_bytes()), (20, 20, 2))
        self.assertEqual(self.pixel("flag", 10, 10), BLUE)

    def test_what_is_shown_before_the_archives_lies_outside_them(self):
        self.write_module(
            "art/pictures/early.py",
            f"""
            for name in ("logo", "update_button", "reconnect"):
                picture(name, 4, 4, {ALL_RED})
            Atlas("waitquanquan").add("spin", 4, 4, {ALL_RED})
            """,
        )
        self.bake()
        files = {str(path.relative_to(self.baked)) for path in self.baked.glob("[ei]m*/*")}
        embedded = {"embed/logo.png", "embed/update_button.png", "embed/waitquanquan.xml"}
        self.assertEqual(files, embedded | {"image/reconnect.png", "image/PLOV_waitquanquan.png"})

    def test_faults_name_their_line_and_spare_the_rest(self):
        cases = {
            f'Atlas("b").add("tab", 4, 4, {ALL_RED})': "region tab is also in atlas a",
            f'Atlas("a").add("tab", 4, 4, {ALL_RED})': "a/tab is already declared",
            f'Atlas("a", density=1).add("other", 4, 4, {ALL_RED})': "has density 2",
            f'picture("huge", 3000, 4, {ALL_RED})': "over 4096 pixels",
            'picture("torn", 4, 4, lambda: "<g>")': "torn: XML parse error",
            'picture("wrong", 4, 4, lambda: 1 / 0)': "ZeroDivisionError",
            "picture(": "SyntaxError",
        }
        self.write_module("art/pictures/good.py", f'Atlas("a").add("tab", 4, 4, {ALL_RED})')
        for code, message in cases.items():
            with self.subTest(code):
                self.write_module("art/pictures/wrong.py", code)
                (fault,) = self.faults()
                self.assertRegex(fault, f"^content/art/pictures/wrong.py:2: .*{message}")
                self.assertIn("tab", self.regions("a"))

    def test_frames_and_exclusive_atlases_may_repeat_names(self):
        self.write_module(
            "art/pictures/maps.py",
            f"""
            for name in ("east", "west"):
                Atlas(name, exclusive="map").add("road", 4, 4, {ALL_RED})
                Atlas(name + "_hero").frames("SR", 4, 4, 1, lambda index: "")
            """,
        )
        self.bake()

    def test_a_contact_sheet_draws_only_what_is_asked_for(self):
        self.write_module(
            "art/pictures/things.py",
            f"""
            Atlas("ui").add("tab", 30, 40, {ALL_RED})
            picture("torn", 4, 4, lambda: "<g>")
            """,
        )
        workshop = self.workshop()
        drawings = select_drawings(workshop, ["u?"])
        sheet = contact_sheet(workshop, drawings, width=100, cell=50, scale=1, background="blue")
        self.assertEqual(workshop.faults, [])
        self.write("../bin/image/PLOV_sheet.png", sheet)
        self.assertEqual((self.pixel("sheet", 25, 50), self.pixel("sheet", 80, 50)), (RED, BLUE))


class PackingTest(unittest.TestCase):
    def test_rectangles_lie_apart_on_a_well_filled_sheet(self):
        chance = random.Random(7)
        sizes = [(chance.randint(5, 300), chance.randint(5, 300)) for _ in range(150)]
        sheet_width, sheet_height, corners = pack(sizes)
        boxes = [(left, top, left + size[0], top + size[1]) for (left, top), size in zip(corners, sizes)]
        self.assertTrue(all(box[2] <= sheet_width and box[3] <= sheet_height for box in boxes))
        for one, other in itertools.combinations(boxes, 2):
            gaps = (other[0] - one[2], one[0] - other[2], other[1] - one[3], one[1] - other[3])
            self.assertGreaterEqual(max(gaps), 0)
        self.assertGreater(sum(width * height for width, height in sizes), 0.8 * sheet_width * sheet_height)

    def test_too_much_does_not_fit(self):
        self.assertIsNotNone(pack([(2048, 2048)] * 4))
        self.assertIsNone(pack([(2048, 2048)] * 5))
