/*
 * Gives typed access to a fixed-size block of a multi's common data. Fields are reached by their
 * own accessors, by a parameter number or by a common id; the latter two are first translated to a
 * byte position or to an accessor. The field accessors end in four small helpers that read or
 * write one byte or a signed 16-bit value, high byte first, and ignore positions outside the
 * block.
 */
#include "MultiCommonFields.h"
#include "BigEndian.h"
#include "ByteText.h"
#include "ObjBank.h"

namespace
{
/** The single fields of the common-id table with their accessors; a field without a
    getter reads 0, one without a setter stores nothing. */
struct SingleField
{
    int id;
    int (MultiCommonFields::*get)() const;
    void (MultiCommonFields::*set) (int);
};

const SingleField singleFields[] = {
    { 3162, &MultiCommonFields::getAux1Chain, &MultiCommonFields::setAux1Chain },
    { 3164, &MultiCommonFields::getAux2Chain, &MultiCommonFields::setAux2Chain },
    { 3167, &MultiCommonFields::getAux1Override, &MultiCommonFields::setAux1Override },
    { 3169, nullptr, &MultiCommonFields::setAux2Override },
    { 3171, &MultiCommonFields::getByte307, &MultiCommonFields::setByte307 },
    { 3173, &MultiCommonFields::getByte309, &MultiCommonFields::setByte309 },
    { 3174, &MultiCommonFields::getAux1Modulation, &MultiCommonFields::setAux1Modulation },
    { 3175, &MultiCommonFields::getAux2Modulation, &MultiCommonFields::setAux2Modulation },
};

// Null for an id that is not in the table; callers also have to check the accessor they want, as
// it may be null.
const SingleField* findSingleField (int id)
{
    for (auto& f : singleFields)
        if (f.id == id)
            return &f;
    return nullptr;
}

/** The byte of a parameter number, or -1 for a number that names no field. */
int parameterPosition (int number)
{
    // These four numbers do not share one distance to their bytes (15 to 38 is 23, 22 to 46 is
    // 24), so they are listed singly.
    switch (number)
    {
        case 15: return 38;
        case 16: return 39;
        case 22: return 46;
        case 24: return 48;
        default: break;
    }
    // Configuration, spring and centre of the three ribbon sections lie at their own numbers.
    if (number >= 26 && number <= 36 && (number - 26) % 4 != 3)
        return number;
    // Numbers 29 and 33 end here too, being the fourth place after each of the first two sections.
    return -1;
}
} // namespace

MultiCommonFields::MultiCommonFields() : data ((size_t) blockSize, true) {}

MultiCommonFields::~MultiCommonFields() = default;

void MultiCommonFields::setData (const juce::MemoryBlock& bytes)
{
    copyBlock (data, bytes);
}

void MultiCommonFields::setNameAndInfo (const juce::MemoryBlock& name, const juce::MemoryBlock& info)
{
    // Short names are filled with blanks and long ones cut. Zero bytes become blanks because
    // getName leaves zeros out, which would close up the characters after them.
    for (int i = 0; i < nameSize; ++i)
    {
        const auto c = i < (int) name.getSize() ? (juce::uint8) name[i] : (juce::uint8) ' ';
        writeU8 (i, c == 0 ? ' ' : c);
    }
    // An info block of another size is ignored as a whole, though the name above has already been
    // written.
    if (info.getSize() == (size_t) infoSize)
        for (int i = 0; i < infoSize; ++i)
            writeU8 (infoStart + i, (juce::uint8) info[i]);
}

void MultiCommonFields::setCommonParameters (const juce::MemoryBlock& parameters)
{
    // Anything but the exact size leaves the present parameters as they are.
    if (parameters.getSize() != (size_t) parametersSize)
        return;
    for (int i = 0; i < parametersSize; ++i)
        writeU8 (parametersStart + i, (juce::uint8) parameters[i]);
}

juce::String MultiCommonFields::getName() const
{
    return ByteText::fromBytes (BigEndian::bytes (data), juce::jmin (data.getSize(), (size_t) nameSize));
}

int MultiCommonFields::getZoneCount() const
{
    // The stored byte can be as high as 255, so it is cut here to keep loops over the zones within
    // their limit.
    return juce::jmin (readU8 (zoneCountPosition), maxZones);
}

void MultiCommonFields::setZoneCount (int count)
{
    // The count is stored as its low byte without a limit; the cut happens on reading.
    writeU8 (zoneCountPosition, count);
}

int MultiCommonFields::getByte (int position) const { return readU8 (position); }

int MultiCommonFields::getParameter (int parameterNumber) const
{
    const int position = parameterPosition (parameterNumber);
    // An unknown number gives 0, which looks the same as a stored 0.
    return position < 0 ? 0 : readU8 (position);
}

void MultiCommonFields::setParameter (int parameterNumber, int value)
{
    if (const int position = parameterPosition (parameterNumber); position >= 0)
        writeU8 (position, value);
}

int MultiCommonFields::getById (int commonId) const
{
    // The last two digits are an index from 0 to 15 in the repeated fields. Single ids such as
    // 3162 lie in the same range, but their 62 fails the n < 16 test and sends them on to the
    // table.
    const int n = commonId % 100;
    if (commonId >= 3000 && commonId < 3500 && n < 16)
    {
        switch (commonId / 100)
        {
            // The second byte counts only when the first is not 0: 5 and 3 give 8, but 0 and 3
            // give 0.
            case 30: return readU8 (70 + n) == 0 ? 0 : readU8 (70 + n) + readU8 (86 + n);
            // Entries lie two bytes apart and one byte of each is read: id 3205 in the next case
            // reads byte 231 + 2 * 5 = 241.
            case 31: return readU8 (199 + 2 * n);
            case 32: return readU8 (231 + 2 * n);
            case 33: return readS16 (102 + 2 * n);
            case 34: return readS16 (134 + 2 * n);
            default: return 0;
        }
    }
    const auto* field = findSingleField (commonId);
    return field != nullptr && field->get != nullptr ? (this->*field->get)() : 0;
}

void MultiCommonFields::setById (int commonId, int value)
{
    const int n = commonId % 100;
    // Only the two signed families can be written here. Ids 3000 to 3299 with an index below 16
    // reach the table, which has none of them, so nothing is stored.
    if (commonId >= 3300 && commonId < 3500 && n < 16)
    {
        // Id 3402 goes to bytes 138 and 139, as 134 + 2 * 2 = 138.
        writeS16 ((commonId < 3400 ? 102 : 134) + 2 * n, value);
        return;
    }
    if (const auto* field = findSingleField (commonId); field != nullptr && field->set != nullptr)
        (this->*field->set) (value);
}

// The two chain fields are signed 16-bit values, so FF FF reads as -1; the other fields below are
// single bytes from 0 to 255.
int MultiCommonFields::getAux1Chain() const { return readS16 (294); }
void MultiCommonFields::setAux1Chain (int value) { writeS16 (294, value); }
int MultiCommonFields::getAux2Chain() const { return readS16 (296); }
void MultiCommonFields::setAux2Chain (int value) { writeS16 (296, value); }
int MultiCommonFields::getAux1Override() const { return readU8 (301); }
void MultiCommonFields::setAux1Override (int value) { writeU8 (301, value); }
int MultiCommonFields::getAux2Override() const { return readU8 (303); }
void MultiCommonFields::setAux2Override (int value) { writeU8 (303, value); }
int MultiCommonFields::getByte307() const { return readU8 (307); }
void MultiCommonFields::setByte307 (int value) { writeU8 (307, value); }
int MultiCommonFields::getByte309() const { return readU8 (309); }
void MultiCommonFields::setByte309 (int value) { writeU8 (309, value); }
int MultiCommonFields::getAux1Modulation() const { return readU8 (312); }
void MultiCommonFields::setAux1Modulation (int value) { writeU8 (312, value); }
int MultiCommonFields::getAux2Modulation() const { return readU8 (313); }
void MultiCommonFields::setAux2Modulation (int value) { writeU8 (313, value); }

int MultiCommonFields::readU8 (int position) const
{
    return (int) BigEndian::read8 (BigEndian::bytes (data), data.getSize(), position);
}

int MultiCommonFields::readS16 (int position) const
{
    // The cast to 16 bits restores the sign: FF FE reads as -2, not 65534.
    return (juce::int16) BigEndian::read16 (BigEndian::bytes (data), data.getSize(), position);
}

void MultiCommonFields::writeU8 (int position, int value)
{
    // Only the low byte is kept, so 256 stores 0 and -1 stores 255.
    BigEndian::write (BigEndian::bytes (data), data.getSize(), position, 1, (juce::uint32) value);
}

void MultiCommonFields::writeS16 (int position, int value)
{
    // The unsigned conversion keeps the low 16 bits of a negative value, so -2 is stored as FF FE
    // and readS16 gives -2 back.
    BigEndian::write (BigEndian::bytes (data), data.getSize(), position, 2, (juce::uint32) value);
}
