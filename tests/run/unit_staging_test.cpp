// A staged unit moves into place whole: by trading folders where the unit's
// earlier folder holds only files, file by file where it holds folders or is
// the export root, keeping every earlier file it does not replace or remove.
// And what a run killed at any step leaves, the next run's recovery makes
// wholly old or wholly new.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "platform/error.h"
#include "platform/file_system.h"
#include "run/unit_staging.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

namespace orlanvex {
namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

// Names may hold subfolders, such as "elite/0_0.bmp", so each file's parent folders are made
// first. An empty map writes nothing and makes no folder either, which is how a case gets a unit
// folder that does not exist yet.
void Write(const std::string& folder, const Files& files) {
  for (const auto& [name, bytes] : files) {
    fs::create_directories(ToFsPath(folder + '/' + name).parent_path());
    WriteWholeFile(folder + '/' + name, bytes);
  }
}

// Together with kNew this covers the three fates of a file: 0_0.bmp and liste.txt are replaced,
// 1_0.bmp is only in the new set, and 9_0.bmp is only in the earlier one, so it goes only when it
// is named for removal.
const Files kEarlier = {{"0_0.bmp", "old 0"}, {"9_0.bmp", "old stale"}, {"liste.txt", "old"}};
const Files kNew = {{"0_0.bmp", "new 0"}, {"1_0.bmp", "new 1"}, {"liste.txt", "new"}};

// One commit from start to end. The after map is compared with everything under the unit folder,
// so files of units nested inside it must be listed there as well.
struct CommitCase {
  const char* name;
  const char* unit;                  // below the root; "" for the root's own unit
  Files before;                      // the unit folder's earlier files
  std::vector<std::string> removed;  // --clean's names
  Files after;
  // Names given here must also be in kNew, since they are moved out of the staging folder that the
  // test fills from it.
  std::vector<std::string> ahead = {};  // names moved in ahead of the commit
};

// The same kNew is staged in every row; what varies is the earlier content and the place of the
// unit. In the last row 0_0.bmp and 1_0.bmp go in early, the commit brings liste.txt and removes
// 9_0.bmp, and exactly kNew is left.
const CommitCase kCommitCases[] = {
    {"new unit folder", "orc/elite", {}, {}, kNew},
    {"earlier files only",
     "orc",
     kEarlier,
     {},
     {{"0_0.bmp", "new 0"}, {"1_0.bmp", "new 1"}, {"9_0.bmp", "old stale"}, {"liste.txt", "new"}}},
    {"earlier files, cleaned", "orc", kEarlier, {"9_0.bmp"}, kNew},
    {"a file of the user's kept",
     "orc",
     {{"notes.txt", "mine"}, {"0_0.bmp", "old 0"}},
     {},
     {{"0_0.bmp", "new 0"}, {"1_0.bmp", "new 1"}, {"liste.txt", "new"}, {"notes.txt", "mine"}}},
    {"a unit folder inside",
     "orc",
     {{"elite/0_0.bmp", "elite's"}, {"9_0.bmp", "old"}},
     {"9_0.bmp"},
     {{"0_0.bmp", "new 0"},
      {"1_0.bmp", "new 1"},
      {"liste.txt", "new"},
      {"elite/0_0.bmp", "elite's"}}},
    {"the root's own unit",
     "",
     {{"orc/0_0.bmp", "orc's"}, {"9_0.bmp", "old"}},
     {"9_0.bmp"},
     {{"0_0.bmp", "new 0"}, {"1_0.bmp", "new 1"}, {"liste.txt", "new"}, {"orc/0_0.bmp", "orc's"}}},
    {"the root's own unit, its first files moved ahead",
     "",
     {{"0_0.bmp", "old 0"}, {"9_0.bmp", "old"}},
     {"9_0.bmp"},
     kNew,
     {"0_0.bmp", "1_0.bmp"}},
};

TEST(UnitStaging, CommitLeavesTheNewFilesAndWhatTheyDoNotReplace) {
  for (const CommitCase& c : kCommitCases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string root = dir.Folder() + "Export";
    // For the root's own unit the path is the root itself, with no separator at its end.
    const std::string unit = *c.unit ? root + kPathSeparator + c.unit : root;
    fs::create_directories(ToFsPath(root));
    Write(unit, c.before);
    UnitStaging staging(root, unit);
    staging.Prepare();
    Write(staging.Folder(), kNew);
    // Most rows pass an empty list, so this call must change nothing for them, whichever way the
    // unit is moved in.
    staging.MoveInAhead(c.ahead);
    staging.Commit(c.removed);
    EXPECT_EQ(test::FolderContents(unit), c.after);
    // The staging folder's name beside a unit is built from the unit's last path part, so for
    // orc/elite this looks inside orc, and for the root's own unit in the folder above the root.
    EXPECT_EQ(test::EntryNames(FromFsPath(ToFsPath(unit).parent_path()))
                  .count("~orlanvex-new~" + FileNameOf(unit)),
              0u);
    // The whole path is searched, so a leftover file of the run's own is found at any depth, not
    // just at the top of the export.
    for (const auto& [path, bytes] : test::FolderContents(root)) {
      EXPECT_EQ(path.find("~orlanvex"), std::string::npos) << path;
    }
  }
}

TEST(UnitStaging, DiscardLeavesNoFolderForAUnitNeverReached) {
  test::TempDir dir;
  const std::string root = dir.Folder() + "Export";
  fs::create_directories(ToFsPath(root));
  // Neither orc nor elite exists beforehand. The root must end up empty, so discarding has to take
  // away the parent folder orc too, not just the staged files.
  UnitStaging staging(root, root + kPathSeparator + "orc" + kPathSeparator + "elite");
  staging.Prepare();
  Write(staging.Folder(), kNew);
  staging.Discard();
  EXPECT_TRUE(test::EntryNames(root).empty());
}

// The root's own unit moves its finished files in ahead of the rest; one
// that never commits takes them out again and has its earlier files back.
TEST(UnitStaging, FilesMovedAheadGoBackWhenTheUnitIsDiscarded) {
  test::TempDir dir;
  const std::string root = dir.Folder() + "Export";
  fs::create_directories(ToFsPath(root));
  Write(root, kEarlier);
  UnitStaging staging(root, root);
  ASSERT_TRUE(staging.MovesFileByFile());
  staging.Prepare();
  Write(staging.Folder(), kNew);
  // One name replaces an earlier file and the other is new, so going back takes two different
  // steps: 0_0.bmp gets its old bytes again, while 1_0.bmp has to disappear.
  staging.MoveInAhead({"0_0.bmp", "1_0.bmp"});
  EXPECT_EQ(test::ReadFile(root + "/0_0.bmp"), "new 0");
  EXPECT_EQ(test::ReadFile(root + "/1_0.bmp"), "new 1");
  // The index was not among the names moved ahead, so the old one stands until a commit.
  EXPECT_EQ(test::ReadFile(root + "/liste.txt"), "old");
  staging.Discard();
  EXPECT_EQ(test::FolderContents(root), kEarlier);
}

TEST(UnitStaging, MessagesNameTheFilesWhereTheyWillBe) {
  const std::string root = "Export";
  const std::string unit = root + kPathSeparator + "orc";
  // Nothing is prepared and no folder is needed on disk: only the staging path within the text is
  // exchanged for the unit's path.
  UnitStaging staging(root, unit);
  const std::string sprite = std::string(1, kPathSeparator) + "0_0.bmp";
  EXPECT_EQ(staging.Unstaged("Cannot write file | Nelze zapsat soubor " + staging.Folder() +
                             sprite + ": full"),
            "Cannot write file | Nelze zapsat soubor " + unit + sprite + ": full");
}

TEST(UnitStaging, NamesOfTheRunsOwnFoldersAreRefusedAsUnitPaths) {
  test::TempDir dir;
  const std::string root = dir.Folder() + "Export";
  fs::create_directories(ToFsPath(root));
  // Recovery takes a folder of this name for orc's earlier folder and puts it back as orc, so a
  // unit exported here could turn into another unit at the next run.
  UnitStaging staging(root, root + kPathSeparator + "~orlanvex-old~orc");
  EXPECT_THROW(staging.Prepare(), Error);
  EXPECT_TRUE(test::EntryNames(root).empty());
}

// What a kill leaves at each step of a commit, planted, and what the unit
// must be once the next run has been through the export.
struct KilledCase {
  const char* name;
  std::function<void(const std::string& root)> plant;
  Files unit;  // the unit folder Export/orc afterwards
};

const Files kNewCleaned = kNew;
// What an uncleaned commit over kEarlier gives: all of kNew, plus the 9_0.bmp that nothing
// replaced.
const Files kNewKept = {
    {"0_0.bmp", "new 0"}, {"1_0.bmp", "new 1"}, {"9_0.bmp", "old stale"}, {"liste.txt", "new"}};

const KilledCase kKilledCases[] = {
    {"staging written part way",
     [](const std::string& r) {
       Write(r + "/orc", kEarlier);
       // With no earlier folder set aside and no commit file, nothing shows that the staging was
       // complete, so it is dropped and the unit stays old.
       Write(r + "/~orlanvex-new~orc", {{"0_0.bmp", "new 0"}});
     },
     kEarlier},
    {"earlier folder set aside, new one not yet in",
     [](const std::string& r) {
       // The unit's own folder is missing, but both others stand, so recovery goes forward and
       // puts the new one in.
       Write(r + "/~orlanvex-old~orc", kEarlier);
       Write(r + "/~orlanvex-new~orc", kNewKept);
     },
     kNewKept},
    {"new folder in, earlier one not yet removed",
     [](const std::string& r) {
       Write(r + "/~orlanvex-old~orc", kEarlier);
       Write(r + "/orc", kNewKept);
     },
     kNewKept},
    {"earlier folder set aside and its staging gone",
     [](const std::string& r) { Write(r + "/~orlanvex-old~orc", kEarlier); }, kEarlier},
    {"file by file, half moved",
     [](const std::string& r) {
       Write(
           r + "/orc",
           {{"0_0.bmp", "new 0"}, {"9_0.bmp", "old stale"}, {"liste.txt", "old"}, {"sub/x", "y"}});
       // The commit file makes recovery finish the move, and its lines name the files to remove.
       // So 1_0.bmp and liste.txt follow, 9_0.bmp goes, and the replaced "old 0" is not brought
       // back.
       Write(r + "/~orlanvex-new~orc", {{"1_0.bmp", "new 1"},
                                        {"liste.txt", "new"},
                                        {"~orlanvex-commit", "9_0.bmp\n"},
                                        {"~orlanvex-replaced/0_0.bmp", "old 0"}});
     },
     {{"0_0.bmp", "new 0"}, {"1_0.bmp", "new 1"}, {"liste.txt", "new"}, {"sub/x", "y"}}},
    {"moved ahead part way, one file listed but not yet moved",
     [](const std::string& r) {
       Write(r + "/orc", {{"0_0.bmp", "new 0"},
                          {"1_0.bmp", "new 1"},
                          {"9_0.bmp", "old stale"},
                          {"liste.txt", "old"}});
       // Lists of files moved ahead, without a commit file, mean going back. 0_0.bmp returns from
       // the replaced folder, 1_0.bmp has no earlier copy and is removed, 2_0.bmp is listed but
       // never left the staging, and 3_0.bmp is in no list.
       Write(r + "/orc/~orlanvex-new", {{"~orlanvex-ahead~0", "0_0.bmp\n1_0.bmp\n"},
                                        {"~orlanvex-ahead~1", "2_0.bmp\n"},
                                        {"~orlanvex-replaced/0_0.bmp", "old 0"},
                                        {"2_0.bmp", "new 2"},
                                        {"3_0.bmp", "new 3"}});
     },
     kEarlier},
    {"moved ahead, an earlier file set aside and its new one not yet in",
     [](const std::string& r) {
       // 0_0.bmp is missing from the unit at this moment; its only earlier copy is in the replaced
       // folder, so clearing the staging before restoring it would lose the file.
       Write(r + "/orc", {{"9_0.bmp", "old stale"}, {"liste.txt", "old"}});
       Write(r + "/orc/~orlanvex-new", {{"~orlanvex-ahead~0", "0_0.bmp\n"},
                                        {"~orlanvex-replaced/0_0.bmp", "old 0"},
                                        {"0_0.bmp", "new 0"}});
     },
     kEarlier},
    {"moved ahead, then the commit begun",
     [](const std::string& r) {
       Write(r + "/orc", {{"0_0.bmp", "new 0"}, {"9_0.bmp", "old stale"}, {"liste.txt", "old"}});
       // The commit file outweighs the list of files moved ahead, so recovery goes forward. It is
       // empty, so nothing is to be removed and 9_0.bmp stays.
       Write(r + "/orc/~orlanvex-new", {{"~orlanvex-ahead~0", "0_0.bmp\n"},
                                        {"~orlanvex-replaced/0_0.bmp", "old 0"},
                                        {"~orlanvex-commit", ""},
                                        {"1_0.bmp", "new 1"},
                                        {"liste.txt", "new"}});
     },
     kNewKept},
    {"a write probe beside the unit",
     [](const std::string& r) {
       Write(r + "/orc", kEarlier);
       Write(r, {{"~orlanvex-write-probe.0123456789abcdef", ""}});
     },
     kEarlier},
    {"an earlier version's staging folder inside the unit",
     [](const std::string& r) {
       Write(r + "/orc", kEarlier);
       Write(r + "/orc/~orlanvex-unfinished", {{"5_0.bmp", "old leftover"}});
     },
     kEarlier},
};

TEST(UnitStaging, RecoveryLeavesAKilledUnitWhollyOldOrWhollyNew) {
  for (const KilledCase& c : kKilledCases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const std::string root = FromFsPath(dir.path() / "Export");
    fs::create_directories(ToFsPath(root));
    c.plant(root);
    RecoverExport(root);
    EXPECT_EQ(test::FolderContents(root + kPathSeparator + "orc"), c.unit);
    // The export must hold orc and nothing else, so set-aside folders, staging folders and write
    // probes beside the unit must all be gone.
    EXPECT_EQ(test::EntryNames(root), std::set<std::string>{"orc"});
  }
}

// A planted staging folder that recovery could not clear is refused, not
// written into: its old sprite would ship beside the new liste.txt.
TEST(UnitStaging, AStagingFolderThatStandsIsNeverWrittenInto) {
  test::TempDir dir;
  const std::string root = dir.Folder() + "Export";
  // RecoverExport is deliberately not called here, so the leftover still stands when Prepare runs.
  Write(root + "/~orlanvex-new~orc", {{"5_0.bmp", "old leftover"}});
  UnitStaging staging(root, root + kPathSeparator + "orc");
  EXPECT_THROW(staging.Prepare(), Error);
}

}  // namespace
}  // namespace orlanvex
