/*
 * Chooses a face for a text, splits the text into lines and paints them through SDL_ttf. `forText`
 * is the way in: it opens the face that measuring, breaking and painting all use, and keeps one
 * font for each file and size. `breakLines` measures candidate lines with `widthOf` and asks
 * `mayBreakAt` where they may end.
 */
#include "engine/text/Font.h"

#include <SDL_ttf.h>

#include <map>

#include "engine/files/FileUtils.h"
#include "engine/render/Sdl.h"

namespace umbrine {

namespace {

constexpr const char* kLatinFile = "fonts/default.otf";
constexpr const char* kChineseFile = "fonts/cjk.ttf";
constexpr float kLineSpacing = 1.2f;  // of the size; the same for both faces

bool continuesCharacter(char byte) { return (byte & 0xC0) == 0x80; }

/// In UTF-8, everything from U+3000 on (the Chinese signs and beyond) begins with such a byte.
bool beginsWideCharacter(char byte) { return static_cast<unsigned char>(byte) >= 0xE3; }

/// Whether a line may end before the byte at `at`.
bool mayBreakAt(std::string_view text, size_t at) {
    constexpr std::string_view kClosing = "，。、；：？！）》」』…—”’";
    constexpr std::string_view kOpening = "（《「『“‘";
    // Every sign in both lists takes three bytes in UTF-8, so one fixed length serves for the
    // lookup.
    constexpr size_t kSignBytes = 3;
    // Reads the byte before `at`, so `at` must be at least 1; `breakLines` ensures this by
    // skipping the start of a line. In a run of spaces, only the place after the last one is a
    // break.
    if (continuesCharacter(text[at]) || text[at] == ' ') return false;
    if (text[at - 1] == ' ') return true;

    size_t previous = at - 1;
    while (previous > 0 && continuesCharacter(text[previous])) --previous;
    const auto isOneOf = [&](std::string_view signs, size_t start) {
        return signs.find(text.substr(start, kSignBytes)) != std::string_view::npos;
    };
    if (isOneOf(kClosing, at) || isOneOf(kOpening, previous)) return false;
    return beginsWideCharacter(text[at]) || beginsWideCharacter(text[previous]);
}

std::string withoutTrailingSpaces(const std::string& line) {
    // For a line of spaces alone the search gives npos, and npos + 1 wraps to 0, so the result is
    // empty.
    return line.substr(0, line.find_last_not_of(' ') + 1);
}

}  // namespace

const Font* Font::forText(const std::string& text, int size) {
    // Never freed, and a map does not move its entries, so the pointers given out stay valid.
    static auto& fonts = *new std::map<std::pair<std::string, int>, Font>;
    const char* file = std::ranges::any_of(text, beginsWideCharacter) ? kChineseFile : kLatinFile;
    if (const auto found = fonts.find({file, size}); found != fonts.end()) return &found->second;

    const std::string path = FileUtils::require(file);
    // Failures are not stored, so the next call tries the file again.
    if (path.empty()) return nullptr;
    Font font;
    font.face_ = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(path.c_str(), size) : nullptr;
    if (!font.face_) {
        FileUtils::reportBadResource(file, TTF_GetError());
        return nullptr;
    }
    TTF_SetFontHinting(font.face_, TTF_HINTING_NONE);
    font.lineHeight_ = static_cast<int>(std::lround(size * kLineSpacing));
    return &(fonts[{file, size}] = font);
}

int Font::widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(face_, line.c_str(), &width, nullptr);
    return width;
}

std::vector<std::string> Font::breakLines(const std::string& text, int width) const {
    std::vector<std::string> lines;
    size_t start = 0;
    size_t lastBreak = 0;
    const auto lineUpTo = [&](size_t end) {
        return withoutTrailingSpaces(text.substr(start, end - start));
    };
    // Runs one past the last byte, because the end closes a line as a newline does. Empty text
    // thus gives one empty line, and "a\n" gives two lines.
    for (size_t at = 0; at <= text.size(); ++at) {
        const bool forced = at == text.size() || text[at] == '\n';
        if (!forced && (width <= 0 || at == start || !mayBreakAt(text, at))) continue;
        // Goes back to the last break that fitted. With letters and spaces 10 wide and a width of
        // 70, "aaa bbb ccc" becomes "aaa bbb" and "ccc". A piece without an earlier break stays
        // whole, even if it is too wide.
        if (width > 0 && lastBreak > start && widthOf(lineUpTo(at)) > width) {
            lines.push_back(lineUpTo(lastBreak));
            start = lastBreak;
        }
        lastBreak = at;
        if (forced) {
            lines.push_back(text.substr(start, at - start));  // its spaces may be padding
            start = at + 1;
        }
    }
    return lines;
}

void Font::paint(const std::string& line, SDL_Surface* onto, int x, int y) const {
    if (line.empty()) return;
    const SdlPtr<SDL_Surface> glyphs(
        TTF_RenderUTF8_Blended(face_, line.c_str(), {255, 255, 255, 255}));
    if (!glyphs) return;
    // Centres the face's height in the line: a height of 40 in a line of 48 starts 4 lower.
    SDL_Rect place{x, y + (lineHeight_ - TTF_FontHeight(face_)) / 2};
    SDL_BlitSurface(glyphs.get(), nullptr, onto, &place);
}

}  // namespace umbrine
