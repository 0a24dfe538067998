#pragma once
// How a truck drives: its mass, power, brakes, grip, steering and suspension.

#include "ButtonSteering.h"

namespace vehicle {

struct VehicleTuning {
    float mass = 1500.0f;            // kg
    float engineForce = 10000.0f;    // N at the wheels from rest; falls off toward the top speed
    float topSpeed = 20.0f;          // m/s forward
    float reverseSpeed = 6.0f;       // m/s
    float brakeForce = 2500.0f;      // N per wheel
    float grip = 2.4f;               // tyre friction slip
    float maxSteerDegrees = 32.0f;   // at rest
    float steerAtTopSpeed = 0.35f;   // share of the steering left at top speed
    float steerRate = 3.0f;          // steering travel (full lock = 1) per second, analogue input
    ButtonSteering buttonSteering;   // how buttons steer (DriverInput::digitalSteer)
    float wheelRadius = 0.45f;
    float suspensionRest = 0.45f;    // m
    float suspensionTravel = 0.35f;  // m, each way
    float suspensionStiffness = 32.0f;
    float dampingCompression = 0.35f;  // share of critical damping
    float dampingRelaxation = 0.5f;
    float rollInfluence = 0.08f;     // lower keeps the truck on its wheels in hard turns
    float antiRoll = 9000.0f;        // N per metre of travel difference across an axle
    float centreOfMassHeight = -0.25f;  // below the axle line: stable on ramps and landings
};

}  // namespace vehicle
