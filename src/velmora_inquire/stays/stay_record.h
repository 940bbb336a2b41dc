#pragma once

#include "platform/grid/layout.h"

/// The form of one stay, whose number is the argument.
Layout stay_record();
