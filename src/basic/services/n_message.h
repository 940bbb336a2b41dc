#pragma once

#include "platform/ui/message.h"
#include "platform/values/value.h"

#include <map>

/// The program's message object: it can also carry several values at once.
struct n_message : Message {
    /// Entries count from 1, read as null until they are written, and are never cleared.
    std::map<int, Value> ia_parameter;
};
