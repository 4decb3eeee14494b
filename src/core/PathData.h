// A small depth-first path search over a set of passable cells, used to lead teams on the map
// scenes from their gathering points to a goal.
#pragma once

#include <memory>
#include <vector>

#include "core/Coordinate.h"

namespace Varnok::Base {

// One step of a found path. `forward` leads toward the search's origin (the goal); `prev` is the
// step last expanded from this one.
struct PathItemData {
    Coordinate coord;
    std::shared_ptr<PathItemData> forward;
    std::weak_ptr<PathItemData> prev;
    bool isEnd = false;
    bool isRepath = false;

    PathItemData() = default;
    // A copy of the cell only: not the origin, no links.
    static std::shared_ptr<PathItemData> CopyOf(const PathItemData& other);

    // The last node along `forward`, or nothing when this node has no `forward`.
    std::shared_ptr<PathItemData> GetEndPathItem() const;
};

class PathData {
public:
    PathData(std::vector<Coordinate> starts, const std::vector<Coordinate>& ways);

    // Searches from the node (made by the caller for the goal cell, with isEnd set) toward every
    // remaining start cell; each start reached is recorded once in `results`.
    void GetWay(const std::shared_ptr<PathItemData>& node);

    // A reversed copy of a path: the returned node's `forward` chain runs it backwards and ends at
    // the copy of the given node, which is marked as the origin.
    static std::shared_ptr<PathItemData> GetReversePath(const std::shared_ptr<PathItemData>& start);

    std::vector<std::shared_ptr<PathItemData>> results;
    const std::vector<Coordinate>& RemainingStarts() const { return starts; }

private:
    std::vector<Coordinate> starts;
    const std::vector<Coordinate>& ways;
    std::vector<Coordinate> checkeds;
};

}  // namespace Varnok::Base
