#pragma once
// Tells cheaply whether an object's world pose may have changed since it was recorded: it keeps, for
// the object and each parent up the chain, its parent and the count of its local pose's sets, where
// working out the world pose would multiply matrices all the way up. Static colliders are checked this
// way every frame, and there are hundreds of them in a course.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace engine::physics {

class PoseWatch {
public:
    void record(const GameObject& object) {
        links_.clear();
        for (const GameObject* o = &object; o; o = o->parent()) {
            const Transform& t = o->transform();
            links_.push_back({o, o->parent(), t.localSets()});
        }
    }

    bool changed() const {
        for (const Link& link : links_) {
            if (link.object->parent() != link.parent || link.object->transform().localSets() != link.sets) return true;
        }
        return links_.empty();
    }

private:
    struct Link {
        const GameObject* object;
        const GameObject* parent;
        uint64_t sets;
    };
    std::vector<Link> links_;
};

}  // namespace engine::physics
