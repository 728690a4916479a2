// Debian's Chromium, headless, as a phone: a 390 × 844 CSS-pixel screen at device pixel ratio 3
// with touch, on a fresh profile that is removed afterwards.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {chromium} from 'playwright-core';

export const PHONE = {
  viewport: {width: 390, height: 844},
  deviceScaleFactor: 3,
  isMobile: true,
  hasTouch: true,
};

const ARGS = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
  '--disable-background-networking', '--disable-component-update', '--disable-sync'];

// `phone` overrides the phone's settings (another deviceScaleFactor, say).
export async function launchPhone(phone = {}) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'salon-web-profile-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.SALON_CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ARGS,
    acceptDownloads: true,
    ...PHONE,
    ...phone,
  });
  return {
    context,
    async close() {
      await context.close();
      fs.rmSync(profile, {recursive: true, force: true});
    },
  };
}
