#include "qovu_help/library.h"

void register_qovu_help() {}
