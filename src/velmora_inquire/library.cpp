#include "velmora_inquire/library.h"

void register_velmora_inquire() {}
