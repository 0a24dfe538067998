/*
 * Tests place objects with ground() and box(), attach a log with listen(), advance time with
 * seconds() and ask count() how often a line was written. The logs made by listen() share one
 * journal, so lines from different objects stay in order of arrival.
 */
#pragma once
// An engine with physics, a ground slab whose top is at y = 0, and a component that writes down the
// enter events its object hears.

#include <string>
#include <vector>

#include "engine/EngineFixture.h"
#include "engine/physics/Collider.h"

#include <algorithm>
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/RigidBody.h"

namespace testing_support {

class ContactLog : public engine::Behaviour<ContactLog> {
public:
    explicit ContactLog(Journal* journal) : journal_(journal) {}
    void onTriggerEnter(const engine::ContactEvent& e) override { note("trigger", e); }
    void onCollisionEnter(const engine::ContactEvent& e) override { note("collision", e); }
    engine::ContactEvent last;

private:
    void note(const char* kind, const engine::ContactEvent& e) {
        // An object "crate" and an event tagged "Ground" give "crate collision Ground"; count()
        // matches whole lines exactly.
        journal_->push_back(gameObject().name() + " " + kind + " " + e.tag);
        last = e;
    }
    // Not owned: the journal must outlive the component.
    Journal* journal_;
};

class PhysicsTest : public EngineTest {
protected:
    engine::PhysicsSystem physics{eng()};
    Journal journal;

    engine::GameObject& ground() {
        engine::GameObject& g = world().createObject("ground");
        g.setTag("Ground");
        // Half the slab's height of 1, which brings its top to 0.
        g.transform().setPosition({0, -0.5f, 0});
        g.addComponent<engine::BoxCollider>().setSize({40, 1, 40});
        return g;
    }
    engine::GameObject& box(const std::string& name, engine::Vec3 position, float mass = 1.0f) {
        engine::GameObject& o = world().createObject(name);
        o.transform().setPosition(position);
        o.addComponent<engine::RigidBody>().setMass(mass);
        o.addComponent<engine::BoxCollider>();
        return o;
    }
    ContactLog& listen(engine::GameObject& o) { return o.addComponent<ContactLog>(&journal); }
    int count(const std::string& line) const { return static_cast<int>(std::count(journal.begin(), journal.end(), line)); }
    // The cast truncates, so adding 0.5 rounds to the nearest frame: 0.33 s is 19.8 frames and
    // runs 20.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

}  // namespace testing_support
