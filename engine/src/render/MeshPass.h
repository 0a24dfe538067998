#pragma once
// Draws the enabled mesh renderers. Once a frame it gathers them (world matrices, bounds, GPU copies),
// culls them against the view, and groups those that share a mesh and a material into instanced draws,
// so a course of hundreds of copies of a few pieces costs a few dozen draw calls. Shadow casters are
// grouped the same way by mesh. Opaque meshes go nearest first within a group (a software rasteriser
// then skips the hidden pixels); blended meshes are drawn one by one, farthest first.

#include "platform/GlApi.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlDialect.h"
#include "render/FrameView.h"
#include "render/GpuMesh.h"
#include "render/LitPrograms.h"
#include "render/ShaderProgram.h"

namespace engine {

class GpuResources;
class MeshRenderer;
class PictureRecord;
struct Image;
struct Material;
struct Mesh;

class MeshPass {
public:
    MeshPass() = default;
    ~MeshPass();
    MeshPass(const MeshPass&) = delete;
    MeshPass& operator=(const MeshPass&) = delete;

    bool init(GlDialect dialect, std::string& error);

    // Gathers this frame's meshes from `renderers`; with `shadows`, also the casters that reach its
    // fitted box.
    void collect(const std::vector<MeshRenderer*>& renderers, GpuResources& resources, const FrameView& view,
                 const ShadowMap* shadows);
    // What the gathered draws show: their meshes, materials, poses and order.
    void describe(PictureRecord& record) const;
    // Sends the gathered poses to the GPU, before the draws of the frame.
    void upload();
    void drawCasters(const ShadowMap& shadows);
    void drawOpaque(const FrameView& view, const FrameLighting& lighting);
    void drawTransparent(const FrameView& view, const FrameLighting& lighting);

    int drawn() const { return drawn_; }
    int culled() const { return culled_; }
    int casters() const { return casters_; }
    int drawCalls() const { return drawCalls_; }

private:
    struct Item {
        std::shared_ptr<const Mesh> source;
        std::shared_ptr<const Image> image;
        const GpuMesh* mesh;
        const Material* material;
        GLuint texture;
        MeshInstance instance;
        Vec3 centre;
        float radius;
        float depth;  // along the camera's view
        bool castShadows;
        bool receiveShadows;
        bool mirrored;  // a negative scale turns its triangles' winding around
    };
    struct Batch {
        const Item* first;  // mesh, material and flags shared by the batch
        size_t firstInstance;
        GLsizei count;
    };
    // Appends the items in `order` to the instance data, cut into batches wherever `same` says the
    // next item cannot share the previous one's draw.
    template <class Same>
    void makeBatches(const std::vector<uint32_t>& order, std::vector<Batch>& batches, Same same);
    void setFrameUniforms(const LitPrograms::Program& program, const FrameView& view, const FrameLighting& lighting);
    void drawBatches(const std::vector<Batch>& batches, const FrameView& view, const FrameLighting& lighting);

    LitPrograms lit_;
    ShaderProgram caster_;
    uint32_t pass_ = 0;  // counts the draw passes, for the programs' frame uniforms
    GLint casterViewProjection_ = -1;
    GLuint instanceBuffer_ = 0;
    GLuint sampler_ = 0;  // repeat with mipmaps, from the resources
    size_t instanceCapacity_ = 0;

    // Reused every frame: no allocation once they have grown.
    std::vector<Item> items_;
    std::vector<uint32_t> opaque_, transparent_, casterOrder_;
    std::vector<MeshInstance> instances_;
    std::vector<Batch> opaqueBatches_, transparentBatches_, casterBatches_;
    int drawn_ = 0, culled_ = 0, casters_ = 0, drawCalls_ = 0;
};

}  // namespace engine
