#pragma once
// The mesh a set of control sections was made for. The control-section
// files "dgctrl" and "dgdft" record it on the line after the positions, so
// that positions set for one mesh are never applied to another (a mesh
// division file changed outside its dialog, a folder copied from another
// project or restored from a backup). Files of older projects hold the
// positions alone.
#include <string>

class CFemModel;

struct ControlSectionMesh {
    int spans = 0;
    int wallDivisions = 0;
    int edgeDivisions = 0;
    int middleDivisions = 0;   // 0 below three spans

    bool operator==(const ControlSectionMesh& o) const {
        return spans == o.spans && wallDivisions == o.wallDivisions && edgeDivisions == o.edgeDivisions &&
               middleDivisions == o.middleDivisions;
    }
    bool operator!=(const ControlSectionMesh& o) const { return !(*this == o); }
};

// The mesh the model's control sections are set for now.
ControlSectionMesh ControlMeshOf(const CFemModel& model);

// What the mesh line of a control-section file holds.
enum class MeshRecord { None, Recorded, Damaged };
MeshRecord ReadControlSectionMesh(const char* name, ControlSectionMesh& mesh);

// The messages of a mesh generation about "dgctrl": "%s" the file, then
// the meshes (the file's and the current one, or the current one).
// Positions set for another mesh, replaced by the defaults:
extern const char* const kControlSectionsOtherMesh;
// An older file without a mesh line whose defaults file does not hold this
// mesh's defaults, replaced; or does, kept and given the mesh line:
extern const char* const kControlSectionsMeshUnknownReplaced;
extern const char* const kControlSectionsMeshUnknownKept;
// An older file without a mesh line and without a defaults file beside it,
// whose positions lie in this mesh: kept and given the mesh line.
extern const char* const kControlSectionsMeshUnknownFitKept;
// "%s": the file whose changed positions a reset to the defaults gave up.
extern const char* const kControlSectionsReset;
