#include "velmora_jc/library.h"

void register_velmora_jc() {}
