// Runs inside the game's module before main: the save folder in the browser's storage,
// sound on the first tap, and the hooks the page and its tests use.
Module.preRun = Module.preRun || [];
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

// Copies the save folder to the browser's storage; one copy at a time, the last request wins.
(function () {
  var syncing = false;
  var again = false;
  Module.saveFrozen = false;
  Module.persistStorage = function (done) {
    if (Module.storageUnavailable || Module.saveFrozen && !done) {
      if (done) done(Module.storageUnavailable || null);
      return;
    }
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.warn('save: copying to the browser storage failed: ' + error);
      if (again) {
        again = false;
        Module.persistStorage();
      }
      if (done) done(error || null);
    });
  };
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') Module.persistStorage();
  });
  window.addEventListener('pagehide', function () { Module.persistStorage(); });
})();

// Browsers start sound only after a gesture: resume SDL's audio on the first tap or key.
(function () {
  function start() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
    if (!audio || audio.state !== 'suspended') {
      ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
        window.removeEventListener(name, start, true);
      });
    }
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, start, true);
  });
})();

// The save record's store as bytes, and a store put in its place (the page reloads after).
Module.exportSave = function () {
  return FS.readFile('/save/preferences.db');
};
Module.importSave = function (bytes) {
  return new Promise(function (resolve, reject) {
    Module.saveFrozen = true;
    FS.writeFile('/save/preferences.db', bytes);
    Module.persistStorage(function (error) { error ? reject(error) : resolve(); });
  });
};
Module.widgetMap = function () {
  return JSON.parse(UTF8ToString(Module._tycoon_widget_map()));
};
