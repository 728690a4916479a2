// The browser backend on its own, on the check page (tests/web/fixture): every feature the game
// relies on, touched the way a player would. The order matters: the first touch is the one that
// must unlock audio, and the offline start comes last (it takes the server away).
import fs from 'node:fs';
import {assert, near, step} from './checks.mjs';
import {centre} from './game.mjs';
import {decodePng, pixel} from './png.mjs';

const PAD_COLOUR = [115, 51, 140];  // the fixture pad's tint (0.45, 0.2, 0.55)

// The canvas pixels per CSS pixel the page draws at now: the phone's 3, or 2 once it found frames
// too slow at 3.
function drawnRatio(g) {
  return g.eval(`(() => { const c = document.getElementById('canvas'); return c.width / c.clientWidth; })()`);
}
// Screen pixels (origin bottom-left) of a CSS point on the phone (390 × 844 CSS pixels).
function screenPixels(p, ratio) { return {x: p.x * ratio, y: (844 - p.y) * ratio}; }

function parsePoint(text) {
  const [x, y] = text.split(',').map(Number);
  return {x, y};
}

async function photo(g, expectedName) {
  const download = g.page.waitForEvent('download', {timeout: 60000});
  await g.tap('Photo');
  const d = await download;
  assert(d.suggestedFilename() === expectedName,
      `the photo downloaded as ${d.suggestedFilename()}, not ${expectedName}`);
  const png = decodePng(fs.readFileSync(await d.path()));
  assert(png.width === 1018 && png.height === 656, `the photo is ${png.width} × ${png.height}`);
  return png;
}

function expectColour(actual, want, what) {
  for (let k = 0; k < 3; k++) near(actual[k], want[k], 3, `${what} channel ${k}`);
}

export const BACKEND_STEPS = [
  step('the page loads and draws', async (g) => {
    await g.firstFrameMs();
    assert((await g.scene()) === 0, 'the page did not start in scene 0');
    const size = await g.eval(`[document.getElementById('canvas').width, document.getElementById('canvas').height, !document.getElementById('message').hidden,
                                !document.getElementById('loading').hidden]`);
    // The phone's own ratio 3 (the page falls back to 2 only after frames were measured slow).
    assert(size[0] === 1170 && size[1] === 2532, `the canvas is ${size[0]} × ${size[1]}`);
    assert(!size[2], 'the page shows its error message');
    assert(!size[3], 'the loading screen is still up');
    // The audio output opens once the first frame is up.
    const audio = await g.waitFor('the audio output to open', async () => {
      const a = await g.audio();
      return a.states.length > 0 && a;
    });
    assert(audio.states.length === 1 && audio.states[0] === 'suspended',
        `audio should wait for the player's first touch, it is ${audio.states}`);
  }),

  step('the first touch unlocks audio and its sound is heard', async (g) => {
    const from = await g.logLength();
    await g.tap('Sound');
    await g.waitLog('Sound played', from);
    await g.waitFor('the audio to run', async () => (await g.audio()).states[0] === 'running');
    // The sound of the first touch plays once the context runs (see the probe in game.mjs), and
    // it starts on a running output: the touch's input waited for the output to start.
    const audio = await g.waitFor('the first sound to start', async () => {
      const a = await g.audio();
      return a.starts.length > 0 && a;
    });
    assert(audio.held === 0, 'the first sound started before the audio output ran');
  }),

  step('a tap lands where the hook says the object is', async (g) => {
    const r = await g.waitRect('Pad');
    const from = await g.logLength();
    const p = {x: r.x + r.width * 0.3, y: r.y + r.height * 0.7};
    await g.tapAt(p.x, p.y);
    const down = parsePoint((await g.waitLog('Pad down at ', from, {prefix: true})).message.slice(11));
    const want = screenPixels(p, await drawnRatio(g));
    near(down.x, want.x, 3, 'touch x in canvas pixels');
    near(down.y, want.y, 3, 'touch y in canvas pixels');
  }),

  step('a drag arrives as moves and ends where the finger lifts', async (g) => {
    const r = await g.waitRect('Pad');
    const c = centre(r);
    const points = [];
    for (let i = 0; i <= 6; i++) points.push({x: c.x - 100 + (200 * i) / 6, y: c.y + 40 * Math.sin(i)});
    const from = await g.logLength();
    await g.drag(points);
    const up = (await g.waitLog('Pad up at ', from, {prefix: true})).message;
    const [at, moves] = up.slice(10).split(' after ');
    const end = parsePoint(at), want = screenPixels(points[6], await drawnRatio(g));
    near(end.x, want.x, 3, 'drag end x');
    near(end.y, want.y, 3, 'drag end y');
    assert(parseInt(moves, 10) >= 5, `the drag arrived with ${moves}`);
  }),

  step('the mouse works as the pointer', async (g) => {
    const from = await g.logLength();
    const c = centre(await g.waitRect('Pad'));
    await g.click(c.x, c.y);
    await g.waitLog('Pad up at ', from, {prefix: true});
  }),

  step('settings survive a reload', async (g) => {
    let from = await g.logLength();
    await g.tap('Setting');
    await g.waitLog('Setting sound_on set to on', from);
    await g.page.reload();
    await g.firstFrameMs();
    await g.waitLog('Setting sound_on is on');
    from = await g.logLength();
    await g.tap('Setting');
    await g.waitLog('Setting sound_on set to off', from);
  }),

  step('photos arrive as numbered PNG downloads of the camera picture', async (g) => {
    const first = await photo(g, 'Plumvale0.png');
    expectColour(pixel(first, 509, 328), PAD_COLOUR, 'the middle of the photo');
    expectColour(pixel(first, 5, 5), [255, 255, 255], 'the corner of the photo');
    await photo(g, 'Plumvale1.png');
  }),

  step('the back gesture and Escape are the back key, and the page stays', async (g) => {
    let from = await g.logLength();
    const url = g.page.url();
    await g.eval('history.back()');
    await g.waitLog('Back key', from);
    assert(g.page.url() === url, `the page went to ${g.page.url()}`);
    await g.waitFrames(2);
    // The guard is put back by the next touch, so a second back stays in the game too.
    await g.tap('Pad');
    from = await g.logLength();
    await g.eval('history.back()');
    await g.waitLog('Back key', from);
    from = await g.logLength();
    await g.key('Escape', 'Escape', 27);
    await g.waitLog('Back key', from);
  }),

  step('quitting brings the player back to the first screen', async (g) => {
    await g.tap('Next');
    await g.waitFor('scene 1', async () => (await g.scene()) === 1);
    await g.tap('Quit');
    await g.waitFor('scene 0 again', async () => (await g.scene()) === 0);
  }),

  step('no game time passes while the page is hidden', async (g) => {
    const setHidden = (hidden) => g.eval(`
      Object.defineProperty(document, 'hidden', {value: ${hidden}, configurable: true});
      Object.defineProperty(document, 'visibilityState',
          {value: '${hidden ? 'hidden' : 'visible'}', configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));`);
    await setHidden(true);
    const frozen = await g.frames();
    await g.eval('new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))');
    assert((await g.frames()) === frozen, 'frames were stepped while the page was hidden');
    await setHidden(false);
    await g.waitFrames(2);
  }),

  step('a lost WebGL context comes back and draws again', async (g) => {
    let from = await g.logLength();
    await g.eval(`window.__loseContext = document.getElementById('canvas').getContext('webgl2').getExtension('WEBGL_lose_context');
                  __loseContext.loseContext();`);
    await g.waitLog('The browser took the WebGL context away; drawing waits for it to come back', from);
    await g.waitFrames(2);
    from = await g.logLength();
    await g.eval('__loseContext.restoreContext()');
    await g.waitLog('The WebGL context is back; every texture is uploaded again', from);
    await g.waitFrames(2);
    const again = await photo(g, 'Plumvale2.png');
    expectColour(pixel(again, 509, 328), PAD_COLOUR, 'the middle of the photo after the restore');
  }),

  step('the canvas follows the page size', async (g) => {
    // At the phone's ratio 3, or 2 once the page found frames too slow at 3.
    const sized = (w, h) => g.eval(`(() => { const c = document.getElementById('canvas');
      return [3, 2].some((r) => c.width === ${w} * r && c.height === ${h} * r); })()`);
    await g.page.setViewportSize({width: 844, height: 390});
    await g.waitFor('a landscape canvas', () => sized(844, 390));
    await g.page.setViewportSize({width: 390, height: 844});
    await g.waitFor('a portrait canvas', () => sized(390, 844));
    await g.tap('Pad');  // and touches still land (checked by the hook's rectangle)
  }),

  step('after the first visit the game starts offline', async (g, state) => {
    await g.waitFor('the service worker to control the page',
        () => g.eval('navigator.serviceWorker.ready.then(() => !!navigator.serviceWorker.controller)'));
    await state.server.close();
    await g.page.reload();
    await g.firstFrameMs();
    await g.waitFrames(3);
    assert((await g.scene()) === 0, 'the offline start did not reach scene 0');
  }),
];
