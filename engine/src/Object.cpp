#include "engine/Object.h"

#include <algorithm>
#include <cassert>
#include <utility>

#include "engine/Ref.h"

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
int g_copyDepth = 0;
std::vector<RefBase*> g_copiedRefs;
}  // namespace

bool copyingTree() { return g_copyDepth > 0; }

void recordCopiedRef(RefBase* ref) { g_copiedRefs.push_back(ref); }

void forgetCopiedRef(RefBase* ref) {
    // Temporaries die soon after they are made, so search from the back.
    auto it = std::find(g_copiedRefs.rbegin(), g_copiedRefs.rend(), ref);
    if (it != g_copiedRefs.rend()) g_copiedRefs.erase(std::next(it).base());
}

void beginTreeCopy() { ++g_copyDepth; }

std::vector<RefBase*> endTreeCopy() {
    --g_copyDepth;
    return std::exchange(g_copiedRefs, {});
}
}  // namespace detail

}  // namespace engine
