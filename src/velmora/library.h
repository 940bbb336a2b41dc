#pragma once

/// Makes the windows, layouts and expression functions of this library available by name.
void register_velmora();
