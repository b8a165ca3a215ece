#pragma once
// An independent solution of zum's own mesh by CalculiX: each element of
// the analysis is divided into r x r four-node shells (S4), the nodes come
// from "dgzb", elements and thicknesses from the stage-1 tables, the
// in-plane supports from "DS1" and the Winkler soil under the bottom slab
// as one spring per node over its tributary area. Loads are given per
// element or per node; the result is the mean bending moment of each
// analysis element, from the stresses at the integration points of the
// shells (in front of and behind the mid-surface).
#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

class CFemModel;

// The numbers of a work file in the current directory, separated by commas
// and blanks.
std::vector<double> WorkFileNumbers(const std::string& name);

class CalculixModel {
public:
    // Reads the mesh of the analysis from the project folder (the current
    // directory) and divides every element r x r.
    CalculixModel(CFemModel& model, int r);

    struct Element {
        std::array<int, 4> nodes{};   // k1, k2 (along the row), k3 (across), k4
        int type = 0;                 // 1 top slab, 2 bottom slab, 3 wall
        double thickness = 0.0;
        std::vector<int> shells;      // the shells it is divided into
    };
    const std::vector<Element>& Elements() const { return m_elements; }

    // Loads of the next solution, cleared by Solve.
    // A pressure on element e of the analysis, positive along the normal's
    // opposite (downwards on a slab, along +y on a wall).
    void AddPressure(int element, double pressure);
    // A force spread over the element's nodes by tributary area, per m2.
    void AddAreaForce(int element, int dof, double perArea);
    // A nodal force or moment (dof 1 .. 6) at a node of the analysis.
    void AddNodalLoad(int node, int dof, double value);
    // A free strain, equal in both directions, of the elements of one type.
    void SetFreeStrain(int type, double strain);

    // Writes name.inp, runs ccx and reads the moments back: false, with the
    // reason in Error(), when ccx cannot be run or gives no stresses.
    bool Solve(const std::string& name);
    const std::string& Error() const { return m_error; }

    // Mean bending moments of an element of the analysis after Solve: about
    // the width axis along the row (as the analysis's second component,
    // "My") and across it ("Mx"), per metre, with the analysis's signs.
    double My(int element) const { return m_my.at(element); }
    double Mx(int element) const { return m_mx.at(element); }
    // The twisting moment of a slab element, with the signs of the stress
    // tensor: the normal moment of a section with normal n is
    // Mx nx^2 + My ny^2 + 2 Mxy nx ny.
    double Mxy(int element) const { return m_mxy.at(element); }
    // The mean membrane force of an element along its row, per metre (the
    // analysis's "Ny"; tension positive).
    double Ny(int element) const { return m_ny.at(element); }

    // The supports of "DS1" as (node of the analysis, freedom 1 .. 3), and
    // the force each took in the last solution (its reaction, along the
    // freedom).
    const std::vector<std::pair<int, int>>& Supports() const { return m_supportFreedoms; }
    double Reaction(size_t support) const { return m_reactions.at(support); }

private:
    int ShellNode(const std::array<double, 3>& p);
    void AddTributary(int element, int dof, double perArea);

    double m_E = 0.0, m_nu = 0.0, m_soil = 0.0;
    std::vector<std::array<double, 3>> m_shellNodes;   // 1-based
    std::map<std::array<long long, 3>, int> m_nodeIndex;
    std::map<int, int> m_analysisNode;                // node of the analysis -> shell node
    std::vector<std::array<int, 4>> m_shells;          // 1-based, corners counterclockwise about the normal
    std::vector<int> m_shellOwner;                     // analysis element of each shell
    std::vector<Element> m_elements;                   // 1-based
    std::vector<std::pair<int, int>> m_supports;       // shell node, dof
    std::vector<std::pair<int, int>> m_supportFreedoms;   // node of the analysis, dof
    std::vector<double> m_reactions;                   // one per support
    std::map<int, double> m_springs;                   // shell node, stiffness

    std::map<int, double> m_pressure;                  // shell, pressure
    std::map<std::pair<int, int>, double> m_nodalLoads;   // (shell node, dof), value
    std::map<int, double> m_freeStrain;                // type, strain
    std::map<int, double> m_my, m_mx, m_mxy, m_ny;
    std::string m_error;
};
