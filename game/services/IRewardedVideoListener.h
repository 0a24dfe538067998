#pragma once
// Implemented by whoever asks for a rewarded video: called once the player watched it to the end.

class IRewardedVideoListener {
public:
    virtual ~IRewardedVideoListener() = default;
    virtual void RewardedVideoComplete() = 0;
};
