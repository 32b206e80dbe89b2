/*
 * Fills a black layer with a backdrop picture and two localised lines, one 30 units above the
 * centre and one 30 below, and takes itself off its parent when a touch on it ends.
 */
#include "ui/settings/TeamsInfos.h"

#include "foundation/Localisation.h"
#include "foundation/ui/VisibleView.h"
#include "ui/Widgets.h"

namespace umbrine {
namespace {

constexpr float kFontSize = 30;
constexpr Vec2 kLineOffset{0, 30};
constexpr int kLineZ = 1;

}  // namespace

bool TeamsInfos::init() {
    AddPicture(*this, "SettingBackGround.png", CornerAt({}));
    AddLabel(*this, GetUITextByKey("TeamsInfos_Tulo_Info"), kFontSize,
             {VisibleView::Center() + kLineOffset, kLineZ});
    AddLabel(*this, GetUITextByKey("TeamsInfos_Email_Info"), kFontSize,
             {VisibleView::Center() - kLineOffset, kLineZ});
    addTouchListener({.ended = [this](const Touch&) { removeFromParent(); }});
    return true;
}

}  // namespace umbrine
