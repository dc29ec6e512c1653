"""The reference of the built site (bash scripts/docs.sh) against the installed module and the
stub it was generated from: every public name has an entry, every alias says what it stands for,
and every description of the stub is shown."""

import ast
import html
import pathlib
import re
import zlib

import plenvora
import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
SITE = ROOT / "build" / "docs" / "html"
REFERENCE = SITE / "reference" / "plenvora"
CLASSES = [name for name in plenvora.__all__ if isinstance(getattr(plenvora, name), type)]


@pytest.fixture(scope="module")
def inventory():
    """The names of the Python objects that the site documents, read from its objects.inv."""
    path = SITE / "objects.inv"
    if not path.exists():
        pytest.fail(f"{path.relative_to(ROOT)} is missing: run bash scripts/docs.sh first")
    compressed = path.read_bytes().split(b"\n", 4)[4]  # after four lines of text
    entries = zlib.decompress(compressed).decode("utf-8").splitlines()
    return {entry.split(" ", 1)[0] for entry in entries if " py:" in entry}


def page_text(name):
    text = re.sub(r"<[^>]+>", "", (REFERENCE / f"{name}.html").read_text(encoding="utf-8"))
    text = html.unescape(text).translate(str.maketrans("‘’“”", "''\"\""))
    return " ".join(text.split())


def public_names():
    yield from (f"plenvora.{name}" for name in {*plenvora.__all__, *dir(plenvora)}
                if not name.startswith("_") or name == "__version__")
    for name in CLASSES:
        cls = getattr(plenvora, name)
        yield from (f"plenvora.{name}.{member}" for member in dir(cls) if not member.startswith("_"))


def aliases(cls):
    """{alias: name it stands for}: of the names bound to one object, the one spelled
    CamelCase is the name and the others (snake_case, UPPER_CASE) are its aliases."""
    members = {name: value for name, value in vars(cls).items() if not name.startswith("_")}
    found = {}
    for name, value in members.items():
        camel = [other for other, same in members.items()
                 if same is value and other[0].isupper() and not other.isupper()]
        if camel and name not in camel:
            found[name] = camel[0]
    return found


def test_every_public_name_and_member_has_an_entry(inventory):
    assert sorted(set(public_names()) - inventory) == []


@pytest.mark.parametrize("name", CLASSES)
def test_every_alias_links_the_name_it_stands_for(name):
    page = (REFERENCE / f"{name}.html").read_text(encoding="utf-8")
    wrong = []
    for alias, target in aliases(getattr(plenvora, name)).items():
        entry = re.search(rf'id="plenvora\.{name}\.{alias}">.*?</dt>\s*<dd><p>(.*?)</p>', page,
                          re.DOTALL)
        if entry is None or not re.fullmatch(
                rf'Alias of <a class="reference internal" href="#plenvora\.{name}\.{target}".*',
                entry[1], re.DOTALL):
            wrong.append(alias)
    assert wrong == []


def stub_descriptions():
    tree = ast.parse((ROOT / "src" / "python" / "plenvora.pyi").read_text(encoding="utf-8"))
    for node in ast.walk(tree):
        if isinstance(node, (ast.ClassDef, ast.FunctionDef)) and ast.get_docstring(node):
            yield " ".join(ast.get_docstring(node).replace("``", "").split())


def test_every_description_of_the_stub_is_shown():
    shown = " ".join(page_text(page.stem) for page in REFERENCE.glob("*.html"))
    assert [text for text in stub_descriptions() if text not in shown] == []
