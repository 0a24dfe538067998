#pragma once
// The driving scene, "CarParking": sky, sun and ground, the camera rig, the sounds, the eight truck
// models, the hand-built course of the level played (if it has one), the track-piece assembler with
// its pieces and markers, the level controller, the revive manager and the flow controller with its
// screens.

namespace engine {
class ScenePreparation;
class World;
}  // namespace engine

namespace content {

// The preparation reads the level played and readies its course; the build makes the scene from that.
void prepareDrivingScene(engine::ScenePreparation& preparation);
void buildDrivingScene(engine::World& world, engine::ScenePreparation& preparation);

}  // namespace content
