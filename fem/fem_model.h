#pragma once
// The finite-element model of the box frame. The view keeps one for its whole
// life; every mesh generation reloads it from the project files: materials,
// loads, dimensions (turned into metres), mesh divisions and control
// sections, and rebuilds the member meshes from them.
//
// Files with an extension are opened as the project base path plus the
// extension, beside the project folder; work files without one ("dgctrl",
// "dgdft", "dgzb") are opened bare, in the project folder, which is the
// current directory while a project is open.
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/data_file_lines.h"
#include "core/struct_data_file.h"
#include "fem/member_mesh.h"
#include "fem/progress_display.h"
#include "fem/section_design.h"
#include "fem/skew_resultants.h"
#include "fem/skyline_solver.h"
#include "platform/painter.h"

// Removes the leading blanks (spaces only) of a zero-terminated line in place.
void TrimLeadingBlanks(char* line);

// Position of a node in space (metres): x across the width, y along the
// spans (skewed), z up from the bottom-slab axis.
struct NodeCoord {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

// Texts of the model's messages.
extern const char* const kTopLoadMissing;
extern const char* const kMaterialMissing;
extern const char* const kBottomLoadMissing;
extern const char* const kWidthHint;
extern const char* const kSpanCountInvalid;
// A wall's top row with its haunches 10 m thick or more: "%s" the wall's
// thickness symbol, "%.2f" the row's thickness (m).
extern const char* const kWallRowTooThick;

// Said after a damaged control-section file was named: the run goes on
// with the default positions and the file is left for the engineer.
extern const char* const kControlSectionsDefaultUsed;
// "%s": a control-section file that is there but cannot be read.
extern const char* const kControlSectionFileUnreadable;
// "%s": the files, one a line, that a mesh generation could not write.
extern const char* const kInputFilesNotWritten;

class RecordFile;

class CFemModel {
public:
    CFemModel();

    // Reloads the project files, rebuilds the meshes and rewrites the solver
    // input files; reset forces the default control sections. False after a
    // message when an input file is missing (no message for a missing
    // structure file) or when a control-section or solver file cannot be
    // written (the message names every such file).
    bool GenerateMesh(bool reset);
    // Back to the model as constructed: no project's values and no mesh
    // (a new project has none). The progress window and the factories set
    // from outside stay.
    void Clear();
    // The analysis inputs (core/analysis_inputs.h) from which the last mesh
    // generation wrote every solver input file; empty after one that stopped.
    // The analysis records them as the data its results come from.
    std::string meshInputs;
    int LoadMaterialData();
    int LoadStructureData();
    // Kind 1: the extent of the slab meshes; kind 2: of the wall meshes;
    // other kinds leave x and y alone. Returns 1.
    int GetModelExtents(double& x, double& y, int kind) const;
    // The same as the view draws them: kind 1 the top slab's mesh, whose
    // rows lie along the skew a whole element width apart; kind 2 the first
    // wall's. Without a mesh, the model's extents (GetModelExtents).
    int GetDrawnExtents(double& x, double& y, int kind) const;
    // Creates the progress window on first use and shows it if it is hidden.
    void ShowProgress();

    // Member meshes and nodes.
    bool BuildMemberMeshes();
    // Places every node in space and writes the node file "dgzb". False
    // when the file cannot be written.
    bool WriteNodeFile();
    // Draws member 0 (top slab), 1 (bottom slab) or 2 + k (wall k from the
    // left) with its element and node numbers.
    void DrawMember(platform::Painter& painter, int member) const;

    // Control sections: "dgctrl" holds the current, "dgdft" the default
    // positions, both 1-based on disk.
    // The defaults into the lists and both files; false when a file could
    // not be written.
    bool SetDefaultControlSections();
    // The default positions into the lists, without writing the files.
    void FillDefaultControlSections();
    // Reads the lists from "dgctrl"; false when it is missing or damaged.
    bool ReadControlSections();
    // The lists for a new mesh from the defaults (reset) or from "dgctrl"
    // (see the definition); returns the names of the files it could not
    // write.
    std::vector<std::string> LoadControlSections(bool reset);
    // Reads a control-section file (1-based) into top[12], bottom[8],
    // wall[3]; a position outside the mesh counts as a damaged line.
    DataFileStatus ReadControlSectionFile(const char* name, int* top, int* bottom, int* wall) const;
    bool WriteControlSections() const;
    bool WriteDefaultControlSections() const;
    // With null arrays only tests that "dgdft" can be opened; otherwise
    // reads the stored (1-based) positions into top[12], bottom[8], wall[3].
    bool ReadDefaultControlSections(int* top, int* bottom, int* wall) const;

    // Where ShowProgress gets its window from.
    ProgressDisplayFactory makeProgressDisplay;

    int spanDivisions[4] = {8, 8, 8, 8};
    int widthDivisions = 6;
    // The last generation stopped at a damaged mesh division file; the
    // mesh-division dialog stays within reach so that it can be mended.
    bool meshDivisionFileDamaged = false;
    int wallDivisions = 6;
    // The structure file as the last mesh generation read it, once, before
    // anything else: millimetres and degrees as stored (from a cleared
    // record: AF 90). The model's lengths below are that record's in
    // metres; the view's extents and the mesh drawing take the skew angle
    // from it.
    const StructDataRecord& Structure() const { return structure; }
    // Takes a record as the mesh generation takes the one it read; frames
    // built in memory use it.
    void TakeStructure(const StructDataRecord& record);
    // Edge-span outline length; left span of two unequal spans. One span
    // takes the whole outline and two equal spans half of it, whatever the
    // record holds there.
    double L1() const;
    double B() const { return Metres(structure.B); }     // real orthogonal width of the bridge
    double L() const { return Metres(structure.L); }     // frame outline skew length
    double H() const { return Metres(structure.H); }     // frame outline skew height
    double D1() const { return Metres(structure.D1); }   // top slab thickness
    double D2() const { return Metres(structure.D2); }   // bottom slab thickness
    double D3() const { return Metres(structure.D3); }   // top slab of the right span of two unequal spans
    double D4() const { return Metres(structure.D4); }   // bottom slab of the right span of two unequal spans
    double H1() const { return Metres(structure.H1); }   // side wall (left wall of two unequal spans)
    double H2() const { return Metres(structure.H2); }   // middle wall
    double H3() const { return Metres(structure.H3); }   // centre wall of four spans; right wall of two unequal spans
    double L2() const { return Metres(structure.L2); }   // middle span; right span of two unequal spans
    // Haunches and boss.
    double A1() const { return Metres(structure.A1); }
    double B1() const { return Metres(structure.B1); }
    double A2() const { return Metres(structure.A2); }
    double B2() const { return Metres(structure.B2); }
    double A3() const { return Metres(structure.A3); }
    double B3() const { return Metres(structure.B3); }
    // Slab and wall bar spacing, net cover.
    double ZB() const { return Metres(structure.ZB); }
    double ZD() const { return Metres(structure.ZD); }
    double HC() const { return Metres(structure.HC); }
    int analysisOptions[6] = {};
    int barMode = 0;
    int loadingPoints = 0;
    int loadingCase = 0;
    int skewSlabChoice = 0;
    int shearMode = 0;
    int rebarMode = 0;
    int femMode = 0;
    int axialMode = 0;
    double liveLoadValue = 0.0;
    double lineSpacing = 0.0;
    double elasticModulus = 0.0;       // t/m2
    double soilCoefficient = 0.0;      // t/m4
    double poissonRatio = 0.0;
    double fillHeight = 0.0;           // rail bottom to top-slab axis, m, at most 15
    double fillFriction = 0.0;
    double midSpanLoad = 0.0;          // bottom-slab loads, negated
    double sideSpanLoad = 0.0;
    double steelAllowable = 0.0;       // kg/cm2
    double concreteAllowable = 0.0;
    double tensionNoStirrups = 0.0;
    double tensionConcrete = 0.0;
    double tensionWithStirrups = 0.0;
    double temperatureDifference = 0.0;
    double lineLoad = 0.0;             // t/m², over the top slab
    double modularRatio = 0.0;
    double stirrupDiameter = 0.0;      // cm
    double spanLength[4] = {12.0, 12.0, 12.0, 12.0};   // axis to axis
    double modelWidth = 8.0;
    double wallHeight = 6.0;           // axis to axis
    std::vector<int> topControlSections;      // 0-based element rows
    std::vector<int> bottomControlSections;
    std::vector<int> wallControlSections;
    std::array<CMemberMesh, 7> members;       // top slab, bottom slab, walls from the left
    std::vector<NodeCoord> nodes;             // index = node number - 1
    double skewDeviation = 0.0;               // |90 - skew angle|, degrees
    // How the drawings lay the slab bars (the structure data's arrangement
    // code); the element forces of a skew frame's slabs are given in the
    // axes of those bars. An empty code reads as "XE", as in the dialog.
    SlabBarLayout slabBarLayout = SlabBarLayout::AlongSkew;
    int nodeCount = 0;
    int elementCount = 0;
    int topControlCount = 4;
    int bottomControlCount = 3;
    std::unique_ptr<ProgressDisplay> progressDialog;   // null until first shown

    // Solver input files, rewritten at the end of every mesh generation in
    // the project folder: the model, element and load-case files ("DS" to
    // "DS3"), then the output pairs, influence-line and design data ("DS12"
    // to "dgarg"), which also clamp the wall control sections into the wall
    // and set four of analysisOptions. False, after a message naming them,
    // when files cannot be written.
    bool WriteInputFiles();
    // Each returns the names of the files it could not write.
    std::vector<std::string> WriteModelInputFiles() const;
    std::vector<std::string> WriteDesignInputFiles();

    // Result drawings: the frame's cross-section with its dimensions, the
    // mesh drawing and the envelope drawings, written through the start-up
    // DXF table (core/dxf_entry_points.h) at drawScale units per metre.
    //
    // The cross-section into a drawing whose tables the caller has closed;
    // with dimensions when withDimensions is not 0. Leaves the scaled
    // lengths below for the drawings that follow it.
    void DrawBoxOutline(int withDimensions);
    // One horizontal or vertical dimension; value in metres, written in
    // millimetres unless text (ASCII) is not empty: then the text, whatever
    // the value. Nothing at all for value 0 without a text.
    void DrawDimension(double x1, double y1, double x2, double y2, const char* layer, double value, int colour,
                       const char* text);
    // Writes base path + "wg.dxf" and offers to open it.
    void DrawMeshDxf();
    // The plans of both slabs and the elevations of every wall.
    void DrawSlabMeshPlan();
    // The element grid of wall member 2 to 6, top-left corner at (x0, y0).
    void DrawWallMesh(double x0, double y0, double width, int member);
    // Base path + "wjbl.dxf" from "dgaga.abs"; 1 when written, else 0.
    int DrawMomentEnvelope();
    // Kind 0: main bars of "dgaga.abs" into base path + "mjbl_S.dxf";
    // kind 1: distribution bars of "dgagb.abs" into "mjbl_G.dxf". 1 or 0.
    int DrawAreaEnvelope(int kind);

    // The model's lengths times drawScale, left by DrawBoxOutline. For three
    // spans L1 is (L - L2) / 2; for two equal spans L2 is L1.
    struct ScaledLengths {
        double L1 = 0.0, W = 0.0, L = 0.0, H = 0.0, D1 = 0.0, D2 = 0.0, H1 = 0.0, H2 = 0.0, H3 = 0.0, L2 = 0.0;
        double A1 = 0.0, B1 = 0.0, A2 = 0.0, B2 = 0.0, A3 = 0.0, B3 = 0.0, ZB = 0.0, ZD = 0.0, HC = 0.0;
    };
    int drawScale = 100;   // drawing units per metre
    ScaledLengths scaled;

    // Stage 10: control-section design and the result files
    // Designs the main and distribution bars of every control-section
    // element from the envelopes of "dgrw6" and writes the report "wdg10",
    // "dgaga.abs", "dgagb.abs" and base path + ".abs", ".bbs", ".cbs".
    // 1 when done, 0 (after a message) to stop the analysis.
    int DesignControlSections();
    // Allowable-stress design of one reinforcement layer of one element.
    static SectionDesignResult DesignSection(const SectionDesignInput& input, const SectionMaterials& materials);

    // Analysis run: the driver, the readers of the stage tables that every
    // stage shares, stage 1 (equation numbering and blocks), stage 2
    // (flat-shell element stiffness), stages 3 and 4 (assembly and
    // factorisation) and the solution of one load case.
    void RunAnalysis();
    // Reloads the model header "DS"; 0 when it is missing, empty or damaged.
    int ReadModelHeader(int& blockCapacity, int* gravitySign = nullptr);
    // Stage-1 tables, 1-based, read to their fixed capacities; 0 when the
    // file is missing or ends before a table is full.
    int ReadNodeCoordinates(double* x, double* y, double* z, double* attribute);
    int ReadConnectivity(double* packed);
    int ReadActiveDofs(int* flag);
    // The block table "dgaoa34"; reading stops at the first table passed null.
    // A table is taken only when blocks of the stage's capacity can hold it
    // and its parts agree with each other, and with the skyline addresses
    // maxa[1 .. 4200] where they are given: the stages index their blocks by
    // it. Otherwise 0, with the fault naming the line of the value that
    // breaks the first rule.
    int ReadBlockTable(int& equationCount, int& blockCount, int* equationsPerBlock, int* lastEquationOfNode,
                       int* lastNodeOfBlock, int* lastAddressOfBlock, int blockCapacity,
                       const int* maxa = nullptr);
    // Set by the readers above when a file they found holds a value they
    // could not take: the message naming the file and the faulty line;
    // empty after a reading that succeeded or found no file.
    std::string workFileFault;
    // Set by stage 10: one line per control-section face whose principal
    // tension passes an allowable; shown after the run. Empty when none does.
    std::string principalTensionWarning;
    // Stage 10 analyses every force a layer is checked at, even one whose
    // stresses are surely within their limits (the check that tells so is
    // then held against the full one). Off for every run of the program.
    bool fullSectionChecks = false;
    // Stops a stage over a table the readers above could not read: the
    // message naming the faulty line, or for a missing file, format with
    // the file's name. Returns 0.
    int StopOverUnreadTable(const char* format, const std::string& name) const;
    // Stops a stage over a record file that did not read: the message
    // naming its damaged record, else the file that could not be read.
    int StopOverUnreadRecords(const RecordFile& file, const std::string& name) const;
    static void ClearReals(int n, double* p);
    static void ClearInts(int n, int* p);

    int NumberEquations();
    // Unpacks element e: nodes k1 .. k4 into nodes[0 .. 3], the type (an
    // ElementKind number, fem/element_kind.h), the thickness in metres and
    // the stiffness record number. The type parameters below take the same.
    static void DecodeElement(const double* packed, int element, const double* attribute, int nodes[4], int& type,
                              double& thickness, int& record);

    int FormElementStiffness();
    static void ElementGeometry(const double* x, const double* y, const double* z, const int nodes[4], int type,
                                double& a, double& s, double& b, double& area);
    // The 24 x 24 element matrix in the element's local freedoms, stored
    // 25 wide (entry (i, j) at 25 i + j, row and column 0 zero).
    static void ShellStiffness(double a, double s, double b, double area, double E, double t, double nu, int type,
                               double soil, double* k);
    // 12 x 12 (membrane 8 x 8) matrices, stored 13 (9) wide and 1-based.
    static void PlateInterpolationInverse(double a, double s, double b, double area, double* inverse);
    static void MembraneInterpolationInverse(double a, double s, double b, double* inverse);
    static void CubicInterpolationInverse(double a, double s, double b, double area, double* inverse);
    static void CubicGramMatrix(double a, double s, double b, double* gram);
    static void AddMembraneStiffness(double a, double s, double b, double area, double t, double E, double nu,
                                     double* k);
    // Dense helpers on 1-based matrices: an n x m matrix is stored
    // (n + 1) x (m + 1), entry (i, j) at (m + 1) i + j.
    static void MultiplyMatrices(const double* p, const double* q, double* r, int n, int m, int l);
    static void TransposeMatrix(const double* p, double* q, int n, int m);
    static void ClearMatrix(double* p, int n, int m);
    static void ScaleMatrix(double* p, int n, int m, double factor);

    int AssembleStiffness();
    int FactorStiffness();
    // Solves K u = f for load case loadCase (f[1 .. equations], replaced by
    // the solution) and stores the case's nodal displacements in "dgrw2".
    // False after a message naming the work file that could not be read or
    // written: the calling stage then stops the run.
    bool SolveLoadVector(double* f, int loadCase, int blockCapacity, std::FILE* log);
    // Where stages 5 and 6 hand each load vector they form; when empty, to
    // SolveLoadVector. A check of the load vectors alone puts its own here.
    std::function<void(double* f, int loadCase, int blockCapacity, std::FILE* log)> loadVectorSolver;
    // While a stage of load cases runs, the first SolveLoadVector keeps the
    // factor it read for the stage's later load cases; the factor goes with
    // the stage. Outside such a stage every solution reads the files.
    class FactorKeptForStage {
    public:
        explicit FactorKeptForStage(CFemModel& model) : m_model(model) {
            m_model.stageFactor.reset();
            m_model.keepStageFactor = true;
        }
        ~FactorKeptForStage() {
            m_model.stageFactor.reset();
            m_model.keepStageFactor = false;
        }
        FactorKeptForStage(const FactorKeptForStage&) = delete;
        FactorKeptForStage& operator=(const FactorKeptForStage&) = delete;

    private:
        CFemModel& m_model;
    };

    // Stages 5 to 9: load cases, element forces, output forces and the
    // live-load envelopes. Each returns non-zero to let the analysis go on.
    int FormLoadVectors();
    int FormNodalLoadVectors();
    // Whether the half-turn about the frame's vertical centre line carries
    // the frame onto itself. Two unequal spans are no such image: there no
    // section takes a result of its partner element, and the earth pressure
    // with the surcharge on the right wall is a load case of its own,
    // solved after the horizontal case.
    bool MirrorImageOfItself() const;
    // The number of the load case of the earth pressure with the surcharge
    // on the right wall (the case after the horizontal one); 0 for a frame
    // that is its own mirror image, which takes it from the partner element.
    int RightEarthPressureCase() const;
    // The bottom-slab traffic stands under every span, each span a load case
    // of its own, in the order of "DS6" (middle spans first, then the side
    // spans): the first is case 1, the others follow the cases after the
    // horizontal one. One entry for one span.
    std::vector<int> BottomTrafficCases() const;
    // The last load case that stages 5 and 6 solve.
    int LastLoadCase() const;
    // The unit-load cases of stage 6: half the top slab's node rows for a
    // single line, all of them otherwise.
    int InfluenceCaseCount() const;
    int ComputeElementForces();
    int CollectOutputForces();
    int ComputeLiveLoadEnvelopes();
    // Integrals over a parallelogram element (sides (a, 0) and (s, b)) of
    // the monomials 1, x, y, x2, xy, y2, x3, x2y, xy2, y3, x3y, xy3, into
    // integrals[1..12].
    static void PressureIntegrals(double area, double s, double a, double b, double* integrals);
    // Moves the entries of the active freedoms (flag 1) of vector[1..n], in
    // order, to positions 1, 2, ... of the same vector.
    static void CompactToEquations(double* vector, const int* flags, int n);
    // Turns the plate forces q[1..6] of the second element of output pair k
    // (pass j = 2) to the sense of the first; Ps is the number of slab pairs.
    static void OrientForces(int k, int slabPairs, double* q, int j);
    // The same for the membrane forces n[1..4] (Nx, Ny, Nxy, Nxy).
    static void OrientMembraneForces(int k, int slabPairs, double* n, int j);

private:
    // Both groups of solver input files for a span count of 1 to 4; the
    // names of the files not written.
    std::vector<std::string> UnwrittenInputFiles();
    // True when no name is given; otherwise false after a message naming
    // the files of the project folder that could not be written.
    static bool AllWritten(const std::vector<std::string>& unwritten);
    bool LoadTopSlabOptions();
    void ApplyWidthRule();
    bool LoadMeshDivisions();
    // What the mesh generation read from the structure file, and the record
    // it read (see Structure()); written only there.
    DataFileStatus structureStatus;
    StructDataRecord structure;
    static double Metres(double millimetres) { return millimetres * 0.001; }

    // The factor of the stiffness matrix as the first solution of a stage
    // read it, every read checked: the block table ("dgaoa34"), the active
    // freedoms ("dgaoa22"), the pivots ("dgeba") and the blocks of "dgesb".
    // Nothing writes those files while the stage runs, so its later load
    // cases solve with what was read instead of reading them again.
    struct LoadCaseFactor {
        int capacity = 0;
        SkylineBlockTable table;
        std::vector<int> flags;
        std::vector<double> pivots;
        std::vector<SkylineBlock> blocks;   // 1 .. table.Blocks(), attached
    };
    std::unique_ptr<LoadCaseFactor> stageFactor;
    bool keepStageFactor = false;
};
