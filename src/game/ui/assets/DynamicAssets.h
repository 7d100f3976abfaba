#pragma once

#include <string>
#include <string_view>

namespace tarrowind {

/// The paths of single files that controls load on demand. Nothing checks that they exist; an id that would
/// lead out of its folder gives a path that does not.
class DynamicAssets {
public:
    DynamicAssets() = delete;

    static std::string getPersistentDynamicImagePath(std::string_view name);
    /// `extension` includes its dot.
    static std::string getDynamicAssetPath(std::string_view name, std::string_view extension);
    static std::string getDynamicImagePath(std::string_view name);

    static std::string getCharacterHeadImagePath(std::string_view graphicId);
    /// The archive of a hero's animation library, named by the card's graphic id and "Animations".
    static std::string getCharacterAnimationPath(std::string_view libraryName);
    static std::string getCardImagePath(std::string_view graphicId);
    static std::string getDialogCharacterImagePath(std::string_view graphicId);
    static std::string getLocationBannerImagePath(std::string_view bannerId);
    static std::string getSkillImagePath(std::string_view id);
    static std::string getTarotCardImagePath(std::string_view tarotId);
    static std::string getTarotSymbolImagePath(std::string_view tarotId);
    static std::string getTarotCardThumbnailImagePath(std::string_view tarotId);
};

} // namespace tarrowind
