#pragma once
// Each scene's SoundManager with its sound objects: the music (playing while active) and the click,
// and in the driving scene also the crash and the engine hum as its effects object.

namespace engine {
class World;
}
class SoundManager;

namespace content {

SoundManager& buildSceneSounds(engine::World& world, bool drivingSounds);

}  // namespace content
