/*
 * Holds a library of named entries in memory, reads and writes it as one block of counted,
 * length-prefixed items, and draws it as a scrolling list with its own scroll bar. Beside items
 * runs origins, which gives each entry's index in readItems, the list as last read or saved, or -1
 * for an entry added since. Loading fills items, then takeAsRead makes them the base for later
 * merges and rebuildRows resets rows, selection and scrolling. Saving into the library file merges
 * this list with what the file holds by then, under a lock. Mouse input moves the selection or the
 * scroll position, and choices leave as events through post.
 */
#include "WynFile.h"

#include "kit/KitFont.h"
#include "kit/SkinImage.h"
#include "link/FileMan.h"
#include "link/FileSaveLock.h"
#include "link/PlugBank.h"
#include "LibraryMerge.h"
#include "link/ProgramFolder.h"

#include <VX9Resources.h>

#include <cstring>
#include <utility>

namespace
{
/** Name bytes that the name reader keeps. */
bool isLibraryNameByte (int b) { return b >= 14 && b <= 127; }

/** Writes the name into bytes 0-255 as one byte per character, zero after it. */
void writeLibraryName (juce::uint8* field, const juce::String& name)
{
    // Clearing the whole field first leaves nothing of a longer old name behind after a rename. A
    // name that fills all maxNameLength bytes has no zero after it, so a reader must go by the
    // length of the field.
    std::memset (field, 0, (size_t) WynFile::maxNameLength);
    auto p = name.getCharPointer();
    for (int i = 0; i < WynFile::maxNameLength && ! p.isEmpty(); ++i)
    {
        const auto c = (int) p.getAndAdvance();
        // A character the reader would drop is kept visible rather than cut to its low byte.
        field[i] = (juce::uint8) (isLibraryNameByte (c) ? c : '?');
    }
}

juce::MemoryBlock makeBuiltInLibrary()
{
    // The three entries carry the default bank's first records under a tag of another
    // instrument, so applying them changes nothing and the preview finds no programs.
    PlugBank bank;
    bank.loadDefaultBank();
    const char* const names[] = { "EDM", "Hip Hop", "Rock" };
    // The count has to match the loop below: with a larger one findLibraryItems would run out of
    // data and reject the block.
    juce::MemoryBlock library = WynFile::writeNumber10 (3);
    for (int slot = 0; slot < 3; ++slot)
    {
        auto record = bank.getRecord (slot);
        std::memset (record.getData(), '-', (size_t) PlugBank::nameLength);
        juce::MemoryBlock state ("T8100PluginSettings", (size_t) PlugBank::arrangementTagLength);
        state.append (PlugBank::versionText, (size_t) PlugBank::versionLength);
        state.append (record.getData(), record.getSize());
        const auto item = WynFile::writeLibraryItem (WynFile::makeLibraryItem (names[slot], state));
        library.append (item.getData(), item.getSize());
    }
    return library;
}

// Copies each entry a checked block holds into an item of its own.
void makeItems (const juce::MemoryBlock& block, const std::vector<WynFile::ItemSpan>& spans,
                std::vector<WynFile::LibraryItem>& entries)
{
    // The spans are offsets into this very block and are not checked again here, so they must come
    // from findLibraryItems on the same data.
    const auto* bytes = static_cast<const juce::uint8*> (block.getData());
    entries.reserve (spans.size());
    for (auto& s : spans)
        entries.emplace_back (bytes + s.offset, s.length);
}

} // namespace

WynFile::WynFile (const juce::File& file)
    : libraryFile (file),
      thumb (loadSkinImage (VX9Resources::ListThumb_png, VX9Resources::ListThumb_pngSize))
{
    // An opaque component must cover all its pixels itself, which paint does by filling the
    // background first.
    setOpaque (true);
}

WynFile::~WynFile() = default;

// The library ---------------------------------------------------------------------------------
bool WynFile::loadLibraryFile (const juce::File& file)
{
    if (! file.existsAsFile())
        return false;
    bool tooLarge = false;
    const auto block = ProgramFolder::readFileData (file, fileLimit, &tooLarge);
    if (tooLarge || ! readLibrary (block))
        return false;
    // Reading goes through clearItems, which raises dirty and rebuilds the rows for an empty list.
    // Hence the flag is lowered and the rows are rebuilt afterwards. A file that fails the check
    // never gets that far and leaves the old list standing.
    dirty = false;
    takeAsRead();
    rebuildRows();
    return true;
}

void WynFile::loadDefaultLibrary()
{
    readLibrary (builtInLibrary());
    dirty = false;
    // As if the file held it: another copy that started without the file shows the same.
    takeAsRead();
    rebuildRows();
}

// Makes the present list the base that later changes are measured against. From three entries
// origins becomes 0, 1, 2; deleting the middle one leaves 0, 2, and adding another gives 0, 2, -1.
void WynFile::takeAsRead()
{
    readItems = items;
    origins.resize (items.size());
    for (size_t i = 0; i < origins.size(); ++i)
        origins[i] = (int) i;
}

bool WynFile::saveLibrary (const juce::File& file, const juce::String& keepOldAs)
{
    // An empty list is not written and the file keeps what it has: the format has no empty
    // library, as findLibraryItems refuses a count of 0.
    if (items.empty())
        return true;
    const auto block = writeLibrary();
    if (block.getSize() < (size_t) number10Size)
        return true;
    // A library standing there that cannot be read is kept aside before it is replaced.
    static const ProgramFolder::FileKind libraryKind { fileLimit, [] (const juce::MemoryBlock& b) { return isLibraryBlock (b); } };
    if (! ProgramFolder::rewriteFile (file, block, libraryKind, keepOldAs))
        return false;
    dirty = false;
    // Saving to some other file leaves the merge base alone, since that base describes
    // libraryFile.
    if (file == libraryFile)
        takeAsRead();
    return true;
}

bool WynFile::saveIntoLibraryFile()
{
    if (items.empty())
        return true;
    // Another copy's save of this file does not come between the read and the write.
    const FileSaveLock lock (libraryFile);
    if (! lock.isHeld())
        return false;
    // No library there (missing, too large, damaged): the list is written as it is.
    std::vector<LibraryItem> theirs;
    if (! parseLibrary (ProgramFolder::readFileData (libraryFile, fileLimit), theirs))
        return saveLibrary (libraryFile);
    auto merged = LibraryMerge::merge (readItems, items, origins, theirs);
    if (merged.items.empty())
        return true;
    // Written as this list would be; what it changes from now on is counted from itself, as
    // the entries of the other copy are not in it.
    auto mine = std::exchange (items, std::move (merged.items));
    const bool written = saveLibrary (libraryFile, merged.overwritesOtherCopy ? "replaced" : "");
    items = std::move (mine);
    // A successful saveLibrary has just taken the merged list as read, with origins sized for it,
    // so both are set anew for the restored list. After a failure they were never touched and
    // still fit.
    if (written)
        takeAsRead();
    return written;
}

// Opens the file chooser for loading or saving and reports the outcome to done, if one was given.
// The result stays cancelled unless a file was picked.
void WynFile::choose (int mode, Chosen done)
{
    const bool open = mode == FileMan::openMode;
    chooser.browse (mode, open ? 9 : 109, open ? juce::String() : juce::String ("Untitled"), [this, open, done] (bool picked) {
        auto result = ChoiceResult::cancelled;
        if (picked)
        {
            chosenFile = chooser.getChosenFile();
            if (! open)
                result = saveLibrary (chosenFile) ? ChoiceResult::done : ChoiceResult::failed;
            else if (! loadLibraryFile (chosenFile))
                result = ChoiceResult::failed;
            else
            {
                // Changed only after a successful load, so after a failed one the old list and the
                // file it belongs to stay together.
                libraryFile = chosenFile;
                result = ChoiceResult::done;
            }
        }
        if (done)
            done (result);
    });
}

void WynFile::chooseAndLoadLibrary (Chosen done) { choose (FileMan::openMode, std::move (done)); }
void WynFile::chooseAndSaveLibrary (Chosen done) { choose (FileMan::saveMode, std::move (done)); }

void WynFile::addItem (const juce::String& name, const juce::MemoryBlock& state)
{
    items.push_back (makeLibraryItem (name, state));
    origins.push_back (-1);
    dirty = true;
    // The new entry is last in items and its index equals the old row count. Adding one row
    // instead of rebuilding keeps the selection and the scroll position.
    rowMap.add (rows);
    ++rows;
    repaint();
}

// readItems stays as it is, so a later merge still has the earlier entries to compare with.
void WynFile::clearItems()
{
    dirty = true;
    items.clear();
    origins.clear();
    rebuildRows();
}

// Gives an index into items, not a row, or -1 when nothing is selected.
int WynFile::getSelectedItem() const
{
    return rows < 1 ? -1 : selectedEntry;
}

void WynFile::deleteSelectedItem()
{
    const int entry = getSelectedItem();
    if (entry < 0 || entry >= rows || entry >= (int) items.size())
        return;
    dirty = true;
    items.erase (items.begin() + entry);
    // origins must lose the same index as items, or every later entry would be matched with the
    // wrong original.
    if ((size_t) entry < origins.size())
        origins.erase (origins.begin() + entry);
    // This also clears the selection, so a second call deletes nothing until another row is
    // chosen.
    rebuildRows();
}

// The codec -----------------------------------------------------------------------------------
WynFile::LibraryItem WynFile::makeLibraryItem (const juce::String& name, const juce::MemoryBlock& state)
{
    LibraryItem item ((size_t) nameFieldSize, true);
    writeLibraryName (static_cast<juce::uint8*> (item.getData()), name);
    item.append (state.getData(), state.getSize());
    return item;
}

void WynFile::renameItem (LibraryItem& item, const juce::String& name)
{
    // An item too short to hold the name field is left unchanged; writing the name would run past
    // its end.
    if (item.getSize() < (size_t) nameFieldSize)
        return;
    writeLibraryName (static_cast<juce::uint8*> (item.getData()), name);
}

// Collects the name bytes of the whole field rather than stopping at the first zero, so the bytes
// A, 0, B read as "AB". Trailing blanks are cut, and an item shorter than the field has an empty
// name.
juce::String WynFile::getItemName (const LibraryItem& item)
{
    if (item.getSize() < (size_t) nameFieldSize)
        return {};
    // One place more than the field can fill, for the closing zero.
    juce::juce_wchar characters[maxNameLength + 1];
    int count = 0;
    const auto* bytes = static_cast<const juce::uint8*> (item.getData());
    for (int i = 0; i < maxNameLength; ++i)
        if (isLibraryNameByte (bytes[i]))
            characters[count++] = bytes[i];
    characters[count] = 0;
    return juce::String (juce::CharPointer_UTF32 (characters), (size_t) count).trimEnd();
}

juce::MemoryBlock WynFile::arrangementBlob (const LibraryItem& item)
{
    if (item.getSize() <= (size_t) nameFieldSize)
        return {};
    return { static_cast<const juce::uint8*> (item.getData()) + nameFieldSize, item.getSize() - (size_t) nameFieldSize };
}

juce::MemoryBlock WynFile::writeLibrary() const
{
    if (items.empty())
        return {};
    size_t total = number10Size;
    // Ten bytes for the count and ten more before each item: items of 300 and 400 bytes need 10 +
    // 310 + 410 = 730. The block is not cleared, so this sum must agree exactly with what the loop
    // below writes.
    for (auto& item : items)
        total += number10Size + item.getSize();
    // One block of the final size, filled in place: no growing copies for large libraries.
    juce::MemoryBlock block (total, false);
    auto* out = static_cast<juce::uint8*> (block.getData());
    // Seven bits per byte, lowest first: 300 is written as 44, 2 and eight zeros, as 2 * 128 + 44
    // = 300.
    const auto putNumber = [&out] (size_t value) {
        for (int i = 0; i < number10Size; ++i, value >>= 7)
            *out++ = (juce::uint8) (value & 0x7F);
    };
    putNumber (items.size());
    for (auto& item : items)
    {
        putNumber (item.getSize());
        // An empty item may have no data pointer, which memcpy must not be given even for zero
        // bytes.
        if (item.getSize() > 0)
            std::memcpy (out, item.getData(), item.getSize());
        out += item.getSize();
    }
    return block;
}

// Checks the whole block and notes where each item's data lies, without copying any. Items of
// length 0 and bytes after the last item are accepted. On failure spans may hold the items found
// so far, so callers use it only after true.
bool WynFile::findLibraryItems (const void* data, size_t size, std::vector<ItemSpan>& spans)
{
    spans.clear();
    const auto count = readNumber10 (data, size, 0);
    if (count < 1)
        return false;
    // Every entry needs at least its ten length bytes: a larger count cannot be true.
    if ((size_t) count > (size - number10Size) / number10Size)
        return false;
    spans.reserve ((size_t) count);
    size_t offset = number10Size;
    for (juce::int64 k = 0; k < count; ++k)
    {
        const auto length = readNumber10 (data, size, offset);
        // The order matters: a negative length is caught before the cast, and a number read at
        // offset proves that offset + 10 is within size, so the subtraction cannot wrap.
        if (length < 0 || (size_t) length > size - offset - number10Size)
            return false;
        spans.push_back ({ offset + number10Size, (size_t) length });
        offset += number10Size + (size_t) length;
    }
    return true;
}

bool WynFile::isLibraryBlock (const juce::MemoryBlock& block)
{
    std::vector<ItemSpan> spans;
    return findLibraryItems (block.getData(), block.getSize(), spans);
}

// Replaces entries only when the whole block is sound; otherwise they keep what they held.
bool WynFile::parseLibrary (const juce::MemoryBlock& block, std::vector<LibraryItem>& entries)
{
    std::vector<ItemSpan> spans;
    if (! findLibraryItems (block.getData(), block.getSize(), spans))
        return false;
    entries.clear();
    makeItems (block, spans, entries);
    return true;
}

// Leaves dirty raised, the rows empty and every origin at -1. Callers follow it with takeAsRead
// and rebuildRows to finish a load.
bool WynFile::readLibrary (const juce::MemoryBlock& block)
{
    std::vector<ItemSpan> spans;
    if (! findLibraryItems (block.getData(), block.getSize(), spans))
        return false;
    // The block is known whole: the old entries go first, so that the new ones are made in
    // the memory they leave rather than beside it.
    clearItems();
    makeItems (block, spans, items);
    origins.assign (items.size(), -1);
    return true;
}

juce::MemoryBlock WynFile::writeNumber10 (int value)
{
    juce::MemoryBlock block ((size_t) number10Size, true);
    auto* digits = static_cast<juce::uint8*> (block.getData());
    // Negative values are written as 0. What remains has at most 31 bits and fits in five digits,
    // so the upper five stay zero as readNumber10 requires.
    auto v = (juce::uint32) juce::jmax (0, value);
    for (int i = 0; i < number10Size && v != 0; ++i, v >>= 7)
        digits[i] = (juce::uint8) (v & 0x7F);
    return block;
}

// Returns the number at offset, or -1 when fewer than ten bytes are left there or the digits are
// not valid. The bound is tested by subtracting from size, so that a very large offset cannot wrap
// round and pass.
juce::int64 WynFile::readNumber10 (const void* data, size_t size, size_t offset)
{
    if (data == nullptr || size < (size_t) number10Size || offset > size - number10Size)
        return -1;
    const auto* digits = static_cast<const juce::uint8*> (data) + offset;
    // Every digit is below 128, and digits 5-9 stand for 2^35 and more, past 2^31 - 1: one
    // look at all ten as two words, then the low five make the value.
    const auto low = juce::ByteOrder::littleEndianInt64 (digits);
    const auto top = juce::ByteOrder::littleEndianShort (digits + 8);
    // The mask finds any of the first eight digits at 128 or more, the shift leaves digits 5 to 7,
    // and top holds digits 8 and 9.
    if ((low & 0x8080808080808080ULL) != 0 || (low >> 40) != 0 || top != 0)
        return -1;
    juce::int64 value = 0;
    for (int i = 5; --i >= 0;)
        value = value * 128 + digits[i];
    // Five digits can still reach 2^35 - 1, so values past 31 bits are refused here.
    return value > 0x7FFFFFFF ? -1 : value;
}

juce::int64 WynFile::readNumber10 (const juce::MemoryBlock& block, size_t offset)
{
    return readNumber10 (block.getData(), block.getSize(), offset);
}

// Gives the item's data without its length, or an empty block when the length is 0, invalid or
// reaches past the end.
juce::MemoryBlock WynFile::readLibraryItem (const juce::MemoryBlock& block, size_t offset)
{
    const auto length = readNumber10 (block, offset);
    if (length < 1 || (size_t) length > block.getSize() - offset - number10Size)
        return {};
    return { static_cast<const juce::uint8*> (block.getData()) + offset + number10Size, (size_t) length };
}

juce::MemoryBlock WynFile::writeLibraryItem (const LibraryItem& item)
{
    auto block = writeNumber10 ((int) juce::jmin (item.getSize(), (size_t) 0x7FFFFFFF));
    block.append (item.getData(), item.getSize());
    return block;
}

const juce::MemoryBlock& WynFile::builtInLibrary()
{
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid.
    static const juce::MemoryBlock library = makeBuiltInLibrary();
    return library;
}

// The list view -------------------------------------------------------------------------------
void WynFile::setListBounds (int height)
{
    // The rows have 302 of the 334 pixels; the scroll bar is drawn in the rest.
    listWidth = 302;
    listBounds = { 20, 10, 334, height };
    setBounds (listBounds);
}

// Has to follow any change that shifts entries, because rowMap, rows and selectedEntry refer to
// items by index.
void WynFile::rebuildRows()
{
    selectedRow = -1;
    selectedEntry = -1;
    firstRow = 0;
    scrollValue = 0;
    lastScrollValue = 0;
    rowMap.clearQuick();
    for (int i = 0; i < (int) items.size(); ++i)
        rowMap.add (i);
    rows = (int) items.size();
    repaint();
}

// A row out of range changes nothing and posts nothing, while choosing the selected row again
// still posts the event.
void WynFile::selectRow (int row)
{
    if (row < 0 || row >= rows)
        return;
    selectedRow = row;
    selectedEntry = rowMap[row];
    repaint();
    post (7);
}

void WynFile::setScrollValue (int value)
{
    const int v = juce::jlimit (0, lastFirstRow(), value);
    // firstRow is compared as well because dragging in the list moves it without scrollValue.
    const bool moved = v != lastScrollValue || v != firstRow;
    scrollValue = v;
    firstRow = v;
    if (moved)
    {
        lastScrollValue = v;
        repaint();
    }
}

int WynFile::thumbPosition() const
{
    const int track = getHeight() - thumbHeight;
    if (! needsScrollBar() || track <= 0)
        return -1;
    // Rows scrolled per pixel of thumb travel. With 60 rows, 10 of them visible and a track of 100
    // this is 0.5, so a scroll value of 5 puts the thumb at 10.
    const float rowsPerPixel = (float) (rows - visibleRows()) / (float) track;
    return (int) ((float) scrollValue / rowsPerPixel);
}

void WynFile::post (int kind)
{
    postEvent (ControlEvents::make (kind, 0, 0, 0, selectedEntry));
}

void WynFile::paintRow (juce::Graphics& g, int row, int y)
{
    const int w = listWidth - 4;
    // One image serves all rows in turn and is made anew only when its size changes. It still
    // holds the row drawn before, so each row starts by filling it.
    if (rowImage.getWidth() != w || rowImage.getHeight() != rowHeight)
        rowImage = juce::Image (juce::Image::ARGB, w, rowHeight, false);
    const bool selected = row == selectedRow;
    {
        // Kept in a block of its own so that this context is finished before the image is drawn.
        juce::Graphics r (rowImage);
        r.fillAll (juce::Colour (backgroundColour));
        const juce::Rectangle<float> box (0.0f, 4.0f, (float) w, 26.0f);
        r.setColour (juce::Colour (selected ? selectedBoxColour : normalBoxColour));
        r.fillRoundedRectangle (box, 4.0f);
        r.setColour (juce::Colours::black);
        r.drawRoundedRectangle (box, 4.0f, 2.0f);
        const int style = selected ? juce::Font::bold : juce::Font::plain;
        r.setFont (kitFont (numberFontSize, style));
        r.setColour (juce::Colour (selected ? selectedNumberColour : numberColour));
        r.drawSingleLineText (juce::String (row + 1), 7, 18);
        r.setFont (kitFont (nameFontSize, style));
        r.setColour (juce::Colour (selected ? selectedNameColour : nameColour));
        r.drawSingleLineText (rowText (rowMap[row]), 44, 22);
    }
    g.drawImageAt (rowImage, 0, y);
}

juce::String WynFile::rowText (int entry) const
{
    return entry >= 0 && entry < (int) items.size() ? getItemName (items[(size_t) entry]) : juce::String();
}

void WynFile::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (backgroundColour));
    for (int r = 0; r < visibleRows(); ++r)
    {
        const int row = firstRow + r;
        if (row >= 0 && row < rows)
            paintRow (g, row, r * rowHeight);
    }
    if (! needsScrollBar())
        return;
    const juce::Rectangle<float> track (305.0f, 0.0f, 24.0f, (float) getHeight());
    g.setColour (juce::Colour (trackFill));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (trackOutline));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);
    const int y = thumbPosition();
    if (y >= 0)
        g.drawImageAt (thumb, listWidth + thumbWidth / 18, y);
}

void WynFile::mouseDown (const juce::MouseEvent& e)
{
    pressedInList = false;
    draggingThumb = false;
    pointerPosition = e.getPosition();
    const int x = e.x, y = e.y;
    // With a list width of 302, x from 1 to 271 chooses rows and x from 273 on works the scroll
    // bar.
    if (x > 0 && x < listWidth - 30)
    {
        pressedInList = true;
        if (rows < 1)
            return;
        // A press below the last row chooses the last row.
        selectRow (juce::jlimit (0, rows - 1, y / rowHeight + firstRow));
        repaint();
        // The selection event has already gone out by now, so the listener knows the entry before
        // the command for it arrives.
        if (e.mods.isRightButtonDown())
            post (x < 180 ? 91 : 88);
        return;
    }
    if (x <= listWidth - 30 || ! needsScrollBar())
        return;
    const int thumbY = thumbPosition();
    if (thumbY < 0)
        return;
    // A press above or below the thumb moves one row at once, then one more every 200 ms until
    // mouseUp stops the timer.
    if (y < thumbY)
    {
        repeatDirection = 1;
        setScrollValue (scrollValue - 1);
        startTimer (200);
    }
    else if (y > thumbY + thumbHeight)
    {
        repeatDirection = 0;
        setScrollValue (scrollValue + 1);
        startTimer (200);
    }
    else if (y > thumbY && y < thumbY + thumbHeight)
    {
        draggingThumb = true;
    }
}

void WynFile::mouseDrag (const juce::MouseEvent& e)
{
    if (draggingThumb)
    {
        const int track = visibleRows() * rowHeight - thumbHeight;
        if (track <= 0)
            return;
        const float rowsPerPixel = (float) (rows - visibleRows()) / (float) track;
        int p = juce::jmax (0, e.y + 20 - thumbHeight);
        // One pixel past the track, so that rounding down cannot stop short of the last position:
        // with 0.5 rows per pixel and a track of 100, 101 gives 50.5 and thus 50. setScrollValue
        // limits anything beyond.
        if (p > track)
            p = track + 1;
        setScrollValue ((int) ((float) p * rowsPerPixel));
    }
    else if (pressedInList)
    {
        // Dragging beyond the top or bottom edge moves the view one row for each drag event and
        // leaves the selection alone.
        const int before = firstRow;
        if (e.y > getHeight())
            firstRow = juce::jmin (firstRow + 1, lastFirstRow());
        else if (e.y < 0)
            firstRow = juce::jmax (0, firstRow - 1);
        if (firstRow != before)
            repaint();
    }
}

void WynFile::mouseUp (const juce::MouseEvent&)
{
    stopTimer();
}

void WynFile::mouseDoubleClick (const juce::MouseEvent&)
{
    post (13);
}

void WynFile::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Each wheel event moves one row, however large its delta.
    if (! needsScrollBar())
        return;
    if (wheel.deltaY > 0)
        setScrollValue (scrollValue - 1);
    else if (wheel.deltaY < 0)
        setScrollValue (scrollValue + 1);
}

void WynFile::timerCallback()
{
    // At either end setScrollValue holds the value, so further ticks change nothing while the
    // button stays down.
    setScrollValue (repeatDirection == 0 ? scrollValue + 1 : scrollValue - 1);
}
