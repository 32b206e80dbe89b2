/*
 * Switches lamps between two frames, reads their state back from the frame shown, and hangs lamps
 * on other sprites.
 */
#include "stages/stage6/S6Lamps.h"

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace umbrine::s6lamp {
namespace {

SpriteFrame* Frame(const char* name) { return SpriteFrameCache::getInstance()->get(name); }

// Compares frames by pointer, so the cache must return the very object that the sprite holds.
bool Shows(const Sprite* lamp, const char* name) {
    return lamp && lamp->getSpriteFrame() && lamp->getSpriteFrame() == Frame(name);
}

}  // namespace

void ShowGreen(Sprite* lamp) {
    if (lamp) lamp->setSpriteFrame(kGreen);
}

void ShowRed(Sprite* lamp) {
    if (lamp) lamp->setSpriteFrame(kRed);
}

bool IsGreen(const Sprite* lamp) { return Shows(lamp, kGreen); }
bool IsRed(const Sprite* lamp) { return Shows(lamp, kRed); }

// On a parent of 100 by 100, kTopLamp lands at (50, 87). An unknown frame can give null.
Sprite* AddLampTo(Sprite& parent, const char* frame, float across, float up) {
    Sprite* lamp = Sprite::createWithSpriteFrameName(frame);
    if (!lamp) return nullptr;
    const Size size = parent.getContentSize();
    lamp->setPosition(size.width * across, size.height * up);
    parent.addChild(lamp);
    return lamp;
}

void AddSideLamps(Sprite& box) {
    for (const LampPlace place : {kTopLamp, kBottomLamp, kLeftLamp, kRightLamp}) {
        AddLampTo(box, kGreen, place);
    }
}

}  // namespace umbrine::s6lamp
