#pragma once

#include "asset-builder/language/Statement.h"

#include <span>

namespace tarrowind::assetbuilder {

/// Pieces of XML with parameters, from which pictures (SVG) and particle emitters are put together;
/// see docs/art.md.
class Templates {
public:
    /// `icons` is an icon set in the Iconify JSON format.
    explicit Templates(const std::filesystem::path& icons);
    ~Templates();

    void add(const std::string& fileName, const std::string& text);

    /// Expands `template key=value... | template ...`, the later over the earlier.
    std::string expand(std::span<const Word> calls, const Scope& scope) const;

private:
    struct Library;
    class Expansion;

    std::unique_ptr<Library> _library;
};

} // namespace tarrowind::assetbuilder
