#pragma once

class MidiCntrState;

/** The code of a main-window page. MidiCntrState keeps the current and the previous one:
    every page writes its code when it is shown; the About panel, the MIDI setup page and
    the keyboard drawer open over the current page and write none. */
enum PageId : int
{
    aboutPageId = 102,
    midiSetupPageId = 104,
    keyboardDrawerPageId = 105,
    controllersPageId = 111,
    mixerPageId = 113,
    multiEditorPageId = 114,
    programEditorPageId = 115,
    algorithmSelectorPageId = 116,
    fxChainSelectorPageId = 117,
    keyMapSelectorPageId = 118,
    intonationSelectorPageId = 119,
    shiftPatternSelectorPageId = 120,
    velocityPatternSelectorPageId = 121,
    programBrowserPageId = 122, // also written by the program page
    multiBrowserPageId = 123,
    songSelectorPageId = 124,
    organEditorPageId = 1151,
    fxEditPageId = 1171
};

/** A page that is shown writes its code: the old current page becomes the previous one. */
void makePageCurrent (MidiCntrState& state, int pageId);
