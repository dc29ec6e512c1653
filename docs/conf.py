"""Sphinx configuration of the documentation site: the Markdown pages under docs/ and the
reference, which sphinx-autoapi generates from the shipped stub without importing the module."""

import pathlib
import sys
import tomllib

DOCS = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(DOCS / "_ext"))

project = "plenvora"
author = "the plenvora developers"
copyright = "the plenvora developers"
PYPROJECT = tomllib.loads((DOCS.parent / "pyproject.toml").read_text(encoding="utf-8"))
version = release = PYPROJECT["project"]["version"]

extensions = [
    "myst_parser", "sphinx.ext.napoleon", "sphinx_copybutton", "autoapi.extension",
    "plenvora_reference",
]
# The stub's descriptions are NumPy-style docstrings.
napoleon_google_docstring = False
source_suffix = {".md": "markdown", ".rst": "restructuredtext"}
exclude_patterns = ["_ext", "_templates"]
nitpicky = True
# The standard library's types are named in signatures (qualified) and in the descriptions' type
# fields (bare, as the stub imports them); with no network there is no inventory of Python's own
# documentation to link them to. A type field may end in "optional" or "default VALUE" (NumPy
# style), and a Raises section may name PlenvoraFault, which the module raises but does not
# export: none of these is a name to link.
nitpick_ignore_regex = [
    ("py:class", r"(datetime|collections\.abc)\.\w+"),
    ("py:class", r"date|datetime|time|timedelta|Iterable|Sequence|SupportsIndex|optional"),
    ("py:class", r"default .+"),
    ("py:exc", "PlenvoraFault"),
]

myst_heading_anchors = 3

autoapi_dirs = [str(DOCS.parent / "src" / "python")]
autoapi_file_patterns = ["plenvora.pyi"]
autoapi_root = "reference"
autoapi_add_toctree_entry = False
autoapi_member_order = "bysource"
autoapi_options = ["members", "undoc-members", "show-module-summary"]
autoapi_python_class_content = "class"
autoapi_own_page_level = "class"
# Templates for a class page and a method, which docs/_ext/plenvora_reference.py completes.
autoapi_template_dir = "_templates/autoapi"

# The copy button of a session copies its code only: the lines after the prompts, the prompts
# taken off, the output left out. A block with no prompt is copied whole.
copybutton_prompt_text = r">>> |\.\.\.(?: |$)"
copybutton_prompt_is_regexp = True
copybutton_only_copy_prompt_lines = True

html_theme = "furo"
html_title = f"plenvora {release}"
html_favicon = "_static/favicon.svg"
html_static_path = ["_static"]
html_css_files = ["plenvora.css"]
