#pragma once

class MenuItem;

/// Makes `menu` the running menu of the operator who is logged in, starting from its designed states.
/// "system" keeps all of it and records the catalogue; anybody else keeps what he was granted.
void apply_menu_rights(MenuItem& menu);

/// An item named "u…" needs no grant, and nor does anything below it.
bool is_unrestricted(const MenuItem& item);

// Each of these cuts the second and third level of the running menu down to the operator's grants, and switches
// nothing on. Grants that cannot be read count as none.

/// By his grants from the catalogue for this module. This is the one that a login uses.
void x_set_grand_menu();
/// By his grants from the catalogue for any module.
void set_x_single_grand_menu();
/// By his grants from the running menu of any module.
void set_single_grand_menu();
/// By his grants from the running menu of this module. Items stay visible, and separators need a grant too.
void set_grand_menu();

/// The layouts through which those and the rights editors read the grants.
void register_grant_layouts();
