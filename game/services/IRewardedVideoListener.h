#pragma once
// Implemented by whoever asks for a rewarded video: called once the player watched it to the end.
// When a video is asked for and none is ready, every listener of the scene is told, so a screen that
// offers videos can say so (the menu opens its no-video popup); by default nothing happens.

class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void RewardedVideoComplete() = 0;
    virtual void RewardedVideoUnavailable() {}
};
