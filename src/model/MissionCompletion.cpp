#include "model/MissionCompletion.h"

#include <nlohmann/json.hpp>

#include "model/RecordLists.h"

namespace qv {

MissionCompletion::MissionCompletion(const JsonReader& json) : Id(json.Int("id")), Completed(json.Int("completed")) {}

std::vector<MissionCompletion> MissionCompletion::ReadAll(const Json& array) {
    if (!array.is_array()) throw RecordError("\"missions_comp\" is not an array");
    std::vector<MissionCompletion> report;
    for (size_t i = 0; i < array.size(); ++i)
        report.emplace_back(JsonReader(array[i], "missions_comp[" + std::to_string(i) + "]"));
    return report;
}

}  // namespace qv
