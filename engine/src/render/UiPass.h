#pragma once
// The UI over the finished scene: asks the UI layer for the frame's draw list and draws it in window
// pixels (scaled to the framebuffer's pixels on high-DPI screens), blended, without depth testing,
// one draw call per command. Pictures are uploaded the first time they are drawn and again when
// their version changes.

#include "platform/GlApi.h"

#include <string>

#include "engine/render/GlDialect.h"
#include "engine/ui/UiDrawList.h"
#include "render/ShaderProgram.h"

namespace engine {

class GpuResources;
class PictureRecord;

class UiPass {
public:
    UiPass() = default;
    ~UiPass();
    UiPass(const UiPass&) = delete;
    UiPass& operator=(const UiPass&) = delete;

    bool init(GlDialect dialect, std::string& error);
    void draw(UiLayer& layer, int windowWidth, int windowHeight, GpuResources& resources);
    // The same in two halves, so the scene can be skipped when the UI hides all of it: build() asks
    // the layer for its list and returns true when an opaque quad covers the window (the list then
    // starts at it); drawBuilt() draws the list and lets it go.
    bool build(UiLayer& layer, int windowWidth, int windowHeight);
    void drawBuilt(int windowWidth, int windowHeight, GpuResources& resources);
    // What the built list shows; discardBuilt() lets it go undrawn.
    void describe(PictureRecord& record) const;
    void discardBuilt() { list_.clear(); }
    // Draws an already built list (the layer's, or one made by hand).
    void drawList(const UiDrawList& list, int windowWidth, int windowHeight, GpuResources& resources);
    int triangles() const { return triangles_; }

private:
    ShaderProgram program_;
    GLint windowSize_ = -1;
    GLint coverage_ = -1;
    GLuint vao_ = 0, vbo_ = 0, ibo_ = 0;
    UiDrawList list_;  // kept between frames (empty) so its vectors keep their capacity
    int triangles_ = 0;
};

}  // namespace engine
