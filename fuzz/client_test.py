"""The client fuzzer as libFuzzer runs it: what it takes of an input, and that an input replays alone.

Usage: client_test.py CLIENT-FUZZER.
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

PROGRAM = sys.argv.pop(1)
# The first byte of a step, as fuzz/ClientInput.cpp reads it.
MESSAGE, RAW_MESSAGE, VISIT, TAP, PAUSE = 0, 5, 4, 6, 7
MAX_VISITS = 4
# The first walk of the tour, up to its second stop: the purse, opened by a tap on the hub.
TO_THE_PURSE = bytes([VISIT, 0, 1])
# Any input that changes what the client and the server hold: messages, taps, a walk and a pause.
BUSY = TO_THE_PURSE + bytes(
    [TAP, 3, MESSAGE, 0x23, 0x45, 0xFF, 0x80, 7, RAW_MESSAGE, 0x10, 0x04, 0, 3, 1, 2, 3, 4, PAUSE, 9, TAP, 1]
)
# The tour's third walk up to the account screen, which shows the guest's name that the first entry made.
TO_THE_ACCOUNT = bytes([VISIT, 2, 2])
SHORT = TO_THE_PURSE + bytes([TAP, 0, PAUSE, 3, MESSAGE, 0x12, 0x34, 5, 5, 2])
STEP = re.compile(r"^step (\d+): (.*), (\d+) ms$")


def run(inputs):
    """For each input in turn, what the fuzzer printed of each time that it ran it: libFuzzer runs an input
    again when it leaves more allocations than it frees."""
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for index, data in enumerate(inputs):
            files.append(Path(folder) / f"input-{index}")
            files[-1].write_bytes(data)
        environment = dict(os.environ, TESSARUNE_STEPS="1", SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy")
        result = subprocess.run(
            [PROGRAM, *map(str, files)], env=environment, capture_output=True, text=True, timeout=600, check=False
        )
    if result.returncode != 0:
        raise AssertionError(f"the fuzzer exited {result.returncode}:\n{result.stderr[-4000:]}")
    inputs, running = [], False
    for line in result.stderr.splitlines():
        if line.startswith("Running: "):
            inputs.append([])
            running = True
        elif line.startswith("Executed "):
            running = False
        elif line.startswith("step 0: ") and running:
            inputs[-1].append([line])
        elif running and inputs[-1]:
            inputs[-1][-1].append(line)
    return inputs


def steps(report):
    """(name, milliseconds on the clock) of each step."""
    return [(match[2], int(match[3])) for line in report if (match := STEP.match(line))]


class ClientFuzzerTest(unittest.TestCase):
    def test_takes_at_most_four_walks_of_an_input_and_says_so_of_the_others(self):
        [[report, *_]] = run([TO_THE_PURSE * 16])
        taken = steps(report)
        self.assertEqual(len(taken), 16)
        # A walk that the driver takes moves the clock; one that is only read does not.
        walked = [name for name, millis in taken if millis > 0]
        self.assertEqual(walked, ["visit hub/purse"] * MAX_VISITS)
        self.assertEqual(taken[MAX_VISITS:], [("visit hub/purse(not taken)", 0)] * (16 - MAX_VISITS))

    def test_an_input_runs_the_same_alone_as_after_others(self):
        [[alone, *again]] = run([SHORT])
        self.assertEqual(len(steps(alone)), 4)
        busy, after_busy, _, after_both = run([BUSY, SHORT, BUSY, SHORT])
        self.assertTrue(steps(busy[0]))
        for report in again + after_busy + after_both:
            self.assertEqual(report, alone)

    def test_an_input_runs_the_same_in_another_process_where_it_shows_the_guest(self):
        [[first, *_]], [[second, *_]] = run([TO_THE_ACCOUNT]), run([TO_THE_ACCOUNT])
        self.assertIn("账号：", "\n".join(first))
        self.assertEqual(first, second)


if __name__ == "__main__":
    unittest.main()
