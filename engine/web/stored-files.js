// The page's saved state: the game's data folder is an IndexedDB file system (IDBFS). Before main()
// runs, what the browser kept is loaded into it; after each commit of saved state the engine calls
// Module.storedFilesCommitted(), which copies the folder back. One copy runs at a time, and a commit
// made meanwhile is copied by one more run after it, so the newest commit is always the last copied.
// Module.storedFilesCommits counts the commits, Module.storedFilesKept those whose copy has completed;
// Module.onStoredFilesCommitted, when the page sets it, is called after each commit.
// SDL puts every preference path under /libsdl in the browser (/libsdl/ORG/APP/), so that is what
// is mounted: the game's data folder is inside it, whatever its names.
var Module = typeof Module !== 'undefined' ? Module : {};
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  var folder = '/libsdl';
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('stored-files');
  FS.syncfs(true, function (error) {
    if (error) err('stored files: cannot load the saved state (' + error + '); starting from defaults');
    removeRunDependency('stored-files');
  });
  var copying = false;
  var again = false;
  Module['storedFilesCommits'] = 0;
  Module['storedFilesKept'] = 0;
  function copy() {
    copying = true;
    var upTo = Module['storedFilesCommits'];
    FS.syncfs(false, function (error) {
      copying = false;
      if (error) err('stored files: cannot keep the saved state (' + error + ')');
      else Module['storedFilesKept'] = upTo;
      if (again) { again = false; copy(); }
    });
  }
  Module['storedFilesCommitted'] = function () {
    Module['storedFilesCommits']++;
    if (copying) again = true;
    else copy();
    if (Module['onStoredFilesCommitted']) Module['onStoredFilesCommitted']();
  };
});
