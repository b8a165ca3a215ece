#include "tests/fem_checks/calculix_model.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>

#include "fem/element_tables.h"
#include "fem/fem_model.h"
#include "platform/text_file.h"

extern char** environ;

namespace {

// The settings that leave ccx one thread: OpenMP's, and each of its own
// thread counts (the stiffness, the equation solver, the results, and the
// count of processors it would otherwise take from the machine). ctest runs
// one test per processor; a ccx that takes every processor for itself then
// runs many times slower than alone.
const char* const kOneThread[] = {"OMP_NUM_THREADS",         "CCX_NPROC_STIFFNESS", "CCX_NPROC_EQUATION_SOLVER",
                                  "CCX_NPROC_RESULTS",       "CCX_NPROC_CFD",       "CCX_NPROC_SENS",
                                  "CCX_NPROC_VIEWFACTOR",    "CCX_NPROC_INTERPOLSTATE", "NUMBER_OF_CPUS",
                                  "OPENBLAS_NUM_THREADS"};

// The environment of ccx: this process's, with every thread count above set
// to 1 in place of what it held.
std::vector<std::string> OneThreadEnvironment() {
    std::vector<std::string> entries;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool replaced = false;
        for (const char* name : kOneThread) replaced = replaced || entry.rfind(std::string(name) + "=", 0) == 0;
        if (!replaced) entries.push_back(entry);
    }
    for (const char* name : kOneThread) entries.push_back(std::string(name) + "=1");
    return entries;
}

}  // namespace

std::vector<double> WorkFileNumbers(const std::string& name) {
    std::string text;
    platform::ReadBinaryFile(name, text);
    for (char& c : text)
        if (c == ',') c = ' ';
    std::istringstream in(text);
    std::vector<double> numbers;
    double v = 0.0;
    while (in >> v) numbers.push_back(v);
    return numbers;
}

CalculixModel::CalculixModel(CFemModel& model, int r) {
    int capacity = 0;
    model.ReadModelHeader(capacity);
    m_E = model.elasticModulus;
    m_nu = model.poissonRatio;
    m_soil = model.soilCoefficient;

    // "dgzb": number, x, y, z a line.
    std::map<int, std::array<double, 3>> nodes;
    const std::vector<double> zb = WorkFileNumbers("dgzb");
    for (size_t i = 0; i + 3 < zb.size(); i += 4)
        nodes[static_cast<int>(zb[i])] = {zb[i + 1], zb[i + 2], zb[i + 3]};
    for (const auto& [number, p] : nodes) m_analysisNode[number] = ShellNode(p);

    ElementTables tables;
    std::string unread;
    tables.Read(model, unread);
    m_shells.push_back({});
    m_shellOwner.push_back(0);
    m_elements.resize(model.elementCount + 1);
    for (int e = 1; e <= model.elementCount; ++e) {
        const ShellElementData d = tables.Element(e);
        Element& element = m_elements[e];
        element.type = d.type;
        element.thickness = d.thickness;
        for (int i = 0; i < 4; ++i) element.nodes[i] = d.nodes[i];
        // P(u, v) = k1 + u (k3 - k1) + v (k2 - k1) + u v (k4 - k3 - k2 + k1):
        // u runs across the row, v along it, so that the shells' normal is
        // the element's (+z on a slab, -y on a wall).
        const auto& k1 = nodes[d.nodes[0]];
        const auto& k2 = nodes[d.nodes[1]];
        const auto& k3 = nodes[d.nodes[2]];
        const auto& k4 = nodes[d.nodes[3]];
        auto at = [&](double u, double v) {
            std::array<double, 3> p{};
            for (int c = 0; c < 3; ++c)
                p[c] = k1[c] + u * (k3[c] - k1[c]) + v * (k2[c] - k1[c]) + u * v * (k4[c] - k3[c] - k2[c] + k1[c]);
            return p;
        };
        for (int i = 0; i < r; ++i)
            for (int j = 0; j < r; ++j) {
                const double u0 = double(i) / r, u1 = double(i + 1) / r, v0 = double(j) / r, v1 = double(j + 1) / r;
                m_shells.push_back({ShellNode(at(u0, v0)), ShellNode(at(u1, v0)), ShellNode(at(u1, v1)),
                                    ShellNode(at(u0, v1))});
                m_shellOwner.push_back(e);
                element.shells.push_back(static_cast<int>(m_shells.size()) - 1);
            }
    }

    // "DS1": the junction nodes (all freedoms kept), then the suppressed
    // freedoms, 6 x node - 5 .. 6 x node.
    const std::vector<double> ds1 = WorkFileNumbers("DS1");
    if (!ds1.empty()) {
        const size_t junctions = static_cast<size_t>(ds1[0]);
        const size_t at = 1 + junctions;
        if (at < ds1.size()) {
            const int count = static_cast<int>(ds1[at]);
            for (int i = 1; i <= count && at + i < ds1.size(); ++i) {
                const int freedom = static_cast<int>(ds1[at + i]);
                const int node = (freedom + 5) / 6;
                m_supports.push_back({m_analysisNode.at(node), (freedom - 1) % 6 + 1});
                m_supportFreedoms.push_back({node, (freedom - 1) % 6 + 1});
            }
        }
    }

    // The soil: each shell node of the bottom slab carries a quarter of
    // every shell area around it.
    for (size_t s = 1; s < m_shells.size(); ++s) {
        if (m_elements[m_shellOwner[s]].type != 2) continue;
        const auto& q = m_shells[s];
        const auto& a = m_shellNodes[q[0]];
        const auto& b = m_shellNodes[q[1]];
        const auto& c = m_shellNodes[q[2]];
        const auto& d = m_shellNodes[q[3]];
        // Area of the quadrilateral from its diagonals.
        const double p[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double t[3] = {d[0] - b[0], d[1] - b[1], d[2] - b[2]};
        const double cross[3] = {p[1] * t[2] - p[2] * t[1], p[2] * t[0] - p[0] * t[2], p[0] * t[1] - p[1] * t[0]};
        const double area = 0.5 * std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
        for (int n : q) m_springs[n] += m_soil * area / 4;
    }
}

int CalculixModel::ShellNode(const std::array<double, 3>& p) {
    const std::array<long long, 3> key = {std::llround(p[0] * 1e5), std::llround(p[1] * 1e5),
                                          std::llround(p[2] * 1e5)};
    const auto found = m_nodeIndex.find(key);
    if (found != m_nodeIndex.end()) return found->second;
    if (m_shellNodes.empty()) m_shellNodes.push_back({});
    m_shellNodes.push_back(p);
    const int number = static_cast<int>(m_shellNodes.size()) - 1;
    m_nodeIndex[key] = number;
    return number;
}

void CalculixModel::AddPressure(int element, double pressure) {
    for (int s : m_elements.at(element).shells) m_pressure[s] += pressure;
}

void CalculixModel::AddAreaForce(int element, int dof, double perArea) { AddTributary(element, dof, perArea); }

void CalculixModel::AddTributary(int element, int dof, double perArea) {
    for (int s : m_elements.at(element).shells) {
        const auto& q = m_shells[s];
        const auto& a = m_shellNodes[q[0]];
        const auto& c = m_shellNodes[q[2]];
        const auto& b = m_shellNodes[q[1]];
        const auto& d = m_shellNodes[q[3]];
        const double p[3] = {c[0] - a[0], c[1] - a[1], c[2] - a[2]};
        const double t[3] = {d[0] - b[0], d[1] - b[1], d[2] - b[2]};
        const double cross[3] = {p[1] * t[2] - p[2] * t[1], p[2] * t[0] - p[0] * t[2], p[0] * t[1] - p[1] * t[0]};
        const double area = 0.5 * std::sqrt(cross[0] * cross[0] + cross[1] * cross[1] + cross[2] * cross[2]);
        for (int n : q) m_nodalLoads[{n, dof}] += perArea * area / 4;
    }
}

void CalculixModel::AddNodalLoad(int node, int dof, double value) {
    m_nodalLoads[{m_analysisNode.at(node), dof}] += value;
}

void CalculixModel::SetFreeStrain(int type, double strain) { m_freeStrain[type] = strain; }

bool CalculixModel::Solve(const std::string& name) {
    std::ofstream inp(name + ".inp");
    inp.precision(12);
    inp << "*NODE, NSET=NALL\n";
    for (size_t n = 1; n < m_shellNodes.size(); ++n)
        inp << n << ", " << m_shellNodes[n][0] << ", " << m_shellNodes[n][1] << ", " << m_shellNodes[n][2] << "\n";

    // One element set per type and thickness, each with its section.
    std::map<std::pair<int, long long>, std::vector<int>> groups;
    std::map<std::pair<int, long long>, double> thickness;
    for (size_t s = 1; s < m_shells.size(); ++s) {
        const Element& e = m_elements[m_shellOwner[s]];
        const std::pair<int, long long> key = {e.type, std::llround(e.thickness * 1e4)};
        groups[key].push_back(static_cast<int>(s));
        thickness[key] = e.thickness;
    }
    int group = 0;
    for (const auto& [key, shells] : groups) {
        inp << "*ELEMENT, TYPE=S4, ELSET=G" << ++group << "\n";
        for (int s : shells)
            inp << s << ", " << m_shells[s][0] << ", " << m_shells[s][1] << ", " << m_shells[s][2] << ", "
                << m_shells[s][3] << "\n";
    }
    inp << "*ELSET, ELSET=EALL\n";
    for (int g = 1; g <= group; ++g) inp << "G" << g << "\n";
    for (int type = 1; type <= 3; ++type) {
        inp << "*MATERIAL, NAME=M" << type << "\n*ELASTIC\n" << m_E << ", " << m_nu << "\n";
        // A free strain as the expansion under a temperature change of -1.
        const auto strain = m_freeStrain.find(type);
        inp << "*EXPANSION\n" << (strain == m_freeStrain.end() ? 0.0 : -strain->second) << "\n";
    }
    group = 0;
    for (const auto& [key, shells] : groups)
        inp << "*SHELL SECTION, ELSET=G" << ++group << ", MATERIAL=M" << key.first << "\n"
            << thickness[key] << "\n";

    int next = static_cast<int>(m_shells.size());
    int spring = 0;
    for (const auto& [node, stiffness] : m_springs) {
        inp << "*ELEMENT, TYPE=SPRING1, ELSET=K" << ++spring << "\n" << next++ << ", " << node << "\n";
        // A stiffness written as a whole number ("1785") is no spring data
        // to ccx: it is written with its point.
        inp << "*SPRING, ELSET=K" << spring << "\n3\n" << std::showpoint << stiffness << std::noshowpoint << "\n";
    }
    inp << "*BOUNDARY\n";
    for (const auto& [node, dof] : m_supports) inp << node << ", " << dof << ", " << dof << "\n";
    if (!m_supports.empty()) {
        inp << "*NSET, NSET=NSUP\n";
        for (const auto& support : m_supports) inp << support.first << "\n";
    }
    if (!m_freeStrain.empty()) inp << "*INITIAL CONDITIONS, TYPE=TEMPERATURE\nNALL, 0\n";

    inp << "*STEP\n*STATIC\n";
    if (!m_pressure.empty()) {
        inp << "*DLOAD\n";
        // ccx pushes a shell along its normal under a positive pressure.
        for (const auto& [s, p] : m_pressure) inp << s << ", P, " << -p << "\n";
    }
    if (!m_nodalLoads.empty()) {
        inp << "*CLOAD\n";
        for (const auto& [at, value] : m_nodalLoads) inp << at.first << ", " << at.second << ", " << value << "\n";
    }
    if (!m_freeStrain.empty()) inp << "*TEMPERATURE\nNALL, -1\n";
    if (!m_supports.empty()) inp << "*NODE PRINT, NSET=NSUP, TOTALS=NO\nRF\n";
    inp << "*EL PRINT, ELSET=EALL\nS\n*END STEP\n";
    inp.close();
    m_pressure.clear();
    m_nodalLoads.clear();
    m_freeStrain.clear();

    // ccx, from its argument vector, on one thread, its output into a log.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = name + ".log";
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    std::string program = "ccx", flag = "-i", job = name;
    char* argv[] = {program.data(), flag.data(), job.data(), nullptr};
    std::vector<std::string> environment = OneThreadEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, "ccx", &actions, nullptr, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        m_error = "ccx cannot be started (Debian package calculix-ccx)";
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);

    // Integration points 1 .. 4 lie behind the mid-surface, 5 .. 8 in front
    // of it, at -+t / (2 sqrt 3): the moment is the stress difference times
    // sqrt(3) t^2 / 12.
    std::ifstream dat(name + ".dat");
    std::map<int, std::array<double, 8>> sums;   // front and back means of s11, s22, s33, s12
    std::map<int, std::array<double, 3>> forces;   // shell node -> reaction fx, fy, fz
    bool reactions = false;                        // within the block of the supports' forces
    std::string line;
    while (std::getline(dat, line)) {
        if (line.find("forces (fx,fy,fz)") != std::string::npos) reactions = true;
        if (line.find("stresses") != std::string::npos) reactions = false;
        std::istringstream in(line);
        if (reactions) {
            int node = 0;
            std::array<double, 3> f{};
            if (in >> node >> f[0] >> f[1] >> f[2]) forces[node] = f;
            continue;
        }
        int shell = 0, point = 0;
        double s[6] = {};
        if (!(in >> shell >> point >> s[0] >> s[1] >> s[2] >> s[3] >> s[4] >> s[5])) continue;
        if (shell < 1 || shell >= static_cast<int>(m_shells.size()) || point < 1 || point > 8) continue;
        auto& sum = sums[shell];
        const int side = point > 4 ? 0 : 4;
        for (int c = 0; c < 4; ++c) sum[side + c] += s[c] / 4;
    }
    if (sums.size() + 1 != m_shells.size()) {
        m_error = "ccx gave no stresses for " + name + " (see " + log + ")";
        return false;
    }
    m_reactions.clear();
    for (const auto& [node, dof] : m_supports) {
        const auto found = forces.find(node);
        if (found == forces.end()) {
            m_error = "ccx gave no reaction at node " + std::to_string(node) + " for " + name;
            return false;
        }
        m_reactions.push_back(found->second.at(dof - 1));
    }
    m_my.clear();
    m_ny.clear();
    m_mx.clear();
    m_mxy.clear();
    for (size_t e = 1; e < m_elements.size(); ++e) {
        const Element& element = m_elements[e];
        const double factor = std::sqrt(3.0) * element.thickness * element.thickness / 12;
        double my = 0.0, mx = 0.0, mxy = 0.0, ny = 0.0;
        // ccx gives a shell's stresses in its own axes: the first across
        // the row (x), the second along it, the third along the normal.
        for (int s : element.shells) {
            const auto& sum = sums[s];
            my += (sum[1] - sum[5]) * factor;
            ny += (sum[1] + sum[5]) / 2 * element.thickness;
            mx += (sum[0] - sum[4]) * factor;
            mxy += (sum[3] - sum[7]) * factor;
        }
        m_my[static_cast<int>(e)] = my / element.shells.size();
        m_ny[static_cast<int>(e)] = ny / element.shells.size();
        m_mx[static_cast<int>(e)] = mx / element.shells.size();
        m_mxy[static_cast<int>(e)] = mxy / element.shells.size();
    }
    return true;
}
