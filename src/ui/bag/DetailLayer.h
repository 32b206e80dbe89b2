#pragma once

#include <string>

#include "foundation/ui/UIBaseLayer.h"

namespace umbrine {

/// One treasure or achievement at full size, with its name and description. A tap beside the
/// picture closes it.
class DetailLayer : public UIBaseLayer {
public:
    static DetailLayer* Create(CloseCallback onClose, bool autoClose) {
        return UIBaseLayer::Create<DetailLayer>(std::move(onClose), autoClose);
    }

    /// A `main` of this name is an achievement's box.
    static constexpr const char* kAchievementName = "achieve";
    /// A glow with this tag is not enlarged.
    static constexpr int kFullSizeGlowTag = 200;

    DetailLayer();
    bool init() override;

    /// Any of the nodes may be null. `text` is a treasure's name, or the sprite frame that goes
    /// into an achievement's box.
    void setInfoSprite(Node* name, Node* glow, Node* main, const std::string& text,
                       const std::string& description);

private:
    void AddName(Node* name, const std::string& text);
    void AddDescription(const std::string& description);
    bool IsAchievement() const { return main_ && main_->getName() == kAchievementName; }
    void onTouchEnded(const Touch& touch);

    Node* main_ = nullptr;
};

/// Adds the label that an achievement's name is written on; a language may do without it. False
/// when its picture is missing.
bool AddAchievementWordBox(Node& parent, Vec2 position);

}  // namespace umbrine
