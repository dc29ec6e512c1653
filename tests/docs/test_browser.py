"""The built documentation site as a reader's browser shows it: Debian's Chromium, headless, driven
through its WebDriver, against the site served on 127.0.0.1 by a server these tests start and stop.

The browser resolves no host name but 127.0.0.1, so a page that loads anything from elsewhere
shows a failed load in its console and fails. Screenshots of the pages are written to
build/docs/screenshots on every run. Skipped where the site has not been built
(`bash scripts/docs.sh`); scripts/install_browser.sh installs the browser."""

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


@pytest.mark.parametrize("name", ["front", "calendar"])
def test_page_renders_without_console_errors(browser, site, calendar_page, name):
    page = {"front": "index.html", "calendar": calendar_page}[name]
    errors = open_page(browser, site + page)
    SCREENSHOTS.mkdir(parents=True, exist_ok=True)
    assert browser.save_screenshot(str(SCREENSHOTS / f"{name}.png"))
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
