// The road of the autoplay, played on the game's own page by touches and drags at the
// rectangles the page's test hook reports, never by calling the game. The steps follow the
// autoplay's checkpoints by name; the ones that need scenes the game does not have yet are
// "todo" with what they must do, and are filled in as the scenes land.
import fs from 'node:fs';
import {assert, step, todo} from './checks.mjs';
import {decodePng} from './png.mjs';

// Taps `name` and checks the photo that follows: a download named `fileName`, 1018 × 656.
export async function savePhoto(g, tapName, fileName) {
  const download = g.page.waitForEvent('download', {timeout: 120000});
  await g.tap(tapName);
  const d = await download;
  assert(d.suggestedFilename() === fileName, `the photo downloaded as ${d.suggestedFilename()}`);
  const png = decodePng(fs.readFileSync(await d.path()));
  assert(png.width === 1018 && png.height === 656, `the photo is ${png.width} × ${png.height}`);
  return png;
}

export const ROAD_STEPS = [
  step('launch', async (g) => {
    await g.firstFrameMs();
    await g.waitFrames(3);
    assert((await g.scene()) === 0, 'the game did not start in scene 0');
  }),
  todo('main menu', 'first launch: accept the consent panel, close the privacy popup'),
  todo('play', 'tap Play on the main menu'),
  todo('loading', 'wait through the loading screen to the hand selection'),
  todo('hand selection', 'pick a hand in the carousel'),
  todo('hand overview', 'wait for the hand overview (scene 4)'),
  todo('middle finger', 'tap the middle finger\'s collider'),
  todo('intro', 'wait for the finger scene\'s intro to end'),
  todo('clip', 'drag the clipper over every piece of the drawn variant, in order'),
  todo('polish', 'drag the polish brush over the nail until the polish completes'),
  todo('stickers', 'drag the variant\'s stickers onto the nail'),
  todo('colour', 'pick a polish colour on the palette and paint it'),
  todo('pattern', 'pick a pattern and place it'),
  todo('jewel', 'pick a jewel and place it'),
  todo('nail photo', 'take a photo and save it: savePhoto(g, <camera button>, "Plumvale0.png")'),
  todo('leave', 'leave the finger scene'),
  todo('back to the hand', 'back through the hand selection to the hand overview; the finger shows its design'),
  todo('hand photo', 'photograph the whole hand: savePhoto(g, <camera button>, "Plumvale1.png")'),
  todo('reload', 'reload the page: the settings written on the road are still there'),
];
