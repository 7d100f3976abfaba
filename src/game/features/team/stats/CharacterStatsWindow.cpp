/*
 * Switches one panel between a screen for a single card and one for a pair, depending on how many
 * of two card pointers are set. The navigator gets a factory for each screen. setUpStats first
 * shows a screen and then writes to the active one, so that order must stay. Clicks on the single
 * screen leave the panel as signals.
 */
#include "game/features/team/stats/CharacterStatsWindow.h"

#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/features/team/stats/CompareCharactersStatsScreen.h"
#include "game/features/team/stats/SingleCharacterStatsScreen.h"
#include "game/ui/MenuParts.h"

namespace tarrowind {

CharacterStatsWindow::CharacterStatsWindow() : SpriteBase(true, 0, 0)
{
    MenuParts::makeOrnatePanel(*this);

    _navigator = addChild(make<ScreenNavigator>());
    _navigator->addScreen(SINGLE_SCREEN, [this] { return createSingleScreen(); });
    _navigator->addScreen(COMPARE_SCREEN, [] { return make<CompareCharactersStatsScreen>(); });
    setLayoutData(*_navigator, fillParent());
}

std::shared_ptr<DisplayObject> CharacterStatsWindow::createSingleScreen()
{
    auto screen = make<SingleCharacterStatsScreen>();
    screen->addEventListener(SingleCharacterStatsScreen::ENCHANT_CLICKED, *this,
                             [this] { enchantClickSignal.dispatch(); });
    screen->addEventListener(SingleCharacterStatsScreen::INFO_CLICKED, *this, [this] { infoClickSignal.dispatch(); });
    return screen;
}

void CharacterStatsWindow::setUpStats(const CharacterCard* member, const CharacterCard* chosen)
{
    // The arguments change places below: chosen goes first, as the card that would join, so the
    // differences are chosen minus member.
    if (member && chosen) {
        _navigator->showScreen(COMPARE_SCREEN);
        _navigator->activeScreenAs<CompareCharactersStatsScreen>()->setUpStats(*chosen, *member);
    } else if (member || chosen) {
        _navigator->showScreen(SINGLE_SCREEN);
        _navigator->activeScreenAs<SingleCharacterStatsScreen>()->setStats(member ? *member : *chosen);
    } else {
        _navigator->clearScreen();
    }
}

} // namespace tarrowind
