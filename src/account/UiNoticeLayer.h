#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace umbrine {

class ListView;
class Text;

/// Shows the game server's notice until its button is touched.
class UiNoticeLayer : public Node {
public:
    static UiNoticeLayer* create() { return make<UiNoticeLayer>(); }

    bool init() override;

    /// Puts the line above all earlier ones.
    void AddingTextLine(const std::string& text);

private:
    void onCloseCallback();

    ListView* list_ = nullptr;
    Ref<Text> lineTemplate_;
};

}  // namespace umbrine
