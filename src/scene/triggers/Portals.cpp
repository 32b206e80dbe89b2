/*
 * Links the map's portal bodies by number: a begin contact stores the offset to the target portal
 * in jump_, where it waits for TakeJump, and puts the target to sleep until the boy's contact with
 * it ends.
 */
#include "scene/triggers/Portals.h"

#include "scene/BaseScene.h"
#include "scene/triggers/TriggerTable.h"

namespace umbrine {

Portals::Portals(BaseScene& scene) {
    for (const MapObject& object : scene.ObjectsOf("portal")) {
        b2Body* body = scene.CreateTriggerBody(object.rect());
        body->GetFixtureList()->SetSensor(false);
        portals_[object.GetInt("self_target")] = {body, object.GetInt("target")};
    }
}

Portals::Portal* Portals::PortalMetByBoy(b2Contact* contact) {
    const b2Body* body = BodyMetByBoy(contact);
    for (auto& [number, portal] : portals_) {
        if (portal.body == body) return &portal;
    }
    return nullptr;
}

void Portals::updatePortalControll_BegainContact(b2Contact* contact) {
    const Portal* entry = PortalMetByBoy(contact);
    // A portal whose target is 0 or less only receives. A jump that has not been taken yet blocks
    // a new one.
    if (jump_ || !entry || !entry->armed || entry->target <= 0) return;
    const auto exit = portals_.find(entry->target);
    if (exit == portals_.end()) return;
    jump_ = exit->second.body->GetPosition() - entry->body->GetPosition();
    exit->second.armed = false;
}

void Portals::updatePortalControll_EndContact(b2Contact* contact) {
    if (Portal* portal = PortalMetByBoy(contact)) portal->armed = true;
}

}  // namespace umbrine
