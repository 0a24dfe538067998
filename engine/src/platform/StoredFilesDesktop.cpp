#include "platform/StoredFiles.h"

namespace engine::stored_files {

// SQLite's own sync made the commit durable.
void committed() {}

}  // namespace engine::stored_files
