/*
 * Lays text out into a texture and draws that texture within the label's box. Changes to text, box
 * or alignment go through `layOut`, which breaks the lines, measures them and sets the content
 * size. Horizontal alignment is used twice, between the lines when painting and for the whole
 * block in `draw`; vertical alignment matters only in `draw`.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"
#include "engine/render/Sdl.h"
#include "engine/text/Font.h"

namespace umbrine {

namespace {

constexpr float kTexelsPerPixel = 2;  // keeps text sharp in a large window
constexpr float kLargestFontSize = 256;

/// The share of the spare room that goes before the text: 0, a half, or all.
template <class Alignment>
float leadOf(Alignment alignment) {
    // Relies on the order of the enumerators, 0, 1 and 2, in both alignment types.
    return static_cast<int>(alignment) / 2.f;
}

SDL_Surface* paintLines(const Font& font, const std::vector<std::string>& lines, Size size,
                        TextAlign align) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(
        0, static_cast<int>(size.width), static_cast<int>(size.height), 32, kPixelFormat);
    if (!surface) return nullptr;
    // Clear white, or filtering would darken the letters' edges.
    SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 255, 255, 255, 0));
    int y = 0;
    for (const std::string& line : lines) {
        const float x = (size.width - font.widthOf(line)) * leadOf(align);
        font.paint(line, surface, static_cast<int>(x), y);
        y += font.lineHeight();
    }
    return surface;
}

}  // namespace

Label::Label(std::string text, float fontSize) : text_(std::move(text)), fontSize_(fontSize) {
    setAnchorPoint(kAnchorMiddle);
    layOut();
}

void Label::setString(const std::string& text) {
    // `exchange` stores the new text and gives back the old, so an unchanged text costs no new
    // layout.
    if (std::exchange(text_, text) != text) layOut();
}

void Label::setDimensions(Size box) {
    if (std::exchange(box_, box) != box) layOut();
}

void Label::setAlignment(TextAlign horizontal, TextVerticalAlign vertical) {
    horizontal_ = horizontal;
    vertical_ = vertical;
    layOut();
}

void Label::layOut() {
    // Cleared first, so that empty text or a missing font leaves nothing to draw and no size.
    texture_ = nullptr;
    textSize_ = {};
    // Size 20 becomes 40 texels; anything above 256 stops at 512.
    const int size = std::lround(std::clamp(fontSize_, 1.f, kLargestFontSize) * kTexelsPerPixel);
    if (const Font* font = text_.empty() ? nullptr : Font::forText(text_, size)) {
        const auto lines = font->breakLines(text_, static_cast<int>(box_.width * kTexelsPerPixel));
        // Starts at width 1, so that text made only of newlines still gets a texture with some
        // width.
        Size texels(1, lines.size() * font->lineHeight());
        for (const auto& line : lines)
            texels.width = std::max<float>(texels.width, font->widthOf(line));
        textSize_ = texels / kTexelsPerPixel;
        // The painter holds copies and a lasting font pointer, not the label, so later changes to
        // the label do not reach it.
        texture_ = new Texture(text_, texels, [font, lines, texels, align = horizontal_] {
            return paintLines(*font, lines, texels, align);
        });
    }
    setContentSize({box_.width > 0 ? box_.width : textSize_.width,
                    box_.height > 0 ? box_.height : textSize_.height});
}

void Label::draw(Renderer& renderer, const Transform& toWorld) {
    if (!texture_) return;
    // Heights count upwards, hence the 1 minus: text 50 high at the top of a box 200 high has its
    // bottom at 150.
    const Vec2 lead{leadOf(horizontal_), 1 - leadOf(vertical_)};
    const Rect area{getContentSize().at(lead) - textSize_.at(lead), textSize_};
    renderer.drawQuad(texture_, Quad::of(area, {{}, texture_->getSize()}), toWorld,
                      getDisplayedColor());
}

}  // namespace umbrine
