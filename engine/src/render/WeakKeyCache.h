#pragma once
// GPU copies of CPU data (meshes, images), keyed by the data's address and checked against a weak_ptr:
// a copy is made the first time the data is drawn, made again when its `version` changes, and freed
// once the last shared_ptr to the data is gone (at the next prune). An address reused by new data
// is noticed because the weak_ptr of the old data has expired.

#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

template <class Source, class Resource>
class WeakKeyCache {
public:
    // `upload(const Source&, Resource&)` fills the resource; it runs only when needed.
    template <class Upload>
    Resource& get(const std::shared_ptr<const Source>& source, Upload&& upload) {
        Entry& entry = entries_[source.get()];
        if (!entry.built || entry.owner.expired() || entry.version != source->version) {
            if (entry.owner.expired()) entry.resource = Resource{};
            upload(*source, entry.resource);
            entry.owner = source;
            entry.version = source->version;
            entry.built = true;
            ++uploads_;
        }
        return entry.resource;
    }

    // Frees the copies of data that no longer exists.
    void prune() {
        std::erase_if(entries_, [](const auto& item) { return item.second.owner.expired(); });
    }
    void clear() { entries_.clear(); }

    template <class Visit>
    void forEach(Visit&& visit) const {
        for (const auto& item : entries_) visit(item.second.resource);
    }
    size_t size() const { return entries_.size(); }
    uint64_t uploads() const { return uploads_; }

private:
    struct Entry {
        std::weak_ptr<const Source> owner;
        uint64_t version = 0;
        bool built = false;
        Resource resource;
    };
    std::unordered_map<const Source*, Entry> entries_;
    uint64_t uploads_ = 0;
};

}  // namespace engine
