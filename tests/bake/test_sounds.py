"""The game's own sounds, decoded by the library that the game plays them with."""

import os
import unittest
from array import array
from ctypes import CDLL, byref, c_size_t, c_void_p, create_string_buffer
from pathlib import Path

from synth.notation import frequency_of, notes_of
from synth.signal import RATE

MUSIC = (
    "SoundLogin nverguo guanka NewChapterXihunkun NewChapterChibi NewChapterBaishe NewChapterXiaoqian "
    "NewChapterHuapi NewChapterfenshen NewFightSound1 NewFightSound2 NewFightBOSS"
).split()
AUDIO = Path(os.environ["TESSARUNE_BAKED"]) / "audio"
FULL_SCALE = 32768
MONO, SIGNED_16_BITS = 1, 0xD0
LONGEST_SECONDS = 120


def decode(path):
    library = CDLL("libmpg123.so.0")
    library.mpg123_new.restype = c_void_p
    decoder = c_void_p(library.mpg123_new(None, None))
    library.mpg123_open_fixed(decoder, bytes(path), MONO, SIGNED_16_BITS)
    buffer, size = create_string_buffer(LONGEST_SECONDS * RATE * 2), c_size_t()
    library.mpg123_read(decoder, buffer, c_size_t(len(buffer)), byref(size))
    library.mpg123_delete(decoder)
    return array("h", buffer[: size.value])


def level(samples):
    return max(max(samples), -min(samples)) / FULL_SCALE


class SoundTest(unittest.TestCase):
    def test_every_sound_is_heard_and_none_clips(self):
        paths = sorted(AUDIO.glob("*.mp3"))
        self.assertGreater(len(paths), len(MUSIC))
        for path in paths:
            with self.subTest(path.stem):
                samples = decode(path)
                self.assertTrue(0.1 < level(samples) < 0.9, level(samples))
                if path.stem not in MUSIC:
                    self.assertLess(level(samples[-20:]), 0.005)

    def test_music_loops_without_a_click_or_a_gap(self):
        for name in MUSIC:
            with self.subTest(name):
                samples = decode(AUDIO / f"{name}.mp3")
                self.assertLess(abs(samples[0] - samples[-1]) / FULL_SCALE, 0.01)
                self.assertGreater(min(level(samples[:200]), level(samples[-200:])), 0.003)

    def test_the_music_keeps_its_exact_length(self):
        bars, steps_a_bar, step = 12, 8, 0.38
        self.assertEqual(len(decode(AUDIO / "SoundLogin.mp3")), round(bars * steps_a_bar * step * RATE))


class NotationTest(unittest.TestCase):
    def test_notes_are_held_across_bars_and_tuned_to_the_key(self):
        self.assertEqual(notes_of("6, . 1 - | - . - 5'"), [["6,", 0, 1], ["1", 2, 3], ["5'", 7, 1]])
        self.assertAlmostEqual(frequency_of("5,", "D", octave=1), 440, delta=0.1)

    def test_a_short_bar_is_refused(self):
        with self.assertRaisesRegex(ValueError, "'5 6' is not 3 steps"):
            notes_of("1 2 3 | 5 6")
