#include "basic/library.h"

void register_basic() {}
