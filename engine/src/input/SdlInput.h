#pragma once
// The SDL backend of the input system, for the window loop. Every SDL event goes through
// handleSdlEvent(); events that are not input are ignored. They reach the current engine's InputSystem
// (and are dropped when it has none).
//
//   mouse left button      the touch of id 0 (mouse events SDL makes up from touches are ignored)
//   fingers                touches of the lowest free ids, positions = normalised coords x window size
//   keyboard               arrows, WASD, space, escape, enter (also keypad), P, R, F11
//   game controllers       left stick -> "Horizontal"/"Vertical"; right trigger or A -> Up (gas),
//                          left trigger or B -> Down (brake); d-pad -> arrows; start -> Escape
//   accelerometer          SDL sensor events, converted to g (see Input::acceleration)

#include <SDL.h>

namespace engine {

// After SDL_Init: brings up the controller and sensor subsystems and opens the accelerometer if the
// device has one. Controllers are opened as SDL reports them (also those attached at start).
void openSdlInputDevices();
// Before SDL_Quit: closes what openSdlInputDevices() and the events opened.
void closeSdlInputDevices();

void handleSdlEvent(const SDL_Event& event);

}  // namespace engine
