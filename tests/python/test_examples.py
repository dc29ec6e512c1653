"""The documentation's examples are the files under examples/: the README and the pages under docs/
show each file's code and the output that running it prints, and these tests hold both to the
truth.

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
PAGES = {path.relative_to(ROOT).as_posix(): path.read_text(encoding="utf-8")
         for path in [ROOT / "README.md", *sorted((ROOT / "docs").rglob("*.md"))]}
EXAMPLE = re.compile(
    r"<!-- example: (?P<path>\S+) -->\n+```python\n(?P<code>.*?)```\n"
    r"(?:\s*(?P<label>Output|Output of one run):\n+```text\n(?P<output>.*?)```\n)?",
    re.DOTALL,
)
SHOWN = {match["path"]: match for text in PAGES.values() for match in EXAMPLE.finditer(text)}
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


def test_every_python_block_is_an_example_file():
    # A block of Python code that is not an example file would go unrun and unchecked; a pycon
    # block is a session, which test_doc_sessions runs.
    unmarked = [f"{page}:{text.count(chr(10), 0, fence.start()) + 1}"
                for page, text in PAGES.items()
                for fence in re.finditer(r"^```(?:python|py|python3)\b.*\n", text, re.MULTILINE)
                if fence.end() not in {match.start("code") for match in EXAMPLE.finditer(text)}]
    assert unmarked == []


def test_every_example_file_is_shown_once():
    shown = [match["path"] for text in PAGES.values() for match in EXAMPLE.finditer(text)]
    assert sorted(shown) == FILES


def test_code_fits_the_column():
    # At 88 columns no block of code or output scrolls sideways in the site's column at 1280 px.
    blocks = [(page, match) for page, text in PAGES.items()
              for match in re.finditer(r"^```[^\n]*\n(.*?)^```\n", text, re.MULTILINE | re.DOTALL)]
    wide = [f"{page}: {line}" for page, match in blocks for line in match[1].splitlines()
            if len(line) > 88]
    wide += [f"{path}: {line}" for path in FILES
             for line in (ROOT / path).read_text(encoding="utf-8").splitlines() if len(line) > 88]
    assert wide == []


@pytest.mark.parametrize("path", [path for path in FILES if path != PICTURE])
def test_example_runs_as_shown(path):
    output = run(path, *ARGUMENTS.get(path, []))
    shown = SHOWN[path]
    if shown["label"] == "Output of one run":
        assert masked(output) == masked(shown["output"])
    else:
        assert output == (shown["output"] or "")


def test_the_picture_script_draws_the_picture_that_the_documentation_shows(tmp_path):
    drawn = tmp_path / "week.png"
    assert run(PICTURE, str(drawn)) == ""
    assert drawn.read_bytes().startswith(b"\x89PNG\r\n\x1a\n")
    assert "](calendar-week.png)" in PAGES["docs/getting-started.md"]
    assert (ROOT / "docs/calendar-week.png").read_bytes().startswith(b"\x89PNG\r\n\x1a\n")
