/*
 * Searches depth first from the goal outwards, linking each new node back through `forward`, so a
 * start that is reached already holds its path to the goal. Neighbours are tried in the fixed
 * order of GetAroundCoordinates, so a path found is not necessarily the shortest.
 */
#include "core/PathData.h"

#include <algorithm>

#include "core/GridUtils.h"

namespace Varnok::Base {

namespace {
bool Contains(const std::vector<Coordinate>& list, Coordinate c) {
    return std::find(list.begin(), list.end(), c) != list.end();
}
}  // namespace

std::shared_ptr<PathItemData> PathItemData::CopyOf(const PathItemData& other) {
    auto copy = std::make_shared<PathItemData>();
    copy->coord = other.coord;
    return copy;
}

std::shared_ptr<PathItemData> PathItemData::GetEndPathItem() const {
    if (!forward) return nullptr;
    std::shared_ptr<PathItemData> node = forward;
    while (node->forward) node = node->forward;
    return node;
}

// ways is kept by reference: the caller's vector must outlive this object.
PathData::PathData(std::vector<Coordinate> starts_, const std::vector<Coordinate>& ways_)
    : starts(std::move(starts_)), ways(ways_) {}

void PathData::GetWay(const std::shared_ptr<PathItemData>& node) {
    auto start = std::find(starts.begin(), starts.end(), node->coord);
    // A reached start ends its branch and is not expanded. If the goal is itself a start, the
    // search stops at once.
    if (start != starts.end()) {
        results.push_back(node);
        starts.erase(start);
        return;
    }
    checkeds.push_back(node->coord);
    for (Coordinate next : Utils::GetAroundCoordinates(node->coord)) {
        if (!Contains(ways, next) && !Contains(starts, next)) continue;
        // Tested inside the loop, since the search of an earlier neighbour may have visited this
        // cell meanwhile.
        if (Contains(checkeds, next)) continue;
        auto child = std::make_shared<PathItemData>();
        child->coord = next;
        child->forward = node;
        node->prev = child;
        GetWay(child);
    }
}

std::shared_ptr<PathItemData> PathData::GetReversePath(const std::shared_ptr<PathItemData>& start) {
    auto copy = PathItemData::CopyOf(*start);
    copy->isEnd = true;
    // A path A, B, C comes back as C, B, A: each copy points forward to the one made before it.
    for (auto node = start->forward; node; node = node->forward) {
        auto next = PathItemData::CopyOf(*node);
        next->forward = copy;
        copy->prev = next;
        copy = next;
    }
    return copy;
}

}  // namespace Varnok::Base
