#!/usr/bin/env python3
"""The layer check: an include that points up the layers fails, one that
points down or stays in its layer passes, and what belongs to no layer is
not looked at."""

import pathlib
import subprocess
import sys
import tempfile
import textwrap
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-layers.py"

LAYERS = textwrap.dedent("""\
    # bottom first
    base   base/
    cdm    cdm/
    texts  gui/texts/
    scl    scl/
    gui    gui/
""")


class CheckLayersTest(unittest.TestCase):
    def run_check(self, files):
        with tempfile.TemporaryDirectory() as folder:
            root = pathlib.Path(folder)
            (root / "layers.txt").write_text(LAYERS)
            for name, text in files.items():
                path = root / "tree" / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text)
            return subprocess.run(
                [sys.executable, str(SCRIPT), "--root", str(root / "tree"), "--layers", str(root / "layers.txt")],
                capture_output=True, text=True, timeout=60)

    def test_includes(self):
        rows = [
            # name, files, fails, a line the report must hold
            ("down and within a layer", {
                "cdm/Model.cpp": '#include "cdm/Model.h"\n#include "base/Text.h"\n',
                "gui/Dialog.h": '#include "scl/Control.h"\n#include "gui/texts/Strings.h"\n',
            }, False, None),
            ("a base file including the data model", {
                "base/Text.h": '#pragma once\n#include "base/Alloc.h"\n#include "cdm/Model.h"\n',
            }, True, 'base/Text.h:3: layer base includes "cdm/Model.h" of the higher layer cdm'),
            ("the longest folder decides: texts sit below the control library", {
                "gui/texts/Strings.cpp": '#include "scl/Control.h"\n',
            }, True, 'gui/texts/Strings.cpp:1: layer texts includes "scl/Control.h" of the higher layer scl'),
            ("an include with blanks after the hash", {
                "cdm/Store.h": '#  include "gui/Dialog.h"\n',
            }, True, 'cdm/Store.h:1: layer cdm includes "gui/Dialog.h" of the higher layer gui'),
            ("system headers, tests and files of no layer are not looked at", {
                "base/Text.cpp": '#include <cdm/Model.h>\n#include "support/Fixture.h"\n',
                "tests/base/TextTest.cpp": '#include "gui/Dialog.h"\n',
                "tools/Tool.cpp": '#include "gui/Dialog.h"\n',
            }, False, None),
        ]
        for name, files, fails, line in rows:
            with self.subTest(name):
                result = self.run_check(files)
                self.assertEqual(result.returncode, 1 if fails else 0, result.stdout + result.stderr)
                if line:
                    self.assertIn(line, result.stdout.splitlines())

    def test_the_project_tree_passes(self):
        result = subprocess.run([sys.executable, str(SCRIPT)], capture_output=True, text=True, timeout=120)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)


if __name__ == "__main__":
    unittest.main()
