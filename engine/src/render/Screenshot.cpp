/*
 * Turns a captured frame into a PNG on disk and offers that to scripts as a command. The command
 * calls saveScreenshot, which fills an Image from the FrameSource and passes it to writePng.
 * Failure text travels back up through the `error` string and becomes the command's result.
 */
#include "engine/render/Screenshot.h"

#include <stb_image_write.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/core/Engine.h"
#include "engine/core/ScriptRunner.h"
#include "engine/core/Image.h"

namespace engine {

bool writePng(const Image& image, const std::filesystem::path& file, std::string& error) {
    if (image.width <= 0 || image.height <= 0) {
        error = "the picture is empty";
        return false;
    }
    std::error_code ec;
    // A failure here is not reported through `ec`; it shows up below, when the file cannot be
    // opened.
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Encoded in memory and written here, so that a write the disk refuses (a full one) is seen.
    std::string png;
    const auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // A coverage picture is written as grey.
    const int channels = static_cast<int>(image.bytesPerTexel());
    // The last argument is the row stride in bytes: rows are tightly packed, so 100 grey texels
    // take 100.
    if (!stbi_write_png_to_func(append, &png, image.width, image.height, channels, image.bytes.data(), image.width * channels)) {
        error = "cannot encode the picture for " + file.string();
        return false;
    }
    // Opened only after encoding succeeded, so a failed encode leaves an existing file untouched.
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // Closing flushes what is still buffered, so the check below also catches errors from that
    // last write.
    out.close();
    if (!out) {
        error = "cannot write " + file.string() + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool saveScreenshot(FrameSource& source, const std::filesystem::path& file, std::string& error) {
    Image image;
    if (!source.capture(image, error)) return false;
    return writePng(image, file, error);
}

// The command keeps a reference to `source`, which must outlive every run of it.
void addRenderScriptCommands(ScriptRunner& runner, FrameSource& source) {
    runner.addCommand({"screenshot", 1, 1, "screenshot FILE", nullptr,
                       [&source](const ScriptLine& line, ScriptContext& context) -> ScriptResult {
                           std::string error;
                           const std::string& file = line.args[0].text;
                           if (context.engine().prefs().ownsFile(file)) return file + " is the saved game's own file";
                           if (!saveScreenshot(source, file, error)) return error;
                           Log::info("saved a screenshot to " + file);
                           return std::nullopt;
                       }});
}

}  // namespace engine
