#pragma once

#include "platform/report/bands.h"

// A composite report is one with other reports nested in it. RowSet::child() answers the rows of such a report.

/// A frame that shows the report of that layout, with as many of its rows as fit.
Element nested_report(const QString& name, const QString& layout);
bool is_nested_report(const Element& element);
bool is_composite(const Layout& layout);

/// Adds what the report nested in `frame` shows, where the frame's band is at `place`.
void compose_nested_report(Primitives& primitives, const RowSet& outer, const Element& frame, BandPlace place);
