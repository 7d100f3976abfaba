// Compiles content/ into what the development server loads. See content/README.md.

#include "content-compiler/Compiler.h"

#include <iostream>

// Returns 2 for a wrong call, 1 for any reported error and 0 for success. Warnings go to the error
// stream too but leave the result at 0.
int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::cerr << "Usage: content-compiler CHECKOUT OUTPUT_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path root = argv[1];
        for (const auto& warning : tarrowind::contentcompiler::compileContent(root, root / "content", argv[2]))
            std::cerr << warning << '\n';
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
