// The developer's addresses, shown in the main window and the about windows and used by the links.
#pragma once

namespace velmora::settings {

inline constexpr const char* kWebSite = "https://www.example.com/velmora";
inline constexpr const char* kEmail = "dalvenor@example.com";
inline constexpr const char* kMessenger = "dalvenor@example.net";

}  // namespace velmora::settings
