// Checks of the art the page draws from SVG (src/platform/backend/web/svg_rasterizer.h):
//   - the finger scene's pictures are all drawn before it shows, how long that takes and the
//     longest frame meanwhile (from the page's raster record and its animation-frame times);
//   - every picture drawn by the browser matches the one rsvg-convert rasterises for the desktop
//     build at the same size, within a small tolerance.
import fs from 'node:fs';
import path from 'node:path';
import {assert, step} from './checks.mjs';
import {decodePng} from './png.mjs';

// The longest frame allowed while pictures are drawn, ms.
export const MAX_RASTER_FRAME_MS = 20;

// Records the time of every animation frame (ms, the page's clock) in window.__salonFrameTimes.
export function frameProbe() {
  const times = (window.__salonFrameTimes = []);
  const tick = (t) => {
    times.push(t);
    requestAnimationFrame(tick);
  };
  requestAnimationFrame(tick);
}

// {batch, longestFrameMs, frames} of the first raster batch of scene `scene` after `since`.
async function rasterBatch(g, scene, since) {
  const batch = await g.waitFor(`the pictures of scene ${scene}`, () => g.eval(
      `Module.salonRaster.batches.filter((b) => b.scene === ${scene} && b.start >= ${since})[0]`));
  // Frames that began after the batch did, up to the first frame after it ended.
  const times = await g.eval('window.__salonFrameTimes');
  let longest = 0, frames = 0;
  for (let i = 1; i < times.length; i++) {
    if (times[i - 1] < batch.start || times[i - 1] > batch.end) continue;
    longest = Math.max(longest, times[i] - times[i - 1]);
    frames++;
  }
  return {batch, longestFrameMs: longest, frames};
}

// The figures of the finger scene's drawing, kept for the summary.
export const artFigures = {};

// Enters the finger scene as `enter` does and checks its pictures were drawn before it showed.
export function fingerScenePictures(enter, {strictTiming}) {
  return step('finger scene', async (g, state) => {
    const since = await g.eval('performance.now()');
    const logFrom = await g.logLength();
    await enter(g, state);
    const {batch, longestFrameMs, frames} = await rasterBatch(g, 5, since);
    // The game stood still while they were drawn (the frame that built the scene aside), and
    // none was needed before it was drawn.
    assert(batch.pictures > 0, 'no picture was drawn ahead for the finger scene');
    assert(batch.stepsAtEnd - batch.stepsAtStart <= 1,
        `the game stepped ${batch.stepsAtEnd - batch.stepsAtStart} frames while its pictures were drawn`);
    const log = await g.log(logFrom);
    const early = log.filter((l) => l.message.startsWith('Picture '));
    assert(!early.length, `pictures not ready in time: ${early.map((l) => l.message).join('; ')}`);
    Object.assign(artFigures, {
      pictures: batch.pictures,
      megapixels: batch.pixels / 1e6,
      rasterMs: batch.end - batch.start,
      drawMs: batch.drawMs,
      longestSliceMs: batch.longestSliceMs,
      longestFrameMs,
      frames,
    });
    console.log(`game: finger scene pictures: ${batch.pictures} (${(batch.pixels / 1e6).toFixed(1)} ` +
        `Mpx) drawn in ${(batch.end - batch.start).toFixed(0)} ms over ${frames} frames ` +
        `(drawing ${batch.drawMs.toFixed(0)} ms); longest frame ${longestFrameMs.toFixed(1)} ms, ` +
        `longest slice ${batch.longestSliceMs.toFixed(1)} ms`);
    const bound = strictTiming ? MAX_RASTER_FRAME_MS : 2.5 * MAX_RASTER_FRAME_MS;
    assert(longestFrameMs <= bound,
        `a frame took ${longestFrameMs.toFixed(1)} ms while the pictures were drawn (at most ${bound})`);
  });
}

// Per-picture difference between the browser's drawing and rsvg-convert's PNG at the same size,
// colours weighted by coverage (premultiplied): the mean over all channels (0..255), and the share
// of pixels where a channel differs by more than 32. The two rasterisers smooth edges a little
// differently, which shows most on the smallest pictures full of edges (a nail's polka dots of
// 3.6 pixels' radius: mean 2.7, 3% of pixels); a wrong colour, shape or missing part is far
// beyond these.
export const MAX_MEAN_DIFFERENCE = 3.0;
export const MAX_DIFFERING_SHARE = 0.04;
// Over all the art, weighted by pixels.
export const MAX_OVERALL_MEAN_DIFFERENCE = 0.5;

function comparePictureInPage() {
  // Runs in the page: window.__salonCompare(svgPath, pngBase64) -> {w, h, mean, share} or {error}.
  window.__salonCompare = async (svg, pngBase64) => {
    const R = Module.salonRaster;
    const entry = R.load(svg);
    while (entry.state === 'decoding') await new Promise((r) => setTimeout(r, 5));
    if (entry.state !== 'ready') return {error: entry.reason};
    const bytes = Uint8Array.from(atob(pngBase64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
        {premultiplyAlpha: 'none', colorSpaceConversion: 'none'});
    const w = bitmap.width, h = bitmap.height;
    const drawn = R.draw(entry.image, w, h);
    const c = new OffscreenCanvas(w, h);
    const g = c.getContext('2d');
    g.drawImage(bitmap, 0, 0);
    const want = g.getImageData(0, 0, w, h).data;
    let sum = 0, differing = 0;
    for (let i = 0; i < want.length; i += 4) {
      const aw = want[i + 3], ad = drawn[i + 3];
      let worst = Math.abs(aw - ad);
      sum += worst;
      for (let k = 0; k < 3; k++) {
        const d = Math.abs((want[i + k] * aw - drawn[i + k] * ad) / 255);
        sum += d;
        worst = Math.max(worst, d);
      }
      if (worst > 32) differing++;
    }
    return {w, h, mean: sum / want.length, share: differing / (w * h)};
  };
}

function svgFiles(dir, base = dir) {
  const out = [];
  for (const e of fs.readdirSync(dir, {withFileTypes: true})) {
    const p = path.join(dir, e.name);
    if (e.isDirectory()) out.push(...svgFiles(p, base));
    else if (e.name.endsWith('.svg')) out.push(path.relative(base, p));
  }
  return out.sort();
}

// Every SVG of `artDir` drawn by the page against the PNG of the same path under `pngDir`.
export function artMatchesTheDesktop(artDir, pngDir) {
  return step('every picture matches the desktop build', async (g) => {
    await g.eval(`(${comparePictureInPage.toString()})()`);
    const results = [];
    for (const rel of svgFiles(artDir)) {
      const png = path.join(pngDir, rel.replace(/\.svg$/, '.png'));
      assert(fs.existsSync(png), `no desktop picture ${png}`);
      const r = await g.eval(`__salonCompare(${JSON.stringify('/assets/art/' + rel)}, ` +
          `${JSON.stringify(fs.readFileSync(png).toString('base64'))})`);
      assert(!r.error, `${rel}: ${r.error}`);
      results.push({rel, ...r});
    }
    const worstMean = results.reduce((a, b) => (b.mean > a.mean ? b : a));
    const worstShare = results.reduce((a, b) => (b.share > a.share ? b : a));
    const pixels = results.reduce((a, r) => a + r.w * r.h, 0);
    const mean = results.reduce((a, r) => a + r.mean * r.w * r.h, 0) / pixels;
    console.log(`game: ${results.length} pictures against the desktop build: mean difference ` +
        `${mean.toFixed(2)}/255; worst ${worstMean.rel} ${worstMean.mean.toFixed(2)}, most ` +
        `differing pixels ${worstShare.rel} ${(100 * worstShare.share).toFixed(2)}%`);
    assert(mean <= MAX_OVERALL_MEAN_DIFFERENCE,
        `the art differs from the desktop build by ${mean.toFixed(2)} on average`);
    const over = results.filter((r) => r.mean > MAX_MEAN_DIFFERENCE || r.share > MAX_DIFFERING_SHARE);
    assert(!over.length, `pictures differ from the desktop build: ${over.map((r) =>
      `${r.rel} (mean ${r.mean.toFixed(2)}, ${(100 * r.share).toFixed(2)}% differ)`).join(', ')}`);
  });
}

// ---- the scenes against the desktop build's autoplay screenshots
// The page's picture at each checkpoint of the road, at the desktop shots' size, against the shots
// the desktop build's autoplay took at the same checkpoint (`nailsalon --autoplay --hands 3
// --screenshot-dir`, 390 × 844: one hand for each of the three reference designs, since the
// browser draws its reference at random). The two roads play alike but not frame for frame:
// sparkles, a breathing button and a bar are caught at other moments and the strokes of the paint
// differ. So a scene is compared by its mean difference (RGB, 0..255) and the share of pixels
// differing by more than 48 in a channel, against the nearest of the shots.
export const MAX_SCENE_MEAN_DIFFERENCE = 4.0;
export const MAX_SCENE_DIFFERING_SHARE = 0.04;

// The figures of each scene compared, for the summary.
export const sceneFigures = [];

async function canvasPicture(g, width, height) {
  const view = g.page.viewportSize();
  const {data} = await g.cdp.send('Page.captureScreenshot', {
    format: 'png',
    clip: {x: 0, y: 0, width: view.width, height: view.height, scale: width / view.width},
  });
  const bytes = Buffer.from(data, 'base64');
  const png = decodePng(bytes);
  assert(png.width === width && png.height === height,
      `the page's picture is ${png.width} × ${png.height}, not ${width} × ${height}`);
  return {png, bytes};
}

function sceneDifference(a, b) {
  let sum = 0, differing = 0;
  for (let i = 0; i < a.rgba.length; i += 4) {
    let worst = 0;
    for (let k = 0; k < 3; k++) {
      const d = Math.abs(a.rgba[i + k] - b.rgba[i + k]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > 48) differing++;
  }
  const pixels = a.width * a.height;
  return {mean: sum / (3 * pixels), share: differing / pixels};
}

// The desktop shots of the checkpoint `name`: NN_name.png, or hNNN_NN_name.png for each hand.
function shotsOf(shotsDir, name) {
  const want = `${name.replace(/ /g, '_')}.png`;
  return fs.readdirSync(shotsDir).filter((f) => f.replace(/^h\d{3}_/, '').slice(3) === want).sort();
}

// The road's step `s` followed by the comparison with the desktop shots of its checkpoint, when
// there are some; other steps as they are. With SALON_WEB_SHOTS set, the page's pictures are
// saved in that folder to be looked at.
export function withSceneComparison(s, shotsDir) {
  const files = shotsOf(shotsDir, s.name);
  if (!files.length) return s;
  return step(s.name, async (g, state) => {
    await s.run(g, state);
    const shots = files.map((f) => ({file: f, png: decodePng(fs.readFileSync(path.join(shotsDir, f)))}));
    const {width, height} = shots[0].png;
    const view = g.page.viewportSize();
    if (Math.abs(view.width / view.height - width / height) > 0.01) {
      // The browser's road places the stickers with the phone turned; the desktop's does not.
      console.log(`game:   not compared with the desktop: the phone is turned`);
      return;
    }
    const {png: got, bytes} = await canvasPicture(g, width, height);
    const best = shots.map((shot) => ({file: shot.file, ...sceneDifference(got, shot.png)}))
        .reduce((a, b) => (b.mean < a.mean ? b : a));
    sceneFigures.push({name: s.name, scene: await g.scene(), ...best});
    console.log(`game:   against the desktop shot ${best.file}: mean ${best.mean.toFixed(2)}, ` +
        `${(100 * best.share).toFixed(2)}% of pixels differ`);
    if (process.env.SALON_WEB_SHOTS) {
      fs.mkdirSync(process.env.SALON_WEB_SHOTS, {recursive: true});
      fs.writeFileSync(path.join(process.env.SALON_WEB_SHOTS, files[0].replace(/^h\d{3}_/, '')), bytes);
    }
  });
}

// After the road: every scene compared was within the tolerance (all are compared first, so one
// that differs does not hide the figures of the others).
export const scenesMatchTheDesktop = step('every scene matches the desktop build', async () => {
  assert(sceneFigures.length, 'no scene was compared');
  const over = sceneFigures.filter((f) => f.mean > MAX_SCENE_MEAN_DIFFERENCE ||
                                          f.share > MAX_SCENE_DIFFERING_SHARE);
  assert(!over.length, `scenes differ from the desktop build: ${over.map((f) =>
    `${f.name} (mean ${f.mean.toFixed(2)}, ${(100 * f.share).toFixed(2)}% of pixels)`).join(', ')}`);
});

// The drawing resolution the page ended at and the frame rate over the road: the canvas's pixels
// per CSS pixel, whether it fell back from the device's ratio (and the median frame that made
// it), and the median animation frame over the whole road.
export const resolutionReport = step('drawing resolution', async (g) => {
  const r = await g.eval(`(() => {
    const c = document.getElementById('canvas');
    const t = window.__salonFrameTimes, d = [];
    for (let i = 1; i < t.length; i++) d.push(t[i] - t[i - 1]);
    d.sort((a, b) => a - b);
    return {ratio: c.width / c.clientWidth, device: devicePixelRatio,
            medianFrameMs: d[Math.floor(d.length / 2)] || 0, frames: d.length};
  })()`);
  const fell = (await g.log()).find((l) => l.message.startsWith('Drawing at '));
  console.log(`game: drawn at ${r.ratio.toFixed(2)} pixels per CSS pixel on a ratio-${r.device} ` +
      `screen${fell ? ` (${fell.message})` : ''}; median frame over the road ` +
      `${r.medianFrameMs.toFixed(1)} ms of ${r.frames}`);
});
