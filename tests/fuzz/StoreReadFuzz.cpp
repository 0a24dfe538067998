// The preference store opened on an arbitrary file, then read: an unreadable file is moved aside and
// every read gives a value or its default, never a crash.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path dir = [] {
        engine::Log::setEchoToStderr(false);
        auto d = std::filesystem::temp_directory_path() / ("stunthaul-fuzz-" + std::to_string(getpid()));
        std::filesystem::create_directories(d);
        return d;
    }();
    for (const auto& entry : std::filesystem::directory_iterator(dir)) std::filesystem::remove(entry.path());
    const auto file = dir / "prefs.sqlite";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    engine::PreferenceStore store(file);
    for (const char* key : {"Coins", "LevelNo", "M_time", "", "carspref1"}) {
        store.getInt(key);
        store.getInt(key, 7);
        store.getString(key, "x");
        store.hasKey(key);
    }
    store.setInt("Coins", 1);
    return store.getInt("Coins") == 1 ? 0 : (__builtin_trap(), 0);
}
