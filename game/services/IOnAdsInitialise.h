#pragma once
// Told when the advertising service has started successfully.

class IOnAdsInitialise {
public:
    virtual ~IOnAdsInitialise() = default;
    virtual void OnAdsInitialise() = 0;
};
