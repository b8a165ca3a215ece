// Readers of the model header "DS" and of the stage-1 tables: node
// coordinates with element attributes, packed connectivity, active freedoms.
// Text work files are read line by line into a 100-character buffer, leading
// blanks removed, and split into tokens on blanks and commas.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fem/fem_model.h"
#include "platform/text_file.h"

namespace {

const int kNodeCapacity = 700;
const int kElementCapacity = 600;
const int kFreedomCapacity = 4200;

std::vector<std::string> Tokens(char* line) {
    TrimLeadingBlanks(line);
    std::vector<std::string> tokens;
    for (char* t = std::strtok(line, " ,\r\n"); t; t = std::strtok(nullptr, " ,\r\n")) tokens.emplace_back(t);
    return tokens;
}

// Hands the numbers of the file to take(), in order, until it returns false
// or the file ends.
template <typename Take>
void ReadNumbers(std::FILE* file, Take take) {
    char line[100];
    while (std::fgets(line, sizeof line, file)) {
        for (const std::string& token : Tokens(line))
            if (!take(std::atof(token.c_str()))) return;
    }
}

}  // namespace

int CFemModel::ReadModelHeader(int& blockCapacity, int* gravitySign) {
    platform::TextFile file;
    if (!file.Open("DS", platform::TextFile::Mode::Read)) return 0;
    char line[100];
    if (!std::fgets(line, sizeof line, file)) return 0;
    const std::vector<std::string> t = Tokens(line);
    auto number = [&](size_t i) { return i < t.size() ? std::atof(t[i].c_str()) : 0.0; };
    nodeCount = static_cast<int>(number(0));
    elementCount = static_cast<int>(number(1));
    skewDeviation = number(2);
    elasticModulus = number(3);
    soilCoefficient = number(4);
    poissonRatio = number(5);
    blockCapacity = static_cast<int>(number(6));
    if (gravitySign) *gravitySign = static_cast<int>(number(7));
    skewSlabChoice = static_cast<int>(number(8));
    return 1;
}

int CFemModel::ReadNodeCoordinates(double* x, double* y, double* z, double* attribute) {
    platform::TextFile file;
    if (!file.Open("dgaoa01", platform::TextFile::Mode::Read)) return 0;
    double* tables[] = {x, y, z, attribute};
    const int sizes[] = {kNodeCapacity, kNodeCapacity, kNodeCapacity, kElementCapacity};
    int table = 0, entry = 1;
    ReadNumbers(file, [&](double value) {
        tables[table][entry] = value;
        if (++entry > sizes[table]) {
            entry = 1;
            ++table;
        }
        return table < 4;
    });
    return 1;
}

int CFemModel::ReadConnectivity(double* packed) {
    platform::TextFile file;
    if (!file.Open("dgaoa11", platform::TextFile::Mode::Read)) return 0;
    int entry = 1;
    ReadNumbers(file, [&](double value) {
        packed[entry] = value;
        return ++entry <= kElementCapacity;
    });
    return 1;
}

int CFemModel::ReadActiveDofs(int* flag) {
    platform::TextFile file;
    if (!file.Open("dgaoa22", platform::TextFile::Mode::Read)) return 0;
    int entry = 1;
    ReadNumbers(file, [&](double value) {
        flag[entry] = static_cast<int>(value);
        return ++entry <= kFreedomCapacity;
    });
    return 1;
}
