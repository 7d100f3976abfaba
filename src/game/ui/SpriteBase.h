#pragma once

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/controls/TextRenderer.h"

#include <type_traits>

namespace tarrowind {

class Button;
class Label;
class Tween;

/// Base of the game's own views. It adds lifecycle hooks and the menu's fades to a layout group.
class SpriteBase : public LayoutGroup {
public:
    /// Seconds of a fade in or out.
    static constexpr double TRANSITION_TIME = 0.2;

    /// NaN is the game's width or height; 0 or less leaves the dimension to the content.
    explicit SpriteBase(bool touchable = true, double width = NaN, double height = NaN);

    /// The view takes no touches during either fade, and the end of either releases the menu's switch lock.
    /// One cancels the other.
    virtual void hideContent();
    virtual void showContent();

    /// Sets the direct children of that class.
    template <class T = DisplayObject>
    void setChildrenVisibility(bool visible)
    {
        for (const auto& child : children()) {
            if (isA<T>(*child))
                child->setVisible(visible);
        }
    }

    /// Sets every direct child, but for those of the classes named.
    template <class... Excluded>
    void setChildrenAlpha(double alpha)
    {
        for (const auto& child : children()) {
            if (!(isA<Excluded>(*child) || ...))
                child->setAlpha(alpha);
        }
    }

protected:
    /// Once, first: where children are made.
    virtual void onInitialize() {}
    /// Once, on the first arrival on the stage. The base fades in a view that is transparent or invisible.
    virtual void onAddedToStage();
    /// Before every layout pass: where layout data is set.
    virtual void setUpLayout() {}
    /// Once, after the first layout pass, when sizes and stage positions are known.
    virtual void onCreationComplete() {}
    /// A fade has ended.
    virtual void onHideContent() {}
    virtual void onShowContent() {}

    void setWidthAndHeight(double width, double height);
    /// Takes `amount` off each direct child's scale.
    void scaleAllElements(double amount);
    /// Leaves the alpha where it is and skips the fade's end.
    void cancelFade();

    /// An empty word-wrapping label, added to `parent` or else to this view.
    std::shared_ptr<Label> createLabel(TextRendererFactory factory, Container* parent = nullptr,
                                       BlendMode blendMode = BlendMode::Normal);
    /// Not added anywhere. The theme skins it when it reaches the stage.
    static std::shared_ptr<Button> createButtonWithStyle(std::string_view styleName,
                                                         BlendMode blendMode = BlendMode::Normal);
    /// Does nothing for a missing control, or one that is in that state already.
    static void setIsEnabled(const std::shared_ptr<Control>& control, bool enabled,
                             std::shared_ptr<Filter> disabledFilter = nullptr,
                             std::shared_ptr<Filter> enabledFilter = nullptr);

    void initialize() final;
    void draw() override;
    void onDispose() override;

private:
    enum class Fade { None, In, Out };

    static constexpr double FADE_IN_DELAY = 0.1;

    template <class T>
    static bool isA(const DisplayObject& object)
    {
        if constexpr (std::is_base_of_v<T, DisplayObject>)
            return true;
        else
            return dynamic_cast<const T*>(&object) != nullptr;
    }

    void startFade(Fade fade);
    void finishFade();

    Fade _fade = Fade::None;
    std::shared_ptr<Tween> _fadeTween;
};

} // namespace tarrowind
