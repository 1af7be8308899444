#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/RecordLists.h"

namespace qv {

/// Reads the list and the version that every catalogue set holds. The server's form is {"d": {"v", key: [...]}}; a
/// set without "d" or without its list reads as version 0 and empty, so that the next refresh asks for it again.
template <class Element>
void ReadCatalogueSet(const Json& json, bool savedData, std::string_view serverKey, std::string_view cachedKey,
                      std::vector<Element>& list, int& version) {
    const JsonReader root(json);
    if (savedData) {
        list = ReadListIfAny<Element>(root, cachedKey, true);
        version = root.Int("Version");
        return;
    }
    const auto d = root.OptionalObject("d");
    if (!d || !d->Has(serverKey)) return;
    version = d->Int("v");
    list = ReadList<Element>(*d, serverKey);
}

/// Two-space indented, as every cached record is written.
std::string CatalogueCacheText(const Json& json);

}  // namespace qv
