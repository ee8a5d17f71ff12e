#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/vector3.hpp"

namespace Engine {

// A uniform grid of columns over boxes (the bodies' bounds), rebuilt whenever they move,
// that answers "which boxes overlap this box" without visiting the others. The occupied
// cells sit in a hash table, so a query costs the same however many boxes there are. The columns
// split the ground plane (x, z) only: a road's things spread out sideways, not upward. Filled with
// Insert, then Finish; queries in between a Finish and the next Clear. Boxes are numbered in the
// order they were inserted, from 0.
class BodyGrid {
public:
    explicit BodyGrid(float cellSize) : cellSize_(cellSize) {}

    void Clear();
    // Room for `boxes` boxes of any size: filling the grid with no more allocates nothing.
    void Reserve(std::size_t boxes);
    int Insert(Vector3 min, Vector3 max);
    void Finish();
    // Moves box `index` to [min, max] when that covers the same cells; false (the box left
    // as it was) when it does not, and the grid must be filled anew.
    bool Move(int index, Vector3 min, Vector3 max);
    // The indices of the boxes that overlap [min, max], each once, in ascending order.
    void Query(Vector3 min, Vector3 max, std::vector<int>& found) const;
    // The most indices a query of a grid of `boxes` boxes gathers before dropping repeats.
    static std::size_t MostFound(std::size_t boxes);

private:
    struct Entry {
        std::uint64_t cell;
        int index;
    };
    // A cell in the open-addressing table: its boxes are members_[begin, begin + count).
    struct Cell {
        std::uint64_t key;
        int begin;
        int count;
    };
    struct Box {
        Vector3 min;
        Vector3 max;
    };
    struct Cells {
        int x0, z0, x1, z1;
        bool large = false;
        bool operator==(const Cells&) const = default;
    };

    Cells CellsOf(Vector3 min, Vector3 max) const;
    std::size_t SlotOf(std::uint64_t key) const;

    float cellSize_;
    std::vector<Entry> entries_;
    std::vector<Cell> table_;
    std::vector<int> members_;
    std::vector<Box> boxes_;
    std::vector<int> oversized_;
};

}  // namespace Engine
