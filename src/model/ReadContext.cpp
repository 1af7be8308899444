/*
 * Gives readers the held item table as a span, empty when there is none.
 */
#include "model/ReadContext.h"

#include "model/QVAllItemsData.h"

namespace qv {

std::span<const QVItemData> ReadContext::AllItems() const {
    return Items ? std::span<const QVItemData>(Items->Items) : std::span<const QVItemData>();
}

}  // namespace qv
