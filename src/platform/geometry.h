#pragma once
// Small value types shared by the map, the camera and the input.
#include <compare>
#include <cstddef>
#include <functional>

namespace platform {

struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
    Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    Vec2 operator*(float k) const { return {x * k, y * k}; }
};

struct Vec3 {
    float x = 0;
    float y = 0;
    float z = 0;
    bool operator==(const Vec3&) const = default;
    Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(float k) const { return {x * k, y * k, z * k}; }
};

// A map cell: integer x, y and z (z is 0 on every map of the game).
struct CellPos {
    int x = 0;
    int y = 0;
    int z = 0;
    auto operator<=>(const CellPos&) const = default;
};

struct CellPosHash {
    std::size_t operator()(const CellPos& c) const {
        std::size_t h = static_cast<std::size_t>(static_cast<unsigned>(c.x)) * 73856093u;
        h ^= static_cast<std::size_t>(static_cast<unsigned>(c.y)) * 19349663u;
        h ^= static_cast<std::size_t>(static_cast<unsigned>(c.z)) * 83492791u;
        return h;
    }
};

// A box of cells: position is the lower corner, size the number of cells on each axis.
struct CellBounds {
    CellPos position;
    CellPos size;
    bool operator==(const CellBounds&) const = default;
    CellPos Max() const { return {position.x + size.x, position.y + size.y, position.z + size.z}; }
};

}  // namespace platform
