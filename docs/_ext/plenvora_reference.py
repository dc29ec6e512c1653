"""Completes the reference that sphinx-autoapi generates from the stub.

The stub writes each snake_case alias as an assignment (``add_open_rule = AddOpenRule``) and each
UPPER_CASE constant beside its CamelCase one; the parser records both as plain attributes with no
description, so each gets one that names and links what it stands for. An overloaded method gets
every overload's description, each after its signature (the parser keeps one); a class made by
calling it shows that call, which the parser looks for in ``__init__`` only. The module's
version and the protocol that signatures name for durations are documented although their names
start with an underscore."""

import ast
import pathlib
import re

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


def signature(name, args, returns):
    return f"``{name}({args})" + (f" -> {returns}``" if returns else "``")


def overloads_description(obj, descriptions):
    every = [(obj.args, obj.return_annotation), *obj.overloads]
    return "\n".join(f"- {signature(obj.name, args, returns)}" + (f": {text}" if text else "")
                     for (args, returns), text in zip(every, descriptions))


def constructor_description(cls):
    constructor = next((child for child in cls.children if child.name == "__new__"), None)
    if constructor is None:
        return ""
    args = constructor.args.removeprefix("cls, ").removeprefix("cls")
    return (f"\n\nCreated by {signature(cls.name, args, None)}"
            + (f": {constructor.docstring}" if constructor.docstring else "."))


def unshadow(function):
    # A parameter named like a type (``date: date``) makes the parser qualify the annotation
    # with the function's own name; the stub means the type it imported from datetime.
    def fixed(text):
        return text.replace(function.qual_name + ".", "datetime.")
    function.args = fixed(function.args)
    function.overloads = [(fixed(args), returns) for args, returns in function.overloads]


def complete(app, what, name, obj, skip, options):
    if what in ("method", "function"):
        unshadow(obj)
    if name in ALIASES:
        obj.docstring = f"Alias of :py:obj:`~{ALIASES[name]}`."
    if name in OVERLOADS:
        obj.docstring = overloads_description(obj, OVERLOADS[name])
    if what == "class":
        obj.docstring += constructor_description(obj)
    return False if name in KEPT else None


def setup(app):
    app.connect("autoapi-skip-member", complete)
    return {"parallel_read_safe": True}
