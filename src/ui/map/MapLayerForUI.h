#pragma once

#include <string>
#include <vector>

#include "engine/scene/Layer.h"

namespace umbrine {

class Label;

/// The frame around the open small map: its backdrop and close button, and the stage's best time,
/// completeness and treasures.
class MapLayerForUI : public Layer {
public:
    /// Made on first use and added to the running scene. Null when a picture is missing.
    static MapLayerForUI* getInstance();
    static bool instanceIsNull();
    static void destroyInstance();

    bool init() override;

    /// Brings the figures up to date, and shows them.
    void showMapUI();
    void hideMapUI() { setVisible(false); }
    void exit_button();

private:
    bool AddBackdrop();
    bool AddMarks();
    bool AddCloseButton();
    /// Places are fractions of the screen.
    Node* AddMark(const std::string& picture, Vec2 place);
    Label* AddLabel(const char* name, Vec2 place, Vec2 anchor);

    void RefreshBestTime();
    void RefreshTreasures();
    void RefreshCompleteness();

    Label* bestTime_ = nullptr;
    Label* treasures_ = nullptr;
    Label* completeness_ = nullptr;
    std::vector<Node*> completenessMarks_;
    std::vector<Node*> treasureMarks_;
};

}  // namespace umbrine
