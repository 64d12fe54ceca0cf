#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include <memory>
#include <vector>

/** Where an owner puts a child it is done with when the child may be inside one of its own
    callbacks (its CLOSE pressed, its broadcast heard): hidden and taken off its parent at
    once, deleted on the next turn of the message loop, or with the owner if that comes
    first. Message thread only. */
class RetiredComponents
{
public:
    template <typename ComponentType>
    void retire (std::unique_ptr<ComponentType>& component)
    {
        if (component == nullptr)
            return;
        component->setVisible (false);
        if (auto* parent = component->getParentComponent())
            parent->removeChildComponent (component.get());
        kept.push_back (std::unique_ptr<juce::Component> (component.release()));
        juce::MessageManager::callAsync ([self = juce::WeakReference<RetiredComponents> (this)] {
            if (self != nullptr)
                self->kept.clear();
        });
    }

    int size() const { return (int) kept.size(); }

private:
    std::vector<std::unique_ptr<juce::Component>> kept;
    JUCE_DECLARE_WEAK_REFERENCEABLE (RetiredComponents)
};
