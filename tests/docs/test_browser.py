"""The built documentation site as a reader's browser shows it: Debian's Chromium, headless, driven
through its WebDriver, against the site served on 127.0.0.1 by a server these tests start and stop.

The browser resolves no host name but 127.0.0.1, so a page that loads anything from elsewhere
shows a failed load in its console and fails. Screenshots of the front page, a guide page and the
PlenvoraCalendar reference, at a desktop's width and a phone's, are written to
build/docs/screenshots on every run, each as tall as its page (up to SHOT_HEIGHT). Skipped where
the site has not been built (`bash scripts/docs.sh`); scripts/install_browser.sh installs the
browser."""

import contextlib
import functools
import http.server
import pathlib
import threading
import urllib.parse

import pytest

ROOT = pathlib.Path(__file__).resolve().parents[2]
HTML = ROOT / "build" / "docs" / "html"
SCREENSHOTS = ROOT / "build" / "docs" / "screenshots"
if not HTML.is_dir():
    pytest.skip(f"the site is not built: {HTML} is missing", allow_module_level=True)

import plenvora  # noqa: E402
from selenium import webdriver  # noqa: E402
from selenium.webdriver.chrome.service import Service  # noqa: E402
from selenium.webdriver.support.wait import WebDriverWait  # noqa: E402

CHROMIUM = "/usr/bin/chromium"
CHROMEDRIVER = "/usr/bin/chromedriver"
FLAGS = [
    "--headless=new", "--no-sandbox", "--disable-gpu", "--disable-dev-shm-usage",
    "--window-size=1280,900", "--disable-background-networking", "--disable-component-update",
    "--no-first-run", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
]
TIMEOUT = 30  # seconds, for a page load and for each wait on the page's scripts
CLASS = "plenvora.PlenvoraCalendar"
DESKTOP, PHONE = 1280, 390  # widths of the window, in CSS pixels
HEIGHT = 900  # of the window, in CSS pixels
SHOT_HEIGHT = 16000  # pixels: a taller page is cut there (Chromium draws at most 16,384)
PAGES = sorted(path.relative_to(HTML).as_posix() for path in HTML.rglob("*.html"))
CLASSES = [name for name in plenvora.__all__ if isinstance(getattr(plenvora, name), type)]


def show_at(browser, width, height=HEIGHT):
    """Shows the pages in a window of that size, in CSS pixels, as a screen of that size would."""
    browser.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
        "width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})


@contextlib.contextmanager
def window(browser, width):
    show_at(browser, width)
    try:
        yield
    finally:
        browser.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})


def save_whole_page(browser, width, path):
    """Saves a screenshot of the page as tall as the page is (up to SHOT_HEIGHT)."""
    height = browser.execute_script("return document.documentElement.scrollHeight")
    show_at(browser, width, min(height, SHOT_HEIGHT))
    assert browser.save_screenshot(str(path))


def page_with_id(anchor):
    """The site's page, relative to its root, that holds the element of the given id."""
    needle = f'id="{anchor}"'
    pages = [path for path in sorted(HTML.rglob("*.html"))
             if needle in path.read_text(encoding="utf-8")]
    assert pages, f"no page of the site holds an element with id {anchor!r}"
    return pages[0].relative_to(HTML).as_posix()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, format, *args):
        pass


@pytest.fixture(scope="module")
def site():
    server = http.server.ThreadingHTTPServer(
        ("127.0.0.1", 0), functools.partial(QuietHandler, directory=str(HTML)))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    yield f"http://127.0.0.1:{server.server_port}/"
    server.shutdown()
    server.server_close()
    thread.join(TIMEOUT)


@pytest.fixture(scope="module")
def browser():
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for flag in FLAGS:
        options.add_argument(flag)
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    # The driver given by path: nothing looks for, or downloads, another one.
    driver = webdriver.Chrome(options=options, service=Service(CHROMEDRIVER))
    driver.set_page_load_timeout(TIMEOUT)
    yield driver
    driver.quit()


def console_errors(browser):
    """The errors that the console logged since it was last read, failed loads among them."""
    return [entry["message"] for entry in browser.get_log("browser") if entry["level"] == "SEVERE"]


def open_page(browser, url):
    """Loads the page and waits for its load event; answers the console's errors."""
    console_errors(browser)
    browser.get(url)
    return console_errors(browser)


@pytest.fixture(scope="module")
def calendar_page():
    return page_with_id(CLASS)


@pytest.mark.parametrize("width", [DESKTOP, PHONE])
@pytest.mark.parametrize("name", ["front", "guide", "calendar"])
def test_page_renders_without_console_errors(browser, site, calendar_page, name, width):
    page = {"front": "index.html", "guide": "guide/range-questions.html",
            "calendar": calendar_page}[name]
    with window(browser, width):
        errors = open_page(browser, site + page)
        SCREENSHOTS.mkdir(parents=True, exist_ok=True)
        save_whole_page(browser, width, SCREENSHOTS / f"{name}-{width}.png")
    assert errors == []
    assert browser.title
    assert browser.execute_script("return document.body.innerText.trim().length") > 0


def test_reference_page_shows_every_method(browser, site, calendar_page):
    errors = open_page(browser, site + calendar_page)
    methods = {name for name in dir(plenvora.PlenvoraCalendar)
               if not name.startswith("_") and callable(getattr(plenvora.PlenvoraCalendar, name))}
    # An entry counts when its element has a box on the page and its text names the method.
    shown = set(browser.execute_script(
        """const prefix = arguments[0] + ".";
        return Array.from(document.querySelectorAll("[id]"))
          .map(e => [e, e.id.slice(prefix.length)])
          .filter(([e, name]) => e.id.startsWith(prefix) && e.getClientRects().length > 0
                                 && e.innerText.includes(name))
          .map(([e, name]) => name);""",
        CLASS))
    assert errors == []
    assert sorted(methods - shown) == []


def test_search_finds_the_method(browser, site):
    errors = open_page(browser, site + "search.html?q=AddWorkDuration")
    anchor = f"{CLASS}.AddWorkDuration"
    links = "return Array.from(document.querySelectorAll('#search-results a'), a => a.href);"
    wait = WebDriverWait(browser, TIMEOUT)
    found = wait.until(lambda driver: [href for href in driver.execute_script(links)
                                       if urllib.parse.urlsplit(href).fragment == anchor],
                       message=f"no search result links to #{anchor}")
    errors += console_errors(browser)
    assert errors == []
    assert urllib.parse.urlsplit(found[0]).path == "/" + page_with_id(anchor)


@pytest.mark.parametrize("page", PAGES)
def test_every_code_block_fits_and_has_a_copy_button(browser, site, page):
    """At a desktop's width no code block of the page scrolls sideways (a failure names each
    one that does by its widest line and the pixels it overflows by), and every highlighted
    block has a copy button."""
    with window(browser, DESKTOP):
        errors = open_page(browser, site + page)
        blocks = browser.execute_script(
            """return Array.from(document.querySelectorAll("pre"), pre => ({
                 overflow: pre.scrollWidth - pre.clientWidth,
                 widest: pre.textContent.split("\\n").reduce((a, b) => b.length > a.length ? b : a),
                 copy: pre.closest("div.highlight") === null
                       || pre.parentElement.querySelector("button.copybtn") !== null}));""")
    too_wide = [f"{block['overflow']} px too wide: {block['widest']}" for block in blocks
                if block["overflow"] > 0]
    assert errors == []
    assert too_wide == [], f"code blocks of {page} that scroll sideways:\n" + "\n".join(too_wide)
    assert [block["widest"] for block in blocks if not block["copy"]] == []


@pytest.mark.parametrize("width", [DESKTOP, PHONE])
def test_class_names_are_shown_whole(browser, site, width):
    """Each class's link in the sidebar, and the title of the page of the longest name, hold
    the name on one line: never broken inside it."""
    longest = max(CLASSES, key=len)
    with window(browser, width):
        errors = open_page(browser, site + page_with_id(f"plenvora.{longest}"))
        lines = browser.execute_script(
            """const lines = node => {
                 const text = document.createRange();
                 text.selectNodeContents(node);
                 return new Set(Array.from(text.getClientRects(), r => Math.round(r.top))).size;
               };
               return [document.querySelector("h1").firstChild.textContent,
                       lines(document.querySelector("h1").firstChild),
                       Object.fromEntries(Array.from(
                         document.querySelectorAll(".sidebar-tree a.reference"),
                         a => [a.textContent.trim(), lines(a)]))];""")
    assert errors == []
    assert lines[:2] == [longest, 1]
    assert {name: lines[2].get(name) for name in CLASSES} == {name: 1 for name in CLASSES}


def session_pages():
    """The pages that show a Python session (a block with a >>> prompt)."""
    return [page for page in PAGES
            if '<span class="gp">&gt;&gt;&gt; </span>' in (HTML / page).read_text(encoding="utf-8")]


def test_copying_a_session_copies_its_code_only(browser, site):
    """The copy button of a session copies the lines after its prompts, without the prompts
    and without the output. The copied text is read from the copy event that a click on the
    button raises (on the text area that the button fills and selects): a headless browser has
    no clipboard to read back."""
    pages = session_pages()
    if not pages:
        pytest.skip("no page shows a session")
    errors = open_page(browser, site + pages[0])
    pre, button = browser.execute_script(
        """const pre = Array.from(document.querySelectorAll("div.highlight pre"))
             .find(pre => pre.querySelector("span.gp") !== null);
           document.addEventListener("copy", event => {
             const area = event.target;
             window.copied = area.value.slice(area.selectionStart, area.selectionEnd);
           }, {capture: true, once: true});
           pre.scrollIntoView({block: "center", behavior: "instant"});  // the site scrolls smoothly
           return [pre, pre.parentElement.querySelector("button.copybtn")];""")
    button.click()  # a click of the browser's: a script's click may not copy
    copied = browser.execute_script("return window.copied")
    code = [line[4:] for line in pre.get_property("textContent").splitlines()
            if line.startswith((">>> ", "... ")) or line == "..."]
    assert errors == []
    assert copied is not None and copied.splitlines() == code
