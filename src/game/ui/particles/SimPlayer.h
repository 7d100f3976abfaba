#pragma once

#include <memory>

namespace tarrowind {

class Container;
class ProjectValueObject;

/// Shows an instance of a particle project in a container, and steps it.
class SimPlayer {
public:
    const std::shared_ptr<ProjectValueObject>& getProject() const { return _project; }
    void setProject(std::shared_ptr<ProjectValueObject> project);
    /// The player does not keep the container alive.
    void setRenderTarget(Container* target);

    /// Throws unless both have been set.
    void stepSimulation(double seconds);

private:
    void bind();

    std::shared_ptr<ProjectValueObject> _project;
    std::weak_ptr<Container> _renderTarget;
    bool _hasRenderTarget = false;
};

} // namespace tarrowind
