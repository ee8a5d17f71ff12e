// Runs inside the game's module before main: the save folder in the browser's storage,
// sound on the first tap, the drawing buffer's density, the time away while the page was
// hidden, and the hooks the page and its tests use.
Module.preRun = Module.preRun || [];

// The drawing buffer's density: the screen's, at most 2 device pixels per CSS pixel, and half
// a pixel lower at a time (down to 1) while frames run under 30 a second. SDL reads it
// through this function when the window opens and on every resize.
Module.pixelRatioCap = 2;
_emscripten_get_device_pixel_ratio = function () {
  return Math.max(1, Math.min(window.devicePixelRatio || 1, Module.pixelRatioCap));
};
function watchFrameRate() {
  var last = null;
  setInterval(function () {
    if (document.visibilityState !== 'visible' || !Module.firstFrameMs) {
      last = null;
      return;
    }
    var now = {frames: Module._tycoon_frames(), at: performance.now()};
    var ratio = _emscripten_get_device_pixel_ratio();
    if (last && ratio > 1 && (now.frames - last.frames) * 1000 < 30 * (now.at - last.at)) {
      Module.pixelRatioCap = Math.max(1, ratio - 0.5);
      window.dispatchEvent(new Event('resize'));
    }
    last = now;
  }, 3000);
}
Module.preRun.push(watchFrameRate);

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
    } else {
      keepStorage();
    }
    removeRunDependency('save');
  });
});

// Asks the browser not to evict the save when space runs short; a refusal only means the
// browser decides, so it is logged, not shown, unless the storage is a private window's.
function keepStorage() {
  if (!navigator.storage || !navigator.storage.persist) return;
  navigator.storage.persist().then(function (kept) {
    Module.storagePersisted = kept;
    console.log(kept ? 'save: the browser keeps the save until its storage is cleared'
                     : 'save: the browser may evict the save when it needs space');
    if (!kept) checkPrivateWindow();
  }, function () { Module.storagePersisted = false; });
}

// A private window keeps its storage in memory and ends it with the window: its quota is
// bounded by memory (at most twice the script heap, 1 GiB where the browser does not say),
// where a kept store gets a share of the disk. Said once a tab.
function checkPrivateWindow() {
  if (!navigator.storage.estimate) return;
  navigator.storage.estimate().then(function (estimate) {
    var heap = window.performance && performance.memory && performance.memory.jsHeapSizeLimit;
    var memoryBound = heap ? 2 * heap : Math.pow(2, 30);
    if (!(estimate.quota > 0) || estimate.quota >= memoryBound) return;
    Module.storageEphemeral = true;
    console.warn('save: the storage looks like a private window\'s (' +
                 Math.round(estimate.quota / Math.pow(2, 20)) + ' MiB): it ends with the window');
    if (sessionStorage.getItem('tycoon-private-said')) return;
    sessionStorage.setItem('tycoon-private-said', '1');
    if (Module.onStorageEphemeral) Module.onStorageEphemeral();
  }, function () {});
}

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
  // Hidden, the page runs no frames: the game saves as the time away starts, and pays it
  // when the page shows again.
  document.addEventListener('visibilitychange', function () {
    var hidden = document.visibilityState === 'hidden';
    if (Module.firstFrameMs) Module._tycoon_page_hidden(hidden ? 1 : 0);
    if (hidden) Module.persistStorage();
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
