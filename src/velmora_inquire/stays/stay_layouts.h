#pragma once

/// The lists of stays, a stay's payments and charges, its record, and the lists behind their drop-downs.
void register_stay_layouts();
