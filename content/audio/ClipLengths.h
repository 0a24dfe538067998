#pragma once
// How long each of the game's clips lasts. The makers make them so long, and a silent stand-in for a
// clip (a run where nothing is heard) keeps its length, so its source plays, loops and ends as the
// real one would.

namespace content::audio {

inline constexpr double kClickSeconds = 0.05;
inline constexpr double kCrashSeconds = 0.9;
// One second holds a whole number of cycles of every part of the hum and the skid, so they loop clean.
inline constexpr double kEngineHumSeconds = 1.0;
inline constexpr double kSkidSeconds = 1.0;
inline constexpr double kCheckpointSeconds = 1.2;
inline constexpr double kFinishSeconds = 2.2;
inline constexpr double kCoinSeconds = 0.12;
inline constexpr double kLandingSeconds = 0.5;
inline constexpr double kPurchaseSeconds = 1.0;
// The music: four bars of four beats at 120 beats a minute, in stereo.
inline constexpr double kMusicBeatsPerMinute = 120.0;
inline constexpr double kMusicBeats = 16.0;

}  // namespace content::audio
