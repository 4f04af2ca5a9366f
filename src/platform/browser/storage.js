// The data folder in the browser: SDL's preference folder lives under /libsdl, which is kept in
// IndexedDB. It is read in before the game starts, and written back after every commit the store makes
// (StorageCommitted) and whenever the page is hidden or goes away, so progress survives a closed tab.
Module["preRun"] = [].concat(Module["preRun"] || [], function mountStorage() {
  FS.mkdir("/libsdl");
  FS.mount(IDBFS, {}, "/libsdl");
  addRunDependency("storage");
  FS.syncfs(true, function (error) {
    // A browser that keeps no storage (a private window that refuses it) still plays, without memory.
    if (error) console.warn("Stored progress could not be read: " + error);
    removeRunDependency("storage");
  });
});

var storageSyncing = false;
var storageAgain = false;
var storageScheduled = false;

function syncStorage() {
  if (storageSyncing) {
    storageAgain = true;
    return;
  }
  storageSyncing = true;
  FS.syncfs(false, function (error) {
    storageSyncing = false;
    if (error) console.warn("Progress could not be stored: " + error);
    if (storageAgain) {
      storageAgain = false;
      syncStorage();
    }
  });
}

// The commits of one frame are written together, as soon as the frame has ended (a promise's turn
// comes before any timer, which a browser may hold back for seconds).
Module["arStorageCommitted"] = function () {
  if (storageScheduled) return;
  storageScheduled = true;
  Promise.resolve().then(function () {
    storageScheduled = false;
    syncStorage();
  });
};

document.addEventListener("visibilitychange", function () {
  if (document.visibilityState === "hidden") syncStorage();
});
window.addEventListener("pagehide", syncStorage);
