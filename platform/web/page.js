// Runs inside the game's module before main: the save folder in the browser's storage,
// sound on the first tap, and the hooks the page and its tests use.
Module.preRun = Module.preRun || [];

// SDL's audio calls these two, which Emscripten 3.1.6 leaves out of the module. Browsers
// start sound only after a gesture: the audio resumes on the first tap, click or key.
function dynCall(signature, pointer, args) {
  return getWasmTableEntry(pointer).apply(null, args);
}
function autoResumeAudioContext(context) {
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    document.addEventListener(name, function resume() {
      if (context.state === 'suspended') context.resume();
      document.removeEventListener(name, resume, true);
    }, true);
  });
}
Module.preRun.push(function () {
  ENV.TYCOON_ASSETS_DIR = '/assets';
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('save');
  FS.syncfs(true, function (error) {
    if (error) {
      Module.storageUnavailable = String(error);
      if (Module.onStorageUnavailable) Module.onStorageUnavailable(Module.storageUnavailable);
    }
    removeRunDependency('save');
  });
});

// Copies the save folder to the browser's storage, one copy at a time. A request made while
// a copy runs is served by one more copy after it, since the copy running may miss its change.
(function () {
  var syncing = false;
  var again = false;
  var waiting = [];
  Module.saveFrozen = false;
  function copy() {
    syncing = true;
    again = false;
    var callers = waiting;
    waiting = [];
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('save: copying to the browser storage failed: ' + error);
      callers.forEach(function (done) { done(error || null); });
      if (again) copy();
    });
  }
  Module.persistStorage = function (done) {
    if (Module.storageUnavailable || Module.saveFrozen && !done) {
      if (done) done(Module.storageUnavailable || null);
      return;
    }
    if (done) waiting.push(done);
    if (syncing) {
      again = true;
      return;
    }
    copy();
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.persistStorage();
  });
  window.addEventListener('pagehide', function () { Module.persistStorage(); });
})();

// The save record's store as bytes, and a store put in its place (the page reloads after).
Module.exportSave = function () {
  return FS.readFile('/save/preferences.db');
};
Module.importSave = function (bytes) {
  // The desktop keeps its store in WAL mode; once closed, the same file in rollback mode
  // (header bytes 18 and 19) is what this build's SQLite reads.
  if (bytes.length > 19 && bytes[18] === 2 && bytes[19] === 2) {
    bytes = bytes.slice();
    bytes[18] = bytes[19] = 1;
  }
  return new Promise(function (resolve, reject) {
    Module.saveFrozen = true;
    FS.writeFile('/save/preferences.db', bytes);
    Module.persistStorage(function (error) { error ? reject(error) : resolve(); });
  });
};
Module.widgetMap = function () {
  return JSON.parse(UTF8ToString(Module._tycoon_widget_map()));
};
