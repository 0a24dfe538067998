#pragma once
// Tells cheaply whether an object's world pose may have changed since it was recorded: it keeps the
// local pose of the object and of each parent up the chain and compares those plain values, where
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
            links_.push_back({o, o->parent(), t.localPosition(), t.localRotation(), t.localScale()});
        }
    }

    bool changed() const {
        for (const Link& link : links_) {
            const Transform& t = link.object->transform();
            if (link.object->parent() != link.parent || t.localPosition() != link.position ||
                t.localRotation() != link.rotation || t.localScale() != link.scale)
                return true;
        }
        return links_.empty();
    }

private:
    struct Link {
        const GameObject* object;
        const GameObject* parent;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };
    std::vector<Link> links_;
};

}  // namespace engine::physics
