#pragma once

#include "engine/ui/PopUpManager.h"
#include "game/ui/SpriteBase.h"

namespace tarrowind {

/// Base of every dialog. It has an anchor layout, fades in, and takes touches only then:
///
///     PopUpManager::instance().addPopUp(make<RefillOffer>(price));
class PopupBase : public SpriteBase {
public:
    /// Both bubble from the popup while it is on the stage.
    static constexpr EventType<Event> POP_UP_OPEN{"PopupBase.POP_UP_OPEN"};
    static constexpr EventType<Event> POP_UP_CLOSE{"PopupBase.POP_UP_CLOSE"};

    /// Sizes are as for any `SpriteBase`.
    explicit PopupBase(double width = NaN, double height = NaN);

    /// Animates out, calls back, and then has the manager remove and dispose the popup. While one closing
    /// runs, another is ignored. Override `onClose()` to learn of it.
    void close(Callback<> callback = {});

    /// The same with a lambda that belongs to the popup.
    template <std::invocable F>
    requires(!std::is_same_v<F, Callback<>>) void close(F function) { close(Callback<>{*this, std::move(function)}); }

    bool isClosing() const { return _isClosing; }

    /// Whether, while it is open, it stays above the popups opened after it: an error that stops play is what the
    /// player answers first. Set it before the popup is added.
    bool staysOnTop() const { return _staysOnTop; }
    void setStaysOnTop(bool staysOnTop) { _staysOnTop = staysOnTop; }

protected:
    static constexpr double NEW_POP_UP_WIDTH = 790;
    static constexpr double NEW_POP_UP_HEIGHT = 575;

    /// Gives the popup the standard frame.
    void setBackground();
    /// Adds "closeButton", standing out of the top right corner by `overhang`. `onClosed` follows a closing by it.
    void addCloseButton(double overhang, Callback<> onClosed = {});

    virtual void animateIn();
    virtual void onAnimateInComplete() {}
    /// A closing is about to start.
    virtual void onClose() {}

    /// Off for a popup that turns touch on by itself.
    void setIsTouchableOnAnimateInComplete(bool touchable) { _isTouchableOnAnimateInComplete = touchable; }

    /// This popup's own overlay. Null before it arrives, and for one that is not modal.
    std::shared_ptr<DisplayObject> modal() const { return _modal.lock(); }
    void setModalAlpha(double alpha);

    void onAddedToStage() override;

private:
    void applyModalAlpha();

    std::weak_ptr<DisplayObject> _modal;
    std::shared_ptr<Tween> _fadeIn;
    double _modalAlpha = NaN;
    bool _isTouchableOnAnimateInComplete = true;
    bool _isClosing = false;
    bool _staysOnTop = false;
};

} // namespace tarrowind
