#pragma once

#include "app/DescribeLayer.h"

namespace umbrine {

class BaseScene;
class ChapterPoster;

/// The intro over a stage's map: the chapter's lines (only from its start), then its title.
class ChapterContent : public ColorLayer {
public:
    static ChapterContent* create() { return make<ChapterContent>(); }

    ChapterContent() : ColorLayer(kBlack) {}

    bool init() override;

    /// The scene that hears of the intro's end, and then removes it.
    void SetBaseScene(BaseScene* scene) { scene_ = scene; }

    /// The lines are done: shows the title.
    void ChapterDescribeDown();
    /// The title has been held: fades it, and the black with it.
    void MovieStateDown();
    /// The title has gone.
    void ChapterPosterDown();

private:
    BaseScene* scene_ = nullptr;
    ChapterPoster* poster_ = nullptr;
};

/// The lines of the current chapter's intro.
class ChapterDescribe : public DescribeLayer {
public:
    explicit ChapterDescribe(ChapterContent& content) : DescribeLayer(kBlack), content_(content) {}

protected:
    int GetContent() const override;
    void OnLinesDown() override { content_.ChapterDescribeDown(); }

private:
    ChapterContent& content_;
};

/// The title of the current chapter.
class ChapterPoster : public Layer {
public:
    explicit ChapterPoster(ChapterContent& content) : content_(content) {}

    bool init() override;

    /// Holds the title a while longer and fades it out.
    void MovieState();

private:
    ChapterContent& content_;
    Node* title_ = nullptr;
};

}  // namespace umbrine
