/*
 * Builds the display texts, such as (3,-1) for a cell and (1.50,2.00) for a point.
 */
#include "core/Coordinate.h"

#include "platform/base/Format.h"

namespace Varnok::Base {

std::string Coordinate::ToString() const { return Common::StrFormat("({0},{1})", x, y); }

std::string CoordFloat::ToString() const { return Common::StrFormat("({0:F2},{1:F2})", x, y); }

}  // namespace Varnok::Base
