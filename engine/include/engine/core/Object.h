#pragma once
// Every engine object (scene objects and components) has a process-wide id: a slot index plus a
// generation. The slot's generation moves on when the object is destroyed, so an id held by anyone,
// anywhere, can always be asked "does this still exist?" without touching freed memory.

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t slot = 0;
    uint32_t generation = 0;  // 0 never names a live object

    bool empty() const { return generation == 0; }
    friend bool operator==(const ObjectId&, const ObjectId&) = default;
    // Both halves in one number, for hashing (whole where size_t has 32 bits, as in the web build).
    uint64_t packed() const { return (static_cast<uint64_t>(slot) << 32) ^ generation; }
};

class Object;

// The table of live objects. It is process-wide and never shrinks its generations, so ids from an engine
// that was torn down (tests make many) can never alias an object of a later one.
class ObjectTable {
public:
    static ObjectId allocate(Object* object);
    static void release(ObjectId id);
    static Object* resolve(ObjectId id);

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    static std::vector<Slot>& slots();
    static std::vector<uint32_t>& freeSlots();
};

class Object {
public:
    Object();
    // A copy is a new object: it gets its own id, never the original's.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    ObjectId id() const { return id_; }

private:
    ObjectId id_;
};

}  // namespace engine
