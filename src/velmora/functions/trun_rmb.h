#pragma once

#include "platform/values/decimal.h"

/// An amount in Chinese capital figures, as a bill carries it: 1001.5 is "壹仟零壹元伍角整".
/// Empty for one that rounds to 0.00, or whose digits without the sign take more than 15 characters: beyond
/// 999999999999.99 either way, which is more than any column of money holds.
QString trun_rmb(const Decimal& ad_number);
