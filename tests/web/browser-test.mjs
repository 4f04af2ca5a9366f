// The browser build played in a real headless Chromium, driven over the DevTools protocol: a first
// start through the privacy prompt by a touch, the menus with the demo remote document (served here),
// level 1 won by the timing bot, the win kept after a reload, a win kept when the tab is closed a
// second after it, a phone in portrait and in landscape, a screenshot that shows a drawn scene, and no errors on
// the console. Prints the budget figures (first frame, race frame, heap) at the end.
//
//   node --experimental-websocket tests/web/browser-test.mjs BUILD_DIR [--shots DIR] [--figures FILE]
//        [--keep-going] [--only WORDS]
// AR_WEB_PROBE=SCRIPT runs only that script in one tab (AR_WEB_PROBE_OPTIONS: more address options as
// JSON; AR_WEB_PROBE_LINE: waits for an output line holding it; AR_WEB_PROBE_MS: then this long;
// AR_WEB_PROBE_EVAL: prints what this expression gives in the page), then its state and a screenshot.
import { spawn } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import zlib from "node:zlib";
import { fileURLToPath } from "node:url";

import { serveDemoSite, servePage } from "../../scripts/web-serve.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const source = path.resolve(here, "..", "..");
const buildDir = path.resolve(process.argv[2] || path.join(source, "build-web"));
const shotsDir = argValue("--shots") || path.join(buildDir, "shots");
const kTimeoutMs = Number(process.env.AR_WEB_TIMEOUT_MS || 240_000);

function argValue(name) {
  const at = process.argv.indexOf(name);
  return at > 0 ? process.argv[at + 1] : null;
}

if (typeof WebSocket === "undefined") {
  console.error("This node has no WebSocket: run it with --experimental-websocket (node 20) or node 22");
  process.exit(2);
}

// ---- servers: the page (with this folder's scripts) and the demo remote site, on ports of their own ----
const remoteRequests = [];
const page = await servePage(buildDir, 0, here);
const remote = await serveDemoSite(0, remoteRequests);
const pageUrl = `http://127.0.0.1:${page.address().port}/index.html`;
const remoteDocument = `http://127.0.0.1:${remote.address().port}/AdsetupXML.xml`;

// ---- Chromium and a small DevTools protocol client ----
const profile = fs.mkdtempSync(path.join(os.tmpdir(), "animal-race-chromium-"));
const chromiumPath = process.env.CHROMIUM || "chromium";
const flags = [
  "--headless=new", "--remote-debugging-port=0", `--user-data-dir=${profile}`, "--no-first-run",
  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--disable-quic",
  "--disable-default-apps", "--mute-audio", "--window-size=1280,720", "about:blank",
];
// Chromium refuses to run as root with its sandbox; users are never root.
if (process.getuid?.() === 0) flags.unshift("--no-sandbox");
const chromium = spawn(chromiumPath, flags, { stdio: ["ignore", "ignore", "pipe"] });
let chromiumLog = "";
chromium.stderr.on("data", (chunk) => { chromiumLog += chunk; });

async function devToolsAddress() {
  const file = path.join(profile, "DevToolsActivePort");
  for (let i = 0; i < 300; ++i) {
    if (fs.existsSync(file)) {
      const [port, target] = fs.readFileSync(file, "utf8").split("\n");
      if (target) return `ws://127.0.0.1:${port}${target}`;
    }
    await sleep(100);
  }
  throw new Error("Chromium did not start:\n" + chromiumLog.slice(-2000));
}

function sleep(ms) { return new Promise((resolve) => setTimeout(resolve, ms)); }

class DevTools {
  constructor(socket) {
    this.socket = socket;
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    socket.addEventListener("message", (event) => {
      const message = JSON.parse(event.data);
      if (message.id && this.waiting.has(message.id)) {
        const { resolve, reject, method } = this.waiting.get(message.id);
        this.waiting.delete(message.id);
        if (message.error) reject(new Error(`${method}: ${message.error.message}`));
        else resolve(message.result);
      } else if (message.method) {
        for (const listener of this.listeners) listener(message);
      }
    });
  }
  static async connect(address) {
    const socket = new WebSocket(address);
    await new Promise((resolve, reject) => {
      socket.addEventListener("open", resolve, { once: true });
      socket.addEventListener("error", () => reject(new Error("cannot reach DevTools at " + address)), { once: true });
    });
    return new DevTools(socket);
  }
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    this.socket.send(JSON.stringify({ id, method, params, sessionId }));
    return new Promise((resolve, reject) => this.waiting.set(id, { resolve, reject, method }));
  }
  on(listener) { this.listeners.push(listener); }
}

const devtools = await DevTools.connect(await devToolsAddress());

// One tab: its console, the game's output lines, and helpers to drive it.
class Tab {
  static async open(name, viewport) {
    const { targetId } = await devtools.send("Target.createTarget", { url: "about:blank" });
    const { sessionId } = await devtools.send("Target.attachToTarget", { targetId, flatten: true });
    const tab = new Tab(name, targetId, sessionId);
    await tab.send("Page.enable");
    await tab.send("Runtime.enable");
    await tab.send("Log.enable");
    await tab.setViewport(viewport);
    return tab;
  }
  constructor(name, targetId, sessionId) {
    this.name = name;
    this.targetId = targetId;
    this.sessionId = sessionId;
    this.lines = [];
    this.errors = [];
    this.watchers = [];
    devtools.on((message) => {
      if (message.sessionId !== this.sessionId) return;
      if (message.method === "Runtime.consoleAPICalled") {
        const text = message.params.args.map((arg) => arg.value ?? arg.description ?? "").join(" ");
        if (message.params.type === "error" || message.params.type === "assert") this.errors.push("console: " + text);
        for (const line of text.split("\n")) this.line(line);
      } else if (message.method === "Runtime.exceptionThrown") {
        const details = message.params.exceptionDetails;
        this.errors.push("exception: " + (details.exception?.description || details.text));
      } else if (message.method === "Log.entryAdded" && message.params.entry.level === "error") {
        this.errors.push("log: " + message.params.entry.text + " " + (message.params.entry.url || ""));
      }
    });
  }
  line(text) {
    this.lines.push(text);
    for (const watcher of [...this.watchers]) watcher(text);
  }
  send(method, params = {}) { return devtools.send(method, params, this.sessionId); }
  async setViewport({ width, height, scale = 1, mobile = false }) {
    await this.send("Emulation.setDeviceMetricsOverride", {
      width, height, deviceScaleFactor: scale, mobile,
      screenOrientation: width >= height
        ? { type: "landscapePrimary", angle: 90 }
        : { type: "portraitPrimary", angle: 0 },
    });
    await this.send("Emulation.setTouchEmulationEnabled", { enabled: mobile, maxTouchPoints: mobile ? 5 : 1 });
  }
  async evaluate(expression) {
    const { result, exceptionDetails } =
      await this.send("Runtime.evaluate", { expression, returnByValue: true, awaitPromise: true });
    if (exceptionDetails) throw new Error(`${this.name}: ${expression}: ${exceptionDetails.text}`);
    return result.value;
  }
  navigate(query) { return this.send("Page.navigate", { url: pageUrl + "?" + new URLSearchParams(query) }); }
  // Resolves with the first output line `test` accepts, from now on or already printed.
  waitForLine(test, what, timeoutMs = kTimeoutMs) {
    const seen = this.lines.find(test);
    if (seen !== undefined) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const failure = () => new Error(`${this.name}: no ${what} within ${timeoutMs / 1000} s; last lines:\n`
        + this.lines.slice(-15).join("\n") + "\nerrors:\n" + this.errors.join("\n"));
      const timer = setTimeout(() => reject(failure()), timeoutMs);
      const watcher = (text) => {
        if (!test(text)) return;
        clearTimeout(timer);
        this.watchers.splice(this.watchers.indexOf(watcher), 1);
        resolve(text);
      };
      this.watchers.push(watcher);
    });
  }
  // The game's script has ended: its exit status, as the page learnt it.
  async exitStatus(timeoutMs = kTimeoutMs) {
    for (const began = Date.now(); Date.now() - began < timeoutMs; await sleep(100)) {
      const status = await this.evaluate("window.arExitStatus");
      if (status !== undefined && status !== null) return status;
    }
    throw new Error(`${this.name}: the game did not end within ${timeoutMs / 1000} s; last lines:\n`
      + this.lines.slice(-20).join("\n"));
  }
  async expectSucceeded() {
    const status = await this.exitStatus();
    if (status !== 0) {
      throw new Error(`${this.name}: the script ended with status ${status}:\n` + this.lines.slice(-20).join("\n"));
    }
  }
  // A real touch (pressed, held briefly, lifted) at a place the game printed with `locate`.
  async touch(located) {
    const box = await this.evaluate(`(() => { const r = document.getElementById("canvas").getBoundingClientRect();
      return { left: r.left, top: r.top, width: r.width, height: r.height }; })()`);
    const x = box.left + (located.x * box.width) / located.screen[0];
    const y = box.top + (located.y * box.height) / located.screen[1];
    await this.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: [{ x, y, id: 1 }] });
    await sleep(80);
    await this.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
  }
  async locate(name) {
    const isLocation = (text) => text.startsWith('{"locate":') && JSON.parse(text).locate === name;
    const line = await this.waitForLine(isLocation, `locate ${name}`);
    return JSON.parse(line);
  }
  async screenshot(file) {
    const { data } = await this.send("Page.captureScreenshot", { format: "png" });
    fs.mkdirSync(shotsDir, { recursive: true });
    const bytes = Buffer.from(data, "base64");
    fs.writeFileSync(path.join(shotsDir, file), bytes);
    return decodePng(bytes);
  }
  close() { return devtools.send("Target.closeTarget", { targetId: this.targetId }); }
}

// ---- a PNG reader for the screenshots (8-bit RGB or RGBA, as Chromium writes them) ----
function decodePng(bytes) {
  let at = 8;
  let width = 0, height = 0, channels = 0;
  const data = [];
  while (at < bytes.length) {
    const length = bytes.readUInt32BE(at);
    const type = bytes.toString("latin1", at + 4, at + 8);
    const body = bytes.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels) throw new Error("unexpected PNG format");
    } else if (type === "IDAT") {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; ++y) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; ++x) {
      const left = x >= channels ? pixels[y * stride + x - channels] : 0;
      const up = y > 0 ? pixels[(y - 1) * stride + x] : 0;
      const upLeft = y > 0 && x >= channels ? pixels[(y - 1) * stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += left;
      else if (filter === 2) value += up;
      else if (filter === 3) value += (left + up) >> 1;
      else if (filter === 4) {
        const p = left + up - upLeft;
        const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - upLeft);
        value += pa <= pb && pa <= pc ? left : pb <= pc ? up : upLeft;
      }
      pixels[y * stride + x] = value & 0xff;
    }
  }
  return { width, height, channels, pixels };
}

// A drawn scene has many colours spread over the whole picture, not a blank or one-colour canvas.
function expectDrawnScene(image, what) {
  const colours = new Set();
  const rows = new Set();
  for (let y = 0; y < image.height; y += 4) {
    for (let x = 0; x < image.width; x += 4) {
      const i = (y * image.width + x) * image.channels;
      const colour = (image.pixels[i] >> 3) << 10 | (image.pixels[i + 1] >> 3) << 5 | image.pixels[i + 2] >> 3;
      if (!colours.has(colour)) rows.add(Math.floor((y / image.height) * 10));
      colours.add(colour);
    }
  }
  if (colours.size < 64 || rows.size < 5)
    throw new Error(`${what}: the screenshot shows no drawn scene `
      + `(${colours.size} colours over ${rows.size} tenths of its height)`);
}

// ---- the play-through ----
const desktop = { width: 1280, height: 720 };
const phoneLandscape = { width: 844, height: 390, scale: 3, mobile: true };
const phonePortrait = { width: 390, height: 844, scale: 3, mobile: true };
const figures = {};
const results = [];
const openTabs = [];

async function step(name, run) {
  // --only WORDS runs the steps whose names hold them (a later step may need an earlier one's progress).
  if (argValue("--only") && !name.includes(argValue("--only"))) return;
  const began = Date.now();
  try {
    await run();
    results.push({ name, ok: true });
    console.log(`ok    ${name} (${((Date.now() - began) / 1000).toFixed(1)} s)`);
  } catch (error) {
    results.push({ name, ok: false });
    console.log(`FAIL  ${name}: ${error.message}`);
    if (!process.argv.includes("--keep-going")) throw error;
  }
}

async function openTab(name, viewport) {
  const tab = await Tab.open(name, viewport);
  openTabs.push(tab);
  return tab;
}

function expectNoErrors(tab) {
  if (tab.errors.length > 0) throw new Error(`${tab.name}: errors on the console:\n  ` + tab.errors.join("\n  "));
}

async function main() {
  const options = { "remote-config": remoteDocument, seed: "3" };
  await step("first start: the privacy prompt accepted by a touch", async () => {
    const tab = await openTab("first start", phoneLandscape);
    await tab.navigate({ ...options, script: "scripts/first-start.txt" });
    const button = await tab.locate("AcceptPrivacyButton");
    figures.firstFrameMs = await tab.evaluate(`performance.getEntriesByName("first-frame")[0]?.startTime`);
    expectDrawnScene(await tab.screenshot("privacy-phone.png"), "the privacy prompt");
    await tab.touch(button);
    await tab.expectSucceeded();
    expectNoErrors(tab);
    await tab.close();
  });

  await step("menus with the demo document, level 1 won by the timing bot", async () => {
    const tab = await openTab("level 1", desktop);
    await tab.navigate({ ...options, script: "scripts/level-one.txt" });
    // The race begins: the frames are counted from here.
    const isRaceDump = (text) => text.startsWith('{"ads"') && text.includes('"scene":"InGame"');
    await tab.waitForLine(isRaceDump, "the race's first dump");
    await tab.evaluate("Module.arFrameWork(true)");
    await sleep(3000);
    expectDrawnScene(await tab.screenshot("race-desktop.png"), "the race");
    await tab.expectSucceeded();
    figures.raceFrame = await tab.evaluate("Module.arFrameWork(false)");
    figures.heapBytes = await tab.evaluate("Module.arHeapBytes()");
    const requested = new Set(remoteRequests);
    for (const file of ["/AdsetupXML.xml", "/menuAd.png"])
      if (!requested.has(file)) throw new Error(`the demo site's ${file} was never fetched`);
    expectNoErrors(tab);
    await tab.close();
  });

  await step("the win is kept after a reload", async () => {
    const tab = await openTab("reload", desktop);
    await tab.navigate({ ...options, script: "scripts/level-one-kept.txt" });
    await tab.expectSucceeded();
    await tab.send("Page.reload");
    await sleep(200);
    await tab.evaluate("delete window.arExitStatus");
    await tab.expectSucceeded();
    expectNoErrors(tab);
    await tab.close();
  });

  await step("a win is kept when the tab is closed a second after it", async () => {
    const tab = await openTab("closed after the win", desktop);
    // A family of its own, so the step finds its level locked before the win whatever ran before it.
    await tab.navigate({ ...options, race: "african:1:1", "script-text": "autoplay on\nawait result 200\n"
      + "expect /race/result/title \"You Won\"\ndump\nwait 30\nquit\n" });
    await tab.waitForLine((text) => text.startsWith('{"ads"') && text.includes('"You Won"'), "the won race's dump");
    await sleep(1000);
    await tab.close();
    const next = await openTab("after the closed tab", desktop);
    await next.navigate({ ...options, "script-text": "wait 1\nexpect /store/africanLevelLocked 2\nquit\n" });
    await next.expectSucceeded();
    expectNoErrors(next);
    await next.close();
  });

  await step("a phone in portrait is asked to turn, in landscape plays by touch", async () => {
    const tab = await openTab("phone", phonePortrait);
    await tab.navigate({ ...options, "script-text": "wait 8\nexpect /scene \"MenuScene\"\n"
      + "click CloseMenuAdButton\nwait 0.6\nlocate PlayButton\nwait 4\nexpect /menu/chooser true\n"
      + "dump\nwait 5\nquit\n" });
    await tab.waitForLine(() => true, "any output", 60_000).catch(() => {});
    const turn = await tab.evaluate(`getComputedStyle(document.getElementById("turn")).display`);
    if (turn === "none") throw new Error("the portrait phone does not show \"Turn your phone\"");
    await tab.screenshot("portrait-phone.png");
    await tab.setViewport(phoneLandscape);
    const play = await tab.locate("PlayButton");
    await tab.touch(play);
    // The chooser is on the screen once the script has seen it (or the run has ended, having not).
    const isDump = (text) => text.startsWith('{"ads"');
    await Promise.race([tab.waitForLine(isDump, "the chooser's dump"), tab.exitStatus()]);
    expectDrawnScene(await tab.screenshot("chooser-phone.png"), "the family chooser");
    await tab.expectSucceeded();
    expectNoErrors(tab);
    await tab.close();
  });
}

let failed = false;
try {
  await main();
} catch (error) {
  failed = true;
  if (!results.some((result) => !result.ok)) console.log(`FAIL  ${error.stack || error}`);
} finally {
  chromium.kill();
  await new Promise((resolve) => chromium.exitCode !== null ? resolve() : chromium.once("exit", resolve));
  page.close();
  remote.close();
  fs.rmSync(profile, { recursive: true, force: true, maxRetries: 5 });
}
const passed = results.filter((r) => r.ok).length;
if (argValue("--figures")) fs.writeFileSync(argValue("--figures"), JSON.stringify(figures));
console.log(`first frame: ${figures.firstFrameMs?.toFixed?.(0)} ms after navigation (budget 2000 ms)`);
if (figures.raceFrame) {
  const frame = figures.raceFrame;
  console.log(`race frame work: ${frame.meanWorkMs.toFixed(2)} ms on average over ${frame.frames} frames`
    + ` (budget 8 ms), a frame every ${frame.meanIntervalMs.toFixed(1)} ms`);
}
if (figures.heapBytes) {
  console.log(`wasm heap: ${(figures.heapBytes / 1048576).toFixed(1)} MB after a race (budget 64 MB)`);
}
console.log(`${passed} passed, ${results.length - passed} failed`);
process.exit(failed || passed !== results.length ? 1 : 0);
