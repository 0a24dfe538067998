#pragma once
#include <string>

// `stunthaul icon SIZE FILE`: draws the game's icon, SIZE pixels square, to a PNG: the first truck of
// the garage, three-quarters on, in its own paint on a slate stand under the game's sky
// (the web page's install icons, app/web/icons, are made by it). Returns the exit status.
int drawIcon(int size, const std::string& file);
