#pragma once

#include "MainComp.h"

// The hub's files beside MainComp.cpp all retire pages, so the template is defined where
// each of them sees it.
template <typename Page>
void MainComp::retire (std::unique_ptr<Page>& page)
{
    if (page == nullptr)
        return;
    page->setVisible (false);
    retiredPages.push_back (std::move (page));
    juce::MessageManager::callAsync ([hub = juce::Component::SafePointer<MainComp> (this)] {
        if (hub != nullptr)
            hub->deleteRetiredPages();
    });
}
