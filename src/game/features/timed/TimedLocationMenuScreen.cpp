/*
 * Resolves an event id to its data, then builds a banner, a tab per location and the page beneath
 * the tabs. onInitialize picks the id and hands it to setData, which stops early if no event is
 * found. From then on the tab bar drives the screen: showSelectedLocation changes the page, the
 * honour points, and the frame's place and colour. An entry dispatched by a page is dispatched
 * again by this screen, where the mediator relays it. On disposal the event's id is stored for a
 * later return.
 */
#include "game/features/timed/TimedLocationMenuScreen.h"

#include "engine/display/Mask.h"
#include "engine/display/SlicedImage.h"
#include "engine/ui/ScreenNavigator.h"
#include "engine/ui/controls/Label.h"
#include "engine/ui/controls/TabBar.h"
#include "engine/ui/layout/LayoutData.h"
#include "game/core/Debug.h"
#include "game/events/MapLocationEvent.h"
#include "game/features/timed/DifficultyToggle.h"
#include "game/features/timed/TimedLocationDetails.h"
#include "game/model/content/Localization.h"
#include "game/model/timed/TimedLocationModel.h"
#include "game/ui/FontHelper.h"
#include "game/ui/MenuParts.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/ui/assets/DynamicAssets.h"
#include "game/ui/controls/CustomImageLoader.h"
#include "game/ui/controls/HonourPoints.h"
#include "proto/Locations.h"
#include "proto/TimedLocations.h"

namespace tarrowind {

TimedLocationMenuScreen::TimedLocationMenuScreen(std::optional<std::string> timedLocationId)
    : MenuContent(false, SIZE.width, SIZE.height), _requestedId(std::move(timedLocationId))
{
    setAlpha(0);
}

void TimedLocationMenuScreen::onInitialize()
{
    MenuParts::makePanel(*this);
    addChild(MenuParts::createCloseButton())->onTriggered.add(*this, [this] { goToMainMenu(); });

    // A missing id and an empty one count the same. The saved id is only a fallback and may be
    // empty too, hence the second check; with no id at all the screen stays a panel with a close
    // button.
    if (_requestedId.value_or("").empty() && shouldLoadSavedProperties())
        _requestedId = savedPropertiesObject().locationId;
    if (!_requestedId.value_or("").empty())
        setData(*_requestedId);
}

void TimedLocationMenuScreen::setData(const std::string& timedLocationId)
{
    _timedLocation = TimedLocationModel::instance().getRunningTimedLocation(timedLocationId);
    if (!_timedLocation) {
        Debug::logError("Timed location " + timedLocationId + " not found!");
        return;
    }

    // Set only after the event is found, so a failed lookup never asks for its state to be saved.
    setShouldSavePropertiesOnDispose(true);
    // The heading comes first because it creates _honourPoints, which showSelectedLocation writes
    // to once a tab is selected.
    addHeading();
    addTabs();
    if (_timedLocation->isRunning())
        _timedLocation->eventEndSignal.addOnce(*this, [this] { goToMainMenu(); });
}

void TimedLocationMenuScreen::addHeading()
{
    constexpr Size BANNER{420, 113};
    // Added to both sides of the mask, which becomes 440 by 133 over a picture of 420 by 113. The
    // arcs at its right and bottom thus start where the picture ends.
    constexpr double RADIUS = 20;
    constexpr double TEXT_LEFT = 444;

    const auto bannerImage = addChild(
        make<CustomImageLoader>(DynamicAssets::getLocationBannerImagePath(_timedLocation->timedLocationTO().bannerId)));
    bannerImage->setSize(BANNER.width, BANNER.height);
    bannerImage->setPosition(7, 7);
    // Only the top-left corner is round: the mask's other three lie beyond the picture.
    bannerImage->setMask({{0, 0, BANNER.width + RADIUS, BANNER.height + RADIUS}, RADIUS});

    const auto typeLabel = createLabel(TextRenderUtils::createRenderer(FontHelper::ROBOTO_ITALIC_DESC(), 18, 0xF0D78E));
    typeLabel->setText(_timedLocation->locationTypeStr());
    typeLabel->setPosition(TEXT_LEFT, 22);

    const auto titleLabel = createLabel(TextRenderUtils::createRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 30));
    titleLabel->setText(Localization::getText(_timedLocation->locationNameStr()));
    setLayoutData(*titleLabel, AnchorLayoutData{.top = 46, .right = 70, .left = TEXT_LEFT});

    _honourPoints = addChild(make<HonourPoints>());
    setLayoutData(*_honourPoints, AnchorLayoutData{.top = TABS_TOP + 6, .right = 2 * MARGIN});
}

void TimedLocationMenuScreen::addTabs()
{
    _leftContentBorder = addChild(LobbyAssets::manager().getScale9Image("contentBorder-left", 10, 10, 4, 4));
    _rightContentBorder = addChild(LobbyAssets::manager().getScale9Image("contentBorder-right", 10, 10, 4, 4));

    _screenNavigator = addChild(make<ScreenNavigator>());
    setLayoutData(*_screenNavigator, fillParent(MARGIN + 8));
    setLayoutData(*_screenNavigator, AnchorLayoutData{.top = CONTENT_TOP + 8});

    std::vector<TabItem> tabs;
    // Tabs follow the order of locationTOs, which lets a tab's index find its location in the
    // initializer and in showSelectedLocation. Skipping or sorting entries here would pair tabs
    // with the wrong locations.
    for (const auto& location : _timedLocation->locationTOs()) {
        tabs.push_back({location->id, Localization::getText(location->name)});
        _screenNavigator->addScreen(location->id,
                                    [this, location] { return make<TimedLocationDetails>(*location, _timedLocation); });
    }

    _tabBar = addChild(make<TabBar>());
    _tabBar->setPosition(TABS_LEFT, TABS_TOP);
    _tabBar->setTabFactory([] { return make<DifficultyToggle>(); });
    // The unchecked cast relies on the factory above making nothing but DifficultyToggle. A level
    // of 12 gives "LVL 12+", no level an empty text.
    _tabBar->setTabInitializer([this](ToggleButton& tab, int index) {
        const proto::LocationTO& location = *_timedLocation->locationTOs().at(index);
        const auto& level = location.unlockByLevel;
        static_cast<DifficultyToggle&>(tab).setup(level ? "LVL " + std::to_string(*level) + "+" : "",
                                                  DifficultyToggle::colourOf(location.name));
    });
    _tabBar->changed.add(*this, &TimedLocationMenuScreen::showSelectedLocation);
    // Comes last, so that a selection made while the items are set finds the handler, the factory
    // and the pages in place.
    _tabBar->setItems(std::move(tabs));
}

void TimedLocationMenuScreen::showSelectedLocation()
{
    if (_tabBar->selectedIndex() < 0)
        return;
    const proto::LocationTO& location = *_timedLocation->locationTOs().at(_tabBar->selectedIndex());

    _screenNavigator->showScreen(location.id)
        ->addEventListener(MapLocationEvent::ENTER, *this, [this](const MapLocationEvent& event) {
            dispatchEvent(MapLocationEvent(event.locationId, event.currency));
        });
    // The points are those of the first layer, not a sum; a location without layers shows 0.
    _honourPoints->setHonourPoints(location.layers.empty() ? 0 : location.layers.front().honourPoints);
    placeFrame(_tabBar->selectedIndex(), DifficultyToggle::colourOf(location.name));
}

// The frame is open beneath the selected tab, and overlaps its edges.
void TimedLocationMenuScreen::placeFrame(int tabIndex, std::uint32_t colour)
{
    // For the first tab tabLeft is 40, so the left piece runs from 14 to 43, and the right one
    // from 2 short of the tab's right edge to 776. Both are 575 - 180 - 14 = 381 high.
    const double tabLeft = TABS_LEFT + tabIndex * DifficultyToggle::SIZE.width;
    const auto place = [colour](Scale9Image& border, double left, double right) {
        border.setPosition(left, CONTENT_TOP);
        border.setSize(right - left, SIZE.height - CONTENT_TOP - MARGIN);
        border.setColor(colour);
        border.setTouchable(false);
    };
    place(*_leftContentBorder, MARGIN, tabLeft + 3);
    place(*_rightContentBorder, tabLeft + DifficultyToggle::SIZE.width - 2, SIZE.width - MARGIN);
}

void TimedLocationMenuScreen::onDispose()
{
    // Null if there was no id or the lookup failed. The id is written before the base class
    // disposes, and onInitialize reads it back when it is given none.
    if (_timedLocation)
        savedPropertiesObject().locationId = _timedLocation->id();
    MenuContent::onDispose();
}

} // namespace tarrowind
