#pragma once

#include <string>

#include "engine/scene/Sprite.h"

namespace umbrine {

class Label;

/// The strip along the top of the bag that answers a tap on something not yet found.
class NoticeStrip : public Sprite {
public:
    /// Fails when a picture is missing.
    bool init() override;

    /// Does nothing while a notice is showing.
    void ShowUnknownTreasure();
    /// Replaces any notice that is showing.
    void ShowText(const std::string& text);
    void Hide();

private:
    void ShowOnly(const Node* content);

    Sprite* unknownTreasure_ = nullptr;
    Label* text_ = nullptr;
};

}  // namespace umbrine
