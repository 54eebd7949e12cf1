// tests/host/browser/drag-check.mjs - the numeral-table page in headless Chromium: one row dragged, the cells renumbered.
//
//   node drag-check.mjs PAGE.html NODE_MODULES EXPECTED.json
//
// Opens the page as it was written (file://). Its three script and style
// addresses on the jQuery CDN are answered from the npm packages in
// NODE_MODULES; every other request from the network is refused, so the
// check never leaves the machine. The page's integrity attributes are checked
// by the browser as usual. Then drags the third row to the top with real mouse
// events and reads every row back. EXPECTED.json holds the first cells of the
// rows before the move. Talks to the browser over its DevTools pipe; exits 0
// when every check holds, 1 (with the reason) otherwise, within a bounded time.
import { spawn } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { pathToFileURL } from "node:url";

const [pagePath, modules, expectedPath] = process.argv.slice(2);
const browserPath = process.env.VN_CHROMIUM || "/usr/bin/chromium";
const kOverallMs = 90_000;

const served = {
  "https://code.jquery.com/jquery-3.3.1.min.js": ["jquery/dist/jquery.min.js", "text/javascript"],
  "https://code.jquery.com/ui/1.12.1/jquery-ui.min.js": ["components-jqueryui/jquery-ui.min.js", "text/javascript"],
  "https://code.jquery.com/ui/1.12.1/themes/hot-sneaks/jquery-ui.css": [
    "components-jqueryui/themes/hot-sneaks/jquery-ui.css",
    "text/css",
  ],
};
const kThemeImages = "https://code.jquery.com/ui/1.12.1/themes/hot-sneaks/images/";

const profile = mkdtempSync(join(tmpdir(), "vn-page-check-"));
const browser = spawn(
  browserPath,
  [
    "--headless",
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--disable-extensions",
    "--window-size=900,700",
    `--user-data-dir=${profile}`,
    "--remote-debugging-pipe",
    "about:blank",
  ],
  { stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"] },
);
let browserErrors = "";
browser.stderr.on("data", (d) => {
  if (browserErrors.length < 4000) browserErrors += d;
});

function finish(code, message) {
  if (message) (code === 0 ? console.log : console.error)(message);
  try {
    browser.kill("SIGKILL");
  } catch {}
  try {
    rmSync(profile, { recursive: true, force: true });
  } catch {}
  process.exit(code);
}
const overall = setTimeout(() => finish(1, `the check did not end within ${kOverallMs / 1000} s`), kOverallMs);
browser.on("error", (e) => finish(1, `cannot start ${browserPath}: ${e.message}`));
browser.on("exit", (code) => finish(1, `the browser ended early (${code}):\n${browserErrors}`));

// ---- The DevTools protocol over the pipe: JSON messages ended by NUL.
const toBrowser = browser.stdio[3];
const fromBrowser = browser.stdio[4];
let nextId = 1;
const pending = new Map();
const listeners = [];
let buffered = "";
fromBrowser.on("data", (chunk) => {
  buffered += chunk.toString("utf8");
  let end;
  while ((end = buffered.indexOf("\0")) >= 0) {
    const message = JSON.parse(buffered.slice(0, end));
    buffered = buffered.slice(end + 1);
    if (message.id && pending.has(message.id)) {
      const { resolve, reject, method } = pending.get(message.id);
      pending.delete(message.id);
      if (message.error) reject(new Error(`${method}: ${message.error.message}`));
      else resolve(message.result);
    } else if (message.method) {
      for (const l of listeners) l(message);
    }
  }
});
function send(method, params = {}, sessionId) {
  const id = nextId++;
  const message = { id, method, params };
  if (sessionId) message.sessionId = sessionId;
  toBrowser.write(JSON.stringify(message) + "\0");
  return new Promise((resolve, reject) => pending.set(id, { resolve, reject, method }));
}
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const expectedNames = JSON.parse(readFileSync(expectedPath, "utf8"));
  const { targetId } = await send("Target.createTarget", { url: "about:blank" });
  const { sessionId } = await send("Target.attachToTarget", { targetId, flatten: true });
  const page = (method, params) => send(method, params, sessionId);

  const refused = [];
  const consoleLines = [];
  let loaded = false;
  listeners.push(async (m) => {
    if (m.sessionId !== sessionId) return;
    if (m.method === "Page.loadEventFired") loaded = true;
    if (m.method === "Log.entryAdded") consoleLines.push(m.params.entry.text);
    if (m.method === "Runtime.exceptionThrown") consoleLines.push(m.params.exceptionDetails.text);
    if (m.method !== "Fetch.requestPaused") return;
    const { requestId, request } = m.params;
    const known = served[request.url];
    const image = request.url.startsWith(kThemeImages)
      ? "components-jqueryui/themes/hot-sneaks/images/" + request.url.slice(kThemeImages.length)
      : null;
    try {
      if (request.url.startsWith("file:")) {
        await page("Fetch.continueRequest", { requestId });
      } else if (known || image) {
        const [file, type] = known || [image, "image/png"];
        let body;
        try {
          body = readFileSync(join(modules, file));
        } catch {
          await page("Fetch.fulfillRequest", { requestId, responseCode: 404, body: "" });
          return;
        }
        await page("Fetch.fulfillRequest", {
          requestId,
          responseCode: 200,
          responseHeaders: [
            { name: "Content-Type", value: type },
            { name: "Access-Control-Allow-Origin", value: "*" },
          ],
          body: body.toString("base64"),
        });
      } else {
        refused.push(request.url);
        await page("Fetch.failRequest", { requestId, errorReason: "BlockedByClient" });
      }
    } catch {
      // The page may have gone on; a late answer is of no interest.
    }
  });
  await page("Fetch.enable", { patterns: [{ urlPattern: "*" }] });
  await page("Page.enable");
  await page("Runtime.enable");
  await page("Log.enable");
  await page("Page.navigate", { url: pathToFileURL(pagePath).href });

  const evaluate = async (expression) => {
    const r = await page("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  };
  const waitFor = async (what, expression, ms) => {
    for (const start = Date.now(); Date.now() - start < ms; await sleep(100)) {
      if (loaded && (await evaluate(expression))) return;
    }
    throw new Error(`${what} did not happen within ${ms / 1000} s; refused: ${JSON.stringify(refused)}; ` +
                    `console: ${JSON.stringify(consoleLines)}`);
  };

  await waitFor("loading the libraries",
                "!!(window.jQuery && jQuery.fn.jquery === '3.3.1' && jQuery.ui && jQuery.ui.version === '1.12.1' &&" +
                " jQuery('table tbody').sortable('instance'))", 30_000);
  const themed = await evaluate(
    "[...document.styleSheets].some(s => (s.href || '').endsWith('/themes/hot-sneaks/jquery-ui.css') && s.cssRules.length > 0)");
  if (!themed) throw new Error("the theme's stylesheet was not applied");

  const rows = () => evaluate(
    "[...document.querySelectorAll('table tbody tr')].map(tr => ({cells: [...tr.cells].map(c => c.textContent)," +
    " elements: tr.querySelectorAll('td *').length, box: (r => ({x: r.x, y: r.y, w: r.width, h: r.height}))" +
    "(tr.getBoundingClientRect())}))");
  const before = await rows();
  if (JSON.stringify(before.map((r) => r.cells[0])) !== JSON.stringify(expectedNames)) {
    throw new Error(`the rows before the move are ${JSON.stringify(before.map((r) => r.cells))}`);
  }
  if (before.some((r) => r.elements !== 0 || r.cells[2] !== "data")) {
    throw new Error(`a cell holds markup or is numbered before any move: ${JSON.stringify(before)}`);
  }
  if (before.length < 3) throw new Error("the page has fewer than three rows to move");

  // Drag the third row above the first, in small steps as a hand would.
  const from = before[2].box;
  const to = before[0].box;
  const x = from.x + from.w / 2;
  const y0 = from.y + from.h / 2;
  const y1 = to.y + 1;
  const mouse = (type, y, extra = {}) => page("Input.dispatchMouseEvent", { type, x, y, button: "left", ...extra });
  await mouse("mouseMoved", y0, { button: "none" });
  await mouse("mousePressed", y0, { buttons: 1, clickCount: 1 });
  for (let i = 1; i <= 20; ++i) {
    await mouse("mouseMoved", y0 + ((y1 - y0) * i) / 20, { buttons: 1 });
    await sleep(20);
  }
  await mouse("mouseReleased", y1, { buttons: 0, clickCount: 1 });
  await waitFor("renumbering", "document.querySelector('table tbody tr td:last-child').textContent !== 'data'", 10_000);

  const after = await rows();
  const names = after.map((r) => r.cells[0]);
  const wantNames = [expectedNames[2], expectedNames[0], expectedNames[1], ...expectedNames.slice(3)];
  const numbers = after.map((r) => r.cells[2]);
  const wantNumbers = after.map((_, i) => String(i + 1));
  if (JSON.stringify(names) !== JSON.stringify(wantNames)) {
    throw new Error(`after the move the rows are ${JSON.stringify(names)}, not ${JSON.stringify(wantNames)}`);
  }
  if (JSON.stringify(numbers) !== JSON.stringify(wantNumbers)) {
    throw new Error(`after the move the third cells read ${JSON.stringify(numbers)}`);
  }
  if (refused.length) throw new Error(`the page asked the network for ${JSON.stringify(refused)}`);
  return `the third row moved to the top; the third cells read ${numbers.join(", ")}`;
}

main().then(
  (message) => {
    clearTimeout(overall);
    finish(0, message);
  },
  (e) => {
    clearTimeout(overall);
    finish(1, e.message);
  },
);
