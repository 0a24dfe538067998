#pragma once
#include <filesystem>
#include <ostream>

// `stunthaul prefs DIR`: the saved player state of a data folder, one key=value a line in key order,
// texts in double quotes. Reads without writing. Returns the exit status.
int printPrefs(const std::filesystem::path& dataDir, std::ostream& out);
