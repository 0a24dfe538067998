#pragma once
// The live scene as JSON lines, for scripts and people checking a run: one object a line, in creation
// order, with its path from the root ("Canvas/pausePanel/Resume"), name, tag, active state (in the
// hierarchy, and its own flag), world position, Euler angles in degrees and its components' type names.

#include <filesystem>
#include <ostream>
#include <string>

namespace engine {

class GameObject;
class World;

// Names from the root down, joined by '/'.
std::string objectPath(const GameObject& object);

void writeSceneDump(const World& world, std::ostream& out);
// False (and `error` says why) when the file cannot be written.
bool writeSceneDump(const World& world, const std::filesystem::path& file, std::string& error);

}  // namespace engine
