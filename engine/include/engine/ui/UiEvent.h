#pragma once
// A list of listeners for a UI event (a button's click, a toggle's change, a tween's end). Listeners
// added or removed while the event is being delivered take effect from the next delivery, so a
// listener may safely remove itself or close the panel it sits on.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine::ui {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    // Returns an id for removeListener.
    uint32_t addListener(Listener listener) {
        listeners_.push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
    void removeListener(uint32_t id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    void removeAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }

    void invoke(Args... args) const {
        // A copy: a listener may change the list while we walk it.
        const std::vector<Entry> snapshot = listeners_;
        for (const Entry& e : snapshot)
            if (e.listener) e.listener(args...);
    }

private:
    struct Entry {
        uint32_t id;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    uint32_t lastId_ = 0;
};

}  // namespace engine::ui
