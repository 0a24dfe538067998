#pragma once
// Everything a frame's picture depends on, written down as bytes: two frames with equal records draw
// the same pixels. A window keeps showing its last picture until the next swap, so a frame that would
// only repeat it need not be drawn, which is what keeps a screen at rest nearly free.
//
// Addresses of meshes and pictures are recorded with their versions; the record also holds a reference
// to each, so no new data can take a recorded address while the record may still be compared.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>
#include <vector>

#include "engine/core/Image.h"

namespace engine {

class PictureRecord {
public:
    void clear() {
        bytes_.clear();
        held_.clear();
    }

    // Plain values without padding (numbers, vectors, matrices): a struct with padding would record
    // bytes nobody wrote, so such structs go in field by field.
    template <class T>
    void add(const T& value) {
        static_assert(std::is_trivially_copyable_v<T>);
        append(&value, sizeof value);
    }
    template <class T>
    void addAll(const std::vector<T>& values) {
        static_assert(std::is_trivially_copyable_v<T>);
        add(values.size());
        append(values.data(), values.size() * sizeof(T));
    }
    // The address and version of shared data (a mesh, a picture); a null one records only its address.
    template <class Data>
    void addShared(const std::shared_ptr<const Data>& data) {
        add(reinterpret_cast<std::uintptr_t>(data.get()));
        if (!data) return;
        add(data->version);
        held_.push_back(data);
    }
    void addShared(const std::shared_ptr<const Image>& image) {
        add(reinterpret_cast<std::uintptr_t>(image.get()));
        if (!image) return;
        if (image->appendOnly) {
            for (int size : {image->width, image->height}) add(size);
            add(image->layout);
        } else {
            add(image->version);
        }
        held_.push_back(image);
    }

    bool operator==(const PictureRecord& other) const { return bytes_ == other.bytes_; }
    void swap(PictureRecord& other) noexcept {
        bytes_.swap(other.bytes_);
        held_.swap(other.held_);
    }

private:
    void append(const void* data, size_t size) {
        const size_t at = bytes_.size();
        bytes_.resize(at + size);
        if (size > 0) std::memcpy(bytes_.data() + at, data, size);
    }

    std::vector<std::byte> bytes_;
    std::vector<std::shared_ptr<const void>> held_;
};

}  // namespace engine
