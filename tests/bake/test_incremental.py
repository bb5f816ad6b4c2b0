"""What is done again after a change, and what is not."""

from fixture import BLUE, RED, BakeTestCase


class IncrementalTest(BakeTestCase):
    def write_sources(self, colour):
        """Two modules that log each run; only `flag` depends on the colour, through two imports."""
        self.write("art/kit/palette.py", f"COLOUR = '{colour}'")
        self.write("art/kit/shapes.py", "from kit.palette import COLOUR")
        for name, prelude in {"flag": "from kit.shapes import COLOUR", "seal": "COLOUR = 'red'"}.items():
            self.write_module(
                f"art/pictures/{name}.py",
                f"""
                {prelude}
                with open({str(self.root / "runs")!r}, "a") as log:
                    log.write("{name} ")
                picture("{name}", 2, 2, lambda: f'<rect width="2" height="2" fill="{{COLOUR}}"/>')
                """,
            )

    def modules_run_by_a_bake(self):
        (self.root / "runs").write_text("")
        self.bake()
        return sorted((self.root / "runs").read_text().split())

    def test_a_module_runs_again_only_when_something_that_it_imports_changes(self):
        self.write_sources("red")
        self.assertEqual(self.modules_run_by_a_bake(), ["flag", "seal"])
        self.write("art/pictures/neighbour.py", "")
        self.assertEqual(self.modules_run_by_a_bake(), [])
        self.write_sources("blue")
        self.assertEqual(self.modules_run_by_a_bake(), ["flag"])
        self.assertEqual(self.pixel("flag", 1, 1), BLUE)

    def test_checkouts_share_a_cache_without_confusing_it(self):
        for checkout, colour in {"first": "red", "second": "blue"}.items():
            self.use_checkout(checkout)
            self.write_sources(colour)
            self.bake()
        self.use_checkout("third")
        self.write_sources("red")
        self.assertEqual(self.modules_run_by_a_bake(), [])
        self.assertEqual(self.pixel("flag", 1, 1), RED)

    def test_the_install_directory_follows_the_sources_and_keeps_what_is_not_ours(self):
        self.write_sources("red")
        self.bake()
        (self.baked / "tessarune").write_text("a program")
        (self.baked / "image/PLOV_flag.png").unlink()
        (self.content / "art/pictures/seal.py").unlink()
        self.bake()
        self.assertEqual([path.name for path in (self.baked / "image").iterdir()], ["PLOV_flag.png"])
        self.assertTrue((self.baked / "tessarune").exists())
