#pragma once

/// Registers the kind of client that the connection file names, and connects sqlca() to the ODBC data source "cy".
/// Answers 1; any failure is told and ends the program.
int register_database();
