"""The stub's descriptions are what editors show on hover and what the reference is built from:
every public class, function and member that is not an alias has one, and the Parameters section
(NumPy style) of every callable describes each of its parameters and no other name."""

import ast
import pathlib
import re

import pytest

STUB = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "plenvora.pyi"
TREE = ast.parse(STUB.read_text(encoding="utf-8"))
SECTION = re.compile(r"^(\w[\w ]*)\n-{3,}$", re.MULTILINE)


def upper_case(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", "_", name).upper()


def attribute_description(body, i):
    """The string that follows the assignment body[i], as Sphinx reads attribute descriptions."""
    following = body[i + 1] if i + 1 < len(body) else None
    if (isinstance(following, ast.Expr) and isinstance(following.value, ast.Constant)
            and isinstance(following.value.value, str)):
        return following.value.value
    return None


def class_members(cls):
    """(name, node, description) of the class's public members; aliases left out: the
    assignments of a name (``add_open_rule = AddOpenRule``) and the UPPER_CASE constants that
    stand beside a CamelCase one."""
    camel = {upper_case(node.target.id) for node in cls.body
             if isinstance(node, ast.AnnAssign) and node.target.id != upper_case(node.target.id)}
    for i, node in enumerate(cls.body):
        if isinstance(node, ast.FunctionDef):
            if node.name.startswith("_") and node.name != "__new__":
                continue
            yield f"{cls.name}.{node.name}", node, ast.get_docstring(node)
        elif isinstance(node, ast.AnnAssign) and not node.target.id.startswith("_"):
            if node.target.id in camel:
                continue
            yield f"{cls.name}.{node.target.id}", node, attribute_description(cls.body, i)


def described():
    """(name, node, description) of every public class, function and member of the stub (the
    module's ``__version__`` included); an overloaded method once for each of its overloads."""
    for i, node in enumerate(TREE.body):
        if isinstance(node, ast.AnnAssign):
            yield node.target.id, node, attribute_description(TREE.body, i)
        elif isinstance(node, ast.FunctionDef):
            yield node.name, node, ast.get_docstring(node)
        elif isinstance(node, ast.ClassDef) and not node.name.startswith("_"):
            yield node.name, node, ast.get_docstring(node)
            yield from class_members(node)


def numbered(entries):
    seen = {}
    for name, node, text in entries:
        seen[name] = seen.get(name, 0) + 1
        yield (f"{name}#{seen[name]}" if seen[name] > 1 else name), node, text


ENTRIES = {name: (node, text) for name, node, text in numbered(described())}


def parameters(node):
    arguments = node.args
    every = [*arguments.posonlyargs, *arguments.args, *arguments.kwonlyargs]
    every += [a for a in (arguments.vararg, arguments.kwarg) if a is not None]
    return [a.arg for a in every if a.arg not in ("self", "cls")]


def parameter_entries(text):
    """{name: description} of the entries of the Parameters section: a ``name : type`` line
    (``a, b : type`` for two), then the indented lines of its description."""
    sections = list(SECTION.finditer(text))
    heads = [section[1] for section in sections]
    if "Parameters" not in heads:
        return {}
    i = heads.index("Parameters")
    end = sections[i + 1].start() if i + 1 < len(sections) else len(text)
    entries, names = {}, []
    for line in text[sections[i].end():end].splitlines():
        if line and not line[0].isspace():
            names = [name.strip().lstrip("*") for name in line.split(" : ")[0].split(",")]
            entries.update(dict.fromkeys(names, ""))
        elif line.strip():
            entries.update({name: entries[name] + line.strip() for name in names})
    return entries


@pytest.mark.parametrize("name", sorted(ENTRIES))
def test_every_public_member_is_described(name):
    node, text = ENTRIES[name]
    assert text and text.strip() not in ("", "..."), f"{name} has no description"
    if isinstance(node, ast.FunctionDef) and not any(
            isinstance(d, ast.Name) and d.id == "property" for d in node.decorator_list):
        entries = parameter_entries(text)
        assert sorted(entries) == sorted(parameters(node)), "the Parameters section"
        assert [name for name, words in entries.items() if not words] == [], "undescribed parameters"
