#pragma once

#include "basic/installation/connection_settings.h"

/// Adds the missing tables and first rows, and commits; or changes nothing. No stored row is changed, so
/// `venue_name` counts only the first time.
Outcome install_schema(Connection& connection, const QString& venue_name);

/// Fills the installed tables with the sample venue, and commits; or changes nothing. Refuses a database that
/// holds business rows. The sample's operators get `operator_password`.
///
/// The files of database/sample run in name order. They may use `:password_of_ID`, a hash of that password with a salt
/// of its own for each ID, and times such as `:days_ago_3_at_2130`. The bills are made afterwards, from the fee items.
Outcome load_sample(Connection& connection,
                    const QString& operator_password = ConnectionSettings().initial_operator_password);

/// Writes those of the settings files that the working folder lacks.
Outcome write_missing_settings(const ConnectionSettings& settings);

/// The whole installation of the working folder: database, tables, the sample if wanted, and settings files.
/// A database that it created is removed again when a later step fails.
Outcome set_up_workstation(const ConnectionSettings& settings, const QString& venue_name, bool with_sample);
