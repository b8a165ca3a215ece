// The solver input files as a whole: the model files, then the output and
// design files, each written anew in the project folder.
#include "core/project_globals.h"
#include "fem/fem_model.h"

// Every file is written, also after one that failed, so that none is left
// from an older generation beside the new ones where it can be helped.
bool CFemModel::WriteInputFiles() {
    // The model has members for the walls of one to four spans only.
    if (g_spanCount < 1 || g_spanCount > 4) return false;
    const bool model = WriteModelInputFiles();
    const bool design = WriteDesignInputFiles();
    return model && design;
}
