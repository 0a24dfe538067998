#pragma once
// Draws the scene through the main camera, lit by the first directional light with its shadow, in the
// active environment's sky and fog, then the particles and, on top, the UI layer's draw list.
//
// A renderer lives on a GL context made by the platform (the window of Application, or an
// OffscreenGraphics); it needs that context current whenever it is called. Added to an engine as a
// system, it draws that engine's scene in the frame's render phase; added to none, it draws the scene
// of the engine running when it is asked for a frame. GPU copies of meshes and pictures are made the
// first time they are drawn and kept until their data is gone.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/GlDialect.h"

namespace engine {

struct Image;
class PictureRecord;
class UiLayer;
struct UiDrawList;

struct RenderStats {
    int meshesDrawn = 0;
    int meshesCulled = 0;
    int shadowCasters = 0;
    int meshDrawCalls = 0;  // meshes sharing a mesh and a material are drawn in one call
    int particles = 0;
    int uiTriangles = 0;
    // GPU copies held; a copy goes within 30 frames of its mesh or picture.
    int gpuMeshes = 0;
    int gpuTextures = 0;
    unsigned glError = 0;  // the first GL error the frame raised (GL_NO_ERROR = 0 when all went well)
};

class Renderer final : public EngineSystem {
public:
    // Null (with the reason) if the context cannot run the renderer's shaders.
    static std::unique_ptr<Renderer> create(GlDialect dialect, std::string& error);
    ~Renderer() override;

    // Drawn over the scene every frame; null for none. The layer must outlive the renderer or be unset.
    void setUiLayer(UiLayer* layer) { uiLayer_ = layer; }
    UiLayer* uiLayer() const { return uiLayer_; }

    // The framebuffer's size in pixels and the window's in the units of UI and input positions; they
    // differ on high-DPI screens.
    void setSize(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight);
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    // The share of the framebuffer's width and height the scene (sky, meshes, particles) is drawn at,
    // kMinResolutionScale to 1, then stretched over it; the UI is drawn at the full size, so its text
    // stays sharp. Fewer pixels to shade on a weak device for a softer picture. 1 by default.
    static constexpr float kMinResolutionScale = 0.5f;
    void setResolutionScale(float scale);
    float resolutionScale() const { return resolutionScale_; }
    // The most pixels the scene is drawn at, whatever the framebuffer's size (0: no limit): a phone's
    // screen at three device pixels per CSS pixel has far more than its GPU can shade 60 times a
    // second. Over it, the scene is drawn smaller by the same share on both sides, the resolution
    // scale applied on top (so its steps still make the picture cheaper), the shadow map with it; the
    // UI stays sharp.
    void setScenePixelLimit(int pixels) { scenePixelLimit_ = std::max(pixels, 0); }
    // The share of the framebuffer's width and height the scene is drawn at now.
    float sceneScale() const;

    // Off while the window is minimised: the render phase then draws nothing.
    void setDrawing(bool drawing);
    // A window shows its last picture until it is swapped. With this set, the render phase draws only
    // a frame whose picture differs from the last one it drew (anything moved, changed colour or
    // size, a live particle, another UI list), and drewLastFrame() tells whether there is a new
    // picture to show. Off by default: every frame is drawn.
    void setSkipUnchanged(bool skip) { skipUnchanged_ = skip; }
    bool drewLastFrame() const { return drewLastFrame_; }
    // Asks GL for the errors each frame raised (stats().glError, else 0). On by default. In a browser
    // each question waits until the GPU process has drawn all that came before, holding the page's
    // thread as long as the frame takes to draw, so the browser's loop turns it off.
    void setCheckErrors(bool check) { checkErrors_ = check; }
    // The next render phase draws whatever it shows (the window's pixels were lost or exposed).
    void redrawNext();
    // Compiles the shaders the scene is drawn with (meshes, sky, particles), if not yet. The first
    // screen, a splash over everything, needs only the UI's, compiled with the renderer; the loop
    // calls this in the time it has after the first frame, and drawing a scene calls it before.
    // False (logged once) when they cannot be compiled: the scene is then not drawn.
    bool prepareScenePasses();
    // The context and everything made on it are gone (a browser drops a page's WebGL context under
    // memory pressure): every GPU copy is let go and nothing is drawn until contextRestored(), which,
    // on the context made again (current, its target framebuffer bound), makes the shaders, the shadow
    // map and the scaled target afresh; meshes, pictures and the UI's glyphs are copied again as they
    // are next drawn, so the next frame shows what the lost one would have. False, with the reason,
    // when the shaders cannot be made again (the renderer then stays lost).
    void contextLost();
    bool contextRestored(std::string& error);
    bool lost() const { return passes_ == nullptr; }

    void render() override;
    // Draws the current state of the scene into the bound framebuffer, always (unless lost).
    void drawFrame();
    // The framebuffer as last drawn, rows top to bottom, fully opaque (empty while lost).
    void readPixels(Image& out) const;
    // Waits until the GPU has finished what was drawn (for timing a frame).
    void finish() const;

    const RenderStats& stats() const { return stats_; }
    // What the textures and render targets the renderer made (pictures, shadow map, scaled scene) take
    // in the driver now; a software driver holds them in the process's heap.
    size_t textureBytes() const;
    GlDialect dialect() const { return dialect_; }

private:
    struct Passes;
    explicit Renderer(GlDialect dialect);
    bool init(std::string& error);
    World* sceneWorld() const;
    void prepareFrame();
    void describeFrame(PictureRecord& record) const;
    void drawPrepared();

    GlDialect dialect_;
    std::unique_ptr<Passes> passes_;
    UiLayer* uiLayer_ = nullptr;
    int drawableWidth_ = 1280, drawableHeight_ = 720;
    int windowWidth_ = 1280, windowHeight_ = 720;
    bool drawing_ = true;
    bool uiLaidOutOnce_ = false;
    bool skipUnchanged_ = false;
    bool checkErrors_ = true;
    bool drewLastFrame_ = false;
    enum class ScenePasses : uint8_t { NotCompiled, Ready, Failed };
    ScenePasses scenePasses_ = ScenePasses::NotCompiled;
    float resolutionScale_ = 1.0f;
    int scenePixelLimit_ = 0;
    RenderStats stats_;
};

}  // namespace engine
