#pragma once

#include "kit/PendingControlEvents.h"
#include "link/FileMan.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <vector>

/** The arrangement library and its scrolling list in one: an ordered list of entries (a
    300-byte name field followed by the arrangement state the processor gave when the entry
    was added), the file they were last loaded from, and the list view that shows them one
    row each with a scroll bar. The list reports on its pending list: 7 row chosen (value the
    entry), 13 double-click, 91 and 88 right-click left and right of x 180.

    The file is a Number10 count, then per entry a Number10 length and the entry's bytes;
    a Number10 is ten base-128 digits, least significant first. Message thread only. */
class WynFile : public juce::Component,
                public juce::Timer,
                public PendingControlEvents
{
public:
    using LibraryItem = juce::MemoryBlock;

    static constexpr int nameFieldSize = 300;
    static constexpr int maxNameLength = 256;
    static constexpr int number10Size = 10;
    /** The most a library file may hold to be read (far above 8192 full entries). */
    static constexpr juce::int64 fileLimit = 64 * 1024 * 1024;

    explicit WynFile (const juce::File& libraryFile);
    ~WynFile() override;

    // The library ---------------------------------------------------------------------------
    /** Reads the file into the list: false, with nothing changed, when it is missing, too
        large or not a library. */
    bool loadLibraryFile (const juce::File& file);
    /** The built-in three entries; not dirty afterwards. */
    void loadDefaultLibrary();
    /** Writes the list into the file (aside, then renamed over it); a file there that is no
        library is kept aside as damaged, and any other is kept as `keepOldAs` when that is
        not empty (ProgramFolder::replaceFile). An empty list writes nothing and succeeds.
        False when the file could not be written: dirty then stays. */
    bool saveLibrary (const juce::File& file, const juce::String& keepOldAs = {});
    /** Writes the list into the file it was last loaded from, which another running copy of
        the program may have written since: what this list changed since it was loaded goes
        over what the file holds now (LibraryMerge); when that overwrites an entry the other
        copy changed, the file is kept (as "<name>.replaced-<date>") before it is replaced. A missing
        file or one that is no library is written as saveLibrary does; an empty list (or an
        empty outcome) writes nothing. */
    bool saveIntoLibraryFile();

    enum class ChoiceResult { done, cancelled, failed };
    /** What the caller does once the dialog was answered and the file read or written; it
        never runs once the list is gone (the dialog closes with it). */
    using Chosen = std::function<void (ChoiceResult)>;
    /** Open dialog of kind 9; a chosen library replaces the list and becomes the list's file. */
    void chooseAndLoadLibrary (Chosen done);
    /** Save dialog of kind 109 proposing "Untitled"; the list's file stays. */
    void chooseAndSaveLibrary (Chosen done);
    /** Whether one of its dialogs is on screen. */
    bool isChoosing() const { return chooser.isShowing(); }
    /** The file of the last dialog that chose one. */
    const juce::File& getChosenFile() const { return chosenFile; }

    void addItem (const juce::String& name, const juce::MemoryBlock& state);
    void clearItems();
    /** The selected entry, -1 when there is none or the list is empty. */
    int getSelectedItem() const;
    void deleteSelectedItem();

    int getNumItems() const { return (int) items.size(); }
    LibraryItem& getItem (int index) { return items[(size_t) index]; }
    const LibraryItem& getItem (int index) const { return items[(size_t) index]; }

    /** The file the list was last loaded from (the default file until LOAD chooses another);
        the page saves into it when it closes. */
    const juce::File& getLibraryFile() const { return libraryFile; }

    bool dirty = false;

    // The codec -----------------------------------------------------------------------------
    /** 300 zero bytes with the first 256 characters of the name (one byte each, '?' for a
        character the name reader would skip), then the state. */
    static LibraryItem makeLibraryItem (const juce::String& name, const juce::MemoryBlock& state);
    /** Rewrites bytes 0-255 of an entry of at least 300 bytes with the name; shorter entries stay. */
    static void renameItem (LibraryItem& item, const juce::String& name);
    /** The bytes 0-255 with values 14-127, in order, trailing white space removed. */
    static juce::String getItemName (const LibraryItem& item);
    /** The bytes from 300 on. */
    static juce::MemoryBlock arrangementBlob (const LibraryItem& item);

    juce::MemoryBlock writeLibrary() const;
    /** Replaces the entries with those of a library block: false, with nothing changed, for a
        block that is not a library (see isLibraryBlock). */
    bool readLibrary (const juce::MemoryBlock& block);

    /** Where each entry of a library block lies (offset of its bytes, length), or nothing
        when the block is not a library: a digit of 128 or more, a count below 1, more entries
        than the bytes left can hold, or a length that runs past the end. Bytes after the last
        entry are ignored. */
    struct ItemSpan
    {
        size_t offset;
        size_t length;
    };
    static bool findLibraryItems (const void* data, size_t size, std::vector<ItemSpan>& spans);
    static bool isLibraryBlock (const juce::MemoryBlock& block);

    static juce::MemoryBlock writeNumber10 (int value);
    /** The value of the ten bytes at offset, or -1 when they do not lie inside the block, a
        digit is 128 or more, or the value exceeds 2^31 - 1. */
    static juce::int64 readNumber10 (const juce::MemoryBlock& block, size_t offset);
    static juce::int64 readNumber10 (const void* data, size_t size, size_t offset);
    /** The entry whose length stands at offset: empty when it does not fit the block. */
    static juce::MemoryBlock readLibraryItem (const juce::MemoryBlock& block, size_t offset);
    /** The entry's length, then its bytes. */
    static juce::MemoryBlock writeLibraryItem (const LibraryItem& item);

    /** The built-in library: "EDM", "Hip Hop" and "Rock", 1927 bytes. */
    static const juce::MemoryBlock& builtInLibrary();

    // The list view -------------------------------------------------------------------------
    /** List width 302, bounds (20, 10, 334, height). */
    void setListBounds (int height);
    /** One row per entry, nothing selected, scrolled to the top. */
    void rebuildRows();
    /** Selects a row in 0 .. rows - 1 and posts 7 with its entry. */
    void selectRow (int row);
    /** Clamps to 0 .. max(0, rows - visible rows), makes it the first row, repaints on a change. */
    void setScrollValue (int value);

    int visibleRows() const { return getHeight() / rowHeight; }
    bool needsScrollBar() const { return rows > visibleRows(); }
    /** The thumb's y for the scroll value, or -1 when no thumb is drawn. */
    int thumbPosition() const;
    /** The name a row shows for its entry: the library entry's name; empty outside the list. */
    virtual juce::String rowText (int entry) const;

    static constexpr juce::uint32 normalBoxColour = 0xff3b3b43, selectedBoxColour = 0xff7b7f95;
    static constexpr juce::uint32 trackFill = 0x50323030, trackOutline = 0x5A4B4F57;
    static constexpr int scrollAreaLeft = 272;

    void paint (juce::Graphics& g) override;
    void resized() override {}
    void mouseDown (const juce::MouseEvent& e) override;
    void mouseDrag (const juce::MouseEvent& e) override;
    void mouseUp (const juce::MouseEvent& e) override;
    void mouseDoubleClick (const juce::MouseEvent& e) override;
    void mouseWheelMove (const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel) override;
    void timerCallback() override;

    // View fields -----------------------------------------------------------------------------
    int rows = 0;
    juce::Array<int> rowMap;
    int selectedRow = -1;
    int selectedEntry = -1;
    int firstRow = 0;
    int scrollValue = 0, lastScrollValue = 0;
    int repeatDirection = 0; // 1 up, 0 down
    int rowHeight = 34;
    int listWidth = 302;
    int thumbHeight = 43, thumbWidth = 36;
    juce::Rectangle<int> listBounds { 20, 10, 334, 0 };
    juce::Point<int> pointerPosition;
    float numberFontSize = 14.0f, nameFontSize = 15.0f;
    juce::uint32 backgroundColour = 0xff373535;
    juce::uint32 numberColour = 0xffaaaaaa, nameColour = 0xffcccccc;
    juce::uint32 selectedNumberColour = 0xffeeeeee, selectedNameColour = 0xffffffff;
    bool pressedInList = false, draggingThumb = false;

private:
    void post (int kind);
    void paintRow (juce::Graphics& g, int row, int y);
    int lastFirstRow() const { return juce::jmax (0, rows - visibleRows()); }
    void choose (int mode, Chosen done);

    /** The list has become what the library file holds: what it changes from now on is
        counted from here. */
    void takeAsRead();
    /** The entries of a library block; false (and nothing) when it is not one. */
    static bool parseLibrary (const juce::MemoryBlock& block, std::vector<LibraryItem>& entries);

    std::vector<LibraryItem> items;
    /** The entries as the library file held them when they were last loaded or saved, and
        for each entry of the list the one of them it came from (-1: added since). */
    std::vector<LibraryItem> readItems;
    std::vector<int> origins;
    juce::File libraryFile;
    juce::File chosenFile;
    FileMan chooser;
    juce::Image thumb;
    juce::Image rowImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (WynFile)
};
