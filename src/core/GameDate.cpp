/*
 * Writes a date as year, month and day, without the hour.
 */
#include "core/GameDate.h"

#include "platform/base/Format.h"

namespace Varnok::Base {

std::string GameDate::ToString() const { return Common::StrFormat("{0}年{1}月{2}日", Year, Month, Day); }

}  // namespace Varnok::Base
