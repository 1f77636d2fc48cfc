// SPDX-License-Identifier: GPL-3.0-or-later
// Saving a text file over what is already there: modes kept, links written through, refusals
// with their reasons, and never a temporary file left behind.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "common/text_file.h"

namespace morvanex {
namespace {

namespace fs = std::filesystem;

// Each case gets a folder of its own, named by process id and test name, so cases and runs started
// side by side do not share files.
class TextFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("morvanex-text-file-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears a folder left behind by an earlier run that stopped before TearDown.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override {
        // Gives the owner full rights on the folder first, so that removing it cannot be blocked
        // by its own mode.
        fs::permissions(folder_, fs::perms::owner_all, fs::perm_options::add);
        fs::remove_all(folder_);
    }
    std::string path(const std::string& name) const { return (folder_ / name).string(); }
    static std::string read(const std::string& file) {
        std::ifstream in(file);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    static void write(const std::string& file, const std::string& text) {
        // The temporary stream is flushed and closed at the end of this statement, before the
        // caller reads or changes the file.
        std::ofstream(file) << text;
    }
    static mode_t mode_of(const std::string& file) {
        struct stat st {};
        ::stat(file.c_str(), &st);
        // 07777 keeps the permission bits together with setuid, setgid and sticky, and drops the
        // file-type bits, so the result compares directly with a chmod mode.
        return st.st_mode & 07777;
    }
    // Nothing but the files a case made itself: no temporary file beside them.
    int entries() const {
        int n = 0;
        // directory_iterator skips . and .. but lists hidden entries, so a leftover temporary file
        // would raise the count.
        for ([[maybe_unused]] const auto& e : fs::directory_iterator(folder_)) ++n;
        return n;
    }
    fs::path folder_;
};

TEST_F(TextFileTest, ExistingFilesKeepTheirModes) {
    // The same file is written again and given each mode in turn, so a mode from the round before
    // cannot decide the outcome.
    for (const mode_t mode : {0600, 0664, 0640}) {
        SCOPED_TRACE(mode);
        const std::string file = path("kept.cir");
        write(file, "old");
        ::chmod(file.c_str(), mode);
        const SaveOutcome saved = save_text_file(file, "new text");
        ASSERT_TRUE(saved.saved) << saved.reason;
        EXPECT_EQ(read(file), "new text");
        EXPECT_EQ(mode_of(file), mode);
        // Only the saved file is left; a temporary file beside it would make this 2.
        EXPECT_EQ(entries(), 1);
    }
}

TEST_F(TextFileTest, ALinkStaysALinkAndItsTargetGetsTheText) {
    const std::string target = path("target.csv");
    write(target, "old");
    const std::string link = path("link.csv");
    // The target is relative, resolved against the link's own folder.
    fs::create_symlink("target.csv", link);
    ASSERT_TRUE(save_text_file(link, "through the link").saved);
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(read(target), "through the link");
    // The link and its target: saving did not replace the link with a regular file.
    EXPECT_EQ(entries(), 2);
}

TEST_F(TextFileTest, RefusalsSayWhyAndChangeNothing) {
    const std::string read_only = path("read-only.csv");
    write(read_only, "keep me");
    ::chmod(read_only.c_str(), 0444);
    const std::string folder = path("a-folder");
    fs::create_directory(folder);
    struct Case {
        std::string path;
        std::string reason;
    };
    // The long name has 256 characters, one more than the 255 the next case saves successfully.
    const Case cases[] = {
        {read_only, read_only + " is read-only"},
        {folder, folder + " is a folder"},
        {path("missing/file.csv"), "the folder " + path("missing") + " does not exist"},
        {path(std::string(256, 'n')), "the name is too long"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const SaveOutcome saved = save_text_file(c.path, "new");
        EXPECT_FALSE(saved.saved);
        EXPECT_EQ(saved.reason, c.reason);
    }
    // A refused save leaves the read-only file's text as it was and adds no entry beside the two
    // the case made.
    EXPECT_EQ(read(read_only), "keep me");
    EXPECT_EQ(entries(), 2);
}

TEST_F(TextFileTest, ANameAtTheSystemsLimitIsSaved) {
    const std::string file = path(std::string(255, 'n'));
    ASSERT_TRUE(save_text_file(file, "long name").saved);
    EXPECT_EQ(read(file), "long name");
    EXPECT_EQ(entries(), 1);
}

TEST_F(TextFileTest, AFullDiskKeepsTheOldFile) {
    const std::string file = path("full.csv");
    write(file, "old");
    // A file-size limit stands in for a full disk.
    rlimit old_limit{};
    ::getrlimit(RLIMIT_FSIZE, &old_limit);
    // Only the soft limit is lowered, to 4096 bytes, far below the 100000 bytes saved, so the
    // write fails partway.
    rlimit small = old_limit;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const SaveOutcome saved = save_text_file(file, std::string(100000, 'x'));
    ::setrlimit(RLIMIT_FSIZE, &old_limit);
    EXPECT_FALSE(saved.saved);
    EXPECT_EQ(saved.reason, "the disk is full");
    // The failed save left the old text in place, and no partial temporary file remains.
    EXPECT_EQ(read(file), "old");
    EXPECT_EQ(entries(), 1);
}

}  // namespace
}  // namespace morvanex
