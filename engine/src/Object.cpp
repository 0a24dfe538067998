#include "engine/core/Object.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/core/Ref.h"

namespace engine {

std::vector<ObjectTable::Slot>& ObjectTable::slots() {
    static std::vector<Slot> table;
    return table;
}

std::vector<uint32_t>& ObjectTable::freeSlots() {
    static std::vector<uint32_t> list;
    return list;
}

ObjectId ObjectTable::allocate(Object* object) {
    auto& table = slots();
    auto& free = freeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(table.size());
        table.push_back({});
    }
    table[slot].object = object;
    return {slot, table[slot].generation};
}

void ObjectTable::release(ObjectId id) {
    auto& table = slots();
    assert(id.slot < table.size() && table[id.slot].generation == id.generation &&
           "releasing an id twice: an object was destroyed twice");
    Slot& s = table[id.slot];
    s.object = nullptr;
    // Skip 0 on wrap-around: generation 0 means "never set".
    if (++s.generation == 0) s.generation = 1;
    freeSlots().push_back(id.slot);
}

Object* ObjectTable::resolve(ObjectId id) {
    if (id.empty()) return nullptr;
    auto& table = slots();
    if (id.slot >= table.size()) return nullptr;
    const Slot& s = table[id.slot];
    return s.generation == id.generation ? s.object : nullptr;
}

Object::Object() : id_(ObjectTable::allocate(this)) {}

Object::Object(const Object&) : id_(ObjectTable::allocate(this)) {}

Object::~Object() { ObjectTable::release(id_); }

namespace detail {
namespace {
// One list per tree copy under way, innermost last. A copy runs start to end on the engine's one
// thread, so only a copy started inside another (a component's copy making a copy of its own, in
// whatever world) can overlap it, and that one collects into its own list and leaves the outer's alone.
std::vector<std::vector<RefBase*>> g_copies;
}  // namespace

bool copyingTree() { return !g_copies.empty(); }

void recordCopiedRef(RefBase* ref) { g_copies.back().push_back(ref); }

void forgetCopiedRef(RefBase* ref) {
    // Temporaries die soon after they are made, so search from the back.
    for (auto list = g_copies.rbegin(); list != g_copies.rend(); ++list) {
        auto it = std::find(list->rbegin(), list->rend(), ref);
        if (it != list->rend()) {
            list->erase(std::next(it).base());
            return;
        }
    }
}

void beginTreeCopy() { g_copies.emplace_back(); }

std::vector<RefBase*> endTreeCopy() {
    std::vector<RefBase*> copied = std::move(g_copies.back());
    g_copies.pop_back();
    return copied;
}
}  // namespace detail

}  // namespace engine
