#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "menu/MenuPictures.h"

using content::menu::BadgeLook;
using content::menu::Picture;
using content::menu::priceBadgePicture;

namespace {

// Looks no shipped screen uses, so that this test is the first to ask for them.
std::vector<BadgeLook> looks() {
    std::vector<BadgeLook> made;
    for (int i = 0; i < 12; ++i) made.push_back({{0.1f + 0.05f * static_cast<float>(i), 0.3f, 0.7f}, i % 8});
    return made;
}

TEST(MenuPictures, ABadgePaintedAheadIsTheOneEveryoneGetsWhileTheWorkerPaintsTheRest) {
    const std::vector<BadgeLook> ahead = looks();
    content::menu::startPaintingPictures(ahead);
    // Asked for from two threads while the worker is at it, in an order opposite to the worker's.
    std::vector<Picture> mine(ahead.size()), theirs(ahead.size());
    std::thread other([&] {
        for (size_t i = ahead.size(); i-- > 0;) theirs[i] = priceBadgePicture(ahead[i]);
    });
    for (size_t i = ahead.size(); i-- > 0;) mine[i] = priceBadgePicture(ahead[i]);
    other.join();
    for (size_t i = 0; i < ahead.size(); ++i) {
        ASSERT_TRUE(mine[i]);
        EXPECT_EQ(mine[i], theirs[i]) << "badge " << i << " was painted twice";
        EXPECT_EQ(mine[i], priceBadgePicture(ahead[i]));
        EXPECT_EQ(mine[i]->width, 128);
        // Round and see-through at the corners, solid at the middle.
        EXPECT_EQ(mine[i]->alpha(0, 0), 0);
        EXPECT_EQ(mine[i]->alpha(64, 20), 255);
    }
    // Another look is another picture; a second start is ignored.
    EXPECT_NE(mine[0], mine[1]);
    content::menu::startPaintingPictures(ahead);
    EXPECT_EQ(priceBadgePicture(ahead[3]), mine[3]);
}

}  // namespace
