#pragma once

#include "engine/context/Mediator.h"

#include <typeindex>
#include <unordered_map>

namespace tarrowind {

class DisplayObject;
class Stage;

/// Gives each view of a mapped class, or of one derived from it, a mediator while it is on the stage.
class MediatorMap : public Object, public Injectable {
public:
    /// `mediatorMap.map<SkillBar, SkillBarMediator>();`
    template <class V, class M>
    void map()
    {
        static_assert(std::is_base_of_v<typename M::View, V>, "The mediator is written for another view");
        add({.matches = [](const EventDispatcher& view) { return dynamic_cast<const V*>(&view) != nullptr; },
             .create = []() -> std::shared_ptr<MediatorBase> { return make<M>(); }});
    }

    /// Starts mediating, also the views that are on the stage already.
    void watch(Stage& stage);

protected:
    void onDispose() override;

private:
    struct Mapping {
        bool (*matches)(const EventDispatcher&) = nullptr;
        std::shared_ptr<MediatorBase> (*create)() = nullptr;
    };

    struct Attachment {
        std::shared_ptr<DisplayObject> view;
        std::shared_ptr<MediatorBase> mediator;
    };

    void add(Mapping mapping);
    Mapping mappingFor(const DisplayObject& view);
    void attachTree(DisplayObject& root);
    void attach(DisplayObject& view);
    void detach(DisplayObject& view);

    Inject<Injector> _injector{*this};
    std::vector<Mapping> _mappings;
    /// Every display object passes through here, so each class is matched only once.
    std::unordered_map<std::type_index, Mapping> _mappingByClass;
    std::vector<Attachment> _attachments;
};

} // namespace tarrowind
