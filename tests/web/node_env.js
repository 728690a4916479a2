// The unit tests under node see the environment variables of the shell that runs them (the
// runtime otherwise offers only a fixed few), so SALON_ASSET_DIR, SALON_TEST_LOG and the like
// work as in the native runs.
Module['preRun'] = [].concat(Module['preRun'] || [], function () {
  for (var name in process.env) ENV[name] = process.env[name];
});
