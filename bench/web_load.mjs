// How the browser build loads, in Debian's Chromium as a phone, against a server that compresses
// with gzip and sends `Cache-Control: no-cache` without validators (tests/web/lib/server.mjs):
//   - the first visit: the bytes sent (gzip) and the requests of each file, the service worker's
//     install included;
//   - the first frame after navigation: the median of a few cold loads (a fresh profile each) on
//     localhost and over a link throttled to 10 Mbit/s each way with 40 ms latency;
//   - on each cold load, when the module was running, and when the first scene's pictures were
//     drawn (the page's raster record, web/README.md).
// Used by tests/web/e2e.mjs, which asserts the figures; run alone it prints them:
//   node bench/web_load.mjs --site DIR [--loads N]
import {launchPhone} from '../tests/web/lib/browser.mjs';
import {serveSite} from '../tests/web/lib/server.mjs';

export const THROTTLED = {latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8};

// Runs `expression` in the page through the DevTools protocol (no user activation).
async function evaluate(cdp, expression) {
  const r = await cdp.send('Runtime.evaluate', {expression, returnByValue: true, awaitPromise: true});
  if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
  return r.result.value;
}

async function waitFor(what, read, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  for (;;) {
    const v = await read();
    if (v) return v;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
    await new Promise((r) => setTimeout(r, 10));
  }
}

// One cold load of the site on a fresh profile; `network` throttles the link when given.
// Returns the page's times (ms after navigation) and, when `untilOffline`, waits for the
// service worker to take the page over and gives the server's request counts.
async function coldLoad(site, {network = null, untilOffline = false} = {}) {
  const server = await serveSite(site);
  const browser = await launchPhone();
  try {
    const page = browser.context.pages()[0] || (await browser.context.newPage());
    const errors = [];
    page.on('console', (m) => m.type() === 'error' && errors.push(m.text()));
    page.on('pageerror', (e) => errors.push(e.message));
    const cdp = await browser.context.newCDPSession(page);
    if (network) {
      await cdp.send('Network.enable');
      await cdp.send('Network.emulateNetworkConditions', {offline: false, ...network});
    }
    await page.goto(server.url);
    const mark = (name) => `(performance.getEntriesByName('${name}')[0] || {}).startTime`;
    const firstFrame = await waitFor('the first frame', () => evaluate(cdp, mark('salon-first-frame')));
    const times = await evaluate(cdp, `({
      runtime: ${mark('salon-runtime-ready')},
      batches: (Module.salonRaster || {batches: []}).batches})`);
    const out = {firstFrame, runtime: times.runtime, firstPictures: times.batches[0] || null, errors};
    if (untilOffline) {
      await waitFor('the service worker', () => evaluate(cdp,
          'navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller || ' +
          'navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active)))'));
      out.requests = Object.fromEntries(server.requests);
      out.bytes = server.bytesSent();
    }
    return out;
  } finally {
    await browser.close();
    await server.close().catch(() => {});
  }
}

function median(values) {
  const s = [...values].sort((a, b) => a - b);
  return s[Math.floor(s.length / 2)];
}

// {firstVisit: {bytes, requests}, localMs, throttledMs, loads: [...]} with the medians of
// `loads` cold loads each way.
export async function measureLoading(site, {loads = 5, log = console.log} = {}) {
  const firstVisit = await coldLoad(site, {untilOffline: true});
  const local = [], throttled = [];
  for (let i = 0; i < loads; i++) local.push(await coldLoad(site));
  for (let i = 0; i < loads; i++) throttled.push(await coldLoad(site, {network: THROTTLED}));
  const f = (v) => v.toFixed(0);
  const describe = (l) => `${f(l.firstFrame)} (module ${f(l.runtime)}, first pictures drawn ` +
      `${l.firstPictures ? f(l.firstPictures.end) : '-'})`;
  log(`first visit: ${(firstVisit.bytes / 1024).toFixed(0)} KB gzip sent in ` +
      `${Object.values(firstVisit.requests).reduce((a, b) => a + b, 0)} requests ` +
      `(${Object.entries(firstVisit.requests).map(([p, n]) => `${p} ${n}`).join(', ')})`);
  log(`first frame, localhost: median ${f(median(local.map((l) => l.firstFrame)))} ms of ` +
      `${local.map(describe).join(', ')}`);
  log(`first frame, 10 Mbit/s 40 ms: median ${f(median(throttled.map((l) => l.firstFrame)))} ms of ` +
      `${throttled.map(describe).join(', ')}`);
  const errors = [firstVisit, ...local, ...throttled].flatMap((l) => l.errors);
  return {
    firstVisit,
    localMs: median(local.map((l) => l.firstFrame)),
    throttledMs: median(throttled.map((l) => l.firstFrame)),
    errors,
  };
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const arg = (name) => {
    const i = process.argv.indexOf(name);
    return i > 0 ? process.argv[i + 1] : undefined;
  };
  if (!arg('--site')) {
    console.error('usage: node bench/web_load.mjs --site DIR [--loads N]');
    process.exit(2);
  }
  measureLoading(arg('--site'), {loads: Number(arg('--loads') || 5)}).catch((e) => {
    console.error(e.message);
    process.exit(1);
  });
}
