#pragma once

/** Where the program's links lead: its own documentation page, one address for all. */
namespace ShellLinks
{
inline constexpr const char* documentationPage = "https://vx9lt-editor.example/docs/";
} // namespace ShellLinks
