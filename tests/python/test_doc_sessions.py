"""The documentation's interactive sessions run as doctests and must print what they show.

Two kinds: the ``pycon`` blocks of the README and of the pages under docs/, where the blocks of
one page run in order in one namespace, so that a page can build a calendar once and then ask it
question after question; and the Examples of the stub's descriptions, each in a namespace of its
own that holds the module's public names and datetime's ``date``, ``datetime``, ``time`` and
``timedelta``, as a reader of the reference would have imported them."""

import ast
import datetime
import doctest
import pathlib
import re

import plenvora
import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
PAGES = {path.relative_to(ROOT).as_posix(): path.read_text(encoding="utf-8")
         for path in [ROOT / "README.md", *sorted((ROOT / "docs").rglob("*.md"))]}
SESSION = re.compile(r"^```pycon\n(?P<code>.*?)^```\n", re.MULTILINE | re.DOTALL)
STUB = ROOT / "src" / "python" / "plenvora.pyi"
FLAGS = doctest.NORMALIZE_WHITESPACE


def run_sessions(name, sessions, globs):
    """Runs each (line, text) session in globs, in order; returns the failures' report."""
    report = []
    runner = doctest.DocTestRunner(verbose=False, optionflags=FLAGS)
    parser = doctest.DocTestParser()
    for line, text in sessions:
        test = parser.get_doctest(text, globs, name, name, line)
        runner.run(test, out=report.append, clear_globs=False)
        globs.update(test.globs)  # a doctest runs in a copy of the namespace it is given
    return "".join(report)


def page_sessions(text):
    return [(text.count("\n", 0, match.start("code")), match["code"])
            for match in SESSION.finditer(text)]


def stub_examples():
    """{qualified name: (line, description)} of the stub's descriptions that hold an example."""
    found = {}

    def visit(node, prefix):
        for child in node.body:
            if isinstance(child, (ast.ClassDef, ast.FunctionDef)):
                text = ast.get_docstring(child, clean=False)
                name = f"{prefix}{child.name}"
                if text and ">>>" in text:
                    key = name if name not in found else f"{name} ({child.lineno})"
                    found[key] = (child.body[0].lineno - 1, text)
                if isinstance(child, ast.ClassDef):
                    visit(child, f"{name}.")

    visit(ast.parse(STUB.read_text(encoding="utf-8")), "plenvora.")
    return found


def reader_namespace():
    globs = {name: getattr(plenvora, name) for name in plenvora.__all__}
    globs.update(date=datetime.date, datetime=datetime.datetime, time=datetime.time,
                 timedelta=datetime.timedelta)
    return globs


@pytest.mark.parametrize("page", [page for page, text in PAGES.items() if SESSION.search(text)])
def test_page_sessions_print_what_they_show(page):
    assert run_sessions(page, page_sessions(PAGES[page]), {"__name__": "__main__"}) == ""


EXAMPLES = stub_examples()


@pytest.mark.parametrize("name", sorted(EXAMPLES))
def test_stub_examples_print_what_they_show(name):
    line, text = EXAMPLES[name]
    assert run_sessions(f"{STUB.name}: {name}", [(line, text)], reader_namespace()) == ""
