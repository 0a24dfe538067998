#pragma once
// For the kill tests: with STUNTHAUL_KILL_BEFORE_COMMIT=N in the environment, the game kills itself
// (SIGKILL, as a power cut or the system's task killer would) right before its Nth commit of saved
// state reaches the file. Without it nothing changes.

namespace engine {
class PreferenceStore;
}

void stopBeforeCommitWhenAsked(engine::PreferenceStore& prefs);
