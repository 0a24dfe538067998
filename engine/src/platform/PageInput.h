#pragma once
// What the browser's page brings to the game's input beside SDL's own events (the keyboard, the mouse,
// touches): the browser's back (a phone's back button or gesture) as the back key, Escape
// (engine/web/back-key.js), and the device's tilt as the accelerometer (engine/web/tilt.js); and, the
// other way, leaving the page when the game quits.

namespace engine::page_input {

// Once the engine's input system runs: the page starts handing these over.
void listen();

// From the first frame on: the page tells the loop when it goes out of the player's sight and when
// it is back (engine/web/page-sight.js), as engine_page_shown(0 or 1).
void listenForSight();

// The game has quit: the page goes back to where the player came from, as a phone's back does
// from a game that has closed.
void leavePage();

}  // namespace engine::page_input
