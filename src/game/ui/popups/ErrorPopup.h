#pragma once

#include "game/ui/popups/ConfirmPopup.h"

namespace tarrowind {

/// A title, a message and a picture. Without its button the player cannot close it.
class ErrorPopup : public ConfirmPopup {
public:
    static constexpr char DEFAULT_IMAGE[] = "persistentDynamic/error-quillfen.png";
    /// Texts may come from a server; longer ones are cut before they are laid out.
    static constexpr std::size_t MAX_TITLE_LENGTH = 200;
    static constexpr std::size_t MAX_MESSAGE_LENGTH = 500;

    /// The button says "OK" unless it is given a text. The image's path is inside the install directory.
    explicit ErrorPopup(std::string title, std::string message = {}, bool hasConfirmButton = false,
                        std::optional<std::string> buttonText = {}, std::string imagePath = DEFAULT_IMAGE);

    const std::string& title() const { return _title; }
    const std::string& message() const { return _message; }

protected:
    void onInitialize() override;
    void onConfirmButtonClicked() override { close(); }

private:
    std::shared_ptr<Label> addText(const std::string& text, double size);
    std::shared_ptr<DisplayObject> addPicture();

    std::string _title;
    std::string _message;
    bool _hasConfirmButton;
    std::string _buttonText;
    std::string _imagePath;
};

/// An error that halts the game while it shows, and reloads it when it closes. It stays above the popups that open
/// after it.
class RpcErrorPopup : public ErrorPopup {
public:
    RpcErrorPopup(std::string title, std::string message, bool hasConfirmButton = true,
                  std::optional<std::string> buttonText = {}, std::string imagePath = DEFAULT_IMAGE)
        : ErrorPopup(std::move(title), std::move(message), hasConfirmButton, std::move(buttonText),
                     std::move(imagePath))
    {
        setStaysOnTop(true);
    }
};

} // namespace tarrowind
