/*
 * Writes the live objects of a world as text, one JSON object per line. The file overload opens
 * and truncates the file, passes the stream to the other overload and reports failure through its
 * error text. Inactive objects are written too, with both of their active flags.
 */
#include "engine/core/SceneDump.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

#include "engine/core/World.h"

namespace engine {

// Climbs from the object to its root, then joins the names in reverse: Gun under Arm under Player
// gives "Player/Arm/Gun". Siblings of the same name share a path.
std::string objectPath(const GameObject& object) {
    std::vector<const GameObject*> chain;
    for (const GameObject* o = &object; o; o = o->parent()) chain.push_back(o);
    std::string path;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (!path.empty()) path += '/';
        path += (*it)->name();
    }
    return path;
}

void writeSceneDump(const World& world, std::ostream& out) {
    for (const GameObject* object : world.liveObjects()) {
        const Vec3 p = object->transform().position();
        const Vec3 e = object->transform().eulerAngles();
        nlohmann::json components = nlohmann::json::array();
        for (const auto& c : object->components()) components.push_back(std::string(c->typeName()));
        // The JSON library sorts object keys, so they come out alphabetically and not in the order
        // given here.
        const nlohmann::json line = {
            {"path", objectPath(*object)},
            {"name", object->name()},
            {"tag", object->tag()},
            {"active", object->activeInHierarchy()},
            {"activeSelf", object->activeSelf()},
            {"position", {p.x, p.y, p.z}},
            {"euler", {e.x, e.y, e.z}},
            {"components", components},
        };
        // Names come from game code and may hold any bytes: replace what is not UTF-8 rather than throw.
        out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    }
}

bool writeSceneDump(const World& world, const std::filesystem::path& file, std::string& error) {
    std::ofstream out(file, std::ios::trunc);
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    writeSceneDump(world, out);
    // Text may still sit in the stream's buffer; flushing it lets a late failure such as a full
    // disk show in the test below.
    out.flush();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace engine
