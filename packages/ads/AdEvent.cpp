#include "AdEvent.h"

#include <algorithm>

namespace ads {

void AdEvent::subscribe(engine::Component& owner, std::string_view handler, std::function<void()> call) {
    handlers_.push_back({engine::Ref<engine::Component>(owner), std::string(handler), std::move(call)});
}

void AdEvent::unsubscribe(engine::Component& owner, std::string_view handler) {
    // Like a delegate's removal: the latest matching subscription goes, the others stay.
    for (auto it = handlers_.rbegin(); it != handlers_.rend(); ++it) {
        if (it->owner.get() == &owner && it->name == handler) {
            handlers_.erase(std::next(it).base());
            return;
        }
    }
}

void AdEvent::raise() {
    std::erase_if(handlers_, [](const Handler& h) { return !h.owner; });
    // A copy, so a handler may subscribe or unsubscribe while the event is being raised.
    const std::vector<Handler> handlers = handlers_;
    for (const Handler& h : handlers)
        if (h.owner) h.call();
}

std::size_t AdEvent::subscriberCount() const {
    return static_cast<std::size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                  [](const Handler& h) { return static_cast<bool>(h.owner); }));
}

}  // namespace ads
