// The script reader on arbitrary text: it must reject or accept, never crash.
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/core/ScriptRunner.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static engine::ScriptRunner runner;
    std::string error;
    runner.loadText("fuzz.script", std::string(reinterpret_cast<const char*>(data), size), error);
    return 0;
}
