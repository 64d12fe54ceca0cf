/*
 * Runs the arpeggiator page and the preset list laid over it. A broadcast from the page's preset
 * box opens a new list, and the list's grid then reports back through changeListenerCallback: a
 * stepped or chosen row is applied, an activated row closes the list. presetList is null while no
 * list is open, so that pointer is also the open state. Listeners are added on opening and removed
 * before a list is retired or the editor goes.
 */
#include "Edit_Arp.h"

Edit_Arp::Edit_Arp (MidiCntrState* s) : state (s)
{
    page = std::make_unique<Arp_Cont> (s);
    addAndMakeVisible (*page);
    page->presetBox->addChangeListener (this);
    page->requestArpData();
}

Edit_Arp::~Edit_Arp()
{
    page->presetBox->removeChangeListener (this);
    if (presetList != nullptr)
    {
        presetList->grid->removeChangeListener (this);
        presetList->removeChangeListener (this);
    }
}

void Edit_Arp::setArea (int width, int height)
{
    setBounds (0, 0, width, height);
    page->setBounds (0, 0, width, height);
    if (presetList != nullptr)
        presetList->setBounds (0, 0, width, height);
}

void Edit_Arp::closePresetList()
{
    if (presetList == nullptr)
        return;
    presetList->grid->removeChangeListener (this);
    presetList->removeChangeListener (this);
    presetList->setVisible (false);
    removeChildComponent (presetList.get());
    closedLists.push_back (std::move (presetList));
    // The editor may be deleted before this call runs; the weak reference then turns it into a
    // no-op.
    juce::MessageManager::callAsync ([self = juce::WeakReference<Edit_Arp> (this)] {
        if (self != nullptr)
            self->closedLists.clear();
    });
}

void Edit_Arp::openPresetList()
{
    closePresetList();
    presetList = std::make_unique<APC_Container> (state);
    addChildComponent (*presetList);
    presetList->setBounds (0, 0, getWidth(), getHeight());
    presetList->grid->addChangeListener (this);
    presetList->addChangeListener (this);
    presetList->setVisible (true);
    if (presetList->isShowing())
        presetList->grabKeyboardFocus();
}

void Edit_Arp::applyPreset (int preset)
{
    page->box (22).setValueAndNotify (preset, false, true);
    page->presetBox->setValue (preset);
    // A new preset makes the data requested earlier out of date, so the page asks again.
    page->requestArpData();
}

void Edit_Arp::changeListenerCallback (juce::ChangeBroadcaster* source)
{
    if (source == page->presetBox.get())
    {
        page->presetBox->pending.clear();
        openPresetList();
        return;
    }
    if (presetList == nullptr)
        return;
    if (source == presetList->grid.get())
    {
        for (auto event : presetList->grid->takePendingEvents())
        {
            if (ControlEvents::kindOf (event) == steppedOrRowChosen)
                applyPreset (ControlEvents::valueOf (event));
            else if (ControlEvents::kindOf (event) == rowActivated)
            {
                closePresetList();
                // Events taken behind the activation are dropped with the list.
                break;
            }
        }
        sendChangeMessage();
    }
    else if (source == presetList.get())
        closePresetList();
}
