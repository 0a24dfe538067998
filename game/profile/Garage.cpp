/*
 * Stores truck ownership under 1-based numbers but the selected truck as a 0-based index, so index
 * 0 is truck 1.
 */
#include "profile/Garage.h"

#include "engine/core/Engine.h"
#include "profile/PrefKeys.h"

namespace Garage {

bool owns(int truckNumber) {
    // The default must be passed: 0 means owned, so a plain read would make absent trucks owned.
    return engine::Prefs::getInt(PrefKeys::carspref(truckNumber), PrefKeys::CarNotOwned) != PrefKeys::CarNotOwned;
}

void markOwned(int truckNumber) { engine::Prefs::setInt(PrefKeys::carspref(truckNumber), PrefKeys::CarOwned); }

int32_t selected() { return engine::Prefs::getInt(PrefKeys::SelectedCar); }

void select(int32_t truckIndex) { engine::Prefs::setInt(PrefKeys::SelectedCar, truckIndex); }

int32_t stepperStart() { return engine::Prefs::getInt(PrefKeys::CarNo, 0); }

bool stepperOwns(int position) { return engine::Prefs::getInt(PrefKeys::cars(position), 0) != 0; }

}  // namespace Garage
