#include "velmora_manager/library.h"

void register_velmora_manager() {}
