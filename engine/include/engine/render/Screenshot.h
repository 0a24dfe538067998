#pragma once
// Screenshots: a frame source draws the current state of the scene and reads it back (the game's
// window, or an offscreen GL context in headless runs), and the picture is written as PNG.
//
//   engine::saveScreenshot(application, "shot.png", error);   // from code
//   screenshot shots/menu.png                                   // from a script

#include <filesystem>
#include <string>

namespace engine {

struct Image;
class ScriptRunner;
class UiLayer;

class FrameSource {
public:
    virtual ~FrameSource() = default;
    // Draws the current state (scene and UI) and reads it back, rows top to bottom, opaque.
    virtual bool capture(Image& out, std::string& error) = 0;
    // The UI drawn over the scene; null for none.
    virtual void setUiLayer(UiLayer* layer) = 0;
    // The share of the width and height the scene is drawn at (Renderer::setResolutionScale), kept for
    // a renderer made later.
    virtual void setResolutionScale(float scale) = 0;
};

// Writes RGBA as PNG, making the file's folder if it is missing.
bool writePng(const Image& image, const std::filesystem::path& file, std::string& error);
bool saveScreenshot(FrameSource& source, const std::filesystem::path& file, std::string& error);

// `screenshot FILE`: draws the current state into FILE (PNG). The source must outlive the runner.
void addRenderScriptCommands(ScriptRunner& runner, FrameSource& source);

}  // namespace engine
