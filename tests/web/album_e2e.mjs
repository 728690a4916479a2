// "My photos" in the browser build, end to end, in Debian's Chromium as a phone: the road of the
// autoplay saves its two photos (tests/web/lib/road_steps.mjs), the page reloads, and the album
// opened from the main menu shows them from the page's own storage, one large, and deletes one
// after the confirmation (tests/web/lib/album_steps.mjs). No console error or page error may
// appear.
//
//   node album_e2e.mjs --site DIR
import {ALBUM_STEPS} from './lib/album_steps.mjs';
import {launchPhone} from './lib/browser.mjs';
import {runSteps} from './lib/checks.mjs';
import {GamePage} from './lib/game.mjs';
import {ROAD_STEPS} from './lib/road_steps.mjs';
import {serveSite} from './lib/server.mjs';

function option(name) {
  const i = process.argv.indexOf(name);
  return i > 0 ? process.argv[i + 1] : undefined;
}

async function main() {
  const site = option('--site');
  if (!site) throw new Error('usage: node album_e2e.mjs --site DIR');
  const server = await serveSite(site);
  const browser = await launchPhone();
  try {
    const game = await GamePage.open(browser.context, server.url);
    await runSteps('album', [...ROAD_STEPS, ...ALBUM_STEPS], {game, server});
    if (game.errors.length) throw new Error(`album: errors on the page:\n  ${game.errors.join('\n  ')}`);
  } finally {
    await browser.close();
    await server.close().catch(() => {});
  }
  console.log('album end-to-end: passed');
}

main().catch((e) => {
  console.error(e.message);
  process.exit(1);
});
