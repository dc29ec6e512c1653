"""Completes the reference that sphinx-autoapi generates from the stub.

The stub writes each snake_case alias as an assignment (``add_open_rule = AddOpenRule``) and each
UPPER_CASE constant beside its CamelCase one. An alias gets no entry of its own: each class page
ends with the table of its aliases, each linked to the member it stands for (see AliasTable). An
overloaded method shows each overload's signature followed by that overload's description (the
parser keeps only the first); a class made by calling it shows that call as its signature and the
description of ``__new__`` (the parser looks for ``__init__`` only). Descriptions are NumPy-style
docstrings, converted by napoleon. The module's version and the protocol that signatures name for
durations are documented although their names start with an underscore; the protocol comes after
the public classes. The templates under docs/_templates/autoapi render what this sets."""

import ast
import pathlib
import re

from docutils import nodes
from sphinx.util.docutils import SphinxDirective

STUB = pathlib.Path(__file__).resolve().parents[2] / "src" / "python" / "plenvora.pyi"
KEPT = {"plenvora.__version__", "plenvora._DurationLike"}


def upper_case(name):
    return re.sub(r"(?<=[a-z])(?=[A-Z])", "_", name).upper()


def is_overload(node):
    return any(isinstance(d, ast.Name) and d.id == "overload" for d in node.decorator_list)


def read_stub(path):
    """Returns the aliases of the stub's classes, {name: name it stands for}, and the
    descriptions of their overloads, {name: [description or "", ...]}, with qualified names."""
    aliases, overloads = {}, {}
    for cls in ast.parse(path.read_text(encoding="utf-8")).body:
        if not isinstance(cls, ast.ClassDef):
            continue
        prefix = f"plenvora.{cls.name}."
        for node in cls.body:
            if isinstance(node, ast.Assign) and isinstance(node.value, ast.Name):
                aliases[prefix + node.targets[0].id] = prefix + node.value.id
            elif isinstance(node, ast.AnnAssign) and node.target.id == upper_case(node.target.id):
                camel = next((other.target.id for other in cls.body
                              if isinstance(other, ast.AnnAssign) and other is not node
                              and upper_case(other.target.id) == node.target.id), None)
                if camel is not None:
                    aliases[prefix + node.target.id] = prefix + camel
            elif isinstance(node, ast.FunctionDef) and is_overload(node):
                overloads.setdefault(prefix + node.name, []).append(ast.get_docstring(node) or "")
    return aliases, overloads


ALIASES, OVERLOADS = read_stub(STUB)


def processed(app, what, name, text):
    """The description as the reference shows it: converted by the handlers (napoleon's) that
    sphinx-autoapi runs on every description it reads, as for an object of the given kind."""
    lines = [*text.splitlines(), ""]
    app.emit("autodoc-process-docstring", what, name, None, None, lines)
    return "\n".join(lines)


def forms(app, method):
    """(arguments, return annotation, description) of each form of the method: its one
    signature, or one for each overload in the stub's order."""
    if method.id not in OVERLOADS:
        return [(method.args, method.return_annotation, method.docstring)]
    every = [(method.args, method.return_annotation), *method.overloads]
    return [(args, returns, processed(app, "method", method.id, text))
            for (args, returns), text in zip(every, OVERLOADS[method.id])]


def add_constructor(cls):
    """Shows the call that makes the class as its signature and ends its description with the
    constructor's. Sphinx shows no empty parentheses after a class, so a call without arguments
    is also written out."""
    constructor = next((child for child in cls.children if child.name == "__new__"), None)
    if constructor is not None:
        cls.call = constructor.args.removeprefix("cls, ").removeprefix("cls")
        made = "" if cls.call else f"Made by ``{cls.name}()``."
        cls.docstring = "\n\n".join(
            text for text in (cls.docstring, made, constructor.docstring) if text)


def unshadow(function):
    # A parameter named like a type (``date: date``) makes the parser qualify the annotation
    # with the function's own name; the stub means the type it imported from datetime.
    def fixed(text):
        return text.replace(function.qual_name + ".", "datetime.")
    function.args = fixed(function.args)
    function.overloads = [(fixed(args), returns) for args, returns in function.overloads]


def complete(app, what, name, obj, skip, options):
    """sphinx-autoapi asks, for each object, whether to leave it out: an alias is left out, a
    private name in KEPT is shown, and what is shown is completed first."""
    if name in ALIASES:
        return True
    if what == "module":
        obj.children.sort(key=lambda child: child.name.startswith("_"))
    if what in ("method", "function"):
        unshadow(obj)
    if what == "method":
        obj.forms = forms(app, obj)
    if what in ("attribute", "data", "property") and obj.obj["doc"]:
        # napoleon reads the first line of an attribute's description as "type: text"; the
        # stub gives types as annotations, so the description is read as plain NumPy text.
        obj.docstring = processed(app, "class", name, obj.obj["doc"])
    if what == "class":
        add_constructor(obj)
    return False if name in KEPT else None


class AliasTable(SphinxDirective):
    """``.. plenvora-aliases:: plenvora.PlenvoraCalendar``, placed after the class's members: the
    table of its aliases, alias to the member it stands for, linked. Each row carries the alias's
    anchor and is noted in the Python domain as an aliased name of the member's type, so links to
    the alias resolve and objects.inv lists it, while the search leaves it out (Sphinx gives
    aliased names a priority below 0): a search answers with members, never their aliases."""

    required_arguments = 1

    def run(self):
        rows = [(alias, target) for alias, target in ALIASES.items()
                if alias.rpartition(".")[0] == self.arguments[0]]
        if not rows:
            return []
        body = nodes.tbody()
        for alias, target in rows:
            body += self.row(alias, target)
        head = nodes.thead("", table_row(nodes.Text("Alias"), nodes.Text("Stands for")))
        group = nodes.tgroup("", nodes.colspec(colwidth=1), nodes.colspec(colwidth=1), head, body,
                             cols=2)
        return [nodes.rubric(text="Aliases"), nodes.table("", group, classes=["plenvora-aliases"])]

    def row(self, alias, target):
        link, messages = self.parse_inline(f":py:obj:`~{target}`")
        row = table_row(nodes.literal(text=alias.rpartition(".")[2]), *link, *messages)
        row["ids"].append(alias)
        self.state.document.note_explicit_target(row)
        domain = self.env.get_domain("py")
        domain.note_object(alias, domain.objects[target].objtype, alias, aliased=True,
                           location=row)
        return row


def table_row(alias, *member):
    return nodes.row("", nodes.entry("", nodes.paragraph("", "", alias)),
                     nodes.entry("", nodes.paragraph("", "", *member)))


def setup(app):
    app.connect("autoapi-skip-member", complete)
    app.add_directive("plenvora-aliases", AliasTable)
    return {"parallel_read_safe": True}
