"""The README's examples are the files under examples/: the README shows each file's code and the
output that running it prints, and these tests hold both to the truth.

An output shown as one run's ("Output of one run") holds times, which vary: it is compared with
every number masked. An example that imports a library missing here (the guide's comparisons,
Dask, matplotlib; scripts/install_example_libraries.sh installs them) is skipped."""

import ast
import importlib.util
import pathlib
import re
import subprocess
import sys

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
README = (ROOT / "README.md").read_text(encoding="utf-8")
EXAMPLE = re.compile(
    r"<!-- example: (?P<path>\S+) -->\n+```python\n(?P<code>.*?)```\n"
    r"(?:\s*(?P<label>Output|Output of one run):\n+```text\n(?P<output>.*?)```\n)?",
    re.DOTALL,
)
SHOWN = {match["path"]: match for match in EXAMPLE.finditer(README)}
FILES = sorted(path.relative_to(ROOT).as_posix() for path in (ROOT / "examples").rglob("*.py"))
# Smaller runs than the README's, where the example takes its size from its arguments.
ARGUMENTS = {"examples/scaling/processes.py": ["20000", "2"]}
PICTURE = "examples/picture/calendar_week.py"


def imported_modules(path):
    tree = ast.parse((ROOT / path).read_text(encoding="utf-8"))
    for node in ast.walk(tree):
        if isinstance(node, ast.Import):
            yield from (alias.name for alias in node.names)
        elif isinstance(node, ast.ImportFrom) and node.level == 0:
            yield node.module


def skip_without_libraries(path):
    missing = sorted({name.split(".")[0] for name in imported_modules(path)
                      if importlib.util.find_spec(name.split(".")[0]) is None})
    if missing:
        pytest.skip(f"{path} needs {', '.join(missing)}")


def run(path, *arguments):
    skip_without_libraries(path)
    assert SHOWN[path]["code"] == (ROOT / path).read_text(encoding="utf-8")
    return subprocess.run([sys.executable, path, *arguments], cwd=ROOT, capture_output=True,
                          text=True, check=True, timeout=180).stdout


def masked(text):
    return re.sub(r"\d[\d,.]*", "#", text)


def test_every_example_file_is_shown_in_the_readme():
    assert sorted(SHOWN) == FILES


@pytest.mark.parametrize("path", [path for path in FILES if path != PICTURE])
def test_example_runs_as_shown(path):
    output = run(path, *ARGUMENTS.get(path, []))
    shown = SHOWN[path]
    if shown["label"] == "Output of one run":
        assert masked(output) == masked(shown["output"])
    else:
        assert output == (shown["output"] or "")


def test_the_picture_script_draws_the_picture_that_the_readme_shows(tmp_path):
    drawn = tmp_path / "week.png"
    assert run(PICTURE, str(drawn)) == ""
    assert drawn.read_bytes().startswith(b"\x89PNG\r\n\x1a\n")
    assert "![" in README and "](docs/calendar-week.png)" in README
    assert (ROOT / "docs/calendar-week.png").read_bytes().startswith(b"\x89PNG\r\n\x1a\n")
