// Drives the game's page like a player: reads the page's test hook and sends touches through the
// Chrome DevTools Protocol at the rectangles the hook reports. Reads go through the protocol too
// (Runtime.evaluate without a user gesture): Playwright's own evaluate counts as a user
// activation and would unlock audio before the player's first touch does.
//
// Every console error and page error over the page's life is kept in `errors`; the time of every
// animation frame in window.__salonFrameTimes.
import {frameProbe} from './art_steps.mjs';

const POLL_MS = 10;

// Counts Web Audio contexts and the sources started, with the context's state at each start, and
// makes this Chromium as strict about audio as the strictest phone browsers, so the test shows
// what a player there hears. Chromium is lenient twice over: it keeps a resume() asked outside
// a user activation pending and honours it at the next one, and it starts a suspended context by
// itself when a source starts during an activation. Strict browsers do neither: here a resume()
// outside an activation does nothing, and a source does not start before its context runs (it
// starts when the context does, as a strict browser plays a sound queued on a context that the
// page then resumes). Only a page that resumes inside an activation gets sound.
function audioProbe() {
  const probe = (window.__salonAudio = {contexts: [], starts: [], refused: 0, held: 0});
  const Native = window.AudioContext;
  if (!Native) return;
  const resume = Native.prototype.resume;
  Native.prototype.resume = function (...args) {
    if (navigator.userActivation && !navigator.userActivation.isActive) {
      probe.refused++;
      return Promise.resolve();
    }
    return resume.apply(this, args);
  };
  window.AudioContext = function (...args) {
    const ctx = new Native(...args);
    probe.contexts.push(ctx);
    return ctx;
  };
  window.AudioContext.prototype = Native.prototype;

  const start = AudioBufferSourceNode.prototype.start;
  const stop = AudioBufferSourceNode.prototype.stop;
  AudioBufferSourceNode.prototype.start = function (...args) {
    const node = this, ctx = this.context;
    const go = () => {
      if (node.__cancelled) return;
      node.__started = true;
      probe.starts.push({state: ctx.state, when: args[0] || 0, time: ctx.currentTime});
      start.apply(node, args);
    };
    if (ctx.state === 'running') {
      go();
      return;
    }
    probe.held++;
    const onChange = () => {
      if (ctx.state !== 'running') return;
      ctx.removeEventListener('statechange', onChange);
      go();
    };
    ctx.addEventListener('statechange', onChange);
  };
  AudioBufferSourceNode.prototype.stop = function (...args) {
    if (!this.__started) {
      this.__cancelled = true;
      return;
    }
    return stop.apply(this, args);
  };
}

export class GamePage {
  static async open(context, url) {
    const page = context.pages()[0] || (await context.newPage());
    await page.addInitScript(audioProbe);
    await page.addInitScript(frameProbe);
    const cdp = await context.newCDPSession(page);
    const game = new GamePage(page, cdp);
    await page.goto(url);
    return game;
  }

  constructor(page, cdp) {
    this.page = page;
    this.cdp = cdp;
    this.errors = [];
    page.on('console', (m) => {
      if (m.type() === 'error') this.errors.push(`console: ${m.text()}`);
    });
    page.on('pageerror', (e) => this.errors.push(`page: ${e.message}`));
    page.on('crash', () => this.errors.push('page crashed'));
  }

  // ---- reading the page (no user activation)
  async eval(expression) {
    const r = await this.cdp.send('Runtime.evaluate',
        {expression, returnByValue: true, awaitPromise: true});
    if (r.exceptionDetails) {
      throw new Error(`${expression}: ${r.exceptionDetails.exception?.description ||
          r.exceptionDetails.text}`);
    }
    return r.result.value;
  }
  hook(method, ...args) {
    return this.eval(`window.salonTest ? window.salonTest.${method}(${
      args.map((a) => JSON.stringify(a)).join(',')}) : null`);
  }
  scene() { return this.hook('scene'); }
  frames() { return this.hook('frames'); }
  log(from = 0) { return this.hook('log', from); }
  rect(name) { return this.hook('rect', name); }
  // {shown, interactable, visible, rect} of the first active object with this name.
  object(name) { return this.hook('object', name); }
  // The salon level's stage (State_Control.States).
  stage() { return this.hook('stage'); }
  audio() {
    return this.eval(`({states: __salonAudio.contexts.map((c) => c.state), held: __salonAudio.held,
                        starts: __salonAudio.starts})`);
  }

  // ---- waiting (for the game, never for a fixed time)
  async waitFor(what, condition, timeoutMs = 60000) {
    const end = Date.now() + timeoutMs;
    for (;;) {
      const value = await condition();
      if (value) return value;
      if (Date.now() > end) throw new Error(`timed out waiting for ${what}`);
      await new Promise((r) => setTimeout(r, POLL_MS));
    }
  }
  async waitFrames(n = 1) {
    const target = (await this.frames()) + n;
    await this.waitFor(`${n} frames`, async () => (await this.frames()) >= target);
  }
  // The first log line from index `from` on whose message is `message` (or starts with it, when
  // `prefix`); returns the line.
  async waitLog(message, from = 0, {prefix = false} = {}) {
    return this.waitFor(`the log line "${message}"`, async () => (await this.log(from)).find(
        (l) => (prefix ? l.message.startsWith(message) : l.message === message)));
  }
  async logLength() { return (await this.log()).length; }
  // Waits until at least `seconds` of game time have passed: a frame counts at most 0.1 s of
  // game time (the loop's cap) and never more than the real time since the last one.
  async waitGameSeconds(seconds) {
    const start = Date.now();
    const target = (await this.frames()) + Math.ceil(seconds / 0.1);
    await this.waitFor(`${seconds} s of game time`,
        async () => Date.now() - start >= seconds * 1000 && (await this.frames()) >= target);
  }
  // True while an active object of that name exists.
  async shown(name) { return (await this.rect(name)) !== null; }
  async waitShown(name, timeoutMs = 60000) {
    return this.waitFor(`"${name}" to show`, () => this.rect(name), timeoutMs);
  }
  async waitScene(n, timeoutMs = 60000) {
    await this.waitFor(`scene ${n}`, async () => (await this.scene()) === n, timeoutMs);
  }
  async waitRect(name) {
    return this.waitFor(`an active object named "${name}"`, () => this.rect(name));
  }

  // ---- touching (CSS pixels of the page)
  async touch(type, x, y) {
    await this.cdp.send('Input.dispatchTouchEvent',
        {type, touchPoints: type === 'touchEnd' ? [] : [{x, y, id: 1}]});
  }
  async tapAt(x, y) {
    await this.touch('touchStart', x, y);
    await this.waitFrames(1);
    await this.touch('touchEnd', x, y);
    await this.waitFrames(1);
  }
  // Taps the middle of the first active object with this name; returns its rectangle.
  async tap(name) {
    const r = await this.waitRect(name);
    await this.tapAt(r.x + r.width / 2, r.y + r.height / 2);
    return r;
  }
  // A finger held down and slid like a player's: press, slide (at most `stepPx` CSS pixels a
  // frame, optionally stopping when `stop()` holds), lift.
  async press(name) {
    const r = await this.waitRect(name);
    this.held = centre(r);
    await this.touch('touchStart', this.held.x, this.held.y);
    await this.waitFrames(1);
  }
  async slideTo(to, {stepPx = 16, stop = null} = {}) {
    const from = this.held;
    const steps = Math.max(1, Math.ceil(Math.hypot(to.x - from.x, to.y - from.y) / stepPx));
    for (let i = 1; i <= steps; i++) {
      if (stop && (await stop())) return;
      this.held = {x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps};
      await this.touch('touchMove', this.held.x, this.held.y);
      await this.waitFrames(1);
    }
  }
  async slideToObject(name, options) {
    const r = await this.rect(name);
    if (!r) return false;
    await this.slideTo(centre(r), options);
    return true;
  }
  async lift() {
    await this.touch('touchEnd', this.held.x, this.held.y);
    await this.waitFrames(1);
  }

  // Presses at the first point, moves through the others (one frame each) and lifts at the last.
  async drag(points) {
    await this.touch('touchStart', points[0].x, points[0].y);
    await this.waitFrames(1);
    for (const p of points.slice(1)) {
      await this.touch('touchMove', p.x, p.y);
      await this.waitFrames(1);
    }
    const last = points[points.length - 1];
    await this.touch('touchEnd', last.x, last.y);
    await this.waitFrames(1);
  }
  async key(key, code, keyCode) {
    for (const type of ['keyDown', 'keyUp']) {
      await this.cdp.send('Input.dispatchKeyEvent',
          {type, key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode});
    }
    await this.waitFrames(1);
  }
  async click(x, y) {
    for (const type of ['mousePressed', 'mouseReleased']) {
      await this.cdp.send('Input.dispatchMouseEvent',
          {type, x, y, button: 'left', buttons: type === 'mousePressed' ? 1 : 0, clickCount: 1});
      await this.waitFrames(1);
    }
  }

  // The first frame's time after navigation (ms), from the game's performance mark.
  firstFrameMs() {
    return this.waitFor('the first frame', () => this.eval(
        `(performance.getEntriesByName('salon-first-frame')[0] || {}).startTime`));
  }
}

// The middle of a rectangle.
export function centre(r) { return {x: r.x + r.width / 2, y: r.y + r.height / 2}; }
