#pragma once
// One event of the advertising service. Handlers belong to a component and are named, so the same
// handler can be unsubscribed and subscribed again; a handler whose component is gone is skipped and
// dropped. The service raises its events from its own update, on the main loop.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace ads {

class AdEvent {
public:
    void subscribe(engine::Component& owner, std::string_view handler, std::function<void()> call);
    void unsubscribe(engine::Component& owner, std::string_view handler);
    // Calls every live handler, in subscription order; handlers subscribed meanwhile wait for the next.
    void raise();
    // Live handlers (a handler subscribed twice counts twice).
    std::size_t subscriberCount() const;

private:
    struct Handler {
        engine::Ref<engine::Component> owner;
        std::string name;
        std::function<void()> call;
    };
    std::vector<Handler> handlers_;
};

}  // namespace ads
