#include "VX7Class.h"
#include "Factory_Banks_VX9LT.h"
#include "Factory_Multi_A_VX9LT.h"
#include "Factory_Multi_B_VX9LT.h"
#include "ObjBankFormat.h"
#include "ModalPopupMenuShower.h"
#include "ProgramLayout.h"
#include "ValueMenu.h"
#include "link/ObjectMessage.h"
#include "link/ProgramFolder.h"
#include "link/SevenInEight.h"
#include "WorkAhead.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <vector>

VX7Class::VX7Class() : ownLock (std::make_unique<juce::CriticalSection>()), lock (*ownLock)
{
    buildMembers();
}

VX7Class::VX7Class (juce::CriticalSection& l) : lock (l)
{
    buildMembers();
}

void VX7Class::buildMembers()
{
    fifo = std::make_unique<FIFO_Class> (lock);
    programBank = std::make_unique<ObjProgramBankClass>();
    for (int c = 0; c < numChannels; ++c)
        programEdit.add (new ObjProgramEditClass (lock));
    setupBank = std::make_unique<ObjSetupBankClass>();
    multiEdit = std::make_unique<ObjMultiClass> (lock);
    fxChainBank = std::make_unique<ObjFXChainClass>();
    master = std::make_unique<ObjMasterClass> (lock);
    for (juce::Component* child : { (juce::Component*) fifo.get(), (juce::Component*) programBank.get(), (juce::Component*) setupBank.get(),
                                    (juce::Component*) multiEdit.get(), (juce::Component*) fxChainBank.get(),
                                    (juce::Component*) master.get() })
        addChildComponent (child);
}

VX7Class::~VX7Class()
{
    removeAllChildren();
}

//==============================================================================
ObjBank* VX7Class::getBank (int type)
{
    return const_cast<ObjBank*> (static_cast<const VX7Class*> (this)->getBank (type));
}

const ObjBank* VX7Class::getBank (int type) const
{
    switch (type)
    {
        case 138: return &programBank->bank;
        case 155: return &setupBank->bank;
        case 156: return &fxChainBank->bank;
        case 133: return &keyMapBank.bank;
        case 103: return &intonationBank.bank;
        case 163: return &shiftPatternBank.bank;
        case 164: return &velocityPatternBank.bank;
        case 168: return &arpBank.bank;
        case 112: return &songBank.bank;
        case 149: return &algorithmBank.bank;
        case 158: return &sampleBank.bank;
        default: return nullptr;
    }
}

juce::File VX7Class::getCacheFile (int type)
{
    const auto* info = ObjBankFormat::findType (type);
    if (info == nullptr || info->cacheFile[0] == 0)
        return {};
    return ProgramFolder::getDataFolder().getChildFile (info->cacheFile);
}

juce::MemoryBlock VX7Class::readCacheFile (int type)
{
    const auto file = getCacheFile (type);
    return file == juce::File() ? juce::MemoryBlock() : ProgramFolder::readFileData (file, ProgramFolder::cacheFileLimit);
}

VX7Class::FactoryBytes VX7Class::factoryBytes (int type)
{
    if (type == 155)
    {
        // The two blocks are embedded one after the other: joined, they are read where they are.
        using First = Factory_Multi_A_VX9LT;
        using Second = Factory_Multi_B_VX9LT;
        jassert (static_cast<const char*> (First::getData()) + First::getSize() == Second::getData());
        return { static_cast<const char*> (First::getData()), First::getSize() + Second::getSize() };
    }
    // Read without a holder: the banks are loaded on a worker while the display opens, and
    // the simulator reads them on the MIDI thread, where no component may be made or destroyed.
    const auto b = Factory_Banks_VX9LT::getBlock (type);
    return { static_cast<const char*> (b.data), b.data != nullptr ? b.size : 0 };
}

bool VX7Class::cacheHoldsFactoryBank (int type)
{
    const auto factory = factoryBytes (type);
    return factory.data != nullptr && ProgramFolder::fileHolds (getCacheFile (type), factory.data, factory.size);
}

juce::MemoryBlock VX7Class::readFactoryBlock (int type)
{
    const auto bytes = factoryBytes (type);
    return bytes.size > 0 ? juce::MemoryBlock (bytes.data, bytes.size) : juce::MemoryBlock();
}

bool VX7Class::isUsableBank (int type, const juce::MemoryBlock& block)
{
    const auto* info = ObjBankFormat::findType (type);
    if (info == nullptr)
        return false;
    const auto head = ObjBankFormat::bankHead (*info);
    if (block.getSize() < head.size() || std::memcmp (block.getData(), head.data(), head.size()) != 0)
        return false;

    // Some start tag of the type must stand in it. This is one pass; indexing a block
    // without any tag would cost a scan of the whole block for every number.
    const auto prefix = ObjBankFormat::startTag (*info, 0).substr (0, 10);
    const auto* bytes = static_cast<const char*> (block.getData());
    const size_t size = block.getSize();
    for (size_t i = head.size(); i + ObjBankFormat::tagLength <= size;)
    {
        const auto* hit = static_cast<const char*> (std::memchr (bytes + i, prefix[0], size - ObjBankFormat::tagLength + 1 - i));
        if (hit == nullptr)
            return false;
        if (std::memcmp (hit, prefix.data(), prefix.size()) == 0)
            return true;
        i = (size_t) (hit - bytes) + 1;
    }
    return false;
}

namespace
{
    bool endsWithBankEnd (const ObjBankFormat::TypeInfo& info, const juce::MemoryBlock& block)
    {
        const auto end = ObjBankFormat::bankEnd (info);
        return block.getSize() >= end.size()
               && std::memcmp (static_cast<const char*> (block.getData()) + block.getSize() - end.size(), end.data(), end.size()) == 0;
    }
}

bool VX7Class::isWholeBank (int type, const juce::MemoryBlock& block)
{
    return isUsableBank (type, block) && endsWithBankEnd (*ObjBankFormat::findType (type), block);
}

ProgramFolder::FileKind VX7Class::cacheFileKind (int type)
{
    return { ProgramFolder::cacheFileLimit, [type] (const juce::MemoryBlock& bytes) { return isWholeBank (type, bytes); } };
}

bool VX7Class::isDamagedEntry (const ObjBank& bank, int n)
{
    const int type = bank.getType();
    if (type != 138 && type != 155)
        return false;
    const auto stored = bank.copyStoredBytes (n);
    if (stored.isEmpty())
        return false;
    // The name is no sign: a receive stores name bytes 20-127 as they come, and the
    // program's own names use 20-159. The count is read as a plain number, so that a count
    // of 128 or more asks for all 32 layers: a program stored without its name has another
    // byte in the count's place, often such a one.
    const int layout = type == 138 ? ProgramLayout::layersEndFor (ProgramLayout (stored).unsignedByteAt (ProgramLayout::layerCountByte))
                                   : ObjMultiClass::commonSize;
    return (int) stored.getSize() < layout;
}

int VX7Class::replaceDamagedEntries (ObjBank& bank)
{
    std::vector<int> damaged;
    for (int n = 1; n < bank.getNumberLimit(); ++n)
        if (isDamagedEntry (bank, n))
            damaged.push_back (n);
    if (damaged.empty())
        return 0;
    // The factory bank is indexed where it is embedded, only when there is something to replace.
    const auto factory = factoryBytes (bank.getType());
    ObjBank library;
    library.indexBankInPlace (bank.getType(), factory.data, factory.size, bank.getNumberLimit() - 1);
    int replaced = 0;
    for (int n : damaged)
    {
        const auto entry = library.copyStoredBytes (n);
        if (bank.setStoredBytes (n, entry.getData(), entry.getSize()))
            ++replaced;
    }
    return replaced;
}

juce::MemoryBlock VX7Class::completeCutBank (int type, const juce::MemoryBlock& cut, const juce::MemoryBlock& factory)
{
    const auto* info = ObjBankFormat::findType (type);
    if (info == nullptr || ! isUsableBank (type, cut) || cut.getSize() < (size_t) ObjBankFormat::tagLength)
        return cut;
    const auto* bytes = static_cast<const char*> (cut.getData());
    const size_t size = cut.getSize();
    const auto head = ObjBankFormat::bankHead (*info);
    const auto endPrefix = ObjBankFormat::endTag (*info, 0).substr (0, ObjBankFormat::tagLength - 4);

    // The last end tag closes the last whole entry; what follows it is the cut one. It is
    // looked for in windows from the end, each searched forwards with memchr, so the cost
    // stays linear and a cut near the end is found at once.
    size_t keep = head.size();
    int last = 0;
    const size_t starts = size - ObjBankFormat::tagLength + 1; // tag starts lie below this
    constexpr size_t window = 64 * 1024;
    for (size_t hi = starts; hi > head.size() && keep == head.size();)
    {
        const size_t lo = hi - juce::jmin (hi - head.size(), window);
        for (size_t i = lo; i < hi;)
        {
            const auto* hit = static_cast<const char*> (std::memchr (bytes + i, '<', hi - i));
            if (hit == nullptr)
                break;
            i = (size_t) (hit - bytes);
            const auto* digits = hit + endPrefix.size();
            if (std::memcmp (hit, endPrefix.data(), endPrefix.size()) == 0
                && std::all_of (digits, digits + 4, [] (char c) { return c >= '0' && c <= '9'; }))
            {
                keep = i + ObjBankFormat::tagLength;
                last = std::atoi (std::string (digits, 4).c_str());
            }
            ++i;
        }
        hi = lo;
    }

    juce::MemoryBlock whole (bytes, keep);
    const std::string_view library (static_cast<const char*> (factory.getData()), factory.getSize());
    const auto next = library.find (ObjBankFormat::startTag (*info, last + 1));
    if (next != std::string_view::npos && ! factory.isEmpty())
        whole.append (library.data() + next, library.size() - next);
    else
    {
        const auto end = ObjBankFormat::bankEnd (*info);
        whole.append (end.data(), end.size());
    }
    return whole;
}

bool VX7Class::loadFactoryBanks (int type)
{
    auto* bank = getBank (type);
    return bank != nullptr && loadBankInto (type, *bank);
}

namespace
{
WorkAhead<VX7Class::LoadedBanks>& banksAhead()
{
    static WorkAhead<VX7Class::LoadedBanks> work;
    return work;
}

/** How long the banks are waited for before they are filled here: many times what filling
    them takes, so it only matters when the worker is starved. */
constexpr int banksWaitMs = 500;
} // namespace

VX7Class::LoadedBanks VX7Class::loadBanksApart()
{
    LoadedBanks banks;
    for (size_t i = 0; i < banks.size(); ++i)
        loadBankInto (loadOrder[i], banks[i]);
    return banks;
}

void VX7Class::startLoadingBanks()
{
    banksAhead().start (loadBanksApart);
}

void VX7Class::loadBanks()
{
    auto banks = banksAhead().take (banksWaitMs, loadBanksApart);
    // A bank the loading filled carries its type; one it passed over leaves the model's as it is.
    for (size_t i = 0; i < banks.size(); ++i)
        if (auto* bank = getBank (loadOrder[i]); bank != nullptr && banks[i].getType() == loadOrder[i])
            *bank = std::move (banks[i]);
}

bool VX7Class::loadBankInto (int type, ObjBank& bank)
{
    const auto* info = ObjBankFormat::findType (type);
    if (info == nullptr || info->highestIndexed == 0)
        return false;

    // A cache that does not hold a bank of this type is passed over (and left in place
    // until it is written again, which keeps it aside).
    // Most damage shows in the head already, and a file without it is not read whole.
    const auto head = ObjBankFormat::bankHead (*info);
    const auto start = ProgramFolder::readFileStart (getCacheFile (type), head.size());
    const bool startsLikeABank = start.getSize() == head.size() && std::memcmp (start.getData(), head.data(), head.size()) == 0;
    if (startsLikeABank && cacheHoldsFactoryBank (type))
    {
        // A cache that holds the factory bank unchanged (as a run that edited nothing writes
        // it) is read where the factory bank is embedded, not kept twice.
        const auto factory = factoryBytes (type);
        bank.indexBankInPlace (type, factory.data, factory.size, info->highestIndexed);
        return true;
    }
    auto block = startsLikeABank ? readCacheFile (type) : juce::MemoryBlock();
    bool fromCache = ! block.isEmpty() && isUsableBank (type, block);
    if (fromCache && ! endsWithBankEnd (*info, block))
    {
        block = completeCutBank (type, block, readFactoryBlock (type));
        // Its only tags may have stood past the last whole entry.
        fromCache = isUsableBank (type, block);
    }
    if (fromCache)
    {
        bank.indexBank (type, std::move (block), info->highestIndexed);
        // An entry of the cache that no program could show gives way to the factory's; the
        // change keeps the file aside as damaged when the bank is saved.
        replaceDamagedEntries (bank);
    }
    else
    {
        // The factory bank is read where it is embedded, and copied only when first changed.
        const auto factory = factoryBytes (type);
        bank.indexBankInPlace (type, factory.data, factory.size, info->highestIndexed);
    }
    return fromCache;
}

//==============================================================================
void VX7Class::buildObjectMessage (juce::MemoryBlock& out, int command, int channel, int part, int subPart,
                                   const juce::MemoryBlock& data, int operation)
{
    // Bytes 2-3 are placeholders that the sender overwrites with the rest of the header.
    out = ObjectMessage::preparePacked (command, 0, channel, part, subPart, operation, data.getData(), data.getSize());
    out[0] = (char) 0xF0;
    out[1] = 0x07;
}

namespace
{
    constexpr int headerSize = 11;

    int byteAt (const juce::uint8* message, int size, int i) { return i < size ? message[i] : 0; }

    juce::MemoryBlock unpackFrom (const juce::uint8* message, int size, int start)
    {
        juce::MemoryBlock data;
        if (size > start)
            SevenInEight::unpack7BitData (message + start, (size_t) (size - start), data);
        return data;
    }
}

void VX7Class::handleObjectMessage (const juce::uint8* message, int size)
{
    if (message == nullptr || size <= 0)
        return;
    const int command = byteAt (message, size, 4);
    if (command == 0x5A)
    {
        fifo->queueReply (message, (size_t) size);
        return;
    }
    if (command == 0x5B)
        return;
    if (size <= 12 || message[10] != 1 || message[7] == 0x20)
        return;

    if (command == 2)
        receiveProgramPart (message[7], message[8], message[9], message, size);
    else if (command == 4)
        receiveMasterPart (message[8], message, size);
    else if (command == 11)
        receiveMultiPart (message[8], message[9], message, size);
}

void VX7Class::receiveProgramPart (int channel, int part, int subPart, const juce::uint8* message, int size)
{
    if (channel < 0 || channel >= numChannels)
        return;
    auto* buffer = programEdit[channel];
    // The common block comes in two parts, each taken only whole.
    auto takeCommon = [&] (int offset, int length) {
        const auto data = unpackFrom (message, size, headerSize);
        if ((int) data.getSize() == length)
            buffer->setCommonBytes (offset, data);
    };
    switch (part)
    {
        case 0:
            takeCommon (0, ProgramLayout::commonHeadSize);
            break;
        case 1:
            if (size == 376)
                buffer->setLayerData (subPart, unpackFrom (message, size, headerSize));
            break;
        case 2:
            takeCommon (ProgramLayout::commonHeadSize, ProgramLayout::commonTailSize);
            break;
        case 4:
            buffer->signalPart4();
            break;
        case 6:
            buffer->setArpData (unpackFrom (message, size, headerSize));
            break;
        default:
            break;
    }
}

void VX7Class::receiveMultiPart (int part, int subPart, const juce::uint8* message, int size)
{
    switch (part)
    {
        case 0:
            if (size == 84)
                multiEdit->setNameMessage (juce::MemoryBlock (message + headerSize, 20), unpackFrom (message, size, 31));
            break;
        case 1:
            if (size == 463)
                multiEdit->setCommonMessage (unpackFrom (message, size, headerSize));
            break;
        case 2:
            multiEdit->setZoneMessage (unpackFrom (message, size, headerSize), subPart);
            break;
        default:
            break;
    }
}

void VX7Class::receiveMasterPart (int part, const juce::uint8* message, int size)
{
    switch (part)
    {
        case 0: master->setBlock3 (unpackFrom (message, size, headerSize)); break;
        case 1: master->setBlock2 (unpackFrom (message, size, headerSize)); break;
        case 2: master->setBlock1 (unpackFrom (message, size, headerSize)); break;
        case 3: master->setBlock4 (unpackFrom (message, size, headerSize)); break;
        default: break;
    }
}

//==============================================================================
juce::String VX7Class::formatValue (int value, int code) const
{
    return formatValueText (value, code, this);
}

juce::String VX7Class::objectNameText (int code, int number) const
{
    return ::objectNameText (code, number, this);
}

std::optional<int> VX7Class::showValueMenu (int minimum, int code, int maximum) const
{
    ModalPopupMenuShower shower;
    return showValueMenu (minimum, code, maximum, shower);
}

std::optional<int> VX7Class::showValueMenu (int minimum, int code, int maximum, PopupMenuShower& shower) const
{
    return ValueMenu::choose (minimum, code, maximum, this, shower);
}

juce::String VX7Class::getObjectName (int objectType, int number) const
{
    // Host parameter texts come on the host's thread while a transfer may rewrite a bank.
    const juce::ScopedLock sl (lock);
    const auto* bank = getBank (objectType);
    return bank != nullptr ? bank->getEntryName (number) : juce::String();
}
