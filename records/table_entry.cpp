// FindTableEntry: the game reads each link itself, so that its owner is judged before the kernel follows it.
#include "records/table_entry.h"

#include <cerrno>

namespace {

// As many links as any sensible setup needs; a loop ends here too.
constexpr int MostLinks = 8;

// The folder part and the last name of a link's target; the folder is "." when the target is a bare name.
struct TLinkTarget {
    std::string Dir;
    std::string Name;
};

TLinkTarget SplitTarget(const std::string& target)
{
    const size_t slash = target.rfind('/');
    if (slash == std::string::npos)
        return {std::string("."), target};
    return {slash == 0 ? std::string("/") : target.substr(0, slash), target.substr(slash + 1)};
}

// "", "." and ".." name folders, never a file of the folder.
bool IsFileName(const std::string& name) { return !name.empty() && name != "." && name != ".."; }

TNotKept FolderTrouble(int error)
{
    return error == ENOENT || error == ENOTDIR ? TNotKept::NoFolder : TNotKept::Unreadable;
}

} // namespace

TTableTrouble FindTableEntry(const TTableFolder& start, const std::string& name, TTableEntry& out)
{
    if (!out.Folder.CopyOf(start))
        return TNotKept::SaveFailed;
    out.Name = name;
    for (int links = 0;; ++links) {
        if (!IsFileName(out.Name))
            return TNotKept::NotAFile;
        if (!out.Folder.Look(out.Name, out.Found))
            return TNotKept::Unreadable;
        if (!out.Found.IsLink())
            return {};
        if (!out.Folder.MayFollow(out.Found.Stat))
            return TNotKept::PlantedLink;
        if (links == MostLinks)
            return TNotKept::Unreadable;
        TLinkTarget next = SplitTarget(out.Found.LinkTarget);
        TTableFolder folder;
        if (!folder.OpenFrom(out.Folder, next.Dir))
            return FolderTrouble(errno);
        out.Folder = std::move(folder);
        out.Name = std::move(next.Name);
    }
}
