// What the page and its tests learn of the frames: the first one on the screen (the loading bar goes
// then), the work each frame takes on the main thread, and the size of the wasm heap.
var framesSeen = 0;
var frameWork = 0;
var frameStart = 0;
var frameFirstAt = 0;
var frameLastAt = 0;

Module["preMainLoop"] = function () {
  frameStart = performance.now();
};

Module["postMainLoop"] = function () {
  var now = performance.now();
  frameWork += now - frameStart;
  if (framesSeen === 0) {
    frameFirstAt = now;
    if (Module["arFirstFrame"]) Module["arFirstFrame"]();
  }
  frameLastAt = now;
  framesSeen += 1;
};

// The frames since the last reset: how many, their mean work and their mean spacing, in ms.
Module["arFrameWork"] = function (reset) {
  var figures = {
    frames: framesSeen,
    meanWorkMs: framesSeen > 0 ? frameWork / framesSeen : 0,
    meanIntervalMs: framesSeen > 1 ? (frameLastAt - frameFirstAt) / (framesSeen - 1) : 0,
  };
  if (reset) {
    framesSeen = 0;
    frameWork = 0;
  }
  return figures;
};

Module["arHeapBytes"] = function () {
  return HEAP8.length;
};
