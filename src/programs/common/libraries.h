#pragma once

/// Makes everything in all libraries available by name.
void register_libraries();
