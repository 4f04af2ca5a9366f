#pragma once
// The shapes everything on screen is built from, each sized to be scaled by its object: box 1 x 1 x 1;
// sphere of diameter 1; cylinder and cone of diameter 1 and height 1 standing on Y (the cone's tip at
// +Y); capsule of diameter 1 and height 2 on Y; plane of 1 x 1 in X and Z facing +Y. All are centred on
// the object's origin.
enum class PrimitiveMesh { Box, Sphere, Cylinder, Capsule, Cone, Plane };
