// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/InstallLayout.h"
#include "app/ProfileLocation.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// A tree with bin/ and, on request, the installed data and helper folders beside it.
class InstallTree {
public:
    // Each tree lives in its own temporary folder, with `bin` as the program's folder. All paths
    // are returned as strings so they can be compared directly with what `InstallLayout` returns.
    std::string bin() const { return temp.file("bin"); }
    // Joining bin with the relative constant and normalizing removes the `..` step, so the
    // expected path has the same spelling `InstallLayout` is compared against.
    std::string data() const {
        return (fs::path(bin()) / InstallLayout::kDataFromBin).lexically_normal().string();
    }
    std::string helpers() const {
        return (fs::path(bin()) / InstallLayout::kHelpersFromBin).lexically_normal().string();
    }
    // Parent folders are created first, because the installed data and helper folders do not exist
    // until a test places a file in them.
    static void touch(const std::string& path) {
        fs::create_directories(fs::path(path).parent_path());
        TempFolder::write(path, "x");
    }
    // `temp` is the only data member, so it is built before the constructor body calls `bin()`.
    TempFolder temp;
    // Only `bin` exists at the start, so each case decides for itself which installed folders
    // appear.
    InstallTree() { fs::create_directories(bin()); }
};

TEST(InstallLayout, InstalledFoldersLieBesideTheProgramsFolder) {
    // The data and helper folders are reached from bin/ without leaving the prefix.
    for (const char* relative : {InstallLayout::kDataFromBin, InstallLayout::kHelpersFromBin}) {
        const fs::path path(relative);
        EXPECT_TRUE(path.is_relative()) << relative;
        // The first element is `..`, so the path steps out of bin. The last element is "tessarn",
        // so the folder is named for the program.
        EXPECT_EQ(*path.begin(), "..") << relative;
        EXPECT_EQ(path.filename(), "tessarn") << relative;
    }
}

TEST(InstallLayout, HelpAndHelperBesideTheProgramComeFirstThenTheInstalledTree) {
    struct Case {
        const char* name;
        bool beside;
        bool installed;
        bool expectInstalledPath;
    };
    // Each row sets whether the help file and helper sit beside the program, whether they sit in
    // the installed data and helper folders, and which of the two locations both lookups must
    // return.
    const Case cases[] = {
        {"build folder", true, false, false},
        {"installed tree", false, true, true},
        {"both: the build copy wins", true, true, false},
        {"neither: the path beside is named", false, false, false},
    };
    for (const Case& c : cases) {
        // A fresh tree per case keeps files placed by an earlier case from changing the result.
        InstallTree tree;
        if (c.beside) {
            InstallTree::touch(tree.bin() + "/help/index.html");
            InstallTree::touch(tree.bin() + "/tessarn-cli-clone");
        }
        if (c.installed) {
            InstallTree::touch(tree.data() + "/help/index.html");
            InstallTree::touch(tree.helpers() + "/tessarn-cli-clone");
        }
        // Neither call needs the file to exist. When nothing is found, both return the path beside
        // the program rather than an empty string.
        const std::string help = InstallLayout::HelpFile(tree.bin());
        const std::string helper = InstallLayout::HelperProgram(tree.bin(), "tessarn-cli-clone");
        EXPECT_EQ(help, c.expectInstalledPath ? tree.data() + "/help/index.html"
                                              : tree.bin() + "/help/index.html")
            << c.name;
        EXPECT_EQ(helper, c.expectInstalledPath ? tree.helpers() + "/tessarn-cli-clone"
                                                : tree.bin() + "/tessarn-cli-clone")
            << c.name;
        // `IsInstalled` follows only the installed tree, whatever copies sit beside the program.
        EXPECT_EQ(InstallLayout::IsInstalled(tree.bin()), c.installed) << c.name;
    }
}

TEST(InstallLayout, HelperFolderOfAnInstalledTreeLeadsBackToItsProgramsFolder) {
    InstallTree tree;
    InstallTree::touch(tree.helpers() + "/tessarn-cli-clone");
    // Not installed yet (no data folder): every folder stands for itself.
    EXPECT_EQ(InstallLayout::ProgramsFolder(tree.helpers()), tree.helpers());
    // Once the data folder holds a file, the helper folder is recognized as part of an installed
    // tree, and `ProgramsFolder` maps it back to bin.
    InstallTree::touch(tree.data() + "/help/index.html");
    EXPECT_EQ(InstallLayout::ProgramsFolder(tree.helpers()), tree.bin());
    // A trailing slash on the argument does not change the result.
    EXPECT_EQ(InstallLayout::ProgramsFolder(tree.helpers() + "/"), tree.bin());
    EXPECT_EQ(InstallLayout::ProgramsFolder(tree.bin()), tree.bin());
    // The data folder is not the helper folder, so it is returned unchanged.
    EXPECT_EQ(InstallLayout::ProgramsFolder(tree.data()), tree.data());
}

TEST(InstallLayout, DataFolderOnlyWhenThatFolderExists) {
    InstallTree tree;
    // `DataFolder` returns an empty string until the folder exists. After that it ends in a slash,
    // whether or not the argument did.
    EXPECT_EQ(InstallLayout::DataFolder(tree.bin()), "");
    InstallTree::touch(tree.data() + "/demo/demo.kln");
    EXPECT_EQ(InstallLayout::DataFolder(tree.bin()), tree.data() + "/");
    EXPECT_EQ(InstallLayout::DataFolder(tree.bin() + "/"), tree.data() + "/");
}

// Root may write to an installed bin folder; the profile still goes to the user's folder.
TEST(InstallLayout, InstalledProgramKeepsItsProfileInTheConfigFolder) {
    InstallTree tree;
    // A bare bin folder with no installed data counts as portable, so the profile would sit beside
    // the program.
    ASSERT_TRUE(ProfileLocation::IsPortableFolder(tree.bin()));
    InstallTree::touch(tree.data() + "/help/index.html");
    EXPECT_FALSE(ProfileLocation::IsPortableFolder(tree.bin()));
    // The folder is still writable. This shows the portable check above turned false because of
    // the installed data folder, not because of missing write access.
    EXPECT_TRUE(ProfileLocation::IsWritableFolder(tree.bin()));
}

} // namespace
