#include "game/dialogue/DialogTextBox.h"

#include "base/Unicode.h"
#include "engine/animation/Scheduler.h"
#include "game/ui/FontHelper.h"
#include "game/ui/TextRenderUtils.h"
#include "game/utils/DeviceHelper.h"

namespace tarrowind {

DialogTextBox::DialogTextBox()
{
    constexpr double LEADING = 7;
    const double size = DeviceHelper::isTablet() ? 20 : 24;

    setTextRendererFactory(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), size,
                                                           TextRenderUtils::WHITE, TextAlign::Left, LEADING));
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
