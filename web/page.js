// The page around the game: downloads it behind a loading bar, hands it the address's options as its
// command line, lends it the browser's back button as the back key, and installs the offline copy.
//
// Address options, as the desktop's command line has them: ?seed=N, ?race=FAMILY:ANIMAL:LEVEL,
// ?ads=NETWORKS, ?remote-config=URL, ?verbose; ?script=FILE runs an automation script served beside the
// page, ?script-text=TEXT one written into the address (lines separated by newlines, %0A).
(function () {
  "use strict";

  var params = new URLSearchParams(location.search);
  var fill = document.getElementById("loading-fill");
  var loading = document.getElementById("loading");
  var loadingText = document.getElementById("loading-text");

  function commandLine() {
    var args = [];
    ["seed", "race", "ads", "remote-config"].forEach(function (name) {
      if (params.has(name)) args.push("--" + name, params.get(name));
    });
    if (params.has("verbose")) args.push("--verbose");
    return args;
  }

  // A script from this site only: the address must not make the game fetch from anywhere else.
  function scriptText() {
    if (params.has("script-text")) return Promise.resolve(params.get("script-text"));
    if (!params.has("script")) return Promise.resolve(null);
    var address = new URL(params.get("script"), location.href);
    if (address.origin !== location.origin) return Promise.reject(new Error("a script must come from this site"));
    return fetch(address).then(function (response) {
      if (!response.ok) throw new Error("the script " + address.pathname + " answered " + response.status);
      return response.text();
    });
  }

  // Downloads with progress; the bar shows the bytes of every file together.
  var progress = { loaded: {}, total: {} };
  function showProgress() {
    var loaded = 0, total = 0;
    Object.keys(progress.total).forEach(function (name) {
      loaded += progress.loaded[name] || 0;
      total += progress.total[name];
    });
    var percent = total > 0 ? Math.min(100, Math.round((loaded / total) * 100)) : 0;
    fill.style.width = percent + "%";
    loading.setAttribute("aria-valuenow", String(percent));
    loadingText.textContent = "Loading… " + percent + "%";
  }
  function download(name) {
    return fetch(name).then(function (response) {
      if (!response.ok) throw new Error(name + " answered " + response.status);
      progress.total[name] = Number(response.headers.get("Content-Length")) || 0;
      if (!response.body || !progress.total[name]) return response.arrayBuffer();
      var reader = response.body.getReader();
      var parts = [];
      var received = 0;
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var whole = new Uint8Array(received);
            var at = 0;
            parts.forEach(function (part) { whole.set(part, at); at += part.length; });
            return whole.buffer;
          }
          parts.push(step.value);
          received += step.value.length;
          progress.loaded[name] = received;
          showProgress();
          return pump();
        });
      }
      return pump();
    });
  }

  function showEnd(text) {
    var ended = document.getElementById("ended");
    document.getElementById("ended-text").textContent = text;
    ended.hidden = false;
    loading.classList.add("done");
  }

  // The browser's back button (or a phone's back gesture) is the game's back key: the page keeps one
  // history entry of its own to go back from, and puts it back each time.
  function pressBack() {
    ["keydown", "keyup"].forEach(function (type) {
      var event = new KeyboardEvent(type, { key: "Escape", code: "Escape", bubbles: true, cancelable: true });
      // SDL reads the legacy key code, which a made event cannot be given otherwise.
      Object.defineProperty(event, "keyCode", { get: function () { return 27; } });
      Object.defineProperty(event, "which", { get: function () { return 27; } });
      window.dispatchEvent(event);
    });
  }
  history.pushState({ game: true }, "");
  window.addEventListener("popstate", function () {
    pressBack();
    history.pushState({ game: true }, "");
  });

  Promise.all([download("animal-race.wasm"), download("animal-race.data"), scriptText()])
    .then(function (parts) {
      var args = commandLine();
      window.Module = {
        canvas: document.getElementById("canvas"),
        arguments: args,
        wasmBinary: parts[0],
        getPreloadedPackage: function () { return parts[1]; },
        arScript: parts[2],
        // The first frame is on the screen: the loading bar goes.
        arFirstFrame: function () {
          if (performance.getEntriesByName("first-frame").length > 0) return;
          loading.classList.add("done");
          performance.mark("first-frame");
        },
        // The run is over (the player quit, or a script ended): what the desktop's exit status would be.
        onExit: function (status) {
          window.arExitStatus = status;
          showEnd(status === 0 ? "The game has ended." : "The game has ended (status " + status + ").");
        },
        onAbort: function (what) { showEnd("The game stopped: " + what); },
      };
      var game = document.createElement("script");
      game.src = "animal-race.js";
      game.onerror = function () { showEnd("The game could not be loaded."); };
      document.body.appendChild(game);
    })
    .catch(function (error) {
      loadingText.textContent = "The game could not be loaded: " + error.message;
    });

  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js").catch(function (error) {
      console.warn("Offline play is not available: " + error.message);
    });
  }
})();
