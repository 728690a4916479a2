// A list of named steps run in order against one page, each printed as it passes.
export function step(name, run) { return {name, run}; }

export function assert(condition, message) {
  if (!condition) throw new Error(message);
}

export function near(actual, expected, tolerance, what) {
  assert(Math.abs(actual - expected) <= tolerance,
      `${what}: ${actual} is not within ${tolerance} of ${expected}`);
}

// Runs the steps in order; throws on the first failing step, with its name. Each step gets the
// page (`state.game`) and `state`.
export async function runSteps(title, steps, state) {
  for (const s of steps) {
    const started = Date.now();
    try {
      await s.run(state.game, state);
    } catch (e) {
      throw new Error(`${title}: step "${s.name}" failed: ${e.message}`);
    }
    console.log(`${title}: ok  ${s.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  }
}
