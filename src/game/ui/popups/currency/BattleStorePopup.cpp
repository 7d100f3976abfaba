/*
 * Shows content that a registered factory makes, and gives that content a callback with which it
 * closes the popup around it.
 */
#include "game/ui/popups/currency/BattleStorePopup.h"

#include "game/core/Globals.h"

namespace tarrowind {

BattleStorePopup::ContentFactory& BattleStorePopup::contentFactory()
{
    return global<ContentFactory>();
}

BattleStorePopup::BattleStorePopup() = default;

void BattleStorePopup::onInitialize()
{
    // Calling an empty factory would throw as well, but without naming the cause.
    if (!contentFactory())
        throw std::logic_error("The store has no content: no feature gave one");
    // `onClosed` is read when the shop closes, so the owner may set it after the popup was built.
    _content = addChild(contentFactory()(Callback<>{*this, [this] { close(onClosed); }}));
}

void BattleStorePopup::onDispose()
{
    if (_content) {
        _content->dispose();
        _content = nullptr;
    }
    PopupBase::onDispose();
}

} // namespace tarrowind
