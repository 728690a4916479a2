// The road of the autoplay (src/scenes/autoplay.cpp), played on the game's own page by touches
// and drags at the rectangles the page's test hook reports, never by calling the game: the same
// checkpoints, the same object names and the same design (polish colour 5 "blue", pattern 2
// "polka", jewel 0 "diamond", from src/scenes/design_catalogue.h). Mid-hand the phone turns to
// landscape (the stickers are placed that way) and back: the stage, the clipped nail and the paint
// stay, and every control is on screen and touchable at once. The photos arrive as downloads;
// then a reload shows the settings the road wrote were kept.
import fs from 'node:fs';
import {assert, step} from './checks.mjs';
import {centre} from './game.mjs';
import {decodePng} from './png.mjs';

const FINGER = 'middle_finger';
const COLOUR = 'polish_5_blue';
const PATTERN = '2_polka';
const JEWEL = '0_diamond';
const PORTRAIT = {width: 390, height: 844};  // CSS pixels of the phone
const LANDSCAPE = {width: 844, height: 390};  // the same phone turned
// How far a finger slides in a frame (CSS pixels): a brisk finger; the canvas paints the line
// between two frames' positions.
const SWEEP_STEP = 24;

// The share of a picture's pixels in the autoplay's blue (#4CC9F0) and its shading.
export function blueShare(png) {
  let blue = 0;
  for (let i = 0; i < png.rgba.length; i += 4) {
    const [r, g, b] = [png.rgba[i], png.rgba[i + 1], png.rgba[i + 2]];
    if (b > 170 && r < 150 && g > 140 && b > r + 60) blue++;
  }
  return blue / (png.width * png.height);
}

// Taps the camera button, waits for the share panel and the flash, saves: the photo arrives as a
// download named `fileName`, a 1018 × 656 PNG.
async function photoAndSave(g, cameraButton, fileName) {
  await g.waitShown(cameraButton);
  await g.tap(cameraButton);
  await g.waitShown('SharePanel');
  await g.waitGameSeconds(0.5);  // the flash
  const download = g.page.waitForEvent('download', {timeout: 120000});
  await g.tap('SaveButton');
  const d = await download;
  assert(d.suggestedFilename() === fileName, `the photo downloaded as ${d.suggestedFilename()}`);
  const png = decodePng(fs.readFileSync(await d.path()));
  assert(png.width === 1018 && png.height === 656, `the photo is ${png.width} × ${png.height}`);
  await g.waitFor('the share panel to close', async () => !(await g.shown('SharePanel')));
  return png;
}

// The front card of the carousel: the one nearest the middle of the screen.
async function frontHand(g) {
  let best = null;
  for (const card of ['Obj1', 'Obj2', 'Obj3']) {
    const r = await g.rect(card);
    if (!r) continue;
    const d = Math.abs(centre(r).x - g.page.viewportSize().width / 2);
    if (!best || d < best.d) best = {card, d};
  }
  assert(best, 'no hand card is shown');
  return best.card;
}

async function enterHand(g) {
  await g.tap(await frontHand(g));
  await g.waitScene(1);
  await g.waitScene(4);
  await g.waitGameSeconds(1);  // the hand settles
}

// The nail plate on the screen: the nail areas the tools recognise are plate-sized (the "Nail"
// object itself is only a point).
async function plate(g) {
  for (const name of ['Nails_colliders', 'Color_collider', 'NailPolish']) {
    const r = await g.rect(name);
    if (r && r.width > 0 && r.height > 0) return r;
  }
  throw new Error('no nail plate is shown');
}

// Slides the held tool across the nail in rows until `done()` holds.
async function sweepNail(g, done) {
  const nail = await plate(g);
  const left = nail.x + nail.width * 0.1, right = nail.x + nail.width * 0.9;
  const rows = 10;
  for (let pass = 0; pass < 6; pass++) {
    for (let r = 0; r < rows; r++) {
      if (await done()) return;
      const y = nail.y + nail.height * (0.1 + (0.8 * r) / (rows - 1));
      const [a, b] = r % 2 === 0 ? [left, right] : [right, left];
      await g.slideTo({x: a, y}, {stop: done, stepPx: SWEEP_STEP});
      await g.slideTo({x: b, y}, {stop: done, stepPx: SWEEP_STEP});
    }
  }
}

// Off the screen, or gone.
async function gone(g, name) {
  const o = await g.object(name);
  return !o.shown || !o.visible;
}

// Turns the phone: the page gets the new size and the game lays itself out again at once; the
// stage stays, and the controls named are on screen and touchable in the first frames after.
async function turn(g, size, controls) {
  const stage = await g.stage();
  await g.page.setViewportSize(size);
  await g.waitFrames(2);
  assert((await g.stage()) === stage, `the stage changed from ${stage} on turning the phone`);
  for (const name of controls) {
    const o = await g.object(name);
    assert(o.shown && o.visible && o.interactable,
        `${name} after turning to ${size.width} × ${size.height}: ${JSON.stringify(o)}`);
  }
}

export const ROAD_STEPS = [
  step('launch', async (g) => {
    await g.firstFrameMs();
    await g.waitFrames(3);
    assert((await g.scene()) === 0, 'the game did not start in scene 0');
  }),

  step('main menu', async (g) => {
    await g.waitScene(2);
    await g.waitFrames(2);
    if (await g.shown('ConsentPanel')) await g.tap('Accept');
    if (await g.shown('PrivacyPopup')) await g.tap('PrivacyOk');
    await g.waitFrames(5);
    assert(!(await g.shown('ConsentPanel')) && !(await g.shown('PrivacyPopup')),
        'a first-launch panel stayed');
  }),

  step('play', async (g) => {
    await g.tap('PlayButton');
    await g.waitScene(1);
  }),

  step('hand selection', async (g) => {
    await g.waitScene(3);
    await g.waitGameSeconds(0.5);
  }),

  step('hand overview', enterHand),

  step('finger scene', async (g) => {
    await g.tap(FINGER);
    await g.waitScene(5);
  }),

  step('intro over', (g) => g.waitShown('ClipperHint')),

  step('every piece clipped', async (g) => {
    await g.tap('Nail_icon');
    await g.waitGameSeconds(0.6);
    const cut = await g.shown('Cut');
    assert(cut || (await g.shown('Curve')), 'no nail shape is shown');
    await g.press('Nail_cutter');
    for (let i = 1; i <= (cut ? 5 : 4); i++) {
      const piece = `${cut ? 'cutted' : 'cut'}${i}`;
      assert(await g.slideToObject(piece), `${piece} is not shown`);
      await g.waitFor(`${piece} to fall`, () => gone(g, piece));
    }
    await g.lift();
    await g.waitShown('PolishHint');
  }),

  step('polish painted', async (g) => {
    await g.tap('Paint_brush_icon');
    await g.waitGameSeconds(0.6);
    await g.press('Paint_brush');
    // A finished polish sends the brush out to the right.
    const slidOut = () => gone(g, 'Paint_brush');
    await sweepNail(g, slidOut);
    await g.lift();
    assert(await slidOut(), 'the polish did not complete');
    await g.waitShown('GlitterHint');
  }),

  step('turned to landscape', (g) => turn(g, LANDSCAPE, ['Glitter_icon', 'SettingsButton'])),

  step('stickers placed', async (g) => {
    await g.tap('Glitter_icon');
    await g.waitGameSeconds(0.6);
    await g.press('Glitter_brush');
    for (const sticker of ['dots', 'star_fish', 'flower_design', 'small_patrn', 'Cartoon', 'fishes',
      'fishes2']) {
      await g.slideToObject(sticker);
    }
    await g.lift();
    await g.waitShown('Camera_btn');
    assert((await g.stage()) === 7, `the stage is ${await g.stage()} after the stickers`);
  }),

  step('turned back to portrait', (g) => turn(g, PORTRAIT, ['Camera_btn', 'PolishTab'])),

  step('polish colour painted', async (g) => {
    await g.tap('PolishTab');
    await g.waitFrames(5);
    await g.tap(`bottle_${COLOUR}`);
    await g.waitShown('Brush');
    await g.waitFrames(5);
    await g.press('Brush');
    const done = async () => !(await g.shown('Brush'));  // a painted colour puts the brush away
    await sweepNail(g, done);
    await g.lift();
    assert((await done()) && (await g.shown(COLOUR)), `${COLOUR} did not complete`);
  }),

  step('pattern', async (g) => {
    await g.tap('PatternTab');
    await g.waitFrames(5);
    await g.tap(`patternbutton_${PATTERN}`);
    await g.waitShown(`pattern_${PATTERN}`);
  }),

  step('jewel', async (g) => {
    await g.tap('JewelTab');
    await g.waitFrames(5);
    await g.tap(`jewelbutton_${JEWEL}`);
    await g.waitShown(`jewel_${JEWEL}`);
  }),

  step('nail photo saved', async (g) => {
    const photo = await photoAndSave(g, 'Camera_btn', 'Plumvale0.png');
    const share = blueShare(photo);
    assert(share > 0.05, `the nail photo is ${(share * 100).toFixed(1)} % blue: no painted nail`);
  }),

  step('left for the hands', async (g) => {
    await g.tap('Scene_out');
    await g.waitScene(1);
    await g.waitScene(3);
    await g.waitGameSeconds(0.5);
  }),

  step('hand overview shows the design', async (g) => {
    await enterHand(g);
    await g.waitShown(`${FINGER}_${COLOUR}`);
  }),

  step('hand photo saved', async (g) => {
    const photo = await photoAndSave(g, 'camera_btn', 'Plumvale1.png');
    assert(blueShare(photo) > 0.001, 'the hand photo shows no blue nail');
  }),

  step('settings survive a reload', async (g) => {
    await g.page.reload();
    await g.waitScene(2);
    await g.waitFrames(5);
    // The consent was given on the first launch: it is not asked again.
    assert(!(await g.shown('ConsentPanel')), 'the consent panel came back after a reload');
  }),
];
