#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace tarrowind {

class Control;
class Stage;

/// The staged controls that wait for the layout pass. It draws them from the top of the tree down, since
/// a parent gives its children their sizes and has them drawn before it places them.
class LayoutQueue {
public:
    /// How many times any control has been drawn.
    static std::size_t drawCount() { return instance()._drawCount; }

private:
    friend class Control;

    using Waiting = std::vector<std::weak_ptr<Control>>;

    static LayoutQueue& instance();
    static std::vector<std::shared_ptr<Control>> takeFromTheTop(Waiting& waiting);

    void add(Control& control);
    /// The control has been drawn: its `laidOut` follows once the pass has settled.
    void awaitEndOfPass(Control& control);
    void runPass();
    void drawWaiting();
    void announceCreated();
    void announceLaidOut();

    Waiting _invalid;
    Waiting _newborn;
    Waiting _drawn;
    std::weak_ptr<Stage> _watchedStage;
    std::size_t _drawCount = 0;
};

} // namespace tarrowind
