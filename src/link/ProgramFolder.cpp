#include "ProgramFolder.h"
#include "SettingsFile.h"

juce::File ProgramFolder::getAppDataDirectory()
{
    const auto overridden = juce::SystemStats::getEnvironmentVariable ("VX9LT_APPDATA", {});
    if (overridden.isNotEmpty() && juce::File::isAbsolutePath (overridden))
        return juce::File (overridden);
    return juce::File::getSpecialLocation (juce::File::userApplicationDataDirectory);
}

juce::String ProgramFolder::getDataFolderName()
{
    return juce::String ("PlugLT VX9 LT") + juce::File::getSeparatorString();
}

juce::File ProgramFolder::getDataFolder()
{
    auto folder = getAppDataDirectory().getChildFile ("PlugLT VX9 LT");
    if (! folder.isDirectory())
        folder.createDirectory();
    return folder;
}

juce::File ProgramFolder::getPortSettingsFile()
{
    return getDataFolder().getChildFile ("vx9ltports.dat");
}

juce::File ProgramFolder::getSettingsFile()
{
    return getDataFolder().getChildFile (SettingsFile::getSettingsFileName());
}

juce::File ProgramFolder::getFavoritesFile()
{
    return getDataFolder().getChildFile ("Favorites.dat");
}

juce::File ProgramFolder::getBankStateFile()
{
    return getDataFolder().getChildFile (juce::String ("preset bank") + ".vx9ltarrbank");
}

const std::array<int, 9> ProgramFolder::cacheTypesWrittenAtExit { 138, 155, 156, 133, 103, 163, 164, 112, 149 };

juce::String ProgramFolder::getObjectCacheFileName (int objectType)
{
    switch (objectType)
    {
        case 138: return "O_ProgramData.dat";
        case 155: return "O_SetupData.dat";
        case 156: return "O_FX_Chain_Data.dat";
        case 133: return "O_KeyMap_Data.dat";
        case 103: return "O_Pat_Int_Data.dat";
        case 163: return "O_Pat_Shift_Data.dat";
        case 164: return "O_Pat_Vel_Data.dat";
        case 112: return "O_Song_Data.dat";
        case 149: return "O_Alg_Data.dat";
        case 168: return "O_Arp_Data.dat";
        default: return {};
    }
}

juce::File ProgramFolder::getObjectCacheFile (int objectType)
{
    const auto name = getObjectCacheFileName (objectType);
    return name.isEmpty() ? juce::File() : getDataFolder().getChildFile (name);
}

juce::MemoryBlock ProgramFolder::readFileData (const juce::File& file)
{
    juce::MemoryBlock block;
    if (file.existsAsFile())
        file.loadFileAsData (block);
    return block;
}

bool ProgramFolder::writeFileData (const juce::File& file, const void* data, size_t size)
{
    auto parent = file.getParentDirectory();
    if (! parent.isDirectory() && ! parent.createDirectory())
        return false;

    juce::TemporaryFile temp (file, juce::TemporaryFile::useHiddenFile);
    {
        juce::FileOutputStream out (temp.getFile());
        if (! out.openedOk())
            return false;
        if (size > 0 && ! out.write (data, size))
            return false;
        out.flush();
        if (out.getStatus().failed())
            return false;
    }
    return temp.overwriteTargetFileWithTemporary();
}

bool ProgramFolder::writeFileData (const juce::File& file, const juce::MemoryBlock& block)
{
    return writeFileData (file, block.getData(), block.getSize());
}

bool ProgramFolder::replaceFileWithData (const juce::File& file, const juce::MemoryBlock& block)
{
    return writeFileData (file, block);
}
