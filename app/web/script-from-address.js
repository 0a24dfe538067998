// The scripted page only (a test's page, built apart from the player's): ?script=TEXT is the
// automation script to run, as --script would.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var script = new URLSearchParams(location.search).get('script');
  if (script === null) return;
  FS.writeFile('/automation.script', script);
  Module['arguments'].push('--script', '/automation.script');
});
