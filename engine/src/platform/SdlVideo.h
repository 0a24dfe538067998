#pragma once
// SDL's video subsystem held open for as long as this object lives (SDL counts the holders). A driver
// named here (the "offscreen" one for drawing without a display) overrides SDL_VIDEODRIVER.

#include <string>

namespace engine {

class SdlVideo {
public:
    SdlVideo() = default;
    ~SdlVideo();
    SdlVideo(const SdlVideo&) = delete;
    SdlVideo& operator=(const SdlVideo&) = delete;

    // Null driver: SDL's own choice (SDL_VIDEODRIVER, else the first that works).
    bool start(const char* driver, std::string& error);
    void stop();
    bool started() const { return started_; }

private:
    bool started_ = false;
};

}  // namespace engine
