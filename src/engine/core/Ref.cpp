/*
 * Keeps the count of live objects and the `life` token whose end, at destruction or Expire, turns
 * the weak pointers in each Ref null.
 */
#include "engine/core/Ref.h"

#include <boost/core/demangle.hpp>

#include <atomic>
#include <stdexcept>

namespace qv {
namespace {
std::atomic<int> liveObjects = 0;
}

Object::Object() : life(std::make_shared<char>()) {
    ++liveObjects;
}

Object::~Object() {
    --liveObjects;
}

int Object::LiveCount() {
    return liveObjects;
}

void ThrowNullRef(const char* typeName) {
    throw std::logic_error("null handle of type " + boost::core::demangle(typeName));
}

}  // namespace qv
