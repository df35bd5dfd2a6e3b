// Starts the game once its fonts have loaded (the layout is measured in them, so nothing is
// drawn before), and shows the page's own message, in Italian and English, instead of a blank
// page when the browser cannot run it or a file does not load; and the end of a locked game.
'use strict';
(function () {
  var failed = false;
  function fail() {
    if (failed) return;
    failed = true;
    document.getElementById('app').hidden = true;
    document.getElementById('failure').hidden = false;
  }
  // A locked game's grown-up ended it (Ctrl+Shift+Q twice, or the four corners). A page cannot
  // close itself, and a game that went on unlocked would leave the child playing with the
  // browser at hand and no sign that the lock has gone: the game stops and says so, as the
  // program ends on the desktop. Playing again loads the same address, locked again, as
  // starting the program again is.
  function ended() {
    document.getElementById('app').hidden = true;
    document.getElementById('ended').hidden = false;
    document.documentElement.dataset.ended = 'yes';
  }
  document.getElementById('again').addEventListener('click', function () { location.reload(); });

  // Whatever goes wrong is said on the page, not left as an error in the console.
  window.addEventListener('error', function (e) { e.preventDefault(); fail(); });
  window.addEventListener('unhandledrejection', function (e) { e.preventDefault(); fail(); });

  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function' ||
      !document.fonts || typeof Promise !== 'function') {
    fail();
    return;
  }

  // Every file is kept for the next visit, which then plays with no network.
  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    navigator.serviceWorker.register('sw.js').catch(function () {});
  }

  function script(src) {
    return new Promise(function (resolve, reject) {
      var s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = reject;
      document.head.appendChild(s);
    });
  }

  // The program is fetched and compiled while the fonts load (from the bytes where a server
  // does not call it WebAssembly); it starts once both are in.
  function fetched() {
    return fetch('gomblo.wasm').then(function (response) {
      if (!response.ok) throw new Error('gomblo.wasm: ' + response.status);
      return response.arrayBuffer();
    }).then(function (bytes) { return WebAssembly.compile(bytes); });
  }
  var program = WebAssembly.compileStreaming
    ? WebAssembly.compileStreaming(fetch('gomblo.wasm')).catch(fetched) : fetched();
  Promise.all([document.fonts.load('16px "Liberation Sans"'),
               document.fonts.load('bold 16px "Liberation Sans"'), script('gomblo.js'), program])
    .then(function (loaded) {
      if (!loaded[0].length || !loaded[1].length) throw new Error('fonts');
      return loaded[3];
    })
    .then(function (compiled) {
      /* global createGomblo */
      return createGomblo({
        gombloFailed: fail,
        gombloEnded: ended,
        onAbort: fail,
        print: function () {},
        printErr: function () {},
        instantiateWasm: function (imports, started) {
          WebAssembly.instantiate(compiled, imports)
            .then(function (instance) { started(instance, compiled); }, fail);
          return {};
        },
      });
    })
    .then(function () { document.documentElement.dataset.started = 'yes'; })
    .catch(fail);
})();
