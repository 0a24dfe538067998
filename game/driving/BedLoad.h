#pragma once
// A course object that travels on the truck's bed (the load obstacle): at the start the level
// controller sets every one down on the bed, whichever truck plays, knowing nothing else of it.

#include "engine/core/Component.h"

class BedLoad : public engine::Component {
public:
    virtual bool ridesOnTheBed() const = 0;
};
