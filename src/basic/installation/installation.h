#pragma once

#include "basic/installation/connection_settings.h"

/// Adds the missing tables and first rows, and commits; or changes nothing. No stored row is changed, so
/// `venue_name` counts only the first time.
Outcome install_schema(Connection& connection, const QString& venue_name);

/// How a loading of the sample ended. A database that holds the sample already counts as done.
struct [[nodiscard]] SampleOutcome : Outcome {
    bool was_there = false; ///< the database held the sample already, so nothing of it was loaded again
};

/// Fills the installed tables with the sample venue, and commits; or changes nothing. A database that holds the
/// sample is left as it is; one that holds other business rows is refused. The sample's operators get
/// `operator_password`.
///
/// The files of database/sample run in name order. They may use `:password_of_ID`, a hash of that password with a salt
/// of its own for each ID, and times such as `:days_ago_3_at_2130`. The bills are made afterwards, from the fee items.
SampleOutcome load_sample(Connection& connection,
                          const QString& operator_password = ConnectionSettings().initial_operator_password);

/// Writes those of the settings files that the working folder lacks.
Outcome write_missing_settings(const ConnectionSettings& settings);

/// The whole installation of the working folder: database, tables, the sample if wanted, and settings files. So a
/// second workstation is set up alike, on the database and the sample of the first.
/// A database that it created is removed again when a later step fails.
SampleOutcome set_up_workstation(const ConnectionSettings& settings, const QString& venue_name, bool with_sample);
