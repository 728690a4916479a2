// Starts the game on the page: checks for WebGL2, loads the module and its data with a progress
// bar, routes the game's log to the console by level, registers the service worker that keeps
// the game for offline starts, and sets up the test hook.
(function () {
  'use strict';

  var loading = document.getElementById('loading');
  var bar = document.getElementById('bar');
  var progress = document.getElementById('progress');
  var message = document.getElementById('message');

  function fail(text) {
    loading.hidden = true;
    message.textContent = text;
    message.hidden = false;
  }

  // A quick look; a browser that has WebGL2 but gives the game no context is told apart by the
  // game itself (onFatal below).
  function hasWebGL2() {
    return typeof WebGL2RenderingContext !== 'undefined';
  }

  if (!hasWebGL2()) {
    fail('This browser cannot show the game: it has no WebGL2. ' +
         'A recent Chrome, Firefox or Safari can.');
    return;
  }

  // Registered once the game is up, so the worker's install finds every file the page downloaded
  // in the browser's cache instead of fetching it a second time (sw.js).
  function keepForOffline() {
    if (!('serviceWorker' in navigator) || !window.isSecureContext) return;
    navigator.serviceWorker.register('sw.js').catch(function (e) {
      console.warn('The game will not start offline: ' + e.message);
    });
  }

  // ---- loading, with progress: the module compiles while it downloads, the data package
  // downloads beside it (its script reports progress through setStatus), and the game starts as
  // soon as both are in.
  var loaded = {wasm: 0, data: 0};
  var sizes = {wasm: 0, data: 0};

  function showProgress() {
    var total = sizes.wasm && sizes.data ? sizes.wasm + sizes.data : 0;
    bar.classList.toggle('waiting', !total);
    if (total) progress.style.width = Math.min(100, 100 * (loaded.wasm + loaded.data) / total) + '%';
  }

  // The module is fetched and compiled from the start, while the scripts load.
  var compiled = fetch('nailsalon.wasm').then(function (response) {
    if (!response.ok) throw new Error('nailsalon.wasm: ' + response.status);
    // A server that compresses sends the compressed length: the bar then fills early.
    sizes.wasm = Number(response.headers.get('Content-Length')) || 0;
    var counted = response;
    if (response.body && window.TransformStream) {
      counted = new Response(response.body.pipeThrough(new TransformStream({
        transform: function (chunk, out) {
          loaded.wasm += chunk.length;
          showProgress();
          out.enqueue(chunk);
        }
      })), {headers: {'Content-Type': 'application/wasm'}});
    }
    if (WebAssembly.compileStreaming) return WebAssembly.compileStreaming(counted);
    return counted.arrayBuffer().then(function (b) { return WebAssembly.compile(b); });
  });

  function instantiateWasm(imports, done) {
    compiled.then(function (module) {
      return WebAssembly.instantiate(module, imports).then(function (instance) {
        done(instance, module);
      });
    }).catch(function (e) {
      fail('The game could not be loaded (' + e.message + '). Check the connection and reload.');
    });
    return {};
  }

  // The data package's script reports "Downloading data... (loaded/total)".
  function setStatus(text) {
    var m = /\((\d+)\/(\d+)\)/.exec(text || '');
    if (!m) return;
    loaded.data = Number(m[1]);
    sizes.data = Number(m[2]);
    showProgress();
  }

  // The game's log lines arrive on stderr as "[level] message".
  function logLine(text) {
    if (text.indexOf('[info] ') === 0) console.info(text);
    else if (text.indexOf('[warning] ') === 0) console.warn(text);
    else console.error(text);
  }

  var ready = false;
  window.Module = {
    'canvas': document.getElementById('canvas'),
    'instantiateWasm': instantiateWasm,
    'setStatus': setStatus,
    'print': function (text) { console.log(text); },
    'printErr': logLine,
    'onRuntimeInitialized': function () {
      ready = true;
      if (window.performance && performance.mark) performance.mark('salon-runtime-ready');
    },
    'onFirstFrame': function () {
      loading.hidden = true;
      keepForOffline();
    },
    'onFatal': fail,
    'onAbort': function (what) { fail('The game stopped: ' + what); }
  };

  ['nailsalon.data.js', 'nailsalon.js'].forEach(function (src) {
    var s = document.createElement('script');
    s.src = src;
    s.async = false;  // in this order: the data package first
    s.onerror = function () {
      fail('The game could not be loaded (' + src + '). Check the connection and reload.');
    };
    document.body.appendChild(s);
  });

  // ---- the test hook, for end-to-end tests and nothing else.
  function call(name, returns, types, args) {
    return window.Module.ccall(name, returns, types, args);
  }
  window.salonTest = {
    // The current scene number; -1 until the game runs.
    scene: function () { return ready ? call('salon_test_scene', 'number', [], []) : -1; },
    // Frames stepped so far.
    frames: function () { return ready ? call('salon_test_frames', 'number', [], []) : 0; },
    // The game's log lines from index `from` on: [{level, message, context}].
    log: function (from) {
      return ready ? JSON.parse(call('salon_test_log', 'string', ['number'], [from || 0])) : [];
    },
    // The rectangle {x, y, width, height} in CSS pixels of the page of the first active object
    // with this name, or null.
    rect: function (name) {
      if (!ready) return null;
      var r = JSON.parse(call('salon_test_rect', 'string', ['string'], [name]));
      if (!r) return null;
      return onPage(r);
    },
    // What the player can tell of the first active object with this name: {shown, interactable,
    // visible, rect} (visible: wholly inside what the screen shows; rect as rect() or null).
    object: function (name) {
      if (!ready) return {shown: false, interactable: false, visible: false, rect: null};
      var o = JSON.parse(call('salon_test_object', 'string', ['string'], [name]));
      o.rect = o.rect ? onPage(o.rect) : null;
      return o;
    },
    // The salon level's stage (0 start-up .. 7 finished); null until the game runs.
    stage: function () {
      if (!ready) return null;
      var v = call('salon_test_value', 'number', ['string'], ['stage']);
      return isNaN(v) ? null : v;
    }
  };
  // A rectangle from the canvas's top-left corner, in CSS pixels of the page.
  function onPage(r) {
    var box = document.getElementById('canvas').getBoundingClientRect();
    return {x: box.left + r.x, y: box.top + r.y, width: r.width, height: r.height};
  }
})();
