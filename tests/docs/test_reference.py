"""The reference of the built site (bash scripts/docs.sh) against the installed module and the
stub it was generated from: every public name has an entry, the search finds members and leaves
their aliases out, every alias links what it stands for, and every description of the stub is
shown."""

import ast
import html
import inspect
import itertools
import json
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
    # Read through the class: a static method's two names hold two wrappers of one function.
    members = {name: getattr(cls, name) for name in vars(cls) if not name.startswith("_")}
    found = {}
    for name, value in members.items():
        camel = [other for other, same in members.items()
                 if same is value and other[0].isupper() and not other.isupper()]
        if camel and name not in camel:
            found[name] = camel[0]
    return found


def search_index():
    """The site's search index: searchindex.js holds one call of Search.setIndex with JSON."""
    text = (SITE / "searchindex.js").read_text(encoding="utf-8")
    return json.loads(text[text.index("(") + 1:text.rindex(")")])


def every_alias():
    return {f"plenvora.{name}.{alias}" for name in CLASSES for alias in aliases(getattr(plenvora, name))}


def test_every_public_name_and_member_has_an_entry(inventory):
    assert sorted(set(public_names()) - inventory) == []


def test_the_search_finds_every_member_and_no_alias():
    found = {f"{prefix}.{entry[4]}" if prefix else entry[4]
             for prefix, entries in search_index()["objects"].items() for entry in entries}
    alias_names = every_alias()
    assert sorted(found & alias_names) == []
    assert sorted(set(public_names()) - alias_names - found) == []


def test_the_private_protocol_comes_after_the_public_classes():
    """On the module's page (and so in the sidebar) the classes are listed in the stub's order,
    except _DurationLike, which signatures name but no caller makes: it comes last."""
    page = (REFERENCE / "index.html").read_text(encoding="utf-8")
    listed = list(dict.fromkeys(re.findall(r'href="(\w+)\.html#plenvora\.\1"', page)))
    assert listed == [*CLASSES, "_DurationLike"]


@pytest.mark.parametrize("name", CLASSES)
def test_every_alias_links_the_name_it_stands_for(name):
    """An alias has no entry of its own: it is a row of the class's table of aliases, which
    carries the alias's anchor and links the member it stands for."""
    page = (REFERENCE / f"{name}.html").read_text(encoding="utf-8")
    rows = dict(re.findall(rf'<tr [^>]*id="plenvora\.{name}\.(\w+)">(.*?)</tr>', page, re.DOTALL))
    wrong = [alias for alias, target in aliases(getattr(plenvora, name)).items()
             if f'<dt class="sig sig-object py" id="plenvora.{name}.{alias}"' in page
             or not re.fullmatch(rf'\s*<td><p><code [^>]*><span class="pre">{alias}</span></code>'
                                 rf'</p></td>\s*<td><p><a class="reference internal" '
                                 rf'href="#plenvora\.{name}\.{target}".*', rows.get(alias, ""),
                                 re.DOTALL)]
    assert wrong == []


ROLE = re.compile(r":[\w:]+:`(~?)([^`<]*?)\s*(?:<[^`]*>)?`")


def plain(text):
    """The text as the page shows it: roles by their titles (the last name for ~), literals
    and emphasis without their marks, list items without their bullets."""
    text = ROLE.sub(lambda role: role[2].rpartition(".")[2] if role[1] else role[2], text)
    text = re.sub(r"(?m)^\s*[-*] ", "", text)
    text = re.sub(r"\*\*?(?=\S)(.+?)(?<=\S)\*\*?", r"\1", text.replace("``", ""))
    return " ".join(text.split())


def kind(line, following):
    if not line.strip():
        return "blank"
    if not line[0].isspace():
        return "head" if following[:1].isspace() else "flush"
    return "indented"


def shown_parts(description):
    """The parts of a NumPy-style description that its page shows as text: each paragraph,
    and of each section's entries the name, the type and each paragraph of the text under it.
    The section headings are left out: napoleon renders some under other names."""
    lines = re.sub(r"(?m)^.+\n-{3,}$", "", description).splitlines()
    kinds = [kind(line, following) for line, following in zip(lines, [*lines[1:], ""])]
    for line_kind, group in itertools.groupby(zip(kinds, lines), key=lambda pair: pair[0]):
        group = [line for _, line in group]
        if line_kind == "head":
            yield from (plain(part) for line in group for part in line.split(" : "))
        elif line_kind != "blank":
            yield plain(" ".join(group))


def stub_descriptions():
    """The descriptions of the stub's classes and functions, and of its attributes: the
    strings right after their assignments."""
    tree = ast.parse((ROOT / "src" / "python" / "plenvora.pyi").read_text(encoding="utf-8"))
    for node in ast.walk(tree):
        if isinstance(node, (ast.ClassDef, ast.FunctionDef)) and ast.get_docstring(node):
            yield ast.get_docstring(node)
        if isinstance(node, ast.ClassDef):
            for assignment, following in zip(node.body, node.body[1:]):
                if (isinstance(assignment, (ast.Assign, ast.AnnAssign))
                        and isinstance(following, ast.Expr)
                        and isinstance(following.value, ast.Constant)
                        and isinstance(following.value.value, str)):
                    yield inspect.cleandoc(following.value.value)


def test_every_description_of_the_stub_is_shown():
    shown = " ".join(page_text(page.stem) for page in REFERENCE.glob("*.html"))
    assert [(description.partition("\n")[0], part) for description in stub_descriptions()
            for part in shown_parts(description) if part not in shown] == []
