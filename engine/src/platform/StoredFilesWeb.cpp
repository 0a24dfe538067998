/*
 * Passes each commit on to the page's JavaScript, which does the copying.
 */
#include "platform/StoredFiles.h"

#include <emscripten.h>

namespace engine::stored_files {

void committed() {
    EM_ASM({ Module.storedFilesCommitted(); });
}

}  // namespace engine::stored_files
