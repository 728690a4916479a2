// The frame rate of the browser build at the phone's own pixel ratio (3) and at the fallback (2),
// in Debian's Chromium as a phone: the median and 90th percentile of the animation-frame intervals
// over frames 10 to 90 after the first one, on the first screen (the page measures its own frame
// rate from frame 30 on and may fall back to 2 after frame 90, web/README.md). Headless Chromium
// draws WebGL in software, so these figures are a floor for a phone's GPU.
// Used by tests/web/e2e.mjs, which prints them; run alone:
//   node bench/web_frame_rate.mjs --site DIR
import {launchPhone} from '../tests/web/lib/browser.mjs';
import {serveSite} from '../tests/web/lib/server.mjs';

async function framesAt(url, ratio) {
  const browser = await launchPhone({deviceScaleFactor: ratio});
  const context = browser.context;
  try {
    const page = context.pages()[0] || (await context.newPage());
    await page.addInitScript(() => {
      const t = (window.__salonFrameTimes = []), w = (window.__salonFrameWidths = []);
      const tick = (now) => {
        t.push(now);
        const c = document.getElementById('canvas');
        w.push(c ? c.width + ' x ' + c.height : '');
        requestAnimationFrame(tick);
      };
      requestAnimationFrame(tick);
    });
    const cdp = await context.newCDPSession(page);
    const evaluate = async (expression) =>
      (await cdp.send('Runtime.evaluate', {expression, returnByValue: true})).result.value;
    await page.goto(url);
    const end = Date.now() + 60000;
    for (;;) {
      const r = await evaluate(`(() => {
        const first = (performance.getEntriesByName('salon-first-frame')[0] || {}).startTime;
        if (first === undefined) return null;
        const all = window.__salonFrameTimes, from = all.findIndex((x) => x > first);
        if (from < 0 || all.length < from + 91) return null;
        const d = [];
        for (let i = from + 11; i <= from + 90; i++) d.push(all[i] - all[i - 1]);
        d.sort((a, b) => a - b);
        return {median: d[40], p90: d[72], canvas: window.__salonFrameWidths[from + 90]};
      })()`);
      if (r) return r;
      if (Date.now() > end) throw new Error(`no 90 frames at ratio ${ratio}`);
      await new Promise((res) => setTimeout(res, 50));
    }
  } finally {
    await browser.close();
  }
}

// {3: {median, p90, canvas}, 2: {...}} in ms.
export async function measureFrameRate(site, {log = console.log} = {}) {
  const server = await serveSite(site);
  try {
    const out = {};
    for (const ratio of [3, 2]) {
      out[ratio] = await framesAt(server.url, ratio);
      log(`frames at ratio ${ratio} (canvas ${out[ratio].canvas}): median ` +
          `${out[ratio].median.toFixed(1)} ms, 90th percentile ${out[ratio].p90.toFixed(1)} ms`);
    }
    return out;
  } finally {
    await server.close().catch(() => {});
  }
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const i = process.argv.indexOf('--site');
  if (i < 0) {
    console.error('usage: node bench/web_frame_rate.mjs --site DIR');
    process.exit(2);
  }
  measureFrameRate(process.argv[i + 1]).catch((e) => {
    console.error(e.message);
    process.exit(1);
  });
}
