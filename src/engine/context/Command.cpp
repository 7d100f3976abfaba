/*
 * Forwards to the injected context; before injection detain() throws, while release() does
 * nothing.
 */
#include "engine/context/Command.h"

#include "engine/context/Context.h"

namespace tarrowind {

void Command::detain()
{
    _context->detain(*this);
}

void Command::release()
{
    if (_context)
        _context->release(*this);
}

} // namespace tarrowind
