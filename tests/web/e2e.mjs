// The browser build, end to end, in Debian's Chromium as a phone (390 × 844, ratio 3, touch):
//   1. loading (bench/web_load.mjs), and the frame rate at ratio 3 and 2 (bench/web_frame_rate.mjs,
//      printed only): the first visit at most 0.6 MB gzip with each file fetched
//      once from a no-cache server, the service worker's install included; the first frame after
//      navigation (median of cold loads) at most 400 ms on localhost and 1.0 s over a 10 Mbit/s
//      link with 40 ms latency;
//   2. the web backend on its check page (tests/web/fixture): touches and drags at the hook's
//      rectangles, audio unlocked by the first touch, photo downloads, settings across a reload,
//      back gesture, quit, hidden page, WebGL context loss, resize, offline start;
//   3. the game on its own page: the first frame's time, then the road of the autoplay by
//      touches and drags, the phone turned to landscape mid-hand and back, its two photos
//      downloaded, and the settings across a reload; the finger scene's pictures all drawn
//      before it shows with no frame over 20 ms meanwhile; the page's picture at each checkpoint
//      against the desktop autoplay's screenshot of it; then every picture the page draws from
//      SVG against the desktop build's PNG of it (tests/web/lib/art_steps.mjs).
// No console error or page error may appear on either page.
//
// Timing bounds are asserted as stated with --strict-timing; without it (a shared CI machine)
// the figures are printed against the goals and asserted with a guard of 2.5 times the bound.
// Bytes and fetch counts are always asserted as stated.
//
//   node e2e.mjs --site DIR --fixture DIR --desktop-art DIR [--desktop-shots DIR]
//                [--only backend|game] [--loads N] [--strict-timing]
// --desktop-art: the desktop build's PNGs of the art; --desktop-shots: the desktop autoplay's
// screenshots at 390 × 844, which the page's picture at each checkpoint of the road is compared
// with (tests/web/lib/art_steps.mjs).
import fs from 'node:fs';
import path from 'node:path';
import {fileURLToPath} from 'node:url';
import zlib from 'node:zlib';
import {measureFrameRate} from '../../bench/web_frame_rate.mjs';
import {measureLoading} from '../../bench/web_load.mjs';
import {artMatchesTheDesktop, fingerScenePictures, resolutionReport, scenesMatchTheDesktop,
  withSceneComparison} from './lib/art_steps.mjs';
import {assert} from './lib/checks.mjs';
import {BACKEND_STEPS} from './lib/backend_steps.mjs';
import {launchPhone} from './lib/browser.mjs';
import {runSteps} from './lib/checks.mjs';
import {GamePage} from './lib/game.mjs';
import {ROAD_STEPS} from './lib/road_steps.mjs';
import {serveSite} from './lib/server.mjs';

const MAX_FIRST_VISIT_BYTES = 600 * 1000;
const MAX_FIRST_FRAME_MS = 400;
const MAX_THROTTLED_FIRST_FRAME_MS = 1000;
const TIMING_GUARD = 2.5;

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
  console.log(`site ${dir}: ${(total / 1024).toFixed(0)} KB gzip (${parts.join(', ')})`);
}

// A time against its goal: asserted at the goal when strict, else at the guard.
function checkTime(what, ms, goal, strict) {
  const met = ms <= goal ? 'within' : 'OVER';
  console.log(`${what}: ${ms.toFixed(0)} ms, ${met} the ${goal} ms goal`);
  const bound = strict ? goal : TIMING_GUARD * goal;
  assert(ms <= bound, `${what} took ${ms.toFixed(0)} ms (at most ${bound})`);
}

async function checkLoading(site, loads, strict) {
  const m = await measureLoading(site, {loads});
  assert(!m.errors.length, `errors while loading:\n  ${m.errors.join('\n  ')}`);
  assert(m.firstVisit.bytes <= MAX_FIRST_VISIT_BYTES,
      `the first visit sent ${m.firstVisit.bytes} bytes (at most ${MAX_FIRST_VISIT_BYTES})`);
  const twice = Object.entries(m.firstVisit.requests).filter(([, n]) => n !== 1);
  assert(!twice.length, `files fetched more than once on the first visit: ${
    twice.map(([p, n]) => `${p} ${n} times`).join(', ')}`);
  checkTime('first frame on localhost (median)', m.localMs, MAX_FIRST_FRAME_MS, strict);
  checkTime('first frame at 10 Mbit/s, 40 ms (median)', m.throttledMs,
      MAX_THROTTLED_FIRST_FRAME_MS, strict);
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
  const desktopArt = option('--desktop-art');
  if (!option('--desktop-shots')) console.log('game: no --desktop-shots: the scenes are not compared');
  const strict = process.argv.includes('--strict-timing');
  if (!site || !fixture || !desktopArt) {
    throw new Error('usage: node e2e.mjs --site DIR --fixture DIR --desktop-art DIR ' +
                    '[--only backend|game] [--loads N] [--strict-timing]');
  }
  measureDownload(site);
  if (only !== 'game') await onPage(fixture, 'backend', BACKEND_STEPS);
  if (only !== 'backend') {
    await checkLoading(site, Number(option('--loads') || 5), strict);
    await measureFrameRate(site);
    const shots = option('--desktop-shots');
    const road = ROAD_STEPS.map((s) => (s.name === 'finger scene'
      ? fingerScenePictures(s.run, {strictTiming: strict}) : s))
        .map((s) => (shots ? withSceneComparison(s, shots) : s));
    const art = path.join(path.dirname(fileURLToPath(import.meta.url)), '../../assets/art');
    // The drawing resolution is read before the road's last step reloads the page.
    road.splice(road.findIndex((s) => s.name === 'settings survive a reload'), 0, resolutionReport);
    const checks = [artMatchesTheDesktop(art, desktopArt)];
    if (shots) checks.push(scenesMatchTheDesktop);
    await onPage(site, 'game', [...road, ...checks]);
  }
  console.log('web end-to-end: passed');
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
