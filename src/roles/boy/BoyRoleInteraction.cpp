/*
 * Loads the button picture, then passes every tap to the host, which must outlive it.
 */
#include "roles/boy/BoyRoleInteraction.h"

#include "roles/BoyRole.h"

namespace umbrine {

bool BoyRoleInteraction::init(BoyRole* host) {
    if (!FixButton::init("ui/roleClick.png")) return false;
    setClickCallback([host](Widget*) { host->onInteractionClicked(); });
    return true;
}

}  // namespace umbrine
