#pragma once
// The player's trucks, as saved: which they own ("carspref1" to "carspref8": 1 or absent = not owned,
// anything else owned; buying writes 0) and which they drive ("SelectedCar", the 0-based index; absent
// reads as the first truck). Also the menu stepper's flags, which nothing writes ("CarNo", "CarsN").

#include <cstdint>

namespace Garage {

// `truckNumber` is 1-based (truck 1 is the free one).
bool owns(int truckNumber);
void markOwned(int truckNumber);

// The 0-based index of the truck driven, as saved (absent: 0).
int32_t selected();
void select(int32_t truckIndex);

// The menu stepper's first display truck, and whether it counts the truck at `position` owned.
int32_t stepperStart();
bool stepperOwns(int position);

}  // namespace Garage
