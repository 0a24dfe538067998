#pragma once
// Bracket around copying an object tree: every Ref copy-constructed in between is returned by
// endTreeCopy so the copier can point the ones that named the original tree at the copy.
#include <vector>

#include "engine/core/Ref.h"

namespace engine::detail {
void beginTreeCopy();
std::vector<RefBase*> endTreeCopy();
}  // namespace engine::detail
