#pragma once
// The results of the analysis (report, areas, envelopes, mid-span stresses)
// are shown, drawn and designed from only while the project's data are
// those they were computed from (core/analysis_inputs.h). Every command
// that presents a result asks here first.
#include <string>
#include <vector>

#include "core/analysis_inputs.h"

// Said instead of presenting results that do not belong to the data.
extern const char* const kResultsOutOfDate;

// True, after kResultsOutOfDate, when the result file at path is there but
// the project's data are not those the analysis computed it from: changed
// since, or not recorded at all (an analysis by an older program). False
// when the result is current, and when it is missing: the command then says
// in its own words that the analysis is needed.
bool ResultOutOfDate(const std::string& path);
// The same for a command that presents several results: the project's data
// are compared once, when any of the files is there.
bool ResultsOutOfDate(const std::vector<std::string>& paths);
// The same against the inputs as the command read them, once: it then works
// on the structure data of the same bytes.
bool ResultsOutOfDate(const std::vector<std::string>& paths, const zum::core::ProjectInputs& inputs);
