/*
 * Gives the catalogue sets one shared text form for their caches.
 */
#include "model/CatalogueSet.h"

#include <nlohmann/json.hpp>

namespace qv {

std::string CatalogueCacheText(const Json& json) {
    return json.dump(2);
}

}  // namespace qv
