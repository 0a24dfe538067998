#pragma once
// Keeping the saved state beyond the process. On the desktop a file is kept once written (SQLite syncs
// each commit to the disk before it returns), so there is nothing more to do. In the browser the
// page's files live in memory and IndexedDB keeps them: after each commit the data folder is copied
// there (FS.syncfs, see engine/web/stored-files.js), which completes after the call returns; a copy
// asked for while one runs follows it, so the last commit is always copied. What the browser has when
// that copy completes comes back at the next visit; a commit whose copy had not completed when the
// page was closed or killed is lost, never torn (each copy writes whole files).

namespace engine::stored_files {

// A commit of saved state has just been made.
void committed();

}  // namespace engine::stored_files
