#pragma once
#include <cstdint>

// Counts heap allocations made through the global operator new, which Bullet's blocks come from
// too (engine/physics/BulletMemory.cpp). The counting operator new lives in the test and
// benchmark programs only; the game keeps the standard one.
namespace alloc_count {

// Allocations since the program started, on every thread.
uint64_t Total();

// The allocations made while it lived.
class Scope {
public:
    Scope() : start_(Total()) {}
    uint64_t count() const { return Total() - start_; }

private:
    uint64_t start_;
};

}  // namespace alloc_count
