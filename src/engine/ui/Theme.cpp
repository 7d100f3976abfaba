/*
 * Keeps a table of initializers by class and style name, and runs the best match for a control
 * from the theme in force.
 */
#include "engine/ui/Theme.h"

namespace tarrowind {

Theme::Theme()
{
    _inForce = this;
}

Theme::~Theme()
{
    // An older theme that goes leaves the newer one in force. When the newer one goes first, none
    // is in force, as the older does not step back in.
    if (_inForce == this)
        _inForce = nullptr;
}

void Theme::applyTo(Control& control)
{
    if (const Row* row = _inForce ? _inForce->rowFor(control) : nullptr) {
        // A copy, in case the initializer changes the table.
        const auto initializer = row->initializer;
        initializer(control);
    }
}

void Theme::setRow(Row row)
{
    std::erase_if(_rows, [&](const Row& each) {
        return each.controlClass == row.controlClass && each.styleName == row.styleName;
    });
    // Goes to the end even when it replaces a row, which matters for a control with several style
    // names: the first matching row wins.
    _rows.push_back(std::move(row));
}

const Theme::Row* Theme::rowFor(const Control& control) const
{
    const std::type_index controlClass = control.styleClass();
    const Row* unnamed = nullptr;
    for (const Row& row : _rows) {
        if (row.controlClass != controlClass)
            continue;
        if (row.styleName.empty())
            unnamed = &row;
        else if (control.hasStyleName(row.styleName))
            return &row;
    }
    return unnamed;
}

} // namespace tarrowind
