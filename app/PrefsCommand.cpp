/*
 * Prints saved preferences as key=value lines; messages go to stderr, so out carries nothing but
 * the rows.
 */
#include "PrefsCommand.h"

#include <cstdio>
#include <string>

#include "engine/core/PreferenceStore.h"

int printPrefs(const std::filesystem::path& dataDir, std::ostream& out) {
    const std::filesystem::path file = dataDir / "prefs.sqlite";
    // Tested first, so a folder without saved state gets its own message instead of a read error.
    if (!std::filesystem::exists(file)) {
        std::fprintf(stderr, "stunthaul: no saved state in %s\n", dataDir.c_str());
        return 1;
    }
    std::string error;
    auto rows = engine::PreferenceStore::readAll(file, error);
    if (!rows) {
        std::fprintf(stderr, "stunthaul: cannot read %s: %s\n", file.c_str(), error.c_str());
        return 1;
    }
    for (const auto& [key, value] : *rows) {
        out << key << '=';
        // Whole numbers and reals print bare and texts in quotes, so 5 and "5" stay distinct.
        if (const auto* number = std::get_if<int64_t>(&value))
            out << *number;
        else if (const auto* real = std::get_if<double>(&value))
            out << *real;
        else
            out << '"' << std::get<std::string>(value) << '"';
        out << '\n';
    }
    return 0;
}
