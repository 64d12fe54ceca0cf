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
