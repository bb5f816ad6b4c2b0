"""Lets the baker be started as `python3 tools/bake`."""

import sys
from pathlib import Path

if __name__ == "__main__":
    sys.dont_write_bytecode = True
    sys.path[0] = str(Path(__file__).resolve().parent.parent)
    from bake.command_line import main

    sys.exit(main())
