// A list of named steps run in order against one page, each printed as it passes. A step that
// is not written yet is "todo": the run stops there and says what is left.
export function step(name, run) { return {name, run}; }
export function todo(name, what) { return {name, todo: what}; }

export function assert(condition, message) {
  if (!condition) throw new Error(message);
}

export function near(actual, expected, tolerance, what) {
  assert(Math.abs(actual - expected) <= tolerance,
      `${what}: ${actual} is not within ${tolerance} of ${expected}`);
}

// Runs the steps; returns {passed, todo: [names]}; throws on the first failing step, with its
// name. Each step gets the page (`state.game`) and `state`.
export async function runSteps(title, steps, state) {
  let passed = 0;
  for (let i = 0; i < steps.length; i++) {
    const s = steps[i];
    if (s.todo) {
      const left = steps.slice(i).map((t) => t.name);
      console.log(`${title}: ${passed} of ${steps.length} steps played; not written yet: ` +
                  left.join(', '));
      return {passed, todo: left};
    }
    const started = Date.now();
    try {
      await s.run(state.game, state);
    } catch (e) {
      throw new Error(`${title}: step "${s.name}" failed: ${e.message}`);
    }
    passed++;
    console.log(`${title}: ok  ${s.name} (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  }
  return {passed, todo: []};
}
