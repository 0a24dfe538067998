// A scene with one behaviour whose timed routine waits on game time, on an engine that steps a fixed
// 1/60 s a frame (as headless runs and tests do). A routine starts on a component, runs at once up to
// its first wait, and goes on in later frames; a paused game (time scale 0) holds a game-time wait.

#include <cstdio>

#include "engine/core.h"

namespace {

class Greeter : public engine::Behaviour<Greeter> {
public:
    int greetings = 0;

    void start() override { startRoutine(greetTwice()); }

private:
    engine::Routine greetTwice() {
        for (int i = 0; i < 2; ++i) {
            co_await engine::WaitSeconds{1.0};
            ++greetings;
            std::printf("hello at %.2f s of game time\n", engine::Time::time());
        }
    }
};

}  // namespace

int main() {
    engine::EngineConfig config;
    config.clockSource = std::make_unique<engine::FixedStepClockSource>(1.0 / 60.0);
    engine::Engine engine(std::move(config));
    engine.scenes().registerScene({"Hello", {}, [](engine::World& world) {
                                       world.createObject("greeter").addComponent<Greeter>();
                                   }});
    engine.scenes().loadNow(0);

    engine.runFrames(90);  // 1.5 s: one greeting
    engine::Time::setTimeScale(0.0);
    engine.runFrames(120);  // paused: game time stands still
    engine::Time::setTimeScale(1.0);
    engine.runFrames(40);  // past 2 s of game time: the second

    const int greetings = engine.world().find("greeter")->getComponent<Greeter>()->greetings;
    std::printf("%d greetings\n", greetings);
    return greetings == 2 ? 0 : 1;
}
