/*
 * Adds up the memory held in particular parts of the game. Bullet's share is a running total, kept
 * by allocation hooks that note each block's size in front of it. The sounds, meshes and UI
 * pictures are instead walked afresh at each call, summing the buffers of their vectors.
 */
#include "MemoryAreas.h"

#include <LinearMath/btAlignedAllocator.h>

#include <atomic>
#include <cstdlib>
#include <set>

#include "audio/Clips.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/World.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiDrawList.h"

namespace budgets {

namespace {
constexpr double kMegabyte = 1024.0 * 1024.0;
// Atomic, so that allocations on different threads cannot lose a count. It holds the sizes asked
// for, without headers or rounding.
std::atomic<size_t> g_physicsBytes{0};
// Each block carries its size in front, aligned as Bullet asks.
constexpr size_t kHeader = 16;

// The header takes one whole alignment unit, so the address handed out stays aligned, and at least
// 16 bytes, room for two size_t values. aligned_alloc wants a multiple of the alignment: 100 bytes
// at 16 give 131 / 16 = 8 units, so 128 bytes, of which 112 follow the header.
void* countedAlloc(size_t size, int alignment) {
    const size_t align = std::max<size_t>(static_cast<size_t>(alignment), kHeader);
    auto* block = static_cast<unsigned char*>(std::aligned_alloc(align, ((size + align + align - 1) / align) * align));
    if (!block) return nullptr;
    unsigned char* user = block + align;
    reinterpret_cast<size_t*>(user)[-1] = size;
    reinterpret_cast<size_t*>(user)[-2] = align;
    g_physicsBytes += size;
    return user;
}

// The stored alignment leads back to the start of the block. A pointer that countedAlloc did not
// make has no such header, so the hooks must be in place before Bullet allocates.
void countedFree(void* pointer) {
    if (!pointer) return;
    auto* user = static_cast<unsigned char*>(pointer);
    g_physicsBytes -= reinterpret_cast<size_t*>(user)[-1];
    std::free(user - reinterpret_cast<size_t*>(user)[-2]);
}

void* countedPlainAlloc(size_t size) { return countedAlloc(size, 16); }

// Capacity rather than size, since reserved room takes memory too.
template <class T> double bytesOf(const std::vector<T>& v) { return static_cast<double>(v.capacity() * sizeof(T)); }
}  // namespace

void countPhysicsAllocations() {
    btAlignedAllocSetCustomAligned(countedAlloc, countedFree);
    btAlignedAllocSetCustom(countedPlainAlloc, countedFree);
}

double physicsMegabytes() { return static_cast<double>(g_physicsBytes.load()) / kMegabyte; }

double audioClipMegabytes() {
    const content::audio::GameClips& c = content::audio::gameClips();
    double bytes = 0.0;
    for (const auto& clip : {c.click, c.crash, c.music, c.engineHum, c.checkpoint, c.finish, c.coin, c.landing,
                             c.purchase, c.skid})
        if (clip) bytes += bytesOf(clip->samples);
    return bytes / kMegabyte;
}

double meshMegabytes(const engine::World& world) {
    std::set<const engine::Mesh*> seen;
    double bytes = 0.0;
    for (const engine::MeshRenderer* renderer : world.findObjectsOfType<engine::MeshRenderer>()) {
        const engine::Mesh* mesh = renderer->mesh().get();
        // A mesh shared by several renderers is counted at its first one only.
        if (!mesh || !seen.insert(mesh).second) continue;
        bytes += bytesOf(mesh->positions) + bytesOf(mesh->normals) + bytesOf(mesh->uvs) + bytesOf(mesh->colors) +
                 bytesOf(mesh->indices);
    }
    return bytes / kMegabyte;
}

double uiPictureMegabytes(engine::UiLayer& ui, int windowWidth, int windowHeight) {
    engine::UiDrawList list;
    ui.buildDrawList(list, windowWidth, windowHeight);
    std::set<const engine::Image*> seen;
    double bytes = 0.0;
    for (const engine::UiDrawCommand& command : list.commands)
        if (command.texture && seen.insert(command.texture.get()).second) bytes += bytesOf(command.texture->bytes);
    return bytes / kMegabyte;
}

}  // namespace budgets
