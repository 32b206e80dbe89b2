#pragma once

#include <string>

namespace umbrine {

class BaseScene;
class Label;
class Node;

/// Shows one hint at a time: its text at the top right, and an icon over the boy.
class BubbleWindow {
public:
    /// The name of the text among the scene's children.
    static constexpr const char* kLabelName = "bubble_text";

    explicit BubbleWindow(BaseScene& scene);

    /// False while another hint shows. An empty text shows only the icon.
    bool showBubbleWindow(const std::string& text);
    void hideBubbleWindow();
    void stopBubbleRunAction() { busy_ = false; }

private:
    void ShowText(const std::string& text);
    void ShowIcon();

    Node* background_;
    Label* label_;
    Node* icon_;
    bool busy_ = false;
};

}  // namespace umbrine
