// "My photos" on the game's page, after the road saved its two photos (ROAD_STEPS, which ends
// with a reload on the main menu): the album opens from the main menu's button and shows both
// photos, newest first, read back from the page's own storage (IndexedDB), which kept them
// across the reload; a photo opens large; delete asks first, then removes exactly that photo
// from the album and from the storage.
import {assert, step} from './checks.mjs';
import {decodePng} from './png.mjs';
import {blueShare} from './road_steps.mjs';

// The keys the page's album database holds.
function storedKeys(g) {
  return g.eval(`new Promise((resolve, reject) => {
    const rq = indexedDB.open('nailsalon-album');
    rq.onerror = () => reject(rq.error);
    rq.onsuccess = () => {
      const db = rq.result;
      if (!db.objectStoreNames.contains('photos')) { db.close(); resolve([]); return; }
      const keys = db.transaction('photos').objectStore('photos').getAllKeys();
      keys.onsuccess = () => { db.close(); resolve(keys.result); };
      keys.onerror = () => reject(keys.error);
    };
  })`);
}

// What the page shows inside an object's rectangle, as a PNG.
async function pictureOf(g, name) {
  const r = await g.waitRect(name);
  return decodePng(await g.page.screenshot({clip: r}));
}

async function loaded(g, cell) {
  await g.waitShown(cell);
  await g.waitFor(`${cell} to load`, async () => !(await g.shown(`${cell}Loading`)));
}

export const ALBUM_STEPS = [
  step('the storage kept both photos across the reload', async (g) => {
    const keys = await storedKeys(g);
    for (const k of ['Saffrine/Plumvale0.png', 'Saffrine/Plumvale1.png'])
      assert(keys.includes(k), `the album database holds ${JSON.stringify(keys)}, not ${k}`);
  }),

  step('the album shows them newest first', async (g) => {
    await g.tap('AlbumButton');
    await g.waitShown('AlbumPopup');
    await loaded(g, 'AlbumCell0');
    await loaded(g, 'AlbumCell1');
    assert(!(await g.shown('AlbumCell2')), 'the album shows a third photo');
    assert(!(await g.shown('AlbumEmpty')), 'the album says it is empty');
    // The nail photo (the older one, second) is mostly the blue nail; the hand photo is not.
    const nail = blueShare(await pictureOf(g, 'AlbumCell1'));
    const hand = blueShare(await pictureOf(g, 'AlbumCell0'));
    assert(nail > 0.05, `the second thumbnail is ${(nail * 100).toFixed(1)} % blue: not the nail`);
    assert(hand < nail, 'the first thumbnail is not the hand photo');
  }),

  step('a photo opens large', async (g) => {
    await g.tap('AlbumCell1');
    await g.waitShown('AlbumViewer');
    await g.waitFor('the photo to load', async () => !(await g.shown('AlbumPhotoLoading')));
    const share = blueShare(await pictureOf(g, 'AlbumPhoto'));
    assert(share > 0.05, `the large photo is ${(share * 100).toFixed(1)} % blue`);
  }),

  step('delete asks, then removes exactly that photo', async (g) => {
    await g.tap('AlbumDelete');
    await g.waitShown('AlbumConfirm');
    await g.tap('AlbumDeleteNo');
    assert((await storedKeys(g)).length === 2, 'a photo went although the answer was no');
    await g.tap('AlbumDelete');
    await g.tap('AlbumDeleteYes');
    await g.waitFor('the viewer to close', async () => !(await g.shown('AlbumViewer')));
    await g.waitFor('the storage to let it go', async () =>
      JSON.stringify(await storedKeys(g)) === JSON.stringify(['Saffrine/Plumvale1.png']));
    assert(await g.shown('AlbumCell0') && !(await g.shown('AlbumCell1')),
        'the album does not show the one photo left');
    await g.tap('AlbumClose');
  }),
];
