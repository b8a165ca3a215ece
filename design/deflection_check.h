#pragma once
// Deflection and crack-width check of the top slab under the railway live
// load. The slab is taken as a simply supported strip of one span: the edge
// span and, with three and four spans, the middle span. Each verdict is shown
// in a message box and the values go to the report base path + ".try".
//
// Units: metres, kN and MPa; the bar diameter and the crack width in mm,
// steel areas in mm² per metre of width.
#include <string>

#include "core/analysis_inputs.h"
#include "core/struct_data_file.h"

class CDeflectionCheck {
public:
    CDeflectionCheck();
    virtual ~CDeflectionCheck();

    // 1 when the report was written; 0 when an input file was missing (only
    // a missing top-slab load file is reported), when the data give no
    // finite result (a slab thickness, span or N2 diameter that is not
    // positive; said in a message, nothing written) or the report could not
    // be created.
    // With inputs, the structure file as the command read it.
    int Run(const zum::core::ProjectInputs* inputs = nullptr);
    // Reads the structure, material and top-slab load data, the N2 bar
    // diameter of the rebar design and the mid-span steel stresses; 1 when
    // all were there.
    int LoadData(const zum::core::ProjectInputs* inputs = nullptr);
    // qe: the largest mid-span moment of a simply supported span Lspan under
    // the railway live load, as an equivalent uniform load.
    void PrepareSpanValues();
    // 1 when the deflection f stays below the allowance fa.
    int CheckDeflection();
    // 1 when the crack width w stays below 0.2 mm.
    int CheckCrackWidth();

    double liveLoadFactor = 0;   // intensity of the design live load, from the top-slab load file
    double d = 25;               // diameter of bar N2, mm
    double sigmaEdge = 0, sigmaMiddle = 0;   // mid-span steel stresses, MPa (middle: right span of two unequal)
    double Ledge = 0, Lmiddle = 0;           // span lengths, m
    double Lright = 0;           // right span of two unequal spans, m
    double hEdge = 0, hRight = 0;   // top slab of the edge (left) span and of the right span, m
    double sigmaS = 145;         // steel stress of the span being checked
    double Lspan = 25;           // length of the span being checked
    double h = 0.6;              // top-slab thickness D1, m
    double railToSlabAxis = 0.65;
    double hf = 0;               // fill depth above the slab: railToSlabAxis less h/2
    int loadingCase = 1;         // 1 single line (lane), 2 double, 3 three lanes, 4 four lanes
    double B = 0;                // load distribution width, m
    double K1 = 0, K2 = 0;       // crack-width factors
    double lineAllowance = 0;    // 4.0 m added to the width for more than one line
    double baseWidth = 0;        // 2.5 m
    int loadFactorFlag = 0;
    double qd = 0;               // dead load of slab and fill, kN/m²
    double qe = 0;               // equivalent uniform live load, kN/m
    double q = 0;                // total load, kN/m²
    double fa = 0;               // allowable deflection, m
    double w = 0;                // crack width, mm
    double f = 0;                // deflection, m
    // The main-bar area the design provides and the analysis requires at
    // the lower face of the mid-span section of the span being checked
    // (B4 of one and two spans, B3 of the edge span and B9 of the middle
    // span of three and four), and of the edge and middle spans. The crack
    // width is that of the bars chosen: their ratio, and the analysis'
    // stress turned to their area (the same moment on more or less steel).
    double providedArea = 0, requiredArea = 0;
    double providedEdge = 0, requiredEdge = 0, providedMiddle = 0, requiredMiddle = 0;
    bool designKeptShort = false;   // the written design falls short and was kept so

private:
    // Both checks of one span, without messages; false when a result is not
    // finite.
    bool ComputeSpan(double span, double thickness, double sigma, double allowance, double provided,
                     double required);
    // Compares the written design with the required areas: false (after a
    // message) for a shortfall the engineer did not keep or areas that
    // cannot be read; otherwise the mid-span areas of the design.
    bool JudgeDesign();
    // Says why the data cannot be checked; 0.
    int Refuse(const std::string& what);

    // The structure data as LoadData read and checked them.
    StructDataRecord m_structure;
};

// Messages of the check.
namespace zum::design {
extern const char* const kNoTopLoadData;
// Data that give no finite result; %s names the datum.
extern const char* const kDeflectionDataInvalid;
// The report's line for a design kept short of the required areas.
extern const char* const kDesignKeptShortReport;
// A missing input: the file's path, then what makes it (one of the three below).
extern const char* const kDeflectionInputMissing;
extern const char* const kStructureDataFirst;
extern const char* const kRebarDesignFirst;
extern const char* const kAnalysisRunFirst;
}  // namespace zum::design
