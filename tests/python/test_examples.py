"""The README's examples are the files under examples/: the README shows each file's code and the
output that running it prints, and these tests hold both to the truth."""

import pathlib
import re
import subprocess
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
README = (ROOT / "README.md").read_text(encoding="utf-8")
EXAMPLE = re.compile(
    r"<!-- example: (?P<path>\S+) -->\n+```python\n(?P<code>.*?)```\n"
    r"(?:\s*Output:\n+```text\n(?P<output>.*?)```\n)?",
    re.DOTALL,
)
SHOWN = {match["path"]: match for match in EXAMPLE.finditer(README)}
FILES = sorted(path.relative_to(ROOT).as_posix() for path in (ROOT / "examples").glob("*.py"))


def test_every_example_file_is_shown_in_the_readme():
    assert sorted(SHOWN) == FILES


@pytest.mark.parametrize("path", FILES)
def test_example_runs_as_shown(path):
    shown = SHOWN[path]
    assert shown["code"] == (ROOT / path).read_text(encoding="utf-8")
    run = subprocess.run(
        [sys.executable, path], cwd=ROOT, capture_output=True, text=True, check=True, timeout=60
    )
    assert run.stdout == (shown["output"] or "")
