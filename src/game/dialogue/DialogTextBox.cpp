#include "game/dialogue/DialogTextBox.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "engine/text/Fonts.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/utils/DeviceHelper.h"

#include <algorithm>

namespace tarrowind {

namespace {

/// Draws what has been typed of a line, followed by the rest of the word being typed, which takes its room unseen:
/// a word starts on the line where it will end, and each character comes where the whole line sets it.
class TypedLineRenderer final : public TextRenderer {
public:
    using TextRenderer::TextRenderer;

    void setLine(std::string line)
    {
        _line = std::move(line);
        rebuild();
    }

protected:
    std::vector<TextRun> createContent(const std::string& typed) override
    {
        std::vector<TextRun> runs = TextRenderer::createContent(typed);
        if (!_line.starts_with(typed))
            return runs;
        const std::vector<std::size_t> breaks = lineBreaks(_line, Fonts::language());
        const std::size_t wordEnd = *std::ranges::lower_bound(breaks, typed.size());
        if (wordEnd > typed.size()) {
            TextFormat unseen = textFormat();
            unseen.alpha = 0;
            runs.push_back({_line.substr(typed.size(), wordEnd - typed.size()), unseen});
        }
        return runs;
    }

private:
    std::string _line;
};

} // namespace

DialogTextBox::DialogTextBox()
{
    static constexpr double LEADING = 7;
    const double size = DeviceHelper::isTablet() ? 20 : 24;

    setTextRendererFactory([size]() -> std::shared_ptr<TextRenderer> {
        return make<TypedLineRenderer>(TextFormat{FontHelper::FRONTENAC_BOLD_DESC(), size, TextRenderUtils::WHITE},
                                       TextAlign::Left, LEADING);
    });
    setWordWrap(true);
    // Room for the last line's descenders.
    setPadding(Insets{.bottom = 2});
}

double DialogTextBox::getTextFillInDelay(char32_t character)
{
    if (character == U'!' || character == U'?' || character == U'.')
        return 0.4;
    return character == U',' ? 0.1 : 0.05;
}

void DialogTextBox::type(std::string_view line)
{
    _typing.reset();
    _line = toCodePoints(line);
    if (auto* renderer = dynamic_cast<TypedLineRenderer*>(&textRenderer()))
        renderer->setLine(fromCodePoints(_line));
    typeCharacter(0);
}

void DialogTextBox::typeCharacter(std::size_t index)
{
    setText(fromCodePoints(_line.substr(0, index + 1)));
    _isTyping = index < _line.size();
    if (_isTyping)
        mainScheduler().delayCall(_typing, getTextFillInDelay(_line[index]),
                                  [this, index] { typeCharacter(index + 1); });
}

void DialogTextBox::showWholeLine()
{
    _typing.reset();
    typeCharacter(_line.size());
}

} // namespace tarrowind
