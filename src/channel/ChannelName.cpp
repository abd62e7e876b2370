#include "channel/ChannelName.h"

#include "base/Rig_Table.h"

namespace ChannelName {
namespace {

constexpr std::size_t kNameLength = 6;

char ShownCharacter(char c, const RigTables& tables) {
    const auto lower = tables.Tbl_NameLower.find(c);
    if (lower != std::string::npos) {
        return static_cast<char>('A' + lower);
    }
    return tables.Tbl_NameChars.find(c) != std::string::npos ? c : ' ';
}

} // namespace

std::string Normalise(const std::string& stored) {
    const RigTables& tables = Rig_Table();
    std::string name = stored.substr(0, kNameLength);
    for (char& c : name) {
        c = ShownCharacter(c, tables);
    }
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

} // namespace ChannelName
