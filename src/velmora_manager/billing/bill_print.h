#pragma once

#include "platform/grid/grid.h"
#include "velmora_manager/billing/checkout.h"

/// The printed bill: the lines of one checkout. Takes the bill number, the room code and the checkout number.
Layout dw_velmora_jz_print();

/// A bill over the archived lines `l` that meet `condition`, with its heading, totals and footer.
/// `further_columns` stand to the right of the amount.
Layout bill_layout(const QString& title, const QString& condition,
                   const std::vector<Layout::ListColumn>& further_columns = {});

/// Writes the venue and the operator into a bill's footer.
void sign_bill(RowSet& bill, const QString& venue, const QString& operator_id);

/// Prints a checkout through `bill`, a grid on dw_velmora_jz_print, in the name of the logged-in operator.
void print_bill(Grid& bill, const Checkout& checkout);
