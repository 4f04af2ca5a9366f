// An automation script handed over by the page (?script=, ?script-text=) becomes a file the game's
// --script option reads, as on the desktop.
Module["preRun"] = [].concat(Module["preRun"] || [], function writeScript() {
  var text = Module["arScript"];
  if (typeof text !== "string") return;
  FS.writeFile("/page-script.txt", text);
  // The runtime took the arguments' array before this runs: they are added to that same array.
  Module["arguments"].push("--script", "/page-script.txt");
});
