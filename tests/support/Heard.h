/*
 * Records notifications as copies, in the order they arrive, so that a test can afterwards count
 * them, look up the latest or compare the sequence.
 */
#pragma once

#include <initializer_list>
#include <vector>

#include "frame/NotifType.h"
#include "frame/Notification.h"
#include "frame/QVBaseBehaviour.h"

namespace qv::testing {

/// Writes down every notification of the types it is told to hear, in order.
class Heard : public QVBaseBehaviour {
public:
    std::vector<Notification> notes;

    void Listen(std::initializer_list<QVConstants::NotifType> types) {
        for (const auto type : types)
            subscribeNotification(type, [this](const Notification& n) { notes.push_back(n); });
    }
    int Count(QVConstants::NotifType type) const {
        int count = 0;
        for (const auto& n : notes) count += n.Type == type;
        return count;
    }
    // Searches from the newest back; null when none of that type was heard. The pointer leads into
    // the list, and the next notification recorded may move its storage, so use it at once.
    const Notification* Last(QVConstants::NotifType type) const {
        for (auto at = notes.rbegin(); at != notes.rend(); ++at)
            if (at->Type == type) return &*at;
        return nullptr;
    }
    std::vector<QVConstants::NotifType> Types() const {
        std::vector<QVConstants::NotifType> types;
        for (const auto& n : notes) types.push_back(n.Type);
        return types;
    }
};

}  // namespace qv::testing
