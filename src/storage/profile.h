#pragma once
// The INI settings file: the two profile operations and the section delete.
// Section and key names match without regard to letter case; lines the game does not
// touch stay exactly as they were. Every write replaces the file atomically.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zendrix {

// Keys with their values, in the order they are to be written.
using ProfileKeys = std::vector<std::pair<std::string, std::string>>;

class Profile {
public:
    explicit Profile(std::filesystem::path file);

    // The stored value cut to capacity - 1 characters; empty when the file, the section or the
    // key is missing or the value is empty. Its size is the length the profile read returns.
    std::string Read(std::string_view section, std::string_view key, std::size_t capacity) const;

    // Creates the file, the section and the key as needed. False when the file could not be
    // written; the old file is then left as it was.
    bool Write(std::string_view section, std::string_view key, std::string_view value);

    // Several keys of one section written as Write does, in one replacement of the file.
    bool WriteKeys(std::string_view section, const ProfileKeys& keys);

    // Removes the whole section with all its keys. False when the file could not be written.
    bool DeleteSection(std::string_view section);

    // The section holds exactly these keys afterwards, in this order: the delete and the
    // writes happen in one replacement of the file, so a failure leaves the old section whole.
    bool ReplaceSection(std::string_view section, const ProfileKeys& keys);

private:
    std::filesystem::path file_;
};

// The shared read helper: request in IniSection and IniKey, reply in IniValue and IniFound.
struct IniRequest {
    std::string IniSection;
    std::string IniKey;
    std::string IniValue;
    bool IniFound = false;

    void ReadIniValue(const Profile& profile);  // capacity 128
    void Clear();
};

}  // namespace zendrix
