#pragma once

#include "engine/ui/Control.h"

#include <functional>
#include <typeindex>

namespace tarrowind {

/// Gives controls their look when they first reach the stage, by their exact class and a style name:
///
///     setInitializerForClass<Button>(blueButtonInitializer, BUTTON_BLUE_STYLE);
///     setInitializerForClass<ListBase>(addScrollBar);    // every `List<Item>`
///
/// The theme made last is the one in force, for as long as it exists.
class Theme {
public:
    Theme();
    Theme(const Theme&) = delete;
    Theme& operator=(const Theme&) = delete;
    virtual ~Theme();

    /// Without a style name, the row is for the controls that match no other. Replaces an earlier row.
    template <class T, class F>
    void setInitializerForClass(F initializer, std::string_view styleName = {})
    {
        setRow({typeid(T), std::string(styleName),
                [initializer](Control& control) { initializer(static_cast<T&>(control)); }});
    }

    /// Runs at most one row of the theme in force.
    static void applyTo(Control& control);

private:
    struct Row {
        std::type_index controlClass;
        std::string styleName;
        std::function<void(Control&)> initializer;
    };

    void setRow(Row row);
    const Row* rowFor(const Control& control) const;

    static inline Theme* _inForce = nullptr;

    std::vector<Row> _rows;
};

} // namespace tarrowind
