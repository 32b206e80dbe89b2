#pragma once

#include "app/DescribeLayer.h"

namespace umbrine {

/// The ending without the film: a few lines, and then the game starts over.
class GameOver : public ColorLayer {
public:
    static Scene* createScene();
    static GameOver* create() { return make<GameOver>(); }

    GameOver() : ColorLayer(kBlack) {}

    bool init() override;

    /// The lines are done: loads the first stage.
    void ChapterDescribeDown();
};

/// The lines of the ending.
class GameOverDescribe : public DescribeLayer {
public:
    explicit GameOverDescribe(GameOver& ending) : ending_(ending) {}

protected:
    int GetContent() const override;
    void OnLinesDown() override { ending_.ChapterDescribeDown(); }

private:
    GameOver& ending_;
};

}  // namespace umbrine
