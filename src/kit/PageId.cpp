/*
 * Shifts the page history one step; repeating a code fills both fields.
 */
#include "PageId.h"
#include "link/MidiCntrState.h"

void makePageCurrent (MidiCntrState& state, int pageId)
{
    state.previousPage = state.currentPage;
    state.currentPage = pageId;
}
