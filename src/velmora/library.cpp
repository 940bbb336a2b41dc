#include "velmora/library.h"

void register_velmora() {}
