#include "engine/core/Ref.h"

#include <vector>

namespace umbrine {

namespace {

// Never destroyed: at exit, the destructors of pooled nodes would meet singletons that are gone.
std::vector<Ref<RefCounted>>& pool() {
    static auto& objects = *new std::vector<Ref<RefCounted>>;
    return objects;
}

}  // namespace

void RefCounted::release() {
    if (--references_ > 0) return;
    life_.reset();
    references_ = 1;  // so that a destructor may take a passing Ref to its own object
    delete this;
}

std::weak_ptr<void> RefCounted::lifeToken() {
    if (!life_) life_ = std::make_shared<char>();
    return life_;
}

void autorelease(RefCounted* object) { pool().emplace_back(object); }

void drainAutoreleasePool() {
    while (!pool().empty()) std::exchange(pool(), {});  // destructors may add more
}

}  // namespace umbrine
