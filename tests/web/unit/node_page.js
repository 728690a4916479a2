// Stand-ins for the browser features the web backend's JavaScript uses, so its unit tests run
// under node: localStorage (which a test can make fail), navigator (online state, vibration,
// optional file sharing) and document with download links that record what they were given.
// Tests reach the controls and records through globalThis.salonTestPage.
(function () {
  'use strict';
  var store = new Map();
  var page = {
    failReads: false,
    failWrites: false,
    canVibrate: true,
    canShareFiles: false,
    vibrations: [],
    downloads: [],  // {name, bytes}
    shares: [],     // {name, bytes}
    reset: function () {
      store.clear();
      page.failReads = page.failWrites = page.canShareFiles = false;
      page.canVibrate = true;
      page.vibrations = [];
      page.downloads = [];
      page.shares = [];
      nav.onLine = true;
    },
    item: function (key) { return store.has(key) ? store.get(key) : null; },
    setItem: function (key, value) { store.set(key, value); }
  };
  globalThis.salonTestPage = page;

  globalThis.localStorage = {
    getItem: function (key) {
      if (page.failReads) throw new DOMException('The operation is insecure.', 'SecurityError');
      return page.item(String(key));
    },
    setItem: function (key, value) {
      if (page.failWrites) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      store.set(String(key), String(value));
    },
    removeItem: function (key) {
      if (page.failWrites) throw new DOMException('The quota has been exceeded.', 'QuotaExceededError');
      store.delete(String(key));
    }
  };

  // Blobs keep their bytes where a test can read them at once.
  function bytesOf(parts) {
    return parts && parts[0] instanceof Uint8Array ? parts[0] : new Uint8Array(0);
  }
  var blobs = new Map();
  var nextUrl = 1;
  globalThis.Blob = function (parts, options) {
    this.bytes = bytesOf(parts);
    this.type = options && options.type;
  };
  globalThis.File = function (parts, name, options) {
    this.bytes = parts[0] && parts[0].bytes ? parts[0].bytes : bytesOf(parts);
    this.name = name;
    this.type = options && options.type;
  };
  URL.createObjectURL = function (blob) {
    var url = 'blob:fake/' + nextUrl++;
    blobs.set(url, blob);
    return url;
  };
  URL.revokeObjectURL = function (url) { blobs.delete(url); };

  var nav = {
    onLine: true,
    vibrate: function (ms) {
      if (!page.canVibrate) return false;
      page.vibrations.push(ms);
      return true;
    },
    canShare: function (data) { return page.canShareFiles && !!data.files; },
    share: function (data) {
      page.shares.push({name: data.files[0].name, bytes: data.files[0].bytes});
      return Promise.resolve();
    }
  };
  Object.defineProperty(globalThis, 'navigator', {value: nav, configurable: true, writable: true});

  globalThis.document = {
    createElement: function () {
      return {
        style: {},
        click: function () {
          var blob = blobs.get(this.href);
          page.downloads.push({name: this.download, bytes: blob ? blob.bytes : new Uint8Array(0)});
        },
        remove: function () {}
      };
    },
    body: {appendChild: function () {}}
  };
})();
