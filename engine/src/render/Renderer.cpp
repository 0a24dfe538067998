#include "engine/render/Renderer.h"

#include "platform/GlApi.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/core/StartupTrace.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/DirectionalLight.h"
#include "engine/render/Environment.h"
#include "engine/core/Image.h"
#include "render/GpuResources.h"
#include "render/MeshPass.h"
#include "render/ParticlePass.h"
#include "render/PictureRecord.h"
#include "render/RenderRegistry.h"
#include "render/ScaledTarget.h"
#include "render/ShadowMap.h"
#include "render/SkyPass.h"
#include "render/UiPass.h"

namespace engine {

namespace {
// The first error GL has flagged, clearing the others (it may hold one per kind; a lost context can
// keep answering, hence the cap).
GLenum takeGlErrors() {
    GLenum first = GL_NO_ERROR;
    for (int i = 0; i < 16; ++i) {
        const GLenum e = glGetError();
        if (e == GL_NO_ERROR) break;
        if (first == GL_NO_ERROR) first = e;
    }
    return first;
}

FrameView cameraView(const Camera& camera, float aspect) {
    FrameView view;
    const Transform& t = camera.transform();
    view.view = camera.viewMatrix();
    view.projection = camera.projectionMatrix(aspect);
    view.viewProjection = view.projection * view.view;
    view.cameraPosition = t.position();
    view.cameraForward = glm::normalize(t.forward());
    view.cameraRight = glm::normalize(t.right());
    view.cameraUp = glm::normalize(t.up());
    view.frustum = Frustum(view.viewProjection);
    return view;
}

// With no camera (a menu made only of UI) the sky still fills the screen: seen looking along +Z and a
// little up, so the horizon sits low.
FrameView skyOnlyView(float aspect) {
    FrameView view;
    const Mat4 pose = glm::mat4_cast(quatFromEuler(Vec3(-25.0f, 0.0f, 0.0f)));
    view.view = glm::scale(Mat4(1.0f), Vec3(1.0f, 1.0f, -1.0f)) * glm::inverse(pose);
    view.projection = glm::perspective(glm::radians(60.0f), aspect, 0.3f, 1000.0f);
    return view;
}
}  // namespace

// A frame in two halves: prepareFrame() gathers what the frame will show (the UI's list, the camera's
// view, the meshes and particles it sees) without drawing; drawPrepared() turns that into pixels. In
// between, the record of what it shows can tell whether it would only repeat the last picture.
struct Renderer::Passes {
    GpuResources resources;
    ShadowMap shadowMap;
    MeshPass meshes;
    SkyPass sky;
    ParticlePass particles;
    UiPass ui;
    ScaledTarget scaled;
    GLint targetFramebuffer = 0;

    enum class Scene : uint8_t { HiddenByUi, SkyOnly, Camera };
    Scene scene = Scene::Camera;
    FrameView view;
    FrameLighting lighting;
    bool shadows = false;
    CameraClear clear = CameraClear::Sky;
    Vec4 background{0.0f};

    PictureRecord record;  // this frame's
    PictureRecord shown;   // the last picture drawn by render()
    bool shownValid = false;
};

Renderer::Renderer(GlDialect dialect) : dialect_(dialect) {}
Renderer::~Renderer() = default;

std::unique_ptr<Renderer> Renderer::create(GlDialect dialect, std::string& error) {
    std::unique_ptr<Renderer> renderer(new Renderer(dialect));
    if (!renderer->init(error)) return nullptr;
    return renderer;
}

bool Renderer::init(std::string& error) {
    passes_ = std::make_unique<Passes>();
    // The framebuffer bound now is the window's (not always 0, e.g. on iOS-like platforms).
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &passes_->targetFramebuffer);
    if (!passes_->ui.init(dialect_, error)) {
        error = std::string(glDialectName(dialect_)) + ": " + error;
        return false;
    }
    startup::mark("shaders compiled");
    return true;
}

bool Renderer::prepareScenePasses() {
    // Nothing can be compiled while the context is lost; the new one compiles them when next needed.
    if (lost()) return false;
    if (scenePasses_ != ScenePasses::NotCompiled) return scenePasses_ == ScenePasses::Ready;
    Passes& p = *passes_;
    std::string error;
    const bool compiled = p.meshes.init(dialect_, error) && p.sky.init(dialect_, error) && p.particles.init(dialect_, error);
    scenePasses_ = compiled ? ScenePasses::Ready : ScenePasses::Failed;
    if (!compiled) Log::error(std::string("the scene cannot be drawn: ") + glDialectName(dialect_) + ": " + error);
    startup::mark("the scene's shaders compiled");
    return compiled;
}

void Renderer::setSize(int drawableWidth, int drawableHeight, int windowWidth, int windowHeight) {
    drawableWidth_ = std::max(drawableWidth, 1);
    drawableHeight_ = std::max(drawableHeight, 1);
    windowWidth_ = std::max(windowWidth, 1);
    windowHeight_ = std::max(windowHeight, 1);
}

void Renderer::setResolutionScale(float scale) {
    // A scale that is not a number draws at the full size.
    resolutionScale_ = std::isnan(scale) ? 1.0f : std::clamp(scale, kMinResolutionScale, 1.0f);
}

float Renderer::sceneScale() const {
    const double pixels = static_cast<double>(drawableWidth_) * drawableHeight_;
    if (scenePixelLimit_ <= 0 || pixels <= scenePixelLimit_) return resolutionScale_;
    return resolutionScale_ * static_cast<float>(std::sqrt(scenePixelLimit_ / pixels));
}

void Renderer::setDrawing(bool drawing) {
    drawing_ = drawing;
    // What a hidden window shows when it comes back is not known.
    if (!drawing) redrawNext();
}

void Renderer::redrawNext() {
    if (passes_) passes_->shownValid = false;
}

void Renderer::contextLost() {
    passes_.reset();
    // The scene's shaders went with the context: the next scene drawn on the new one compiles them.
    scenePasses_ = ScenePasses::NotCompiled;
    drewLastFrame_ = false;
}

bool Renderer::contextRestored(std::string& error) {
    if (passes_) return true;
    if (init(error)) return true;
    passes_.reset();
    return false;
}

void Renderer::render() {
    drewLastFrame_ = false;
    if (!drawing_ || lost()) return;
    Passes& p = *passes_;
    prepareFrame();
    if (skipUnchanged_) {
        describeFrame(p.record);
        if (p.shownValid && p.record == p.shown) {
            p.ui.discardBuilt();
            p.resources.prune();
            return;
        }
        p.shown.swap(p.record);
        p.shownValid = true;
    }
    drawPrepared();
    drewLastFrame_ = true;
}

void Renderer::drawFrame() {
    if (lost()) return;
    prepareFrame();
    drawPrepared();
}

World* Renderer::sceneWorld() const {
    if (Engine* engine = attachedEngine()) return &engine->world();
    return Engine::running() ? &Engine::current().world() : nullptr;
}

void Renderer::prepareFrame() {
    Passes& p = *passes_;
    World* world = sceneWorld();
    const Camera* camera = world ? Camera::main(*world) : nullptr;
    const DirectionalLight* light = world ? DirectionalLight::main(*world) : nullptr;
    const float aspect = static_cast<float>(drawableWidth_) / static_cast<float>(drawableHeight_);
    p.lighting = FrameLighting{};
    p.lighting.environment = world ? &Environment::current(*world) : &Environment::current();
    p.shadows = false;

    // The UI's list comes first: a splash or loading screen that hides the whole window leaves
    // nothing of the scene to draw.
    const bool uiCovers = uiLayer_ && p.ui.build(*uiLayer_, windowWidth_, windowHeight_);
    if (uiLayer_ && !uiLaidOutOnce_) {
        // Only the first layout belongs to the start-up trace; later frames skip its lock.
        startup::mark("UI laid out, its glyphs baked");
        uiLaidOutOnce_ = true;
    }
    // The scene's passes are ready before they gather anything (their buffers come with them); where
    // they cannot be, the scene is left out as under a covering UI.
    if (uiCovers || !prepareScenePasses()) {
        p.scene = Passes::Scene::HiddenByUi;
    } else if (!camera) {
        p.scene = Passes::Scene::SkyOnly;
        p.view = skyOnlyView(aspect);
    } else {
        p.scene = Passes::Scene::Camera;
        p.view = cameraView(*camera, aspect);
        p.lighting.shadows = &p.shadowMap;
        if (light) {
            p.lighting.hasSun = true;
            p.lighting.towardSun = -light->direction();
            p.lighting.sunColor = light->color * light->intensity;
        }
        p.shadows = light && light->shadows && light->shadowStrength > 0.0f;
        if (p.shadows) {
            p.shadowMap.setSize(ShadowMap::sizeFor(sceneScale()));
            p.shadowMap.fit(*camera, aspect, *light);
            p.lighting.shadowStrength = std::clamp(light->shadowStrength, 0.0f, 1.0f);
            p.lighting.shadowDistance = light->shadowDistance;
        }
        p.clear = camera->clear;
        p.background = camera->backgroundColor;
        p.meshes.collect(renderListsOf(*world).meshRenderers.all(), p.resources, p.view,
                         p.shadows ? &p.shadowMap : nullptr);
        p.particles.collect(world, p.view);
    }
}

void Renderer::describeFrame(PictureRecord& record) const {
    const Passes& p = *passes_;
    record.clear();
    for (int size : {drawableWidth_, drawableHeight_, windowWidth_, windowHeight_}) record.add(size);
    record.add(sceneScale());
    record.add(p.scene);
    if (uiLayer_) p.ui.describe(record);
    if (p.scene == Passes::Scene::HiddenByUi) return;
    const EnvironmentSettings& env = *p.lighting.environment;
    for (const Vec3& colour : {env.skyZenith, env.skyHorizon, env.skyGround, env.ambientSky, env.ambientGround,
                               env.effectiveFogColor()})
        record.add(colour);
    record.add(env.fog);
    for (float value : {env.fogStart, env.fogEnd, env.fogDensity}) record.add(value);
    record.add(p.view.view);
    record.add(p.view.projection);
    if (p.scene == Passes::Scene::SkyOnly) return;
    record.add(p.lighting.hasSun);
    record.add(p.lighting.towardSun);
    record.add(p.lighting.sunColor);
    record.add(p.shadows);
    if (p.shadows) {
        record.add(p.shadowMap.lightViewProjection());
        record.add(p.lighting.shadowStrength);
        record.add(p.lighting.shadowDistance);
    }
    record.add(p.clear);
    record.add(p.background);
    p.meshes.describe(record);
    p.particles.describe(record);
}

void Renderer::drawPrepared() {
    Passes& p = *passes_;
    stats_ = {};
    if (checkErrors_) takeGlErrors();  // earlier ones belong to whoever used the context before

    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(p.targetFramebuffer));
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glFrontFace(GL_CCW);
    glDisable(GL_BLEND);

    // The scene goes straight to the target at the full size, or to the scaled target to be stretched.
    const float sceneScale = this->sceneScale();
    const bool scaled = sceneScale < 1.0f && p.scene != Passes::Scene::HiddenByUi;
    const auto bindScene = [&] {
        if (!scaled) {
            glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(p.targetFramebuffer));
            glViewport(0, 0, drawableWidth_, drawableHeight_);
            return;
        }
        const auto scaledSize = [sceneScale](int size) {
            return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * sceneScale)));
        };
        p.scaled.bind(scaledSize(drawableWidth_), scaledSize(drawableHeight_));
    };
    if (!scaled) p.scaled.release();

    if (p.scene == Passes::Scene::HiddenByUi) {
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    } else if (p.scene == Passes::Scene::SkyOnly) {
        bindScene();
        glClear(GL_DEPTH_BUFFER_BIT);
        p.sky.draw(p.view, p.lighting);
    } else {
        p.meshes.upload();
        if (p.shadows) {
            p.shadowMap.beginCasters();
            // Slope-scaled offset keeps faces at grazing angles to the sun from shadowing themselves.
            glEnable(GL_POLYGON_OFFSET_FILL);
            glPolygonOffset(2.0f, 4.0f);
            p.meshes.drawCasters(p.shadowMap);
            glDisable(GL_POLYGON_OFFSET_FILL);
        }
        bindScene();

        if (p.clear == CameraClear::Color) {
            glClearColor(p.background.r, p.background.g, p.background.b, 1.0f);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        } else {
            // The sky covers every pixel the scene leaves, so only depth needs clearing.
            glClear(GL_DEPTH_BUFFER_BIT);
        }
        p.meshes.drawOpaque(p.view, p.lighting);
        if (p.clear == CameraClear::Sky) p.sky.draw(p.view, p.lighting);
        p.meshes.drawTransparent(p.view, p.lighting);
        p.particles.draw(p.view);

        stats_.meshesDrawn = p.meshes.drawn();
        stats_.meshesCulled = p.meshes.culled();
        stats_.shadowCasters = p.meshes.casters();
        stats_.meshDrawCalls = p.meshes.drawCalls();
        stats_.particles = p.particles.drawnParticles();
    }
    if (scaled) p.scaled.resolveTo(static_cast<GLuint>(p.targetFramebuffer), drawableWidth_, drawableHeight_);

    if (uiLayer_) {
        p.ui.drawBuilt(windowWidth_, windowHeight_, p.resources);
        stats_.uiTriangles = p.ui.triangles();
    }
    p.resources.prune();
    stats_.gpuMeshes = static_cast<int>(p.resources.meshCount());
    stats_.gpuTextures = static_cast<int>(p.resources.textureCount());
    if (checkErrors_) stats_.glError = takeGlErrors();
}

size_t Renderer::textureBytes() const {
    if (!passes_) return 0;
    return passes_->resources.textureBytes() + passes_->shadowMap.bytes() + passes_->scaled.bytes();
}

void Renderer::finish() const { glFinish(); }

void Renderer::readPixels(Image& out) const {
    if (lost()) {
        out = Image();
        return;
    }
    out = Image(drawableWidth_, drawableHeight_);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(passes_->targetFramebuffer));
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, drawableWidth_, drawableHeight_, GL_RGBA, GL_UNSIGNED_BYTE, out.bytes.data());
    // GL's rows run bottom to top.
    const size_t row = static_cast<size_t>(drawableWidth_) * 4;
    std::vector<uint8_t> swap(row);
    for (int y = 0; y < drawableHeight_ / 2; ++y) {
        uint8_t* a = out.pixel(0, y);
        uint8_t* b = out.pixel(0, drawableHeight_ - 1 - y);
        std::memcpy(swap.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, swap.data(), row);
    }
    for (size_t i = 3; i < out.bytes.size(); i += 4) out.bytes[i] = 255;
    ++out.version;
}

}  // namespace engine
