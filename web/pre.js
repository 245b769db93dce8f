// The page's side of the game (runs before the game's own code, inside dicesiege.js).
//
// The save data: /profile is mounted on the browser's IndexedDB and filled from it before the game
// starts. The game asks for a copy back after every frame that wrote (dicesiegeSyncSaves); one
// copy runs at a time, and a request during a copy makes one more when it ends, so the last write
// always reaches IndexedDB. pagehide asks for one too (through the game, which may quit first).
Module['arguments'] = Module['arguments'] || ['--profile', '/profile', '--content', '/content'];
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/profile');
  FS.mount(IDBFS, {}, '/profile');
  addRunDependency('dicesiege-saves');
  var load = function () {
    FS.syncfs(true, function (err) {
      if (err) console.error('dicesiege: the saved game could not be read from the browser\'s storage: ' + err);
      removeRunDependency('dicesiege-saves');
    });
  };
  // One game at a time on the browser's profile, as on the desktop: two tabs would each keep their
  // own balance and copy it over the other's. The lock is held for as long as the page lives.
  if (typeof navigator === 'undefined' || !navigator.locks) { load(); return; }
  // A page that reloads itself takes over from its own last document, which may let go a moment
  // later: a few tries before giving up.
  var tries = 10;
  var take = function () {
    navigator.locks.request('dicesiege-profile', { ifAvailable: true }, function (lock) {
      if (!lock) {
        if (--tries > 0) { setTimeout(take, 200); return; }
        if (Module['dicesiegeFatal'])
          Module['dicesiegeFatal']('the game is already open in another tab or window of this browser; ' +
                                   'play it there, or close it and reload this page.');
        return;
      }
      load();
      return new Promise(function () {});
    });
  };
  take();
});

(function () {
  var syncing = false;
  var again = false;
  Module['dicesiegeSyncs'] = 0;
  Module['dicesiegeSyncSaves'] = function () {
    if (syncing) { again = true; return; }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      Module['dicesiegeSyncs']++;
      if (err) console.error('dicesiege: the game could not be saved in the browser\'s storage: ' + err);
      if (again) { again = false; Module['dicesiegeSyncSaves'](); }
    });
  };
  Module['dicesiegeSyncing'] = function () { return syncing || again; };
})();

if (typeof window !== 'undefined') {
  window.addEventListener('pagehide', function (event) {
    if (Module['calledRun'] && Module['_dicesiege_pagehide']) Module['_dicesiege_pagehide'](event.persisted ? 1 : 0);
  });
}

// The player's first press on the page, after which the browser lets it start sound: the events
// that browsers count as the player's own doing (a finger counts when it lifts, not when it lands).
if (typeof window !== 'undefined') {
  ['mousedown', 'pointerup', 'touchend', 'keydown', 'click'].forEach(function (type) {
    window.addEventListener(type, function () { Module['dicesiegeTouched'] = true; }, { capture: true, passive: true });
  });
}
