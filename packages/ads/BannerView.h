#pragma once
// The handle a banner is shown with and hidden by. The caller makes one per banner request; its
// identifier is the handle's own hash code, so two live handles never share one.

#include <cstddef>
#include <functional>
#include <memory>

namespace ads {

inline constexpr int kDefaultBannerKind = 0;

struct BannerView {
    std::size_t id = 0;
    int kind = kDefaultBannerKind;

    static std::unique_ptr<BannerView> make(int kind = kDefaultBannerKind) {
        auto view = std::make_unique<BannerView>();
        view->id = std::hash<const BannerView*>{}(view.get());
        view->kind = kind;
        return view;
    }
};

}  // namespace ads
