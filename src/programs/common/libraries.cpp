/*
 * Calls the registration function of each included library in turn, so that a program needs this
 * one call before it looks anything up by name.
 */
#include "programs/common/libraries.h"

#include "basic/library.h"
#include "qovu_help/library.h"
#include "velmora/library.h"
#include "velmora_inquire/library.h"
#include "velmora_jc/library.h"
#include "velmora_manager/library.h"

void register_libraries()
{
    register_basic();
    register_qovu_help();
    register_velmora();
    register_velmora_inquire();
    register_velmora_jc();
    register_velmora_manager();
}
