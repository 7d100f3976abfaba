/*
 * Builds popups from a list of parts, stacked from top to bottom in one container. The
 * constructors at the end supply nothing but their lists; the shared base does the rest. It turns
 * each part into a display object and stacks them in onInitialize, centres the finished block in
 * onAddedToStage, and lets it float from onCreationComplete on. Dismissal by a tap comes from
 * TutorialPopUp, whose versions of the last two methods must therefore still be called.
 */
#include "game/features/guidance/tutorial/popups/TapAnywhereTutorials.h"

#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "engine/ui/controls/Label.h"
#include "game/model/content/Localization.h"
#include "game/ui/TextRenderUtils.h"
#include "game/ui/assets/AssetPacks.h"
#include "game/utils/DeviceHelper.h"
#include "game/utils/StringUtils.h"

#include <algorithm>

namespace tarrowind {

namespace {

// The numbered placeholders take the regular and the bold font in makePart. The two class names
// must match those given to generateClassSpanStrings there.
constexpr char INFO_CSS[] = R"(
    .normal { font-family: {0}; color: #ffffff; font-size: 24; text-align: center; leading: 4 }
    .highlight { font-family: {1}; color: #F9EA67; font-size: 24; text-align: center; leading: 4 })";

using Kind = InfoTutorialPopUp::Part::Kind;

} // namespace

std::shared_ptr<DisplayObject> InfoTutorialPopUp::makePart(const Part& part) const
{
    const auto label = [](TextRendererFactory factory, std::string text) {
        auto made = make<Label>(std::move(factory), std::move(text));
        made->setWidth(TEXT_WIDTH);
        made->setWordWrap(true);
        // Callers read the height straight away, and it is known only after the text has been
        // wrapped to TEXT_WIDTH.
        made->validate();
        return made;
    };
    switch (part.kind) {
    case Kind::Title:
        return label(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 40),
                     Localization::getText(part.name));
    case Kind::Subtitle:
        return label(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_ITALIC_DESC(), 26),
                     Localization::getText(part.name));
    case Kind::TapToContinue:
        return label(TextRenderUtils::createCenteredRenderer(FontHelper::FRONTENAC_BOLD_DESC(), 20),
                     Localization::getText(part.name));
    case Kind::Picture: return LobbyAssets::manager().getImage(part.name);
    case Kind::Info: {
        const auto spans = StringUtils::generateClassSpanStrings({"normal", "highlight"});
        auto info = label(TextRenderUtils::createHtmlRenderer(
                              StringUtils::format(INFO_CSS, FontHelper::FRONTENAC(), FontHelper::FRONTENAC_BOLD())),
                          StringUtils::format(Localization::getText(part.name), spans));
        // The text stands in the middle of an area of its own height.
        auto area = make<Container>();
        // The invisible quad gives the area its full height, so the next part keeps its distance
        // even under a short text. With an areaHeight of 100, a text 60 high stands at y 20; one
        // 130 high makes the area 130 and starts at 0.
        area->addChild(make<Quad>(TEXT_WIDTH, std::max(part.areaHeight, info->height())))->setAlpha(0);
        area->addChild(info)->setY(std::max(0.0, (part.areaHeight - info->height()) / 2));
        return area;
    }
    }
    // Each Kind returns in its own case. A new one needs a case too, because onInitialize reads
    // the size of the result without a null check.
    return nullptr;
}

// Works in two passes, since no part can be centred before the widest is known. Beside a text 760
// wide, a picture 200 wide stands at x 280.
void InfoTutorialPopUp::onInitialize()
{
    _block = make<Container>();
    // Taps pass through the block to what lies behind it; the base also accepts those that end on
    // the modal overlay.
    _block->setTouchable(false);
    std::vector<std::shared_ptr<DisplayObject>> made;
    double width = 0;
    for (const auto& part : _parts) {
        made.push_back(makePart(part));
        width = std::max(width, made.back()->width());
    }
    double y = 0;
    for (std::size_t i = 0; i < made.size(); ++i) {
        // The gap belongs to the lower part: after a part 50 high, one with a gapAbove of 35
        // starts at 85.
        y += _parts[i].gapAbove;
        made[i]->setPosition((width - made[i]->width()) / 2, y);
        y += made[i]->height();
        _block->addChild(made[i]);
    }
}

void InfoTutorialPopUp::onAddedToStage()
{
    // The block must already be filled by onInitialize, as its size decides where it goes.
    addChild(_block);
    _block->setPosition((DeviceHelper::gameWidth() - _block->width()) / 2,
                        (DeviceHelper::gameHeight() - _block->height()) / 2);
    TutorialPopUp::onAddedToStage();
}

void InfoTutorialPopUp::onCreationComplete()
{
    TutorialPopUp::onCreationComplete();
    // The float takes the current y as its resting place, so it may begin only after the block has
    // been centred.
    startVerticalAnimation(*_block, *this);
}

constexpr char TAP_TO_CONTINUE[] = "tutorialTapAnywhereToContinue";

CallToArmsTutorial::CallToArmsTutorial()
    : InfoTutorialPopUp({{.kind = Kind::Title, .name = "tutorialCallToArmsTitle"},
                         {.kind = Kind::Subtitle, .name = "tutorialCallToArmsSubtitle"},
                         {.kind = Kind::Info, .name = "tutorialCallToArmsInfoText", .gapAbove = 35},
                         {.kind = Kind::TapToContinue, .name = TAP_TO_CONTINUE, .gapAbove = 35}})
{
}

ForcedEnchantTutorial::ForcedEnchantTutorial()
    : InfoTutorialPopUp({{.kind = Kind::Info, .name = "tutorialForcedEnchantInfoText", .areaHeight = 100},
                         {.kind = Kind::TapToContinue, .name = TAP_TO_CONTINUE, .gapAbove = 5}})
{
}

// The picture sits right under the 200 high text area, as it has no gap of its own.
EnchantTutorial::EnchantTutorial()
    : InfoTutorialPopUp({{.kind = Kind::Info, .name = "tutorialEnchantInfoText", .areaHeight = 200},
                         {.kind = Kind::Picture, .name = "button-enchant"},
                         {.kind = Kind::TapToContinue, .name = TAP_TO_CONTINUE, .gapAbove = 35}})
{
}

PVPTutorial::PVPTutorial()
    : InfoTutorialPopUp({{.kind = Kind::Info, .name = "tutorialPVPInfoText", .areaHeight = 200},
                         {.kind = Kind::Picture, .name = "button_harvest", .gapAbove = 10},
                         {.kind = Kind::TapToContinue, .name = TAP_TO_CONTINUE, .gapAbove = 20}})
{
}

} // namespace tarrowind
