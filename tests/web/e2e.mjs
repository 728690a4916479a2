// The browser build, end to end, in Debian's Chromium as a phone (390 × 844, ratio 3, touch):
//   1. the download: the whole of each site (wasm, js, data and the page) gzip-compressed, at
//      most 3 MB;
//   2. the web backend on its check page (tests/web/fixture): touches and drags at the hook's
//      rectangles, audio unlocked by the first touch, photo downloads, settings across a reload,
//      back gesture, quit, hidden page, WebGL context loss, resize, offline start;
//   3. the game on its own page: the first frame's time, then the road of the autoplay by
//      touches and drags, the phone turned to landscape mid-hand and back, its two photos
//      downloaded, and the settings across a reload.
// No console error or page error may appear on either page.
//
//   node e2e.mjs --site DIR --fixture DIR [--only backend|game]
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import {BACKEND_STEPS} from './lib/backend_steps.mjs';
import {launchPhone} from './lib/browser.mjs';
import {runSteps} from './lib/checks.mjs';
import {GamePage} from './lib/game.mjs';
import {ROAD_STEPS} from './lib/road_steps.mjs';
import {serveSite} from './lib/server.mjs';

const MAX_GZIP_BYTES = 3 * 1024 * 1024;

function option(name) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
}

function siteFiles(dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, {withFileTypes: true})) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...siteFiles(p));
    else out.push(p);
  }
  return out;
}

function measureDownload(dir) {
  let total = 0;
  const parts = [];
  for (const f of siteFiles(dir)) {
    const gz = zlib.gzipSync(fs.readFileSync(f), {level: 9}).length;
    total += gz;
    parts.push(`${path.relative(dir, f)} ${(gz / 1024).toFixed(0)} KB`);
  }
  console.log(`download of ${dir}: ${(total / 1024 / 1024).toFixed(2)} MB gzip (${parts.join(', ')})`);
  if (total > MAX_GZIP_BYTES) throw new Error(`the download is over 3 MB gzip-compressed`);
  return total;
}

async function onPage(dir, title, steps) {
  const server = await serveSite(dir);
  const browser = await launchPhone();
  try {
    const game = await GamePage.open(browser.context, server.url);
    const firstFrame = await game.firstFrameMs();
    console.log(`${title}: first frame ${firstFrame.toFixed(0)} ms after navigation (cold profile)`);
    await runSteps(title, steps, {game, server});
    if (game.errors.length) throw new Error(`${title}: errors on the page:\n  ${game.errors.join('\n  ')}`);
  } finally {
    await browser.close();
    await server.close().catch(() => {});
  }
}

async function main() {
  const site = option('--site');
  const fixture = option('--fixture');
  const only = option('--only');
  if (!site || !fixture) throw new Error('usage: node e2e.mjs --site DIR --fixture DIR [--only backend|game]');
  measureDownload(site);
  if (only !== 'game') await onPage(fixture, 'backend', BACKEND_STEPS);
  if (only !== 'backend') await onPage(site, 'game', ROAD_STEPS);
  console.log('web end-to-end: passed');
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
