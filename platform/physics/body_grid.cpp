/*
 * Finds which boxes overlap a given box by hashing them into square cells on the x-z plane; height
 * counts only in the final overlap test. Insert collects cell entries, and Finish packs them into
 * a hash table whose slots point at runs in one flat member array, which Query then reads. The
 * order is Clear, the Inserts, Finish, then queries: boxes kept in cells are not found through
 * them until Finish has run.
 */
#include "platform/physics/body_grid.hpp"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

// Cell coordinates are packed in 32 bits each. A box spanning more cells than this along
// an axis is kept aside and checked by every query instead.
constexpr int kMaxCellsPerAxis = 8;
// Shifts cell numbers to be non-negative before packing: cell -1 becomes 2^30 - 1. With the
// clamping in CellsOf each half stays below 2^31, so no key can equal kFree.
constexpr std::int64_t kCellBias = std::int64_t{1} << 30;

// Boxes that merely touch count as overlapping.
bool Overlaps(Vector3 aMin, Vector3 aMax, Vector3 bMin, Vector3 bMax) {
    return aMin.x <= bMax.x && bMin.x <= aMax.x && aMin.y <= bMax.y && bMin.y <= aMax.y &&
           aMin.z <= bMax.z && bMin.z <= aMax.z;
}

std::uint64_t Key(int x, int z) {
    const auto pack = [](int c) { return static_cast<std::uint64_t>(c + kCellBias); };
    return (pack(x) << 32) | pack(z);
}

// No cell packs to this key: it marks a free slot of the table.
constexpr std::uint64_t kFree = ~std::uint64_t{0};

// The table for this many entries: at most half full, so probes stay short.
std::size_t TableSize(std::size_t entries) {
    // A power of two, because SlotOf masks instead of dividing: 10 entries need 20 slots and get
    // 32.
    std::size_t size = 16;
    while (size < 2 * entries) {
        size *= 2;
    }
    return size;
}

}  // namespace

BodyGrid::Cells BodyGrid::CellsOf(Vector3 min, Vector3 max) const {
    const auto cell = [this](float coordinate) {
        constexpr float kLowest = -static_cast<float>(kCellBias);
        constexpr float kHighest = static_cast<float>(kCellBias) - 128.0f;
        const float c = coordinate / cellSize_;
        if (std::isnan(c)) {
            return 0;
        }
        // Converting an out-of-range float to int is undefined, so far and infinite coordinates
        // are clamped; this also keeps the span subtraction below within int.
        if (c <= kLowest || c >= kHighest) {
            return static_cast<int>(c <= kLowest ? kLowest : kHighest);
        }
        // The floor, without the library call: truncation, one down for negative fractions.
        const int truncated = static_cast<int>(c);
        // -2.5 truncates to -2, which is greater, so it becomes -3; -2.0 stays -2.
        return static_cast<float>(truncated) > c ? truncated - 1 : truncated;
    };
    Cells cells{cell(min.x), cell(min.z), cell(max.x), cell(max.z)};
    cells.large =
        cells.x1 - cells.x0 >= kMaxCellsPerAxis || cells.z1 - cells.z0 >= kMaxCellsPerAxis;
    return cells;
}

std::size_t BodyGrid::SlotOf(std::uint64_t key) const {
    const std::size_t mask = table_.size() - 1;
    // The low 32 bits of the product depend on z alone, so the higher bits are used to let x
    // spread the cells too. Probing ends because at least half the slots are free; the table must
    // not be empty.
    std::size_t slot = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & mask;
    while (table_[slot].key != key && table_[slot].key != kFree) {
        slot = (slot + 1) & mask;
    }
    return slot;
}

void BodyGrid::Clear() {
    entries_.clear();
    table_.clear();
    members_.clear();
    boxes_.clear();
    oversized_.clear();
}

int BodyGrid::Insert(Vector3 min, Vector3 max) {
    const int index = static_cast<int>(boxes_.size());
    boxes_.push_back({min, max});
    const Cells cells = CellsOf(min, max);
    if (cells.large) {
        oversized_.push_back(index);
        return index;
    }
    for (int x = cells.x0; x <= cells.x1; ++x) {
        for (int z = cells.z0; z <= cells.z1; ++z) {
            entries_.push_back({Key(x, z), index});
        }
    }
    return index;
}

void BodyGrid::Reserve(std::size_t boxes) {
    // Worst case of 64 cells per box, so filling the grid with up to this many boxes allocates
    // nothing more.
    const std::size_t entries = boxes * kMaxCellsPerAxis * kMaxCellsPerAxis;
    boxes_.reserve(boxes);
    oversized_.reserve(boxes);
    entries_.reserve(entries);
    members_.reserve(entries);
    table_.reserve(TableSize(entries));
}

std::size_t BodyGrid::MostFound(std::size_t boxes) {
    return boxes * (kMaxCellsPerAxis * kMaxCellsPerAxis + 1);
}

void BodyGrid::Finish() {
    // Counted first, then each cell's boxes are laid out together, in the order they were
    // inserted.
    table_.assign(TableSize(entries_.size()), Cell{kFree, 0, 0});
    for (const Entry& entry : entries_) {
        Cell& cell = table_[SlotOf(entry.cell)];
        cell.key = entry.cell;
        ++cell.count;
    }
    int next = 0;
    // Counts become start offsets, then restart at zero to serve as fill cursors. Entries (A,0),
    // (B,0), (A,1) with A's slot first give A begin 0, B begin 2 and members 0, 1, 0.
    for (Cell& cell : table_) {
        cell.begin = next;
        next += cell.count;
        cell.count = 0;
    }
    members_.resize(entries_.size());
    for (const Entry& entry : entries_) {
        Cell& cell = table_[SlotOf(entry.cell)];
        members_[cell.begin + cell.count++] = entry.index;
    }
}

bool BodyGrid::Move(int index, Vector3 min, Vector3 max) {
    Box& box = boxes_[static_cast<std::size_t>(index)];
    // The table stays valid only while the box covers the same cells. Otherwise nothing is
    // changed, and the caller must rebuild the grid to move the box.
    if (!(CellsOf(box.min, box.max) == CellsOf(min, max))) {
        return false;
    }
    box = {min, max};
    return true;
}

void BodyGrid::Query(Vector3 min, Vector3 max, std::vector<int>& found) const {
    found.clear();
    const auto keep = [&](int index) {
        const Box& box = boxes_[index];
        if (Overlaps(min, max, box.min, box.max)) {
            found.push_back(index);
        }
    };
    const Cells cells = CellsOf(min, max);
    // Scanning every box already yields ascending, unique indices, so the sort below is not
    // needed.
    if (cells.large) {
        for (int index = 0; index < static_cast<int>(boxes_.size()); ++index) {
            keep(index);
        }
        return;
    }
    for (int index : oversized_) {
        keep(index);
    }
    for (int x = cells.x0; x <= cells.x1 && !table_.empty(); ++x) {
        for (int z = cells.z0; z <= cells.z1; ++z) {
            const Cell& cell = table_[SlotOf(Key(x, z))];
            for (int i = cell.begin; i < cell.begin + cell.count; ++i) {
                keep(members_[i]);
            }
        }
    }
    // A box sharing several cells with the query is found once per cell. Sorting lets the
    // duplicates be dropped and makes the result follow insertion order, not hash layout.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
}

}  // namespace Engine
