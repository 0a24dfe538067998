/*
 * Turns the scene's mesh renderers into sorted, instanced draws. collect() builds one Item per
 * usable renderer, sorts indices into opaque, transparent and caster lists, and cuts each list
 * into batches that point into one shared instance array. upload() copies that array to the GPU
 * and must run before the draw calls, which only walk the batches. Batches hold pointers into
 * items_, and items hold raw material pointers, so the materials must live, and no new collect()
 * may run, until the frame's draws are done.
 */
#include "render/MeshPass.h"

#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "render/GpuResources.h"
#include "render/MeshShaders.h"
#include "render/PictureRecord.h"
#include "render/ShadowMap.h"

namespace engine {

namespace {
constexpr GLint kMaterialUnit = LitPrograms::kMaterialUnit;
constexpr GLint kShadowUnit = LitPrograms::kShadowUnit;

// Meshes wind so that (b - a) x (c - a) points outward. The camera's view mirrors the world (see
// Camera::viewMatrix), which makes those triangles clockwise on screen; the light's view does not.
// An object with a negative scale mirrors once more.
void setFrontFace(bool viewMirrored, bool objectMirrored) {
    // In the camera's view a plain object is GL_CW and a mirrored one GL_CCW, because the two
    // mirrorings cancel out.
    glFrontFace(viewMirrored != objectMirrored ? GL_CW : GL_CCW);
}

float largestScale(const Mat4& m) {
    // Compares squared column lengths and takes one root at the end: scales of 2, 3 and 1 give 4,
    // 9 and 1, so the result is 3.
    const float x = glm::dot(Vec3(m[0]), Vec3(m[0]));
    const float y = glm::dot(Vec3(m[1]), Vec3(m[1]));
    const float z = glm::dot(Vec3(m[2]), Vec3(m[2]));
    return std::sqrt(std::max({x, y, z}));
}
}  // namespace

MeshPass::~MeshPass() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

bool MeshPass::init(GlDialect dialect, std::string& error) {
    if (!lit_.init(dialect, error)) return false;
    if (!caster_.build(dialect, shaders::kCasterVertex, shaders::kCasterFragment, error)) return false;
    casterViewProjection_ = caster_.uniform("uViewProjection");
    // Only the name is made here; upload() gives the buffer its storage once there are instances
    // to hold.
    glGenBuffers(1, &instanceBuffer_);
    return true;
}

template <class Same>
void MeshPass::makeBatches(const std::vector<uint32_t>& order, std::vector<Batch>& batches, Same same) {
    batches.clear();
    const Item* previous = nullptr;
    for (uint32_t index : order) {
        const Item& item = items_[index];
        // A batch starts at the current end of instances_, which the three lists fill in turn.
        // With 5 records already there, items A, A, B give a batch at 5 with count 2 and one at 7
        // with count 1. The stored address stays valid only while items_ does not grow.
        if (!previous || !same(*previous, item)) batches.push_back({&item, instances_.size(), 0});
        instances_.push_back(item.instance);
        ++batches.back().count;
        previous = &item;
    }
}

void MeshPass::collect(const std::vector<MeshRenderer*>& renderers, GpuResources& resources, const FrameView& view,
                       const ShadowMap* shadows) {
    items_.clear();
    opaque_.clear();
    transparent_.clear();
    casterOrder_.clear();
    instances_.clear();
    drawn_ = culled_ = casters_ = drawCalls_ = 0;
    sampler_ = resources.repeatSampler();
    for (MeshRenderer* renderer : renderers) {
        const auto& mesh = renderer->mesh();
        const auto& material = renderer->sharedMaterial();
        if (!mesh || mesh->indices.empty() || !material) continue;
        const GpuMesh& gpu = resources.mesh(mesh);
        const Mat4 model = renderer->gameObject().transform().localToWorld();
        // The inverse transpose keeps normals at right angles to their surface when the scale
        // differs between axes, which the model matrix itself would not do.
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(model)));
        Item item;
        // Shared ownership keeps the mesh and the picture alive until the next collect(), even if
        // the renderer lets go of them.
        item.source = mesh;
        item.image = material->texture;
        item.mesh = &gpu;
        item.material = material.get();
        item.texture = resources.texture(material->texture, GpuResources::Mipmaps::Yes);
        std::memcpy(item.instance.model, glm::value_ptr(model), sizeof item.instance.model);
        std::memcpy(item.instance.normalMatrix, glm::value_ptr(normalMatrix), sizeof item.instance.normalMatrix);
        item.centre = Vec3(model * Vec4(gpu.boundsCentre(), 1.0f));
        item.radius = gpu.boundsRadius() * largestScale(model);
        item.depth = glm::dot(item.centre - view.cameraPosition, view.cameraForward);
        item.castShadows = renderer->castShadows && !material->transparent();
        item.receiveShadows = renderer->receiveShadows && shadows && shadows->mayReceive(item.centre, item.radius);
        // Two negative axes cancel: scale (-1, 1, 1) has determinant -1 and is mirrored, (-1, -1,
        // 1) has 1 and is not.
        item.mirrored = glm::determinant(glm::mat3(model)) < 0.0f;
        const auto index = static_cast<uint32_t>(items_.size());
        items_.push_back(item);
        // Tested before the camera's culling, since a mesh outside the view can still throw a
        // shadow into it.
        if (shadows && item.castShadows && shadows->mayCast(item.centre, item.radius)) casterOrder_.push_back(index);
        if (!view.frustum.intersectsSphere(item.centre, item.radius)) {
            ++culled_;
            continue;
        }
        (material->transparent() ? transparent_ : opaque_).push_back(index);
    }

    // Draws that use the same variant of the lit shader come together, so the program changes seldom.
    auto drawKey = [](const Item& i) { return std::tie(i.receiveShadows, i.image, i.mesh, i.material, i.texture, i.mirrored); };
    // Pointers are compared only to bring equal draws side by side; which group comes first has no
    // meaning. Depth decides only between items with equal keys, so it never splits a batch.
    std::sort(opaque_.begin(), opaque_.end(), [&](uint32_t a, uint32_t b) {
        const Item &x = items_[a], &y = items_[b];
        if (drawKey(x) != drawKey(y)) return drawKey(x) < drawKey(y);
        return x.depth < y.depth;
    });
    std::sort(transparent_.begin(), transparent_.end(),
              [this](uint32_t a, uint32_t b) { return items_[a].depth > items_[b].depth; });
    // The caster shader gets no material values, so copies of a mesh with different materials can
    // share one shadow draw.
    auto casterKey = [](const Item& i) { return std::tie(i.mesh, i.mirrored); };
    std::sort(casterOrder_.begin(), casterOrder_.end(),
              [&](uint32_t a, uint32_t b) { return casterKey(items_[a]) < casterKey(items_[b]); });

    // Runs only after the last push into items_, because batches keep addresses into it. A visible
    // opaque mesh that also casts gets two instance records, one for each list.
    makeBatches(opaque_, opaqueBatches_, [&](const Item& a, const Item& b) { return drawKey(a) == drawKey(b); });
    // Blended meshes keep their far-to-near order, so only neighbours that match can share a draw.
    makeBatches(transparent_, transparentBatches_, [&](const Item& a, const Item& b) { return drawKey(a) == drawKey(b); });
    makeBatches(casterOrder_, casterBatches_, [&](const Item& a, const Item& b) { return casterKey(a) == casterKey(b); });
}

void MeshPass::describe(PictureRecord& record) const {
    for (const auto* batches : {&opaqueBatches_, &transparentBatches_, &casterBatches_}) {
        // The length goes in ahead of each list, so the record shows where one list stops and the
        // next begins.
        record.add(batches->size());
        for (const Batch& batch : *batches) {
            const Item& item = *batch.first;
            record.addShared(item.source);
            record.addShared(item.image);
            // Colours are recorded by value, so editing a material in place changes the record
            // although its address stays the same.
            record.add(item.material->color);
            record.add(item.material->emissive);
            record.add(item.receiveShadows);
            record.add(item.mirrored);
            record.add(batch.firstInstance);
            record.add(batch.count);
        }
    }
    record.addAll(instances_);
}

void MeshPass::upload() {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    const size_t bytes = instances_.size() * sizeof(MeshInstance);
    if (instances_.size() > instanceCapacity_) {
        // At least doubling keeps reallocation rare: with room for 100, a need of 130 makes room
        // for 200, and a need of 250 makes room for 250.
        instanceCapacity_ = std::max(instances_.size(), instanceCapacity_ * 2);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_ * sizeof(MeshInstance)), nullptr,
                     GL_STREAM_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances_.data());
}

void MeshPass::drawCasters(const ShadowMap& shadows) {
    // Casters draw their faces turned away from the sun: a closed solid throws the same shadow, its
    // lit faces stay clear of their own shadow, and open ground (a plane facing up), which covers the
    // whole map and shades nothing, costs nothing.
    glCullFace(GL_FRONT);
    caster_.use();
    glUniformMatrix4fv(casterViewProjection_, 1, GL_FALSE, glm::value_ptr(shadows.lightViewProjection()));
    for (const Batch& batch : casterBatches_) {
        setFrontFace(false, batch.first->mirrored);
        batch.first->mesh->drawInstances(instanceBuffer_, batch.firstInstance, batch.count);
        casters_ += batch.count;
        ++drawCalls_;
    }
    // Back to GL's defaults. drawBatches() sets the winding for itself but not the culled side, so
    // a leftover GL_FRONT would turn its meshes inside out.
    glFrontFace(GL_CCW);
    glCullFace(GL_BACK);
}

void MeshPass::setFrameUniforms(const LitPrograms::Program& program, const FrameView& view,
                                const FrameLighting& lighting) {
    // The environment and the shadow map are both dereferenced whatever the frame shows, so
    // neither may be null, even without shadows. The program must already be in use, as glUniform
    // calls write to the current one.
    const EnvironmentSettings& env = *lighting.environment;
    const auto& u = program.u;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    glUniform3fv(u.towardSun, 1, glm::value_ptr(lighting.towardSun));
    // Without a sun the colour is black, so the sun's term adds nothing and no separate variant is
    // needed.
    glUniform3fv(u.sunColor, 1, glm::value_ptr(lighting.hasSun ? lighting.sunColor : Vec3(0.0f)));
    glUniform3fv(u.ambientSky, 1, glm::value_ptr(env.ambientSky));
    glUniform3fv(u.ambientGround, 1, glm::value_ptr(env.ambientGround));
    glUniform3fv(u.cameraPosition, 1, glm::value_ptr(view.cameraPosition));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(env.effectiveFogColor()));
    glUniform4f(u.fog, 0.0f, env.fogStart, env.fogEnd, env.fogDensity);
    const ShadowMap& map = *lighting.shadows;
    glUniformMatrix4fv(u.lightViewProjection, 1, GL_FALSE, glm::value_ptr(map.lightViewProjection()));
    // The offset follows the map's resolution: texels 0.04 wide in the world give 0.06.
    glUniform1f(u.normalOffset, map.texelWorldSize() * 1.5f);
    // For a map size of 2048 and a shadow distance of 50, the last three values are 1/2048, 40 and
    // 50.
    glUniform4f(u.shadow, lighting.shadowStrength, 1.0f / static_cast<float>(map.size()),
                lighting.shadowDistance * 0.8f, lighting.shadowDistance);
}

void MeshPass::drawBatches(const std::vector<Batch>& batches, const FrameView& view, const FrameLighting& lighting) {
    // A program keeps its uniforms: each is given the frame's once per pass, when the pass first uses it.
    ++pass_;
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, lighting.shadows->depthTexture());
    // The material unit is made active last because the glBindTexture calls in the loop act on the
    // active unit.
    glActiveTexture(GL_TEXTURE0 + kMaterialUnit);
    glBindSampler(kMaterialUnit, sampler_);
    LitPrograms::Program* program = nullptr;
    const Material* lastMaterial = nullptr;
    GLuint lastTexture = 0;
    for (const Batch& batch : batches) {
        const Item& item = *batch.first;
        // collect() already cleared receiveShadows in frames without shadows and beyond their distance.
        const LitVariant variant{lighting.environment->fog, item.receiveShadows, item.image != nullptr, item.mesh->flat()};
        LitPrograms::Program* wanted = lit_.get(variant);
        if (!wanted) continue;
        if (wanted != program) {
            program = wanted;
            program->shader.use();
            // pass_ is raised before the loop and a new program starts at 0, so a freshly compiled
            // one gets its frame uniforms at first use.
            if (program->pass != pass_) {
                setFrameUniforms(*program, view, lighting);
                program->pass = pass_;
            }
            lastMaterial = nullptr;  // the material's uniforms are the program's own
        }
        if (item.material != lastMaterial) {
            glUniform4fv(program->u.color, 1, glm::value_ptr(item.material->color));
            glUniform3fv(program->u.emissive, 1, glm::value_ptr(item.material->emissive));
            lastMaterial = item.material;
        }
        // Texture bindings belong to the context, not the program, so lastTexture outlives a
        // program change while lastMaterial is reset.
        if (item.texture != lastTexture) {
            glBindTexture(GL_TEXTURE_2D, item.texture);
            lastTexture = item.texture;
        }
        setFrontFace(true, item.mirrored);
        item.mesh->drawInstances(instanceBuffer_, batch.firstInstance, batch.count);
        drawn_ += batch.count;
        ++drawCalls_;
    }
    glFrontFace(GL_CCW);
    // A bound sampler overrides the texture's own filter and wrap settings, so it is taken off
    // before other code uses this unit.
    glBindSampler(kMaterialUnit, 0);
}

void MeshPass::drawOpaque(const FrameView& view, const FrameLighting& lighting) {
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    drawBatches(opaqueBatches_, view, lighting);
}

void MeshPass::drawTransparent(const FrameView& view, const FrameLighting& lighting) {
    if (transparentBatches_.empty()) return;
    glEnable(GL_BLEND);
    // Colour blends by source alpha: 0.8 over 0.2 at alpha 0.25 gives 0.2 + 0.15 = 0.35. The
    // GL_ZERO, GL_ONE pair leaves the target's alpha as it was.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
    // Blended meshes write no depth, so one cannot hide another drawn after it. The mask is turned
    // on again below, since it would also block later depth clears.
    glDepthMask(GL_FALSE);
    drawBatches(transparentBatches_, view, lighting);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
}

}  // namespace engine
