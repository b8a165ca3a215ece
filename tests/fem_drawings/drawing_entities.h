#pragma once
// The entities of a drawing file as the writer left them, read back from its
// group codes: enough to find a polyline's vertices, a line's ends or a
// text's place without restating the writer's formats.
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

struct DrawingEntity {
    std::string type;                                // LINE, POLYLINE, CIRCLE, TEXT
    std::string layer;
    int colour = 0;                                  // 0 when group 62 is absent
    std::vector<std::pair<int, std::string>> groups;  // the entity's own groups after the layer
    std::vector<std::pair<double, double>> vertices;  // POLYLINE only

    // The first value of a group; empty when the entity has none.
    std::string Group(int code) const {
        for (const auto& g : groups)
            if (g.first == code) return g.second;
        return {};
    }
    double Real(int code) const { return std::atof(Group(code).c_str()); }
};

// The group-code/value pairs of a drawing's text (CR LF or LF).
inline std::vector<std::pair<int, std::string>> GroupPairs(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start <= bytes.size()) {
        size_t end = bytes.find('\n', start);
        std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    std::vector<std::pair<int, std::string>> pairs;
    for (size_t i = 0; i + 1 < lines.size(); i += 2) pairs.emplace_back(std::atoi(lines[i].c_str()), lines[i + 1]);
    return pairs;
}

// The entities of the ENTITIES section in file order; vertices fold into
// their polyline.
inline std::vector<DrawingEntity> ReadEntities(const std::string& bytes) {
    const auto pairs = GroupPairs(bytes);
    std::vector<DrawingEntity> entities;
    bool inEntities = false;
    DrawingEntity* polyline = nullptr;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (pairs[i].first != 0) continue;
        const std::string& type = pairs[i].second;
        if (type == "SECTION") {
            inEntities = i + 1 < pairs.size() && pairs[i + 1].second == "ENTITIES";
            continue;
        }
        if (!inEntities || type == "ENDSEC" || type == "EOF" || type == "SEQEND") continue;
        DrawingEntity entity;
        entity.type = type;
        for (size_t j = i + 1; j < pairs.size() && pairs[j].first != 0; ++j) {
            if (pairs[j].first == 8)
                entity.layer = pairs[j].second;
            else if (pairs[j].first == 62)
                entity.colour = std::atoi(pairs[j].second.c_str());
            else
                entity.groups.push_back(pairs[j]);
        }
        if (type == "VERTEX") {
            if (polyline) polyline->vertices.emplace_back(entity.Real(10), entity.Real(20));
            continue;
        }
        entities.push_back(entity);
        polyline = type == "POLYLINE" ? &entities.back() : nullptr;
    }
    return entities;
}

// The entities of one type (and layer, when given).
inline std::vector<DrawingEntity> Only(const std::vector<DrawingEntity>& all, const std::string& type,
                                       const std::string& layer = {}) {
    std::vector<DrawingEntity> found;
    for (const DrawingEntity& e : all)
        if (e.type == type && (layer.empty() || e.layer == layer)) found.push_back(e);
    return found;
}
