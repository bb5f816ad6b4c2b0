"""Tables and documents."""

from fixture import BakeTestCase


class TableTest(BakeTestCase):
    def setUp(self):
        super().setUp()
        self.write("tables/skills.csv", "id,name\nint,string\n编号,名称\n7,斩\n8,刺\n")
        self.write_module("art/pictures/heads.py", 'Atlas("heads").add("head_1", 2, 2, lambda: "")')

    def test_written_and_generated_tables_are_baked_as_the_game_reads_them(self):
        self.write_module(
            "tables/costs.py",
            """
            COLUMNS = [("id", "int>skills", "技能"), ("cost", "int", "花费")]
            def rows():
                return [(skill["id"], int(skill["id"]) * 10) for skill in read_table("skills")]
            """,
        )
        self.bake()
        skills, costs = (self.entry("const_data.zip", f"{name}.csv").decode() for name in ("skills", "costs"))
        self.assertEqual(skills, "id,name\r\nint,string\r\n编号,名称\r\n7,斩\r\n8,刺")
        self.assertEqual(costs, "id,cost\r\nint,int\r\n技能,花费\r\n7,70\r\n8,80")

        self.write("tables/skills.csv", "id,name\nint,string\n编号,名称\n9,劈\n")
        self.bake()
        self.assertTrue(self.entry("const_data.zip", "costs.csv").decode().endswith("花费\r\n9,90"))

    def test_cells_are_checked(self):
        cases = [
            ("string", "1,a,b", "4: 3 cells for 2 columns; a cell cannot hold a comma"),
            ("string", "1", "4: 1 cells for 2 columns"),
            ("string", "1,a\n1,b", "5: duplicate key 1, first used on line 4"),
            ("int>skills", "1,7\n2,0\n3,\n4,9", "7: cell: no 9 in skills"),
            ("int>skills/heros", "1,1\n2,8\n3,9", "6: cell: no 9 in skills or heros"),
            ("string[|:]>skills", "1,7:5|9:7", "4: cell: no 9 in skills"),
            ("int>picture:head_{}", "1,1\n2,2", "5: cell: no head_2 in picture"),
            ("string>atlas", "1,heads\n2,head_1", "5: cell: no head_1 in atlas"),
            ("string>sound", "1,roar", "4: cell: no roar in sound"),
            ("int>skils", "1,7", "2: cell: there is no table skils"),
        ]
        for column_type, rows, message in cases:
            with self.subTest(message):
                self.write("tables/heros.csv", f"id,cell\nint,{column_type}\n编号,格\n{rows}\n")
                self.assertEqual(self.faults(), [f"content/tables/heros.csv:{message}"])

    def test_a_table_in_another_encoding_is_a_fault(self):
        self.write("tables/heros.csv", "id,name\nint,string\n编号,名称\n1,哪吒\n".encode("gbk"))
        self.assertEqual(self.faults(), ["content/tables/heros.csv:3: the text is not UTF-8"])

    def test_a_reference_is_checked_again_when_its_picture_goes(self):
        self.write("tables/heros.csv", "id,head\nint,string>picture\n编号,头像\n1,head_1\n")
        self.bake()
        (self.content / "art/pictures/heads.py").unlink()
        self.assertEqual(self.faults(), ["content/tables/heros.csv:4: head: no head_1 in picture"])

    def test_documents_are_copied_and_must_be_well_formed(self):
        self.write("documents/guide.xml", "<guide/>")
        self.write("documents/language.xml", "<texts>\n<text>\n</texts>")
        self.assertEqual(self.faults(), ["content/documents/language.xml:3: mismatched tag"])
        self.assertEqual((self.baked / "embed/guide.xml").read_text(), "<guide/>")
