// Serves the browser build and the demo remote site on loopback: the page from a build folder, and
// assets/remote with the CORS header the page needs to read it, its document's addresses moved to
// where it is served. Run directly it serves both and prints the page's address:
//   node scripts/web-serve.mjs BUILD_DIR [PORT]      (the demo site on PORT + 1)
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import { fileURLToPath } from "node:url";

const source = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..");
const kTypes = {
  ".html": "text/html", ".js": "text/javascript", ".mjs": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".svg": "image/svg+xml",
  ".webmanifest": "application/manifest+json", ".txt": "text/plain", ".png": "image/png", ".xml": "text/xml",
};
// Where the document says its pictures are, as scripts/run serves the demo site.
const kDemoSite = "http://127.0.0.1:8765/";

function listen(port, handler) {
  return new Promise((resolve, reject) => {
    const server = http.createServer(handler);
    server.once("error", reject);
    server.listen(port, "127.0.0.1", () => resolve(server));
  });
}

// Inside `root` only; null for anything outside it.
function fileUnder(root, urlPath) {
  const file = path.normalize(path.join(root, decodeURIComponent(urlPath)));
  return file.startsWith(root + path.sep) ? file : null;
}

function sendFile(response, file, headers = {}, rewrite = null) {
  if (!file) {
    response.writeHead(404, headers);
    response.end();
    return;
  }
  fs.readFile(file, (error, bytes) => {
    if (error) {
      response.writeHead(404, headers);
      response.end();
      return;
    }
    const body = rewrite ? Buffer.from(rewrite(bytes.toString("utf8"))) : bytes;
    response.writeHead(200, {
      "Content-Type": kTypes[path.extname(file)] || "application/octet-stream",
      "Content-Length": body.length, "Cache-Control": "no-cache", ...headers,
    });
    response.end(body);
  });
}

// The page from `buildDir`; `/scripts/NAME` from `scriptsDir` when given (play-through scripts).
export function servePage(buildDir, port = 0, scriptsDir = null) {
  const root = path.resolve(buildDir);
  return listen(port, (request, response) => {
    const urlPath = new URL(request.url, "http://page").pathname;
    if (scriptsDir && urlPath.startsWith("/scripts/"))
      return sendFile(response, fileUnder(path.resolve(scriptsDir), urlPath.slice("/scripts".length)));
    sendFile(response, fileUnder(root, urlPath === "/" ? "/index.html" : urlPath));
  });
}

// The demo remote site; `requests` collects the paths asked for.
export function serveDemoSite(port = 0, requests = []) {
  const root = path.join(source, "assets", "remote");
  let server = null;
  const started = listen(port, (request, response) => {
    const urlPath = new URL(request.url, "http://site").pathname;
    requests.push(urlPath);
    const site = `http://127.0.0.1:${server.address().port}/`;
    const moved = (text) => text.replaceAll(kDemoSite, site);
    // The configuration host must allow other origins (the game's page) to read its answers.
    const file = fileUnder(root, urlPath);
    sendFile(response, file, { "Access-Control-Allow-Origin": "*" }, file?.endsWith(".xml") ? moved : null);
  });
  return started.then((listening) => (server = listening));
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const port = Number(process.argv[3] || 8780);
  const page = await servePage(process.argv[2] || path.join(source, "build-web"), port);
  const site = await serveDemoSite(port + 1);
  const documentUrl = `http://127.0.0.1:${site.address().port}/AdsetupXML.xml`;
  const address = `http://127.0.0.1:${page.address().port}/index.html`;
  console.log(`The game: ${address}?remote-config=${encodeURIComponent(documentUrl)}`);
  console.log("(Ctrl+C stops the servers)");
}
